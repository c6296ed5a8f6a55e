#include "platform/picture/ScaledImageCache.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>

namespace platform {
namespace {

bool scalesOnly(const QTransform& transform)
{
    return transform.type() == QTransform::TxScale && transform.m11() > 0 && transform.m22() > 0;
}

// The device pixels the image covers, its edges rounded to whole pixels.
QRect deviceArea(const QTransform& device, QPoint topLeft, QSize size)
{
    const QRectF exact = device.mapRect(QRectF(topLeft, size));
    const QPoint from(qRound(exact.left()), qRound(exact.top()));
    const QPoint to(qRound(exact.right()), qRound(exact.bottom()));
    return QRect(from, to - QPoint(1, 1));
}

// The device pixels of `area` that the painter's clip lets through.
QRect repaintedPart(const QPainter& painter, const QRect& area)
{
    if (!painter.hasClipping())
        return area;
    return area & painter.deviceTransform().mapRect(painter.clipBoundingRect()).toAlignedRect();
}

// Rows of a picture without a copy scaled at a time: up to 64, as many as
// keep a band's pixels under the 128 KiB from which the C library takes
// blocks from the system (ScaledCopyPool), so that the bands of every repaint
// come from its heap and go back to it instead of to the system and back.
int bandRowsFor(int width)
{
    constexpr int kLargestBandBytes = 124 * 1024;  // with room for the image's own header
    return std::clamp(kLargestBandBytes / (std::max(width, 1) * 4), 8, 64);
}

std::size_t bytesOf(QSize size)
{
    return static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height()) * 4;
}

}  // namespace

ScaledImageCache::ScaledImageCache(ScaledCopyPool& pool) : pool_(pool) {}

ScaledImageCache::~ScaledImageCache()
{
    pool_.forget(this);
}

void ScaledImageCache::draw(QPainter& painter, QPoint topLeft, const QImage& image, int frame,
                            std::optional<QColor> beneath) const
{
    // An image without an alpha channel covers whatever lies beneath.
    if (!image.hasAlphaChannel())
        beneath.reset();
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxTranslate && scalesOnly(device)) {
        drawScaled(painter, topLeft, image, frame, beneath ? std::optional<QRgb>(beneath->rgb()) : std::nullopt);
        return;
    }
    if (beneath)
        painter.fillRect(QRect(topLeft, image.size()), *beneath);
    if (device.type() <= QTransform::TxTranslate)
        drawUnfiltered(painter, topLeft, image, image.rect());
    else
        painter.drawImage(topLeft, image);
}

void ScaledImageCache::drawScaled(QPainter& painter, QPoint topLeft, const QImage& image, int frame,
                                  std::optional<QRgb> beneath) const
{
    const QRect area = deviceArea(painter.deviceTransform(), topLeft, image.size());
    const QRect part = repaintedPart(painter, area);
    if (part.isEmpty())
        return;
    if (!scale_ || scale_->to() != area.size() || scale_->from() != image.size()) {
        pool_.forget(this);
        scale_.emplace(image.size(), area.size());
        pool_.keepTables(this, scale_->bytes());
    }
    painter.save();
    // Put down in device pixels: whatever maps the painter's coordinates
    // there (the view's scale, the widget's place in the window) is undone.
    painter.resetTransform();
    painter.setWorldTransform(painter.deviceTransform().inverted());
    putDown(painter, area.topLeft(), image, {frame, beneath, area.size()}, part.translated(-area.topLeft()));
    painter.restore();
}

void ScaledImageCache::putDown(QPainter& painter, QPoint at, const QImage& image,
                               const ScaledCopyPool::Look& look, const QRect& part) const
{
    if (const QImage* copy = pool_.find(this, look, image)) {
        drawUnfiltered(painter, at, *copy, part);
        return;
    }
    if (pool_.makeRoom(bytesOf(look.size))) {
        QImage scaled = scale_->part(image, QRect(QPoint(), look.size), look.beneath);
        drawUnfiltered(painter, at, scaled, part);
        pool_.keep(this, look, image, std::move(scaled));
        return;
    }
    // In bands, so that a repaint of the whole screen at a large scale needs
    // no scaled copy of the whole picture even for a moment.
    const int bandRows = bandRowsFor(part.width());
    for (int top = part.top(); top <= part.bottom(); top += bandRows) {
        const QRect band(part.left(), top, part.width(), std::min(bandRows, part.bottom() + 1 - top));
        drawUnfiltered(painter, at + band.topLeft(), scale_->part(image, band, look.beneath),
                       QRect(QPoint(), band.size()));
    }
}

void ScaledImageCache::drawUnfiltered(QPainter& painter, QPoint topLeft, const QImage& image, const QRect& part)
{
    // Pixel for pixel, so no filtering: without the hint Qt blends the image
    // in one pass instead of scanline by scanline through its thread pool.
    const bool filtering = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(topLeft + part.topLeft(), image, part);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, filtering);
}

}  // namespace platform
