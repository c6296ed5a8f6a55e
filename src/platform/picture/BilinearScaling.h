#pragma once
// A picture scaled up or down by bilinear filtering, in parts: each pixel of
// the scaled picture depends only on its own place and the picture, so a part
// made alone equals the same part of the whole picture scaled at once, pixel
// for pixel. That lets a repaint scale no more than the rectangle it covers,
// and a whole copy made earlier agree with it.
//
// A picture without a copy is scaled at every frame change, so what depends
// only on the two sizes, where each scaled column and row falls in the source
// and with what weight, is worked out once per scale (BilinearScale) and kept
// with the picture, not again for each part.

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

class BilinearScale {
public:
    BilinearScale(QSize from, QSize to);

    QSize from() const { return from_; }
    QSize to() const { return to_; }

    // The part `part` (in the scaled picture's pixels, within `to()`) of
    // `source`, which is `from()` in size, scaled to `to()`. The source is 32 bits a pixel,
    // premultiplied or opaque (Format_ARGB32_Premultiplied, Format_RGB32).
    // Where `beneath` is given, the result lies on that colour, opaque
    // (Format_RGB32); else it keeps the source's transparency
    // (Format_ARGB32_Premultiplied). An opaque source gives an opaque result.
    QImage part(const QImage& source, QRect part, std::optional<QRgb> beneath = std::nullopt) const;

    // What the tables worked out for the two sizes take: 12 bytes a scaled
    // column and 4 a scaled row.
    std::size_t bytes() const;

private:
    QSize from_;
    QSize to_;
    // Where each scaled column's centre falls in the source: the source
    // column at or before it; the next one weighs in where its weight is not 0.
    std::vector<std::uint32_t> columns_;
    // Each column's weight of that next source column, in 256ths, once for
    // each of its four channels, in 16 bits: the blend across multiplies
    // them as they are, many at a time.
    std::vector<std::uint16_t> columnWeights_;
    // Each scaled row's source row, shifted up 8 bits, and the next row's weight.
    std::vector<std::uint32_t> rows_;
};

}  // namespace platform
