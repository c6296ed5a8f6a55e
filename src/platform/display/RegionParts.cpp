/*
 * Starts from the region's own rectangles and joins touching pairs into their bounding box until
 * no pair is left.
 */
#include "platform/display/RegionParts.h"

namespace platform {
namespace {

bool touch(const QRect& a, const QRect& b)
{
    // Grown by one pixel, so adjoining edges count: columns 0 to 9 touch a rectangle starting at
    // 10, not at 11.
    return a.adjusted(-1, -1, 1, 1).intersects(b);
}

// Merges the first pair that touches; false when no pair does.
bool mergeOnePair(std::vector<QRect>& parts)
{
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            if (touch(parts[i], parts[j])) {
                parts[i] |= parts[j];
                parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(j));
                return true;
            }
        }
    }
    return false;
}

}  // namespace

std::vector<QRect> separateParts(const QRegion& region)
{
    std::vector<QRect> parts(region.begin(), region.end());
    while (mergeOnePair(parts)) {
    }
    return parts;
}

}  // namespace platform
