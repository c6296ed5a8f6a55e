// Playing on the virtual clock: frame durations, passes and loop counts,
// deadlines that do not drift, the animation switch and the start on the
// first drawing in view.

#include "FakeClock.h"
#include "GifWriter.h"
#include "PixelText.h"
#include "platform/picture/AnimatedPicture.h"

#include <gtest/gtest.h>

#include <memory>

using platform::AnimatedPicture;
using platform::Millis;
using testing_support::FakeClock;
using testing_support::GifWriter;
using testing_support::PixelText;
using testing_support::TestGif;
using State = AnimatedPicture::State;

namespace {

// A 1 x 1 picture whose frame i is drawn in colour i % 4, so the canvas shows
// which frame was drawn last.
QByteArray pictureWithDelays(const std::vector<int>& delays, std::optional<int> loops)
{
    // An empty loops writes no loop count at all, which differs from 0: the former plays a single
    // pass, the latter repeats without end.
    TestGif gif{QSize(1, 1), PixelText::colours(), loops, false, false, {}};
    const std::string letters = "RGBW";
    for (std::size_t i = 0; i < delays.size(); ++i)
        gif.frames.push_back(PixelText::frame(QRect(0, 0, 1, 1), std::string(1, letters[i % 4]),
                                              0, 0, delays[i]));
    return GifWriter::write(gif);
}

// One frame change as the changed handler met it: the clock when the handler began and the frame
// then on show, counted from 1. The defaulted comparison lets a test check a whole run against a
// list.
struct Change {
    Millis at;
    int frame;
    bool operator==(const Change&) const = default;
};

// Gives each test one clock and one log of changes. The pictures are locals of the test bodies, so
// they are destroyed before the clock and the log that their handlers write to.
class Playing : public testing::Test {
protected:
    std::unique_ptr<AnimatedPicture> make(const std::vector<int>& delays,
                                          std::optional<int> loops, bool animateFromStart = false)
    {
        auto picture = std::make_unique<AnimatedPicture>(pictureWithDelays(delays, loops), clock,
                                                         animateFromStart);
        // The handler needs the picture's address, not a share in it. Moving the unique_ptr out to
        // the caller leaves the object where it is, so the pointer stays good as long as the
        // picture lives.
        AnimatedPicture* raw = picture.get();
        picture->setChangedHandler([this, raw](QRect) {
            // The time is noted before any is spent, so a change is logged at its start, not at
            // its end.
            changes.push_back({clock.now(), raw->frameOnShow()});
            clock.spend(timeEachChangeTakes);
        });
        return picture;
    }

    std::string shownLetter(const AnimatedPicture& picture) const
    {
        return PixelText::of(picture.canvas());
    }

    FakeClock clock;
    std::vector<Change> changes;
    // Read through the fixture at each change, so a test may set it before or after making the
    // picture. It moves the clock without running other callbacks.
    Millis timeEachChangeTakes = 0;
};

}  // namespace

TEST_F(Playing, showsEachFrameForItsDelayButNeverLessThan50Ms)
{
    // Delays count in units of 10 ms: 6 gives 60 ms and 11 gives 110 ms, while 0 and 1 are raised
    // to 50 ms. 5 is the smallest delay that reaches the floor by itself.
    const std::pair<int, Millis> cases[] = {{0, 50}, {1, 50}, {5, 50}, {6, 60}, {11, 110}, {400, 4000}};
    for (const auto& [delay, expected] : cases) {
        SCOPED_TRACE("delay " + std::to_string(delay));
        changes.clear();
        // The clock runs on from one case to the next, so expected times are counted from here,
        // not from 0.
        const Millis start = clock.now();
        auto picture = make({delay, 10}, 0);
        picture->setAnimate(true);
        // Frame 1 ends after `expected`, frame 2 with its delay of 10 another 100 ms later. The 1
        // ms on top is too short for a third change, as frame 1 then lasts at least 50 ms again.
        clock.advanceBy(expected + 100 + 1);
        const std::vector<Change> expectedChanges{{start + expected, 2}, {start + expected + 100, 1}};
        EXPECT_EQ(changes, expectedChanges);
    }
}

