#pragma once
// Writes icons as palette PNG files of at most 256 colours. Points of alpha 0 stay
// transparent (through one palette slot of their own); every other point is opaque.

#include <QByteArray>
#include <QImage>

namespace artgen {

class PngIconWriter {
public:
    static QImage toPalette(const QImage& image);
    static QByteArray encode(const QImage& image);
};

}  // namespace artgen
