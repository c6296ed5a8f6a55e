/*
 * Builds the data TForm1 makes its window from: window() gives the frame, elements() a new list of
 * labels, pictures, panel and timer, put together by the small builders before them. What is added
 * later in the list is drawn over what came before. TForm1 and Hunt find the elements they work on
 * by the names given here, so such a name can only change together with those lookups.
 */
#include "shooter/Form1Description.h"

#include "shooter2/InfoAddresses.h"

#include <array>
#include <string>

namespace {

using platform::Colour;
using platform::Cursor;
using platform::DescribedElement;
using platform::Font;
using platform::TimerSpec;

constexpr Colour kOrange{255, 128, 0};

Font counterFont()
{
    return {"MS Sans Serif", -19, true, false, platform::kWhite};
}

Font headingFont()
{
    return {"MS Sans Serif", -16, true, false, platform::kWhite};
}

// Each name has to be "hase" plus a digit from 0 to 9: Hunt draws such a number and makes the name
// from it, and TForm1 wires the presses the same way.
struct GhostPlace {
    const char* name;
    int left;
    int top;
};

// Parked to the right of the client area until the first hunt places one.
constexpr std::array<GhostPlace, 10> kGhosts{{
    {"hase1", 809, 66},
    {"hase2", 993, 330},
    {"hase3", 904, 262},
    {"hase4", 1073, 186},
    {"hase5", 815, 116},
    {"hase6", 1002, 161},
    {"hase7", 798, 233},
    {"hase8", 931, 16},
    {"hase9", 840, 68},
    {"hase0", 877, 386},
}};

platform::LabelSpec label(const char* name, int left, int top, int width, int height,
                          const char* caption, const Font& font,
                          std::optional<Colour> background, bool visible = true)
{
    return {.name = name, .left = left, .top = top, .width = width, .height = height,
            .caption = caption, .font = font, .background = background, .autoSize = true,
            .wordWrap = false, .visible = visible, .cursor = Cursor::Standard};
}

// The name also picks the file: "hase1" gives game/hase1.gif. The ghosts leave animate off, as
// Hunt turns it on for the one being hunted.
platform::PictureSpec picture(const std::string& name, int left, int top, Cursor cursor,
                              bool animate = false)
{
    return {.name = name, .left = left, .top = top, .picture = "game/" + name + ".gif",
            .animate = animate, .visible = true, .enabled = true, .cursor = cursor, .hint = {}};
}

platform::PictureSpec button(const std::string& name, int left, int top)
{
    return {.name = name, .left = left, .top = top, .picture = "game/" + name + ".bmp",
            .animate = false, .visible = true, .enabled = true, .cursor = Cursor::Hand,
            .hint = {}};
}

// The label and the list name Panel1 as their parent, so their places count from its corner: the
// list starts at 27 and ends at 27 + 78 = 105, within the panel's 111. Image3 shows the panel and
// the next hunt's start hides it.
void addPanel(std::vector<DescribedElement>& elements)
{
    elements.push_back({platform::PanelSpec{.name = "Panel1", .left = 396, .top = 103,
                                            .width = 229, .height = 111,
                                            .background = platform::kBlack, .visible = false},
                        {}});
    elements.push_back({label("Label14", 0, 4, 230, 19, "Die 3 besten Gespensterjäger:",
                              {"Arial", -16, true, false, platform::kWhite}, platform::kBlack),
                        "Panel1"});
    elements.push_back(
        {platform::ListBoxSpec{.name = "ListBox1", .left = 0, .top = 27, .width = 233,
                               .height = 78, .font = {"MS Sans Serif", -11, false, false,
                                                      platform::kWhite},
                               .background = platform::kBlack, .lineHeight = 13,
                               .sorted = true, .border = false, .keepWholeFrom = '='},
         "Panel1"});
}

}  // namespace

platform::Screen::Options Form1Description::window()
{
    platform::Screen::Options options;
    options.name = "Form1";
    options.style = platform::Screen::Style::FullScreen;
    options.caption = std::string("Wiebold's Gespensterjagd     ") + InfoWebAddress;
    options.background = platform::kBlack;
    // Hunt places ghosts by the client size: at 800 x 600 a drawn ghost is kept inside it and a
    // caught one is sent to 810, 610.
    options.clientWidth = 800;
    options.clientHeight = 600;
    options.centreOnFirstShow = true;
    return options;
}

std::vector<DescribedElement> Form1Description::elements()
{
    std::vector<DescribedElement> elements;
    elements.push_back({label("Label1", 267, 522, 250, 20, "ESC-Taste um Spiel abzubrechen",
                              {"MS Sans Serif", -17, false, false, kOrange}, platform::kBlack,
                              false),
                        {}});
    elements.push_back({picture("GIFImage1", 72, 31, Cursor::Standard, true), {}});
    elements.push_back({label("Label3", 98, 29, 7, 24, "", counterFont(), std::nullopt), {}});
    elements.push_back({label("Label4", 653, 27, 7, 24, " ", counterFont(), std::nullopt), {}});
    elements.push_back({label("Label5", 89, 5, 42, 20, "Time", headingFont(), std::nullopt), {}});
    elements.push_back(
        {label("Label6", 637, 3, 68, 20, " Punkte ", headingFont(), std::nullopt), {}});
    elements.push_back({label("Label7", 286, 12, 210, 40, "GAME OVER",
                              {"Arial", 40, false, false, platform::kWhite}, platform::kBlack,
                              false),
                        {}});
    // Added after the GAME OVER text and before the buttons and the panel, so ghosts are drawn
    // over the text but under the others.
    for (const GhostPlace& ghost : kGhosts)
        elements.push_back({picture(ghost.name, ghost.left, ghost.top, Cursor::Crosshair), {}});
    elements.push_back({button("Image1", 63, 516), {}});
    elements.push_back({button("Image2", 299, 514), {}});
    elements.push_back({button("Image3", 536, 514), {}});
    addPanel(elements);
    // Has to start disabled, because Hunt::running() takes an enabled timer as a running hunt.
    elements.push_back({TimerSpec{.name = "Timer1", .interval = 1000, .enabled = false}, {}});
    return elements;
}
