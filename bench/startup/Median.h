#pragma once
// The middle of a benchmark's figures, the mean of the two middle ones for an
// even count: what every bench here prints, so that one loud round on a shared
// machine does not move it.

#include <algorithm>
#include <vector>

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
