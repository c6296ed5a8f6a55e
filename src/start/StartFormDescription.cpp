#include "start/StartFormDescription.h"

#include "main/Program.h"

#include <string>

namespace {

using platform::Cursor;
using platform::DescribedElement;
using platform::TimerSpec;

// Animated pictures are GIFs, the picture buttons bitmaps with a hand over them.
DescribedElement picture(const char* name, int left, int top, bool animated)
{
    return {platform::PictureSpec{.name = name, .left = left, .top = top,
                                  .picture = std::string("start/") + name
                                      + (animated ? ".gif" : ".bmp"),
                                  .animate = animated, .visible = true, .enabled = true,
                                  .cursor = animated ? Cursor::Standard : Cursor::Hand,
                                  .hint = {}},
            {}};
}

DescribedElement animation(const char* name, int left, int top)
{
    return picture(name, left, top, true);
}

DescribedElement button(const char* name, int left, int top)
{
    return picture(name, left, top, false);
}

}  // namespace

platform::Screen::Options StartFormDescription::window()
{
    platform::Screen::Options options;
    options.name = "StartForm";
    options.caption = kApplicationTitle;
    options.centreOnFirstShow = false;  // the create step's place is final
    return options;
}

std::vector<DescribedElement> StartFormDescription::elements()
{
    return {
        animation("GIFImage1", 244, 289),
        animation("GIFImage2", 123, 194),
        animation("GIFImage3", 612, 194),
        animation("GIFImage4", 304, 111),
        // The lightning is laid out where it flashes; the create step puts it
        // out of view before anything is drawn.
        animation("GIFImage6", 84, kLightningFlashTop),
        button("Image1", 57, 133),
        button("Image2", 547, 133),
        button("Image3", 302, 485),
        button("Image4", 302, 436),
        {TimerSpec{.name = "Timer1", .interval = 2000, .enabled = true}, {}},
        {TimerSpec{.name = "Timer2", .interval = 4000, .enabled = false}, {}},
    };
}
