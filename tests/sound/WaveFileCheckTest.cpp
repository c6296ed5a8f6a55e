// A WAV file is handed to the audio output only when the output can play it;
// every other file must be turned away, since the output would otherwise
// report a sound "playing" for ever and silence all yielding requests.

#include "platform/sound/WaveFileCheck.h"

#include "TempFolder.h"
#include "WaveBytes.h"

#include <gtest/gtest.h>

namespace {

using namespace soundtest;
using namespace std::string_literals;

// Parentheses are needed, as braces would make a string of two characters. Eight bytes are also
// whole frames for 8-bit mono and for 32-bit stereo, so those cases can share them.
const std::string fourFrames(8, '\x10');  // four mono 16-bit frames

std::string fmt(const WaveFormat& format = {})
{
    return chunk("fmt ", formatBody(format));
}

// Goes through the builders even for bad formats, so the chunk sizes stay right and only the
// chosen format or data is at fault.
std::string waveWith(const WaveFormat& format, const std::string& data = fourFrames)
{
    return riffWave(fmt(format) + chunk("data", data));
}

// A data chunk whose header promises more bytes than the file holds.
std::string cutShort()
{
    // The whole file has 12 + 24 + 8 + 8 = 52 bytes. Without the last two, the header still
    // promises 8 sample bytes where 6 remain; those are three whole frames, so only the length is
    // wrong.
    const std::string whole = riffWave(fmt() + chunk("data", fourFrames));
    return whole.substr(0, whole.size() - 2);
}

struct WaveCase {
    const char* what;
    std::string bytes;
    bool playable;
};

// The damaged cases are built to be wrong in one respect where possible: nine channels come with
// nine bytes, exactly one 8-bit frame, and a frame size of 4 still divides the eight data bytes.
// The "AVI " case needs the s suffix, since a plain literal would end at its first null byte. A
// padded odd-sized chunk is accepted after the samples but refused before them.
std::vector<WaveCase> waveCases()
{
    return {
        {"16-bit mono", waveWith({}), true},
        {"8-bit mono", waveWith({.bitsPerSample = 8}), true},
        {"24-bit mono", waveWith({.bitsPerSample = 24}, std::string(6, '\1')), true},
        {"32-bit stereo", waveWith({.channels = 2, .bitsPerSample = 32}), true},
        {"extra chunk before the samples", riffWave(fmt() + chunk("LIST", "INFOabcd") + chunk("data", fourFrames)), true},
        {"extra chunk after the samples", riffWave(fmt() + chunk("data", fourFrames) + chunk("junk", "abc")), true},
        {"18-byte format chunk", riffWave(chunk("fmt ", formatBody({}) + std::string(2, '\0')) + chunk("data", fourFrames)), true},
        {"empty file", "", false},
        {"not RIFF", "RIFX" + waveWith({}).substr(4), false},
        {"RIFF but not WAVE", "RIFF\4\0\0\0AVI "s + fmt() + chunk("data", fourFrames), false},
        {"samples before their format", riffWave(chunk("data", fourFrames) + fmt()), false},
        {"no sample chunk", riffWave(fmt()), false},
        {"empty sample chunk", waveWith({}, ""), false},
        {"sample chunk cut short", cutShort(), false},
        {"half a frame at the end", waveWith({}, std::string(7, '\1')), false},
        {"odd-sized chunk before the samples", riffWave(fmt() + chunk("junk", "abc") + chunk("data", fourFrames)), false},
        {"floating-point samples", waveWith({.tag = 3, .bitsPerSample = 32}), false},
        {"extensible format", waveWith({.tag = 0xfffe}), false},
        {"no channels", waveWith({.channels = 0}), false},
        {"nine channels", waveWith({.channels = 9, .bitsPerSample = 8}, std::string(9, '\1')), false},
        {"12-bit samples", waveWith({.bitsPerSample = 12}), false},
        {"sample rate 0", waveWith({.sampleRate = 0}), false},
        {"frame size that does not fit the format", waveWith({.blockAlign = 4}), false},
        {"format chunk too short", riffWave(chunk("fmt ", formatBody({}).substr(0, 14)) + chunk("data", fourFrames)), false},
    };
}

TEST(WaveFileCheck, TellsPlayableFilesFromDamagedOrForeignOnes)
{
    const TempFolder folder;
    for (const auto& [what, bytes, playable] : waveCases()) {
        // One name serves all cases; writeFile truncates it, so a short case keeps no bytes from a
        // longer one before it.
        const auto file = folder.path() / "case.wav";
        writeFile(file, bytes);
        EXPECT_EQ(platform::isPlayableWaveFile(file), playable) << what;
    }
}

// The second check passes the folder itself, a path that exists but is no file. Both must give
// false rather than throw.
TEST(WaveFileCheck, MissingFileOrFolderIsNotPlayable)
{
    const TempFolder folder;
    EXPECT_FALSE(platform::isPlayableWaveFile(folder.path() / "nothing-here.wav"));
    EXPECT_FALSE(platform::isPlayableWaveFile(folder.path()));
}

}  // namespace
