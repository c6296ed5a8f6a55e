// A grey sheet ghost on black that raises its arm; as it does, the light inside it
// wakes and its eyes and mouth glow orange. Two frames, each the whole picture.
#include "CalendarDays.h"
#include "NightInk.h"

#include "../game/CartoonKit.h"
#include "../game/DInk.h"

#include <QPainterPath>
#include <vector>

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

// The cloth over the ghost's right arm, seen on the viewer's left: hanging at its side,
// or raised over its head. Either way it is the same sheet as the body, so it is inked
// together with it and only a fold, not a line, tells where it leaves the side.
QPainterPath arm(bool raised)
{
    if (!raised)
        return cartoonkit::taperedLimb({{54, 48}, {38, 66}, {29, 92}}, 20, 13);
    // Bent at the elbow, the fist a round lump under the cloth at the top.
    return cartoonkit::taperedLimb({{56, 52}, {33, 40}, {21, 13}}, 24, 14).united(DInk::ellipse({20, 11}, 8, 8));
}

// Under the raised arm the sheet hangs down from it in a curtain to the ghost's side,
// its hem in two soft tongues.
QPainterPath drape()
{
    QPainterPath path;
    path.moveTo(20, 18);
    path.cubicTo(16, 42, 22, 62, 30, 80);
    path.quadTo(36, 74, 40, 82);
    path.quadTo(44, 78, 48, 86);
    path.lineTo(54, 60);
    path.lineTo(40, 34);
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

void folds(QPainter& p, bool raised)
{
    QPainterPath lines;
    // Folds hanging from the head down the cloth.
    lines.moveTo(60, 76);
    lines.quadTo(56, 96, 58, 112);
    lines.moveTo(92, 78);
    lines.quadTo(98, 96, 102, 110);
    lines.moveTo(78, 84);
    lines.quadTo(78, 100, 80, 116);
    if (raised) {  // and from the raised fist down the curtain under the arm
        lines.moveTo(24, 22);
        lines.quadTo(24, 50, 34, 76);
        lines.moveTo(34, 38);
        lines.quadTo(38, 60, 44, 80);
    } else {  // and where the hanging arm leaves the side
        lines.moveTo(47, 62);
        lines.quadTo(42, 78, 40, 90);
    }
    p.strokePath(lines, DInk::pen(kSheetShade.darker(115), 1.6));
}

// A long soft shadow on the cloth: the side under the raised arm, or the inner edge of
// the hanging one that rounds it off from the body.
void shadow(QPainter& p, const QPainterPath& cloth, bool raised)
{
    p.save();
    p.setClipPath(cloth);
    p.translate(raised ? QPointF(50, 66) : QPointF(45, 76));
    p.rotate(raised ? 10 : 24);
    p.scale(0.45, 1.6);
    nightink::glow(p, QPointF(0, 0), 16, QColor(80, 84, 106, raised ? 120 : 90));
    p.restore();
}

void paintGhost(QPainter& p, bool lit)
{
    // A faint pool of cold light on the ground under the hem.
    nightink::glow(p, QPointF(76, 122), 46, QColor(60, 64, 84, 150));
    const QRadialGradient cloth = DInk::lit(QPointF(76, 50), 78, QPointF(64, 18), kSheetLight, kSheetShade);
    std::vector<QPainterPath> parts{otherArm(), sheet(), arm(lit)};
    if (lit)
        parts.push_back(drape());
    cartoonkit::inkTogether(p, parts, cloth, kInk, 2.2);
    QPainterPath whole;
    for (const QPainterPath& part : parts)
        whole = whole.united(part);
    shadow(p, whole, lit);
    // The arm's outer edge faces the light that falls on the head, and catches it too.
    p.fillPath(cartoonkit::rimSliver(arm(lit), 2.5, 2).subtracted(sheet()), QColor(236, 238, 246, 170));
    folds(p, lit);
    if (lit) {
        // The light from inside spills over the cloth round the holes.
        nightink::glow(p, QPointF(64, 34), 20, QColor(255, 150, 40, 150));
        nightink::glow(p, QPointF(88, 34), 20, QColor(255, 150, 40, 150));
        nightink::glow(p, QPointF(76, 59), 20, QColor(255, 150, 40, 130));
    }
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
