// The thunderstorm as a user hears it over ten minutes on the start screen:
// the real program on the test run's private audio server, the virtual clock
// moved on a draw at a time with pauses of real time in which the thunder
// sounds, the sink recorded and each thunder looked for in the recording.
// Skips where that server is not running.

#include "StartFixture.h"

#include "sound/AudioServerCheck.h"
#include "sound/EventLoopWait.h"
#include "sound/MonitorRecorder.h"
#include "sound/WaveFinder.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <iterator>

namespace {

using namespace soundtest;

struct ThunderRequest {
    qint64 atMillis;           // real time since the storm began
    std::size_t atSample;      // the recording's length at the request
    bool heard = false;
};

// Which request each thunder heard answers: the last one made before it.
void markHeard(std::vector<ThunderRequest>& requests, const std::vector<std::size_t>& starts)
{
    for (const std::size_t start : starts) {
        auto after = std::find_if(requests.begin(), requests.end(),
                                  [start](const ThunderRequest& r) { return r.atSample > start; });
        ASSERT_NE(after, requests.begin()) << "a thunder sounds before any was asked for";
        EXPECT_FALSE(std::prev(after)->heard) << "one request heard twice";
        std::prev(after)->heard = true;
    }
}

TEST(ThunderHeard, EveryThunderAskedForInTheQuietIsHeardForTenMinutesAndNoneOverAnother)
{
    if (const auto reason = whyNotListening(); !reason.empty())
        GTEST_SKIP() << reason;
    const auto thunder = readMono16Wave(QCoreApplication::applicationDirPath().toStdString() + "/gewitter.wav");
    ASSERT_FALSE(thunder.empty()) << "gewitter.wav lies beside the test";
    const qint64 thunderMillis = static_cast<qint64>(thunder.size()) * 1000 / MonitorRecorder::sampleRate;
    MonitorRecorder recorder(privateSinkMonitor());
    ASSERT_TRUE(recorder.waitUntilRecording(15000));
    waitMillis(2000);  // a brand-new sink holds up its first moments of sound

    HarnessOptions options;
    options.platform.soundOnVirtualClock = true;
    ProgramHarness h(options);
    h.platform().random().seed(20041031);
    h.start();

    // 300 draws of ten minutes, each followed by a fifth of a second of real
    // time, so a thunder spans some 25 draws and most flashes meet one rolling.
    constexpr int draws = 300;
    std::vector<ThunderRequest> requests;
    QElapsedTimer clock;
    clock.start();
    for (int draw = 0; draw < draws; ++draw) {
        const std::size_t before = h.impl().soundRequests.size();
        const std::size_t atSample = recorder.samples().size();
        const qint64 atMillis = clock.elapsed();
        h.advance(2000);
        if (h.impl().soundRequests.size() > before)
            requests.push_back({atMillis, atSample});
        waitMillis(200);
    }
    waitMillis(thunderMillis + 1000);
    const std::span<const std::int16_t> recording(recorder.samples());
    keepRecording("thunder", recording);
    ASSERT_FALSE(requests.empty());
    markHeard(requests, WaveFinder(thunder).starts(recording));

    // Whether a thunder still rolled is told by the time since the last one
    // heard began; near its end the request may go either way.
    constexpr qint64 undecidedMillis = 300;
    qint64 lastHeard = -1'000'000;
    int heardCount = 0, quietRequests = 0, overAnother = 0;
    qint64 lastHeardAt = 0;
    for (const auto& request : requests) {
        const qint64 since = request.atMillis - lastHeard;
        if (std::abs(since - thunderMillis) >= undecidedMillis) {
            const bool quiet = since > thunderMillis;
            EXPECT_EQ(request.heard, quiet) << "thunder asked for at " << request.atMillis << " ms, "
                                            << since << " ms after the last one heard began";
            ++(quiet ? quietRequests : overAnother);
        }
        if (request.heard) {
            lastHeard = request.atMillis;
            lastHeardAt = request.atMillis;
            ++heardCount;
        }
    }
    EXPECT_GE(quietRequests, 5);
    EXPECT_GE(overAnother, 10);
    EXPECT_GT(lastHeardAt, clock.elapsed() * 3 / 4 - thunderMillis) << "thunder is still heard near the end";
    std::printf("%zu thunders asked for, %d heard; %d asked for in the quiet, %d over another\n",
                requests.size(), heardCount, quietRequests, overAnother);
}

}  // namespace
