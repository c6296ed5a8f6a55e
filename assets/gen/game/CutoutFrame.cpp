/*
 * Makes each pixel either fully opaque or fully transparent, since a GIF has no partial
 * transparency, then crops to what is left and records where the crop lay.
 */
#include "CutoutFrame.h"

#include <QRect>

namespace artgen::cartoonkit {

namespace {

// Opaque colour over black for covered points, fully transparent for the rest.
QImage thresholded(const QImage& layer)
{
    // Premultiplied channels already hold the colour over black: half covered white is stored as
    // about 128 grey and becomes opaque grey. Alpha 76 is dropped, 77 is kept.
    QImage premultiplied = layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(premultiplied.size(), QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = src[x];
            dst[x] = qAlpha(p) < figureCoverage ? qRgba(0, 0, 0, 0)
                                                : qRgba(qRed(p), qGreen(p), qBlue(p), 255);
        }
    }
    return out;
}

QRect opaqueBounds(const QImage& image)
{
    // Uniting with a null rectangle yields the other one, so the first opaque pixel starts the
    // bounds.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) != 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

}  // namespace

GifFrame cutoutFrame(const QImage& premultipliedLayer, int delay)
{
    const QImage full = thresholded(premultipliedLayer);
    QRect bounds = opaqueBounds(full);
    // QImage::copy() takes a null rectangle to mean the whole image, so an empty figure needs this
    // single pixel.
    if (bounds.isEmpty())
        bounds = QRect(0, 0, 1, 1);
    GifFrame frame;
    frame.image = full.copy(bounds);
    frame.offset = bounds.topLeft();
    frame.delay = delay;
    frame.disposal = 2;
    frame.transparentFlag = true;
    return frame;
}

}  // namespace artgen::cartoonkit
