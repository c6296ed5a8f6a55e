// How hunts end other than by time: the Escape key in every state of the
// screen, keys that do nothing, presses on ghosts when no hunt runs, and a
// close request that reaches the screen in the middle of a hunt.

#include "GameScreenFixture.h"

namespace {

// Compared with the message box's text as a whole, so wording, punctuation and the encoding of the
// umlaut all have to match.
const std::string kNoGhosts = "Keine Gespenster erlegt! Na dann schöne Halloween!";

// The state the screen is brought into before Escape is pressed.
enum class Before { NoHunt, HuntWithPoints, FinishedHunt };

struct EscapeCase {
    const char* what;
    Before before;
    // googletest finds this function through the type of its argument and prints the label instead
    // of the raw bytes of the case.
    friend void PrintTo(const EscapeCase& c, std::ostream* out) { *out << c.what; }
};

}  // namespace

// Runs one set of expectations over each starting state, since Escape has to lead to the same game
// over from all of them.
class EscapeTest : public GameScreenTest, public testing::WithParamInterface<EscapeCase> {
protected:
    // Must be called inside onGameScreen, as it presses buttons of the open screen. It returns
    // void because the ASSERT macros require that.
    void prepare(Before before)
    {
        if (before == Before::NoHunt)
            return;
        pressButton("Image2");
        if (before == Before::FinishedHunt) {
            // The answer must be waiting before the clock moves: the message opens during the
            // advance, at the sixtieth tick of 1000 ms.
            expectMessage();
            h.advance(60000);
            // Forgets the message of the finished hunt, so that the test counts only the one
            // Escape brings.
            messages.clear();
            return;
        }
        // Each round needs its tick first, because after a hit the next ghost stays hidden until
        // the timer fires again.
        for (int hit = 0; hit < 5; ++hit) {
            h.advance(1000);
            ASSERT_TRUE(hitCurrentGhost());
        }
        // The score label is written on a tick, not on a hit. Five hits of 10 points therefore
        // show as 50 only after this sixth tick.
        h.advance(1000);
        ASSERT_EQ(caption("Label4"), "50");
    }
};

TEST_P(EscapeTest, EscapeEndsInGameOverWithNoPoints)
{
    onGameScreen([&] {
        prepare(GetParam().before);
        escape();

        // Escape forfeits the score: even the case with 50 points gets the message for no ghosts.
        EXPECT_EQ(messages, std::vector<std::string>{kNoGhosts});
        EXPECT_EQ(hunt().Points, 0);
        EXPECT_EQ(caption("Label3"), "0");
        EXPECT_EQ(caption("Label4"), "0");
        EXPECT_TRUE(element("Label7").visible());
        EXPECT_FALSE(element("Label1").visible());
        for (const char* button : {"Image1", "Image2", "Image3"})
            EXPECT_TRUE(element(button).visible()) << button;
        EXPECT_FALSE(anyGhostSeen());
        EXPECT_FALSE(timerOn());
        // With no hunt started there is no current ghost, and hase7 must still stand at its first
        // place.
        if (GetParam().before == Before::NoHunt) {
            EXPECT_EQ(currentGhost(), nullptr);
            EXPECT_EQ(element("hase7").left(), 798);
        }
        // Three tick lengths with no answer waiting; a timer left running would show itself here.
        h.advance(3000);
        EXPECT_EQ(messages.size(), 1u);
    });
}

INSTANTIATE_TEST_SUITE_P(Cases, EscapeTest,
                         testing::Values(EscapeCase{"before any hunt", Before::NoHunt},
                                         EscapeCase{"during a hunt with points", Before::HuntWithPoints},
                                         EscapeCase{"after a game over", Before::FinishedHunt}),
                         [](const auto& info) {
                             // googletest allows no spaces in a case name, so "before any hunt"
                             // becomes "beforeanyhunt".
                             std::string name = info.param.what;
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(GameScreenTest, KeysOtherThanEscapeLeaveTheHuntRunning)
{
    onGameScreen([&] {
        pressButton("Image2");
        h.advance(1000);
        for (Qt::Key key : {Qt::Key_A, Qt::Key_Space, Qt::Key_Return, Qt::Key_Q, Qt::Key_Backspace})
            h.key(key);
        EXPECT_TRUE(timerOn());
        // One tick has passed since the start, and the keys must not have cost or added any time.
        EXPECT_EQ(hunt().TimeLeft, 59);
        h.advance(1000);
        EXPECT_EQ(caption("Label3"), "58");
        EXPECT_TRUE(messages.empty());
        finishHunt();
    });
}

TEST_F(GameScreenTest, PressOnTheGhostEdgeBeforeTheFirstHuntDoesNothing)
{
    onGameScreen([&] {
        // hase7 starts at x 798, so its columns 798 and 799 lie on the 800 wide screen. With top
        // 233 and height 107, the rows pressed are its first, its middle and its last, 339.
        for (int y : {233, 286, 339}) {
            for (int x : {798, 799})
                h.press(x, y, Qt::RightButton);
        }
        EXPECT_EQ(shots(), 0);
        EXPECT_EQ(hunt().Points, 0);
        EXPECT_EQ(currentGhost(), nullptr);
        EXPECT_FALSE(timerOn());
    });
}

TEST_F(GameScreenTest, PressWhereTheGhostStoodAfterTheGameOverDoesNothing)
{
    onGameScreen([&] {
        pressButton("Image2");
        finishHunt();
        // The ghost keeps its place and plays on, hidden: the point was drawn
        // at this very moment had it been shown.
        const std::optional<QPoint> stood = pointOn(*currentGhost(), true);
        ASSERT_TRUE(stood.has_value());

        h.press(stood->x(), stood->y());
        EXPECT_EQ(shots(), 0);
        EXPECT_EQ(hunt().Points, 0);
        // The single message is the one finishHunt answered; the press must not bring another.
        EXPECT_EQ(messages.size(), 1u);
        EXPECT_FALSE(currentGhost()->visible());
    });
}

TEST_F(GameScreenTest, StartAfterAGameOverHandsTheLastGhostItsNameBack)
{
    onGameScreen([&] {
        // Two rounds are needed: the second start finds a ghost still called TheImage from the
        // first hunt. The counter hides the fixture's hunt() inside this loop.
        for (int hunt = 0; hunt < 2; ++hunt) {
            pressButton("Image2");
            expectGhostNamesWhole();
            finishHunt();
        }
    });
}

TEST_F(GameScreenTest, CloseRequestDuringAHuntEndsItQuietly)
{
    // Declared outside the body so that the value can be compared after the screen has closed.
    int timeLeft = 0;
    onGameScreen([&] {
        pressButton("Image2");
        h.advance(2500);
        ASSERT_TRUE(currentGhost()->visible());
        timeLeft = hunt().TimeLeft;
        h.requestHostClose();
        // Five tick lengths after the close request, enough for a timer still running to lower
        // TimeLeft.
        h.advance(5000);
    });
    EXPECT_FALSE(form().isShowing());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(hunt().TimeLeft, timeLeft);
    EXPECT_FALSE(timerOn());

    // Opening again must show the resting screen without a trace of the broken-off hunt, and a new
    // hunt must run to its end.
    onGameScreen([&] {
        EXPECT_FALSE(anyGhostSeen());
        EXPECT_FALSE(element("Label1").visible());
        EXPECT_FALSE(element("Label7").visible());
        for (const char* button : {"Image1", "Image2", "Image3"})
            EXPECT_TRUE(element(button).visible()) << button;
        pressButton("Image2");
        EXPECT_TRUE(timerOn());
        finishHunt();
    });
}
