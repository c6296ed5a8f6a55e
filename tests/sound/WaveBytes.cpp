/*
 * Assembles WAV files in memory as strings, from the inside out: number fields make a format body,
 * chunk puts an id and size before it, and riffWave wraps the finished chunks. The parts are not
 * checked against each other, so callers can combine them into damaged files. Only writeFile
 * touches the disk.
 */
#include "WaveBytes.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace soundtest {
namespace {

// Lowest byte first: 44100 is 0xac44 and comes out in four bytes as 44 ac 00 00.
std::string littleEndian(std::uint32_t value, int bytes)
{
    std::string out;
    for (int i = 0; i < bytes; ++i, value >>= 8)
        out.push_back(static_cast<char>(value & 0xff));
    return out;
}

}  // namespace

std::string formatBody(const WaveFormat& format)
{
    // Stereo 16-bit gives 2 * 16 / 8 = 4. A value of 0 or more in the format replaces this one and
    // also enters the byte rate.
    const int consistentAlign = format.channels * format.bitsPerSample / 8;
    const auto blockAlign =
        static_cast<std::uint32_t>(format.blockAlign < 0 ? consistentAlign : format.blockAlign);
    return littleEndian(format.tag, 2) + littleEndian(format.channels, 2)
           + littleEndian(format.sampleRate, 4) + littleEndian(format.sampleRate * blockAlign, 4)
           + littleEndian(blockAlign, 2) + littleEndian(format.bitsPerSample, 2);
}

std::string chunk(const std::string& id, const std::string& body)
{
    // The size field leaves out the pad byte: the body "abc" is stored with size 3 but takes four
    // bytes.
    std::string out = id + littleEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
    if (body.size() % 2 != 0)
        out.push_back('\0');
    return out;
}

std::string riffWave(const std::string& chunks)
{
    // The RIFF size counts "WAVE" and the chunks, not the eight bytes before them.
    const std::string body = "WAVE" + chunks;
    return "RIFF" + littleEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
}

std::string pcm16Wave(const std::vector<std::int16_t>& samples, std::uint32_t sampleRate)
{
    std::string data;
    // The cast keeps the two's complement bits, so -2 is written as fe ff.
    for (const auto sample : samples)
        data += littleEndian(static_cast<std::uint16_t>(sample), 2);
    WaveFormat format;
    format.sampleRate = sampleRate;
    return riffWave(chunk("fmt ", formatBody(format)) + chunk("data", data));
}

std::vector<std::int16_t> tone(double hertz, double seconds, double amplitude,
                               std::uint32_t sampleRate)
{
    const auto count = static_cast<std::size_t>(seconds * sampleRate);
    const double fadeLength = 0.010 * sampleRate;
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The distance to the nearer end, so the first and last samples are 0 and the fade reaches
        // 1 after 441 samples at 44100 Hz.
        const double fromEdge = static_cast<double>(std::min(i, count - 1 - i));
        const double fade = std::min(1.0, fromEdge / fadeLength);
        const double value = std::sin(2 * std::numbers::pi * hertz * i / sampleRate);
        samples[i] = static_cast<std::int16_t>(std::lround(value * amplitude * fade * 32767));
    }
    return samples;
}

// Replaces an existing file. The folder must exist already, otherwise opening fails and this
// throws.
void writeFile(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace soundtest
