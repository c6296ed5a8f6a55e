#include "platform/picture/BilinearScaling.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace platform {
namespace {

// Where a scaled pixel's centre falls between two source pixels: the lower
// one and the weight of the upper one, in 256ths. At the edges the edge pixel
// stands alone, with weight 0.
struct Tap {
    int lower;
    std::uint32_t weight;
};

// Pixel centres kept apart by the scale: scaled pixel d has its centre at
// (d + 1/2) * from / to in the source, 1/2 less to count from a pixel's centre.
Tap tapFor(int d, int from, int to)
{
    const std::int64_t at = (std::int64_t(2 * d + 1) * from * 128) / to - 128;
    if (at <= 0)
        return {0, 0};
    const int lower = static_cast<int>(at >> 8);
    if (lower >= from - 1)
        return {from - 1, 0};
    return {lower, static_cast<std::uint32_t>(at & 255)};
}

// The upper source pixel is taken only where it weighs in, so that a tap is
// its lower pixel and its weight alone.
int upperOf(int lower, std::uint32_t weight)
{
    return weight ? lower + 1 : lower;
}

std::vector<std::uint32_t> columnsFor(int from, int to)
{
    std::vector<std::uint32_t> columns;
    columns.reserve(static_cast<std::size_t>(std::max(to, 0)));
    for (int d = 0; d < to; ++d)
        columns.push_back(static_cast<std::uint32_t>(tapFor(d, from, to).lower));
    return columns;
}

// Each column's weight once for each of its four channels.
std::vector<std::uint16_t> channelWeightsFor(int from, int to)
{
    std::vector<std::uint16_t> weights;
    weights.reserve(static_cast<std::size_t>(std::max(to, 0)) * 4);
    for (int d = 0; d < to; ++d)
        weights.insert(weights.end(), 4, static_cast<std::uint16_t>(tapFor(d, from, to).weight));
    return weights;
}

// A row's tap in one word: its lower row above its weight.
std::vector<std::uint32_t> rowsFor(int from, int to)
{
    std::vector<std::uint32_t> rows;
    rows.reserve(static_cast<std::size_t>(std::max(to, 0)));
    for (int d = 0; d < to; ++d) {
        const Tap tap = tapFor(d, from, to);
        rows.push_back(static_cast<std::uint32_t>(tap.lower) << 8 | tap.weight);
    }
    return rows;
}

Tap rowTap(std::uint32_t row)
{
    return {static_cast<int>(row >> 8), row & 255};
}

// Every channel of `pixel` times `factor` / 255, rounded as Qt's own
// blending rounds, so that a copy laid on a colour equals a drawing over it.
inline std::uint32_t times(std::uint32_t pixel, std::uint32_t factor)
{
    std::uint32_t redBlue = (pixel & 0xff00ffu) * factor;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
    std::uint32_t alphaGreen = ((pixel >> 8) & 0xff00ffu) * factor;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ffu) + 0x800080u) & 0xff00ff00u;
    return alphaGreen | redBlue;
}

// A premultiplied pixel over an opaque colour.
inline std::uint32_t over(std::uint32_t pixel, std::uint32_t colour)
{
    return pixel + times(colour, 255 - (pixel >> 24));
}

// Runs the loop it marks with the processor's widest vectors where they are
// AVX2 (chosen when the program starts), twice as many channels at a time.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define WH_WIDEST_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define WH_WIDEST_VECTORS
#endif

// Channel i of `upper` and `lower` blended, weights[i] 256ths of the lower
// one, rounded down: upper + (lower - upper) * weight / 256.
WH_WIDEST_VECTORS
void blendChannels(const std::uint8_t* upper, const std::uint8_t* lower, const std::uint16_t* weights,
                   std::uint8_t* out, std::size_t channels)
{
    for (std::size_t i = 0; i < channels; ++i)
        out[i] = static_cast<std::uint8_t>((upper[i] * (256 - weights[i]) + lower[i] * weights[i]) >> 8);
}

// One row of the source scaled across to the part's columns: the two source
// pixels of each column put side by side, then blended in one sweep. (Where
// the two agree, as in flat colour, the blend gives that colour again.) Every pixel gets the bits of
// `alphaBits` (alpha 255 for a picture laid on black).
void scaleAcross(const std::uint32_t* row, const std::uint32_t* columns, const std::uint16_t* weights,
                 std::size_t count, std::uint32_t alphaBits, std::uint32_t* left, std::uint32_t* right,
                 std::uint32_t* out)
{
    for (std::size_t i = 0; i < count; ++i) {
        const auto lower = static_cast<int>(columns[i]);
        left[i] = row[lower] | alphaBits;
        right[i] = row[upperOf(lower, weights[4 * i])] | alphaBits;
    }
    blendChannels(reinterpret_cast<const std::uint8_t*>(left), reinterpret_cast<const std::uint8_t*>(right), weights,
                  reinterpret_cast<std::uint8_t*>(out), count * 4);
}

