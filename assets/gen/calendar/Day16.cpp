// The green witch: a witch in a green robe, with red braids and a crooked black hat,
// stirring her black cauldron over a crackling fire. Two frames, the spoon at the far
// and the near side of the pot, the flames and bubbles changing with it.
#include "CalendarDays.h"
#include "NightInk.h"

#include "../game/CartoonKit.h"
#include "../game/DInk.h"

#include <QPainterPath>

namespace artgen {
namespace {

namespace ck = cartoonkit;

constexpr QSize kSize(86, 114);
constexpr QColor kInk(20, 16, 24);
constexpr QColor kRobeLight(110, 206, 92);
constexpr QColor kRobeShade(28, 96, 44);
constexpr QColor kSkin(246, 214, 184);
constexpr QColor kSkinShade(196, 150, 120);
constexpr QColor kHair(232, 92, 30);
constexpr QColor kBrew(150, 250, 96);
constexpr QPointF kPot(63, 86);

struct Pose {
    QPointF hands;    // where both hands grip the spoon
    QPointF bowl;     // the spoon's end, in the brew
    qreal lean;       // degrees the witch leans over the pot
    qreal bubbles;    // 0..1, how far the bubbles have risen
    bool flameLeft;   // the taller flame on the left or on the right
};

constexpr Pose kPoses[] = {
    {{49, 57}, {70, 75}, 0, 0.0, true},
    {{53, 60}, {57, 75}, 4, 0.6, false},
};

void fire(QPainter& p, bool tallLeft)
{
    nightink::glow(p, {63, 106}, 24, QColor(255, 120, 20, 170));
    for (int k = 0; k < 3; ++k) {  // three logs crossed under the pot
        const qreal x = 52 + k * 11;
        DInk::outlined(p, ck::taperedLimb({{x - 7, 112}, {x + 7, 108}}, 4, 3.5), QColor(120, 70, 36), kInk, 1);
    }
    // Flames on both sides of the pot lick up past its belly; the tall ones take turns.
    const qreal heights[] = {tallLeft ? 21.0 : 14.0, 12.0, 13.0, tallLeft ? 14.0 : 21.0};
    const qreal places[] = {46, 56, 70, 80};
    for (int k = 0; k < 4; ++k) {
        const qreal x = places[k], h = heights[k];
        const qreal lean = k < 2 ? -2.5 : 2.5;
        // A pointed tongue of flame, and a yellow core inside it.
        const auto tongue = [&](qreal halfWidth, qreal height) {
            QPainterPath flame;
            flame.moveTo(x - halfWidth, 111);
            flame.cubicTo(x - halfWidth * 1.3, 105, x - halfWidth * 0.3 + lean * 0.5, 111 - height * 0.6,
                          x + lean, 111 - height);
            flame.cubicTo(x + halfWidth * 0.5 + lean * 0.5, 111 - height * 0.5, x + halfWidth * 1.3, 105,
                          x + halfWidth, 111);
            flame.closeSubpath();
            return flame;
        };
        p.fillPath(tongue(5.5, h), QColor(255, 104, 16));
        p.fillPath(tongue(3, h * 0.6), QColor(255, 236, 120));
    }
}

void cauldronBody(QPainter& p)
{
    for (qreal side : {-1.0, 1.0})  // stubby legs
        DInk::outlined(p, ck::polygon({{kPot.x() + 13 * side, kPot.y() + 11}, {kPot.x() + 18 * side, kPot.y() + 9},
                                       {kPot.x() + 17 * side, kPot.y() + 18}}),
                       QColor(40, 40, 46), kInk, 1);
    QPainterPath pot;
    pot.moveTo(kPot.x() - 20, kPot.y() - 13);
    pot.cubicTo(kPot.x() - 28, kPot.y() + 4, kPot.x() - 14, kPot.y() + 15, kPot.x(), kPot.y() + 15);
    pot.cubicTo(kPot.x() + 14, kPot.y() + 15, kPot.x() + 28, kPot.y() + 4, kPot.x() + 20, kPot.y() - 13);
    pot.closeSubpath();
    // Black iron: a cold sheen on its upper left, the fire's glow along its belly.
    QRadialGradient iron(kPot + QPointF(-9, -6), 26);
    iron.setColorAt(0, QColor(92, 96, 112));
    iron.setColorAt(0.45, QColor(30, 30, 38));
    iron.setColorAt(1, QColor(12, 10, 14));
    DInk::outlined(p, pot, iron, QColor(150, 150, 170), 1.2);
    QPainterPath fireLit;
    fireLit.moveTo(kPot.x() - 15, kPot.y() + 11);
    fireLit.quadTo(kPot.x(), kPot.y() + 17, kPot.x() + 15, kPot.y() + 11);
    p.strokePath(fireLit, DInk::pen(QColor(255, 140, 40), 1.6));
}

void brew(QPainter& p, qreal bubbles)
{
    const QPointF mouth(kPot.x(), kPot.y() - 13);
    nightink::glow(p, mouth + QPointF(0, -4), 18, QColor(140, 255, 90, 110));
    DInk::outlined(p, DInk::ellipse(mouth, 20, 5), DInk::lit(mouth, 20, mouth, kBrew, QColor(40, 150, 40)),
                   QColor(16, 16, 20), 1.4);
    // Bubbles climbing out of the brew; the ones that rise highest are the smallest.
    const QPointF starts[] = {{-9, -2}, {4, -1}, {11, -3}};
    for (int k = 0; k < 3; ++k) {
        const qreal rise = (bubbles + k * 0.33) - static_cast<int>(bubbles + k * 0.33);
        const QPointF at = mouth + starts[k] + QPointF(0, -rise * 22);
        const qreal r = 3 - rise * 1.6;
        DInk::outlined(p, DInk::ellipse(at, r, r), QColor(190, 255, 150), QColor(30, 90, 30), 0.8);
    }
}

void rim(QPainter& p)
{
    QPainterPath lip;
    lip.addEllipse(QPointF(kPot.x(), kPot.y() - 13), 21.5, 6);
    lip.addEllipse(QPointF(kPot.x(), kPot.y() - 13), 19, 4.4);
    lip.setFillRule(Qt::OddEvenFill);
    DInk::outlined(p, lip, DInk::linear({kPot.x() - 20, 0}, {kPot.x() + 20, 0}, QColor(150, 154, 170),
                                        QColor(40, 40, 50)), kInk, 0.9);
}

void spoon(QPainter& p, const Pose& pose)
{
    const QPointF top = pose.hands + (pose.hands - pose.bowl) * 0.35;
    p.strokePath(ck::smoothOpen({top, pose.hands, pose.bowl}), DInk::pen(kInk, 4));
    p.strokePath(ck::smoothOpen({top, pose.hands, pose.bowl}), DInk::pen(QColor(170, 112, 60), 2.2));
}

void hat(QPainter& p)
{
    QPainterPath cone;  // crooked: the tip flops back
    cone.moveTo(16, 29);
    cone.cubicTo(20, 16, 18, 8, 10, 2);
    cone.quadTo(22, 6, 28, 14);
    cone.quadTo(34, 22, 38, 29);
    cone.closeSubpath();
    DInk::outlined(p, cone, DInk::linear({14, 0}, {38, 0}, QColor(74, 70, 92), QColor(16, 14, 22)),
                   QColor(150, 146, 176), 1.1);
    p.fillPath(ck::polygon({{16.5, 27.5}, {37.3, 27.5}, {35.6, 23.5}, {18.2, 23.5}}), QColor(150, 40, 170));
    p.fillPath(DInk::ellipse({27, 25.5}, 2.6, 2.2), QColor(255, 214, 60));
    DInk::outlined(p, DInk::ellipse({27, 30}, 18, 3.4),
                   DInk::linear({10, 0}, {44, 0}, QColor(74, 70, 92), QColor(16, 14, 22)), QColor(150, 146, 176),
                   1.1);
}

void head(QPainter& p)
{
    for (qreal side : {-1.0, 1.0}) {  // red braids hanging beside the face
        const qreal x = 27 + 9 * side;
        DInk::outlined(p, ck::taperedLimb({{x, 32}, {x + 1 * side, 42}, {x - 1 * side, 50}}, 5, 3), kHair,
                       kInk, 1.1);
        p.fillPath(DInk::ellipse({x - 1 * side, 51}, 2.2, 1.6), QColor(80, 200, 80));
    }
    DInk::outlined(p, DInk::ellipse({28, 38}, 8, 8.5), DInk::lit({28, 38}, 9, {30, 35}, kSkin, kSkinShade),
                   kInk, 1.3);
    // The hooked nose points at the brew; a wart sits on it.
    DInk::outlined(p, ck::polygon({{33, 35}, {42, 42}, {38, 43}, {34, 41}}), kSkin, kInk, 1.1);
    p.fillPath(DInk::ellipse({39, 41}, 1, 1), QColor(120, 80, 60));
    p.fillPath(DInk::ellipse({31.5, 37}, 1.4, 1.7), kInk);
    QPainterPath smile;
    smile.moveTo(29, 43);
    smile.quadTo(32, 45.5, 35, 43);
    p.strokePath(smile, DInk::pen(kInk, 1.1));
}

void witch(QPainter& p, const Pose& pose)
{
    p.save();
    p.translate(28, 104);
    p.rotate(pose.lean);
    p.translate(-28, -104);
    QPainterPath robe;
    robe.moveTo(22, 46);
    robe.quadTo(28, 43, 34, 46);
    robe.cubicTo(40, 64, 44, 84, 46, 104);
    robe.quadTo(28, 108, 8, 104);
    robe.cubicTo(12, 84, 16, 64, 22, 46);
    robe.closeSubpath();
    DInk::outlined(p, robe, DInk::lit({26, 66}, 40, {22, 56}, kRobeLight, kRobeShade), kInk, 1.5);
    p.strokePath(ck::smoothOpen({{26, 56}, {24, 80}, {22, 102}}), DInk::pen(kRobeShade, 1.2));
    head(p);
    hat(p);
    p.restore();
    spoon(p, pose);
    // Both sleeves reach to the spoon; the hands are small skin-coloured knobs on it.
    for (const QPointF& shoulder : {QPointF(24, 52), QPointF(33, 51)}) {
        DInk::outlined(p, ck::taperedLimb({shoulder, (shoulder + pose.hands) / 2 + QPointF(0, 4), pose.hands}, 6, 4.5),
                       DInk::linear(shoulder, pose.hands, kRobeLight, kRobeShade), kInk, 1.2);
    }
    DInk::outlined(p, DInk::ellipse(pose.hands, 2.8, 2.6), kSkin, kInk, 1);
}

void paintScene(QPainter& p, const Pose& pose)
{
    fire(p, pose.flameLeft);
    cauldronBody(p);
    brew(p, pose.bubbles);
    witch(p, pose);
    rim(p);
}

}  // namespace

GifSpec calendarDay16()
{
    GifSpec spec;
    spec.size = kSize;
    spec.loops = 1000;
    spec.comments = {"double, double"};
    for (const Pose& pose : kPoses)
        spec.frames.push_back(
            nightink::clearFrame(nightink::cutout(kSize, [&](QPainter& p) { paintScene(p, pose); }), 55, 2));
    return spec;
}

}  // namespace artgen
