#pragma once
// The program's one pseudo-random source. The hunt reseeds it from the time of
// day; the start screen only draws from it. Deterministic for a given seed, so
// tests on the virtual clock see the same draws every run.

#include <cstdint>
#include <random>

namespace platform {

class Clock;

class Random {
public:
    // A whole number from 0 to n - 1, each equally likely; n must be positive.
    int below(int n);

    void seed(std::uint32_t value);

    // Seeds from the clock's time of day, in milliseconds since midnight.
    void reseedFromTimeOfDay(const Clock& clock);

private:
    std::mt19937 engine_{0};
};

}  // namespace platform
