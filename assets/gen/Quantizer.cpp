/*
 * Collects how often each colour occurs and picks a limited palette from that by median cut.
 * Callers add images and exact colours first and then ask for the palette, which leaves the
 * collected data unchanged. Kept colours come first in the result, and the others share the
 * remaining room. If they fit, they are taken as they are; otherwise they are split into boxes,
 * and the mean of each box becomes an entry.
 */
#include "Quantizer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace artgen {

namespace {

struct Entry {
    QRgb colour;
    long count;
};

int channel(QRgb colour, int axis)
{
    return axis == 0 ? qRed(colour) : axis == 1 ? qGreen(colour) : qBlue(colour);
}

// A run of entries of the sorted list, with what median cut needs to know about it.
struct Box {
    std::size_t begin = 0;
    // One past the last entry, so neighbouring boxes meet without overlapping.
    std::size_t end = 0;
    double spread = 0;  // summed squared distance of its points from their mean
    int widestAxis = 0;
    QRgb mean = 0;
};

// The range must not be empty, because the sums are divided by its number of points.
Box measure(const std::vector<Entry>& entries, std::size_t begin, std::size_t end)
{
    std::array<double, 3> sum{}, sumSquares{};
    double total = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const double n = static_cast<double>(entries[i].count);
        total += n;
        for (int axis = 0; axis < 3; ++axis) {
            const double v = channel(entries[i].colour, axis);
            sum[axis] += n * v;
            sumSquares[axis] += n * v * v;
        }
    }
    Box box{begin, end, 0, 0, 0};
    std::array<int, 3> mean{};
    double widest = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // Gives the squared distance from the mean without a second pass. One point of value 10
        // and three of 20 have sum 70 and squares 1300, so the spread is 1300 - 70 * 70 / 4 = 75.
        const double axisSpread = sumSquares[axis] - sum[axis] * sum[axis] / total;
        box.spread += axisSpread;
        if (axisSpread > widest) {
            widest = axisSpread;
            box.widestAxis = axis;
        }
        mean[axis] = static_cast<int>(std::lround(sum[axis] / total));
    }
    box.mean = qRgb(mean[0], mean[1], mean[2]);
    return box;
}

// Sorts the box along its widest axis and cuts it where half of its points lie on each side.
std::size_t medianCut(std::vector<Entry>& entries, const Box& box)
{
    const int axis = box.widestAxis;
    // Only the box's own range is reordered, so the ranges and figures of the other boxes stay
    // valid.
    std::sort(entries.begin() + static_cast<long>(box.begin), entries.begin() + static_cast<long>(box.end),
              [axis](const Entry& a, const Entry& b) {
                  const int ca = channel(a.colour, axis), cb = channel(b.colour, axis);
                  // Equal channel values are ordered by the whole colour, so the cut does not
                  // depend on the order in which the entries arrived.
                  return ca != cb ? ca < cb : a.colour < b.colour;
              });
    long total = 0;
    for (std::size_t i = box.begin; i < box.end; ++i)
        total += entries[i].count;
    long seen = 0;
    // With counts 1, 1, 5, 1 the total is 8 and the running sum reaches half at the third entry,
    // so the cut falls after it. The loop stops before the last entry, which leaves at least one
    // on each side even if that entry holds most of the points.
    for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
        seen += entries[i].count;
        if (2 * seen >= total)
            return i + 1;
    }
    return box.end - 1;
}

std::vector<QRgb> medianCutPalette(std::vector<Entry> entries, int colours)
{
    std::vector<Box> boxes{measure(entries, 0, entries.size())};
    while (static_cast<int>(boxes.size()) < colours) {
        // Picks the box with the largest spread that still has two colours to separate. Spread is
        // a sum over points, so a common range of colours is split before an equally wide rare
        // one.
        auto widest = boxes.end();
        for (auto it = boxes.begin(); it != boxes.end(); ++it)
            if (it->end - it->begin > 1 && (widest == boxes.end() || it->spread > widest->spread))
                widest = it;
        if (widest == boxes.end())
            break;
        // Copied because the box is overwritten next and its end is needed afterwards. The
        // push_back can also move the vector and invalidate the iterator.
        const Box box = *widest;
        const std::size_t cut = medianCut(entries, box);
        *widest = measure(entries, box.begin, cut);
        boxes.push_back(measure(entries, cut, box.end));
    }
    std::vector<QRgb> result;
    for (const Box& box : boxes)
        result.push_back(box.mean);
    return result;
}

}  // namespace

void Quantizer::add(QRgb colour, long count)
{
    // Alpha is dropped from the key, so a colour is counted once however transparent its points
    // are.
    histogram_[colour | 0xff000000u] += count;
}

void Quantizer::addImage(const QImage& image, bool skipTransparent)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (!skipTransparent || qAlpha(line[x]) != 0)
                add(line[x]);
    }
}

void Quantizer::keepExact(QRgb colour)
{
    const QRgb opaque = colour | 0xff000000u;
    if (std::find(kept_.begin(), kept_.end(), opaque) == kept_.end())
        kept_.push_back(opaque);
}

std::vector<QRgb> Quantizer::palette(int maxColours) const
{
    std::vector<QRgb> result(kept_.begin(), kept_.end());
    std::vector<Entry> rest;
    // Kept colours are left out here, or they would take a second slot.
    for (const auto& [colour, count] : histogram_)
        if (std::find(kept_.begin(), kept_.end(), colour) == kept_.end())
            rest.push_back({colour, count});
    const int room = maxColours - static_cast<int>(result.size());
    // Also keeps an empty list away from the median cut, which cannot measure one.
    if (rest.empty() || room <= 0)
        return result;
    // With two kept colours and a maximum of 256, up to 254 others pass through without loss.
    if (static_cast<int>(rest.size()) <= room) {
        for (const Entry& e : rest)
            result.push_back(e.colour);
        return result;
    }
    for (QRgb colour : medianCutPalette(std::move(rest), room))
        result.push_back(colour);
    return result;
}

}  // namespace artgen
