/*
 * Builds the calendar's window options and element list from constant tables. The order of the
 * list is the stacking order, so the door goes in after the eighteen pictures it may cover and
 * before the one that lies above it. Tkalender adds the elements, then finds the door and the day
 * pictures again by name.
 */
#include "kal/KalenderDescription.h"

#include <array>
#include <string>

namespace {

using platform::Cursor;
using platform::DescribedElement;

// Left and top are the picture's corner; its size is not given here, and Tkalender asks the
// element for it when it centres the door.
struct DayPlace {
    int day;
    int left;
    int top;
};

// Bottom to top. GIFImage30 lies above the door: on the days when the door
// stands on its place, GIFImage30 is still hidden and lets every press through.
constexpr std::array<DayPlace, 18> kDaysBelowTheDoor{{
    {25, 132, 450}, {26, 19, 7},    {27, 664, 2},   {28, 475, 4},   {15, 7, 276},
    {14, 24, 436},  {31, 338, 214}, {16, 252, 12},  {17, 87, 18},   {18, 241, 182},
    {19, 311, 332}, {21, 491, 225}, {29, 492, 370}, {24, 346, 43},  {20, 692, 198},
    {22, 662, 358}, {23, 635, 210}, {13, 207, 276},
}};
constexpr DayPlace kDayAboveTheDoor{30, 18, 160};

// The day yields both the element's name and its file: 25 gives "GIFImage25" and
// "calendar/GIFImage25.gif". The picture starts hidden, and Tkalender shows it for a past day or
// when the door is clicked.
DescribedElement dayPicture(const DayPlace& place)
{
    const std::string name = "GIFImage" + std::to_string(place.day);
    return {platform::PictureSpec{.name = name, .left = place.left, .top = place.top,
                                  .picture = "calendar/" + name + ".gif", .animate = true,
                                  .visible = false, .enabled = true,
                                  .cursor = Cursor::Standard, .hint = {}},
            {}};
}

// The door starts disabled and at a provisional place; FormShow enables it and moves it onto
// today's picture.
DescribedElement door()
{
    return {platform::PictureSpec{
                .name = "tuerimage", .left = 199, .top = 310,
                .picture = "calendar/tuerimage.bmp", .animate = false, .visible = true,
                .enabled = false, .cursor = Cursor::Hand,
                .hint = "Klicken Sie auf diese Tür, aber erst ab 13. Oktober!"},
            {}};
}

DescribedElement escapeHint()
{
    return {platform::LabelSpec{.name = "Label1", .left = 278, .top = 566, .width = 196,
                                .height = 20, .caption = "ESC-Taste für Hauptmenü",
                                .font = {"MS Sans Serif", -17, false, false, {255, 128, 0}},
                                .background = std::nullopt, .autoSize = true,
                                .wordWrap = false, .visible = true,
                                .cursor = Cursor::Standard},
            {}};
}

}  // namespace

// Element places count on this 800 x 600 area: the hint label, at top 566 and 20 high, ends at
// 586.
platform::Screen::Options KalenderDescription::window()
{
    platform::Screen::Options options;
    options.name = "kalender";
    options.style = platform::Screen::Style::FullScreen;
    options.caption = "kalender";
    options.background = platform::kBlack;
    options.clientWidth = 800;
    options.clientHeight = 600;
    options.centreOnFirstShow = true;
    options.icon = "icons/kalender.png";
    options.maxWidth = 900;
    options.maxHeight = 700;
    return options;
}

std::vector<DescribedElement> KalenderDescription::elements()
{
    // Every day from 13 to 31 must be in the list, as Tkalender shows past days by name without
    // checking that the picture exists.
    std::vector<DescribedElement> elements;
    for (const DayPlace& place : kDaysBelowTheDoor)
        elements.push_back(dayPicture(place));
    elements.push_back(door());
    elements.push_back(dayPicture(kDayAboveTheDoor));
    elements.push_back(escapeHint());
    return elements;
}
