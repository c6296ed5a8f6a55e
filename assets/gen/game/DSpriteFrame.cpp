/*
 * Runs a painting callback through three steps: a soft-edged layer, a version with alpha of only 0
 * or 255, and a GIF frame cut from that. The order matters, because the crop counts any alpha
 * above 0 as figure, and faint fringes would widen it.
 */
#include "DSpriteFrame.h"

#include <QColor>
#include <algorithm>

namespace artgen {

QImage DSpriteFrame::paint(QSize size, const Painting& painting)
{
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before anything is blended onto it.
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painting(painter);
    // Painting ends before the image is handed out, so no painter is still active on it.
    painter.end();
    return layer;
}

QImage DSpriteFrame::solidify(const QImage& painted)
{
    const QImage premultiplied = painted.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage solid(premultiplied.size(), QImage::Format_ARGB32);
    for (int y = 0; y < solid.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(solid.scanLine(y));
        for (int x = 0; x < solid.width(); ++x) {
            const QRgb p = in[x];
            // Premultiplied channels are already the colour over black.
            out[x] = qAlpha(p) < coverageThreshold ? 0u : qRgb(qRed(p), qGreen(p), qBlue(p));
        }
    }
    return solid;
}

QRect DSpriteFrame::opaqueBounds(const QImage& solid)
{
    QRect bounds;
    for (int y = 0; y < solid.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(solid.constScanLine(y));
        for (int x = 0; x < solid.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// With `tight` off, the frame keeps the full canvas at offset 0, 0. With it on, the offset puts
// the cropped figure back where it was painted.
GifFrame DSpriteFrame::frame(const QImage& solid, int delay, bool tight)
{
    GifFrame f;
    QRect area = solid.rect();
    if (tight) {
        const QRect bounds = opaqueBounds(solid);
        // A frame needs at least one point; an empty one keeps a single transparent point.
        area = bounds.isEmpty() ? QRect(0, 0, 1, 1) : bounds;
    }
    f.image = solid.copy(area).convertToFormat(QImage::Format_ARGB32);
    f.offset = area.topLeft();
    f.delay = delay;
    // Disposal 2 is GIF's restore to background, which clears this frame's area before the next is
    // shown.
    f.disposal = 2;
    f.transparentFlag = true;
    return f;
}

GifFrame DSpriteFrame::make(QSize size, int delay, const Painting& painting, bool tight)
{
    return frame(solidify(paint(size, painting)), delay, tight);
}

}  // namespace artgen
