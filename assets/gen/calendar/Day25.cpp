// 25 October: a brown, muscular ogre in a blue vest, walking to the right. Four frames
// make one stride: a step with each foot and the body rising between them, the big
// arms swinging against the legs.
#include "CalendarDays.h"

#include "../game/CartoonKit.h"
#include "../game/DInk.h"
#include "../game/DSpriteFrame.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace artgen {
namespace {

using cartoonkit::lerp;
using cartoonkit::taperedLimb;

constexpr QSize pictureSize{60, 85};
constexpr int frameCount = 4;

constexpr QColor ink(34, 18, 8);
constexpr QColor skinLight(214, 146, 82);
constexpr QColor skinDark(124, 70, 32);
constexpr QColor vestLight(96, 150, 255);
constexpr QColor vestDark(30, 54, 160);
constexpr QColor trousers(104, 80, 58);
constexpr QColor trousersDark(60, 44, 32);

constexpr qreal ground = 79;  // the ankle's height with the foot flat on the ground
constexpr qreal thigh = 11.5, shin = 11;

// Where one foot is in a frame: the ankle's place ahead of (+) or behind the hip, its
// height, and how far the foot is turned from flat (+: toes down, heel up).
struct Step {
    qreal ahead, ankleY, footTurn;
};

// The four beats of a stride for one leg: reaching forward onto the heel, taking the
// weight under the body, pushing off the toes behind, and swinging through off the
// ground with the knee bent. The other leg is two beats later.
constexpr std::array<Step, frameCount> steps{{{10.5, ground - 1, -16},
                                              {1, ground, 0},
                                              {-10, ground - 2.5, 30},
                                              {-2, ground - 8, 38}}};

struct Pose {
    Step near, far;
    qreal lift;   // the body rises as it passes over the standing leg
    qreal swing;  // the near arm's swing, 1 forward, -1 back; the far arm swings against it
};

Pose poseAt(int frame)
{
    const auto beat = [](int i) { return steps[static_cast<std::size_t>(i % frameCount)]; };
    const bool passing = frame % 2 == 1;
    // The near arm swings against the near leg: back when it reaches forward.
    const qreal swing = frame == 0 ? -1.0 : frame == 2 ? 1.0 : 0.0;
    return {beat(frame), beat(frame + 2), passing ? 2.0 : 0.0, swing};
}

QBrush skinAround(QPointF centre, qreal radius, qreal tone = 1.0)
{
    return DInk::lit(centre, radius, centre + QPointF(radius * 0.3, -radius * 0.4),
                     DInk::mix(skinDark, skinLight, tone), skinDark);
}

// The knee between the hip and the ankle, bent forwards (to the right) as far as the
// thigh and shin need to reach; a leg stretched beyond them stays straight.
QPointF kneeBetween(QPointF hip, QPointF ankle)
{
    const QPointF d = ankle - hip;
    const qreal reach = std::min(std::hypot(d.x(), d.y()), thigh + shin - 0.01);
    const qreal cosAngle = (thigh * thigh + reach * reach - shin * shin) / (2 * thigh * reach);
    const qreal angle = -std::acos(std::clamp(cosAngle, -1.0, 1.0));
    const QPointF unit = d / std::hypot(d.x(), d.y());
    return hip + thigh * QPointF(unit.x() * std::cos(angle) - unit.y() * std::sin(angle),
                                 unit.x() * std::sin(angle) + unit.y() * std::cos(angle));
}

// A broad bare foot round its ankle, toes forward, turned by `turn` degrees.
QPainterPath foot(QPointF ankle, qreal turn)
{
    const QPainterPath flat = cartoonkit::smoothClosed({{-4, -3.5}, {3, -4}, {8, -1.5}, {10, 1.5}, {8, 3.2}, {-3, 3.2}, {-5, 0.5}});
    return QTransform().translate(ankle.x(), ankle.y()).rotate(turn).map(flat);
}

// A thick leg from the hip over a bent knee to the ankle, in ragged trousers to the knee.
void leg(QPainter& p, QPointF hip, const Step& step, qreal tone)
{
    const QPointF ankle(hip.x() + step.ahead, step.ankleY);
    const QPointF knee = kneeBetween(hip, ankle);
    DInk::outlined(p, taperedLimb({knee, ankle}, 8.5, 6.5), skinAround(knee, 10, tone), ink, 1.2);
    DInk::outlined(p, foot(ankle, step.footTurn), skinAround(ankle, 8, tone), ink, 1.1);
    const QPainterPath cloth = taperedLimb({hip, lerp(hip, knee, 0.6), knee + (knee - hip) * 0.12}, 12.5, 10);
    DInk::outlined(p, cloth, DInk::mix(trousersDark, trousers, tone), ink, 1.1);
    // The torn hem of the trouser leg.
    p.strokePath(cartoonkit::smoothOpen({lerp(hip, knee, 0.75) + QPointF(-4, 1), knee + QPointF(0, 2), lerp(hip, knee, 0.8) + QPointF(4, 0)}),
                 DInk::pen(trousersDark.darker(140), 0.9));
}

// A big fist seen from the side, knuckles towards `forward`, the thumb over them.
void fist(QPainter& p, QPointF wrist, QPointF forward, qreal tone)
{
    const qreal angle = std::atan2(forward.y(), forward.x()) * 180 / std::numbers::pi;
    const QTransform at = QTransform().translate(wrist.x(), wrist.y()).rotate(angle);
    const QPainterPath hand = at.map(cartoonkit::smoothClosed({{-1, -4.5}, {4, -5.5}, {8, -3.5}, {9, 1}, {7, 5}, {2, 5.5}, {-1.5, 3.5}}));
    DInk::outlined(p, hand, skinAround(at.map(QPointF(4, -1)), 7, tone), ink, 1.2);
    p.strokePath(at.map(cartoonkit::smoothOpen({{2, -2.5}, {5.5, -1.5}, {6.5, 1}})), DInk::pen(ink, 0.9));
    p.strokePath(at.map(cartoonkit::smoothOpen({{7.8, 0.5}, {6, 2.6}, {3, 3.2}})), DInk::pen(skinDark, 0.8));
}

struct ArmBones {
    QPointF shoulder, elbow, wrist;
};

// A heavy arm hanging from the shoulder, swinging, the elbow bending more as it swings
// forward.
ArmBones armAt(QPointF shoulder, qreal swing)
{
    constexpr qreal degree = std::numbers::pi / 180;
    const qreal hang = (4 + 14 * swing) * degree;
    const QPointF elbow = shoulder + 13 * QPointF(std::sin(hang), std::cos(hang));
    const qreal fore = hang + (14 + 10 * std::max(swing, 0.0)) * degree;
    return {shoulder, elbow, elbow + 12 * QPointF(std::sin(fore), std::cos(fore))};
}

// A bulging upper arm and a thick forearm, outlined as one.
std::vector<QPainterPath> armParts(const ArmBones& arm)
{
    return {taperedLimb({arm.shoulder, lerp(arm.shoulder, arm.elbow, 0.45) + QPointF(-1.2, 0), arm.elbow}, 13, 9),
            taperedLimb({arm.elbow, lerp(arm.elbow, arm.wrist, 0.35), arm.wrist}, 10.5, 7.5)};
}

// The shade the near arm throws on the chest behind it, so the two do not run together.
void armShadow(QPainter& p, const ArmBones& arm)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(DInk::mix(skinDark, ink, 0.35));
    for (const QPainterPath& part : armParts(arm))
        p.drawPath(part.translated(-2, 1.5));
    p.restore();
}

