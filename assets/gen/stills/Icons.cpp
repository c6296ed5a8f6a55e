// The program's icon (a glowing jack-o'-lantern on black) and the calendar's window icon
// (a white rabbit crouching, seen from the side, with nothing around it).

#include "../Generators.h"
#include "Pumpkin.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace artgen {

namespace {

constexpr qreal kDesignSize = 32;  // both icons are drawn on a 32-unit grid, then scaled

// An icon has no half-clear points: a point at least about half covered becomes opaque in
// its own (outline) colour, the rest clear, so the edge stays clean on any desktop.
QImage hardenEdges(const QImage& painted)
{
    QImage result = painted.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            line[x] = qAlpha(line[x]) >= 110 ? (line[x] | 0xff000000u) : qRgba(0, 0, 0, 0);
    }
    return result;
}

QPainterPath ellipse(QPointF centre, qreal rx, qreal ry, qreal degrees = 0)
{
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), rx, ry);
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(degrees);
    return t.map(path);
}

void paintRabbitPart(QPainter& p, const QPainterPath& part, const QColor& light, const QColor& shade)
{
    const QRectF box = part.boundingRect();
    QLinearGradient fur(box.topLeft(), box.bottomLeft());
    fur.setColorAt(0.0, light);
    fur.setColorAt(1.0, shade);
    p.setBrush(fur);
    p.drawPath(part);
}

void paintRabbit(QPainter& p)
{
    const QColor white(252, 252, 252), grey(206, 208, 218), farSide(214, 214, 224), farShade(170, 172, 186);
    p.setPen(QPen(QColor(84, 84, 100), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Far ear first: everything nearer overlaps it.
    paintRabbitPart(p, ellipse({17.5, 8.5}, 7.5, 2.4, 28), farSide, farShade);
    paintRabbitPart(p, ellipse({4.2, 19.0}, 3.0, 3.0), white, grey);           // tail
    paintRabbitPart(p, ellipse({14.0, 21.0}, 11.5, 8.0), white, grey);         // body
    paintRabbitPart(p, ellipse({9.5, 22.5}, 6.0, 5.5, -20), white, grey);      // haunch
    paintRabbitPart(p, ellipse({24.0, 27.6}, 4.0, 1.8), white, grey);          // fore paw
    paintRabbitPart(p, ellipse({24.5, 15.5}, 5.8, 5.0, 12), white, grey);      // head
    paintRabbitPart(p, ellipse({18.5, 9.5}, 7.5, 2.6, 24), white, grey);       // near ear
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 170, 190));
    p.drawPath(ellipse({18.8, 9.8}, 5.4, 1.0, 24));  // inside of the ear
    p.drawEllipse(QPointF(30.0, 16.6), 1.0, 0.9);    // nose
    p.setBrush(QColor(60, 10, 30));
    p.drawEllipse(QPointF(26.0, 14.2), 1.3, 1.4);  // eye
}

}  // namespace

QImage mainIcon(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kDesignSize, size / kDesignSize);
    const QRectF body(2.5, 8.0, 27.0, 22.0);
    stills::paintPumpkinGlow(p, body, 17.0, 150);
    stills::paintPumpkin(p, body, 1.1, size <= 32 ? 0.6 : 1.1);
    return image;
}

QImage calendarIcon()
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintRabbit(p);
    p.end();
    return hardenEdges(image);
}

}  // namespace artgen
