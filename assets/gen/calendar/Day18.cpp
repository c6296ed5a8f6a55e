// A small black bat flapping: wings raised, then beaten down. Black on the black
// screen, so a cold violet light catches its upper edges and its eyes glow.
#include "BatWing.h"
#include "CalendarDays.h"
#include "NightInk.h"

#include <QPainterPath>

namespace artgen {
namespace {

constexpr QSize kSize(74, 32);
constexpr QColor kBody(26, 20, 36);
constexpr QColor kMembrane(40, 30, 58);
constexpr QColor kRim(168, 140, 236);
constexpr QColor kBone(104, 84, 150);

batwing::Wing wing(qreal side, bool raised)
{
    const qreal c = 37;
    if (raised)
        return {{c + 3 * side, 15}, {c + 15 * side, 3}, {c + 35 * side, 2}, {c + 4 * side, 20}};
    return {{c + 3 * side, 14}, {c + 15 * side, 17}, {c + 27 * side, 31}, {c + 4 * side, 23}};
}

QPainterPath bodyShape()
{
    QPainterPath body;
    body.addEllipse(QPointF(37, 18.5), 4.6, 6.5);
    body.addEllipse(QPointF(37, 11.5), 4.4, 4);
    for (qreal side : {-1.0, 1.0}) {  // ears
        QPainterPath ear;
        ear.moveTo(37 + 1 * side, 9);
        ear.lineTo(37 + 4.5 * side, 3.5);
        ear.lineTo(37 + 4.5 * side, 10);
        ear.closeSubpath();
        body.addPath(ear);
    }
    return body.simplified();
}

// The shape filled in the rim colour one point higher, then in its own colour: what
// is left of the rim is a thin light edge along the top of the shape.
void rimmed(QPainter& p, const QPainterPath& shape, const QColor& fill)
{
    p.fillPath(shape.translated(0, -1), kRim);
    p.fillPath(shape, fill);
}

void paintBat(QPainter& p, bool raised)
{
    for (qreal side : {-1.0, 1.0}) {
        const batwing::Wing w = wing(side, raised);
        rimmed(p, batwing::membrane(w, 3), kMembrane);
        p.setPen(QPen(kBone, 0.9, Qt::SolidLine, Qt::RoundCap));
        for (const QPointF& end : batwing::fingerEnds(w, 3))
            p.drawLine(w.wrist, end);
        p.drawLine(w.shoulder, w.wrist);
    }
    rimmed(p, bodyShape(), kBody);
    for (qreal side : {-1.0, 1.0}) {
        const QPointF eye(37 + 2.1 * side, 11.5);
        nightink::glow(p, eye, 2.3, QColor(255, 80, 20, 220));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 214, 90));
        p.drawEllipse(eye, 0.8, 0.8);
    }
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
