/*
 * Builds a bitmap file in memory: the headers, then the palette if there is one, then the rows
 * from the last to the first. Both writers work out the number of pixel bytes beforehand, because
 * the headers state the file size before any pixel is appended.
 */
#include "BmpWriter.h"

#include <QtEndian>

namespace testing_support {
namespace {

void putU32(QByteArray& bytes, quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

void putU16(QByteArray& bytes, quint16 value)
{
    char raw[2];
    qToLittleEndian(value, raw);
    bytes.append(raw, 2);
}

void putColour(QByteArray& bytes, QRgb colour)
{
    // Bitmaps store blue first, the reverse of the usual red, green, blue order; the colour's
    // alpha is dropped.
    bytes.append(static_cast<char>(qBlue(colour)));
    bytes.append(static_cast<char>(qGreen(colour)));
    bytes.append(static_cast<char>(qRed(colour)));
    bytes.append('\0');
}

QByteArray headers(int width, int height, int bits, int paletteEntries, int imageBytes)
{
    // The file header takes 14 bytes, the info header 40 and each palette entry 4, so two entries
    // put the first pixel at byte 62.
    const int pixelOffset = 14 + 40 + 4 * paletteEntries;
    QByteArray bytes("BM");
    putU32(bytes, static_cast<quint32>(pixelOffset + imageBytes));
    putU32(bytes, 0);
    putU32(bytes, static_cast<quint32>(pixelOffset));
    putU32(bytes, 40);
    putU32(bytes, static_cast<quint32>(width));
    // A positive height declares the bottom row first, which the loops of both writers must match.
    putU32(bytes, static_cast<quint32>(height));
    putU16(bytes, 1);
    putU16(bytes, static_cast<quint16>(bits));
    putU32(bytes, 0);  // uncompressed
    putU32(bytes, static_cast<quint32>(imageBytes));
    putU32(bytes, 3780);
    putU32(bytes, 3780);
    putU32(bytes, static_cast<quint32>(paletteEntries));
    putU32(bytes, 0);
    return bytes;
}

}  // namespace

QByteArray BmpWriter::write32(int width, int height, const std::vector<QRgb>& topRowFirst)
{
    QByteArray bytes = headers(width, height, 32, 0, width * height * 4);
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x)
            putColour(bytes, topRowFirst[static_cast<std::size_t>(y * width + x)]);
    return bytes;
}

QByteArray BmpWriter::write8(int width, int height, const std::vector<QRgb>& palette,
                             const std::vector<std::uint8_t>& topRowFirst)
{
    // Rows are padded to a multiple of four bytes: width 5 gives 8 / 4 * 4 = 8, while width 4
    // stays 4.
    const int stride = (width + 3) / 4 * 4;
    QByteArray bytes = headers(width, height, 8, static_cast<int>(palette.size()), stride * height);
    for (const QRgb colour : palette)
        putColour(bytes, colour);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x)
            bytes.append(static_cast<char>(topRowFirst[static_cast<std::size_t>(y * width + x)]));
        // Appends nothing when the width is already a multiple of four.
        bytes.append(QByteArray(stride - width, '\x7f'));
    }
    return bytes;
}

}  // namespace testing_support
