// A silver winged ghost. It beats its wings over four frames, cracks like glass
// in the fifth, bursts into flying fragments over the next four and is gone in the
// tenth. Its two leftmost columns stay clear in every frame, since the game leaves
// the picture lying just inside the screen's right edge before the first hunt.
#include "../Generators.h"
#include "DInk.h"
#include "DShatter.h"
#include "DSpriteFrame.h"

#include <QTransform>
#include <array>

namespace artgen {
namespace {

constexpr QSize screen(256, 107);
constexpr qreal middle = 128;  // the body's axis; the wings spread from either side
constexpr QColor ink(30, 34, 54);

// Chrome: bright and dark bands across the surface, as on polished metal.
QLinearGradient silver(QPointF from, QPointF to)
{
    QLinearGradient g(from, to);
    g.setColorAt(0.0, QColor(255, 255, 255));
    g.setColorAt(0.3, QColor(200, 208, 222));
    g.setColorAt(0.52, QColor(124, 134, 156));
    g.setColorAt(0.7, QColor(222, 228, 240));
    g.setColorAt(1.0, QColor(132, 140, 162));
    return g;
}

// One wing in its own frame: the root at the origin, reaching out along +x, its
// trailing edge made of long rounded feathers.
QPainterPath wingShape()
{
    QPainterPath path;
    path.moveTo(0, -6);
    path.cubicTo(20, -22, 50, -30, 74, -22);
    path.cubicTo(88, -18, 100, -14, 106, -8);
    const std::array<QPointF, 5> tips{{{100, 6}, {86, 16}, {70, 24}, {52, 28}, {32, 26}}};
    QPointF from(106, -8);
    for (const QPointF& tip : tips) {
        path.quadTo(from + (tip - from) * 0.2 + QPointF(6, 10), tip);
        path.quadTo(tip + (from - tip) * 0.1, tip + (QPointF(0, -4)));
        from = tip + QPointF(0, -4);
    }
    path.quadTo(12, 22, 0, 12);
    path.closeSubpath();
    return path;
}

void feathers(QPainter& p)
{
    p.setPen(DInk::pen(QColor(96, 104, 128), 1.2));
    const std::array<QPointF, 5> tips{{{96, 0}, {82, 10}, {66, 18}, {48, 22}, {28, 20}}};
    for (const QPointF& tip : tips)
        p.drawLine(QPointF(tip.x() * 0.55, -10 + tip.y() * 0.2), tip);
    p.setPen(DInk::pen(QColor(250, 252, 255), 1.4));
    QPainterPath gleam;
    gleam.moveTo(10, -8);
    gleam.cubicTo(28, -18, 50, -24, 72, -18);
    p.drawPath(gleam);
}

// Both wings at a beat: lift in degrees, negative raising them.
void wings(QPainter& p, qreal lift)
{
    for (const qreal side : {-1.0, 1.0}) {
        p.save();
        p.translate(middle + side * 16, 52);
        p.scale(side, 1);
        p.rotate(lift);
        DInk::outlined(p, wingShape(), silver({10, -30}, {90, 30}), ink, 1.8);
        feathers(p);
        p.restore();
    }
}

QPainterPath bodyShape()
{
    QPainterPath path;
    path.moveTo(104, 34);
    path.cubicTo(104, 2, 152, 2, 152, 34);
    path.cubicTo(152, 60, 150, 80, 156, 98);
    path.quadTo(146, 92, 140, 102);
    path.quadTo(134, 92, 128, 104);
    path.quadTo(122, 92, 116, 102);
    path.quadTo(110, 92, 100, 98);
    path.cubicTo(106, 80, 104, 60, 104, 34);
    path.closeSubpath();
    return path;
}

void face(QPainter& p)
{
    for (const qreal side : {-1.0, 1.0}) {
        const QPointF eye(128 + side * 9, 30);
        QPainterPath socket;
        socket.moveTo(eye + QPointF(-side * 6, -2));
        socket.quadTo(eye + QPointF(side * 2, -8), eye + QPointF(side * 6, -3));
        socket.quadTo(eye + QPointF(side * 6, 7), eye + QPointF(0, 7));
        socket.quadTo(eye + QPointF(-side * 7, 5), eye + QPointF(-side * 6, -2));
        p.fillPath(socket, QColor(16, 20, 40));
        QRadialGradient glow(eye + QPointF(0, 1), 3.6);
        glow.setColorAt(0, QColor(230, 255, 255));
        glow.setColorAt(0.5, QColor(90, 200, 255));
        glow.setColorAt(1, QColor(16, 40, 90));
        p.fillPath(DInk::ellipse(eye + QPointF(0, 1), 3, 3.4), glow);
    }
    QPainterPath mouth = DInk::ellipse(QPointF(128, 50), 6, 8);
    DInk::outlined(p, mouth, QColor(16, 20, 40), ink, 1.2);
}

void paintGhost(QPainter& p, qreal lift)
{
    wings(p, lift);
    DInk::outlined(p, bodyShape(), silver({104, 6}, {152, 100}), ink, 2);
    face(p);
}

// Columns 0 and 1 must never show a point of the ghost.
QImage clearLeftEdge(QImage solid)
{
    for (int y = 0; y < solid.height(); ++y) {
        solid.setPixel(0, y, 0);
        solid.setPixel(1, y, 0);
    }
    return solid;
}

GifFrame ghostFrame(const QImage& solid)
{
    GifFrame frame = DSpriteFrame::frame(clearLeftEdge(solid), 10, false);
    frame.interlaced = true;
    return frame;
}

QImage whole(qreal lift)
{
    return DSpriteFrame::solidify(DSpriteFrame::paint(screen, [&](QPainter& p) {
        paintGhost(p, lift);
    }));
}

}  // namespace

GifSpec ghost7()
{
    GifSpec spec;
    spec.size = screen;
    spec.loops = 0;
    for (const qreal lift : {-17.0, 0.0, 17.0, 0.0})
        spec.frames.push_back(ghostFrame(whole(lift)));
    const DShatter glass(whole(-10), QPointF(128, 70), 7);
    spec.frames.push_back(ghostFrame(glass.cracked()));
    for (const qreal progress : {0.12, 0.34, 0.6, 0.9}) {
        spec.frames.push_back(ghostFrame(DSpriteFrame::solidify(
            DSpriteFrame::paint(screen, [&](QPainter& p) { glass.paintScattered(p, progress); }))));
    }
    QImage empty(screen, QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    spec.frames.push_back(ghostFrame(empty));
    return spec;
}

}  // namespace artgen
