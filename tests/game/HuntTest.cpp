// The hunt from its start to its natural end: sixty ticks, the ghost jumping
// inside the screen, hits on drawn points only, a new ghost after each hit
// one second later, and the message of caught ghosts.

#include "GameScreenFixture.h"

#include "platform/Random.h"

namespace {

// Touching the right or bottom edge counts as inside: a ghost 150 wide at left 650 ends at exactly
// 800 and passes.
bool insideClient(const platform::Element& e)
{
    return e.left() >= 0 && e.top() >= 0 && e.left() + e.width() <= 800
        && e.top() + e.height() <= 600;
}

}  // namespace

// Follows the countdown tick by tick, so an error is reported at the tick where it first appears.
TEST_F(GameScreenTest, HuntWithoutHitsLastsSixtyTicksAndCatchesNoGhost)
{
    onGameScreen([&] {
        pressButton("Image2");
        EXPECT_TRUE(element("Label1").visible());
        EXPECT_FALSE(element("Image2").visible());
        EXPECT_EQ(caption("Label3"), "");
        EXPECT_FALSE(anyGhostSeen()) << "the ghost shows before the first tick";
        for (int tick = 1; tick <= 60; ++tick) {
            // Only the last tick opens a message, and the answer has to be waiting before that
            // advance begins. Expected earlier, it could hide a message that came too soon.
            if (tick == 60)
                expectMessage();
            h.advance(1000);
            // The first tick shows 59 and the sixtieth 0.
            ASSERT_EQ(caption("Label3"), std::to_string(60 - tick));
            ASSERT_EQ(messages.size(), tick == 60 ? 1u : 0u) << "at tick " << tick;
            // The sixtieth tick ends the hunt and hides the ghost, so its place is checked only up
            // to tick 59.
            if (tick < 60) {
                ASSERT_TRUE(currentGhost()->visible());
                ASSERT_TRUE(insideClient(*currentGhost())) << "at tick " << tick;
            }
        }
        EXPECT_EQ(messages[0], "Keine Gespenster erlegt! Na dann schöne Halloween!");
        EXPECT_EQ(caption("Label4"), "0");
        EXPECT_TRUE(element("Label7").visible());
        EXPECT_FALSE(element("Label1").visible());
        for (const char* button : {"Image1", "Image2", "Image3"})
            EXPECT_TRUE(element(button).visible()) << button;
        EXPECT_FALSE(currentGhost()->visible());
        EXPECT_FALSE(timerOn());

        h.advance(3000);
        EXPECT_EQ(caption("Label3"), "0");
        EXPECT_EQ(messages.size(), 1u);
    });
}

// Each round begins just after a tick and ends on the next one, which leaves the new ghost on show
// for the following round.
TEST_F(GameScreenTest, EachHitScoresTenAndTheNextTickOneSecondLaterShowsAnotherGhost)
{
    onGameScreen([&] {
        pressButton("Image2");
        h.advance(1000);
        for (int hit = 1; hit <= 3; ++hit) {
            SCOPED_TRACE(hit);
            // Ghost, number and shown time are kept before the press, because the hit makes
            // another ghost the current one.
            platform::PictureElement* ghost = currentGhost();
            const int number = hunt().GhostNumber;
            const std::string timeShown = caption("Label3");
            // Hitting 300 ms into the second tells a restarted timer from one that runs on:
            // without a restart the next tick would come 700 ms after the hit, not 1000.
            h.advance(300);
            ASSERT_TRUE(hitCurrentGhost());

            EXPECT_EQ(hunt().Points, 10 * hit);
            EXPECT_EQ(shots(), hit);
            EXPECT_EQ(ghost->name(), "hase" + std::to_string(number));
            EXPECT_FALSE(ghost->visible());
            EXPECT_FALSE(ghost->animate());
            // At (810, 610) the ghost lies wholly outside the 800 x 600 client area.
            EXPECT_EQ(ghost->left(), 810);
            EXPECT_EQ(ghost->top(), 610);
            EXPECT_NE(hunt().GhostNumber, number);
            EXPECT_EQ(hunt().PreviousGhost, hunt().GhostNumber);
            expectGhostNamesWhole();
            EXPECT_TRUE(currentGhost()->animate());
            EXPECT_FALSE(anyGhostSeen());
            // The score is already counted but the label waits for the next tick, so after the
            // second hit it still reads 10 while Points is 20.
            EXPECT_EQ(caption("Label4"), std::to_string(10 * (hit - 1)));

            h.advance(999);
            EXPECT_EQ(caption("Label3"), timeShown) << "tick before a full second since the hit";
            EXPECT_FALSE(anyGhostSeen());
            h.advance(1);
            EXPECT_EQ(caption("Label3"), std::to_string(std::stoi(timeShown) - 1));
            EXPECT_EQ(caption("Label4"), std::to_string(10 * hit));
            EXPECT_TRUE(currentGhost()->visible());
        }
        expectMessage();
        // One tick before the loop and one in each of three rounds leave 56, so this advances
        // 56000 ms to the end.
        h.advance(hunt().TimeLeft * 1000);
        EXPECT_EQ(messages, std::vector<std::string>{"3 Gespenster erlegt! Na dann schöne Halloween!"});
        EXPECT_EQ(caption("Label4"), "30");
    });
}

