#pragma once
// Builds WAV files byte by byte for the sound tests: well-formed tones for
// playing, and damaged variants for the playability check.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace soundtest {

struct WaveFormat {
    std::uint16_t tag = 1;  // 1 = integer PCM
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 44100;
    std::uint16_t bitsPerSample = 16;
    int blockAlign = -1;  // -1: the consistent value, channels * bits / 8
};

// The 16-byte body of a "fmt " chunk.
std::string formatBody(const WaveFormat& format);

// One RIFF chunk; an odd-sized body is followed by its pad byte.
std::string chunk(const std::string& id, const std::string& body);

// "RIFF" + size + "WAVE" + the given chunks.
std::string riffWave(const std::string& chunks);

// A mono 16-bit PCM WAV file holding `samples`.
std::string pcm16Wave(const std::vector<std::int16_t>& samples, std::uint32_t sampleRate = 44100);

// A sine tone with 10 ms fades at both ends, so that its start and end do
// not click across the spectrum.
std::vector<std::int16_t> tone(double hertz, double seconds, double amplitude,
                               std::uint32_t sampleRate = 44100);

void writeFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace soundtest
