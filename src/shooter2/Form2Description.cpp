#include "shooter2/Form2Description.h"

#include "main/Program.h"
#include "shooter2/InfoAddresses.h"

namespace {

using platform::DescribedElement;

constexpr platform::Colour kLinkBlue{0, 0, 255};

// MS Sans Serif 8 pt in the window-text colour.
const platform::Font kText{"MS Sans Serif", -11, false, false, platform::kBlack};
const platform::Font kLink{"MS Sans Serif", -11, false, true, kLinkBlue};

constexpr const char* kFreewareNotice =
    "Dieses Programm ist Freeware. Sie dürfen es kostenlos benutzen und so oft Sie "
    "mögen an Freunde und Bekannte weitergeben. Viel Spaß beim Gruseln!";

// The height is 13 for each label and autoSize is on. One-line labels pass a width of 0; wrapped
// ones pass the width at which their lines break.
DescribedElement label(const char* name, int left, int top, int width, const char* text,
                       const platform::Font& font, bool wordWrap, platform::Cursor cursor)
{
    return {platform::LabelSpec{.name = name, .left = left, .top = top, .width = width,
                                .height = 13, .caption = text, .font = font, .background = {},
                                .autoSize = true, .wordWrap = wordWrap, .visible = true,
                                .cursor = cursor},
            {}};
}

DescribedElement wrappedText(const char* name, int left, int top, int width, const char* text)
{
    return label(name, left, top, width, text, kText, true, platform::Cursor::Standard);
}

// A single word cannot wrap: a wrapped label narrower than its word would cut
// it off. The face that stands in for the dialog font runs a little wider
// than the original, so "Email:" is sized to its text instead.
DescribedElement oneLine(const char* name, int left, int top, const char* text)
{
    return label(name, left, top, 0, text, kText, false, platform::Cursor::Standard);
}

// The caption is also the target: a click opens the text the label shows, for the mail address
// with mailto: before it. Any other wording here would break the link.
DescribedElement link(const char* name, int left, int top, const char* text)
{
    return label(name, left, top, 0, text, kLink, false, platform::Cursor::Hand);
}

}  // namespace

platform::Screen::Options Form2Description::window()
{
    platform::Screen::Options options;
    options.name = "Form2";
    options.style = platform::Screen::Style::Dialog;
    options.caption = kApplicationTitle;
    options.background = {212, 208, 200};  // the grey of the style's buttons, so the dialog reads as one surface
    options.clientWidth = 369;
    options.clientHeight = 163;
    return options;
}

std::vector<DescribedElement> Form2Description::elements()
{
    // The notice ends at 16 + 242 = 258, which leaves 27 pixels to the button at 285. Label3 ends
    // at 17 + 151 = 168, just before the links at 173.
    return {
        wrappedText("Label1", 16, 27, 242, kFreewareNotice),
        wrappedText("Label3", 17, 116, 151, "Mehr Programme von uns unter:"),
        link("Label16", 173, 115, InfoWebAddress),
        link("Label17", 173, 134, InfoMailAddress),
        oneLine("Label4", 139, 135, "Email:"),
        {platform::BevelSpec{.name = "Bevel1", .left = 16, .top = 96, .width = 335, .height = 12},
         {}},
        {platform::PushButtonSpec{.name = "Button1", .left = 285, .top = 37, .width = 69,
                                  .height = 26, .caption = "Ok", .isDefault = true,
                                  .isCancel = true},
         {}},
    };
}
