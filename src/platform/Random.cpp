/*
 * Draws from a Mersenne Twister that a number or the time of day can reseed.
 */
#include "platform/Random.h"

#include "platform/Clock.h"

namespace platform {

int Random::below(int n)
{
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

void Random::seed(std::uint32_t value)
{
    engine_.seed(value);
}

void Random::reseedFromTimeOfDay(const Clock& clock)
{
    const LocalDateTime t = clock.localNow();
    // For example, 01:02:03.004 gives 3723004; the last millisecond of a day, 86399999, still fits
    // in an int.
    const auto msOfDay = static_cast<std::uint32_t>(
        ((t.hour * 60 + t.minute) * 60 + t.second) * 1000 + t.millisecond);
    seed(msOfDay);
}

}  // namespace platform
