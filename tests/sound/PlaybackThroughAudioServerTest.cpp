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
    // Around the moment a tone ends, a yielding request may find it just
    // ended or not quite; such requests are asked nothing of.
    static constexpr int undecidedMillis = 80;
    static constexpr double unheardLevel = writtenAmplitude / 5;

    struct Request {
        SoundMode mode;
        int pitch;
        qint64 atMillis = 0;     // since the run began
        std::size_t atSample = 0;  // the recording's length at the request
        bool decided = true;
        bool expectedHeard = false;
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

    // What the rules say of each request, given when it was really made and
    // when the tone heard last began.
    static void decide(std::vector<Request>& requests, const std::vector<bool>& heard)
    {
        qint64 lastStart = -1'000'000;
        for (std::size_t i = 0; i < requests.size(); ++i) {
            Request& request = requests[i];
            const qint64 sinceStart = request.atMillis - lastStart;
            if (request.mode == SoundMode::Interrupting)
                request.expectedHeard = true;
            else if (std::abs(sinceStart - toneMillis) < undecidedMillis)
                request.decided = false;
            else
                request.expectedHeard = sinceStart > toneMillis;
            // An undecided request goes on from what was really heard.
            if (request.decided ? request.expectedHeard : heard[i])
                lastStart = request.atMillis;
        }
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

    // A tone of a request is listened for from the request on, for as long
    // as the same pitch cannot come again.
    const std::size_t listenSamples = MonitorRecorder::sampleRate;
    std::vector<bool> heard;
    std::vector<std::size_t> latencies;
    for (const auto& request : requests) {
        ASSERT_GE(recording.size(), request.atSample + listenSamples);
        const auto listened = recording.subspan(request.atSample, listenSamples);
        const double level = meter_.loudestBlockLevel(listened, hertz(request.pitch));
        heard.push_back(level > heardLevel);
        // Not silence but the clicks of the tones cut off around it; a tone
        // that played in part would sound louder.
        EXPECT_TRUE(level > heardLevel || level < unheardLevel)
            << "request at " << request.atMillis << " ms is heard only faintly: " << level;
        if (const auto start = meter_.firstLoudBlockStart(listened, hertz(request.pitch), heardLevel))
            latencies.push_back(*start * 1000 / MonitorRecorder::sampleRate);
    }
    decide(requests, heard);

    int interrupting = 0, yieldingHeard = 0, yieldingSilent = 0, undecided = 0;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const Request& request = requests[i];
        const char* mode = request.mode == SoundMode::Interrupting ? "interrupting" : "yielding";
        if (!request.decided) {
            ++undecided;
            continue;
        }
        EXPECT_EQ(heard[i], request.expectedHeard)
            << "request " << i << " (" << mode << ") at " << request.atMillis << " ms";
        if (request.mode == SoundMode::Interrupting)
            ++interrupting;
        else
            ++(request.expectedHeard ? yieldingHeard : yieldingSilent);
    }
    EXPECT_GE(interrupting, 80);
    EXPECT_GE(yieldingSilent, 10) << "the run holds yielding requests made while a tone sounds";
    EXPECT_GE(yieldingHeard, 10) << "and made in the quiet";
    std::sort(latencies.begin(), latencies.end());
    std::printf("%d interrupting, %d yielding heard, %d yielding silent, %d undecided; "
                "tone found in the recording after the request: median %zu ms, most %zu ms\n",
                interrupting, yieldingHeard, yieldingSilent, undecided,
                latencies.empty() ? 0 : latencies[latencies.size() / 2],
                latencies.empty() ? 0 : latencies.back());
}

}  // namespace
