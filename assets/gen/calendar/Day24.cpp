// 24 October: a small red devil with horns, a trident and a pointed tail, bouncing on
// the spot and jabbing his trident while yellow sparks rise around him. Ten frames make
// one bounce, one swish of the tail and one life of every spark, so the loop is seamless.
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

constexpr QSize pictureSize{125, 125};
constexpr int frameCount = 10;

constexpr QColor ink(48, 0, 10);
constexpr QColor redLight(255, 104, 80);
constexpr QColor redDark(168, 12, 22);
constexpr QColor horn(255, 236, 170);
constexpr QColor hornShade(196, 150, 70);
constexpr QColor steel(200, 206, 222);
constexpr QColor steelDark(92, 98, 118);

struct Pose {
    qreal turn;  // 0..1 through the loop
    qreal bob;   // how far the body is lifted, in pixels
    qreal jab;   // how far the trident is pushed up
    qreal swish; // -1..1, where the tail's tip swings to
};

Pose poseAt(int frame)
{
    const qreal turn = qreal(frame) / frameCount;
    const qreal angle = 2 * std::numbers::pi * turn;
    // Two little hops a loop; the trident goes up with each.
    const qreal hop = std::abs(std::sin(angle));
    return {turn, 4 * hop, 5 * hop, std::sin(angle)};
}

QBrush redAround(QPointF centre, qreal radius)
{
    return DInk::lit(centre, radius, centre + QPointF(-radius * 0.35, -radius * 0.4), redLight, redDark);
}

void tail(QPainter& p, const Pose& pose)
{
    const QPointF root(52, 88 - pose.bob);
    const QPointF tip(22 + 5 * pose.swish, 62 - pose.bob + 4 * pose.swish);
    QPainterPath rope;
    rope.moveTo(root);
    rope.cubicTo(root + QPointF(-22, 12), tip + QPointF(-10, 26), tip);
    p.strokePath(rope, DInk::pen(ink, 5));
    p.strokePath(rope, DInk::pen(redDark, 2.6));
    // The spade at its end points along the tail.
    QPainterPath spade;
    spade.moveTo(tip + QPointF(0, -9));
    spade.quadTo(tip + QPointF(7, -1), tip + QPointF(5, 4));
    spade.quadTo(tip + QPointF(0, 1), tip + QPointF(-5, 4));
    spade.quadTo(tip + QPointF(-7, -1), tip + QPointF(0, -9));
    DInk::outlined(p, spade, redAround(tip, 8), ink, 1.4);
}

void trident(QPainter& p, const Pose& pose)
{
    const qreal x = 92, lift = pose.bob + pose.jab;
    p.strokePath([&] {
        QPainterPath shaft;
        shaft.moveTo(x, 116 - lift);
        shaft.lineTo(x, 34 - lift);
        return shaft;
    }(), DInk::pen(ink, 5));
    p.strokePath([&] {
        QPainterPath shaft;
        shaft.moveTo(x, 115 - lift);
        shaft.lineTo(x, 35 - lift);
        return shaft;
    }(), DInk::pen(QColor(120, 70, 40), 2.6));
    const qreal top = 16 - lift;
    QPainterPath head;
    head.moveTo(x - 11, top + 4);
    head.lineTo(x - 9, top + 16);
    head.quadTo(x, top + 24, x + 9, top + 16);
    head.lineTo(x + 11, top + 4);
    head.lineTo(x + 6, top + 14);
    head.lineTo(x + 2, top + 14);
    head.lineTo(x + 2, top);
    head.lineTo(x - 2, top);
    head.lineTo(x - 2, top + 14);
    head.lineTo(x - 6, top + 14);
    head.closeSubpath();
    DInk::outlined(p, head, DInk::linear({x - 10, 0}, {x + 10, 0}, steel, steelDark), ink, 1.4);
}

