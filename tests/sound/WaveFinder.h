#pragma once
// Finds where a known sound was heard in a recording of the sink. Output and
// sink hand the samples through unchanged (same rate, same 16-bit format, a
// mono file played on both stereo channels and recorded back as mono), so the
// sound's opening stands in the recording sample for sample, give or take a
// little rounding. That tells a sound started afresh apart from one that
// merely goes on, and one sound from another, whatever their loudness.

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
    bool matchesAt(std::span<const std::int16_t> recording, std::size_t at) const;

    static constexpr std::size_t skipped = 882;   // past a 20 ms fade-in
    static constexpr std::size_t length = 1024;   // about 23 ms of the opening
    static constexpr int tolerance = 3;           // rounding in mixing and recording
    std::vector<std::int16_t> opening_;
    // The two loudest samples of the opening, tried first at each place.
    std::size_t firstProbe_ = 0;
    std::size_t secondProbe_ = 0;
};

// The samples of a mono 16-bit PCM WAV file; empty when it is none.
std::vector<std::int16_t> readMono16Wave(const std::filesystem::path& file);

}  // namespace soundtest