TEST_F(Playing, playsTheNumberOfPassesTheLoopCountAsksFor)
{
    struct Case {
        std::optional<int> loops;
        int passes;  // 0: without end
    };
    // A missing loop count and a count of 1 both mean one pass. The count is the total number of
    // passes, not the repeats after the first.
    const Case cases[] = {{std::nullopt, 1}, {1, 1}, {3, 3}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops ? "loops " + std::to_string(*c.loops) : "no loop count");
        changes.clear();
        const Millis start = clock.now();
        auto picture = make({10, 10, 10}, c.loops);  // a pass takes 300 ms
        picture->setAnimate(true);
        if (c.passes == 0) {
            // A change due exactly at the target time still runs, so the return to frame 1 that
            // closes pass 500 is counted too: 3 changes in each pass.
            clock.advanceTo(start + 300 * 500);
            EXPECT_EQ(picture->state(), State::Playing);
            EXPECT_EQ(changes.size(), 3u * 500u);
            continue;
        }
        // The moment the last frame's own time runs out, not the moment it appears. For 3 passes
        // the last frame comes at 800 ms, yet the picture must still be playing at 899 ms and
        // finishes only with 900.
        const Millis end = start + 300 * c.passes;
        clock.advanceTo(end - 1);
        EXPECT_EQ(picture->state(), State::Playing);
        clock.advanceTo(end + 10000);
        EXPECT_EQ(picture->state(), State::Finished);
        EXPECT_EQ(picture->frameOnShow(), 3);
        // The last frame of the last pass is followed by no change, hence one fewer than the
        // frames shown: 3 passes give 8 changes, the last of them 100 ms before the end.
        EXPECT_EQ(changes.size(), static_cast<std::size_t>(3 * c.passes - 1));
        EXPECT_EQ(changes.back().at, end - 100);
    }
}

TEST_F(Playing, keepsItsScheduleOverManyPassesWhateverAFrameChangeCosts)
{
    const std::vector<int> delays{7, 3, 12, 0, 25};
    // What the delays above come to with the 50 ms floor applied, 540 ms for a pass. Both lists
    // must be changed together, along with that sum.
    const Millis durations[] = {70, 50, 120, 50, 250};
    // Each cost is below the shortest frame of 50 ms, so a change is over before the next is due.
    // Longer ones follow another rule, tested below.
    for (const Millis cost : {0, 1, 30, 49}) {
        SCOPED_TRACE("each change takes " + std::to_string(cost) + " ms");
        changes.clear();
        timeEachChangeTakes = cost;
        const Millis start = clock.now();
        auto picture = make(delays, 0);
        picture->setAnimate(true);
        clock.advanceTo(start + 540 * 200);  // 200 passes

        ASSERT_EQ(changes.size(), 5u * 200u);
        // Deadlines add up from the durations alone. With a cost of 49 the first change runs from
        // 70 to 119, and the second must still come at 120, not at 169; a delay counted from the
        // end of each change would drift.
        Millis due = start;
        for (std::size_t i = 0; i < changes.size(); ++i) {
            due += durations[i % 5];
            ASSERT_EQ(changes[i].at, due) << "change " << i;
        }
    }
}

TEST_F(Playing, aChangeThatOverrunsItsFrameLeavesTheNextOnShowFor1Ms)
{
    timeEachChangeTakes = 70;
    auto picture = make({5, 5, 5}, 0);
    picture->setAnimate(true);
    // The third change keeps the clock busy from 192 to 262, so a fourth cannot come within this
    // span.
    clock.advanceTo(200);
    // Due at 50, 100, 150; the first ends at 120, so the second waits until
    // 121 and ends at 191, the third until 192.
    const std::vector<Change> expected{{50, 2}, {121, 3}, {192, 1}};
    EXPECT_EQ(changes, expected);
}

