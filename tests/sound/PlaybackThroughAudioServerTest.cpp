// End to end through the real audio output: with the test run's private
// PulseAudio server and its null sink (tests/support/pulse-null-sink.sh), what
// the player plays is recorded from the sink's monitor and listened for.
// Without that server the tests skip: they never play on a user's speakers.

#include "platform/sound/QtSoundOutput.h"
#include "platform/sound/SoundFinder.h"
#include "platform/sound/SoundPlayer.h"

#include "EventLoopWait.h"
#include "MonitorRecorder.h"
#include "TempFolder.h"
#include "ToneMeter.h"
#include "WaveBytes.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using platform::SoundMode;
using namespace soundtest;

const char* const privateSinkName = "wh_null";
constexpr double lowHertz = 440;
constexpr double highHertz = 1000;
constexpr double writtenAmplitude = 0.5;
constexpr double heardLevel = writtenAmplitude / 2;
constexpr double silentLevel = writtenAmplitude / 20;

// The default sink's name as the audio server tells it, or "" when no server
// answers.
std::string defaultSink()
{
    QProcess pactl;
    pactl.start("pactl", {"info"});
    if (!pactl.waitForFinished(5000) || pactl.exitCode() != 0)
        return {};
    const auto match = QRegularExpression("^Default Sink: (\\S+)$", QRegularExpression::MultilineOption)
                           .match(QString::fromUtf8(pactl.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toStdString() : std::string();
}

class PlaybackThroughAudioServer : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const auto sink = defaultSink();
        if (sink != privateSinkName) {
            skipReason_ = sink.empty() ? "no PulseAudio server answers"
                                       : "the default sink is \"" + sink + "\", not the private null sink";
            skipReason_ += "; run the tests under tests/support/pulse-null-sink.sh";
            return;
        }
        recorder_ = std::make_unique<MonitorRecorder>(sink + ".monitor");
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
    platform::QtSoundOutput* output_ = new platform::QtSoundOutput;
    platform::SoundPlayer player_{std::unique_ptr<platform::SoundOutput>(output_),
                                  std::make_unique<platform::SoundFinder>(
                                      std::vector<std::filesystem::path>{folder_.path()})};
    const ToneMeter meter_{MonitorRecorder::sampleRate};
};

TEST_F(PlaybackThroughAudioServer, APlayedSoundIsHeardAndAYieldingRequestDuringItIsNot)
{
    const auto start = recorder_->samples().size();
    player_.play("low.wav", SoundMode::Interrupting);
    EXPECT_TRUE(output_->isPlaying()) << "a sound still loading counts as playing";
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

TEST_F(PlaybackThroughAudioServer, RepeatedRequestsReuseOneEffectPerFile)
{
    for (int i = 0; i < 5; ++i) {
        player_.play("high.wav", SoundMode::Interrupting);
        player_.play("low.wav", SoundMode::Interrupting);
    }
    EXPECT_EQ(output_->effectsMade(), 2);
    output_->stop();
}

}  // namespace
