/*
 * Fades both ends of a finished signal, then scales it so that its loudest sample lands on
 * kPeakLevel and rounds to 16 bits. The peak is measured after the fades, since they can lower it.
 */
#include "Mastering.h"

#include "Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen::soundsynth {

namespace {

// Raised-cosine ramp from 0 to 1: no corner in the envelope that could be heard.
double ramp(double progress)
{
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(progress, 0.0, 1.0));
}

void applyFades(std::vector<double>& signal, Fades fades)
{
    const int count = int(signal.size());
    // At least one sample each, so a fade of zero length does not divide by zero in the loop.
    const int in = std::max(1, samplesFor(fades.inSeconds));
    const int out = std::max(1, samplesFor(fades.outSeconds));
    for (int i = 0; i < count; ++i) {
        const double rise = ramp(double(i) / in);
        const double fall = ramp(double(count - 1 - i) / out);
        signal[i] *= rise * fall;
    }
}

}  // namespace

int samplesFor(double seconds)
{
    return int(std::lround(seconds * kSampleRate));
}

std::vector<std::int16_t> master(std::vector<double> signal, Fades fades)
{
    applyFades(signal, fades);
    double peak = 0.0;
    for (const double s : signal)
        peak = std::max(peak, std::abs(s));
    // A silent or empty signal has peak 0 and gets gain 0, which avoids a division by zero.
    const double gain = peak > 0.0 ? kPeakLevel / peak : 0.0;
    std::vector<std::int16_t> samples;
    samples.reserve(signal.size());
    for (const double s : signal)
        samples.push_back(std::int16_t(std::lround(s * gain)));
    return samples;
}

}  // namespace artgen::soundsynth
