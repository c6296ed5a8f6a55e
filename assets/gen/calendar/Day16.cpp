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
constexpr QColor kSkin(250, 224, 196);
constexpr QColor kSkinShade(222, 174, 142);
constexpr QColor kHair(232, 92, 30);
constexpr QColor kBrew(150, 250, 96);
constexpr QColor kFireLight(255, 150, 60);
// The pot stands on the fire with room to spare inside the picture on every side.
constexpr QPointF kPot(61, 84);
constexpr qreal kGround = 110;
constexpr QPointF kHead(22, 38);

struct Pose {
    QPointF hands;    // where both hands grip the spoon
    QPointF bowl;     // the spoon's end, in the brew
    qreal lean;       // degrees the witch leans over the pot
    qreal bubbles;    // 0..1, how far the bubbles have risen
    bool flameLeft;   // the taller flame on the left or on the right
};

constexpr Pose kPoses[] = {
    {{43, 58}, {68, 73}, 0, 0.0, true},
    {{47, 61}, {55, 73}, 4, 0.6, false},
};

// A pointed tongue of flame standing on the ground at x, leaning as it licks up.
QPainterPath tongue(qreal x, qreal halfWidth, qreal height, qreal lean)
{
    const qreal y = kGround;
    QPainterPath flame;
    flame.moveTo(x - halfWidth, y);
    flame.cubicTo(x - halfWidth * 1.3, y - 6, x - halfWidth * 0.3 + lean * 0.5, y - height * 0.6, x + lean,
                  y - height);
    flame.cubicTo(x + halfWidth * 0.5 + lean * 0.5, y - height * 0.5, x + halfWidth * 1.3, y - 6, x + halfWidth, y);
    flame.closeSubpath();
    return flame;
}

void fire(QPainter& p, bool tallLeft)
{
    nightink::glow(p, {kPot.x(), kGround - 6}, 17, QColor(255, 120, 20, 150));
    for (int k = 0; k < 3; ++k) {  // three logs crossed under the pot
        const qreal x = kPot.x() - 10 + k * 10;
        DInk::outlined(p, ck::taperedLimb({{x - 6, kGround - 0.5}, {x + 6, kGround - 4}}, 4, 3.5), QColor(120, 70, 36),
                       kInk, 1);
    }
    // Flames on both sides of the pot lick up past its belly; the tall ones take turns.
    const qreal heights[] = {tallLeft ? 19.0 : 12.0, 11.0, 12.0, tallLeft ? 12.0 : 19.0};
    const qreal places[] = {-15, -6, 6, 15};
    for (int k = 0; k < 4; ++k) {
        const qreal x = kPot.x() + places[k], lean = k < 2 ? -2.5 : 2.5;
        p.fillPath(tongue(x, 5, heights[k], lean), QColor(255, 104, 16));
        p.fillPath(tongue(x, 2.8, heights[k] * 0.6, lean), QColor(255, 236, 120));
    }
}

void cauldronBody(QPainter& p)
{
    for (qreal side : {-1.0, 1.0})  // stubby legs
        DInk::outlined(p, ck::polygon({{kPot.x() + 11 * side, kPot.y() + 10}, {kPot.x() + 16 * side, kPot.y() + 8},
                                       {kPot.x() + 15 * side, kPot.y() + 16}}),
                       QColor(40, 40, 46), kInk, 1);
    QPainterPath pot;
    pot.moveTo(kPot.x() - 17, kPot.y() - 11);
    pot.cubicTo(kPot.x() - 24, kPot.y() + 3, kPot.x() - 12, kPot.y() + 13, kPot.x(), kPot.y() + 13);
    pot.cubicTo(kPot.x() + 12, kPot.y() + 13, kPot.x() + 24, kPot.y() + 3, kPot.x() + 17, kPot.y() - 11);
    pot.closeSubpath();
    // Black iron: a cold sheen on its upper left, the fire's glow along its belly.
    QRadialGradient iron(kPot + QPointF(-8, -5), 22);
    iron.setColorAt(0, QColor(92, 96, 112));
    iron.setColorAt(0.45, QColor(30, 30, 38));
    iron.setColorAt(1, QColor(12, 10, 14));
    DInk::outlined(p, pot, iron, QColor(150, 150, 170), 1.2);
    QPainterPath fireLit;
    fireLit.moveTo(kPot.x() - 13, kPot.y() + 9);
    fireLit.quadTo(kPot.x(), kPot.y() + 15, kPot.x() + 13, kPot.y() + 9);
    p.strokePath(fireLit, DInk::pen(kFireLight, 1.6));
}

