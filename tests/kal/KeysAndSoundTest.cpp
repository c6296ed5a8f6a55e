// Keys on the calendar: Escape brings the start screen back, every other key
// does nothing. The creak stops a thunder that is playing, and a thunder
// asked for while the creak plays stays silent: the creak is asked for in the
// interrupting mode, the thunder in the yielding one.

#include "CalendarFixture.h"

#include "main/Program.h"
#include "platform/Random.h"
#include "platform/core/ScreenAccess.h"
#include "start/TStartForm.h"

using platform::SoundMode;

namespace {

// A seed whose draws below 10 give a flash (8 or 9) exactly where `pattern`
// has 'F'; found with a Random of our own, so nothing assumes its numbers.
std::uint32_t seedForFlashes(const std::string& pattern)
{
    for (std::uint32_t seed = 1;; ++seed) {
        platform::Random random;
        random.seed(seed);
        bool fits = true;
        for (const char wanted : pattern)
            fits = fits && ((random.below(10) >= 8) == (wanted == 'F'));
        if (fits)
            return seed;
    }
}

}  // namespace

TEST_F(CalendarTest, EscapeKeyClosesTheCalendarAndTheStartScreenIsBack)
{
    startOn(20);
    onCalendar([&] {
        // Keys that mean something elsewhere first; then Escape alone must
        // close the calendar, as no close request follows.
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_A, Qt::Key_F1,
                                  Qt::Key_Left, Qt::Key_Delete, Qt::Key_Backspace})
            h().key(key);
        EXPECT_TRUE(door().visible());
        h().key(Qt::Key_Escape);
    }, true);
    EXPECT_FALSE(calendar().isShowing());
    EXPECT_TRUE(h().unanswered().empty()) << "Escape did not close the calendar";
    EXPECT_TRUE(h().program().StartForm->isShowing());
    // Closing changes nothing: the next showing finds the calendar as it was.
    onCalendar([&] { EXPECT_TRUE(door().visible()); });
}

TEST_F(CalendarTest, KeyStepClosesOnKeyCode27AndOnNoOtherCode)
{
    startOn(20);
    onCalendar([&] {
        for (int code = 0; code < 0x100; ++code) {
            if (code == platform::key::Escape)
                continue;
            calendar().FormKeyDown(code);
            ASSERT_FALSE(platform::ScreenAccess::closePending(calendar())) << "key code " << code << " closed it";
        }
        calendar().FormKeyDown(platform::key::Escape);
        EXPECT_TRUE(platform::ScreenAccess::closePending(calendar()));
    }, true);
    EXPECT_FALSE(calendar().isShowing());
}

TEST_F(CalendarTest, CreakInterruptsAThunderAndAThunderDuringTheCreakIsOnlyAskedForIfQuiet)
{
    startOn(20);
    onCalendar([&] {
        // The thunderstorm behind the calendar: draws every 2000 ms from
        // now, the first and the fourth with a flash.
        h().program().platform.random().seed(seedForFlashes("F..F..."));
        const platform::Millis opened = h().now();
        h().advance(2000 - opened % 2000);
        ASSERT_EQ(requestsOf("gewitter.wav").size(), 1u) << "no thunder to interrupt";
        clickAt(doorCentreInView());
        h().advance(6000);
        const auto& requests = h().surroundings().soundRequests;
        ASSERT_EQ(requests.size(), 3u);
        EXPECT_EQ(requests[0], std::pair(std::string("gewitter.wav"), SoundMode::Yielding));
        EXPECT_EQ(requests[1], std::pair(std::string("Creak.wav"), SoundMode::Interrupting));
        EXPECT_EQ(requests[2], std::pair(std::string("gewitter.wav"), SoundMode::Yielding));
    });
}
