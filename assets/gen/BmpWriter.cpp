/*
 * Builds complete bitmap files in memory, headers first, then the palette if there is one, then
 * the rows from the bottom up. Both encoders convert the picture to RGB32 and take their header
 * from the same helper. The 8-bit one also runs the colours through a Quantizer and a
 * PaletteMapper before it writes any points.
 */
#include "BmpWriter.h"

#include "PaletteMapper.h"
#include "Quantizer.h"

#include <stdexcept>

namespace artgen {

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kDotsPerMetre = 3780;  // 96 dots per inch

// Writes the low byte first: 1078 is 0x436, so with four bytes it comes out as 36 04 00 00.
void putLittleEndian(QByteArray& out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xff));
}

int rowBytes(int width, int bitsPerPoint)
{
    // For the door, 117 points of 8 bits give 117 bytes, and (117 + 3) / 4 * 4 makes 120.
    return (width * bitsPerPoint / 8 + 3) / 4 * 4;  // rows are padded to whole 32-bit words
}

QByteArray headers(const QImage& image, int bitsPerPoint, int paletteEntries)
{
    // The points start after both headers and four bytes per palette entry: 14 + 40 + 4 * 256 =
    // 1078 for an 8-bit picture, and 54 for a 32-bit one without a palette.
    const int dataOffset = kFileHeaderSize + kInfoHeaderSize + 4 * paletteEntries;
    const int dataSize = rowBytes(image.width(), bitsPerPoint) * image.height();
    QByteArray out("BM");
    putLittleEndian(out, static_cast<quint32>(dataOffset + dataSize), 4);
    putLittleEndian(out, 0, 4);  // reserved
    putLittleEndian(out, static_cast<quint32>(dataOffset), 4);
    putLittleEndian(out, kInfoHeaderSize, 4);
    putLittleEndian(out, static_cast<quint32>(image.width()), 4);
    putLittleEndian(out, static_cast<quint32>(image.height()), 4);  // positive: bottom-up
    putLittleEndian(out, 1, 2);                                     // planes
    putLittleEndian(out, static_cast<quint32>(bitsPerPoint), 2);
    putLittleEndian(out, 0, 4);  // no compression
    putLittleEndian(out, static_cast<quint32>(dataSize), 4);
    putLittleEndian(out, kDotsPerMetre, 4);
    putLittleEndian(out, kDotsPerMetre, 4);
    putLittleEndian(out, static_cast<quint32>(paletteEntries), 4);  // colours used
    putLittleEndian(out, 0, 4);                                     // all of them important
    return out;
}

void padRow(QByteArray& out, int written)
{
    // Has to end on the length rowBytes promised in the header: 117 written bytes get three zeros,
    // and a multiple of four gets none.
    while (written++ % 4 != 0)
        out.append('\0');
}

}  // namespace

QByteArray BmpWriter::encode32(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QByteArray out = headers(rgb, 32, 0);
    // Four bytes a point make each row a multiple of four already, so no padding is needed here.
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            putLittleEndian(out, line[x] & 0x00ffffffu, 4);
    }
    return out;
}

QByteArray BmpWriter::encode8(const QImage& image, const std::vector<QRgb>& keepExact)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Quantizer quantizer;
    for (QRgb colour : keepExact)
        quantizer.keepExact(colour);
    quantizer.addImage(rgb, false);
    PaletteMapper mapper(quantizer.palette(256));

    QByteArray out = headers(rgb, 8, 256);
    // The header announces 256 entries, so slots beyond the chosen colours are filled with black.
    // Writing fewer would shift the points away from the stated data offset.
    for (int i = 0; i < 256; ++i) {
        const auto& palette = mapper.palette();
        const QRgb c = i < static_cast<int>(palette.size()) ? palette[static_cast<std::size_t>(i)] : 0;
        putLittleEndian(out, c & 0x00ffffffu, 4);
    }
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            out.append(static_cast<char>(mapper.indexOf(line[x])));
        padRow(out, rgb.width());
    }
    return out;
}

}  // namespace artgen
