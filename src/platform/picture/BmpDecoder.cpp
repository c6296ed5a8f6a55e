/*
 * Turns the bytes of a bitmap into an image in three steps: the header fields are read and checked
 * into a BmpLayout, the palette of an 8-bit picture is loaded, and the rows are converted one by
 * one. The order matters, because the helpers that read numbers and rows test no bounds
 * themselves. A fault found on the way leaves through fail(), so the caller never gets a partly
 * filled image.
 */
#include "platform/picture/BmpDecoder.h"

#include "platform/Error.h"

#include <QtEndian>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr int fileHeaderSize = 14;
constexpr int minInfoSize = 40;
constexpr int maxSide = 16384;

[[noreturn]] void fail(const std::string& what)
{
    throw Error("Cannot read the BMP picture: " + what);
}

struct BmpLayout {
    qint64 pixelOffset = 0;
    qint64 infoSize = 0;
    int width = 0;
    int height = 0;   // rows, always positive
    bool bottomUp = true;
    int bitsPerPixel = 0;
    qint64 paletteEntries = 0;
    qint64 stride = 0;
};

// Works at any alignment; the caller must make sure that four bytes lie at `at`.
std::uint32_t u32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

std::uint16_t u16(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

void checkDepth(const BmpLayout& layout, std::uint32_t compression)
{
    if (layout.bitsPerPixel != 8 && layout.bitsPerPixel != 32)
        fail(std::to_string(layout.bitsPerPixel) + " bits per pixel are not supported (only 8 and 32)");
    if (compression != 0)
        fail("compressed pixel data is not supported");
}

BmpLayout readLayout(const QByteArray& bytes)
{
    // These 54 bytes cover every fixed offset read below, the last being the four bytes at 46.
    if (bytes.size() < fileHeaderSize + minInfoSize)
        fail("the file is too short for its headers");
    if (bytes[0] != 'B' || bytes[1] != 'M')
        fail("not a BMP file (no BM signature)");
    BmpLayout layout;
    layout.pixelOffset = u32(bytes, 10);
    layout.infoSize = u32(bytes, 14);
    if (layout.infoSize < minInfoSize)
        fail("the bitmap header is of an unsupported kind");
    const auto rawHeight = static_cast<std::int32_t>(u32(bytes, 22));
    layout.width = static_cast<std::int32_t>(u32(bytes, 18));
    // A negative height marks rows stored top-down. INT32_MIN has no positive counterpart, so it
    // becomes 0 and is refused below instead of overflowing in abs.
    layout.height = rawHeight == INT32_MIN ? 0 : std::abs(rawHeight);
    layout.bottomUp = rawHeight > 0;
    if (layout.width <= 0 || layout.height == 0 || layout.width > maxSide || layout.height > maxSide)
        fail("the picture size is missing or out of range");
    layout.bitsPerPixel = u16(bytes, 28);
    checkDepth(layout, u32(bytes, 30));
    const std::uint32_t used = u32(bytes, 46);
    // A stored count of 0 stands for the full 256 colours. The limit below keeps readPalette
    // inside its table of 256.
    layout.paletteEntries = layout.bitsPerPixel == 8 ? (used == 0 ? 256 : used) : 0;
    if (layout.paletteEntries > 256)
        fail("the palette holds more than 256 colours");
    // Rows are padded to whole groups of four bytes: 5 pixels of 8 bits give (40 + 31) / 32 * 4 =
    // 8 bytes.
    layout.stride = (qint64{layout.width} * layout.bitsPerPixel + 31) / 32 * 4;
    return layout;
}

std::vector<QRgb> readPalette(const QByteArray& bytes, const BmpLayout& layout)
{
    // The palette follows the info header directly, so a 40-byte header puts it at byte 54.
    const qint64 start = fileHeaderSize + layout.infoSize;
    if (start + layout.paletteEntries * 4 > bytes.size())
        fail("the palette is truncated");
    // Indices beyond a short palette show black rather than reading past it.
    std::vector<QRgb> palette(256, qRgb(0, 0, 0));
    for (qint64 i = 0; i < layout.paletteEntries; ++i) {
        const auto* entry = reinterpret_cast<const std::uint8_t*>(bytes.constData() + start + i * 4);
        // Entries are four bytes long, stored blue, green, red; the fourth is ignored.
        palette[static_cast<std::size_t>(i)] = qRgb(entry[2], entry[1], entry[0]);
    }
    return palette;
}

void readRow(const std::uint8_t* source, const BmpLayout& layout,
             const std::vector<QRgb>& palette, QRgb* target)
{
    for (int x = 0; x < layout.width; ++x) {
        if (layout.bitsPerPixel == 8)
            target[x] = palette[source[x]];
        else
            target[x] = qRgb(source[4 * x + 2], source[4 * x + 1], source[4 * x]);
    }
}

}  // namespace

QImage BmpDecoder::decode(const QByteArray& bytes)
{
    const BmpLayout layout = readLayout(bytes);
    const std::vector<QRgb> palette = layout.bitsPerPixel == 8 ? readPalette(bytes, layout)
                                                               : std::vector<QRgb>{};
    // Covers all rows at once, before the image is allocated; readRow relies on it.
    if (layout.pixelOffset + layout.stride * layout.height > bytes.size())
        fail("the pixel data is truncated");
    QImage image(layout.width, layout.height, QImage::Format_RGB32);
    const auto* pixels = reinterpret_cast<const std::uint8_t*>(bytes.constData()) + layout.pixelOffset;
    for (int row = 0; row < layout.height; ++row) {
        // In a bottom-up picture of 3 rows, stored row 0 lands on y = 2.
        const int y = layout.bottomUp ? layout.height - 1 - row : row;
        readRow(pixels + row * layout.stride, layout, palette,
                reinterpret_cast<QRgb*>(image.scanLine(y)));
    }
    return image;
}

}  // namespace platform
