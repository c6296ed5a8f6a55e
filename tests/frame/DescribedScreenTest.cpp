// Screens built from their tables of described elements: every kind in the
// table's order, labels and lists inside the panel named for them, and a
// table that names a missing panel, or puts a picture into one, refused
// with an error instead of being built some other way.

#include "FrameFixture.h"

#include "platform/DescribedElement.h"
#include "platform/core/ScreenAccess.h"
#include "platform/time/RealClock.h"

#include <QDate>
#include <QTime>

using platform::DescribedElement;

namespace {

// Sets no width or height; the build test still expects the finished picture to be 40 wide.
platform::PictureSpec picture(const std::string& name, int left, int top)
{
    platform::PictureSpec spec;
    spec.name = name;
    spec.left = left;
    spec.top = top;
    spec.picture = "test/red.bmp";
    return spec;
}

platform::PanelSpec panel(const std::string& name, int left, int top, int width, int height)
{
    platform::PanelSpec spec;
    spec.name = name;
    spec.left = left;
    spec.top = top;
    spec.width = width;
    spec.height = height;
    return spec;
}

platform::LabelSpec label(const std::string& name, int left, int top, const std::string& caption)
{
    platform::LabelSpec spec;
    spec.name = name;
    spec.left = left;
    spec.top = top;
    spec.caption = caption;
    // White, so that the drawn letters count as lit points when the display is searched for the
    // label.
    spec.font = {"Arial", -20, true, false, platform::kWhite};
    return spec;
}

// One entry for each kind of element. The second value of an entry names the panel it goes into,
// and an empty one puts it on the screen itself. The list asks for "panel1" while the panel is
// called "Panel1": the name must be matched without regard to case, or the build would fail as it
// does for a missing panel.
std::vector<DescribedElement> everyKind()
{
    platform::ListBoxSpec list;
    list.name = "ListBox1";
    list.top = 30;
    list.width = 100;
    list.height = 50;
    platform::PushButtonSpec button;
    button.name = "Button1";
    button.left = 400;
    button.top = 400;
    button.caption = "OK";
    platform::BevelSpec bevel;
    bevel.name = "Bevel1";
    bevel.top = 300;
    bevel.width = 300;
    bevel.height = 2;
    platform::TimerSpec timer;
    timer.name = "Timer1";
    timer.interval = 250;
    timer.enabled = false;
    return {
        {picture("Image1", 5, 6), {}},
        {panel("Panel1", 100, 100, 200, 100), {}},
        {label("Label1", 3, 4, "im Panel"), "Panel1"},
        {list, "panel1"},
        {button, {}},
        {bevel, {}},
        {timer, {}},
    };
}

}  // namespace

TEST_F(FrameTest, DescribedElementsAreBuiltInTheirOrderWithTheirSettings)
{
    platform::Screen& screen = makeScreen("Described");
    platform::addDescribedElements(screen, everyKind());
    std::vector<std::string> names;
    // Elements inside a panel appear in this same flat list, so Label1 and ListBox1 keep their
    // places from the table, right after Panel1.
    for (const auto& element : platform::ScreenAccess::elements(screen))
        names.push_back(element->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Image1", "Panel1", "Label1", "ListBox1", "Button1",
                                               "Bevel1", "Timer1"}));
    EXPECT_EQ(screen.find("Image1")->left(), 5);
    EXPECT_EQ(screen.find("Image1")->width(), 40);
    EXPECT_NE(screen.findAs<platform::PushButton>("Button1"), nullptr);
    EXPECT_NE(screen.findAs<platform::Bevel>("Bevel1"), nullptr);
    const auto* timer = screen.findAs<platform::Timer>("Timer1");
    // Ends the test on a missing timer, as the pointer is used right below.
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 250);
    EXPECT_FALSE(timer->enabled());
}

// The panel stands at 300, 200 and the label at 10, 10 within it, so the text must appear at 310,
// 210 of the screen. The same 10, 10 taken as screen coordinates must stay dark.
TEST_F(FrameTest, LabelOfAPanelIsDrawnInThePanelsCoordinatesAndHidesWithIt)
{
    platform::Screen& screen = makeScreen("Described", true);
    platform::addDescribedElements(screen, {{panel("Panel1", 300, 200, 200, 100), {}},
                                            {label("Label1", 10, 10, "XXXXXXXX"), "Panel1"}});
    // Counts the points whose green is above 128. It grabs the display anew at each call, so a
    // later call sees the panel hidden. QRect's bottom and right are the last points inside, hence
    // the <=: a height of 20 from 210 covers rows 210 to 229.
    const auto litIn = [&](QRect area) {
        const QImage display = h.grab();
        int lit = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                lit += qGreen(display.pixel(x, y)) > 128 ? 1 : 0;
        return lit;
    };
    EXPECT_GT(litIn(QRect(310, 210, 80, 20)), 20) << "the label is not at the panel's 10, 10";
    EXPECT_EQ(litIn(QRect(10, 10, 80, 20)), 0) << "the label sits at the screen's 10, 10";
    screen.find("Panel1")->hide();
    EXPECT_EQ(litIn(QRect(310, 210, 80, 20)), 0) << "the label stayed when its panel was hidden";
}

TEST_F(FrameTest, TableNamingAMissingPanelOrPuttingAPictureIntoOneIsRefused)
{
    platform::Screen& screen = makeScreen("Described");
    EXPECT_THROW(platform::addDescribedElements(screen, {{label("Label1", 0, 0, "x"), "Panel9"}}),
                 platform::Error);
    // The refusal must not leave the label behind on the screen, outside any panel.
    EXPECT_EQ(screen.find("Label1"), nullptr);
    // Here the named panel is in the table, ahead of the picture, so it is the picture's kind that
    // is refused and not the name. Only the picture's absence is checked afterwards, not whether
    // the panel was kept.
    EXPECT_THROW(platform::addDescribedElements(screen, {{panel("Panel1", 0, 0, 50, 50), {}},
                                                         {picture("Image1", 0, 0), "Panel1"}}),
                 platform::Error);
    EXPECT_EQ(screen.find("Image1"), nullptr);
}

// A given date replaces only the day; hours, minutes and seconds still come from the system.
// Without one, the clock gives the system's date too.
TEST(RealClock, GivesTheDateItWasGivenAsTodayWithTheTimeOfDayRunningOn)
{
    const platform::RealClock clock(platform::LocalDate{2004, 10, 20});
    const QTime before = QTime::currentTime();
    const platform::LocalDateTime now = clock.localNow();
    EXPECT_EQ(now.year, 2004);
    EXPECT_EQ(now.month, 10);
    EXPECT_EQ(now.day, 20);
    // The clock is read after `before`, so the difference is normally zero or negative: 12:00:01
    // against 12:00:00 gives -1. Hence the absolute value, with two seconds allowed for the time
    // between the readings.
    const int seconds = QTime(now.hour, now.minute, now.second).secsTo(before);
    EXPECT_LE(std::abs(seconds), 2) << "the time of day was not the system's";

    const platform::RealClock system;
    const platform::LocalDateTime today = system.localNow();
    EXPECT_EQ(QDate(today.year, today.month, today.day), QDate::currentDate());
}
