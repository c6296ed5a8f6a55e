// The SDL output where sound goes missing: which drivers it tries, that
// without any audio server it stays silent, never counts as playing and says
// so in one line on stderr instead of the audio libraries' own noise, that it
// closes its device while quiet and is heard again after, and that it is
// heard again once a restarted audio server is back.

#include "platform/sound/AudioDriverChoice.h"
#include "platform/sound/SdlSoundOutput.h"

#include "EventLoopWait.h"
#include "MonitorRecorder.h"
#include "PrivateAudioServer.h"
#include "ScopedEnvironment.h"
#include "TempFolder.h"
#include "ToneMeter.h"
#include "WaveBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

using namespace soundtest;

TEST(AudioDriverChoice, PipeWireRightAfterPulseAudioAlsaOnlyWithASoundCardAndNeverTheFileOrNullDriver)
{
    // SDL 2.26's own order; SDL keeps the first driver that starts, and
    // sndio starts without any server.
    const std::vector<std::string> compiled{"pulseaudio", "alsa", "sndio", "pipewire", "dsp", "disk", "dummy"};
    const std::string oneCard = " 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n"
                                "                      HDA Intel PCH at 0xf7f10000 irq 32\n";
    struct Case {
        const char* machine;
        std::string soundCards;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"a sound card", oneCard, {"pulseaudio", "pipewire", "alsa", "sndio", "dsp"}},
        {"no sound card", "--- no soundcards ---\n", {"pulseaudio", "pipewire", "sndio", "dsp"}},
        {"no ALSA in the kernel", "", {"pulseaudio", "pipewire", "sndio", "dsp"}},
    };
    for (const auto& [machine, soundCards, expected] : cases)
        EXPECT_EQ(platform::quietAudioDrivers(compiled, soundCards), expected) << machine;
}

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

// Threads of this process whose name SDL gives its audio devices' threads.
int sdlAudioThreads()
{
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        count += name.starts_with("SDLAudio") ? 1 : 0;
    }
    return count;
}

// What an output of a test's own hears on a test's own audio server.
class SdlSoundOutputOnItsOwnServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!server_.start())
            GTEST_SKIP() << "no PulseAudio server can be started here";
        pulse_.emplace("PULSE_SERVER", server_.address().c_str());
        writeFile(sound_, pcm16Wave(tone(440, 0.6, 0.5)));
    }

    // Plays the tone on `output` and tells whether the server's sink played it.
    bool isHeard(platform::SdlSoundOutput& output)
    {
        MonitorRecorder recorder(server_.monitor());
        EXPECT_TRUE(recorder.waitUntilRecording(15000));
        waitMillis(2000);  // a brand-new sink holds up its first moments of sound
        const auto start = recorder.samples().size();
        output.play(sound_);
        EXPECT_TRUE(waitFor([&] { return !output.isPlaying(); }, 5000));
        waitMillis(500);
        const std::span<const std::int16_t> heard(recorder.samples());
        return ToneMeter(MonitorRecorder::sampleRate).loudestBlockLevel(heard.subspan(start), 440) > 0.25;
    }

    PrivateAudioServer server_;
    std::optional<ScopedEnvironment> pulse_;
    TempFolder folder_;
    const std::string sound_ = (folder_.path() / "tone.wav").string();
};

TEST_F(SdlSoundOutputOnItsOwnServer, ClosesTheDeviceWhenQuietAndOpensItForTheNextSound)
{
    platform::SdlSoundOutput output(std::chrono::milliseconds(300));
    ASSERT_TRUE(output.isOpen());
    EXPECT_TRUE(waitFor([&] { return !output.isOpen(); }, 3000))
        << "a device opened for a sound that never came to play closes too";
    output.play(sound_);
    // SDL names its device's thread from within, a moment after the open.
    EXPECT_TRUE(waitFor([] { return sdlAudioThreads() == 1; }, 300)) << "an open device streams";
    waitMillis(400);
    EXPECT_TRUE(output.isOpen()) << "a sound that still plays keeps the device open";

    EXPECT_TRUE(waitFor([&] { return !output.isOpen(); }, 3000)) << "the device is closed once quiet";
    EXPECT_TRUE(waitFor([] { return sdlAudioThreads() == 0; }, 3000))
        << "a closed device streams no silence";
    EXPECT_TRUE(isHeard(output)) << "the next sound opens the device again";
    EXPECT_EQ(output.opens(), 1) << "the audio system was not started afresh";
}

TEST_F(SdlSoundOutputOnItsOwnServer, MadeAheadStartsTheAudioSystemAsideAndOpensTheDeviceAtTheFirstSound)
{
    platform::SdlSoundOutput output(std::chrono::milliseconds(300),
                                    platform::SdlSoundOutput::Opening::AtFirstSound);
    EXPECT_FALSE(output.isOpen());
    EXPECT_FALSE(output.isPlaying());
    waitMillis(500);
    EXPECT_EQ(sdlAudioThreads(), 0) << "no device streams before the first sound";
    EXPECT_TRUE(isHeard(output));
    EXPECT_EQ(output.opens(), 1) << "started once, aside, and not again for the sound";
    EXPECT_TRUE(waitFor([&] { return !output.isOpen(); }, 3000)) << "the device is closed once quiet";
}

TEST_F(SdlSoundOutputOnItsOwnServer, IsHeardAgainOnAServerThatRestarted)
{
    struct Case {
        const char* whenTheServerStops;
        bool whilePlaying;
    };
    for (const auto& [whenTheServerStops, whilePlaying] :
         {Case{"while a sound plays", true}, Case{"while the device is closed for quiet", false}}) {
        SCOPED_TRACE(whenTheServerStops);
        platform::SdlSoundOutput output(std::chrono::milliseconds(300));
        ASSERT_TRUE(output.isOpen());
        output.play(sound_);
        if (whilePlaying)
            EXPECT_TRUE(output.isPlaying());
        else
            ASSERT_TRUE(waitFor([&] { return !output.isOpen(); }, 3000));
        server_.stop();
        EXPECT_TRUE(waitFor([&] { return !output.isPlaying(); }, 5000))
            << "a sound on a server that is gone would silence every thunder";

        ASSERT_TRUE(server_.start());
        EXPECT_TRUE(isHeard(output));
        // A device still open on the server that went away is mute for good.
        if (whilePlaying) {
            EXPECT_EQ(output.opens(), 2) << "the audio system is started afresh";
        }
    }
}

}  // namespace
