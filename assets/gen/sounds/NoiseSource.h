#pragma once
// Repeatable randomness for the sounds: a fixed seed gives the same samples at every run.

#include <cstdint>
#include <random>

namespace artgen::soundsynth {

class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : engine_(seed) {}

    // Built on the engine's raw output only, which the standard fixes exactly; the
    // library's distributions may differ from one standard library to another.
    double uniform(double low, double high)
    {
        return low + (high - low) * (double(engine_()) / 4294967296.0);
    }

    double white() { return uniform(-1.0, 1.0); }

private:
    std::mt19937 engine_;
};

}  // namespace artgen::soundsynth
