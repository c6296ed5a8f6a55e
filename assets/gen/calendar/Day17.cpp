// A grey sheet ghost on black that raises its arm; as it does, the light inside it
// wakes and its eyes and mouth glow orange. Two frames, each the whole picture.
#include "CalendarDays.h"
#include "NightInk.h"

#include "../game/DInk.h"

#include <QPainterPath>

namespace artgen {
namespace {

constexpr QSize kSize(150, 127);
constexpr QColor kInk(26, 26, 36);
constexpr QColor kSheetLight(226, 228, 236);
constexpr QColor kSheetShade(112, 116, 134);
constexpr QColor kHollow(18, 14, 22);
constexpr QColor kEmber(255, 140, 24);
constexpr QColor kEmberCore(255, 236, 140);

QPainterPath sheet()
{
    QPainterPath path;
    path.moveTo(46, 52);
    path.cubicTo(40, -2, 112, -2, 106, 52);
    path.cubicTo(108, 74, 118, 92, 126, 114);
    // The hem: five tongues of cloth, each hanging a little differently.
    const qreal tips[] = {121, 116, 122, 117, 120};
    const qreal left = 24, right = 126;
    const qreal step = (right - left) / 5;
    for (int k = 0; k < 5; ++k) {
        const qreal x = right - step * (k + 1);
        path.quadTo(x + step * 0.5, 104, x, tips[k]);
    }
    path.cubicTo(34, 94, 44, 74, 46, 52);
    path.closeSubpath();
    return path;
}

// The cloth over the ghost's right arm, seen on the viewer's left: hanging at its
// side, or raised over its head with the sheet draping from the arm.
QPainterPath arm(bool raised)
{
    QPainterPath path;
    path.moveTo(50, 44);
    if (raised) {
        path.cubicTo(36, 34, 26, 22, 20, 8);
        path.quadTo(14, 2, 10, 8);
        path.quadTo(8, 14, 14, 18);
        path.cubicTo(18, 40, 24, 62, 36, 80);
        path.quadTo(42, 72, 46, 78);
    } else {
        path.cubicTo(36, 56, 30, 72, 26, 86);
        path.quadTo(24, 96, 32, 96);
        path.quadTo(38, 94, 40, 86);
        path.quadTo(44, 74, 47, 68);
    }
    path.closeSubpath();
    return path;
}

QPainterPath otherArm()
{
    QPainterPath path;
    path.moveTo(104, 46);
    path.cubicTo(116, 56, 122, 70, 124, 84);
    path.quadTo(124, 92, 117, 90);
    path.quadTo(110, 80, 106, 70);
    path.closeSubpath();
    return path;
}

QPainterPath eyes()
{
    QPainterPath path;
    path.addEllipse(QPointF(64, 34), 6.5, 9);
    path.addEllipse(QPointF(88, 34), 6.5, 9);
    return path;
}

QPainterPath mouth()
{
    // A long moaning mouth, wider at the bottom.
    QPainterPath path;
    path.moveTo(70, 52);
    path.quadTo(76, 48, 82, 52);
    path.quadTo(86, 64, 76, 68);
    path.quadTo(66, 64, 70, 52);
    path.closeSubpath();
    return path;
}

void paintGhost(QPainter& p, bool lit)
{
    // A faint pool of cold light on the ground under the hem.
    nightink::glow(p, QPointF(76, 122), 46, QColor(60, 64, 84, 150));
    const QRadialGradient cloth = DInk::lit(QPointF(76, 50), 78, QPointF(64, 18), kSheetLight, kSheetShade);
    DInk::outlined(p, otherArm(), cloth, kInk, 2);
    DInk::outlined(p, sheet(), cloth, kInk, 2.2);
    // Folds hanging from the head down the cloth.
    p.setPen(DInk::pen(kSheetShade.darker(115), 1.6));
    p.drawPath([] {
        QPainterPath folds;
        folds.moveTo(60, 76);
        folds.quadTo(56, 96, 58, 112);
        folds.moveTo(92, 78);
        folds.quadTo(98, 96, 102, 110);
        folds.moveTo(78, 84);
        folds.quadTo(78, 100, 80, 116);
        return folds;
    }());
    if (lit) {
        // The light from inside spills over the cloth round the holes.
        nightink::glow(p, QPointF(64, 34), 20, QColor(255, 150, 40, 150));
        nightink::glow(p, QPointF(88, 34), 20, QColor(255, 150, 40, 150));
        nightink::glow(p, QPointF(76, 59), 20, QColor(255, 150, 40, 130));
    }
    DInk::outlined(p, arm(lit), cloth, kInk, 2);
    const QBrush holes = lit ? QBrush(DInk::lit(QPointF(76, 45), 24, QPointF(76, 45), kEmberCore, kEmber))
                             : QBrush(kHollow);
    DInk::outlined(p, eyes(), holes, kInk, 1.6);
    DInk::outlined(p, mouth(), holes, kInk, 1.6);
    if (!lit) {  // a dull glint keeps the dark holes from reading as flat paint
        p.fillPath(DInk::ellipse(QPointF(62, 30), 1.6, 2.2), QColor(120, 120, 140));
        p.fillPath(DInk::ellipse(QPointF(86, 30), 1.6, 2.2), QColor(120, 120, 140));
    }
}

}  // namespace

GifSpec calendarDay17()
{
    GifSpec spec;
    spec.size = kSize;
    spec.loops = 0;
    for (bool lit : {false, true}) {
        // Each frame covers the whole picture, so nothing needs disposing of.
        spec.frames.push_back(nightink::blackFrame(nightink::onBlack(kSize, [&](QPainter& p) { paintGhost(p, lit); }), 40, 0));
    }
    return spec;
}

}  // namespace artgen
