// A purple goblin with a wide toothy grin and long claws, dancing a jig: a kick to the
// left, a crouch with the arms flung wide, a kick to the right, a crouch with the claws
// raised. Four frames make one round of the dance.
#include "CalendarDays.h"
#include "NightInk.h"

#include "../game/CartoonKit.h"
#include "../game/DInk.h"

#include <QPainterPath>
#include <cmath>

namespace artgen {
namespace {

namespace ck = cartoonkit;

constexpr QSize kSize(190, 150);
constexpr QColor kInk(32, 10, 44);
constexpr QColor kSkinLight(206, 132, 242);
constexpr QColor kSkinShade(104, 44, 150);
constexpr QColor kClawLight(255, 248, 214);
constexpr QColor kClawShade(170, 150, 104);
constexpr QColor kRag(74, 110, 46);
constexpr qreal kMiddle = 95;

struct Limb {
    QPointF bend;  // elbow or knee, from the shoulder or hip
    QPointF end;   // hand or foot, from the shoulder or hip
};

struct Pose {
    qreal hip;     // height of the hips
    qreal tilt;    // degrees the head leans
    Limb arms[2];  // the goblin's right (on the viewer's left), then its left
    Limb legs[2];
};

constexpr Limb kArmUp{{-17, -14}, {-22, -40}};
constexpr Limb kArmOut{{-22, 0}, {-44, -8}};
constexpr Limb kArmWave{{-22, -8}, {-38, -28}};
constexpr Limb kStand{{5, 18}, {8, 36}};
constexpr Limb kKick{{-18, -10}, {-32, -2}};
constexpr Limb kCrouch{{-17, 14}, {-21, 31}};

Limb mirrored(const Limb& limb)
{
    return {{-limb.bend.x(), limb.bend.y()}, {-limb.end.x(), limb.end.y()}};
}

Pose poseAt(int frame)
{
    switch (frame) {
    case 0:
        return {106, -9, {kArmUp, mirrored(kArmWave)}, {kKick, mirrored(kStand)}};
    case 1:
        return {113, 0, {kArmOut, mirrored(kArmOut)}, {kCrouch, mirrored(kCrouch)}};
    case 2:
        return {106, 9, {kArmWave, mirrored(kArmUp)}, {kStand, mirrored(kKick)}};
    default:
        return {113, 0, {kArmUp, mirrored(kArmUp)}, {kCrouch, mirrored(kCrouch)}};
    }
}

QPointF unit(QPointF v)
{
    const qreal length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF(0, -1);
}

// Three long hooked claws fanning out from the hand along the forearm's direction.
void claws(QPainter& p, QPointF hand, QPointF along)
{
    const QPointF d = unit(along);
    for (int k = -1; k <= 1; ++k) {
        const qreal a = std::atan2(d.y(), d.x()) + k * 0.5;
        const QPointF dir(std::cos(a), std::sin(a));
        const QPointF hook(-dir.y(), dir.x());
        const QPainterPath claw =
            ck::taperedLimb({hand + dir * 2, hand + dir * 11 + hook * 1.5, hand + dir * 19 + hook * 5.5}, 4.6, 0);
        DInk::outlined(p, claw, DInk::linear(hand, hand + dir * 19, kClawLight, kClawShade), kInk, 1.0);
    }
}

QPainterPath limbShape(QPointF root, const Limb& limb, qreal from, qreal to)
{
    return ck::taperedLimb({root, root + limb.bend, root + limb.end}, from, to);
}

QRadialGradient skin(QPointF centre, qreal radius)
{
    return DInk::lit(centre, radius, centre + QPointF(-radius / 3, -radius / 2), kSkinLight, kSkinShade);
}

void legs(QPainter& p, const Pose& pose)
{
    for (int i = 0; i < 2; ++i) {
        const qreal side = i == 0 ? -1 : 1;
        const QPointF hip(kMiddle + 8 * side, pose.hip);
        const Limb& leg = pose.legs[i];
        DInk::outlined(p, limbShape(hip, leg, 9, 6), skin(hip + leg.bend, 24), kInk, 1.6);
        // A big bare foot pointing outwards.
        const QPointF foot = hip + leg.end;
        QPainterPath sole;
        sole.moveTo(foot + QPointF(-7 * side, -3));
        sole.quadTo(foot + QPointF(4 * side, -7), foot + QPointF(14 * side, 1));
        sole.quadTo(foot + QPointF(6 * side, 6), foot + QPointF(-6 * side, 4));
        sole.closeSubpath();
        DInk::outlined(p, sole, skin(foot, 14), kInk, 1.5);
    }
}

void arms(QPainter& p, const Pose& pose)
{
    for (int i = 0; i < 2; ++i) {
        const qreal side = i == 0 ? -1 : 1;
        const QPointF shoulder(kMiddle + 14 * side, pose.hip - 31);
        const Limb& arm = pose.arms[i];
        claws(p, shoulder + arm.end, arm.end - arm.bend);
        DInk::outlined(p, limbShape(shoulder, arm, 8, 5), skin(shoulder + arm.bend, 26), kInk, 1.6);
        const QPointF hand = shoulder + arm.end;  // a bony knuckle the claws spring from
        DInk::outlined(p, DInk::ellipse(hand, 4.4, 4.4), skin(hand, 8), kInk, 1.4);
    }
}

void torso(QPainter& p, const Pose& pose)
{
    const QPointF belly(kMiddle, pose.hip - 15);
    DInk::outlined(p, DInk::ellipse(belly, 18, 21), skin(belly, 26), kInk, 1.8);
    p.fillPath(DInk::ellipse(belly + QPointF(0, 5), 10, 11), QColor(226, 170, 246, 150));
    // A ragged loincloth round the hips.
    QPainterPath rag;
    rag.moveTo(kMiddle - 17, pose.hip - 4);
    rag.quadTo(kMiddle, pose.hip, kMiddle + 17, pose.hip - 4);
    const qreal teeth[] = {9, 5, 11, 6, 10};
    for (int k = 0; k < 5; ++k) {
        const qreal x = kMiddle + 17 - 34.0 * (k + 0.5) / 5;
        rag.lineTo(x, pose.hip + teeth[k]);
        rag.lineTo(x - 3.4, pose.hip + 3);
    }
    rag.closeSubpath();
    DInk::outlined(p, rag, DInk::linear({0, pose.hip - 4}, {0, pose.hip + 10}, kRag, kRag.darker(160)), kInk, 1.4);
}

void ears(QPainter& p)
{
    for (qreal side : {-1.0, 1.0}) {
        QPainterPath ear;
        ear.moveTo(18 * side, -9);
        ear.quadTo(34 * side, -12, 47 * side, -24);
        ear.quadTo(38 * side, -2, 19 * side, 4);
        ear.closeSubpath();
        DInk::outlined(p, ear, skin({30 * side, -8}, 20), kInk, 1.6);
        QPainterPath inner;
        inner.moveTo(21 * side, -5);
        inner.quadTo(33 * side, -8, 41 * side, -18);
        inner.quadTo(33 * side, -3, 21 * side, 1);
        inner.closeSubpath();
        p.fillPath(inner, QColor(236, 140, 190));
    }
}

// The head about its own centre.
void head(QPainter& p)
{
    ears(p);
    DInk::outlined(p, DInk::ellipse({0, 0}, 23, 20), skin({0, 0}, 26), kInk, 1.9);
    for (qreal side : {-1.0, 1.0}) {
        const QPointF eye(9 * side, -6);
        DInk::outlined(p, DInk::ellipse(eye, 5.5, 4.5), DInk::lit(eye, 6, eye, QColor(255, 255, 170),
                                                                   QColor(246, 196, 30)), kInk, 1.2);
        p.fillPath(DInk::ellipse(eye + QPointF(0.8 * side, 0.4), 1.3, 3.4), QColor(150, 10, 20));
        QPainterPath brow;  // raised at the outer end: mischief, not anger
        brow.moveTo(eye + QPointF(-6 * side, -5));
        brow.lineTo(eye + QPointF(6 * side, -9));
        p.strokePath(brow, DInk::pen(kInk, 2.2));
    }
    QPainterPath nose;
    nose.moveTo(-3, -3);
    nose.quadTo(0, 6, 4, 4);
    nose.quadTo(1, 7, -3, 5);
    p.strokePath(nose, DInk::pen(kInk, 1.3));
    // The grin runs nearly from ear to ear, a row of pointed teeth along its top.
    QPainterPath mouth;
    mouth.moveTo(-16, 4);
    mouth.quadTo(0, 12, 16, 4);
    mouth.quadTo(0, 26, -16, 4);
    mouth.closeSubpath();
    DInk::outlined(p, mouth, QColor(90, 10, 34), kInk, 1.5);
    p.save();
    p.setClipPath(mouth);
    p.fillPath(DInk::ellipse({0, 15}, 7, 3.5), QColor(220, 70, 100));
    for (int k = 0; k < 7; ++k) {
        const qreal x = -13 + k * 4.3;
        const qreal top = 4 + 8 * (1 - std::pow(x / 16, 2)) * 0.5;
        p.fillPath(ck::polygon({{x - 2, top - 2}, {x + 2, top - 2}, {x, top + 4}}), QColor(255, 252, 236));
    }
    p.restore();
    p.strokePath(mouth, DInk::pen(kInk, 1.5));
}

void paintGoblin(QPainter& p, const Pose& pose)
{
    legs(p, pose);
    torso(p, pose);
    arms(p, pose);
    p.save();
    p.translate(kMiddle, pose.hip - 52);
    p.rotate(pose.tilt);
    head(p);
    p.restore();
}

}  // namespace

GifSpec calendarDay15()
{
    GifSpec spec;
    spec.size = kSize;
    spec.loops = 1000;
    for (int i = 0; i < 4; ++i) {
        const Pose pose = poseAt(i);
        GifFrame f = nightink::clearFrame(nightink::cutout(kSize, [&](QPainter& p) { paintGoblin(p, pose); }), 20, 2);
        f.localColourTable = true;
        spec.frames.push_back(f);
    }
    return spec;
}

}  // namespace artgen
