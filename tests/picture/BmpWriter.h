#pragma once
// Writes small uncompressed bitmaps, rows bottom-up, for the still picture tests.

#include <QByteArray>
#include <QRgb>
#include <cstdint>
#include <vector>

namespace testing_support {

class BmpWriter {
public:
    // 32 bits per pixel; the fourth byte of every pixel is written as 0.
    static QByteArray write32(int width, int height, const std::vector<QRgb>& topRowFirst);

    // 8 bits per pixel with the given palette (at most 256 entries).
    static QByteArray write8(int width, int height, const std::vector<QRgb>& palette,
                             const std::vector<std::uint8_t>& topRowFirst);
};

}  // namespace testing_support
