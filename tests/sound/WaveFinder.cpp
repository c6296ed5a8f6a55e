/*
 * Finds the starts of a known sound by comparing samples directly. The constructor cuts the
 * sound's opening into four pieces, each with two probe samples; starts then tries every position
 * of a recording, and a position counts as soon as one piece matches at its own offset from it.
 * Most positions are meant to fail at the probes, which keeps the search cheap. readMono16Wave
 * stands apart and supplies samples from a file.
 */
#include "WaveFinder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace soundtest {
namespace {

// The cast to unsigned char stops bytes of 0x80 and above from being sign-extended over the bits
// already gathered.
std::uint32_t littleEndian(const char* bytes, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return value;
}

// Compares magnitudes as int, so -32768 is handled too. The samples must not be empty, or the
// index would point past the end.
std::size_t loudestIndex(std::span<const std::int16_t> samples)
{
    const auto loudest = std::max_element(samples.begin(), samples.end(), [](auto a, auto b) {
        return std::abs(a) < std::abs(b);
    });
    return static_cast<std::size_t>(loudest - samples.begin());
}

}  // namespace

// At least 882 + 4 * 1024 = 4978 samples are needed. The pieces then begin at 882, 1906, 2930 and
// 3954.
WaveFinder::WaveFinder(std::vector<std::int16_t> sound)
{
    if (sound.size() < skipped + pieces * length)
        throw std::invalid_argument("the sound is too short to be found");
    for (std::size_t piece = 0; piece < pieces; ++piece)
        pieces_.push_back(pieceOf(sound, skipped + piece * length));
}

WaveFinder::Piece WaveFinder::pieceOf(const std::vector<std::int16_t>& sound, std::size_t offset)
{
    Piece piece{offset, {sound.begin() + offset, sound.begin() + offset + length}};
    const std::span<const std::int16_t> samples(piece.samples);
    // Probes from the two halves, so that they do not sit side by side.
    piece.firstProbe = loudestIndex(samples.first(length / 2));
    // The index found is relative to the second half, so half a length is added to make it count
    // from the piece's start.
    piece.secondProbe = length / 2 + loudestIndex(samples.subspan(length / 2));
    return piece;
}

bool WaveFinder::matches(const Piece& piece, std::span<const std::int16_t> recording, std::size_t at)
{
    // A piece that would run past the end is no match; this check must come before the samples are
    // read.
    if (at + length > recording.size())
        return false;
    const auto near = [&](std::size_t i) { return std::abs(recording[at + i] - piece.samples[i]) <= tolerance; };
    if (!near(piece.firstProbe) || !near(piece.secondProbe))
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        if (!near(i))
            return false;
    }
    return true;
}

bool WaveFinder::startsAt(std::span<const std::int16_t> recording, std::size_t start) const
{
    return std::any_of(pieces_.begin(), pieces_.end(),
                       [&](const Piece& piece) { return matches(piece, recording, start + piece.offset); });
}

// The loop ends where even the first piece, 882 + 1024 samples in, no longer fits.
std::vector<std::size_t> WaveFinder::starts(std::span<const std::int16_t> recording) const
{
    std::vector<std::size_t> found;
    for (std::size_t start = 0; start + skipped + length <= recording.size(); ++start) {
        if (startsAt(recording, start)) {
            found.push_back(start);
            // Pieces on either side of a lost or repeated stretch point to different starts. With
            // 300 samples lost inside the first piece, the later ones match 300 too early.
            // Skipping 8192 samples keeps the other pieces from reporting the same sound again.
            start += pieces * length + slip;
        }
    }
    return found;
}

// A file that cannot be opened reads as no bytes and gives an empty result.
std::vector<std::int16_t> readMono16Wave(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return {};
    bool mono16 = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = littleEndian(bytes.data() + at + 4, 4);
        const std::size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= bytes.size())
            mono16 = littleEndian(bytes.data() + body, 2) == 1 && littleEndian(bytes.data() + body + 2, 2) == 1
                     && littleEndian(bytes.data() + body + 14, 2) == 16;
        if (id == "data" && mono16) {
            // A size larger than the rest of the file is cut to what is there, and an odd last
            // byte is dropped.
            std::vector<std::int16_t> samples(std::min(size, bytes.size() - body) / 2);
            std::memcpy(samples.data(), bytes.data() + body, samples.size() * 2);
            return samples;
        }
        // An odd-sized chunk is followed by a pad byte that its size does not count.
        at = body + size + size % 2;
    }
    return {};
}

}  // namespace soundtest
