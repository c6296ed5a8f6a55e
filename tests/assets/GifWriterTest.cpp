// The GIF writer must put every block of a picture into the file as described, and the
// colours through with as little loss as 255 entries allow.

#include "GifReader.h"
#include "GifWriter.h"

#include <gtest/gtest.h>
#include <stdexcept>

using artgen::GifFrame;
using artgen::GifSpec;
using artgen::GifWriter;

namespace {

// A frame whose every point has its own colour, so a mixed-up row or index shows.
QImage distinctColours(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // 13 and 17 are odd, so up to 256 points a side red differs in every column and green in every
    // row, even after the cut to 8 bits. With seed 3, point (1, 2) gets red 133, green 55 and blue
    // 5.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 13 + seed * 40) & 0xff, (y * 17 + seed * 7) & 0xff, (x * y + seed) & 0xff));
    return image;
}

// Looks the index up in the table without regard to transparency, so tests with clear points
// compare the index itself for those.
QRgb decodedColour(const ReadFrame& frame, int x, int y)
{
    return frame.table[static_cast<std::size_t>(frame.indexAt(x, y))];
}

GifSpec oneFrame(const QImage& image, bool transparentFlag)
{
    GifSpec spec;
    spec.size = image.size();
    GifFrame frame;
    frame.image = image;
    frame.transparentFlag = transparentFlag;
    spec.frames.push_back(frame);
    return spec;
}

}  // namespace

TEST(GifWriter, WritesEveryFrameWithItsOwnBlocksAndExactColours)
{
    // One row for each frame. Together they cover disposals 0 to 3 and delays up to 65535, the
    // most 16 bits hold. The last has no control block, so its delay, disposal and transparency
    // must be the empty ones: the file has no other place for them.
    struct Case {
        QRect rect;
        int delay, disposal;
        bool transparent, local, interlaced, controlBlock;
    };
    // Heights of 13 and 1 test the interlace passes where they run short.
    const Case cases[] = {
        {{0, 0, 12, 9}, 200, 0, false, false, false, true},
        {{3, 2, 7, 13}, 7, 1, true, false, true, true},
        {{1, 1, 10, 5}, 0, 2, true, true, false, true},
        {{0, 4, 12, 1}, 65535, 3, false, true, true, true},
        {{2, 0, 4, 4}, 0, 0, false, false, false, false},
    };
    GifSpec spec;
    // Every rectangle fits this screen; the second ends exactly at its bottom edge, 2 + 13 = 15.
    spec.size = {12, 15};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        GifFrame f;
        f.image = distinctColours(c.rect.width(), c.rect.height(), static_cast<int>(i));
        // A flagged frame gets one clear point, so the transparent index is really used.
        if (c.transparent)
            f.image.setPixel(0, 0, qRgba(0, 0, 0, 0));
        f.offset = c.rect.topLeft();
        f.delay = c.delay;
        f.disposal = c.disposal;
        f.transparentFlag = c.transparent;
        f.localColourTable = c.local;
        f.interlaced = c.interlaced;
        f.hasControlBlock = c.controlBlock;
        spec.frames.push_back(f);
    }

    const ReadGif gif = readGif(GifWriter::encode(spec));
    ASSERT_TRUE(gif.ok);
    EXPECT_EQ(gif.version, "GIF89a");
    EXPECT_EQ(gif.width, 12);
    EXPECT_EQ(gif.height, 15);
    EXPECT_TRUE(gif.globalTable);
    ASSERT_EQ(gif.frames.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        const ReadFrame& f = gif.frames[i];
        EXPECT_EQ(f.rect, c.rect);
        EXPECT_EQ(f.hasControlBlock, c.controlBlock);
        EXPECT_EQ(f.delay, c.controlBlock ? c.delay : 0);
        EXPECT_EQ(f.disposal, c.disposal);
        EXPECT_EQ(f.transparentIndex >= 0, c.transparent);
        EXPECT_EQ(f.localTable, c.local);
        EXPECT_EQ(f.interlaced, c.interlaced);
        EXPECT_LE(f.table.size(), 256u);
        const QImage& original = spec.frames[i].image;
        // The frames without a local table share the global one and have at most 108 + 90 + 16 =
        // 214 colours together. Nothing needs reducing, so every opaque colour can be compared
        // exactly.
        for (int y = 0; y < c.rect.height(); ++y)
            for (int x = 0; x < c.rect.width(); ++x) {
                if (qAlpha(original.pixel(x, y)) == 0 && c.transparent)
                    ASSERT_EQ(f.indexAt(x, y), f.transparentIndex);
                else
                    ASSERT_EQ(decodedColour(f, x, y), original.pixel(x, y)) << x << "," << y;
            }
    }
}

