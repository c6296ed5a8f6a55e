// The scaled copies of all pictures share one budget with the tables they are
// scaled by: a picture whose copy gave way, or that never got one, is scaled
// where it is repainted and looks exactly as it did from its copy; and however
// long pictures play, the pool holds no more than its budget and stops growing
// once each picture's frames have been seen.

#include "platform/picture/BilinearScaling.h"
#include "platform/picture/ScaledCopyPool.h"
#include "platform/picture/ScaledImageCache.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using platform::ScaledCopyPool;
using platform::ScaledImageCache;
using platform::BilinearScale;

namespace {

// A colour ramp with a transparent stripe; `frame` shifts its colours.
QImage framePicture(int frame, QSize size = QSize(30, 20))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool stripe = x >= 12 && x < 16;
            image.setPixel(x, y, stripe ? qRgba(0, 0, 0, 0) : qRgb((x * 8 + frame * 40) % 256, y * 12, 200));
        }
    }
    return image;
}

// The picture drawn at 7, 5 under `transform`, through `clip` (device pixels) where given.
QImage drawn(const ScaledImageCache& cache, const QImage& picture, const QTransform& transform, int frame = 0,
             std::optional<QRect> clip = std::nullopt, std::optional<QColor> beneath = std::nullopt)
{
    QImage device(160, 120, QImage::Format_RGB32);
    device.fill(Qt::black);
    QPainter painter(&device);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (clip)
        painter.setClipRect(*clip);
    painter.setTransform(transform);
    cache.draw(painter, QPoint(7, 5), picture, frame, beneath);
    return device;
}

// A fresh drawing: a cache of its own with room for a copy.
QImage drawnFresh(const QImage& picture, const QTransform& transform, int frame = 0,
                  std::optional<QRect> clip = std::nullopt, std::optional<QColor> beneath = std::nullopt)
{
    ScaledCopyPool roomy(std::size_t(1) << 20);
    return drawn(ScaledImageCache(roomy), picture, transform, frame, clip, beneath);
}

// What a picture scaled from `from` to `to` needs besides its copies.
std::size_t tablesOf(QSize from, QSize to)
{
    return BilinearScale(from, to).bytes();
}

// `other` drawn until every other picture is idle and its copy has taken their place.
void drawUntilOthersIdle(const ScaledImageCache& other, const QTransform& transform)
{
    const QImage picture = framePicture(7);
    for (std::uint64_t i = 0; i <= ScaledCopyPool::kIdleAfterDrawings + 1; ++i)
        drawn(other, picture, transform, 7);
}

// Grain on a premultiplied picture with flat and transparent patches, so that
// every channel and every kind of neighbour turns up.
QImage grainyPicture(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    std::uint32_t seed = 12345;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            const int alpha = x % 11 < 3 ? 0 : y % 7 < 2 ? 255 : int(seed >> 24);
            const auto channel = [&](int shift) { return int((seed >> shift) & 255u) * alpha / 255; };
            image.setPixel(x, y, x % 5 == 0 ? qRgba(40, 50, 60, 255) : qRgba(channel(0), channel(8), channel(16), alpha));
        }
    }
    return image;
}

// Where scaled pixel d falls in the source (lower pixel, weight of the next in
// 256ths), the centres of pixels kept apart by the scale.
std::pair<int, int> sourceTap(int d, int from, int to)
{
    const double at = (d + 0.5) * from / to - 0.5;
    if (at <= 0)
        return {0, 0};
    const int fixed = int(std::floor(at * 256 + 1e-9));
    if (fixed >> 8 >= from - 1)
        return {from - 1, 0};
    return {fixed >> 8, fixed & 255};
}

// The scaled pixel as the four source pixels around it give it: each channel
// blended across, then down, rounded down each time, then laid on `beneath`
// as Qt draws a premultiplied pixel over a colour.
QRgb referencePixel(const QImage& source, QSize scaled, QPoint at, std::optional<QRgb> beneath)
{
    const auto [x, across] = sourceTap(at.x(), source.width(), scaled.width());
    const auto [y, down] = sourceTap(at.y(), source.height(), scaled.height());
    const int right = std::min(x + 1, source.width() - 1);
    const int below = std::min(y + 1, source.height() - 1);
    const auto mix = [](int a, int b, int weight) { return (a * (256 - weight) + b * weight) >> 8; };
    int channels[4];
    for (int shift = 0; shift < 32; shift += 8) {
        const auto channel = [&](int px, int py) { return int((source.pixel(px, py) >> shift) & 255u); };
        channels[shift / 8] = mix(mix(channel(x, y), channel(right, y), across),
                                  mix(channel(x, below), channel(right, below), across), down);
    }
    const QRgb pixel = qRgba(channels[2], channels[1], channels[0], channels[3]);
    if (!beneath)
        return pixel;
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(*beneath);
    QImage top(1, 1, QImage::Format_ARGB32_Premultiplied);
    top.setPixel(0, 0, pixel);
    QPainter(&one).drawImage(0, 0, top);
    return one.pixel(0, 0);
}