// Two scaled rows blended, channel by channel as blendChannels() does, in a
// loop the compiler runs many channels at a time.
WH_WIDEST_VECTORS
void blendRows(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t weight, std::uint32_t* out,
               std::size_t pixels)
{
    if (weight == 0) {
        std::copy_n(upper, pixels, out);
        return;
    }
    const auto* a = reinterpret_cast<const std::uint8_t*>(upper);
    const auto* b = reinterpret_cast<const std::uint8_t*>(lower);
    auto* result = reinterpret_cast<std::uint8_t*>(out);
    const auto keep = static_cast<std::uint16_t>(256 - weight);
    const auto take = static_cast<std::uint16_t>(weight);
    for (std::size_t i = 0; i < pixels * 4; ++i)
        result[i] = static_cast<std::uint8_t>((a[i] * keep + b[i] * take) >> 8);
}

// Premultiplied over black, a pixel keeps its channels and becomes opaque:
// the common case, the program's screens being black. Alpha 255 blends to
// 255 whatever the weights, so that is done on the rows scaled across,
// fewer than the rows blended down when scaling up.
bool onBlack(std::optional<QRgb> beneath)
{
    return beneath && (*beneath & 0xffffffu) == 0;
}

void layOn(std::uint32_t colour, std::uint32_t* row, std::size_t pixels)
{
    for (std::size_t i = 0; i < pixels; ++i)
        row[i] = row[i] >> 24 == 255 ? row[i] : over(row[i], colour);
}

}  // namespace

BilinearScale::BilinearScale(QSize from, QSize to)
    : from_(from),
      to_(to),
      columns_(columnsFor(from.width(), to.width())),
      columnWeights_(channelWeightsFor(from.width(), to.width())),
      rows_(rowsFor(from.height(), to.height()))
{
}

std::size_t BilinearScale::bytes() const
{
    return columns_.size() * sizeof(std::uint32_t) + columnWeights_.size() * sizeof(std::uint16_t)
           + rows_.size() * sizeof(std::uint32_t);
}

QImage BilinearScale::part(const QImage& source, QRect part, std::optional<QRgb> beneath) const
{
    const bool opaque = beneath || !source.hasAlphaChannel();
    QImage result(part.size(), opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (part.isEmpty() || source.isNull())
        return result;
    if (!QRect(QPoint(), to_).contains(part) || source.size() != from_) {
        result.fill(0);
        return result;
    }
    const auto width = static_cast<std::size_t>(part.width());
    const std::uint32_t* columns = &columns_[static_cast<std::size_t>(part.left())];
    // Each source row the part needs is scaled across once, then rows are
    // blended down: the same sums as blending four neighbours per pixel.
    const std::uint32_t* rows = &rows_[static_cast<std::size_t>(part.top())];
    const int firstRow = rowTap(rows[0]).lower;
    const Tap last = rowTap(rows[part.height() - 1]);
    const int lastRow = upperOf(last.lower, last.weight);
    const auto across = std::make_unique_for_overwrite<std::uint32_t[]>(
        static_cast<std::size_t>(lastRow - firstRow + 1) * width);
    const auto acrossRow = [&](int row) { return &across[static_cast<std::size_t>(row - firstRow) * width]; };
    const auto sides = std::make_unique_for_overwrite<std::uint32_t[]>(2 * width);
    const std::uint16_t* weights = &columnWeights_[static_cast<std::size_t>(part.left()) * 4];
    const std::uint32_t alphaBits = onBlack(beneath) ? 0xff000000u : 0;
    for (int row = firstRow; row <= lastRow; ++row)
        scaleAcross(reinterpret_cast<const std::uint32_t*>(source.constScanLine(row)), columns, weights, width,
                    alphaBits, &sides[0], &sides[width], acrossRow(row));
    for (int y = 0; y < part.height(); ++y) {
        auto* out = reinterpret_cast<std::uint32_t*>(result.scanLine(y));
        const Tap tap = rowTap(rows[y]);
        blendRows(acrossRow(tap.lower), acrossRow(upperOf(tap.lower, tap.weight)), tap.weight, out, width);
        if (beneath && !alphaBits)
            layOn(*beneath, out, width);
    }
    return result;
}

}  // namespace platform
