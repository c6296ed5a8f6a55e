// End to end through the real audio output: with the test run's private
// PulseAudio server and its null sink (tests/support/pulse-null-sink.sh), what
// the player plays is recorded from the sink's monitor and listened for.
// Without that server the tests skip: they never play on a user's speakers.

#include "platform/sound/SdlSoundOutput.h"
#include "platform/sound/SoundFinder.h"
#include "platform/sound/SoundPlayer.h"

#include "AudioServerCheck.h"
#include "EventLoopWait.h"
#include "MonitorRecorder.h"
#include "TempFolder.h"
#include "ToneMeter.h"
#include "WaveBytes.h"

#include <QElapsedTimer>

#include <algorithm>
#include <optional>
#include <random>

#include <gtest/gtest.h>

namespace {

using platform::SoundMode;
using namespace soundtest;

constexpr double lowHertz = 440;
constexpr double highHertz = 1000;
constexpr double writtenAmplitude = 0.5;
constexpr double heardLevel = writtenAmplitude / 2;
constexpr double silentLevel = writtenAmplitude / 20;

class PlaybackThroughAudioServer : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        skipReason_ = whyNotListening();
        if (!skipReason_.empty())
            return;
        recorder_ = std::make_unique<MonitorRecorder>(privateSinkMonitor());
        if (!recorder_->waitUntilRecording(15000))
            skipReason_ = "parec delivers no recording of the null sink";
    }

    static void TearDownTestSuite()
    {
        recorder_.reset();
    }

    void SetUp() override
    {
        if (!skipReason_.empty())
            GTEST_SKIP() << skipReason_;
        writeFile(folder_.path() / "low.wav", pcm16Wave(tone(lowHertz, 1.0, writtenAmplitude)));
        writeFile(folder_.path() / "high.wav", pcm16Wave(tone(highHertz, 0.6, writtenAmplitude)));
    }

    // The recording from sample `from` until the output has finished playing
    // and a little more, since the recording runs slightly behind.
    std::vector<std::int16_t> recordUntilQuiet(std::size_t from)
    {
        EXPECT_TRUE(waitFor([this] { return !output_->isPlaying(); }, 15000)) << "the sound never ends";
        waitMillis(500);
        const auto& all = recorder_->samples();
        return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
    }

    inline static std::unique_ptr<MonitorRecorder> recorder_;
    inline static std::string skipReason_;
    TempFolder folder_;
    platform::SdlSoundOutput* output_ = new platform::SdlSoundOutput;
    platform::SoundPlayer player_{std::unique_ptr<platform::SoundOutput>(output_),
                                  std::make_unique<platform::SoundFinder>(
                                      std::vector<std::filesystem::path>{folder_.path()})};
    const ToneMeter meter_{MonitorRecorder::sampleRate};
};

TEST_F(PlaybackThroughAudioServer, APlayedSoundIsHeardAndAYieldingRequestDuringItIsNot)
{
    const auto start = recorder_->samples().size();
    player_.play("low.wav", SoundMode::Interrupting);
    EXPECT_TRUE(output_->isPlaying()) << "a sound counts as playing from its request on";
    // Once while the first sound may still be loading, once while it sounds.
    player_.play("high.wav", SoundMode::Yielding);
    waitMillis(300);
    player_.play("high.wav", SoundMode::Yielding);
    const auto first = recordUntilQuiet(start);

    EXPECT_GT(ToneMeter::rms(first), writtenAmplitude / 10);
    EXPECT_GT(meter_.loudestBlockLevel(first, lowHertz), heardLevel);
    EXPECT_LT(meter_.loudestBlockLevel(first, highHertz), silentLevel);

    // The same yielding request once all is quiet is heard, so the silence
    // above was the rule at work and not a sound that cannot be heard.
    const auto later = recorder_->samples().size();
    player_.play("high.wav", SoundMode::Yielding);
    const auto second = recordUntilQuiet(later);
    EXPECT_GT(meter_.loudestBlockLevel(second, highHertz), heardLevel);
    EXPECT_LT(meter_.loudestBlockLevel(second, lowHertz), silentLevel);
}

