#pragma once
// Finds where a known sound was heard in a recording of the sink. Output and
// sink hand the samples through unchanged (same rate, same 16-bit format, a
// mono file played on both stereo channels and recorded back as mono), so the
// sound's opening stands in the recording sample for sample, give or take a
// little rounding. That tells a sound started afresh apart from one that
// merely goes on, and one sound from another, whatever their loudness.
// On a busy machine the server now and then drops or repeats a stretch of a
// few milliseconds, so the opening is looked for as a few short pieces, and
// any one piece found where it belongs counts.

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace soundtest {

class WaveFinder {
public:
    // `sound` holds the whole sound's samples; its opening (after its fade-in)
    // is what is looked for.
    explicit WaveFinder(std::vector<std::int16_t> sound);

    // Where in `recording` the sound begins, each time it was started.
    std::vector<std::size_t> starts(std::span<const std::int16_t> recording) const;

private:
    struct Piece {
        std::size_t offset;  // into the sound
        std::vector<std::int16_t> samples;
        // The two loudest samples, tried first at each place.
        std::size_t firstProbe = 0;
        std::size_t secondProbe = 0;
    };

    static Piece pieceOf(const std::vector<std::int16_t>& sound, std::size_t offset);
    bool startsAt(std::span<const std::int16_t> recording, std::size_t start) const;
    static bool matches(const Piece& piece, std::span<const std::int16_t> recording, std::size_t at);

    static constexpr std::size_t skipped = 882;   // past a 20 ms fade-in
    static constexpr std::size_t length = 1024;   // about 23 ms a piece
    static constexpr std::size_t pieces = 4;      // the opening's first 93 ms
    // A stretch lost or repeated shifts the later pieces by up to this much;
    // no two starts of one sound lie closer together in these tests.
    static constexpr std::size_t slip = 4096;
    static constexpr int tolerance = 3;           // rounding in mixing and recording
    std::vector<Piece> pieces_;
};

// The samples of a mono 16-bit PCM WAV file; empty when it is none.
std::vector<std::int16_t> readMono16Wave(const std::filesystem::path& file);

}  // namespace soundtest
