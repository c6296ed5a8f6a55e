// A creaking door. A hinge creaks by stick-slip: friction holds, tension builds, the
// metal slips with a snap, and again. Slowly that gives single ticks, faster a rasping
// tone; the door's wood colours it with a few resonances.

#include "../Generators.h"
#include "Biquad.h"
#include "Mastering.h"
#include "NoiseSource.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace artgen {

namespace {

using namespace soundsynth;

constexpr double kLength = 1.7;

struct GlidePoint {
    double time, hz;
};

// Slip rate over the door's swing: hesitant ticks, a whining rise, a wavering middle,
// slowing to ticks again as the door comes to rest.
constexpr std::array<GlidePoint, 9> kGlide{{{0.0, 14},
                                            {0.18, 32},
                                            {0.4, 260},
                                            {0.62, 410},
                                            {0.84, 290},
                                            {1.06, 470},
                                            {1.3, 240},
                                            {1.52, 50},
                                            {1.7, 18}}};

double slipRate(double t)
{
    for (std::size_t i = 1; i < kGlide.size(); ++i) {
        if (t <= kGlide[i].time) {
            const double u = (t - kGlide[i - 1].time) / (kGlide[i].time - kGlide[i - 1].time);
            const double smooth = u * u * (3 - 2 * u);
            // Glide in pitch steps rather than in hertz, as the ear hears it.
            return kGlide[i - 1].hz * std::pow(kGlide[i].hz / kGlide[i - 1].hz, smooth);
        }
    }
    return kGlide.back().hz;
}

// One sawtooth-like cycle per slip: tension ramps up, then drops at once. Each slip
// comes a little early or late and snaps a little harder or softer: the roughness.
class StickSlip {
public:
    explicit StickSlip(NoiseSource& noise) : noise_(noise) {}

    double next(double rateHz)
    {
        phase_ += rateHz * jitter_ / kSampleRate;
        if (phase_ >= 1.0) {
            phase_ -= 1.0;
            jitter_ = noise_.uniform(0.85, 1.15);
            strength_ = noise_.uniform(0.6, 1.0);
        }
        return strength_ * (phase_ - 0.5);
    }

private:
    NoiseSource& noise_;
    double phase_ = 0.0;
    double jitter_ = 1.0;
    double strength_ = 1.0;
};

struct Resonance {
    double hz, q, gain;
};

constexpr std::array<Resonance, 3> kWood{{{620, 5, 1.0}, {1350, 7, 0.8}, {2750, 9, 0.45}}};

double swell(double t)
{
    return 0.7 + 0.3 * std::sin(2.0 * std::numbers::pi * 1.3 * t + 0.4);
}

}  // namespace

std::vector<std::int16_t> creakSound()
{
    NoiseSource noise(0xC4EA);
    StickSlip hinge(noise);
    std::array<Biquad, kWood.size()> wood{Biquad(Biquad::Shape::BandPass, kWood[0].hz, kWood[0].q),
                                          Biquad(Biquad::Shape::BandPass, kWood[1].hz, kWood[1].q),
                                          Biquad(Biquad::Shape::BandPass, kWood[2].hz, kWood[2].q)};
    Biquad body(Biquad::Shape::HighPass, 300.0, 0.7);  // the snaps, without the slow build-up
    Biquad dull(Biquad::Shape::LowPass, 4500.0, 0.7);  // wood swallows the hinge's hiss
    std::vector<double> signal(samplesFor(kLength));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = double(i) / kSampleRate;
        const double slip = hinge.next(slipRate(t)) + 0.03 * noise.white();
        double coloured = 0.25 * body.process(slip);
        for (std::size_t r = 0; r < kWood.size(); ++r)
            coloured += kWood[r].gain * wood[r].process(slip);
        signal[i] = dull.process(coloured) * swell(t);
    }
    return master(std::move(signal), {0.01, 0.08});
}

}  // namespace artgen
