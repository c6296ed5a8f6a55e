// The pointer as a player meets it on the real screens, read from the view:
// the hand over the seven picture buttons and the info dialog's links, the crosshair over the hunted ghost, the arrow elsewhere;
// and it changes when a screen opens or closes or a ghost jumps under it.

#include "StartFixture.h"

#include "platform/core/Convert.h"
#include "shooter/TForm1.h"
#include "shooter2/TForm2.h"
#include "start/TStartForm.h"

using platform::ModalInfo;

namespace {

// Moves the pointer over elements of the start screen, the info dialog and the game screen and
// compares the shape the harness reports with the expected one. shapeOver leaves the pointer at
// the element's centre, so what follows in a test starts from there. Windows opened modally are
// checked inside their answer, since they stay open only until it rejects them. The later tests
// also hold the pointer still while the picture beneath it changes.
Qt::CursorShape shapeOver(ProgramHarness& h, const platform::Screen& screen, const char* element)
{
    const QPoint at = centreOf(screen, element);
    h.moveTo(at.x(), at.y());
    return h.pointerShape();
}

// Adds no client origin, so the result is a display position only for a screen whose client area
// begins at display point (0, 0), which the game test relies on.
QPoint centreOfRect(const platform::Element& element)
{
    return {element.left() + element.width() / 2, element.top() + element.height() / 2};
}

}  // namespace

TEST(PointerShapeOnScreens, HandOverTheStartButtonsArrowOverPicturesAndBlack)
{
    ProgramHarness h;
    h.start();
    const TStartForm& start = *h.program().StartForm;
    for (const char* button : {"Image1", "Image2", "Image3", "Image4"})
        EXPECT_EQ(shapeOver(h, start, button), Qt::PointingHandCursor) << button;
    for (const char* picture : {"GIFImage1", "GIFImage2", "GIFImage4"})
        EXPECT_EQ(shapeOver(h, start, picture), Qt::ArrowCursor) << picture;
    // Below every picture: the lowest, Image3, ends at 485 + 44 = 529.
    h.moveTo(20, 580);
    EXPECT_EQ(h.pointerShape(), Qt::ArrowCursor);
}

TEST(PointerShapeOnScreens, InfoDialogShowsTheHandOnlyOverItsLinksAlsoAfterALinkWasClicked)
{
    ProgramHarness h;
    h.start();
    pressStartButton(h, "Image4", [&](ModalInfo& dialog) {
        const TForm2& form = *h.program().Form2;
        for (const char* link : {"Label16", "Label17"})
            EXPECT_EQ(shapeOver(h, form, link), Qt::PointingHandCursor) << link;
        for (const char* other : {"Label1", "Label3", "Button1"})
            EXPECT_EQ(shapeOver(h, form, other), Qt::ArrowCursor) << other;

        // The loop above left the pointer on Button1, so it has to return to the link before the
        // click.
        const QPoint link = centreOf(form, "Label16");
        h.moveTo(link.x(), link.y());
        h.click(link.x(), link.y());
        EXPECT_EQ(h.pointerShape(), Qt::PointingHandCursor);
        EXPECT_EQ(shapeOver(h, form, "Label1"), Qt::ArrowCursor) << "the hand stuck after the click";
        dialog.reject();
    });
    EXPECT_TRUE(h.unanswered().empty());
}

TEST(PointerShapeOnScreens, GameScreenShowsTheHandOverItsButtonsAndTheCrosshairOverTheHuntedGhost)
{
    ProgramHarness h;
    h.start();
    TForm1& game = *h.program().Form1;
    pressStartButton(h, "Image2", [&](ModalInfo& screen) {
        for (const char* button : {"Image1", "Image2", "Image3"})
            EXPECT_EQ(shapeOver(h, game, button), Qt::PointingHandCursor) << button;
        EXPECT_EQ(shapeOver(h, game, "GIFImage1"), Qt::ArrowCursor) << "the background picture";

        const QPoint start = centreOf(game, "Image2");
        // No move follows this click, so the arrow expected next can only come from the shape
        // being worked out again when the button vanishes.
        h.click(start.x(), start.y());
        EXPECT_EQ(h.pointerShape(), Qt::ArrowCursor) << "the button hid under the pointer";
        // This second is the first tick, which is why the messages in the loop below count from
        // tick + 2.
        h.advance(1000);
        const auto* ghost = game.find("TheImage");
        ASSERT_NE(ghost, nullptr);
        const QPoint onGhost = centreOfRect(*ghost);
        h.moveTo(onGhost.x(), onGhost.y());
        EXPECT_EQ(h.pointerShape(), Qt::CrossCursor);

        // The ghost jumps at every tick; the pointer stays where it is.
        for (int tick = 0; tick < 8; ++tick) {
            h.advance(1000);
            // A jump may leave the ghost over the pointer, so the expected shape follows from the
            // ghost's present rectangle and not from the mere fact that it jumped.
            const bool underPointer = platform::toQRect(ghost->rect()).contains(onGhost);
            EXPECT_EQ(h.pointerShape(), underPointer ? Qt::CrossCursor : Qt::ArrowCursor)
                << "after tick " << tick + 2;
        }
        // Escape brings up a box during the game, so its answer is queued before the key is sent;
        // the game screen itself is rejected after that.
        h.answerNext([](ModalInfo& box) { box.accept(); });
        h.key(Qt::Key_Escape);
        screen.reject();
    });
    EXPECT_TRUE(h.unanswered().empty());
}

TEST(PointerShapeOnScreens, ScreensOpeningAndClosingUnderAStillPointerChangeItsShape)
{
    ProgramHarness h;
    h.start();
    // The Info button lies where the game screen shows its background picture.
    const QPoint button = centreOf(*h.program().StartForm, "Image4");
    h.moveTo(button.x(), button.y());
    ASSERT_EQ(h.pointerShape(), Qt::PointingHandCursor);

    h.answerNext([&](ModalInfo& screen) {
        EXPECT_EQ(h.pointerShape(), Qt::ArrowCursor) << "the game screen covers the button";
        screen.reject();
    });
    // Opened directly, because pressing Image2 would take the pointer away from Image4. The call
    // returns once the queued answer has rejected the screen.
    h.program().Form1->showModal();

    EXPECT_EQ(h.pointerShape(), Qt::PointingHandCursor) << "the start screen is back under the pointer";
    EXPECT_TRUE(h.unanswered().empty());
}
