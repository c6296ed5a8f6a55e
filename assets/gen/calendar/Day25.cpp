// 25 October: a brown, muscular ogre in a blue vest, walking to the right. Four frames
// make one stride: a step with each foot and the body rising between them, the big
// arms swinging against the legs.
#include "CalendarDays.h"

#include "../game/CartoonKit.h"
#include "../game/DInk.h"
#include "../game/DSpriteFrame.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace artgen {
namespace {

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

struct Pose {
    qreal stride;  // 1: near leg forward, -1: near leg back
    qreal lift;    // the body rises as the legs pass each other
    bool nearLifted, farLifted;
};

Pose poseAt(int frame)
{
    const qreal a = 2 * std::numbers::pi * frame / frameCount;
    const qreal stride = std::cos(a);
    // Between the steps one foot swings through, off the ground.
    const bool passing = std::abs(stride) < 0.5;
    return {stride, passing ? 2.0 : 0.0, passing && std::sin(a) < 0, passing && std::sin(a) > 0};
}

QBrush skinAround(QPointF centre, qreal radius, qreal tone = 1.0)
{
    return DInk::lit(centre, radius, centre + QPointF(radius * 0.3, -radius * 0.4),
                     DInk::mix(skinDark, skinLight, tone), skinDark);
}

// A leg from the hip to a broad bare foot pointing forward.
void leg(QPainter& p, QPointF hip, qreal swing, bool lifted, qreal tone)
{
    const QPointF ankle(hip.x() + 11 * swing, 79 - (lifted ? 4 : 0));
    const QPointF knee = (hip + ankle) / 2 + QPointF(lifted ? 5 : 2, 0);
    const QPainterPath limb = taperedLimb({hip, knee, ankle}, 10, 7);
    DInk::outlined(p, limb, skinAround(knee, 10, tone), ink, 1.2);
    QPainterPath foot;
    foot.moveTo(ankle + QPointF(-4, -3));
    foot.quadTo(ankle + QPointF(8, -4), ankle + QPointF(9, 2));
    foot.lineTo(ankle + QPointF(-4, 3));
    foot.closeSubpath();
    DInk::outlined(p, foot, skinAround(ankle, 8, tone), ink, 1.1);
    // Ragged trouser leg over the thigh.
    const QPainterPath cloth = taperedLimb({hip, (hip + knee) / 2 + QPointF(1, 1)}, 12, 11);
    DInk::outlined(p, cloth, DInk::mix(trousersDark, trousers, tone), ink, 1.1);
}

// A heavy arm hanging from the shoulder, swinging, ending in a big fist.
void arm(QPainter& p, QPointF shoulder, qreal swing, qreal tone)
{
    const QPointF hand(shoulder.x() + 11 * swing, shoulder.y() + 27 - 3 * std::abs(swing));
    const QPointF elbow = (shoulder + hand) / 2 + QPointF(-2 + 3 * swing, 1);
    DInk::outlined(p, taperedLimb({shoulder, elbow, hand}, 12, 8.5), skinAround(elbow, 12, tone), ink, 1.2);
    // The bulge of the upper arm.
    DInk::outlined(p, DInk::ellipse((shoulder + elbow) / 2 + QPointF(1, 0), 7.5, 7.5), skinAround(shoulder, 10, tone), ink,
                   1.1);
    DInk::outlined(p, DInk::ellipse(hand, 5.8, 5.5), skinAround(hand, 6, tone), ink, 1.2);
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
    arm(p, {38, 29 - l}, pose.stride, 0.55);
    leg(p, {28, 58 - l}, -pose.stride, pose.farLifted, 0.55);
    leg(p, {33, 58 - l}, pose.stride, pose.nearLifted, 1.0);
    torso(p, l);
    head(p, l);
    arm(p, {31, 29 - l}, -pose.stride, 1.0);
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