void arm(QPainter& p, const ArmBones& arm, qreal tone)
{
    cartoonkit::inkTogether(p, armParts(arm), skinAround(lerp(arm.shoulder, arm.elbow, 0.5), 12, tone), ink, 1.2);
    // The front of the bicep, a line inside the one outline.
    p.strokePath(cartoonkit::smoothOpen({lerp(arm.shoulder, arm.elbow, 0.35) + QPointF(3.5, 0),
                                         lerp(arm.shoulder, arm.elbow, 0.75) + QPointF(3.5, 0.5)}),
                 DInk::pen(DInk::mix(skinDark, skinLight, 0.3 * tone), 0.8));
    fist(p, arm.wrist, arm.wrist - arm.elbow, tone);
}

void torso(QPainter& p, qreal lift)
{
    const qreal l = lift;
    // A hunched back, a deep chest and a round belly facing to the right.
    const QPainterPath body = cartoonkit::smoothClosed(
        {{17, 32 - l}, {24, 22 - l}, {38, 21 - l}, {47, 30 - l}, {48, 44 - l}, {43, 58 - l}, {24, 59 - l}, {18, 46 - l}});
    DInk::outlined(p, body, skinAround({38, 34 - l}, 20), ink, 1.4);
    // The vest: open at the front, so the belly and chest show.
    QPainterPath vest;
    vest.moveTo(18, 32 - l);
    vest.cubicTo(20, 22 - l, 30, 19 - l, 39, 22 - l);
    vest.cubicTo(36, 32 - l, 39, 46 - l, 36, 57 - l);
    vest.lineTo(24, 58 - l);
    vest.cubicTo(18, 50 - l, 16, 40 - l, 18, 32 - l);
    vest.closeSubpath();
    DInk::outlined(p, vest, DInk::lit({26, 34 - l}, 22, {30, 26 - l}, vestLight, vestDark), ink, 1.3);
    // Gold buttons along the open edge, and a belt.
    for (const qreal y : {33.0, 42.0, 50.0})
        p.fillPath(DInk::ellipse({38.2 - (y - 33) * 0.1, y - l}, 1.4, 1.4), QColor(255, 210, 80));
    QPainterPath belt;
    belt.addRoundedRect(QRectF(21, 55 - l, 24, 5), 2, 2);
    DInk::outlined(p, belt, QColor(88, 52, 24), ink, 1.1);
}

