/*
 * Makes an animated or a still picture from the bytes, draws whatever the subclass says is on show
 * through one scaling cache, and passes changes on to a single handler.
 */
#include "platform/picture/PictureSource.h"

#include "platform/picture/AnimatedPicture.h"
#include "platform/picture/GifDecodingPool.h"
#include "platform/picture/StillPicture.h"

namespace platform {

std::unique_ptr<PictureSource> PictureSource::load(const QByteArray& bytes, bool gif, Clock& clock,
                                                   GifDecodingPool& gifs, bool animate)
{
    if (gif)
        return std::make_unique<AnimatedPicture>(gifs.decodingOf(bytes), clock, animate);
    return std::make_unique<StillPicture>(bytes);
}

void PictureSource::paint(QPainter& painter, QPoint topLeft, std::optional<QColor> beneath) const
{
    // Holds the image by reference, so the picture must not change until the draw below is done.
    const OnShow shown = onShow();
    if (shown.onBlack)
        beneath = QColor(Qt::black);
    scaled_.draw(painter, topLeft, shown.image, shown.frame, beneath);
}

QRgb PictureSource::pixel(int, int) const
{
    return qRgb(0, 0, 0);
}

void PictureSource::drawText(const std::string&, const std::string&, int, const QColor&,
                             const QColor&, QPoint)
{
}

void PictureSource::setChangedHandler(std::function<void(QRect)> handler)
{
    // Replaces the handler set before; an empty one stops the notices.
    changed_ = std::move(handler);
}

void PictureSource::notifyChanged(const QRect& changed) const
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (changed_)
        changed_(changed);
}

}  // namespace platform
