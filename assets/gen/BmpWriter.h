#pragma once
// Writes still pictures as uncompressed Windows bitmaps, rows stored bottom-up.

#include <QByteArray>
#include <QImage>
#include <vector>

namespace artgen {

class BmpWriter {
public:
    // 32 bits a point: blue, green, red and a fourth byte that is always 0.
    static QByteArray encode32(const QImage& image);
    // 8 bits a point with a full 256-entry palette. The picture is reduced to at most 256
    // colours; the colours in keepExact come through unchanged.
    static QByteArray encode8(const QImage& image, const std::vector<QRgb>& keepExact);
};

}  // namespace artgen
