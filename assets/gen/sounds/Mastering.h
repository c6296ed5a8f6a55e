#pragma once
// The last step of every sound: soft fades at both ends so playback neither starts nor
// stops with a click, then scaling to a peak just under full scale.

#include <cstdint>
#include <vector>

namespace artgen::soundsynth {

// About -1 dB below full scale: loud, with room left for playback resampling.
constexpr double kPeakLevel = 29200.0;

struct Fades {
    double inSeconds = 0.002;
    double outSeconds = 0.02;
};

std::vector<std::int16_t> master(std::vector<double> signal, Fades fades);

// Number of samples in `seconds` of sound.
int samplesFor(double seconds);

}  // namespace artgen::soundsynth
