/*
 * Walks the chunks of a RIFF file from the front and gives its verdict at the first sample chunk.
 * The format chunk met on the way yields the frame size, against which the sample chunk's size is
 * then checked. Only headers and the first bytes of the format chunk are read, never the samples.
 * Running out of chunks, or any failed read, means not playable.
 */
#include "platform/sound/WaveFileCheck.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>

namespace platform {
namespace {

constexpr std::uint16_t pcmFormatTag = 1;
constexpr std::uint32_t minimumFormatChunkSize = 16;

struct ChunkHeader {
    std::array<char, 4> id{};
    std::uint32_t size = 0;
    std::uint64_t bodyStart = 0;
};

std::uint32_t littleEndian(const unsigned char* bytes, int count)
{
    std::uint32_t value = 0;
    // Goes from the last byte to the first, so the bytes 44 AC 00 00 (hex) become 0x0000AC44,
    // which is 44100. Four bytes are the most the result can hold.
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

std::optional<ChunkHeader> readChunkHeader(std::ifstream& in)
{
    std::array<unsigned char, 8> raw{};
    ChunkHeader header;
    // Must be taken before the read moves the position: a header at 12 has its body at 20. If the
    // stream has already failed, the read below fails too and the value is dropped.
    header.bodyStart = static_cast<std::uint64_t>(in.tellg()) + raw.size();
    if (!in.read(reinterpret_cast<char*>(raw.data()), raw.size()))
        return std::nullopt;
    std::copy_n(raw.begin(), 4, header.id.begin());
    header.size = littleEndian(raw.data() + 4, 4);
    return header;
}

bool hasId(const ChunkHeader& chunk, const char (&id)[5])
{
    // The literal's closing NUL is the fifth character and is not compared.
    return std::equal(chunk.id.begin(), chunk.id.end(), id);
}

// Bytes per sample frame, or 0 when the format chunk describes anything but
// plain PCM in a layout the output takes.
std::uint32_t frameSizeOfFormat(std::ifstream& in, const ChunkHeader& chunk)
{
    std::array<unsigned char, minimumFormatChunkSize> raw{};
    if (chunk.size < raw.size() || !in.read(reinterpret_cast<char*>(raw.data()), raw.size()))
        return 0;
    const auto formatTag = littleEndian(raw.data(), 2);
    const auto channels = littleEndian(raw.data() + 2, 2);
    const auto sampleRate = littleEndian(raw.data() + 4, 4);
    const auto blockAlign = littleEndian(raw.data() + 12, 2);
    const auto bitsPerSample = littleEndian(raw.data() + 14, 2);
    const bool supportedBits = bitsPerSample == 8 || bitsPerSample == 16 || bitsPerSample == 24
                               || bitsPerSample == 32;
    // The stored frame size has to agree with the other fields: 2 channels of 16 bits need 2 * 16
    // / 8 = 4.
    if (formatTag != pcmFormatTag || channels < 1 || channels > 8 || sampleRate == 0
        || !supportedBits || blockAlign != channels * bitsPerSample / 8)
        return 0;
    return blockAlign;
}

bool isRiffWave(std::ifstream& in)
{
    std::array<char, 12> raw{};
    if (!in.read(raw.data(), raw.size()))
        return false;
    return std::equal(raw.begin(), raw.begin() + 4, "RIFF")
           && std::equal(raw.begin() + 8, raw.end(), "WAVE");
}

}  // namespace

bool isPlayableWaveFile(const std::filesystem::path& file)
{
    // The error has to be looked at before fileSize is used, since a failed call returns the
    // largest possible value, which would pass any bound.
    std::error_code error;
    const auto fileSize = std::filesystem::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    if (error || !in || !isRiffWave(in))
        return false;

    std::uint32_t frameSize = 0;
    while (const auto chunk = readChunkHeader(in)) {
        // A frame size of 0 means no format chunk came first, and testing it first also avoids
        // dividing by zero. With frames of 4 bytes, a size of 10 leaves 2 over and is refused. The
        // end is summed in 64 bits, so a huge size cannot wrap round.
        if (hasId(*chunk, "data"))
            return frameSize != 0 && chunk->size != 0 && chunk->size % frameSize == 0
                   && chunk->bodyStart + chunk->size <= fileSize;
        // The loader reads chunks back to back and trips over the pad byte
        // that follows an odd-sized one.
        if (chunk->size % 2 != 0)
            return false;
        if (hasId(*chunk, "fmt ")) {
            frameSize = frameSizeOfFormat(in, *chunk);
            if (frameSize == 0)
                return false;
        }
        // Counted from the chunk's start, because a format chunk has already been read in part and
        // may be longer than 16 bytes. A target past the end makes the next header read fail,
        // which ends the loop.
        in.seekg(static_cast<std::streamoff>(chunk->bodyStart + chunk->size));
    }
    return false;
}

}  // namespace platform
