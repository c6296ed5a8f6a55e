// The two modes of a play request, checked against an output that records
// what it is asked to do: an interrupting request ends the sound still
// playing, a yielding one gives way to it, and files that cannot be played
// are never handed on.

#include "platform/sound/SoundPlayer.h"

#include "platform/sound/SoundFinder.h"
#include "RecordingOutput.h"
#include "TempFolder.h"
#include "WaveBytes.h"

#include <gtest/gtest.h>

namespace {

using platform::SoundMode;
using namespace soundtest;

// Two searched folders: "near" holds shot.wav, thunder.wav, a broken file and
// a subfolder with a sound; "far" holds its own shot.wav and creak.wav.
class SoundPlayerTest : public ::testing::Test {
protected:
    // The tone has 0.05 * 44100 = 2205 samples, which makes a file of 44 + 4410 = 4454 bytes. The
    // broken file keeps 2227 of them: its headers are whole, but only 2183 of the promised 4410
    // sample bytes follow.
    SoundPlayerTest()
    {
        const std::string sound = pcm16Wave(tone(440, 0.05, 0.5));
        std::filesystem::create_directories(near() / "sub");
        std::filesystem::create_directories(far());
        // The copy of creak.wav in the subfolder makes "sub/creak.wav" lead to a real sound, so
        // its refusal cannot be put down to a missing file.
        for (const auto& file : {near() / "shot.wav", near() / "thunder.wav",
                                 near() / "sub" / "creak.wav", far() / "shot.wav",
                                 far() / "creak.wav"})
            writeFile(file, sound);
        writeFile(near() / "broken.wav", sound.substr(0, sound.size() / 2));
    }

    std::filesystem::path near() const { return root_.path() / "near"; }
    std::filesystem::path far() const { return root_.path() / "far"; }
    // The log entry expected for a played file, with the full path, so that a test can tell the
    // two shot.wav files apart.
    std::string played(const std::filesystem::path& file) const { return "play " + file.string(); }

    TempFolder root_;
    // The order of these members matters. The log is made before the output that writes to it and
    // outlives it, since members are destroyed in reverse.
    std::vector<std::string> log_;
    // A plain pointer for steering the output from the tests; the player below takes ownership, so
    // it must not be deleted here and is valid as long as the player lives.
    RecordingOutput* output_ = new RecordingOutput(log_);
    platform::SoundPlayer player_{std::unique_ptr<platform::SoundOutput>(output_),
                                  std::make_unique<platform::SoundFinder>(
                                      std::vector<std::filesystem::path>{near(), far()})};
};

// Each row sets whether a sound is playing, makes one request and compares the whole log, so an
// extra or misplaced call fails as well. For a missing file the interrupting request still expects
// "stop", because ending the old sound does not depend on finding the new one.
TEST_F(SoundPlayerTest, EachModeAgainstAPlayingOrSilentOutput)
{
    struct Case {
        const char* rule;
        bool soundPlaying;
        std::string name;
        SoundMode mode;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"interrupting stops the playing sound", true, "shot.wav", SoundMode::Interrupting, {"stop", played(near() / "shot.wav")}},
        {"interrupting plays when all is quiet", false, "shot.wav", SoundMode::Interrupting, {played(near() / "shot.wav")}},
        {"yielding gives way to a playing sound", true, "thunder.wav", SoundMode::Yielding, {}},
        {"yielding plays when all is quiet", false, "thunder.wav", SoundMode::Yielding, {played(near() / "thunder.wav")}},
        {"a file only in the second folder is found there", false, "creak.wav", SoundMode::Interrupting, {played(far() / "creak.wav")}},
        {"a missing file plays nothing", false, "missing.wav", SoundMode::Yielding, {}},
        {"a missing file still ends the playing sound", true, "missing.wav", SoundMode::Interrupting, {"stop"}},
        {"a broken file plays nothing", false, "broken.wav", SoundMode::Interrupting, {}},
        {"a name with a folder is refused", false, "sub/creak.wav", SoundMode::Interrupting, {}},
        {"a name leading out of the folder is refused", false, "../far/creak.wav", SoundMode::Yielding, {}},
    };
    // All rows share one player and output, so the log and the playing state left by the row
    // before are cleared first.
    for (const auto& [rule, soundPlaying, name, mode, expected] : cases) {
        log_.clear();
        output_->finishSound();
        if (soundPlaying)
            output_->pretendPlaying();
        player_.play(name, mode);
        EXPECT_EQ(log_, expected) << rule;
    }
}

TEST_F(SoundPlayerTest, AFileThatPlaysNothingDoesNotHoldUpALaterYieldingRequest)
{
    for (const std::string unplayable : {"missing.wav", "broken.wav", "sub/creak.wav"}) {
        log_.clear();
        output_->finishSound();
        player_.play(unplayable, SoundMode::Interrupting);
        player_.play("thunder.wav", SoundMode::Yielding);
        EXPECT_EQ(log_, std::vector<std::string>{played(near() / "thunder.wav")}) << unplayable;
    }
}

// Here the playing state comes from the requests themselves, not from pretendPlaying. The two
// yielding requests made during the shot leave no entry and are not queued: after finishSound only
// the new request plays, and the last shot then stops it.
TEST_F(SoundPlayerTest, ASoundPlaysOnUntilItEndsThenAYieldingRequestPlays)
{
    player_.play("shot.wav", SoundMode::Interrupting);
    player_.play("thunder.wav", SoundMode::Yielding);
    player_.play("thunder.wav", SoundMode::Yielding);
    output_->finishSound();
    player_.play("thunder.wav", SoundMode::Yielding);
    player_.play("shot.wav", SoundMode::Interrupting);
    // The extra parentheses keep the macro from taking the commas in the list as separators of its
    // arguments.
    EXPECT_EQ(log_, (std::vector<std::string>{played(near() / "shot.wav"),
                                              played(near() / "thunder.wav"), "stop",
                                              played(near() / "shot.wav")}));
}

}  // namespace