TEST_F(Playing, switchingOffPutsFrame1BackUnlessTheLastFrameIsOnShow)
{
    struct Case {
        Millis switchedOffAt;
        int frameThen;
        int frameAfter;
        std::string letterAfter;
    };
    // Frames last 100 ms and the single pass ends at 400. Frame 4 therefore stays both when
    // switched off while still playing, at 350, and when already finished, at 1000.
    const Case cases[] = {{150, 2, 1, "R"}, {250, 3, 1, "R"}, {350, 4, 4, "W"}, {1000, 4, 4, "W"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("off at " + std::to_string(c.switchedOffAt));
        changes.clear();
        const Millis start = clock.now();
        auto picture = make({10, 10, 10, 10}, 1);
        picture->setAnimate(true);
        clock.advanceTo(start + c.switchedOffAt);
        ASSERT_EQ(picture->frameOnShow(), c.frameThen);
        picture->setAnimate(false);
        EXPECT_EQ(picture->frameOnShow(), c.frameAfter);
        EXPECT_EQ(shownLetter(*picture), c.letterAfter);
        EXPECT_EQ(picture->state(), State::Still);

        // Counted after switching off, because putting frame 1 back may itself be reported. From
        // here on no timer may change the picture.
        const std::size_t changesWhenOff = changes.size();
        clock.advanceBy(1000);
        EXPECT_EQ(changes.size(), changesWhenOff);

        // Switching on starts over from frame 1 even if frame 4 had been kept, and gives that
        // frame its full 100 ms.
        const Millis onAt = clock.now();
        picture->setAnimate(true);
        EXPECT_EQ(picture->frameOnShow(), 1);
        EXPECT_EQ(shownLetter(*picture), "R");
        clock.advanceBy(100);
        EXPECT_EQ(changes.back(), (Change{onAt + 100, 2}));
    }
}

TEST_F(Playing, countsPassesAfreshWhenSwitchedAgain)
{
    auto picture = make({10, 10}, 2);  // two passes of 200 ms
    picture->setAnimate(true);
    // By now the second pass is half way through frame 2. Off and on again must grant two whole
    // passes, 400 ms from here; a pass count carried over would finish sooner.
    clock.advanceTo(350);
    picture->setAnimate(false);
    picture->setAnimate(true);
    clock.advanceTo(350 + 399);
    EXPECT_EQ(picture->state(), State::Playing);
    clock.advanceTo(350 + 400);
    EXPECT_EQ(picture->state(), State::Finished);

    picture->setAnimate(true);  // already on: a finished picture stays finished
    clock.advanceBy(1000);
    EXPECT_EQ(picture->state(), State::Finished);
    // Only a real switch off and on leaves the finished state. Frame 2 is the last one, so it
    // stays while the picture is off, and switching on then goes back to frame 1.
    picture->setAnimate(false);
    EXPECT_EQ(picture->frameOnShow(), 2);
    picture->setAnimate(true);
    EXPECT_EQ(picture->state(), State::Playing);
    EXPECT_EQ(picture->frameOnShow(), 1);
}

TEST_F(Playing, anAnimationOnFromTheStartWaitsForItsFirstDrawingInView)
{
    struct Case {
        std::string name;
        bool animateFromStart;
        std::vector<bool> switchedBeforeDrawing;
        bool plays;
    };
    const Case cases[] = {
        {"on from the start", true, {}, true},
        {"off from the start", false, {}, false},
        {"switched off before it was drawn", true, {false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        changes.clear();
        auto picture = make({10, 10, 10}, 0, c.animateFromStart);
        for (const bool on : c.switchedBeforeDrawing)
            picture->setAnimate(on);
        // Taken after the switches, so that a change reported by one of them is not mistaken for
        // playing.
        const std::size_t changesBefore = changes.size();
        clock.advanceBy(1000);
        EXPECT_EQ(changes.size(), changesBefore) << "played before it was drawn";

        picture->noteDrawnInView();
        // Playing is timed from the first drawing, not from construction 1000 ms earlier. The
        // second drawing comes 150 ms later, during frame 2; a restart there would keep frame 3
        // from appearing at 200.
        const Millis drawnAt = clock.now();
        clock.advanceBy(150);
        picture->noteDrawnInView();  // drawn again: no restart
        clock.advanceBy(100);
        if (c.plays) {
            const std::vector<Change> expected{{drawnAt + 100, 2}, {drawnAt + 200, 3}};
            EXPECT_EQ(changes, expected);
        } else {
            EXPECT_EQ(changes.size(), changesBefore);
        }
        EXPECT_EQ(picture->state(), c.plays ? State::Playing : State::Still);
    }
}

TEST_F(Playing, aPictureThatIsGoneLeavesNoTimerBehind)
{
    auto picture = make({10, 10}, 0);
    picture->setAnimate(true);
    // Frame 2 is on show with its end at 200 still to come, which is the one callback in the
    // queue.
    clock.advanceBy(150);
    ASSERT_EQ(clock.pendingCount(), 1u);
    // Destruction has to cancel that callback, or the clock would later call into a picture that
    // no longer exists.
    picture.reset();
    EXPECT_EQ(clock.pendingCount(), 0u);
}