void legs(QPainter& p, const Pose& pose)
{
    for (const qreal side : {-1.0, 1.0}) {
        const QPointF hip(60 + side * 7, 92 - pose.bob);
        const QPointF foot(60 + side * 11, 112 - pose.bob * 0.4);
        QPainterPath limb;
        limb.moveTo(hip + QPointF(-4, 0));
        limb.lineTo(foot + QPointF(-3.5, 0));
        limb.lineTo(foot + QPointF(3.5, 0));
        limb.lineTo(hip + QPointF(4, 0));
        limb.closeSubpath();
        DInk::outlined(p, limb, redDark, ink, 1.4);
        // Little black hooves, pointing outwards.
        QPainterPath hoof;
        hoof.moveTo(foot + QPointF(-4.5, -1));
        hoof.lineTo(foot + QPointF(4.5, -1));
        hoof.lineTo(foot + QPointF(side * 7, 4));
        hoof.lineTo(foot + QPointF(-side * 5, 4));
        hoof.closeSubpath();
        DInk::outlined(p, hoof, QColor(60, 40, 50), ink, 1.2);
    }
}

void arms(QPainter& p, const Pose& pose)
{
    const qreal b = pose.bob;
    // Left arm bent, the fist on the hip.
    const QPainterPath left = cartoonkit::taperedLimb({{51, 67 - b}, {39, 75 - b}, {48, 84 - b}}, 7, 5.5);
    DInk::outlined(p, left, redAround({44, 75 - b}, 10), ink, 1.4);
    DInk::outlined(p, DInk::ellipse({49, 84 - b}, 4, 4), redAround({49, 84 - b}, 5), ink, 1.3);
    const QPointF grip(92, 74 - b - pose.jab);
    QPainterPath right;
    right.moveTo(68, 66 - b);
    right.quadTo(82, 66 - b, grip.x() - 3, grip.y() - 3);
    right.lineTo(grip.x() - 1, grip.y() + 4);
    right.quadTo(80, 76 - b, 68, 74 - b);
    right.closeSubpath();
    DInk::outlined(p, right, redAround({80, 70 - b}, 12), ink, 1.4);
    DInk::outlined(p, DInk::ellipse(grip, 4, 4.5), redAround(grip, 5), ink, 1.3);
}

void body(QPainter& p, const Pose& pose)
{
    const qreal b = pose.bob;
    QPainterPath torso;
    torso.moveTo(50, 64 - b);
    torso.cubicTo(48, 78 - b, 46, 94 - b, 60, 96 - b);
    torso.cubicTo(74, 94 - b, 72, 78 - b, 70, 64 - b);
    torso.closeSubpath();
    DInk::outlined(p, torso, redAround({58, 76 - b}, 20), ink, 1.6);
    // A lighter belly.
    p.fillPath(DInk::ellipse({60, 84 - b}, 6, 7), QColor(255, 150, 120));
}

