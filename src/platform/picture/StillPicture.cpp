/*
 * Keeps one decoded bitmap that pixel reads and text writes share, so a read after drawText
 * returns what the text left there.
 */
#include "platform/picture/StillPicture.h"

#include "platform/Error.h"
#include "platform/picture/BmpDecoder.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace platform {
namespace {

// Point sizes are meant for a 96 dpi display: 19 points is 25 pixels.
int pixelSizeForPoints(int points)
{
    // Adding half of 72 rounds to the nearest pixel: 11 points give 1092 / 72 = 15, where plain
    // division gives 14.
    return (points * 96 + 36) / 72;
}

}  // namespace

StillPicture::StillPicture(const QByteArray& bmp) : image_(BmpDecoder::decode(bmp)) {}

QRgb StillPicture::pixel(int x, int y) const
{
    // QImage::pixel itself only warns about an outside point and returns a meaningless colour.
    if (!image_.rect().contains(x, y))
        throw Error("The point " + std::to_string(x) + ", " + std::to_string(y)
                    + " lies outside the picture");
    return image_.pixel(x, y) | 0xff000000u;
}

void StillPicture::drawText(const std::string& text, const std::string& family, int pointSize,
                            const QColor& textColour, const QColor& background, QPoint topLeft)
{
    const QString shown = QString::fromStdString(text);
    QFont font(QString::fromStdString(family));
    font.setPixelSize(pixelSizeForPoints(pointSize));
    const QFontMetrics metrics(font, &image_);
    const QRect cell(topLeft, QSize(metrics.horizontalAdvance(shown), metrics.height()));
    {
        // The block ends the painter before notifyChanged, so the drawing is finished when the
        // change is announced.
        QPainter painter(&image_);
        painter.fillRect(cell, background);
        painter.setFont(font);
        painter.setPen(textColour);
        // The point given is the baseline's, hence the ascent below the cell's top.
        painter.drawText(QPoint(cell.left(), cell.top() + metrics.ascent()), shown);
    }
    notifyChanged(image_.rect());
}

}  // namespace platform
