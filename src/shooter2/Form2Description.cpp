#include "shooter2/Form2Description.h"

#include "shooter2/InfoAddresses.h"

namespace form2 {
namespace {

// MS Sans Serif 8 pt in the window-text colour.
const platform::Font kText{"MS Sans Serif", -11, false, false, platform::kBlack};
const platform::Font kLink{"MS Sans Serif", -11, false, true, kLinkBlue};

constexpr const char* kFreewareNotice =
    "Dieses Programm ist Freeware. Sie dürfen es kostenlos benutzen und so oft Sie "
    "mögen an Freunde und Bekannte weitergeben. Viel Spaß beim Gruseln!";

platform::LabelSpec wrappedText(const char* name, int left, int top, int width, const char* text)
{
    return {.name = name, .left = left, .top = top, .width = width, .height = 13,
            .caption = text, .font = kText, .background = {}, .autoSize = true,
            .wordWrap = true, .visible = true, .cursor = platform::Cursor::Standard};
}

// A single word cannot wrap: a wrapped label narrower than its word would cut
// it off. The face that stands in for the dialog font runs a little wider
// than the original, so "Email:" is sized to its text instead.
platform::LabelSpec oneLine(const char* name, int left, int top, const char* text)
{
    return {.name = name, .left = left, .top = top, .width = 0, .height = 13,
            .caption = text, .font = kText, .background = {}, .autoSize = true,
            .wordWrap = false, .visible = true, .cursor = platform::Cursor::Standard};
}

platform::LabelSpec link(const char* name, int left, int top, const char* text)
{
    return {.name = name, .left = left, .top = top, .width = 0, .height = 13,
            .caption = text, .font = kLink, .background = {}, .autoSize = true,
            .wordWrap = false, .visible = true, .cursor = platform::Cursor::Hand};
}

}  // namespace

std::vector<platform::LabelSpec> labels()
{
    return {
        wrappedText("Label1", 16, 27, 242, kFreewareNotice),
        wrappedText("Label3", 17, 116, 151, "Mehr Programme von uns unter:"),
        link("Label16", 173, 115, InfoWebAddress),
        link("Label17", 173, 134, InfoMailAddress),
        oneLine("Label4", 139, 135, "Email:"),
    };
}

platform::BevelSpec bevel()
{
    return {.name = "Bevel1", .left = 16, .top = 96, .width = 335, .height = 12};
}

platform::PushButtonSpec okButton()
{
    return {.name = "Button1", .left = 285, .top = 37, .width = 69, .height = 26,
            .caption = "Ok", .isDefault = true, .isCancel = true};
}

}  // namespace form2