QPointF potMouth()
{
    return {kPot.x(), kPot.y() - 11};
}

void brew(QPainter& p, qreal bubbles)
{
    const QPointF mouth = potMouth();
    nightink::glow(p, mouth + QPointF(0, -4), 16, QColor(140, 255, 90, 110));
    DInk::outlined(p, DInk::ellipse(mouth, 17, 4.4), DInk::lit(mouth, 17, mouth, kBrew, QColor(40, 150, 40)),
                   QColor(16, 16, 20), 1.4);
    // Bubbles climbing out of the brew; the ones that rise highest are the smallest.
    const QPointF starts[] = {{-8, -2}, {4, -1}, {10, -3}};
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
    lip.addEllipse(potMouth(), 18.5, 5.4);
    lip.addEllipse(potMouth(), 16.3, 3.9);
    lip.setFillRule(Qt::OddEvenFill);
    DInk::outlined(p, lip, DInk::linear({kPot.x() - 18, 0}, {kPot.x() + 18, 0}, QColor(150, 154, 170),
                                        QColor(40, 40, 50)), kInk, 0.9);
}

void spoon(QPainter& p, const Pose& pose)
{
    const QPointF top = pose.hands + (pose.hands - pose.bowl) * 0.3;
    p.strokePath(ck::smoothOpen({top, pose.hands, pose.bowl}), DInk::pen(kInk, 4));
    p.strokePath(ck::smoothOpen({top, pose.hands, pose.bowl}), DInk::pen(QColor(170, 112, 60), 2.2));
}

void hat(QPainter& p)
{
    const qreal brim = kHead.y() - 12;
    const auto at = [brim](qreal x, qreal y) { return QPointF(x, brim + y); };
    // Crooked: the tip flops back, low enough to stay inside the picture as she leans.
    QPainterPath cone;
    cone.moveTo(at(11, -1));
    cone.cubicTo(at(15, -12), at(13, -18), at(5, -22));
    cone.quadTo(at(17, -19.5), at(23, -13));
    cone.quadTo(at(29, -7), at(33, -1));
    cone.closeSubpath();
    const QLinearGradient felt = DInk::linear({9, 0}, {33, 0}, QColor(74, 70, 92), QColor(16, 14, 22));
    DInk::outlined(p, cone, felt, QColor(150, 146, 176), 1.1);
    p.fillPath(ck::polygon({at(11.5, -2.5), at(32.3, -2.5), at(30.6, -6.5), at(13.2, -6.5)}), QColor(150, 40, 170));
    p.fillPath(DInk::ellipse(at(22, -4.5), 2.6, 2.2), QColor(255, 214, 60));
    DInk::outlined(p, DInk::ellipse(at(23, 0), 17, 3.4),
                   DInk::linear({6, 0}, {40, 0}, QColor(74, 70, 92), QColor(16, 14, 22)), QColor(150, 146, 176), 1.1);
}

// Two red braids hang down her back, behind the head, so nothing hides the face.
void braids(QPainter& p)
{
    for (const qreal x : {kHead.x() - 11, kHead.x() - 5}) {
        DInk::outlined(p, ck::taperedLimb({{x + 2, 32}, {x - 1, 44}, {x + 1, 55}}, 6, 3.4), kHair, kInk, 1.1);
        p.fillPath(DInk::ellipse({x + 1, 56}, 2.3, 1.7), QColor(80, 200, 80));
    }
}

