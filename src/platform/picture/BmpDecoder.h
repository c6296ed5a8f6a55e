#pragma once
// Reads an uncompressed device-independent bitmap from memory: 32 bits per
// pixel (the fourth byte is padding, never alpha) or 8 bits with a palette.
// Rows may be stored bottom-up (the usual way) or top-down. Anything else,
// or a damaged file, raises platform::Error naming the fault.

#include <QByteArray>
#include <QImage>

namespace platform {

class BmpDecoder {
public:
    // An opaque image of format RGB32.
    static QImage decode(const QByteArray& bytes);
};

}  // namespace platform
