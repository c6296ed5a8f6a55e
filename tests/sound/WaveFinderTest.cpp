// The finder the listening tests judge by: a sound is found once wherever it
// starts, also when the server dropped or repeated a stretch of its opening,
// and a sound that merely goes on, or another sound, is not taken for it.

#include "WaveFinder.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using soundtest::WaveFinder;
using Samples = std::vector<std::int16_t>;

// A noisy burst, so that no stretch of it looks like another.
Samples burst(unsigned seed, std::size_t length)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> sample(-12000, 12000);
    Samples samples(length);
    for (auto& s : samples)
        s = static_cast<std::int16_t>(sample(random));
    return samples;
}

struct Placed {
    std::size_t at;
    Samples samples;
};

Samples recordingOf(std::size_t length, const std::vector<Placed>& sounds)
{
    Samples recording(length, 0);
    for (const auto& [at, samples] : sounds)
        std::copy(samples.begin(), samples.end(), recording.begin() + static_cast<std::ptrdiff_t>(at));
    return recording;
}

Samples withStretchDropped(Samples samples, std::size_t from, std::size_t count)
{
    samples.erase(samples.begin() + static_cast<std::ptrdiff_t>(from),
                  samples.begin() + static_cast<std::ptrdiff_t>(from + count));
    return samples;
}

Samples withStretchRepeated(Samples samples, std::size_t from, std::size_t count)
{
    const Samples stretch(samples.begin() + static_cast<std::ptrdiff_t>(from),
                          samples.begin() + static_cast<std::ptrdiff_t>(from + count));
    samples.insert(samples.begin() + static_cast<std::ptrdiff_t>(from + count), stretch.begin(), stretch.end());
    return samples;
}

Samples from(const Samples& samples, std::size_t offset)
{
    return {samples.begin() + static_cast<std::ptrdiff_t>(offset), samples.end()};
}

TEST(WaveFinder, FindsEachStartOnceAndNothingElse)
{
    const Samples shot = burst(1, 18000);
    const Samples other = burst(2, 18000);
    struct Case {
        const char* what;
        std::vector<Placed> sounds;
        std::vector<std::size_t> starts;
    };
    const std::vector<Case> cases = {
        {"two shots", {{1000, shot}, {50000, shot}}, {1000, 50000}},
        {"a stretch of the opening lost", {{2000, withStretchDropped(shot, 1200, 300)}}, {2000}},
        {"a stretch of the opening played twice", {{2000, withStretchRepeated(shot, 1000, 441)}}, {2000}},
        {"another sound", {{1000, other}}, {}},
        {"a shot that was already going on", {{0, from(shot, 6000)}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Where a stretch was lost or repeated, the start is known to within
        // that stretch; 10 ms is closer than any test asks.
        const auto found = WaveFinder(shot).starts(recordingOf(80000, c.sounds));
        ASSERT_EQ(found.size(), c.starts.size());
        for (std::size_t i = 0; i < found.size(); ++i)
            EXPECT_NEAR(static_cast<double>(found[i]), static_cast<double>(c.starts[i]), 441.0);
    }
}

}  // namespace
