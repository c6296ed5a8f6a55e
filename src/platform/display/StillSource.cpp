/*
 * Passes a picture element's calls on to a StillPicture, converting colours and fonts on the way,
 * and reports a change as the whole rectangle.
 */
#include "platform/display/StillSource.h"

#include "platform/core/Convert.h"

namespace platform {

StillSource::StillSource(const QByteArray& bmp) : picture_(bmp)
{
    picture_.setChangedHandler([this] {
        // Looked up at each change, so onChanged may be set after construction.
        if (onChanged)
            onChanged(QRect(QPoint(), size()));
    });
}

void StillSource::paint(QPainter& painter, QPoint topLeft, std::optional<QColor> beneath) const
{
    picture_.paint(painter, topLeft, beneath);
}

bool StillSource::isDrawnPoint(int x, int y) const
{
    // Colours play no part; at width 10, x 9 is inside and 10 is not.
    return x >= 0 && y >= 0 && x < size().width() && y < size().height();
}

Colour StillSource::pixel(int x, int y) const
{
    const QRgb rgb = picture_.pixel(x, y);
    return {static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
            static_cast<std::uint8_t>(qBlue(rgb))};
}

void StillSource::drawText(const std::string& text, const Font& font, int pointSize,
                           Colour background, int x, int y)
{
    picture_.drawText(text, toQFont(font).family().toStdString(), pointSize, toQColor(font.colour),
                      toQColor(background), QPoint(x, y));
}

}  // namespace platform
