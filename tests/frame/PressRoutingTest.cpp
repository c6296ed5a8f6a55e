// Presses go to the topmost shown and enabled element under the pointer;
// MouseDown handlers take any button, Click handlers a primary press and
// release over the element.

#include "FrameFixture.h"

// expected is the name that the handler of the picture reached writes into pressed; the flags
// apply to the upper picture only.
struct RoutingCase {
    const char* what;
    bool topVisible;
    bool topEnabled;
    const char* expected;
};

class PressRoutingTest : public FrameTest, public testing::WithParamInterface<RoutingCase> {};

TEST_P(PressRoutingTest, PressReachesTheTopmostShownAndEnabledElement)
{
    const RoutingCase c = GetParam();
    auto& main = makeScreen("Main", true);
    std::string pressed;
    addPicture(main, "Bottom", 100, 100).onMouseDown = [&](const auto&) { pressed = "Bottom"; };
    auto& top = addPicture(main, "Top", 110, 110, "test/blue.bmp");
    top.onMouseDown = [&](const auto&) { pressed = "Top"; };
    top.setVisible(c.topVisible);
    top.setEnabled(c.topEnabled);

    // 120, 120 lies on both pictures, and a press without a release is enough for onMouseDown.
    h.press(120, 120);

    EXPECT_EQ(pressed, c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, PressRoutingTest,
                         testing::Values(RoutingCase{"both shown", true, true, "Top"},
                                         RoutingCase{"top hidden", false, true, "Bottom"},
                                         RoutingCase{"top disabled", true, false, "Bottom"}));

TEST_F(FrameTest, MouseDownTakesEveryButtonAndGivesElementCoordinates)
{
    auto& main = makeScreen("Main", true);
    std::vector<platform::MouseButton> buttons;
    platform::MouseEvent last;
    addPicture(main, "Image1", 100, 100).onMouseDown = [&](const platform::MouseEvent& e) {
        buttons.push_back(e.button);
        last = e;
    };
    h.click(105, 107, Qt::LeftButton);
    h.click(105, 107, Qt::RightButton);
    // The last pixel of the 40 x 30 picture: 139 - 100 = 39 and 129 - 100 = 29 in the element's
    // own coordinates, while screenX keeps 139.
    h.click(139, 129, Qt::MiddleButton);

    using B = platform::MouseButton;
    EXPECT_EQ(buttons, (std::vector<B>{B::Left, B::Right, B::Middle}));
    EXPECT_EQ(last.x, 39);
    EXPECT_EQ(last.y, 29);
    EXPECT_EQ(last.screenX, 139);
}

TEST_F(FrameTest, ClickNeedsPrimaryPressAndReleaseOverTheElement)
{
    auto& main = makeScreen("Main", true);
    int clicks = 0;
    addPicture(main, "Door", 100, 100).onClick = [&] { ++clicks; };

    h.click(110, 110);
    EXPECT_EQ(clicks, 1);
    // Neither a secondary click nor a press that is released away from the door may raise the
    // count.
    h.click(110, 110, Qt::RightButton);
    EXPECT_EQ(clicks, 1);
    h.press(110, 110);
    h.release(300, 300);
    EXPECT_EQ(clicks, 1);
}

TEST_F(FrameTest, DisplayShowsElementsInTheirOrderAndNothingOfHiddenOnes)
{
    auto& main = makeScreen("Main", true);
    addPicture(main, "Bottom", 100, 100);
    // Added later and so drawn above Bottom where the two overlap.
    auto& top = addPicture(main, "Top", 110, 110, "test/blue.bmp");

    EXPECT_EQ(h.pixel(105, 105), qRgb(255, 0, 0));
    EXPECT_EQ(h.pixel(120, 120), qRgb(0, 0, 255));
    top.hide();
    EXPECT_EQ(h.pixel(120, 120), qRgb(255, 0, 0));
    // Bottom ends at 139, 129, so 145, 135 was covered by Top alone; with Top hidden the black of
    // the empty screen is left.
    EXPECT_EQ(h.pixel(145, 135), qRgb(0, 0, 0));
}