TEST_F(GameScreenTest, AHitNeverBringsOnTheGhostJustHit)
{
    onGameScreen([&] {
        pressButton("Image2");
        // The ghosts are drawn at random, so many hits are needed to give a repeat its chance. 45
        // hits take 45 ticks and leave 15 of the hunt.
        for (int hit = 1; hit <= 45; ++hit) {
            h.advance(1000);
            const int number = hunt().GhostNumber;
            ASSERT_TRUE(hitCurrentGhost()) << "hit " << hit;
            ASSERT_NE(hunt().GhostNumber, number) << "hit " << hit;
        }
        finishHunt();
    });
}

TEST_F(GameScreenTest, PressOnATransparentPointOfTheGhostChangesNothing)
{
    onGameScreen([&] {
        pressButton("Image2");
        h.advance(1300);
        platform::PictureElement* ghost = currentGhost();
        const std::optional<QPoint> at = pointOn(*ghost, false);
        ASSERT_TRUE(at.has_value());
        const QPoint place(ghost->left(), ghost->top());
        h.press(at->x(), at->y());

        EXPECT_EQ(hunt().Points, 0);
        EXPECT_EQ(shots(), 0);
        EXPECT_EQ(currentGhost(), ghost);
        EXPECT_TRUE(ghost->visible());
        EXPECT_EQ(QPoint(ghost->left(), ghost->top()), place);
        EXPECT_TRUE(timerOn());
        // The press came 300 ms after the first tick. The second falling exactly 700 ms later
        // shows that a miss does not restart the timer.
        h.advance(699);
        EXPECT_EQ(caption("Label3"), "59");
        h.advance(1);
        EXPECT_EQ(caption("Label3"), "58");
        finishHunt();
    });
}

TEST_F(GameScreenTest, TheShatteringGhostsEmptyLastFrameTakesNoHit)
{
    onGameScreen([&] {
        // This leaves ghost 7 current but not yet shown; the tick that follows brings it onto the
        // screen.
        startHuntWithGhost(7);
        h.advance(1000);
        platform::PictureElement* ghost = currentGhost();
        ASSERT_TRUE(ghost->visible());
        std::optional<QPoint> drawn = pointOn(*ghost, true);
        // Searches up to a second in steps of 10 ms, since a frame may have no suitable drawn
        // point inside the client area.
        for (int step = 0; step < 100 && !drawn; ++step) {
            h.advance(10);
            drawn = pointOn(*ghost, true);
        }
        ASSERT_TRUE(drawn.has_value()) << "the ghost never showed itself";
        // Kept relative to the picture, because a tick may move the ghost before the empty frame
        // comes up.
        const QPoint onPicture = *drawn - QPoint(ghost->left(), ghost->top());
        for (int step = 0; step < 100 && ghost->frameOnShow() != 10; ++step)
            h.advance(10);
        ASSERT_EQ(ghost->frameOnShow(), 10);
        EXPECT_FALSE(pointOn(*ghost, true).has_value());

        const int points = hunt().Points;
        const int shotsBefore = shots();
        // The same point of the picture was drawn in an earlier frame, so only the frame now on
        // show can decide against the hit.
        h.press(ghost->left() + onPicture.x(), ghost->top() + onPicture.y());
        EXPECT_EQ(hunt().Points, points);
        EXPECT_EQ(shots(), shotsBefore);
        EXPECT_EQ(hunt().GhostNumber, 7);
        finishHunt();
    });
}

TEST_F(GameScreenTest, StartTickAndHitDrawFromASourceReseededByTheTimeOfDay)
{
    // The same time of day gives the same draws: a missing reseed shows as
    // draws that continue an older sequence instead.
    auto freshSource = [&] {
        // Seeds a new source from the clock's present reading. It must be called before the clock
        // moves on, or its draws no longer match those of the program.
        platform::Random source;
        source.reseedFromTimeOfDay(h.platform().clock());
        return source;
    };
    onGameScreen([&] {
        h.advance(4321);
        pressButton("Image2");
        EXPECT_EQ(hunt().GhostNumber, freshSource().below(10));

        h.advance(1000);
        // One source serves both coordinates, so the order counts: left is the first draw and top
        // the second. For a ghost 150 wide a draw of 720 is cut to 650, while 600 stays.
        platform::Random place = freshSource();
        const platform::PictureElement& ghost = *currentGhost();
        EXPECT_EQ(ghost.left(), std::min(place.below(800), 800 - ghost.width()));
        EXPECT_EQ(ghost.top(), std::min(place.below(600), 600 - ghost.height()));

        h.advance(250);
        const int hitGhost = hunt().GhostNumber;
        ASSERT_TRUE(hitCurrentGhost());
        platform::Random next = freshSource();
        int expected = next.below(10);
        // Mirrors the program's redraw: numbers equal to the ghost just hit are skipped within the
        // same sequence, without a new seed.
        while (expected == hitGhost)
            expected = next.below(10);
        EXPECT_EQ(hunt().GhostNumber, expected);
        finishHunt();
    });
}
