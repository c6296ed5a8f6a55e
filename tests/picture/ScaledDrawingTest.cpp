// A picture drawn under a scaling painter from a scaled copy looks as Qt's
// own filtered drawing of it, lands on the same device pixels, and always
// shows what the picture holds now, however often it changes back and forth;
// drawn over a colour, it looks as if that colour had been painted first.

#include "platform/picture/ScaledImageCache.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

using platform::ScaledImageCache;

namespace {

// 30 x 20: a colour ramp with a transparent stripe, as a built-up canvas holds.
QImage rampPicture()
{
    QImage image(30, 20, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, x >= 12 && x < 16 ? qRgba(0, 0, 0, 0) : qRgb(x * 8, y * 12, 200));
    }
    return image;
}

QImage blankDevice()
{
    QImage device(160, 120, QImage::Format_RGB32);
    device.fill(Qt::black);
    return device;
}

QImage drawnWithCache(const ScaledImageCache& cache, const QImage& picture, const QTransform& transform,
                      std::optional<QColor> beneath = std::nullopt, QImage device = blankDevice())
{
    QPainter painter(&device);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(transform);
    cache.draw(painter, QPoint(7, 5), picture, 0, beneath);
    return device;
}

QImage deviceOf(QColor colour)
{
    QImage device = blankDevice();
    device.fill(colour);
    return device;
}

// The picture's rectangle painted in `colour` under the painter's transform.
QImage filledWith(QColor colour, const QImage& picture, const QTransform& transform, QImage device)
{
    QPainter painter(&device);
    painter.setTransform(transform);
    painter.fillRect(QRect(QPoint(7, 5), picture.size()), colour);
    return device;
}

QImage drawnByQt(const QImage& picture, const QTransform& transform)
{
    QImage device = blankDevice();
    QPainter painter(&device);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(transform);
    painter.drawImage(QPoint(7, 5), picture);
    return device;
}

int largestChannelDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

// The device pixels something was drawn on (not black).
QRect drawnArea(const QImage& device)
{
    QRect area;
    for (int y = 0; y < device.height(); ++y) {
        for (int x = 0; x < device.width(); ++x) {
            if ((device.pixel(x, y) & 0xffffff) != 0)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

// The painters' transforms the pictures are drawn under.
struct Transformed {
    const char* what;
    QTransform transform;
};
const Transformed kTransforms[] = {
    {"no scale", QTransform()},
    {"moved only", QTransform::fromTranslate(11, 3)},
    {"twice", QTransform::fromScale(2, 2)},
    {"1.8 and moved", QTransform::fromTranslate(4.5, 2).scale(1.8, 1.8)},
    {"uneven", QTransform::fromScale(2.25, 1.5)},
};

// Every colour with every transform.
std::vector<std::pair<QColor, Transformed>> cross(std::initializer_list<QColor> colours)
{
    std::vector<std::pair<QColor, Transformed>> cases;
    for (const QColor& colour : colours) {
        for (const auto& c : kTransforms)
            cases.emplace_back(colour, c);
    }
    return cases;
}

}  // namespace

TEST(ScaledDrawing, LooksLikeQtsFilteredDrawingAtItsPlaceForEveryScale)
{
    const QImage picture = rampPicture();
    for (const auto& c : kTransforms) {
        SCOPED_TRACE(c.what);
        const ScaledImageCache cache;
        const QImage ours = drawnWithCache(cache, picture, c.transform);
        const QImage qts = drawnByQt(picture, c.transform);
        const QRect area = drawnArea(ours);
        const QRect expected = drawnArea(qts);
        EXPECT_LE(std::abs(area.left() - expected.left()), 1);
        EXPECT_LE(std::abs(area.top() - expected.top()), 1);
        EXPECT_LE(std::abs(area.right() - expected.right()), 1);
        EXPECT_LE(std::abs(area.bottom() - expected.bottom()), 1);
        // Inside the picture the two filters agree closely; at its edges and
        // the stripe's they may place a blend a pixel apart.
        const QRect inside = expected.adjusted(2, 2, -2, -2);
        EXPECT_LE(largestChannelDifference(ours.copy(inside), qts.copy(inside)), 24);
        if (c.transform.type() <= QTransform::TxTranslate) {
            EXPECT_EQ(ours, qts);
        }
    }
}

TEST(ScaledDrawing, ShowsEveryChangeOfThePictureAndEveryReturnToAnEarlierOne)
{
    // Changed in place through scanLine(), as a picture builds its frames.
    QImage picture = rampPicture();
    const QImage first = picture.copy();
    const ScaledImageCache cache;
    const QTransform scale = QTransform::fromScale(2, 2);
    auto paintRow = [&](QRgb colour) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(10));
        std::fill(row, row + picture.width(), colour);
    };

    const QImage shownFirst = drawnWithCache(cache, picture, scale);
    paintRow(qRgb(255, 255, 255));
    const QImage shownSecond = drawnWithCache(cache, picture, scale);
    EXPECT_EQ(shownSecond, drawnWithCache(ScaledImageCache(), picture, scale));
    EXPECT_NE(shownSecond, shownFirst);

    picture = first.copy();  // back to the first frame's pixels
    EXPECT_EQ(drawnWithCache(cache, picture, scale), shownFirst);
    paintRow(qRgb(255, 255, 255));
    EXPECT_EQ(drawnWithCache(cache, picture, scale), shownSecond);
    paintRow(qRgb(0, 255, 0));
    EXPECT_EQ(drawnWithCache(cache, picture, scale), drawnWithCache(ScaledImageCache(), picture, scale));
}

