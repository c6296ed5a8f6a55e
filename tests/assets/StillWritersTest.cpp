// Bitmaps, sounds and icons must come out in exactly the layout their readers expect.

#include "BmpWriter.h"
#include "PngIconWriter.h"
#include "Quantizer.h"
#include "WavWriter.h"

#include <QBuffer>
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

using namespace artgen;

namespace {

// Goes from the last byte down, so each step pushes the higher bytes left: 2C 01 gives 0x01, then
// 0x012C, which is 300. The cast keeps a byte such as 0xD4 from widening to a negative number
// where char is signed.
quint32 le(const QByteArray& bytes, int at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<quint8>(bytes[at + i]);
    return value;
}

// Red follows the column, green the row and blue mixes both, so a flipped or shifted copy differs
// from its source. At the sizes used here no two points share a colour: 37 x 11 gives 407 colours,
// more than a palette of 256 holds.
QImage ramp(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x ^ y) & 0xff));
    return image;
}

}  // namespace

TEST(BmpWriter, WritesBottomUpBitmapsOfBothDepths)
{
    const QImage image = ramp(37, 11);  // odd width: 8-bit rows need padding
    // The ramp has no such colour: its red is 151 in column 22 and 158 in column 23. The one point
    // set to it shows whether encode8 honours its list of kept colours.
    const QRgb keep = qRgb(156, 123, 57);
    QImage withKept = image;
    withKept.setPixel(5, 2, keep);
    struct Case {
        QByteArray bytes;
        int bits, paletteEntries, rowSize;
    };
    const Case cases[] = {{BmpWriter::encode32(image), 32, 0, 37 * 4},
                          {BmpWriter::encode8(withKept, {keep}), 8, 256, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        const QByteArray& b = c.bytes;
        // 14 bytes of file header and 40 of info header, then 4 bytes a palette entry: pixels
        // start at 54 for 32 bits and at 54 + 1024 = 1078 for 8 bits.
        const int offset = 54 + 4 * c.paletteEntries;
        ASSERT_EQ(b.size(), offset + c.rowSize * 11);
        EXPECT_EQ(b.left(2), "BM");
        EXPECT_EQ(le(b, 2, 4), static_cast<quint32>(b.size()));
        EXPECT_EQ(le(b, 10, 4), static_cast<quint32>(offset));
        EXPECT_EQ(le(b, 14, 4), 40u);
        EXPECT_EQ(le(b, 18, 4), 37u);
        EXPECT_EQ(le(b, 22, 4), 11u);  // positive height: bottom-up
        EXPECT_EQ(le(b, 28, 2), static_cast<quint32>(c.bits));
        EXPECT_EQ(le(b, 30, 4), 0u);
        const QImage back = QImage::fromData(b, "BMP");
        ASSERT_EQ(back.size(), QSize(37, 11));
        // Only the 32-bit form can give back the whole image; with 407 colours in 256 entries, the
        // 8-bit form is held to its kept point alone.
        if (c.bits == 32) {
            EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image);
            for (int i = offset + 3; i < b.size(); i += 4)
                ASSERT_EQ(b[i], 0);
            // first stored row is the bottom one
            EXPECT_EQ(le(b, offset, 4), image.pixel(0, 10) & 0xffffffu);
        } else {
            EXPECT_EQ(back.pixel(5, 2), keep);
            for (int y = 10; y >= 0; --y)  // padding bytes stay zero
                for (int pad = 37; pad < 40; ++pad)
                    ASSERT_EQ(b[offset + (10 - y) * 40 + pad], 0);
        }
    }
}

TEST(WavWriter, WritesMono16BitPcmAt44100)
{
    const std::vector<std::int16_t> samples{0, 1, -1, 32767, -32768};
    const QByteArray b = WavWriter::encode(samples);
    ASSERT_EQ(b.size(), 44 + 10);
    EXPECT_EQ(b.left(4), "RIFF");
    EXPECT_EQ(le(b, 4, 4), static_cast<quint32>(b.size() - 8));
    EXPECT_EQ(b.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(le(b, 20, 2), 1u);  // PCM
    EXPECT_EQ(le(b, 22, 2), 1u);  // channels
    EXPECT_EQ(le(b, 24, 4), 44100u);
    // Bytes a second: 44100 samples x 1 channel x 2 bytes.
    EXPECT_EQ(le(b, 28, 4), 88200u);
    EXPECT_EQ(le(b, 32, 2), 2u);
    EXPECT_EQ(le(b, 34, 2), 16u);
    EXPECT_EQ(b.mid(36, 4), "data");
    EXPECT_EQ(le(b, 40, 4), 10u);
    // le() returns -1 as 65535; the cast to 16 bits restores the sign before comparing.
    for (std::size_t i = 0; i < samples.size(); ++i)
        EXPECT_EQ(static_cast<std::int16_t>(le(b, 44 + 2 * static_cast<int>(i), 2)), samples[i]);
}

TEST(Quantizer, IsExactWhenColoursFitAndKeepsChosenColoursOtherwise)
{
    Quantizer few;
    for (QRgb c : {qRgb(1, 2, 3), qRgb(200, 0, 0), qRgb(1, 2, 4)})
        few.add(c, 5);
    const std::vector<QRgb> exact = few.palette(3);
    EXPECT_EQ(QSet<QRgb>(exact.begin(), exact.end()), (QSet<QRgb>{qRgb(1, 2, 3), qRgb(200, 0, 0), qRgb(1, 2, 4)}));

    // The same colours added in two orders give one palette.
    const QImage image = ramp(64, 48);
    // Flipping both ways feeds the same points in reverse order.
    Quantizer forward, backward;
    forward.keepExact(qRgb(156, 123, 57));
    backward.keepExact(qRgb(156, 123, 57));
    forward.addImage(image, false);
    backward.addImage(image.mirrored(true, true), false);
    const std::vector<QRgb> palette = forward.palette(16);
    EXPECT_EQ(palette, backward.palette(16));
    ASSERT_EQ(palette.size(), 16u);
    // The kept colour takes the first place and counts towards the 16.
    EXPECT_EQ(palette[0], qRgb(156, 123, 57));
}

TEST(PngIconWriter, WritesAPaletteIconThatKeepsItsClearPoints)
{
    QImage icon = ramp(32, 32).convertToFormat(QImage::Format_ARGB32);
    // Copied before the top row is cleared; setPixel detaches the shared data, so this copy stays
    // opaque.
    const QImage opaque = icon;
    for (int i = 0; i < 32; ++i)
        icon.setPixel(i, 0, qRgba(0, 0, 0, 0));
    for (const QImage& source : {opaque, icon}) {
        const QImage back = QImage::fromData(PngIconWriter::encode(source), "PNG");
        ASSERT_EQ(back.size(), QSize(32, 32));
        QSet<QRgb> colours;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb p = back.pixel(x, y);
                colours.insert(p);
                ASSERT_EQ(qAlpha(p), qAlpha(source.pixel(x, y)) == 0 ? 0 : 255);
            }
        // The source has up to 1024 colours, so this holds only if they were reduced.
        EXPECT_LE(colours.size(), 256);
    }
}
