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

// The first strike: a handful of sharp snaps within a fifth of a second, each a few
// milliseconds long. Band-limited to where a crack lives (roughly 1 to 5 kHz), so that
// it snaps instead of hissing like a badly tuned radio.
struct Snap {
    double at, level, decay;
};

constexpr std::array<Snap, 6> kSnaps{{{0.004, 1.0, 0.006},
                                      {0.028, 0.75, 0.005},
                                      {0.047, 0.55, 0.008},
                                      {0.085, 0.8, 0.007},
                                      {0.13, 0.45, 0.01},
                                      {0.18, 0.35, 0.012}}};

double snapLevel(double t)
{
    double level = 0.0;
    for (const Snap& snap : kSnaps) {
        const double since = t - snap.at;
        if (since >= 0.0)
            level += snap.level * std::exp(-since / snap.decay);
    }
    return level;
}

// Between the snaps the air still crackles for a moment.
double crackleLevel(double t)
{
    return t < 0.004 ? 0.0 : 0.25 * std::exp(-(t - 0.004) / 0.12);
}

// A slow flutter on the middle band: the roll seems to tumble between the clouds.
double tumble(double t)
{
    return 0.75 + 0.25 * std::sin(2.0 * 3.14159265358979 * (2.3 * t + 0.4 * std::sin(0.9 * t)));
}

// Gentle saturation: the crack keeps its bite but does not dwarf the rumble once
// the whole is scaled to its peak.
double saturate(double x)
{
    return std::tanh(1.2 * x);
}

// A cascade of sections of one shape: steeper edges than one section gives.
template <std::size_t N>
double run(std::array<Biquad, N>& stages, double x)
{
    for (Biquad& stage : stages)
        x = stage.process(x);
    return x;
}

}  // namespace

std::vector<std::int16_t> thunderSound()
{
    NoiseSource noise(0x7D07);
    std::array<Biquad, 2> crackTone{Biquad(Biquad::Shape::HighPass, 900.0, 0.7),
                                    Biquad(Biquad::Shape::LowPass, 5000.0, 0.7)};
    std::array<Biquad, 2> crackleTone{Biquad(Biquad::Shape::BandPass, 2500.0, 1.2),
                                      Biquad(Biquad::Shape::LowPass, 6000.0, 0.7)};
    // The deep rumble that is felt more than heard...
    std::array<Biquad, 2> rumbleTone{Biquad(Biquad::Shape::LowPass, 300.0, 0.7),
                                     Biquad(Biquad::Shape::LowPass, 300.0, 0.7)};
    // ...and its body between 300 Hz and 2 kHz, which is what a laptop speaker can play.
    std::array<Biquad, 4> bodyTone{Biquad(Biquad::Shape::HighPass, 300.0, 0.7),
                                   Biquad(Biquad::Shape::HighPass, 300.0, 0.7),
                                   Biquad(Biquad::Shape::LowPass, 1600.0, 0.7),
                                   Biquad(Biquad::Shape::LowPass, 2000.0, 0.7)};
    // Nothing below hearing: no drift of the speaker cone, no offset.
    std::array<Biquad, 2> floorCut{Biquad(Biquad::Shape::HighPass, 28.0, 0.7),
                                   Biquad(Biquad::Shape::HighPass, 28.0, 0.7)};
    std::vector<double> signal(samplesFor(kLength));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = double(i) / kSampleRate;
        const double n = noise.white();
        const double crack = run(crackTone, n) * snapLevel(t) + run(crackleTone, n) * crackleLevel(t);
        const double rumble = run(rumbleTone, n);
        // The body is brightest on the first rolls and darkens with distance.
        const double body = run(bodyTone, n) * tumble(t) * (0.45 + 0.55 * std::exp(-t / 1.8));
        const double roll = rumbleLevel(t) * (2.2 * rumble + 1.6 * body);
        signal[i] = run(floorCut, saturate(1.4 * crack + roll));
    }
    return master(std::move(signal), {0.003, 0.6});
}

}  // namespace artgen
