/*
 * Finds the nearest palette entry by comparing a colour with all of them, and keeps each answer in
 * a cache. The palette never changes after construction, so cached answers stay valid.
 */
#include "PaletteMapper.h"

#include <limits>
#include <utility>

namespace artgen {

PaletteMapper::PaletteMapper(std::vector<QRgb> palette) : palette_(std::move(palette)) {}

int PaletteMapper::indexOf(QRgb colour)
{
    // Alpha is forced to opaque so that colours differing only in alpha share one cache entry.
    const QRgb key = colour | 0xff000000u;
    const auto found = cache_.find(key);
    if (found != cache_.end())
        return found->second;
    const int index = search(key);
    cache_.emplace(key, index);
    return index;
}

int PaletteMapper::search(QRgb colour) const
{
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < palette_.size(); ++i) {
        const int dr = qRed(colour) - qRed(palette_[i]);
        const int dg = qGreen(colour) - qGreen(palette_[i]);
        const int db = qBlue(colour) - qBlue(palette_[i]);
        // Weighted as the eye is: green counts most, blue least.
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        // A difference of 10 costs 300 in red, 400 in green and 200 in blue. The largest sum, 9 *
        // 255 * 255 = 585225, fits an int.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

}  // namespace artgen
