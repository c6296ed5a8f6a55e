// Timers tick once per interval while on; switching on from off starts a
// full interval, switching to the state a timer already has changes nothing.

#include "FrameFixture.h"

TEST_F(FrameTest, TimerTicksOncePerIntervalAndSwitchingOnStartsAFullInterval)
{
    auto& main = makeScreen("Main", true);
    std::vector<platform::Millis> ticks;
    auto& timer = main.addTimer("Timer1", 1000, false);
    timer.onTimer = [&] { ticks.push_back(h.now()); };

    h.advance(1500);
    EXPECT_TRUE(ticks.empty());
    timer.setEnabled(true);  // at 1500
    h.advance(2100);         // to 3600
    EXPECT_EQ(ticks, (std::vector<platform::Millis>{2500, 3500}));

    h.advance(200);          // 3800
    timer.setEnabled(true);  // already on: keeps counting
    h.advance(800);          // 4600
    EXPECT_EQ(ticks.back(), 4500);

    timer.setEnabled(false);
    timer.setEnabled(true);  // at 4600: a full new interval
    h.advance(1000);
    EXPECT_EQ(ticks.back(), 5600);
    timer.setEnabled(false);
    h.advance(5000);
    EXPECT_EQ(ticks.size(), 4u);
}

TEST_F(FrameTest, TimerHandlerThatRestartsItsTimerGetsAFullInterval)
{
    auto& main = makeScreen("Main", true);
    std::vector<platform::Millis> ticks;
    auto& timer = main.addTimer("Timer1", 1000, true);
    timer.onTimer = [&] {
        ticks.push_back(h.now());
        timer.setEnabled(false);
        h.advance(300);  // a box open inside the handler
        timer.setEnabled(true);
    };
    h.advance(2500);
    EXPECT_EQ(ticks, (std::vector<platform::Millis>{1000, 2300}));
}
