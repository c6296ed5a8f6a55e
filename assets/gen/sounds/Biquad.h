#pragma once
// A second-order filter section (the usual low-pass, high-pass and band-pass shapes),
// run one sample at a time so that its corner can move while a sound plays.

namespace artgen::soundsynth {

constexpr double kSampleRate = 44100.0;

class Biquad {
public:
    enum class Shape { LowPass, HighPass, BandPass };

    Biquad(Shape shape, double cornerHz, double q);

    void retune(double cornerHz, double q);
    double process(double in);

private:
    Shape shape_;
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace artgen::soundsynth