TEST_F(PlaybackThroughAudioServer, AnInterruptingRequestCutsThePlayingSoundOff)
{
    const auto start = recorder_->samples().size();
    player_.play("low.wav", SoundMode::Interrupting);
    waitMillis(300);
    player_.play("high.wav", SoundMode::Interrupting);
    const auto recording = recordUntilQuiet(start);
    const std::span<const std::int16_t> heard(recording);

    const auto highStart = meter_.firstLoudBlockStart(heard, highHertz, heardLevel);
    ASSERT_TRUE(highStart.has_value()) << "the interrupting sound is heard";
    EXPECT_GT(meter_.loudestBlockLevel(heard.first(*highStart), lowHertz), heardLevel)
        << "the first sound is heard until then";
    const std::size_t settle = MonitorRecorder::sampleRate / 10;
    ASSERT_GT(heard.size(), *highStart + settle);
    EXPECT_LT(meter_.loudestBlockLevel(heard.subspan(*highStart + settle), lowHertz), silentLevel)
        << "and not after";
}

TEST_F(PlaybackThroughAudioServer, RepeatedRequestsLoadEachFileOnce)
{
    for (int i = 0; i < 5; ++i) {
        player_.play("high.wav", SoundMode::Interrupting);
        player_.play("low.wav", SoundMode::Interrupting);
    }
    EXPECT_EQ(output_->loads(), 2);
    output_->stop();
}

// A long run of requests as a player's would come: interrupting and yielding
// mixed, 150 to 400 ms apart. Each request plays a short tone of its own
// pitch (the pitches come round again only after a dozen requests), so the
// recording tells which request was heard.
class LongRunOfRequests : public PlaybackThroughAudioServer {
protected:
    static constexpr int pitches = 12;
    static constexpr int toneMillis = 500;

    struct Request {
        SoundMode mode;
        int pitch;
        qint64 atMillis = 0;       // since the run began
        std::size_t atSample = 0;  // the recording's length at the request
    };

    static double hertz(int pitch) { return 500 + 150 * pitch; }
    static std::string fileOf(int pitch) { return "pitch" + std::to_string(pitch) + ".wav"; }

    void SetUp() override
    {
        PlaybackThroughAudioServer::SetUp();
        if (IsSkipped())
            return;
        for (int pitch = 0; pitch < pitches; ++pitch)
            writeFile(folder_.path() / fileOf(pitch),
                      pcm16Wave(tone(hertz(pitch), toneMillis / 1000.0, writtenAmplitude)));
    }

    // The same run every time: modes at random, gaps of 150 to 400 ms.
    static std::vector<Request> schedule(int count)
    {
        std::mt19937 random(20261031);
        std::uniform_int_distribution<int> gap(150, 400);
        std::vector<Request> requests;
        qint64 at = 0;
        for (int i = 0; i < count; ++i) {
            const SoundMode mode = random() % 2 == 0 ? SoundMode::Interrupting : SoundMode::Yielding;
            at += gap(random);
            requests.push_back({mode, i % pitches, at});
        }
        return requests;
    }

    // Where in the recording a request's tone sounds: from its first loud
    // block to the end of its last one, looked for from the request on.
    struct Heard {
        std::size_t from = 0;
        std::size_t to = 0;
        double millis() const { return (to - from) * 1000.0 / MonitorRecorder::sampleRate; }
    };

