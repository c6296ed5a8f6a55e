#pragma once
// Reads an animated GIF picture from memory. Anything it cannot read (a
// truncated file, damaged compressed data, a missing colour table) raises
// platform::Error with a text naming the fault; it never reads beyond the
// bytes it is given.

#include "platform/picture/DecodedGif.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace platform {

class GifDecoder {
public:
    static DecodedGif decode(const QByteArray& bytes);
    static DecodedGif decode(const std::uint8_t* data, std::size_t size);
};

}  // namespace platform
