// The SDL output where sound goes missing: which drivers it tries, that
// without any audio server it stays silent, never counts as playing and says
// so in one line on stderr instead of the audio libraries' own noise, and
// that it is heard again once a restarted audio server is back.

#include "platform/sound/AudioDriverChoice.h"
#include "platform/sound/SdlSoundOutput.h"

#include "EventLoopWait.h"
#include "MonitorRecorder.h"
#include "PrivateAudioServer.h"
#include "TempFolder.h"
#include "ToneMeter.h"
#include "WaveBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

using namespace soundtest;

TEST(AudioDriverChoice, AlsaOnlyWithASoundCardAndNeverTheFileOrNullDriver)
{
    const std::vector<std::string> compiled{"pulseaudio", "alsa", "sndio", "pipewire", "dsp", "disk", "dummy"};
    const std::string oneCard = " 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n"
                                "                      HDA Intel PCH at 0xf7f10000 irq 32\n";
    struct Case {
        const char* machine;
        std::string soundCards;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"a sound card", oneCard, {"pulseaudio", "alsa", "sndio", "pipewire", "dsp"}},
        {"no sound card", "--- no soundcards ---\n", {"pulseaudio", "sndio", "pipewire", "dsp"}},
        {"no ALSA in the kernel", "", {"pulseaudio", "sndio", "pipewire", "dsp"}},
    };
    for (const auto& [machine, soundCards, expected] : cases)
        EXPECT_EQ(platform::quietAudioDrivers(compiled, soundCards), expected) << machine;
}

// Sets an environment variable for the test's lifetime.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnvironment()
    {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SdlSoundOutputWithoutAudioServer, PlaysNothingCountsNothingAsPlayingAndSaysSoInOneLine)
{
    TempFolder folder;
    const auto sound = folder.path() / "shot.wav";
    writeFile(sound, pcm16Wave(tone(440, 0.5, 0.5)));
    // Every server the drivers could reach lies in a folder that does not exist.
    const ScopedEnvironment pulse("PULSE_SERVER", (folder.path() / "no-pulse").c_str());
    const ScopedEnvironment runtime("XDG_RUNTIME_DIR", (folder.path() / "no-runtime").c_str());
    const ScopedEnvironment sndio("AUDIODEVICE", (folder.path() / "no-sndio").c_str());

    testing::internal::CaptureStderr();
    {
        platform::SdlSoundOutput output;
        EXPECT_FALSE(output.isOpen());
        for (int i = 0; i < 3; ++i) {
            output.play(sound.string());
            EXPECT_FALSE(output.isPlaying()) << "a sound nobody can hear would silence every thunder";
            output.stop();
        }
    }
    const std::string written = testing::internal::GetCapturedStderr();

    EXPECT_NE(written.find("no audio device"), std::string::npos) << written;
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 1) << written;
}

TEST(SdlSoundOutputAfterAudioServerRestart, IsHeardAgainOnTheServerThatCameBack)
{
    PrivateAudioServer server;
    if (!server.start())
        GTEST_SKIP() << "no PulseAudio server can be started here";
    const ScopedEnvironment pulse("PULSE_SERVER", server.address().c_str());
    TempFolder folder;
    const auto sound = (folder.path() / "tone.wav").string();
    writeFile(sound, pcm16Wave(tone(440, 1.0, 0.5)));

    platform::SdlSoundOutput output;
    ASSERT_TRUE(output.isOpen());
    output.play(sound);
    EXPECT_TRUE(output.isPlaying());
    server.stop();
    EXPECT_TRUE(waitFor([&] { return !output.isPlaying(); }, 5000))
        << "a sound on a server that is gone would silence every thunder";

    ASSERT_TRUE(server.start());
    MonitorRecorder recorder(server.monitor());
    ASSERT_TRUE(recorder.waitUntilRecording(15000));
    waitMillis(2000);  // a brand-new sink holds up its first moments of sound
    const auto start = recorder.samples().size();
    output.play(sound);
    EXPECT_EQ(output.opens(), 2) << "the device is opened afresh";
    EXPECT_TRUE(waitFor([&] { return !output.isPlaying(); }, 5000));
    waitMillis(500);
    const std::span<const std::int16_t> heard(recorder.samples());
    EXPECT_GT(ToneMeter(MonitorRecorder::sampleRate).loudestBlockLevel(heard.subspan(start), 440), 0.25);
}

}  // namespace