const QTransform kScales[] = {QTransform::fromScale(2, 2), QTransform::fromTranslate(4.5, 2).scale(1.8, 1.8),
                              QTransform::fromScale(3.6, 3.6), QTransform::fromScale(2.25, 1.5),
                              QTransform::fromScale(0.75, 0.75)};

}  // namespace

TEST(BilinearScaling, EachScaledPixelBlendsItsFourSourceNeighboursChannelByChannel)
{
    const QImage picture = grainyPicture(QSize(37, 23));
    for (const QSize size : {QSize(67, 41), QSize(74, 46), QSize(25, 17), QSize(37, 23), QSize(130, 29)}) {
        for (const std::optional<QRgb> beneath :
             {std::optional<QRgb>(), std::optional<QRgb>(qRgb(0, 0, 0)), std::optional<QRgb>(qRgb(90, 160, 30))}) {
            SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height()
                                            << (beneath ? " on " + QColor(*beneath).name().toStdString() : ""));
            const QImage scaled = BilinearScale(picture.size(), size).part(picture, QRect(QPoint(), size), beneath);
            int wrong = 0;
            for (int y = 0; y < size.height(); ++y) {
                for (int x = 0; x < size.width(); ++x)
                    wrong += scaled.pixel(x, y) != referencePixel(picture, size, QPoint(x, y), beneath);
            }
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST(BilinearScaling, APartScaledAloneEqualsThatPartOfTheWholeForEveryScale)
{
    const QImage picture = framePicture(0);
    for (const QSize size : {QSize(54, 36), QSize(108, 72), QSize(61, 29), QSize(22, 15)}) {
        for (const std::optional<QRgb> beneath : {std::optional<QRgb>(), std::optional<QRgb>(qRgb(255, 0, 0))}) {
            SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height() << (beneath ? " on red" : ""));
            const QImage whole = BilinearScale(picture.size(), size).part(picture, QRect(QPoint(), size), beneath);
            for (const QRect part : {QRect(0, 0, 5, 3), QRect(9, 4, 11, 7), QRect(size.width() - 6, size.height() - 4, 6, 4),
                                     QRect(QPoint(), size)})
                EXPECT_EQ(BilinearScale(picture.size(), size).part(picture, part, beneath), whole.copy(part));
        }
    }
}

TEST(ScaledCopyPool, APictureRepaintedInPartWithoutACopyLooksAsFromItsCopy)
{
    const QImage picture = framePicture(0);
    for (const QTransform& transform : kScales) {
        SCOPED_TRACE(testing::Message() << transform.m11() << " x " << transform.m22());
        for (const QRect clip : {QRect(20, 15, 9, 13), QRect(0, 0, 160, 120), QRect(33, 9, 1, 40)}) {
            ScaledCopyPool full(0);  // no room at all: every drawing scales what it repaints
            for (const std::optional<QColor> beneath : {std::optional<QColor>(), std::optional<QColor>(Qt::blue)})
                EXPECT_EQ(drawn(ScaledImageCache(full), picture, transform, 0, clip, beneath),
                          drawnFresh(picture, transform, 0, clip, beneath));
        }
    }
}

TEST(ScaledCopyPool, AFrameDrawnAfterItsCopyGaveWayEqualsAFreshDrawing)
{
    const QTransform transform = QTransform::fromTranslate(4.5, 2).scale(1.8, 1.8);
    const QImage picture = framePicture(0);
    // Room for one picture's scaled copy only, besides both pictures' tables.
    const std::size_t oneCopy = 54 * 36 * 4;
    const std::size_t tables = tablesOf(picture.size(), QSize(54, 36));
    ScaledCopyPool pool(oneCopy + 2 * tables);
    const ScaledImageCache cache(pool);
    const QImage fromCopy = drawn(cache, picture, transform);
    ASSERT_EQ(pool.copies(), 1U);

    const ScaledImageCache other(pool);
    drawUntilOthersIdle(other, transform);
    ASSERT_EQ(pool.copies(), 1U);  // the other picture's copy in its place
    ASSERT_EQ(pool.bytes(), oneCopy + 2 * tables);
    for (const std::optional<QRect> clip : {std::optional<QRect>(), std::optional<QRect>(QRect(25, 18, 17, 9))}) {
        EXPECT_EQ(drawn(cache, picture, transform, 0, clip), drawnFresh(picture, transform, 0, clip));
    }
    EXPECT_EQ(drawn(cache, picture, transform), fromCopy);
}

TEST(ScaledCopyPool, CopiesOfPicturesStillPlayingStayWhileAnotherPictureHasNoRoom)
{
    const QTransform transform = QTransform::fromScale(2, 2);
    const QImage picture = framePicture(0);
    ScaledCopyPool pool(60 * 40 * 4 + 2 * tablesOf(picture.size(), QSize(60, 40)));
    const ScaledImageCache playing(pool);
    const ScaledImageCache newcomer(pool);
    for (int round = 0; round < 3 * int(ScaledCopyPool::kIdleAfterDrawings); ++round) {
        drawn(playing, picture, transform);
        EXPECT_EQ(drawn(newcomer, framePicture(3), transform, 3), drawnFresh(framePicture(3), transform, 3));
    }
    EXPECT_EQ(pool.copies(), 1U);
    EXPECT_EQ(pool.bytes(), pool.budget());
}

TEST(ScaledCopyPool, HoldsNoMoreThanItsBudgetAndStopsGrowingOnceEveryFrameWasSeen)
{
    // Nineteen pictures of several frames each, playing together as on the
    // calendar, then a second screen's pictures, then the first again: far
    // more frames than the budget holds.
    const QTransform transform = QTransform::fromScale(3.6, 3.6);
    ScaledCopyPool pool(std::size_t(256) << 10);
    std::vector<std::unique_ptr<ScaledImageCache>> calendar, start;
    for (int i = 0; i < 19; ++i)
        calendar.push_back(std::make_unique<ScaledImageCache>(pool));
    for (int i = 0; i < 5; ++i)
        start.push_back(std::make_unique<ScaledImageCache>(pool));
    std::vector<QImage> frames;
    for (int frame = 0; frame < 6; ++frame)
        frames.push_back(framePicture(frame, QSize(24, 16)));
    const auto play = [&](const std::vector<std::unique_ptr<ScaledImageCache>>& pictures) {
        for (int frame = 0; frame < 6; ++frame) {
            for (const auto& picture : pictures)
                drawn(*picture, frames[std::size_t(frame)], transform, frame);
        }
    };

    std::vector<std::size_t> afterShowing;
    for (int showing = 0; showing < 40; ++showing) {
        for (int pass = 0; pass < 5; ++pass) {
            play(calendar);
            EXPECT_LE(pool.bytes(), pool.budget());
        }
        afterShowing.push_back(pool.bytes());
        for (int pass = 0; pass < 20; ++pass)
            play(start);
        EXPECT_LE(pool.bytes(), pool.budget());
    }
    EXPECT_GT(afterShowing.front(), pool.budget() / 2);  // the budget is used, not left empty
    for (std::size_t showing = 1; showing < afterShowing.size(); ++showing)
        EXPECT_EQ(afterShowing[showing], afterShowing[1]) << "after showing " << showing + 1;
}

TEST(ScaledCopyPool, CountsEachPicturesTablesAndScaledCopiesWithinTheBudgetAndHoldsNoSecondSource)
{
    const QImage picture = framePicture(0);
    const std::size_t copy = 60 * 40 * 4;
    const std::size_t tables = tablesOf(picture.size(), QSize(60, 40));
    ScaledCopyPool pool(copy + tables + tables / 2);
    auto first = std::make_unique<ScaledImageCache>(pool);
    drawn(*first, picture, QTransform::fromScale(2, 2));
    ASSERT_EQ(pool.copies(), 1U);
    EXPECT_EQ(pool.bytes(), copy + tables);
    // The copy is known by its source's fingerprint, so the picture's next
    // change writes into its pixels in place instead of copying them first.
    EXPECT_TRUE(picture.isDetached());

    // Scaled anew, the tables of the old scale go with its copy.
    drawn(*first, picture, QTransform::fromScale(1.5, 1.5));
    EXPECT_EQ(pool.bytes(), 45 * 30 * 4 + tablesOf(picture.size(), QSize(45, 30)));
    drawn(*first, picture, QTransform::fromScale(2, 2));
    ASSERT_EQ(pool.copies(), 1U);

    // A second picture, still playing beside the first, has no room for its
    // tables but where the first one's copy was: the copy gives way, and the
    // second is drawn as freshly.
    const ScaledImageCache second(pool);
    const QImage other = framePicture(3);
    EXPECT_EQ(drawn(second, other, QTransform::fromScale(2, 2), 3), drawnFresh(other, QTransform::fromScale(2, 2), 3));
    EXPECT_EQ(pool.copies(), 0U);
    EXPECT_EQ(pool.bytes(), 2 * tables);
    EXPECT_EQ(drawn(*first, picture, QTransform::fromScale(2, 2)), drawnFresh(picture, QTransform::fromScale(2, 2)));

    first.reset();
    EXPECT_EQ(pool.bytes(), tables);
}

TEST(ScaledCopyPool, APictureGoneOrScaledAnewLeavesNoCopyBehind)
{
    ScaledCopyPool pool(std::size_t(1) << 20);
    const QImage picture = framePicture(0);
    {
        const ScaledImageCache cache(pool);
        drawn(cache, picture, QTransform::fromScale(2, 2));
        drawn(cache, picture, QTransform::fromScale(2, 2), 0, std::nullopt, QColor(Qt::red));
        EXPECT_EQ(pool.copies(), 2U);
        drawn(cache, picture, QTransform::fromScale(3, 3));
        EXPECT_EQ(pool.copies(), 1U);
    }
    EXPECT_EQ(pool.copies(), 0U);
    EXPECT_EQ(pool.bytes(), 0U);
}