    std::optional<Heard> heardOf(std::span<const std::int16_t> recording, const Request& request) const
    {
        // As long as the same pitch cannot come again.
        const std::size_t listened = MonitorRecorder::sampleRate;
        const std::size_t block = 2048;
        std::optional<Heard> heard;
        for (std::size_t at = request.atSample; at + block <= request.atSample + listened; at += block / 2) {
            if (meter_.blockLevel(recording.subspan(at, block), hertz(request.pitch)) <= heardLevel)
                continue;
            if (!heard)
                heard = Heard{at, at + block};
            heard->to = at + block;
        }
        // Blocks overlap the tone's ends by about half a block.
        if (heard)
            heard->from += block / 2, heard->to -= block / 2;
        return heard;
    }
};

TEST_F(LongRunOfRequests, EveryInterruptingOneIsHeardAndNoYieldingOneWhileAToneSounds)
{
    auto requests = schedule(200);
    // A stream new to the sink may hold up its first moments of sound; the
    // run is about what comes after.
    player_.play(fileOf(0), SoundMode::Interrupting);
    recordUntilQuiet(recorder_->samples().size());
    QElapsedTimer clock;
    clock.start();
    for (auto& request : requests) {
        waitFor([&] { return clock.elapsed() >= request.atMillis; }, 5000);
        request.atMillis = clock.elapsed();
        request.atSample = recorder_->samples().size();
        player_.play(fileOf(request.pitch), request.mode);
    }
    waitMillis(1500);
    const std::span<const std::int16_t> recording(recorder_->samples());
    ASSERT_GE(recording.size(), requests.back().atSample + MonitorRecorder::sampleRate);
    keepRecording("long-run", recording);

    // Judged by what the recording holds, since the machine may run the
    // sound late: a yielding tone heard must not have cut the tone before it
    // short, and a yielding request that stayed silent must have come while
    // the tone before it still sounded (give or take the recording's lag).
    const double lagMillis = 400;
    std::optional<Heard> last;
    int interrupting = 0, yieldingHeard = 0, yieldingSilent = 0, crowded = 0;
    std::vector<double> latencies;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const Request& request = requests[i];
        const auto heard = heardOf(recording, request);
        const std::string what = "request " + std::to_string(i) + " at " + std::to_string(request.atMillis) + " ms";
        // A test held up by the machine may make requests back to back, and a
        // tone cut off at once by the next one cannot be heard.
        const bool spaced = i + 1 == requests.size() || requests[i + 1].atMillis - request.atMillis >= 100;
        if (!spaced) {
            ++crowded;
        } else if (request.mode == SoundMode::Interrupting) {
            ++interrupting;
            EXPECT_TRUE(heard) << what << ", interrupting, is not heard";
        } else if (heard) {
            ++yieldingHeard;
            if (last) {
                EXPECT_GT(last->millis(), toneMillis - 100) << what << ", yielding, cut the tone before it short";
                EXPECT_GE(heard->from + 2048, last->to) << what << ", yielding, sounds over the tone before it";
            }
        } else {
            ++yieldingSilent;
            const double afterLastEnds =
                last ? (static_cast<double>(request.atSample) - last->to) * 1000 / MonitorRecorder::sampleRate
                     : 1e9;
            EXPECT_LT(afterLastEnds, lagMillis) << what << ", yielding, came in the quiet and is not heard";
        }
        if (heard) {
            latencies.push_back((heard->from - request.atSample) * 1000.0 / MonitorRecorder::sampleRate);
            last = heard;
        }
    }
    EXPECT_LE(crowded, 20) << "the machine held the test up too often to tell";
    EXPECT_GE(yieldingSilent, 10) << "the run holds yielding requests made while a tone sounds";
    EXPECT_GE(yieldingHeard, 10) << "and made in the quiet";
    std::sort(latencies.begin(), latencies.end());
    std::printf("%d interrupting, %d yielding heard, %d yielding silent, %d too close to the next; tone "
                "found in the recording after the request: median %.0f ms, most %.0f ms\n",
                interrupting, yieldingHeard, yieldingSilent, crowded, latencies[latencies.size() / 2],
                latencies.back());
}

}  // namespace
