#include "platform/picture/ScaledImageCache.h"

#include <QPainter>
#include <QTransform>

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

// The image as it looks over `colour`: opaque, in a format Qt copies.
QImage laidOn(QRgb colour, const QImage& image)
{
    QImage result(image.size(), QImage::Format_RGB32);
    result.fill(colour);
    QPainter painter(&result);
    painter.drawImage(0, 0, image);
    return result;
}

}  // namespace

void ScaledImageCache::draw(QPainter& painter, QPoint topLeft, const QImage& image, int frame,
                            std::optional<QColor> beneath) const
{
    // An image without an alpha channel covers whatever lies beneath.
    if (!image.hasAlphaChannel())
        beneath.reset();
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxTranslate && scalesOnly(device)) {
        const Look look{frame, beneath ? std::optional<QRgb>(beneath->rgb()) : std::nullopt};
        drawScaled(painter, topLeft, image, look);
        return;
    }
    if (beneath)
        painter.fillRect(QRect(topLeft, image.size()), *beneath);
    if (device.type() <= QTransform::TxTranslate)
        drawUnfiltered(painter, topLeft, image);
    else
        painter.drawImage(topLeft, image);
}

void ScaledImageCache::drawScaled(QPainter& painter, QPoint topLeft, const QImage& image, Look look) const
{
    const QRect area = deviceArea(painter.deviceTransform(), topLeft, image.size());
    if (area.isEmpty())
        return;
    const QImage& copy = scaledCopy(image, look, area.size());
    painter.save();
    // Put down in device pixels: whatever maps the painter's coordinates
    // there (the view's scale, the widget's place in the window) is undone.
    painter.resetTransform();
    painter.setWorldTransform(painter.deviceTransform().inverted());
    drawUnfiltered(painter, area.topLeft(), copy);
    painter.restore();
}

void ScaledImageCache::drawUnfiltered(QPainter& painter, QPoint topLeft, const QImage& image)
{
    // Pixel for pixel, so no filtering: without the hint Qt blends the image
    // in one pass instead of scanline by scanline through its thread pool.
    const bool filtering = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(topLeft, image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, filtering);
}

const QImage& ScaledImageCache::scaledCopy(const QImage& image, Look look, QSize size) const
{
    if (size != size_) {
        copies_.clear();
        bytes_ = 0;
        size_ = size;
        lastCopy_ = nullptr;
    }
    // Every write to an image gives it a new cache key, so an equal key means
    // the very pixels last drawn.
    if (!lastCopy_ || image.cacheKey() != lastSourceKey_ || lastCopy_->look != look) {
        const Copy* found = findCopy(image, look);
        lastCopy_ = found ? found : &addCopy(image, look);
        lastSourceKey_ = image.cacheKey();
    }
    return lastCopy_->scaled;
}

const ScaledImageCache::Copy* ScaledImageCache::findCopy(const QImage& image, Look look) const
{
    for (const Copy& copy : copies_) {
        if (copy.look == look && copy.source == image)
            return &copy;
    }
    return nullptr;
}

const ScaledImageCache::Copy& ScaledImageCache::addCopy(const QImage& image, Look look) const
{
    QImage scaled = image.scaled(size_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (look.beneath)
        scaled = laidOn(*look.beneath, scaled);
    const auto cost = static_cast<std::size_t>(image.sizeInBytes() + scaled.sizeInBytes());
    while (!copies_.empty() && bytes_ + cost > kBudget) {
        const Copy& oldest = copies_.front();
        bytes_ -= static_cast<std::size_t>(oldest.source.sizeInBytes() + oldest.scaled.sizeInBytes());
        copies_.pop_front();
    }
    bytes_ += cost;
    // The source is kept as drawn: the picture's next change leaves this
    // copy alone and writes into pixels of its own.
    copies_.push_back({look, image, std::move(scaled)});
    return copies_.back();
}

}  // namespace platform
