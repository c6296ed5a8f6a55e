/*
 * Keeps one bitmap that painting, pixel reads and text writing share, so written text shows in
 * later paints and reads. The base class's defaults read black and ignore text.
 */
#include "platform/qt/StillSource.h"

#include "platform/Error.h"
#include "platform/qt/Convert.h"

#include <QFontMetrics>

namespace platform {

Colour PictureSource::pixel(int, int) const
{
    return kBlack;
}

void PictureSource::drawText(const std::string&, const Font&, int, Colour, int, int)
{
}

StillSource::StillSource(QImage image) : image_(image.convertToFormat(QImage::Format_RGB32)) {}

void StillSource::paint(QPainter& painter, QPoint topLeft) const
{
    painter.drawImage(topLeft, image_);
}

bool StillSource::isDrawnPoint(int x, int y) const
{
    // RGB32 keeps no alpha, so the bounds alone decide: in a 10 by 10 picture, (9, 9) is drawn and
    // (10, 10) is not.
    return image_.rect().contains(x, y);
}

Colour StillSource::pixel(int x, int y) const
{
    if (!image_.rect().contains(x, y))
        return kBlack;
    const QRgb rgb = image_.pixel(x, y);
    return {static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
            static_cast<std::uint8_t>(qBlue(rgb))};
}

void StillSource::drawText(const std::string& text, const Font& font, int pointSize,
                           Colour background, int x, int y)
{
    const QFont qfont = toQFontPoints(font, pointSize);
    const QFontMetrics metrics(qfont);
    const QString qtext = toQString(text);
    const QRect cell(x, y, metrics.horizontalAdvance(qtext), metrics.height());
    QPainter painter(&image_);
    // Filling first erases what would otherwise show between the letters.
    painter.fillRect(cell, toQColor(background));
    painter.setFont(qfont);
    painter.setPen(toQColor(font.colour));
    painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop, qtext);
    // The painter must release the image before the callback, which may paint or read it.
    painter.end();
    if (onChanged)
        onChanged();
}

}  // namespace platform
