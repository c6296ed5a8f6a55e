/*
 * Paints the pumpkin back to front into whatever rectangle the caller passes: stem, skin,
 * candlelight on the skin, then the carved holes. Shapes are set out in unit coordinates and
 * stretch with the rectangle, while the pen widths are fixed. The light value changes colours but
 * moves no outline.
 */
#include "JackOLantern.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <array>

namespace artgen::startscreen {

namespace {

const QColor kOutline(45, 14, 0);

// Alpha is not carried over: the result is opaque whatever the two colours hold.
QColor blend(const QColor& from, const QColor& to, double amount)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * amount),
                            float(from.greenF() + (to.greenF() - from.greenF()) * amount),
                            float(from.blueF() + (to.blueF() - from.blueF()) * amount));
}

// A dying candle goes from yellow through deep orange to nothing, never through grey.
QColor candleColour(const QColor& dark, const QColor& ember, const QColor& bright, double light)
{
    // Both halves meet at ember when light is 0.5, so there is no jump. A light of 0.45 gives
    // blend(dark, ember, 0.9), nearly pure ember.
    return light < 0.5 ? blend(dark, ember, light * 2) : blend(ember, bright, light * 2 - 1);
}

// Points given on a unit pumpkin (-1..1 both ways) placed onto the body's rectangle.
QPointF onBody(const QRectF& body, double x, double y)
{
    // y grows downwards. On a body 52 by 40, (0.5, -0.5) lands 13 right of the centre and 10 above
    // it.
    return body.center() + QPointF(x * body.width() / 2, y * body.height() / 2);
}

// The tip at -1.28 rises above the rectangle by 0.14 of its height, so a caller cutting the
// pumpkin out needs room there. The foot at -0.82 is hidden by the lobes painted over it.
void paintStem(QPainter& p, const QRectF& body)
{
    QPainterPath stem(onBody(body, -0.14, -0.82));
    stem.cubicTo(onBody(body, -0.12, -1.05), onBody(body, 0.0, -1.2), onBody(body, 0.22, -1.28));
    stem.lineTo(onBody(body, 0.26, -1.14));
    stem.cubicTo(onBody(body, 0.14, -1.05), onBody(body, 0.12, -0.95), onBody(body, 0.14, -0.82));
    stem.closeSubpath();
    p.setPen(QPen(QColor(20, 35, 5), 1.2));
    p.setBrush(QColor(70, 120, 30));
    p.drawPath(stem);
}

// Five overlapping lobes give the ribbed pumpkin look; the outer ones sit behind.
void paintLobes(QPainter& p, const QRectF& body, double light)
{
    struct Lobe {
        double centre, halfWidth, shade;
    };
    // List order is painting order, so the front lobe must stay last. The outer pair reaches
    // exactly to -1 and 1, the sides of the body.
    const std::array<Lobe, 5> lobes{{{-0.55, 0.45, 0.72}, {0.55, 0.45, 0.72}, {-0.25, 0.45, 0.86},
                                     {0.25, 0.45, 0.86}, {0.0, 0.42, 1.0}}};
    for (const Lobe& lobe : lobes) {
        const QRectF rect(onBody(body, lobe.centre - lobe.halfWidth, -0.92),
                          onBody(body, lobe.centre + lobe.halfWidth, 1.0));
        QRadialGradient skin(rect.center() + QPointF(-rect.width() * 0.15, -rect.height() * 0.2),
                             rect.height() * 0.75);
        // With the candle out the skin keeps 80 percent of its tone: the front lobe's highlight
        // drops from red 250 to 200.
        const double tone = lobe.shade * (0.8 + 0.2 * light);
        skin.setColorAt(0, QColor(int(250 * tone), int(150 * tone), int(30 * tone)));
        skin.setColorAt(0.7, QColor(int(225 * tone), int(90 * tone), 0));
        skin.setColorAt(1, QColor(int(140 * tone), int(40 * tone), 0));
        p.setPen(QPen(kOutline, 1.3));
        p.setBrush(skin);
        p.drawEllipse(rect);
    }
}

QPainterPath carvedFace(const QRectF& body)
{
    QPainterPath face;
    for (const double side : {-1.0, 1.0}) {
        face.addPolygon(QPolygonF{onBody(body, side * 0.56, -0.08), onBody(body, side * 0.12, -0.08),
                                  onBody(body, side * 0.3, -0.56)});
    }
    face.addPolygon(QPolygonF{onBody(body, -0.1, 0.16), onBody(body, 0.1, 0.16), onBody(body, 0.0, 0.0)});
    QPolygonF grin;
    // Eight points run left to right along the jagged upper lip, then four come back along the
    // lower one; another order would make the outline cross itself.
    const std::array<std::pair<double, double>, 12> mouth{{{-0.66, 0.26}, {-0.44, 0.38}, {-0.34, 0.28},
                                                           {-0.2, 0.4}, {0.2, 0.4}, {0.34, 0.28},
                                                           {0.44, 0.38}, {0.66, 0.26}, {0.4, 0.66},
                                                           {0.12, 0.58}, {-0.12, 0.58}, {-0.4, 0.66}}};
    for (const auto& [x, y] : mouth)
        grin << onBody(body, x, y);
    face.addPolygon(grin);
    face.closeSubpath();
    face.setFillRule(Qt::WindingFill);
    return face;
}

void paintFace(QPainter& p, const QRectF& body, double light)
{
    const QPainterPath face = carvedFace(body);
    QRadialGradient candle(onBody(body, 0.0, 0.15), body.width() * 0.5);
    candle.setColorAt(0, candleColour(QColor(40, 12, 0), QColor(230, 90, 0), QColor(255, 255, 200), light));
    candle.setColorAt(0.6, candleColour(QColor(25, 8, 0), QColor(190, 50, 0), QColor(255, 215, 50), light));
    candle.setColorAt(1, candleColour(QColor(18, 5, 0), QColor(150, 30, 0), QColor(255, 140, 0), light));
    p.setPen(QPen(kOutline, 1.0));
    p.setBrush(candle);
    p.drawPath(face);
}

void paintSpill(QPainter& p, const QRectF& body, double light)
{
    // Candlelight leaking through the skin around the carved holes.
    QRadialGradient spill(onBody(body, 0.0, 0.1), body.width() * 0.45);
    // Only the alpha follows the light: 110 at full, 49 at 0.45, and 0 with the candle out, which
    // leaves the skin untouched.
    spill.setColorAt(0, QColor(255, 210, 90, int(110 * light)));
    spill.setColorAt(1, QColor(255, 160, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(spill);
    p.drawEllipse(body.adjusted(body.width() * 0.08, body.height() * 0.05, -body.width() * 0.08, 0));
}

}  // namespace

void paintJackOLantern(QPainter& painter, const QRectF& body, double light)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintStem(painter, body);
    paintLobes(painter, body, light);
    paintSpill(painter, body, light);
    // Last, so that the opaque holes cover the spill and only the skin around them stays tinted.
    paintFace(painter, body, light);
    painter.restore();
}

}  // namespace artgen::startscreen
