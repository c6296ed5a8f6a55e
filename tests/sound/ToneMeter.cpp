/*
 * Turns 16-bit samples into levels, either over a whole recording or for one frequency. Both block
 * searches walk the recording in steps of 1024 samples and hand each stretch of 2048 to
 * blockLevel, which does the filtering. Samples at the end that fill no whole block are not
 * measured, so a recording shorter than one block yields 0 or nothing.
 */
#include "ToneMeter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundtest {

// Silence and an empty recording both give 0; the early return avoids dividing by zero.
double ToneMeter::rms(std::span<const std::int16_t> samples)
{
    if (samples.empty())
        return 0;
    double sum = 0;
    for (const auto sample : samples)
        sum += (sample / 32768.0) * (sample / 32768.0);
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

double ToneMeter::loudestBlockLevel(std::span<const std::int16_t> samples, double hertz) const
{
    double loudest = 0;
    // Half-overlapping blocks, so a short burst is not split across two.
    for (std::size_t start = 0; start + blockLength <= samples.size(); start += blockLength / 2)
        loudest = std::max(loudest, blockLevel(samples.subspan(start, blockLength), hertz));
    return loudest;
}

// The result is a sample index and a multiple of 1024, so it can lie before the tone's true start.
// A level exactly equal to the limit does not count.
std::optional<std::size_t> ToneMeter::firstLoudBlockStart(std::span<const std::int16_t> samples,
                                                          double hertz, double level) const
{
    for (std::size_t start = 0; start + blockLength <= samples.size(); start += blockLength / 2) {
        if (blockLevel(samples.subspan(start, blockLength), hertz) > level)
            return start;
    }
    return std::nullopt;
}

double ToneMeter::blockLevel(std::span<const std::int16_t> block, double hertz) const
{
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * hertz / sampleRate_);
    const auto n = static_cast<double>(block.size());
    double previous = 0, beforePrevious = 0, windowSum = 0;
    for (std::size_t i = 0; i < block.size(); ++i) {
        const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (n - 1));
        windowSum += window;
        const double current = window * block[i] / 32768.0 + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    // The squared magnitude, taken from the last two filter states. Rounding can push it just
    // below zero, hence the max before the root. A sine of amplitude A gives a magnitude near A *
    // windowSum / 2, which the return line undoes.
    const double power =
        previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
    return windowSum > 0 ? 2 * std::sqrt(std::max(power, 0.0)) / windowSum : 0;
}

}  // namespace soundtest
