#include "platform/picture/BilinearScaling.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {
namespace {

// Where a scaled pixel's centre falls between two source pixels: the lower
// one and the weight of the upper one, in 256ths.
struct Tap {
    int lower;
    int upper;
    std::uint32_t weight;
};

// Pixel centres kept apart by the scale: scaled pixel d has its centre at
// (d + 1/2) * from / to in the source, 1/2 less to count from a pixel's centre.
Tap tapFor(int d, int from, int to)
{
    const std::int64_t at = (std::int64_t(2 * d + 1) * from * 128) / to - 128;
    if (at <= 0)
        return {0, 0, 0};
    const int lower = static_cast<int>(at >> 8);
    if (lower >= from - 1)
        return {from - 1, from - 1, 0};
    return {lower, lower + 1, static_cast<std::uint32_t>(at & 255)};
}

std::vector<Tap> tapsFor(int first, int count, int from, int to)
{
    std::vector<Tap> taps;
    taps.reserve(static_cast<std::size_t>(count));
    for (int d = first; d < first + count; ++d)
        taps.push_back(tapFor(d, from, to));
    return taps;
}

// a + (b - a) * weight / 256, two channels at a time.
inline std::uint32_t blend(std::uint32_t a, std::uint32_t b, std::uint32_t weight)
{
    const std::uint32_t keep = 256 - weight;
    const std::uint32_t redBlue = (((a & 0xff00ffu) * keep + (b & 0xff00ffu) * weight) >> 8) & 0xff00ffu;
    const std::uint32_t alphaGreen = (((a >> 8) & 0xff00ffu) * keep + ((b >> 8) & 0xff00ffu) * weight) & 0xff00ff00u;
    return redBlue | alphaGreen;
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

// One row of the source scaled across to the part's columns.
void scaleAcross(const std::uint32_t* row, const std::vector<Tap>& columns, std::uint32_t* out)
{
    for (const Tap& column : columns) {
        const std::uint32_t left = row[column.lower];
        const std::uint32_t right = row[column.upper];
        // Pictures are mostly flat colour and transparency: where the two
        // neighbours agree there is nothing to blend.
        *out++ = left == right ? left : blend(left, right, column.weight);
    }
}

// Two scaled rows blended, channel by channel as blend() does, in a loop
// the compiler runs many channels at a time.
void blendRows(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t weight, std::uint32_t* out,
               std::size_t pixels)
{
    const auto* a = reinterpret_cast<const std::uint8_t*>(upper);
    const auto* b = reinterpret_cast<const std::uint8_t*>(lower);
    auto* result = reinterpret_cast<std::uint8_t*>(out);
    const auto keep = static_cast<std::uint16_t>(256 - weight);
    const auto take = static_cast<std::uint16_t>(weight);
    for (std::size_t i = 0; i < pixels * 4; ++i)
        result[i] = static_cast<std::uint8_t>((a[i] * keep + b[i] * take) >> 8);
}

void layOn(std::uint32_t colour, std::uint32_t* row, std::size_t pixels)
{
    // Premultiplied over black, a pixel keeps its channels and becomes
    // opaque: the common case, the program's screens being black.
    if ((colour & 0xffffffu) == 0) {
        for (std::size_t i = 0; i < pixels; ++i)
            row[i] |= 0xff000000u;
        return;
    }
    for (std::size_t i = 0; i < pixels; ++i)
        row[i] = row[i] >> 24 == 255 ? row[i] : over(row[i], colour);
}

}  // namespace

QImage scaledPart(const QImage& source, QSize scaled, QRect part, std::optional<QRgb> beneath)
{
    const bool opaque = beneath || !source.hasAlphaChannel();
    QImage result(part.size(), opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (part.isEmpty() || source.isNull())
        return result;
    const std::vector<Tap> columns = tapsFor(part.left(), part.width(), source.width(), scaled.width());
    const auto width = static_cast<std::size_t>(part.width());
    // Each source row the part needs is scaled across once, then rows are
    // blended down: the same sums as blending four neighbours per pixel.
    const int firstRow = tapFor(part.top(), source.height(), scaled.height()).lower;
    const int lastRow = tapFor(part.bottom(), source.height(), scaled.height()).upper;
    std::vector<std::uint32_t> across(static_cast<std::size_t>(lastRow - firstRow + 1) * width);
    for (int row = firstRow; row <= lastRow; ++row)
        scaleAcross(reinterpret_cast<const std::uint32_t*>(source.constScanLine(row)), columns,
                    &across[static_cast<std::size_t>(row - firstRow) * width]);
    for (int y = 0; y < part.height(); ++y) {
        const Tap row = tapFor(part.top() + y, source.height(), scaled.height());
        auto* out = reinterpret_cast<std::uint32_t*>(result.scanLine(y));
        blendRows(&across[static_cast<std::size_t>(row.lower - firstRow) * width],
                  &across[static_cast<std::size_t>(row.upper - firstRow) * width], row.weight, out, width);
        if (beneath)
            layOn(*beneath, out, width);
    }
    return result;
}

}  // namespace platform
