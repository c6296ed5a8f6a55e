/*
 * Turns a corner frequency and a Q into five coefficients, then filters one sample per call from
 * the last two inputs and outputs. Samples must arrive in order, and each signal needs its own
 * instance.
 */
#include "Biquad.h"

#include <cmath>
#include <numbers>

namespace artgen::soundsynth {

Biquad::Biquad(Shape shape, double cornerHz, double q) : shape_(shape)
{
    retune(cornerHz, q);
}

// Leaves the stored samples alone, so the corner can move mid-sound. q must not be zero, and
// cornerHz belongs below 22050, half the sample rate.
void Biquad::retune(double cornerHz, double q)
{
    const double w = 2.0 * std::numbers::pi * cornerHz / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    const double a0 = 1.0 + alpha;
    switch (shape_) {
    case Shape::LowPass:
        b0_ = (1.0 - c) / 2.0;
        b1_ = 1.0 - c;
        b2_ = b0_;
        break;
    case Shape::HighPass:
        b0_ = (1.0 + c) / 2.0;
        b1_ = -(1.0 + c);
        b2_ = b0_;
        break;
    case Shape::BandPass:  // peak gain 1 at the centre
        b0_ = alpha;
        b1_ = 0.0;
        b2_ = -alpha;
        break;
    }
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ = -2.0 * c / a0;
    a2_ = (1.0 - alpha) / a0;
}

double Biquad::process(double in)
{
    const double out = b0_ * in + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = in;
    y2_ = y1_;
    y1_ = out;
    return out;
}

}  // namespace artgen::soundsynth