TEST(GifWriter, ReducesManyColoursToAPaletteWithAFreeTransparentSlot)
{
    QImage image(64, 64, QImage::Format_ARGB32);
    // Every ninth diagonal is clear, and each opaque point has a colour of its own through x * 4
    // and y * 4, so a table cannot hold them all.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, (x + y) % 9 == 0 ? qRgba(0, 0, 0, 0) : qRgb(x * 4, y * 4, 255 - x * 2));

    const QByteArray bytes = GifWriter::encode(oneFrame(image, true));
    // Choosing the palette must be repeatable: the same picture gives the same bytes.
    EXPECT_EQ(bytes, GifWriter::encode(oneFrame(image, true)));
    const ReadGif gif = readGif(bytes);
    ASSERT_TRUE(gif.ok);
    const ReadFrame& f = gif.frames.at(0);
    ASSERT_GE(f.transparentIndex, 0);
    ASSERT_LE(f.table.size(), 256u);
    double error = 0;
    int opaque = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb want = image.pixel(x, y);
            if (qAlpha(want) == 0) {
                ASSERT_EQ(f.indexAt(x, y), f.transparentIndex);
                continue;
            }
            // The other direction: an opaque point that took the transparent index would be a hole
            // in the picture.
            ASSERT_NE(f.indexAt(x, y), f.transparentIndex);
            const QRgb got = decodedColour(f, x, y);
            error += std::abs(qRed(got) - qRed(want)) + std::abs(qGreen(got) - qGreen(want)) +
                     std::abs(qBlue(got) - qBlue(want));
            ++opaque;
        }
    // 4096 colours in 255 entries: a smooth ramp must stay within a few steps on average.
    EXPECT_LT(error / opaque, 12.0);
}

namespace {

// A smooth two-way ramp of 16384 colours: far more than a table holds.
QImage smoothRamp()
{
    // No channel wraps round: green ends at 63 * 4 = 252 and blue at 96 + 63 = 159, so the ramp
    // has no sudden jump.
    QImage image(256, 64, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x, y * 4, 96 + y));
    return image;
}

// How far, on average over 8x8 blocks, the decoded frame's block colour lies from the
// source's: what the eye sees of a gradient from a step back.
double blockError(const QImage& source, const ReadFrame& frame)
{
    double error = 0;
    int blocks = 0;
    // Only whole blocks count; 256 by 64 points give 32 * 8 = 256 of them. The source must be at
    // least 8 by 8, or there is nothing to divide by at the end.
    for (int by = 0; by + 8 <= source.height(); by += 8)
        for (int bx = 0; bx + 8 <= source.width(); bx += 8) {
            long want[3] = {0, 0, 0}, got[3] = {0, 0, 0};
            for (int y = by; y < by + 8; ++y)
                for (int x = bx; x < bx + 8; ++x) {
                    const QRgb s = source.pixel(x, y), d = decodedColour(frame, x, y);
                    want[0] += qRed(s), want[1] += qGreen(s), want[2] += qBlue(s);
                    got[0] += qRed(d), got[1] += qGreen(d), got[2] += qBlue(d);
                }
            // The sums are subtracted before the absolute value is taken, so errors of opposite
            // sign cancel within a block. If the source is 100 throughout, half the points at 96
            // and half at 104 give 0, while all 64 at 96 give 256 / 64 = 4.
            for (int c = 0; c < 3; ++c)
                error += std::abs(double(got[c] - want[c])) / 64;
            ++blocks;
        }
    return error / blocks;
}

GifSpec dithered(GifSpec spec)
{
    for (GifFrame& frame : spec.frames)
        frame.dithered = true;
    return spec;
}

}  // namespace

TEST(GifWriter, DitheringKeepsAGradientsColourOverEachSmallAreaWhereEntriesAreFewer)
{
    const QImage ramp = smoothRamp();
    const ReadGif plain = readGif(GifWriter::encode(oneFrame(ramp, false)));
    const QByteArray bytes = GifWriter::encode(dithered(oneFrame(ramp, false)));
    EXPECT_EQ(bytes, GifWriter::encode(dithered(oneFrame(ramp, false))));
    const ReadGif mixed = readGif(bytes);
    ASSERT_TRUE(plain.ok && mixed.ok);
    const double stepped = blockError(ramp, plain.frames.at(0));
    const double smooth = blockError(ramp, mixed.frames.at(0));
    // The bound is relative to the same ramp without dithering, so it asks for a gain, not for a
    // certain palette.
    EXPECT_LT(smooth, stepped * 0.5) << "plain " << stepped << ", dithered " << smooth;
    // The pattern mixes neighbouring entries only: no point strays far from its colour.
    for (int y = 0; y < ramp.height(); ++y)
        for (int x = 0; x < ramp.width(); ++x) {
            const QRgb want = ramp.pixel(x, y), got = decodedColour(mixed.frames.at(0), x, y);
            // The limit is on the sum of the three channels: 20 off in each makes 60 and fails.
            ASSERT_LT(std::abs(qRed(got) - qRed(want)) + std::abs(qGreen(got) - qGreen(want)) +
                          std::abs(qBlue(got) - qBlue(want)), 60)
                << x << "," << y;
        }
}

