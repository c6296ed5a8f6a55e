/*
 * Fixes all the tree's shapes once in the constructor and afterwards only paints them, from back
 * to front. The trunk outline does double duty: it is filled as wood, and it clips both the
 * grooves and the red glow of the face. Shapes use absolute picture coordinates, apart from the
 * gravestones, which are drawn relative to their own foot.
 */
#include "CursedTree.h"

#include "CartoonKit.h"
#include "CrookedBranches.h"
#include "CursedFace.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <random>

namespace artgen::cartoonkit {

namespace {

const QColor barkLine(14, 8, 6);
const QColor barkRim(100, 96, 112);

// The outline climbs the left side, dips between two humps at the top, descends the right side and
// returns along the roots.
QPainterPath trunkOutline()
{
    return smoothClosed({{196, 452}, {250, 436}, {266, 396}, {262, 340}, {272, 280}, {262, 236}, {276, 196},
                         {300, 186}, {322, 200}, {346, 184}, {372, 196}, {378, 238}, {370, 290},
                         {382, 346}, {378, 398}, {396, 436}, {452, 456}, {380, 452}, {340, 446},
                         {300, 450}, {252, 454}});
}

// The fields are passed on to CrookedBranches::grow(). Since y runs downwards, -138 degrees points
// up and to the left, -40 up and to the right.
struct Limb {
    QPointF base;
    qreal degrees;
    qreal length;
    qreal width;
};

// The main limbs leave the top of the trunk and reach out over the whole sky.
constexpr Limb mainLimbs[] = {{{292, 236}, -138, 200, 46}, {{306, 226}, -100, 160, 38},
                              {{340, 222}, -76, 160, 38},  {{352, 236}, -40, 200, 46},
                              {{276, 276}, -170, 130, 26}, {{370, 284}, -6, 130, 26}};

std::vector<QPainterPath> barkGrooves()
{
    return {smoothOpen({{290, 430}, {284, 380}, {292, 330}, {284, 280}, {292, 228}}),
            smoothOpen({{358, 430}, {364, 380}, {354, 330}, {362, 272}, {352, 226}}),
            smoothOpen({{276, 440}, {272, 404}, {278, 372}}),
            smoothOpen({{372, 440}, {376, 404}, {370, 372}}),
            smoothOpen({{322, 430}, {318, 408}, {324, 396}})};
}

}  // namespace

CursedTree::CursedTree() : trunk_(trunkOutline()), grooves_(barkGrooves())
{
    // The limbs share this one generator, so reordering or adding to mainLimbs reshapes the limbs
    // after the change. The bounds keep knots between x = 24 and 616 and between y = 16 and 416.
    CrookedBranches branches(20261031u, QRectF(24, 16, 592, 400));
    // Depth 4 gives five generations. With two or three forks each, a limb that is never cut short
    // has between 31 and 121 outlines.
    for (const Limb& limb : mainLimbs)
        branches.grow(limb.base, limb.degrees, limb.length, limb.width, 4);
    // The outlines belong to the local builder, so they are copied before it goes out of scope.
    limbs_ = branches.outlines();
}

void CursedTree::drawMound(QPainter& painter) const
{
    const QPainterPath mound = smoothClosed({{40, 486}, {150, 446}, {320, 426}, {500, 444}, {606, 486}});
    QRadialGradient earth(QPointF(320, 430), 300);
    earth.setColorAt(0, QColor(40, 34, 42));
    earth.setColorAt(0.7, QColor(20, 18, 24));
    earth.setColorAt(1, QColor(0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(earth);
    painter.drawPath(mound);

    // Grain on the earth: a smooth dark gradient falls into visible steps once the
    // picture has only 256 colours; scattered lighter and darker specks break them up.
    painter.save();
    painter.setClipPath(mound);
    // A fixed seed puts the specks in the same places at every draw, so the grain does not flicker
    // between pictures.
    std::mt19937 grain(4311u);
    std::uniform_real_distribution<qreal> across(40, 606), down(424, 480), tone(0, 1);
    for (int i = 0; i < 9000; ++i) {
        const bool light = tone(grain) < 0.5;
        painter.fillRect(QRectF(across(grain), down(grain), 1, 1),
                         light ? QColor(70, 60, 76, 28) : QColor(0, 0, 0, 40));
    }
    // The earth sinks into the night at the picture's foot instead of ending on an edge.
    QLinearGradient night(QPointF(0, 444), QPointF(0, 479));
    night.setColorAt(0, QColor(0, 0, 0, 0));
    night.setColorAt(1, QColor(0, 0, 0, 255));
    painter.fillRect(QRectF(0, 440, 640, 40), night);
    painter.restore();
}

void CursedTree::drawGraves(QPainter& painter) const
{
    struct Grave {
        QPointF foot;
        qreal tilt;
        qreal height;
    };
    for (const Grave& grave : {Grave{{142, 458}, -9, 44}, Grave{{520, 460}, 7, 38}}) {
        painter.save();
        // Moving to the foot before rotating makes the stone lean about its foot. Qt turns
        // clockwise for positive angles, so -9 leans left and 7 leans right.
        painter.translate(grave.foot);
        painter.rotate(grave.tilt);
        const qreal h = grave.height;
        QPainterPath stone(QPointF(-16, 4));
        stone.lineTo(-16, -h + 14);
        // The control points lie above the crest, because the curve only comes near them: for h =
        // 44 they are at -48 and the top reaches -43.5.
        stone.cubicTo(-16, -h - 4, 16, -h - 4, 16, -h + 14);
        stone.lineTo(16, 4);
        stone.closeSubpath();
        QLinearGradient granite(QPointF(-16, -h), QPointF(16, 0));
        granite.setColorAt(0, QColor(76, 78, 94));
        granite.setColorAt(1, QColor(34, 34, 44));
        ink(painter, stone, granite, barkLine, 1.6);
        painter.setPen(QPen(QColor(26, 26, 34), 2.4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0, -h + 8), QPointF(0, -h + 26));
        painter.drawLine(QPointF(-6, -h + 14), QPointF(6, -h + 14));
        painter.restore();
    }
}

void CursedTree::drawWood(QPainter& painter) const
{
    // One gradient spans the whole tree from left to right; limbs beyond x = 200 or 450 keep its
    // end colours.
    QLinearGradient bark(QPointF(200, 0), QPointF(450, 0));
    bark.setColorAt(0, QColor(84, 66, 56));
    bark.setColorAt(0.5, QColor(52, 38, 32));
    bark.setColorAt(1, QColor(28, 20, 18));
    std::vector<QPainterPath> wood(limbs_);
    wood.push_back(trunk_);
    inkTogether(painter, wood, bark, barkLine, 1.4);
    // The rim light is a layer as large as the paint device and laid at its origin, so it lines up
    // with the wood only while the painter has no transform of its own.
    const QSize size(painter.device()->width(), painter.device()->height());
    painter.drawImage(0, 0, rimLightLayer(wood, size, QPoint(-2, -1), barkRim));
}

void CursedTree::drawBarkLines(QPainter& painter) const
{
    painter.save();
    painter.setClipPath(trunk_);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(barkLine, 2.2, Qt::SolidLine, Qt::RoundCap));
    for (const QPainterPath& groove : grooves_)
        painter.drawPath(groove);
    painter.restore();
}

// The order matters: the wood's fill would hide the grooves if it came after them, and the face
// must lie over both.
void CursedTree::draw(QPainter& painter) const
{
    drawMound(painter);
    drawGraves(painter);
    drawWood(painter);
    drawBarkLines(painter);
    drawCursedFace(painter, trunk_);
}

}  // namespace artgen::cartoonkit
