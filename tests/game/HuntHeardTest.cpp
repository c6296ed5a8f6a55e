// The shots of a whole hunt as a player hears them: the real program on the
// test run's private audio server, hits at a player's pace in real time, the
// sink recorded and every shot looked for in the recording. Skips where that
// server is not running.

#include "GameScreenFixture.h"

#include "sound/AudioServerCheck.h"
#include "sound/EventLoopWait.h"
#include "sound/MonitorRecorder.h"
#include "sound/WaveFinder.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

using namespace soundtest;

HarnessOptions aloud()
{
    HarnessOptions options;
    options.soundAloud = true;
    return options;
}

class HuntHeard : public GameScreenTest {
protected:
    HuntHeard() : GameScreenTest(aloud()) {}
};

TEST_F(HuntHeard, FortyHitsInAWholeHuntAreFortyShotsHeard)
{
    if (const auto reason = whyNotListening(); !reason.empty())
        GTEST_SKIP() << reason;
    const auto shot = readMono16Wave(QCoreApplication::applicationDirPath().toStdString() + "/shoot1.wav");
    ASSERT_FALSE(shot.empty()) << "shoot1.wav lies beside the test";
    MonitorRecorder recorder(privateSinkMonitor());
    ASSERT_TRUE(recorder.waitUntilRecording(15000));
    waitMillis(2000);  // a brand-new sink holds up its first moments of sound

    // A hit every 1.1 s of real time: the 0.42 s shot has died away before
    // the next, and the game screen is closed well inside the minute after
    // which the harness takes a window left open for a hung test.
    constexpr int hits = 40;
    constexpr int hitPauseMillis = 1100;
    // Each shot is placed in the recording at the moment it is asked for: on
    // a busy machine the hit itself takes a while.
    std::vector<std::size_t> hitAt;
    h.surroundings().soundAskedFor = [&](const std::string& bareName) {
        if (bareName == "shoot1.wav")
            hitAt.push_back(recorder.samples().size());
    };
    onGameScreen([&] {
        pressButton("Image2");
        for (int hit = 1; hit <= hits; ++hit) {
            waitMillis(hitPauseMillis - 100);
            h.advance(1000);
            ASSERT_TRUE(hitCurrentGhost()) << "hit " << hit;
        }
        waitMillis(1000);
        finishHunt();
    });
    h.surroundings().soundAskedFor = {};
    ASSERT_EQ(shots(), hits);
    ASSERT_EQ(hitAt.size(), static_cast<std::size_t>(hits));
    const std::span<const std::int16_t> recording(recorder.samples());
    keepRecording("hunt", recording);

    // Each hit is answered by one shot, heard after it and before the next.
    const auto heard = WaveFinder(shot).starts(recording);
    for (int hit = 0; hit < hits; ++hit) {
        const std::size_t from = hitAt[hit] - MonitorRecorder::renderedAhead;
        const std::size_t to = hit + 1 < hits ? hitAt[hit + 1] - MonitorRecorder::renderedAhead : recording.size();
        const auto shotsHeard = std::count_if(heard.begin(), heard.end(),
                                              [&](std::size_t at) { return at >= from && at < to; });
        EXPECT_EQ(shotsHeard, 1) << "hit " << hit + 1;
    }
    EXPECT_EQ(heard.size(), static_cast<std::size_t>(hits));
}

}  // namespace