void head(QPainter& p, const Pose& pose)
{
    const QPointF c(60, 48 - pose.bob);
    for (const qreal side : {-1.0, 1.0}) {
        // Horns curling up and out.
        QPainterPath hornPath;
        hornPath.moveTo(c + QPointF(side * 7, -12));
        hornPath.quadTo(c + QPointF(side * 16, -20), c + QPointF(side * 15, -30));
        hornPath.quadTo(c + QPointF(side * 20, -18), c + QPointF(side * 14, -7));
        hornPath.closeSubpath();
        DInk::outlined(p, hornPath, DInk::linear(c, c + QPointF(side * 15, -30), hornShade, horn), ink, 1.4);
        // Pointed ears.
        QPainterPath ear;
        ear.moveTo(c + QPointF(side * 14, -4));
        ear.lineTo(c + QPointF(side * 24, -8));
        ear.lineTo(c + QPointF(side * 14, 4));
        ear.closeSubpath();
        DInk::outlined(p, ear, redDark, ink, 1.3);
    }
    DInk::outlined(p, DInk::ellipse(c, 15, 14), redAround(c, 16), ink, 1.7);
    // Pointed beard below the chin.
    QPainterPath beard;
    beard.moveTo(c + QPointF(-5, 11));
    beard.lineTo(c + QPointF(0, 21));
    beard.lineTo(c + QPointF(5, 11));
    beard.closeSubpath();
    DInk::outlined(p, beard, QColor(70, 10, 20), ink, 1.2);
    // Mischievous eyes: yellow, with eyebrows slanting down to the middle.
    for (const qreal side : {-1.0, 1.0}) {
        const QPointF e = c + QPointF(side * 6, -2);
        DInk::outlined(p, DInk::ellipse(e, 3.8, 3.2), QColor(255, 236, 80), ink, 1.1);
        p.fillPath(DInk::ellipse(e + QPointF(side * 0.6, 0.4), 1.1, 2.2), QColor(20, 0, 0));
        p.strokePath([&] {
            QPainterPath brow;
            brow.moveTo(e + QPointF(-side * 4.5, -3));
            brow.lineTo(e + QPointF(side * 4.5, -6.5));
            return brow;
        }(), DInk::pen(ink, 1.8));
    }
    // A wide grin with two fangs.
    QPainterPath grin;
    grin.moveTo(c + QPointF(-8, 5));
    grin.quadTo(c + QPointF(0, 8), c + QPointF(8, 5));
    grin.quadTo(c + QPointF(0, 15), c + QPointF(-8, 5));
    DInk::outlined(p, grin, QColor(60, 0, 10), ink, 1.2);
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath fang;
        fang.moveTo(c + QPointF(side * 3 - 1.4, 6.4));
        fang.lineTo(c + QPointF(side * 3 + 1.4, 6.4));
        fang.lineTo(c + QPointF(side * 3, 9.4));
        fang.closeSubpath();
        p.fillPath(fang, Qt::white);
    }
}

// A four-pointed spark: white-hot at its heart, yellow around it.
void spark(QPainter& p, QPointF at, qreal size, qreal heat)
{
    QPainterPath star;
    star.moveTo(at + QPointF(0, -size));
    star.quadTo(at, at + QPointF(size, 0));
    star.quadTo(at, at + QPointF(0, size));
    star.quadTo(at, at + QPointF(-size, 0));
    star.quadTo(at, at + QPointF(0, -size));
    p.fillPath(star, DInk::mix(QColor(255, 150, 20), QColor(255, 240, 90), heat));
    p.fillPath(DInk::ellipse(at, size * 0.3, size * 0.3), QColor(255, 255, 220));
}

// Each spark is born low beside the devil, rises and shrinks over one loop; their
// births are spread over the loop so there are always some at every height.
void sparks(QPainter& p, int frame)
{
    struct Seed {
        qreal x, y, phase;
    };
    static constexpr Seed seeds[] = {
        {14, 112, 0.0}, {30, 100, 0.5}, {108, 108, 0.2}, {116, 92, 0.7}, {20, 84, 0.35},
        {100, 80, 0.85}, {36, 70, 0.6}, {112, 60, 0.1}, {8, 64, 0.9}, {84, 100, 0.45},
    };
    for (const Seed& s : seeds) {
        const qreal age = std::fmod(s.phase + qreal(frame) / frameCount, 1.0);
        const QPointF at(s.x + 3 * std::sin(2 * std::numbers::pi * (age + s.phase)), s.y - 44 * age);
        spark(p, at, 7 - 4 * age, 1 - age);
    }
}

void paint(QPainter& p, int frame)
{
    const Pose pose = poseAt(frame);
    tail(p, pose);
    legs(p, pose);
    body(p, pose);
    trident(p, pose);
    arms(p, pose);
    head(p, pose);
    sparks(p, frame);
}

}  // namespace

GifSpec calendarDay24()
{
    GifSpec spec;
    spec.size = pictureSize;
    spec.loops = 1000;
    for (int i = 0; i < frameCount; ++i)
        spec.frames.push_back(DSpriteFrame::make(pictureSize, i == 0 ? 5 : 1, [i](QPainter& p) { paint(p, i); }));
    return spec;
}

}  // namespace artgen
