#pragma once
// A picture scaled up or down by bilinear filtering, in parts: each pixel of
// the scaled picture depends only on its own place and the picture, so a part
// made alone equals the same part of the whole picture scaled at once, pixel
// for pixel. That lets a repaint scale no more than the rectangle it covers,
// and a whole copy made earlier agree with it.

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <optional>

namespace platform {

// The part `part` (in the scaled picture's pixels) of `source` scaled to
// `scaled`. The source is 32 bits a pixel, premultiplied or opaque
// (Format_ARGB32_Premultiplied, Format_RGB32). Where `beneath` is given, the
// result lies on that colour, opaque (Format_RGB32); else it keeps the
// source's transparency (Format_ARGB32_Premultiplied). An opaque source gives
// an opaque result.
QImage scaledPart(const QImage& source, QSize scaled, QRect part, std::optional<QRgb> beneath = std::nullopt);

}  // namespace platform
