// The buttons, the door, the icons and the sounds as the program and the desktop read them.

#include "ArtFiles.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Signed fields, so a top-down bitmap would show a negative height: 0xffffffd4 reads as -44.
struct BmpHeader {
    int dataOffset, width, height, bits, compression, coloursUsed;
};

// Reads up to byte 49, so callers first make sure the 54 bytes of both headers are there.
BmpHeader bmpHeader(const QByteArray& b)
{
    return {static_cast<int>(littleEndian(b, 10, 4)), static_cast<int>(littleEndian(b, 18, 4)),
            static_cast<int>(littleEndian(b, 22, 4)), static_cast<int>(littleEndian(b, 28, 2)),
            static_cast<int>(littleEndian(b, 30, 4)), static_cast<int>(littleEndian(b, 46, 4))};
}

// Colour of a point of a 32-bit bottom-up bitmap, counted from the top left.
QRgb point32(const QByteArray& b, const BmpHeader& h, int x, int y)
{
    // Rows are stored from the bottom, and at 4 bytes a point they need no padding. With width
    // 189, height 44 and data at 54, point (0, 0) lies at 54 + 43 * 189 * 4 = 32562.
    const int at = h.dataOffset + ((h.height - 1 - y) * h.width + x) * 4;
    return qRgb(static_cast<quint8>(b[at + 2]), static_cast<quint8>(b[at + 1]), static_cast<quint8>(b[at]));
}

QRgb point8(const QByteArray& b, const BmpHeader& h, int x, int y)
{
    // Rows are padded to a multiple of 4 bytes: a width of 117 takes (117 + 3) / 4 * 4 = 120.
    const int rowSize = (h.width + 3) / 4 * 4;
    const int index = static_cast<quint8>(b[h.dataOffset + (h.height - 1 - y) * rowSize + x]);
    // The colour table follows the two headers of 14 and 40 bytes, with four bytes an entry and
    // blue first.
    const int at = 54 + 4 * index;
    return qRgb(static_cast<quint8>(b[at + 2]), static_cast<quint8>(b[at + 1]), static_cast<quint8>(b[at]));
}

}  // namespace

TEST(StillArt, ButtonsAre32BitBottomUpBitmapsWithTheLabelColourAndBlackCorners)
{
    const char* buttons[] = {"start/Image1.bmp", "start/Image2.bmp", "start/Image3.bmp", "start/Image4.bmp",
                             "game/Image1.bmp",  "game/Image2.bmp",  "game/Image3.bmp"};
    QSet<QByteArray> distinct;
    for (const char* file : buttons) {
        SCOPED_TRACE(file);
        const QByteArray b = artBytes(file);
        ASSERT_GE(b.size(), 54);
        ASSERT_EQ(b.left(2), "BM");
        const BmpHeader h = bmpHeader(b);
        EXPECT_EQ(h.width, 189);
        EXPECT_EQ(h.height, 44);  // positive: rows bottom-up
        EXPECT_EQ(h.bits, 32);
        EXPECT_EQ(h.compression, 0);
        // An exact size, so the point loop and the corner lookups below stay inside the array.
        ASSERT_EQ(b.size(), h.dataOffset + 189 * 44 * 4);
        bool labelColour = false;
        for (int i = h.dataOffset; i < b.size(); i += 4) {
            ASSERT_EQ(b[i + 3], 0) << "fourth byte at " << i;
            // Read low byte first, a point with blue 0x80, green 0xff, red 0xff and a zero fourth
            // byte gives 0x00ffff80.
            labelColour = labelColour || littleEndian(b, i, 4) == 0xffff80u;
        }
        EXPECT_TRUE(labelColour) << "no point in the light yellow of the label";
        for (const QPoint corner : {QPoint(0, 0), QPoint(188, 0), QPoint(0, 43), QPoint(188, 43)})
            EXPECT_EQ(point32(b, h, corner.x(), corner.y()), qRgb(0, 0, 0));
        distinct.insert(b);
    }
    // This is the one pair that must be equal, which is why seven files leave six in the set.
    EXPECT_EQ(artBytes("game/Image1.bmp"), artBytes("start/Image3.bmp")) << "both read Ende";
    EXPECT_EQ(distinct.size(), 6) << "six different labels";
}