void head(QPainter& p, qreal lift)
{
    const QPointF c(39, 15 - lift);
    // A pointed ear at the back of a small skull over a huge jaw.
    QPainterPath ear;
    ear.moveTo(c + QPointF(-6, -2));
    ear.lineTo(c + QPointF(-14, -6));
    ear.lineTo(c + QPointF(-6, 5));
    ear.closeSubpath();
    DInk::outlined(p, ear, skinAround(c, 10, 0.7), ink, 1.1);
    const QPainterPath skull = cartoonkit::smoothClosed(
        {c + QPointF(-8, -3), c + QPointF(-3, -10), c + QPointF(5, -9), c + QPointF(10, -4), c + QPointF(14, 4),
         c + QPointF(14, 10), c + QPointF(4, 12), c + QPointF(-6, 8)});
    DInk::outlined(p, skull, skinAround(c, 13), ink, 1.4);
    // A heavy brow over a small angry eye, a bulb of a nose and an underbite with a tusk.
    QPainterPath brow;
    brow.moveTo(c + QPointF(1, -4));
    brow.lineTo(c + QPointF(11, -2));
    p.strokePath(brow, DInk::pen(ink, 2.2));
    p.fillPath(DInk::ellipse(c + QPointF(6, -0.5), 2.2, 2), QColor(255, 250, 220));
    p.fillPath(DInk::ellipse(c + QPointF(6.8, -0.3), 1, 1.2), QColor(20, 10, 0));
    DInk::outlined(p, DInk::ellipse(c + QPointF(12.5, 2), 3, 2.6), skinAround(c + QPointF(12, 1), 4), ink, 1.1);
    QPainterPath mouth;
    mouth.moveTo(c + QPointF(4, 7.5));
    mouth.quadTo(c + QPointF(9, 6), c + QPointF(14, 7));
    p.strokePath(mouth, DInk::pen(ink, 1.3));
    QPainterPath tusk;
    tusk.moveTo(c + QPointF(10, 8));
    tusk.lineTo(c + QPointF(12, 2.5));
    tusk.lineTo(c + QPointF(13.5, 7.5));
    tusk.closeSubpath();
    DInk::outlined(p, tusk, QColor(255, 248, 220), ink, 0.8);
    // A tuft of black hair on top.
    p.strokePath(cartoonkit::smoothOpen({c + QPointF(-3, -9), c + QPointF(0.5, -11), c + QPointF(4.5, -10.5)}),
                 DInk::pen(QColor(30, 20, 14), 1.6));
}

void paint(QPainter& p, const Pose& pose)
{
    const qreal l = pose.lift;
    // Far limbs first and a little darker, then the body, then the near limbs.
    arm(p, armAt({38, 29 - l}, -pose.swing), 0.55);
    leg(p, {28, 58 - l}, pose.far, 0.55);
    leg(p, {33, 58 - l}, pose.near, 1.0);
    torso(p, l);
    head(p, l);
    const ArmBones nearArm = armAt({31, 29 - l}, pose.swing);
    armShadow(p, nearArm);
    arm(p, nearArm, 1.0);
}

}  // namespace

GifSpec calendarDay25()
{
    GifSpec spec;
    spec.size = pictureSize;
    spec.loops = 0;
    for (int i = 0; i < frameCount; ++i) {
        const Pose pose = poseAt(i);
        spec.frames.push_back(DSpriteFrame::make(pictureSize, 15, [&](QPainter& p) { paint(p, pose); }));
    }
    return spec;
}

}  // namespace artgen
