// A small pale-blue ghost with yellow eyes and clawed hands raised, its tail
// swinging from side to side. Eight frames make one full swing of the tail. The
// ghost is drawn a little smaller than its picture, so its claws and tail keep clear
// of the edge.
#include "../Generators.h"
#include "DInk.h"
#include "DSpriteFrame.h"

#include <cmath>
#include <numbers>

namespace artgen {
namespace {

constexpr int frameCount = 8;
constexpr QColor ink(28, 44, 104);
constexpr QColor skinLight(236, 246, 255);
constexpr QColor skinDark(118, 164, 226);

struct Pose {
    qreal tail;  // -1..1, where the tail tip swings to
    qreal lag;   // the tail's middle follows a quarter turn behind
    qreal bob;   // the body rises and sinks a little
};

Pose poseAt(int frame)
{
    const qreal turn = 2 * std::numbers::pi * frame / frameCount;
    return {std::sin(turn), std::sin(turn - std::numbers::pi / 2), std::cos(turn) * 0.8};
}

QPainterPath body(const Pose& pose)
{
    const qreal b = pose.bob;
    const QPointF tip(24.5 + 12 * pose.tail, 51);
    const qreal mid = 5 * pose.lag;
    QPainterPath path;
    path.moveTo(9.5, 20 + b);
    path.cubicTo(9.5, -1 + b, 39.5, -1 + b, 39.5, 20 + b);
    path.cubicTo(39.5, 32 + b, 34 + mid, 36, tip.x() + 4, tip.y() - 8);
    path.quadTo(tip.x() + 3, tip.y() - 1, tip.x(), tip.y());
    path.quadTo(tip.x() - 2, tip.y() - 4, tip.x() - 6, tip.y() - 9);
    path.cubicTo(15 + mid, 38, 9.5, 32 + b, 9.5, 20 + b);
    path.closeSubpath();
    return path;
}

// One arm held up beside the body, three claws spread at its end.
void arm(QPainter& p, qreal side, qreal bob, qreal wave)
{
    const QPointF shoulder(24.5 + side * 12, 29 + bob);
    const QPointF hand(24.5 + side * 16, 20 + bob - wave);
    QPainterPath limb;
    limb.moveTo(shoulder + QPointF(0, -4));
    limb.quadTo(hand + QPointF(-side * 3, 1), hand + QPointF(0, -2));
    limb.lineTo(hand + QPointF(side * 3, 2));
    limb.quadTo(shoulder + QPointF(side * 4, 5), shoulder + QPointF(0, 4));
    limb.closeSubpath();
    DInk::outlined(p, limb, DInk::linear(shoulder, hand, skinDark, skinLight), ink, 1.2);
    for (int c = -1; c <= 1; ++c) {
        const qreal a = (-90 + side * (28 + 30 * c)) * std::numbers::pi / 180;
        const QPointF dir(std::cos(a), std::sin(a));
        const QPointF normal(-side * dir.y(), side * dir.x());
        const QPointF base = hand + dir * 1.0;
        // Hooked inwards, light at the root and dark at the point, so each claw reads.
        QPainterPath claw;
        claw.moveTo(base + normal * 1.5);
        claw.quadTo(base + dir * 5 + normal * 1.5, base + dir * 7 - normal * 1.5);
        claw.quadTo(base + dir * 3, base - normal * 1.5);
        claw.closeSubpath();
        DInk::outlined(p, claw, DInk::linear(base, base + dir * 7, QColor(255, 252, 230),
                                              QColor(150, 140, 120)), ink, 0.9);
    }
}

void face(QPainter& p, qreal bob)
{
    for (qreal side : {-1.0, 1.0}) {
        // Inner corners pulled down: a scowl, not a worried look.
        const QPointF c(24.5 + side * 6, 16 + bob);
        QPainterPath eye;
        eye.moveTo(c + QPointF(-side * 4.5, 1.5));
        eye.lineTo(c + QPointF(side * 4.5, -3.5));
        eye.quadTo(c + QPointF(side * 5.5, 3.5), c + QPointF(0, 3.5));
        eye.quadTo(c + QPointF(-side * 3.5, 3.5), c + QPointF(-side * 4.5, 1.5));
        DInk::outlined(p, eye, DInk::lit(c, 5, c + QPointF(0, -1), QColor(255, 250, 150),
                                         QColor(240, 180, 20)), ink, 1.3);
        p.fillPath(DInk::ellipse(c + QPointF(side * 0.6, 0.6), 1.3, 1.9), QColor(20, 16, 40));
    }
    QPainterPath mouth;
    mouth.moveTo(18, 24 + bob);
    mouth.quadTo(24.5, 27 + bob, 31, 24 + bob);
    mouth.quadTo(24.5, 35 + bob, 18, 24 + bob);
    DInk::outlined(p, mouth, QColor(44, 18, 60), ink, 1.0);
    p.fillPath(DInk::ellipse(QPointF(24.5, 30.5 + bob), 2.6, 1.4), QColor(200, 70, 110));
    for (qreal side : {-1.0, 1.0}) {
        QPainterPath fang;
        const qreal x = 24.5 + side * 3.5;
        fang.moveTo(x - 1.3, 25.4 + bob);
        fang.lineTo(x + 1.3, 25.6 + bob);
        fang.lineTo(x + side * 0.3, 28.5 + bob);
        fang.closeSubpath();
        p.fillPath(fang, QColor(255, 255, 240));
    }
}

void paintGhost(QPainter& p, const Pose& pose, int frame)
{
    constexpr QPointF fitCentre(24.5, 26);
    constexpr qreal fitScale = 0.93;
    p.translate(fitCentre);
    p.scale(fitScale, fitScale);
    p.translate(-fitCentre);
    const qreal wave = std::sin(2 * std::numbers::pi * frame / frameCount * 2) * 1.2;
    arm(p, -1, pose.bob, wave);
    arm(p, 1, pose.bob, -wave);
    DInk::outlined(p, body(pose),
                   DInk::lit(QPointF(24, 22), 28, QPointF(17, 12), skinLight, skinDark), ink, 1.6);
    face(p, pose.bob);
}

}  // namespace

GifSpec ghost9()
{
    GifSpec spec;
    spec.size = {49, 53};
    spec.loops = 1000;
    for (int i = 0; i < frameCount; ++i) {
        const Pose pose = poseAt(i);
        spec.frames.push_back(DSpriteFrame::make(spec.size, 6, [&](QPainter& p) {
            paintGhost(p, pose, i);
        }));
    }
    return spec;
}

}  // namespace artgen
