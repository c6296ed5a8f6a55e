// A small black bat flapping: wings raised in a V, then beaten down. Black on the black
// screen, so the moon behind it lights the edges of its wings and ears and shines
// through the thin membranes, its bones standing dark against them; its eyes glow red.
#include "BatWing.h"
#include "CalendarDays.h"
#include "NightInk.h"

#include "../game/DInk.h"

#include <QPainterPath>

namespace artgen {
namespace {

constexpr QSize kSize(74, 32);
constexpr qreal kMid = 37;
constexpr QColor kFur(30, 22, 40);
constexpr QColor kFurLit(70, 56, 92);
constexpr QColor kMembraneDark(22, 16, 32);
constexpr QColor kMembraneLit(88, 70, 122);
constexpr QColor kRim(214, 200, 255);
constexpr QColor kBone(14, 10, 22);

// Raised, the wings stand up in a V with their tips bent outwards below the top edge;
// beaten down, they droop in an arch to either side of the body.
batwing::Wing wing(qreal side, bool raised)
{
    if (raised)
        return {{kMid + 3 * side, 14}, {kMid + 13 * side, 4}, {kMid + 34 * side, 8}, {kMid + 4 * side, 20}};
    return {{kMid + 3 * side, 13}, {kMid + 17 * side, 12}, {kMid + 33 * side, 27}, {kMid + 4 * side, 21}};
}

QPainterPath bodyShape()
{
    QPainterPath body;
    body.addEllipse(QPointF(kMid, 18.5), 4.4, 6.5);
    body.addEllipse(QPointF(kMid, 11.5), 4.2, 3.8);
    for (qreal side : {-1.0, 1.0}) {  // tall pointed ears
        QPainterPath ear;
        ear.moveTo(kMid + 0.8 * side, 9);
        ear.lineTo(kMid + 4.8 * side, 2.5);
        ear.lineTo(kMid + 4.6 * side, 10.5);
        ear.closeSubpath();
        body.addPath(ear);
    }
    return body.simplified();
}

// The shape filled in the rim colour half a point higher, then in its own colour: what is
// left of the rim is a thin edge of moonlight along the top of the shape.
void moonlit(QPainter& p, const QPainterPath& shape, const QBrush& fill)
{
    p.fillPath(shape.translated(0, -1), kRim);
    p.fillPath(shape, fill);
}

void wingOf(QPainter& p, const batwing::Wing& w)
{
    // The membrane is thinnest, and so lit most, far out between the fingers.
    const QBrush membrane = DInk::linear(w.shoulder, (w.tip + w.hip) / 2, kMembraneDark, kMembraneLit);
    moonlit(p, batwing::membrane(w, 3), membrane);
    p.setPen(QPen(kBone, 1.0, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF& end : batwing::fingerEnds(w, 3))
        p.drawLine(w.wrist, end);
    p.setPen(QPen(kBone, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(w.shoulder, w.wrist);
    p.fillPath(DInk::ellipse(w.wrist, 1.1, 1.1), kRim);  // the thumb claw catches the light
}

void face(QPainter& p)
{
    for (qreal side : {-1.0, 1.0}) {
        const QPointF eye(kMid + 1.9 * side, 11.8);
        nightink::glow(p, eye, 2.6, QColor(255, 40, 20, 230));
        p.fillPath(DInk::ellipse(eye, 0.9, 0.9), QColor(255, 220, 120));
        // Two little white fangs under the snout.
        QPainterPath fang;
        fang.moveTo(kMid + 0.4 * side, 14.2);
        fang.lineTo(kMid + 1.6 * side, 14.2);
        fang.lineTo(kMid + 1.0 * side, 16.4);
        fang.closeSubpath();
        p.fillPath(fang, QColor(250, 246, 255));
    }
}

void paintBat(QPainter& p, bool raised)
{
    for (qreal side : {-1.0, 1.0})
        wingOf(p, wing(side, raised));
    moonlit(p, bodyShape(), DInk::lit({kMid, 14}, 9, {kMid - 1, 8}, kFurLit, kFur));
    face(p);
}

}  // namespace

GifSpec calendarDay18()
{
    GifSpec spec;
    spec.size = kSize;
    spec.loops = 0;
    for (bool raised : {true, false}) {
        // Restoring what lay beneath after each frame clears the bat away, as the
        // picture starts out empty.
        GifFrame f = nightink::clearFrame(nightink::cutout(kSize, [&](QPainter& p) { paintBat(p, raised); }), 16, 3);
        f.localColourTable = true;
        spec.frames.push_back(f);
    }
    return spec;
}

}  // namespace artgen
