#pragma once
// Measures recorded sound: its overall level and, block by block, how strongly
// one frequency sounds in it (a Goertzel filter over Hann-windowed blocks).
// Levels are fractions of full scale: a sine written at amplitude 0.5 measures
// about 0.5.

#include <cstdint>
#include <optional>
#include <span>

namespace soundtest {

class ToneMeter {
public:
    explicit ToneMeter(double sampleRate) : sampleRate_(sampleRate) {}

    // Root mean square of the samples.
    static double rms(std::span<const std::int16_t> samples);

    // Amplitude of the `hertz` component in the loudest block of `samples`.
    double loudestBlockLevel(std::span<const std::int16_t> samples, double hertz) const;

    // Where the first block begins in which the `hertz` component is louder
    // than `level`; nothing when it never is.
    std::optional<std::size_t> firstLoudBlockStart(std::span<const std::int16_t> samples,
                                                   double hertz, double level) const;

    // Amplitude of the `hertz` component in one block.
    double blockLevel(std::span<const std::int16_t> block, double hertz) const;

private:
    static constexpr std::size_t blockLength = 2048;  // about 46 ms at 44.1 kHz
    double sampleRate_;
};

}  // namespace soundtest
