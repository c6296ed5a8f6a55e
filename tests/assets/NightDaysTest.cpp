// The calendar's last six days, built up frame by frame as the program shows them, and
// checked for what each must be seen to do: the skeleton grows as it comes, the hand
// moves out of the grave, the ghoul catches fire only in its middle frame, the witch
// crosses the moon from right to left and leaves it alone for the long frame, and the
// greeting under the castle stays put and readable while the lightning strikes.

#include "ArtFiles.h"
#include "GifReader.h"

#include <QPointF>
#include <QRect>
#include <functional>
#include <gtest/gtest.h>
#include <cmath>

namespace {

using PointTest = std::function<bool(QRgb)>;

std::vector<QImage> shownFrames(const char* file)
{
    const ReadGif gif = readGifFile(artPath(file));
    EXPECT_TRUE(gif.ok) << file;
    return builtUpFrames(gif);
}

bool opaque(QRgb p)
{
    return qAlpha(p) == 255;
}

// The points of the image that pass the test, and where they lie.
struct Points {
    int count = 0;
    QRect bounds;
    double meanX = 0;
};

Points pointsWhere(const QImage& image, const std::function<bool(QPoint, QRgb)>& test)
{
    Points found;
    double sumX = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(QPoint(x, y), image.pixel(x, y))) {
                ++found.count;
                found.bounds |= QRect(x, y, 1, 1);
                sumX += x;
            }
    found.meanX = found.count ? sumX / found.count : 0;
    return found;
}

Points pointsWhere(const QImage& image, const PointTest& test)
{
    return pointsWhere(image, [&test](QPoint, QRgb p) { return test(p); });
}

}  // namespace

TEST(NightDays, SkeletonGrowsStepByStepUntilItFillsThePicture)
{
    const std::vector<QImage> shown = shownFrames("calendar/GIFImage26.gif");
    ASSERT_EQ(shown.size(), 20u);
    const PointTest bone = [](QRgb p) { return opaque(p) && qRed(p) > 150 && qGreen(p) > 140 && qBlue(p) > 100; };
    int lastHeight = 0;
    for (std::size_t frame : {3u, 8u, 13u, 18u, 19u}) {
        const Points bones = pointsWhere(shown[frame], bone);
        SCOPED_TRACE("frame " + std::to_string(frame + 1));
        EXPECT_GT(bones.bounds.height(), lastHeight);
        lastHeight = bones.bounds.height();
    }
    EXPECT_GE(lastHeight, 139 * 85 / 100) << "close up it must fill the picture's height";
    const Points farthest = pointsWhere(shown[3], bone);
    EXPECT_LT(farthest.bounds.height(), lastHeight / 2) << "it must start far away";
}

TEST(NightDays, GreenHandMovesInFrontOfTheStoneInEveryFrame)
{
    const std::vector<QImage> shown = shownFrames("calendar/GIFImage28.gif");
    ASSERT_EQ(shown.size(), 4u);
    const PointTest green = [](QRgb p) {
        return opaque(p) && qGreen(p) > 120 && qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 40;
    };
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        EXPECT_GT(pointsWhere(shown[i], green).count, 300);
        EXPECT_FALSE(shown[i] == shown[(i + 1) % shown.size()]) << "the hand must move on every frame";
    }
}

TEST(NightDays, GhoulBurnsInItsMiddleFrameOnly)
{
    const std::vector<QImage> shown = shownFrames("calendar/GIFImage29.gif");
    ASSERT_EQ(shown.size(), 3u);
    const PointTest fire = [](QRgb p) { return opaque(p) && qRed(p) > 220 && qGreen(p) > 60 && qBlue(p) < 90; };
    EXPECT_LT(pointsWhere(shown[0], fire).count, 20);
    EXPECT_GT(pointsWhere(shown[1], fire).count, 1500);
    EXPECT_LT(pointsWhere(shown[2], fire).count, 20);
}

TEST(NightDays, WitchCrossesTheMoonRightToLeftAndLeavesItAloneForTheLongFrame)
{
    const std::vector<QImage> shown = shownFrames("calendar/GIFImage30.gif");
    ASSERT_EQ(shown.size(), 10u);
    // Her black figure, looked for on the moon's face and out in the night beyond its
    // halo; the halo itself darkens to black at its rim.
    const QPointF moon(100, 50);
    const auto witch = [moon](QPoint at, QRgb p) {
        const double fromMoon = std::hypot(at.x() - moon.x(), at.y() - moon.y());
        return opaque(p) && std::max({qRed(p), qGreen(p), qBlue(p)}) < 24 && (fromMoon < 34 || fromMoon > 52);
    };
    EXPECT_EQ(pointsWhere(shown[5], witch).count, 0) << "the moon stands alone in the long frame";
    const Points crossing = pointsWhere(shown[0], witch);
    EXPECT_GT(crossing.count, 150) << "the first frame has her in front of the moon";
    EXPECT_TRUE(crossing.bounds.intersects(QRect(70, 20, 60, 60)));
    const Points leaving = pointsWhere(shown[4], witch);
    EXPECT_GT(leaving.count, 0);
    EXPECT_LT(leaving.bounds.right(), 60) << "she leaves at the left";
    const Points arriving = pointsWhere(shown[6], witch);
    EXPECT_GT(arriving.count, 0);
    EXPECT_GT(arriving.bounds.left(), 140) << "she comes in from the right";
    // Frames 7 to 10 and then 1 to 5 are one sweep from right to left.
    double lastX = 1e9;
    for (std::size_t frame : {6u, 7u, 8u, 9u, 0u, 1u, 2u, 3u, 4u}) {
        const double x = pointsWhere(shown[frame], witch).meanX;
        EXPECT_LT(x, lastX) << "frame " << frame + 1;
        lastX = x;
    }
}

TEST(NightDays, GreetingUnderTheCastleStaysWhiteAndStillWhileTheLightningStrikes)
{
    const std::vector<QImage> shown = shownFrames("calendar/GIFImage31.gif");
    ASSERT_EQ(shown.size(), 3u);
    const QRect greeting(0, 72, 120, 18);
    const QImage words = shown[0].copy(greeting);
    const PointTest white = [](QRgb p) { return opaque(p) && qRed(p) > 230 && qGreen(p) > 230 && qBlue(p) > 230; };
    EXPECT_GT(pointsWhere(words, white).count, 150);
    EXPECT_TRUE(shown[1].copy(greeting) == words);
    EXPECT_TRUE(shown[2].copy(greeting) == words);
    // The strike lights the sky: far more bright points above the ground than before.
    const PointTest lit = [](QRgb p) { return opaque(p) && qGray(p) > 110; };
    const QRect sky(0, 0, 120, 64);
    const int dark = pointsWhere(shown[0].copy(sky), lit).count;
    EXPECT_GT(pointsWhere(shown[1].copy(sky), lit).count, dark + 1500);
    EXPECT_GT(pointsWhere(shown[2].copy(sky), lit).count, dark + 300);
}
