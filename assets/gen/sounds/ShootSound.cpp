// A gunshot: a bright crack of noise that is over in a few milliseconds, the duller
// blast of the body behind it, a low thump felt more than heard, and a short echo.

#include "../Generators.h"
#include "Biquad.h"
#include "Mastering.h"
#include "NoiseSource.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace artgen {

namespace {

using namespace soundsynth;

constexpr double kLength = 0.42;

double decay(double t, double seconds)
{
    return std::exp(-t / seconds);
}

}  // namespace

std::vector<std::int16_t> shootSound()
{
    NoiseSource noise(0x5107);
    Biquad crackFilter(Biquad::Shape::HighPass, 1500.0, 0.7);
    Biquad blastFilter(Biquad::Shape::LowPass, 2200.0, 0.8);
    Biquad echoFilter(Biquad::Shape::LowPass, 700.0, 0.7);
    std::vector<double> signal(samplesFor(kLength));
    double thumpPhase = 0.0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = double(i) / kSampleRate;
        const double n = noise.white();
        const double crack = crackFilter.process(n) * decay(t, 0.008);
        const double blast = blastFilter.process(n) * decay(t, 0.045);
        const double echo = echoFilter.process(n) * decay(t, 0.11) * std::min(1.0, t / 0.02);
        // The thump drops from 140 Hz towards 45 Hz as it dies away.
        thumpPhase += 2.0 * std::numbers::pi * (45.0 + 95.0 * decay(t, 0.03)) / kSampleRate;
        const double thump = std::sin(thumpPhase) * decay(t, 0.05);
        signal[i] = 1.1 * crack + 1.0 * blast + 0.6 * echo + 0.5 * thump;
    }
    // The half-millisecond fade-in is the attack: instant to the ear, yet no step in the wave.
    return master(std::move(signal), {0.0005, 0.04});
}

}  // namespace artgen
