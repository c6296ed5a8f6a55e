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

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

using namespace soundtest;

struct ThunderRequest {
    std::size_t atSample;                // the recording's length at the request
    qint64 lagMillis;                    // how far the recording was behind the sink then
    std::optional<std::size_t> heardAt;  // where its thunder begins in the recording
};

qint64 millisOf(std::size_t samples)
{
    return static_cast<qint64>(samples) * 1000 / MonitorRecorder::sampleRate;
}

// Which request each thunder heard answers: the last one made before it,
// give or take what the server renders ahead.
void markHeard(std::vector<ThunderRequest>& requests, const std::vector<std::size_t>& starts)
{
    for (const std::size_t start : starts) {
        auto after = std::find_if(requests.begin(), requests.end(),
                                  [start](const ThunderRequest& r) {
                                      return r.atSample > start + MonitorRecorder::renderedAhead;
                                  });
        ASSERT_NE(after, requests.begin()) << "a thunder sounds before any was asked for";
        EXPECT_FALSE(std::prev(after)->heardAt) << "one request heard twice";
        std::prev(after)->heardAt = start;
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
    options.soundAloud = true;
    ProgramHarness h(options);
    h.platform().random().seed(20041031);
    h.start();

    // 300 draws of ten minutes, each followed by a fifth of a second of real
    // time, so a thunder spans some 25 draws and most flashes meet one rolling.
    constexpr int draws = 300;
    // A request is placed in the recording at the moment it is made: the
    // clock's advance around it takes a while on a busy machine.
    std::vector<ThunderRequest> requests;
    h.surroundings().soundAskedFor = [&](const std::string&) {
        const qint64 lag = recorder.lagMillis();
        requests.push_back({recorder.samples().size(), lag, std::nullopt});
    };
    for (int draw = 0; draw < draws; ++draw) {
        h.advance(2000);
        waitMillis(200);
    }
    h.surroundings().soundAskedFor = {};
    waitMillis(thunderMillis + 1000);
    const std::span<const std::int16_t> recording(recorder.samples());
    keepRecording("thunder", recording);
    ASSERT_FALSE(requests.empty());
    markHeard(requests, WaveFinder(thunder).starts(recording));

    // Whether a thunder still rolled is told by where the last one heard
    // began in the recording. The output and the server hold a sound for up
    // to `lagMillis` before it is heard, and on a busy machine the recording
    // runs behind the sink by the lag measured at the request on top, so a
    // request that near the end of a thunder may go either way.
    constexpr qint64 lagMillis = 500;
    std::optional<std::size_t> lastHeard;
    qint64 longestLag = 0;
    int heardCount = 0, quietRequests = 0, overAnother = 0;
    for (const auto& request : requests) {
        const qint64 since = lastHeard ? millisOf(request.atSample) - millisOf(*lastHeard) : thunderMillis * 2;
        longestLag = std::max(longestLag, request.lagMillis);
        if (since > thunderMillis + 100 || since < thunderMillis - lagMillis - request.lagMillis) {
            const bool quiet = since > thunderMillis;
            EXPECT_EQ(request.heardAt.has_value(), quiet)
                << "thunder asked for at " << millisOf(request.atSample) << " ms of the recording, " << since
                << " ms after the last one heard began";
            ++(quiet ? quietRequests : overAnother);
        }
        if (request.heardAt) {
            lastHeard = request.heardAt;
            ++heardCount;
        }
    }
    EXPECT_GE(quietRequests, 5);
    EXPECT_GE(overAnother, 10);
    ASSERT_TRUE(lastHeard);
    EXPECT_GT(millisOf(*lastHeard), millisOf(recording.size()) * 3 / 4 - thunderMillis)
        << "thunder is still heard near the end";
    std::printf("%zu thunders asked for, %d heard; %d asked for in the quiet, %d over another; "
                "the recording lagged up to %lld ms\n",
                requests.size(), heardCount, quietRequests, overAnother, static_cast<long long>(longestLag));
}

}  // namespace
