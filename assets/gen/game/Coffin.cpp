/*
 * Builds the box from six shared corner points, so the opening, the front walls, the rim and the
 * clip path meet along the same edges. Painting runs from far to near: drawBack, then the figure
 * clipped by aboveFrontRim, then drawFront. Moving a front corner moves walls, rim and clip
 * together, but the lid, the handles and the gradients have fixed numbers of their own and must be
 * adjusted separately.
 */
#include "Coffin.h"

#include "CartoonKit.h"

#include <QLinearGradient>
#include <QPainter>

namespace artgen::cartoonkit::coffin {

namespace {

const QColor outline(28, 6, 14);

// The coffin lies across the foot of the picture, head end at the left; its opening
// is seen from the front and a little above.
const QPointF headBack(16, 104), shoulderBack(44, 98), footBack(134, 103);
// The gap to the back corners is 12 at the head, 24 at the shoulder and 14 at the foot, so the box
// looks widest at the shoulder.
const QPointF headFront(16, 116), shoulderFront(44, 122), footFront(134, 117);
// The walls drop straight down by this much; the shoulder corner ends at 122 + 22 = 144, where the
// wall gradients end too.
constexpr qreal wallDepth = 22;

void drawLid(QPainter& p)
{
    const QPainterPath lid = polygon({{12, 78}, {42, 62}, {138, 70}, {138, 100}, {42, 108}, {12, 98}});
    QLinearGradient wood(0, 60, 0, 108);
    wood.setColorAt(0, QColor(214, 46, 46));
    wood.setColorAt(1, QColor(122, 14, 24));
    ink(p, lid, wood, outline, 1.6);
    const QPainterPath satin = polygon({{19, 80}, {44, 68}, {131, 75}, {131, 96}, {44, 102}, {19, 95}});
    QLinearGradient sheen(30, 66, 110, 102);
    sheen.setColorAt(0, QColor(176, 90, 196));
    sheen.setColorAt(1, QColor(74, 20, 92));
    ink(p, satin, sheen, QColor(70, 8, 30), 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 190, 240));
    for (const QPointF button : {QPointF(38, 86), QPointF(68, 84), QPointF(98, 85), QPointF(122, 86)})
        p.drawEllipse(button, 1.3, 1.3);
}

void drawCoffinInside(QPainter& p)
{
    // The back corners run left to right and the front ones return, so the outline does not cross
    // itself.
    const QPainterPath opening =
        polygon({headBack, shoulderBack, footBack, footFront, shoulderFront, headFront});
    QLinearGradient depth(0, 98, 0, 122);
    depth.setColorAt(0, QColor(40, 6, 40));
    depth.setColorAt(1, QColor(110, 30, 120));
    ink(p, opening, depth, outline, 1.6);
}

void drawCoffinFront(QPainter& p)
{
    const QPointF down(0, wallDepth);
    const QPainterPath headSide =
        polygon({headFront, shoulderFront, shoulderFront + down, headFront + down});
    const QPainterPath longSide =
        polygon({shoulderFront, footFront, footFront + down, shoulderFront + down});
    QLinearGradient lit(0, 116, 0, 144);
    lit.setColorAt(0, QColor(236, 70, 64));
    lit.setColorAt(1, QColor(150, 20, 28));
    QLinearGradient shaded(0, 116, 0, 144);
    shaded.setColorAt(0, QColor(196, 34, 40));
    shaded.setColorAt(1, QColor(104, 8, 20));
    ink(p, headSide, lit, outline, 1.6);
    ink(p, longSide, shaded, outline, 1.6);
    // A red rim round the opening and two brass handles on the long side.
    QPen rim(QColor(236, 80, 70), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Drawn after both walls to cover the dark line along their upper edges.
    p.setPen(rim);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF(QList<QPointF>{headFront, shoulderFront, footFront}));
    for (const qreal x : {70.0, 108.0}) {
        QPainterPath handle;
        handle.addRoundedRect(QRectF(x, 128, 14, 5), 2.5, 2.5);
        ink(p, handle, QColor(232, 184, 70), QColor(90, 50, 10), 1.0);
    }
}

}  // namespace

void drawBack(QPainter& painter)
{
    // The lid goes first: near the shoulder it reaches down to 108, past the opening's back edge
    // at 98, and the inside must cover that part.
    drawLid(painter);
    drawCoffinInside(painter);
}

void drawFront(QPainter& painter)
{
    drawCoffinFront(painter);
}

QPainterPath aboveFrontRim(const QRectF& area)
{
    // The lower edge follows the rim and runs level from its ends to the sides of the area. The
    // area must start above the rim and span x from 16 to 134, or the outline folds back on
    // itself.
    return polygon({area.topLeft(), area.topRight(), {area.right(), footFront.y()}, footFront,
                    shoulderFront, headFront, {area.left(), headFront.y()}});
}

}  // namespace artgen::cartoonkit::coffin
