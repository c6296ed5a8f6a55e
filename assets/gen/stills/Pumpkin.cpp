/*
 * Draws every shape in unit coordinates of the body box, which at() turns into painter
 * coordinates, so one set of numbers serves any size and proportion. Line widths and the halo's
 * reach do not follow the box; callers pick them in painter units. paintPumpkin() lays stem, ribs
 * and face over one another, and that order hides the joins. paintPumpkinGlow() is a separate call
 * that belongs before it, or the halo would tint the finished pumpkin.
 */
#include "Pumpkin.h"

#include <QPainterPath>
#include <QRadialGradient>

namespace artgen::stills {

namespace {

const QColor kOutline(70, 26, 0);

// Maps a point of a unit box (0..1 both ways) into the body box.
QPointF at(const QRectF& box, qreal x, qreal y)
{
    return {box.left() + x * box.width(), box.top() + y * box.height()};
}

QPainterPath polygon(const QRectF& box, std::initializer_list<QPointF> unitPoints)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF& u : unitPoints) {
        first ? path.moveTo(at(box, u.x(), u.y())) : path.lineTo(at(box, u.x(), u.y()));
        first = false;
    }
    path.closeSubpath();
    return path;
}

// Negative y values rise above the box: with a body 20 high the tip stands 0.14 * 20 = 2.8 above
// it. The foot at 0.12 lies inside the middle lobe, which paintRibs() paints over it afterwards.
void paintStem(QPainter& p, const QRectF& box, qreal outline)
{
    QPainterPath stem;
    stem.moveTo(at(box, 0.44, 0.12));
    stem.cubicTo(at(box, 0.44, -0.02), at(box, 0.50, -0.12), at(box, 0.62, -0.14));
    stem.lineTo(at(box, 0.64, -0.04));
    stem.cubicTo(at(box, 0.57, -0.02), at(box, 0.56, 0.04), at(box, 0.57, 0.12));
    stem.closeSubpath();
    p.setPen(QPen(kOutline, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(96, 120, 34));
    p.drawPath(stem);
}

void paintRibs(QPainter& p, const QRectF& box, qreal outline)
{
    // Outer lobes first, so each inner one overlaps the ones beside it.
    struct Lobe {
        qreal left, width;
    };
    // The pairs mirror each other about x = 0.5 (0.00 to 0.46 against 0.54 to 1.00), so a change
    // to one lobe needs its twin changed too.
    const Lobe lobes[] = {{0.00, 0.46}, {0.54, 0.46}, {0.10, 0.40}, {0.50, 0.40}, {0.28, 0.44}};
    for (const Lobe& lobe : lobes) {
        const QRectF r(at(box, lobe.left, 0.06), at(box, lobe.left + lobe.width, 1.0));
        // The centre sits 0.15 of the height above the middle, so the lower edge is 0.65 heights
        // away, past the radius of 0.62, and gets the darkest colour, while the top stays bright.
        QRadialGradient skin(r.center() - QPointF(0, r.height() * 0.15), r.height() * 0.62);
        skin.setColorAt(0.0, QColor(248, 142, 26));
        skin.setColorAt(0.7, QColor(222, 92, 6));
        skin.setColorAt(1.0, QColor(150, 50, 0));
        p.setPen(QPen(kOutline, outline));
        p.setBrush(skin);
        p.drawEllipse(r);
    }
}

void paintFace(QPainter& p, const QRectF& box, qreal cutOutline)
{
    // All cuts share one path, so a single candle gradient runs across eyes, nose and mouth.
    QPainterPath face;
    face.addPath(polygon(box, {{0.17, 0.50}, {0.31, 0.24}, {0.44, 0.50}}));
    face.addPath(polygon(box, {{0.56, 0.50}, {0.69, 0.24}, {0.83, 0.50}}));
    face.addPath(polygon(box, {{0.45, 0.61}, {0.50, 0.53}, {0.55, 0.61}}));
    face.addPath(polygon(box, {{0.13, 0.63}, {0.29, 0.69}, {0.37, 0.62}, {0.50, 0.70}, {0.63, 0.62},
                               {0.71, 0.69}, {0.87, 0.63}, {0.77, 0.84}, {0.63, 0.91}, {0.57, 0.81},
                               {0.43, 0.81}, {0.37, 0.91}, {0.23, 0.84}}));
    // The candle light is brightest at the middle but stays yellow to the far corners of
    // the cuts, so the face reads even at icon size.
    QRadialGradient candle(at(box, 0.5, 0.62), box.width() * 0.5);
    candle.setColorAt(0.0, QColor(255, 255, 220));
    candle.setColorAt(0.5, QColor(255, 240, 110));
    candle.setColorAt(1.0, QColor(255, 196, 30));
    p.setPen(QPen(QColor(96, 30, 0), cutOutline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(candle);
    p.drawPath(face);
}

}  // namespace

void paintPumpkin(QPainter& painter, const QRectF& body, qreal outline, qreal cutOutline)
{
    painter.save();
    paintStem(painter, body, outline);
    paintRibs(painter, body, outline);
    paintFace(painter, body, cutOutline);
    painter.restore();
}

void paintPumpkinGlow(QPainter& painter, const QRectF& body, qreal reach, int strength)
{
    painter.save();
    QRadialGradient halo(body.center(), reach);
    // The strength is an alpha value, 0 to 255, and the middle stop takes a third of it in whole
    // numbers: 110 gives 36. Alpha reaches 0 at the circle's edge, so no rim shows.
    halo.setColorAt(0.0, QColor(255, 150, 20, strength));
    halo.setColorAt(0.5, QColor(255, 110, 0, strength / 3));
    halo.setColorAt(1.0, QColor(255, 90, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(body.center(), reach, reach);
    painter.restore();
}

}  // namespace artgen::stills
