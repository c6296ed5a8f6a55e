/*
 * Turns painting callbacks into GIF frames by two routes: cut-outs made through DSpriteFrame and
 * wrapped by clearFrame, or pictures begun on solid black and wrapped by blackFrame. For animation
 * over a standing picture, changedPart compares two pictures and wraps just the differing area,
 * with disposal 1 so it stays on the canvas.
 */
#include "NightInk.h"

#include "../game/DSpriteFrame.h"

#include <QRadialGradient>

namespace artgen::nightink {

QImage cutout(QSize size, const Painting& painting)
{
    return DSpriteFrame::solidify(DSpriteFrame::paint(size, painting));
}

QImage onBlack(QSize size, const Painting& painting)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(Qt::black);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painting(p);
    return picture;
}

GifFrame clearFrame(const QImage& cut, int delay, int disposal)
{
    GifFrame f = DSpriteFrame::frame(cut, delay, true);
    f.disposal = disposal;
    return f;
}

GifFrame blackFrame(const QImage& picture, int delay, int disposal)
{
    GifFrame f;
    f.image = picture.convertToFormat(QImage::Format_ARGB32);
    f.delay = delay;
    f.disposal = disposal;
    f.transparentFlag = true;
    return f;
}

// Both pictures must be 32-bit and previous at least as large as current, since rows are read as
// raw QRgb. Changes at x 10 to 14 in row 3 and 12 to 20 in row 5 give an 11 by 3 rectangle at (10,
// 3).
GifFrame changedPart(const QImage& previous, const QImage& current, int delay)
{
    QRect changed;
    for (int y = 0; y < current.height(); ++y) {
        const auto* before = reinterpret_cast<const QRgb*>(previous.constScanLine(y));
        const auto* now = reinterpret_cast<const QRgb*>(current.constScanLine(y));
        int left = -1, right = -1;
        for (int x = 0; x < current.width(); ++x)
            if (before[x] != now[x]) {
                right = x;
                if (left < 0)
                    left = x;
            }
        if (left >= 0)
            changed |= QRect(left, y, right - left + 1, 1);
    }
    // Identical pictures still yield a one-pixel frame, which keeps the delay.
    if (changed.isEmpty())
        changed = QRect(0, 0, 1, 1);
    GifFrame f = blackFrame(current.copy(changed), delay, 1);
    f.offset = changed.topLeft();
    return f;
}

void glow(QPainter& p, QPointF centre, qreal radius, const QColor& colour)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0, colour);
    QColor edge = colour;
    edge.setAlpha(0);
    g.setColorAt(1, edge);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

}  // namespace artgen::nightink