TEST(ScaledDrawing, FollowsAChangeOfScale)
{
    const QImage picture = rampPicture();
    const ScaledImageCache cache;
    for (const double scale : {2.0, 1.5, 3.0, 2.0}) {
        SCOPED_TRACE(scale);
        const QTransform transform = QTransform::fromScale(scale, scale);
        EXPECT_EQ(drawnArea(drawnWithCache(cache, picture, transform)),
                  drawnArea(drawnWithCache(ScaledImageCache(), picture, transform)));
        EXPECT_EQ(drawnArea(drawnWithCache(cache, picture, transform)).width(), qRound(30 * scale));
    }
}

TEST(ScaledDrawing, OverAColourLooksAsThatColourPaintedFirstAndKeepsItsOwnCopies)
{
    const QImage picture = rampPicture();
    const QImage stale = deviceOf(Qt::magenta);
    // Black, the screens' own colour, and another.
    for (const auto& [red, c] : cross({QColor(Qt::red), QColor(Qt::black)})) {
        SCOPED_TRACE(c.what);
        SCOPED_TRACE(red.name().toStdString());
        const ScaledImageCache cache;
        const QImage over = drawnWithCache(cache, picture, c.transform, red, stale);
        const QImage painted = filledWith(red, picture, c.transform, stale);
        const QImage expected = drawnWithCache(ScaledImageCache(), picture, c.transform, std::nullopt, painted);
        // The colour shows through the stripe, and nothing of what was there
        // before, inside the picture's device pixels; Qt's fill and the copy
        // may round the edges apart by a pixel.
        const QRect inside = drawnArea(drawnWithCache(cache, picture, c.transform)).adjusted(1, 1, -1, -1);
        EXPECT_EQ(over.copy(inside), expected.copy(inside));
        if (c.transform.type() <= QTransform::TxTranslate) {
            EXPECT_EQ(over, expected);
        }
        // The same frame without a colour beneath is another copy.
        EXPECT_EQ(drawnWithCache(cache, picture, c.transform),
                  drawnWithCache(ScaledImageCache(), picture, c.transform));
        EXPECT_EQ(drawnWithCache(cache, picture, c.transform, red, stale), over);
    }
}
