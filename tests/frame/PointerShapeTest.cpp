// The view shows the pointer shape of the topmost shown and enabled element
// under the pointer, in the window that takes input; the arrow everywhere
// else. It follows the pointer and whatever changes under a still pointer.

#include "FrameFixture.h"

using platform::Cursor;
using platform::ModalInfo;

namespace {

// One state of the upper of two overlapping pictures, and the shape expected where both lie under
// the pointer; the lower picture is shown and enabled in each case.
struct ShapeCase {
    const char* what;
    bool topVisible;
    bool topEnabled;
    Qt::CursorShape expected;
};

}  // namespace

// FrameTest is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PointerShapeTest : public FrameTest, public testing::WithParamInterface<ShapeCase> {};

TEST_P(PointerShapeTest, ShapeIsTheTopmostShownAndEnabledElementsOwn)
{
    const ShapeCase c = GetParam();
    auto& main = makeScreen("Main", true);
    addPicture(main, "Bottom", 100, 100).setCursor(Cursor::Hand);
    auto& top = addPicture(main, "Top", 110, 110, "test/blue.bmp");
    top.setCursor(Cursor::Crosshair);
    top.setVisible(c.topVisible);
    top.setEnabled(c.topEnabled);

    // Bottom covers 100 to 139 across and 100 to 129 down, Top 110 to 149 and 110 to 139, so 120,
    // 120 lies on both.
    h.moveTo(120, 120);

    EXPECT_EQ(h.pointerShape(), c.expected) << c.what;
}

// A disabled picture is passed over just like a hidden one, so in both cases the hand of the lower
// picture is expected.
INSTANTIATE_TEST_SUITE_P(Cases, PointerShapeTest,
                         testing::Values(ShapeCase{"both shown", true, true, Qt::CrossCursor},
                                         ShapeCase{"top hidden", false, true, Qt::PointingHandCursor},
                                         ShapeCase{"top disabled", true, false, Qt::PointingHandCursor}));

TEST_F(FrameTest, PointerShapeFollowsThePointerAcrossElementsAndBackToTheArrow)
{
    auto& main = makeScreen("Main", true);
    addPicture(main, "Button", 100, 100).setCursor(Cursor::Hand);
    addPicture(main, "Ghost", 300, 100).setCursor(Cursor::Crosshair);
    addPicture(main, "Plain", 500, 100);

    // A 40 x 30 picture at 100, 100 ends at 139, 129: that point still gives the hand, and 140,
    // 130 is the first one past the corner. 510, 110 lies on Plain, which was given no shape and
    // so shows the arrow.
    const struct {
        QPoint at;
        Qt::CursorShape expected;
    } path[] = {
        {{50, 50}, Qt::ArrowCursor},        {{101, 101}, Qt::PointingHandCursor},
        {{139, 129}, Qt::PointingHandCursor}, {{140, 130}, Qt::ArrowCursor},
        {{310, 110}, Qt::CrossCursor},      {{510, 110}, Qt::ArrowCursor},
        {{120, 120}, Qt::PointingHandCursor}, {{700, 500}, Qt::ArrowCursor},
    };
    for (const auto& step : path) {
        h.moveTo(step.at.x(), step.at.y());
        EXPECT_EQ(h.pointerShape(), step.expected) << "at " << step.at.x() << "," << step.at.y();
    }
}

TEST_F(FrameTest, PointerShapeChangesUnderAStillPointerWhenElementsMoveShowOrHide)
{
    auto& main = makeScreen("Main", true);
    // Starts outside the 800 x 600 screen. At 400, 300 it covers 400 to 439 and 300 to 329, which
    // takes in the pointer at 420, 320. The pointer is not moved again, so each change of shape
    // comes from the element alone.
    auto& ghost = addPicture(main, "Ghost", 810, 610);
    ghost.setCursor(Cursor::Crosshair);
    h.moveTo(420, 320);
    ASSERT_EQ(h.pointerShape(), Qt::ArrowCursor);

    ghost.moveTo(400, 300);  // the ghost jumps under the pointer
    EXPECT_EQ(h.pointerShape(), Qt::CrossCursor);
    ghost.hide();
    EXPECT_EQ(h.pointerShape(), Qt::ArrowCursor);
    ghost.show();
    EXPECT_EQ(h.pointerShape(), Qt::CrossCursor);
    ghost.moveTo(810, 610);  // and away again
    EXPECT_EQ(h.pointerShape(), Qt::ArrowCursor);
}

TEST_F(FrameTest, PointerShapeIsTheOpenWindowsWhileItIsOpenAndTheMainScreensAfter)
{
    auto& main = makeScreen("Main", true);
    addPicture(main, "Button", 100, 100).setCursor(Cursor::Hand);
    auto& modal = makeScreen("Modal");
    // Sits at the same spot as Button with another shape, so the shape alone tells which screen is
    // being asked.
    addPicture(modal, "Ghost", 100, 100).setCursor(Cursor::Crosshair);
    h.moveTo(110, 110);
    ASSERT_EQ(h.pointerShape(), Qt::PointingHandCursor);

    h.answerNext([&](ModalInfo& screen) {
        EXPECT_EQ(h.pointerShape(), Qt::CrossCursor) << "the screen that opened under the pointer";
        // A box over the modal screen: the screen beneath takes no input, so
        // its element shows no shape of its own, inside the box or beside it.
        h.answerNext([&](ModalInfo& box) {
            EXPECT_EQ(h.pointerShape(), Qt::ArrowCursor);
            box.accept();
        });
        h.platform().messageBox("Buh!");
        EXPECT_EQ(h.pointerShape(), Qt::CrossCursor) << "after the box closed";
        screen.reject();
    });
    modal.showModal();

    EXPECT_EQ(h.pointerShape(), Qt::PointingHandCursor) << "after the modal screen closed";
}

TEST_F(FrameTest, PointerShapeOfTheMainScreenDoesNotShowWhileAModalWindowCoversIt)
{
    auto& main = makeScreen("Main", true);
    addPicture(main, "Button", 20, 20).setCursor(Cursor::Hand);
    h.moveTo(30, 30);  // far from the centred box
    ASSERT_EQ(h.pointerShape(), Qt::PointingHandCursor);

    h.answerNext([&](ModalInfo& box) {
        // One pixel further is still on Button, so the arrow comes from the open box and not from
        // leaving the element.
        h.moveTo(31, 31);
        EXPECT_EQ(h.pointerShape(), Qt::ArrowCursor) << "the main screen takes no input now";
        box.accept();
    });
    h.platform().messageBox("Buh!");

    h.moveTo(30, 30);
    EXPECT_EQ(h.pointerShape(), Qt::PointingHandCursor);
}