// Her face in profile, turned to the brew: a big eye under a frowning brow, the long
// hooked nose with its wart standing out against the dark, a crooked grin with one tooth
// and a jutting chin, all of it clear of the hat's brim and the collar.
void face(QPainter& p)
{
    const QPointF c = kHead;
    const auto at = [c](qreal x, qreal y) { return c + QPointF(x, y); };
    const QPainterPath head = ck::smoothClosed({at(-10, -7), at(0, -10), at(9, -7), at(11, 0), at(10, 6), at(9, 11),
                                                at(5, 13), at(-2, 11), at(-9, 6)});
    DInk::outlined(p, head, DInk::lit(c, 13, at(3, -3), kSkin, kSkinShade), kInk, 1.3);
    const QPainterPath nose = ck::smoothClosed({at(8, -3), at(14, 1), at(18, 7), at(15, 7.5), at(10, 4)});
    DInk::outlined(p, nose, DInk::lit(at(12, 2), 6, at(10, 0), kSkin, kSkinShade), kInk, 1.2);
    p.fillPath(DInk::ellipse(at(13.5, 3.5), 1.2, 1.2), QColor(130, 86, 60));
    // The eye: white, with a dark green iris looking down into the pot.
    DInk::outlined(p, DInk::ellipse(at(4, -2), 3, 3.4), Qt::white, kInk, 1);
    p.fillPath(DInk::ellipse(at(5.2, -1.2), 1.6, 2), QColor(20, 70, 20));
    p.fillPath(DInk::ellipse(at(4.6, -2.4), 0.6, 0.6), Qt::white);
    p.strokePath(ck::smoothOpen({at(0, -6.5), at(4, -7.2), at(8, -4.6)}), DInk::pen(kInk, 1.5));
    QPainterPath grin;
    grin.moveTo(at(3, 8));
    grin.quadTo(at(7, 10.5), at(10, 7));
    p.strokePath(grin, DInk::pen(kInk, 1.2));
    p.fillPath(ck::polygon({at(5.6, 9.1), at(7.4, 9.0), at(6.6, 11.2)}), Qt::white);
    p.fillPath(DInk::ellipse(at(-1.5, 4), 2.6, 1.7), QColor(240, 150, 130));
}

void witch(QPainter& p, const Pose& pose)
{
    p.save();
    p.translate(22, kGround);
    p.rotate(pose.lean);
    p.translate(-22, -kGround);
    QPainterPath robe;
    robe.moveTo(17, 50);
    robe.quadTo(22, 48, 27, 50);
    robe.cubicTo(33, 66, 37, 88, 40, kGround);
    robe.quadTo(22, kGround + 3, 4, kGround);
    robe.cubicTo(7, 88, 11, 66, 17, 50);
    robe.closeSubpath();
    DInk::outlined(p, robe, DInk::lit({21, 68}, 40, {17, 58}, kRobeLight, kRobeShade), kInk, 1.5);
    p.strokePath(ck::smoothOpen({{21, 58}, {19, 82}, {17, kGround - 2}}), DInk::pen(kRobeShade, 1.2));
    braids(p);
    face(p);
    hat(p);
    p.restore();
    spoon(p, pose);
    // Both sleeves reach to the spoon; the hands grip it one over the other.
    for (const QPointF& shoulder : {QPointF(19, 57), QPointF(27, 56)}) {
        DInk::outlined(p, ck::taperedLimb({shoulder, (shoulder + pose.hands) / 2 + QPointF(0, 4), pose.hands}, 6.5, 5),
                       DInk::linear(shoulder, pose.hands, kRobeLight, kRobeShade), kInk, 1.2);
    }
    DInk::outlined(p, DInk::ellipse(pose.hands, 3.2, 3), DInk::lit(pose.hands, 4, pose.hands, kSkin, kSkinShade), kInk,
                   1);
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