// Compared point by point, because an average such as blockError could hide points that were
// swapped for neighbouring colours.
TEST(GifWriter, DitheringLeavesColoursTheTableHoldsExact)
{
    const QImage image = distinctColours(15, 16, 3);  // 240 colours: all fit
    const ReadGif gif = readGif(GifWriter::encode(dithered(oneFrame(image, false))));
    ASSERT_TRUE(gif.ok);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(decodedColour(gif.frames.at(0), x, y), image.pixel(x, y)) << x << "," << y;
}

TEST(GifWriter, DitheringFollowsThePlaceOnTheScreenSoARepaintedPartLinesUp)
{
    const QImage ramp = smoothRamp();
    GifSpec spec = oneFrame(ramp, false);
    GifFrame part;
    // 37 and 11 are odd, so a pattern with an even period counted from the part's own corner would
    // fall out of step with the whole picture.
    part.offset = QPoint(37, 11);
    part.image = ramp.copy(QRect(part.offset, QSize(50, 30)));
    part.disposal = 1;
    spec.frames.push_back(part);
    const ReadGif gif = readGif(GifWriter::encode(dithered(spec)));
    ASSERT_TRUE(gif.ok);
    ASSERT_EQ(gif.frames.size(), 2u);
    const ReadFrame& whole = gif.frames[0];
    const ReadFrame& repaint = gif.frames[1];
    // Point (0, 0) of the part lies at (37, 11) of the whole, and both have the same source colour
    // there, so the indexes must agree.
    for (int y = 0; y < repaint.rect.height(); ++y)
        for (int x = 0; x < repaint.rect.width(); ++x)
            ASSERT_EQ(repaint.indexAt(x, y), whole.indexAt(x + 37, y + 11)) << x << "," << y;
}

// 16 by 16 points have 256 different colours, which alone would fill a table. The flag needs an
// entry of its own, so the picture must make do with at most 255.
TEST(GifWriter, GivesAFlaggedFrameWithoutClearPointsAnIndexNoPointUses)
{
    const ReadGif gif = readGif(GifWriter::encode(oneFrame(distinctColours(16, 16, 3), true)));
    ASSERT_TRUE(gif.ok);
    const ReadFrame& f = gif.frames.at(0);
    ASSERT_GE(f.transparentIndex, 0);
    EXPECT_FALSE(f.usesIndex(f.transparentIndex));
}

TEST(GifWriter, WritesLoopCountCommentsAndForeignApplicationBlock)
{
    struct Case {
        int loops;
        std::vector<std::string> comments;
        bool extra;
    };
    // A loop count of 0 must still be written, since the reader reports -1 when the block is
    // absent; 65535 is the most two bytes hold. The comment of 300 characters does not fit one
    // sub-block of 255 and goes on in a second, yet must count as one comment.
    const Case cases[] = {{0, {}, false}, {32760, {"one", std::string(300, 'x')}, true}, {65535, {"c"}, false}};
    for (const Case& c : cases) {
        GifSpec spec = oneFrame(distinctColours(4, 4, 0), false);
        spec.loops = c.loops;
        spec.comments = c.comments;
        spec.extraApplicationExtension = c.extra;
        const ReadGif gif = readGif(GifWriter::encode(spec));
        ASSERT_TRUE(gif.ok);
        EXPECT_EQ(gif.loops, c.loops);
        EXPECT_EQ(gif.comments, static_cast<int>(c.comments.size()));
        EXPECT_EQ(gif.otherApplications, c.extra ? 1 : 0);
    }
}

TEST(GifWriter, RefusesPicturesItCannotWrite)
{
    const auto base = [] {
        GifSpec spec = oneFrame(distinctColours(4, 4, 0), false);
        spec.size = {8, 8};
        return spec;
    };
    // Each copy starts as a 4 by 4 picture on an 8 by 8 screen and gets one fault below, so a
    // refusal points to that fault.
    std::vector<GifSpec> bad(6, base());
    bad[0].frames.clear();
    bad[1].frames[0].offset = {5, 0};  // reaches past the right edge
    bad[2].frames[0].offset = {0, -1};
    // One more than a 16-bit delay field holds.
    bad[3].frames[0].delay = 65536;
    bad[4].loops = -1;
    bad[5].frames[0].image = QImage();
    for (std::size_t i = 0; i < bad.size(); ++i)
        EXPECT_THROW(GifWriter::encode(bad[i]), std::runtime_error) << "case " << i;
}
