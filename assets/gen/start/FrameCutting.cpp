/*
 * Cuts painted canvases into frame pictures whose points are either fully opaque or fully clear,
 * with nothing half transparent. Dark points, or points unchanged since an earlier painting, can
 * be cleared, and transparentFrame then joins a picture with its place and timing.
 */
#include "FrameCutting.h"

#include <algorithm>

namespace artgen::startscreen {

namespace {

constexpr QRgb kTransparent = 0x00000000;

int brightness(QRgb point)
{
    return std::max({qRed(point), qGreen(point), qBlue(point)});
}

QRgb opaque(QRgb point)
{
    return point | 0xff000000u;
}

}  // namespace

QImage blackCanvas(QSize size)
{
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::black);
    return canvas;
}

// Judges a point by its strongest channel, so a pure blue counts as much as an equal red. A point
// exactly at the threshold is cleared: with 16, (16, 3, 0) vanishes while (17, 3, 0) stays.
QImage keyOutDark(const QImage& painting, int threshold)
{
    QImage out = painting.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            row[x] = brightness(row[x]) > threshold ? opaque(row[x]) : kTransparent;
    }
    return out;
}

// rect must lie inside both pictures, since its offset is added to each row and column read; the
// result itself starts at 0, 0.
QImage changedPoints(const QImage& before, const QImage& after, const QRect& rect)
{
    const QImage a = before.convertToFormat(QImage::Format_ARGB32);
    const QImage b = after.convertToFormat(QImage::Format_ARGB32);
    QImage out(rect.size(), QImage::Format_ARGB32);
    for (int y = 0; y < rect.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y + rect.top()));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y + rect.top()));
        auto* dest = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < rect.width(); ++x) {
            // Alpha is forced to full before comparing, so points that differ only in alpha count
            // as unchanged.
            const QRgb was = opaque(rowA[x + rect.left()]);
            const QRgb now = opaque(rowB[x + rect.left()]);
            dest[x] = was == now ? kTransparent : now;
        }
    }
    return out;
}

QImage opaqueCut(const QImage& painting, const QRect& rect)
{
    QImage out = painting.copy(rect).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            row[x] = opaque(row[x]);
    }
    return out;
}

GifFrame transparentFrame(const QImage& image, QPoint offset, FrameTiming timing)
{
    GifFrame frame;
    frame.image = image;
    frame.offset = offset;
    frame.delay = timing.delay;
    frame.disposal = timing.disposal;
    frame.transparentFlag = true;
    return frame;
}

}  // namespace artgen::startscreen
