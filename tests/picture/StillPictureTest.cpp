// Still bitmaps: both depths read bottom-up and opaque, damaged files refused
// with a named fault, and text written onto the picture in a filled cell.

#include "BmpWriter.h"
#include "platform/Error.h"
#include "platform/picture/StillPicture.h"

#include <QtEndian>
#include <gtest/gtest.h>

using platform::StillPicture;
using testing_support::BmpWriter;

namespace {

// Pixels of a 3 x 2 picture, top row first, so point (x, y) is entry y * 3 + x. The coloured
// entries have unequal channels, so a reader that swaps red and blue gets caught.
const std::vector<QRgb> sixColours{qRgb(200, 10, 20), qRgb(30, 220, 40), qRgb(50, 60, 230),
                                   qRgb(156, 123, 57), qRgb(0, 0, 0), qRgb(255, 255, 128)};

// The fallback text contains none of the fragments the refusal test searches for, so a damaged
// file that is accepted fails there. Exceptions of other types pass through.
std::string errorText(const QByteArray& bytes)
{
    try {
        StillPicture picture(bytes);
    } catch (const platform::Error& error) {
        return error.what();
    }
    return "read without error";
}

// `bytes` is a copy, so the caller's valid file stays intact for the next case. The four bytes
// from `at` on must lie inside the array, as nothing checks this.
QByteArray withU32(QByteArray bytes, int at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
    return bytes;
}

}  // namespace

TEST(StillPicture, readsBothDepthsTopRowFirstAndOpaque)
{
    // 3 x 2: the 8-bit rows carry a byte of padding each.
    const std::vector<std::uint8_t> indices{0, 1, 2, 3, 4, 5};
    const std::pair<const char*, QByteArray> files[] = {
        {"32 bits", BmpWriter::write32(3, 2, sixColours)},
        {"8 bits", BmpWriter::write8(3, 2, sixColours, indices)},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        const StillPicture picture(bytes);
        ASSERT_EQ(picture.size(), QSize(3, 2));
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) {
                // Index n picks palette entry n, so both files hold the same picture: (1, 1) is
                // entry 4, black, in each.
                EXPECT_EQ(picture.pixel(x, y), sixColours[static_cast<std::size_t>(y * 3 + x)])
                    << x << "," << y;
                EXPECT_EQ(qAlpha(picture.image().pixel(x, y)), 255) << "the fourth byte is no alpha";
            }
    }
}

TEST(StillPicture, refusesDamagedOrUnsupportedFilesNamingTheFault)
{
    const QByteArray valid32 = BmpWriter::write32(3, 2, sixColours);
    const QByteArray valid8 = BmpWriter::write8(3, 2, sixColours, {0, 1, 2, 3, 4, 5});
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* named;
    };
    // Each case damages one thing in a valid file. Header fields sit at fixed offsets: width at
    // 18, bit depth at 28, compression at 30, palette length at 46. The depth has only two bytes,
    // so writing 24 there also zeroes the lower half of the compression field, which leaves it
    // uncompressed. The palette is cut after 10 bytes, midway through its third four-byte entry.
    const Case cases[] = {
        {"empty", QByteArray(), "too short"},
        {"signature", QByteArray("BX") + valid32.mid(2), "no BM signature"},
        {"24 bits", withU32(valid32, 28, 24), "24 bits per pixel"},
        {"run-length compressed", withU32(valid8, 30, 1), "compressed"},
        {"no width", withU32(valid32, 18, 0), "size"},
        {"pixels cut short", valid32.first(valid32.size() - 1), "pixel data is truncated"},
        {"palette cut short", valid8.first(14 + 40 + 10), "palette is truncated"},
        {"palette too long", withU32(valid8, 46, 300), "more than 256"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = errorText(c.bytes);
        EXPECT_NE(text.find("Cannot read the BMP picture"), std::string::npos) << text;
        EXPECT_NE(text.find(c.named), std::string::npos) << text;
    }
}

TEST(StillPicture, refusesToReadAPointOutsideThePicture)
{
    const StillPicture picture(BmpWriter::write32(3, 2, sixColours));
    // One step past each edge. With a bare y * 3 + x, (3, 0) would give 3, a valid entry of the
    // next row, so each coordinate needs its own check.
    for (const QPoint outside : {QPoint(-1, 0), QPoint(3, 0), QPoint(0, 2), QPoint(0, -1)})
        EXPECT_THROW(picture.pixel(outside.x(), outside.y()), platform::Error);
}

// A day number on a door: the cell is filled with the wood colour, the digits
// are black and 25-pixel type (digits about 18 pixels high), and nothing
// outside the cell changes.
TEST(StillPicture, writesTextInACellFilledWithTheBackgroundFirst)
{
    const QRgb wall = qRgb(120, 30, 20);
    const QRgb wood = qRgb(156, 123, 57);
    StillPicture door(BmpWriter::write32(117, 146, std::vector<QRgb>(117 * 146, wall)));
    int changes = 0;
    door.setChangedHandler([&](QRect) { ++changes; });

    door.drawText("13", "Arial", 19, Qt::black, QColor(wood), QPoint(40, 70));

    EXPECT_EQ(changes, 1);
    // Both start null, and uniting a null rectangle with a point gives that point, so they grow
    // into bounding boxes.
    QRect cell, digits;
    for (int y = 0; y < 146; ++y)
        for (int x = 0; x < 117; ++x) {
            const QRgb point = door.pixel(x, y);
            if (point != wall)
                cell |= QRect(x, y, 1, 1);
            // Only pure black counts; blended edge points widen the cell alone.
            if (point == qRgb(0, 0, 0))
                digits |= QRect(x, y, 1, 1);
        }
    EXPECT_EQ(cell.topLeft(), QPoint(40, 70));
    EXPECT_EQ(door.pixel(40, 70), wood);
    // QRect's right and bottom are inclusive, so this is the cell's last point.
    EXPECT_EQ(door.pixel(cell.right(), cell.bottom()), wood);
    // Also fails if no black point was found, since a null rectangle is contained in nothing.
    EXPECT_TRUE(cell.contains(digits));
    EXPECT_GE(digits.height(), 16);
    EXPECT_LE(digits.height(), 20);
    EXPECT_GE(cell.height(), 25);
    EXPECT_LE(cell.height(), 32);
    EXPECT_GT(digits.width(), 12);
}
