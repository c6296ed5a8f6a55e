// A thunderstorm: the crack of a close strike with its crackle, then the long rolling
// rumble as the sound comes back from farther parts of the bolt and the clouds.

#include "../Generators.h"
#include "Biquad.h"
#include "Mastering.h"
#include "NoiseSource.h"

#include <array>
#include <cmath>
#include <utility>

namespace artgen {

namespace {

using namespace soundsynth;

constexpr double kLength = 5.2;

// Each roll of the rumble: when it peaks, how loud, and how long it swells and fades.
struct Roll {
    double peak, level, spread;
};

constexpr std::array<Roll, 7> kRolls{{{0.3, 1.0, 0.2},
                                      {0.8, 0.7, 0.22},
                                      {1.4, 0.95, 0.28},
                                      {2.05, 0.5, 0.25},
                                      {2.7, 0.65, 0.35},
                                      {3.5, 0.38, 0.4},
                                      {4.3, 0.2, 0.45}}};

double rumbleLevel(double t)
{
    double level = 0.0;
    for (const Roll& roll : kRolls) {
        const double d = (t - roll.peak) / roll.spread;
        level += roll.level * std::exp(-d * d);
    }
    return level;
}

// The first strike: a few close cracks of bright noise within a fifth of a second.
constexpr std::array<double, 4> kCrackTimes{0.0, 0.035, 0.09, 0.17};

double crackLevel(double t)
{
    double level = 0.0;
    for (std::size_t c = 0; c < kCrackTimes.size(); ++c) {
        const double since = t - kCrackTimes[c];
        if (since >= 0.0)
            level += std::exp(-since / 0.03) / double(c + 1);
    }
    return level;
}

// Gentle saturation: the crack keeps its bite but does not dwarf the rumble once
// the whole is scaled to its peak.
double saturate(double x)
{
    return std::tanh(1.2 * x);
}

}  // namespace

std::vector<std::int16_t> thunderSound()
{
    NoiseSource noise(0x7D07);
    Biquad crackTone(Biquad::Shape::HighPass, 600.0, 0.7);
    // Low, but not so low that small speakers lose it.
    std::array<Biquad, 2> rumbleTone{Biquad(Biquad::Shape::LowPass, 300.0, 0.7),
                                     Biquad(Biquad::Shape::LowPass, 300.0, 0.7)};
    Biquad growl(Biquad::Shape::LowPass, 900.0, 0.7);
    std::vector<double> signal(samplesFor(kLength));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = double(i) / kSampleRate;
        const double n = noise.white();
        const double crack = crackTone.process(n) * crackLevel(t);
        double rumble = n;
        for (Biquad& stage : rumbleTone)
            rumble = stage.process(rumble);
        // A brighter growl rides on the first rolls and dies out with distance.
        const double near = growl.process(n) * std::exp(-t / 1.5);
        signal[i] = saturate(0.7 * crack + rumbleLevel(t) * (3.0 * rumble + 0.8 * near));
    }
    return master(std::move(signal), {0.003, 0.6});
}

}  // namespace artgen
