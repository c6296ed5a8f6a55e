#include "start/StartFormDescription.h"

namespace startform {
namespace {

platform::PictureSpec animation(const char* name, int left, int top)
{
    return {.name = name,
            .left = left,
            .top = top,
            .picture = std::string("start/") + name + ".gif",
            .animate = true,
            .visible = true,
            .enabled = true,
            .cursor = platform::Cursor::Standard,
            .hint = {}};
}

platform::PictureSpec button(const char* name, int left, int top)
{
    return {.name = name,
            .left = left,
            .top = top,
            .picture = std::string("start/") + name + ".bmp",
            .animate = false,
            .visible = true,
            .enabled = true,
            .cursor = platform::Cursor::Hand,
            .hint = {}};
}

}  // namespace

std::vector<platform::PictureSpec> pictures()
{
    return {
        animation("GIFImage1", 244, 289),  // glowing eyes
        animation("GIFImage2", 123, 194),  // torch, left
        animation("GIFImage3", 612, 194),  // torch, right
        animation("GIFImage4", 304, 111),  // title
        // The lightning is laid out where it flashes; the create step puts it
        // out of view before anything is drawn.
        animation("GIFImage6", 84, kLightningFlashTop),
        button("Image1", 57, 133),   // Kalender
        button("Image2", 547, 133),  // Shooter
        button("Image3", 302, 485),  // Ende
        button("Image4", 302, 436),  // Info
    };
}

std::vector<TimerSpec> timers()
{
    return {
        {"Timer1", 2000, true},   // a draw for a flash
        {"Timer2", 4000, false},  // the end of a flash
    };
}

}  // namespace startform
