#pragma once
// Reads an animated GIF picture from memory. Anything it cannot read (a
// truncated file, damaged compressed data, a missing colour table, a screen
// or frame beyond 16384 points a side or 2^24 points in all) raises
// platform::Error with a text naming the fault; it never reads beyond the
// bytes it is given, and takes memory for a frame only after its size passed.

#include "platform/picture/DecodedGif.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace platform {

class GifDecoder {
public:
    static DecodedGif decode(const QByteArray& bytes);
    static DecodedGif decode(const std::uint8_t* data, std::size_t size);
    // Reads the header alone: the picture's size, checked as decode() checks
    // it, without reading any frame.
    static QSize screenSize(const QByteArray& bytes);
};

}  // namespace platform