TEST(StillArt, DoorIsAn8BitBitmapWhoseWoodAt38_44IsTheNumbersBackground)
{
    const QByteArray b = artBytes("calendar/tuerimage.bmp");
    ASSERT_GE(b.size(), 54);
    ASSERT_EQ(b.left(2), "BM");
    const BmpHeader h = bmpHeader(b);
    EXPECT_EQ(h.width, 117);
    EXPECT_EQ(h.height, 146);
    EXPECT_EQ(h.bits, 8);
    EXPECT_EQ(h.compression, 0);
    // 0 is the format's way of saying that an 8-bit picture has the full 256 entries.
    EXPECT_TRUE(h.coloursUsed == 256 || h.coloursUsed == 0);
    // point8 takes the table to start at byte 54, and 256 entries of 4 bytes then put the points
    // at 54 + 1024 = 1078.
    ASSERT_EQ(h.dataOffset, 54 + 256 * 4);
    ASSERT_EQ(b.size(), h.dataOffset + 120 * 146);
    EXPECT_EQ(point8(b, h, 38, 44), qRgb(156, 123, 57));
    for (const QPoint corner : {QPoint(0, 0), QPoint(116, 0), QPoint(0, 145), QPoint(116, 145)})
        EXPECT_EQ(point8(b, h, corner.x(), corner.y()), qRgb(0, 0, 0));
}

TEST(StillArt, IconsArePaletteImagesOpaqueOrClearAroundTheFigure)
{
    struct Case {
        const char* file;
        int size;
        bool transparent;
    };
    const Case cases[] = {{"icons/MAINICON-16.png", 16, false},   {"icons/MAINICON-24.png", 24, false},
                          {"icons/MAINICON.png", 32, false},      {"icons/MAINICON-48.png", 48, false},
                          {"icons/MAINICON-64.png", 64, false},   {"icons/MAINICON-128.png", 128, false},
                          {"icons/MAINICON-256.png", 256, false}, {"icons/kalender.png", 32, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QImage icon(artPath(c.file));
        ASSERT_EQ(icon.size(), QSize(c.size, c.size));
        // pixel() gives the colour with its alpha, so clear points count here as well.
        QSet<QRgb> colours;
        bool clear = false;
        for (int y = 0; y < c.size; ++y)
            for (int x = 0; x < c.size; ++x) {
                colours.insert(icon.pixel(x, y));
                clear = clear || qAlpha(icon.pixel(x, y)) == 0;
            }
        EXPECT_LE(colours.size(), 256);
        // A single clear point is enough to set the flag, so an icon listed as not transparent
        // must have none at all.
        EXPECT_EQ(clear, c.transparent);
        if (c.transparent) {
            EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "the corner lies around the figure";
            EXPECT_GT(colours.size(), 2) << "a figure must be drawn";
        }
    }
}

TEST(StillArt, SoundsAre16BitPcmAt44100OfTheirLength)
{
    struct Case {
        const char* file;
        double shortest, longest;  // seconds
    };
    const Case cases[] = {{"sounds/shoot1.wav", 0.05, 0.5}, {"sounds/Creak.wav", 1.0, 2.0},
                          {"sounds/gewitter.wav", 3.0, 6.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QByteArray b = artBytes(c.file);
        ASSERT_GE(b.size(), 44);
        EXPECT_EQ(b.left(4), "RIFF");
        EXPECT_EQ(b.mid(8, 4), "WAVE");
        EXPECT_EQ(littleEndian(b, 20, 2), 1u);
        const quint32 channels = littleEndian(b, 22, 2);
        EXPECT_TRUE(channels == 1 || channels == 2);
        EXPECT_EQ(littleEndian(b, 24, 4), 44100u);
        EXPECT_EQ(littleEndian(b, 34, 2), 16u);
        // The length is read at byte 40 on the ground that the data chunk follows the format chunk
        // directly; another chunk in between would move it.
        ASSERT_EQ(b.mid(36, 4), "data");
        // Two bytes a sample for each channel: 88200 bytes are 1 second in mono and half a second
        // in stereo.
        const double seconds = littleEndian(b, 40, 4) / (2.0 * channels * 44100.0);
        EXPECT_GE(seconds, c.shortest);
        EXPECT_LE(seconds, c.longest);
    }
}
