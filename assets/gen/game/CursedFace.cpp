/*
 * Paints a face at fixed picture coordinates, mirrored about the line x = 322, so the trunk must
 * be laid out round that line. The red wash comes first, and the inked features cover it. Within
 * each feature the later shapes overlap the earlier ones: brows lie over the eye sockets, teeth
 * over the maw.
 */
#include "CursedFace.h"

#include "CartoonKit.h"

#include <QPainter>
#include <QRadialGradient>

namespace artgen::cartoonkit {

namespace {

const QColor barkLine(14, 8, 6);
const QColor barkLight(104, 80, 66);
const QColor barkDark(46, 32, 28);

// Past the radius a Qt gradient keeps its last colour, so corners of a shape wider than the ember,
// such as the maw's, stay dark red.
QRadialGradient ember(QPointF centre, qreal radius)
{
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0, QColor(255, 240, 150));
    glow.setColorAt(0.35, QColor(255, 110, 30));
    glow.setColorAt(0.75, QColor(210, 20, 10));
    glow.setColorAt(1, QColor(110, 0, 0));
    return glow;
}

// A red light from the eyes and the maw falls on the bark around them.
void drawRedWash(QPainter& p, const QPainterPath& trunk)
{
    p.save();
    p.setClipPath(trunk);
    QRadialGradient wash(QPointF(322, 330), 86);
    wash.setColorAt(0, QColor(255, 30, 20, 120));
    wash.setColorAt(0.6, QColor(200, 10, 10, 60));
    // The wash reaches zero alpha exactly at the ellipse's radius of 86, so no edge shows on the
    // bark.
    wash.setColorAt(1, QColor(120, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(wash);
    p.drawEllipse(QPointF(322, 330), 86, 86);
    p.restore();
}

void drawEyes(QPainter& p)
{
    for (const qreal side : {-1.0, 1.0}) {
        // Offsets count outwards from the middle: x = 24 becomes 298 for the left eye and 346 for
        // the right.
        const auto at = [side](qreal x, qreal y) { return QPointF(322 + side * x, y); };
        const QPainterPath socket = smoothClosed({at(8, 306), at(22, 296), at(42, 290), at(46, 304), at(30, 318),
                                                  at(12, 316)});
        ink(p, socket, ember(at(27, 306), 22), barkLine, 2.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 250, 210));
        p.drawEllipse(at(24, 305), 4.5, 3.5);
        // The inner end sits at y = 298 and the outer at 276; this downward slope towards the nose
        // makes the frown.
        const QPainterPath brow = taperedLimb({at(4, 298), at(22, 286), at(52, 276)}, 14, 7);
        QLinearGradient bark(at(0, 270), at(0, 300));
        bark.setColorAt(0, barkLight);
        bark.setColorAt(1, barkDark);
        ink(p, brow, bark, barkLine, 1.6);
    }
}

void drawNose(QPainter& p)
{
    const QPainterPath knot = smoothClosed({{322, 312}, {332, 332}, {326, 342}, {318, 342}, {312, 332}});
    QRadialGradient bark(QPointF(318, 326), 18);
    bark.setColorAt(0, barkLight);
    bark.setColorAt(1, barkDark);
    ink(p, knot, bark, barkLine, 1.6);
}

void drawMaw(QPainter& p)
{
    const QPainterPath maw = smoothClosed({{280, 356}, {322, 350}, {366, 354}, {358, 378}, {322, 396}, {288, 380}});
    ink(p, maw, ember(QPointF(322, 374), 40), barkLine, 2.2);
    // Splinters of wood for teeth, jagged from above and below.
    for (int i = 0; i < 7; ++i) {
        // Seven teeth, each 11 wide, stand side by side from x = 286 to 363.
        const qreal x = 286 + i * 11;
        const qreal depth = (i % 2 == 0) ? 12 : 8;
        ink(p, polygon({{x, 352}, {x + 11, 352}, {x + 6, 352 + depth}}), barkLight, barkLine, 1.2);
    }
    for (int i = 0; i < 5; ++i) {
        const qreal x = 296 + i * 11;
        const qreal depth = (i % 2 == 0) ? 10 : 14;
        // The lower teeth follow the curve of the lip: floor is 388 for the middle tooth and 380
        // for the two outermost.
        const qreal floor = 388 - std::abs(i - 2) * 4;
        ink(p, polygon({{x, floor + 6}, {x + 11, floor + 6}, {x + 5, floor - depth}}), barkLight, barkLine, 1.2);
    }
}

}  // namespace

void drawCursedFace(QPainter& painter, const QPainterPath& trunk)
{
    drawRedWash(painter, trunk);
    drawEyes(painter);
    drawNose(painter);
    drawMaw(painter);
}

}  // namespace artgen::cartoonkit
