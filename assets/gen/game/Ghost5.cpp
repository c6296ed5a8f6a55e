// A white sheet ghost ringing a hand bell held out to its side. Six frames make
// one swing of the bell there and back; the clapper strikes at both ends. The ghost
// is drawn a little smaller than its picture, so the hem and the ringing strokes at
// the bell's widest swing keep clear of the edge.
#include "../Generators.h"
#include "DInk.h"
#include "DSpriteFrame.h"

#include <cmath>
#include <numbers>

namespace artgen {
namespace {

constexpr int frameCount = 6;
constexpr QColor ink(38, 44, 78);
constexpr QColor sheetLight(255, 255, 255);
constexpr QColor sheetShade(158, 170, 204);
constexpr QColor brass(255, 226, 110);
constexpr QColor brassShade(168, 104, 18);
constexpr QColor brassInk(84, 48, 8);

struct Pose {
    qreal bell;   // degrees the bell is turned clockwise about the grip
    qreal lift;   // the holding hand rises as it throws the bell
    qreal hem;    // phase of the ripple running along the sheet's hem
    bool rings;   // the clapper has just struck
};

Pose poseAt(int frame)
{
    const qreal turn = 2 * std::numbers::pi * (frame + 0.5) / frameCount;
    const qreal swing = std::sin(turn);
    // Qt turns clockwise, so a negative lean throws the mouth outwards, away from the body.
    return {-11 + 19 * swing, 3 * std::cos(turn), turn, std::abs(swing) > 0.9};
}

QPainterPath sheet(qreal hemPhase)
{
    QPainterPath path;
    path.moveTo(16, 44);
    path.cubicTo(13, -9, 69, -9, 66, 44);
    path.cubicTo(68, 62, 74, 74, 80, 88);
    constexpr int scallops = 4;
    const qreal left = 4;
    const qreal right = 80;
    const qreal step = (right - left) / scallops;
    for (int k = 0; k < scallops; ++k) {
        const qreal x = right - step * (k + 1);
        const qreal tipY = 89 + 3 * std::sin(hemPhase + k * 1.7);
        path.quadTo(x + step / 2, 84 - 2 * std::cos(hemPhase + k), x, tipY + 4);
    }
    path.cubicTo(10, 74, 15, 60, 16, 44);
    path.closeSubpath();
    return path;
}

void face(QPainter& p)
{
    for (const QPointF c : {QPointF(37, 28), QPointF(54, 28)}) {
        p.fillPath(DInk::ellipse(c, 5.5, 7.5), QColor(16, 16, 30));
        p.fillPath(DInk::ellipse(c + QPointF(-1.8, -3), 1.6, 2), Qt::white);
    }
    QPainterPath mouth = DInk::ellipse(QPointF(47, 46), 5, 6.5);
    DInk::outlined(p, mouth, QColor(30, 14, 30), ink, 1.2);
    p.fillPath(DInk::ellipse(QPointF(47, 49.5), 3.2, 2.2), QColor(214, 72, 92));
    p.fillPath(DInk::ellipse(QPointF(29, 39), 4, 2.2), QColor(255, 196, 206));
    p.fillPath(DInk::ellipse(QPointF(61, 39), 3, 2.2), QColor(255, 196, 206));
}

void handle(QPainter& p)
{
    DInk::outlined(p, DInk::ellipse(QPointF(0, -10), 3.5, 3.5), QColor(120, 66, 30), brassInk,
                   1.2);
    QPainterPath grip;
    grip.addRoundedRect(QRectF(-3, -9, 6, 17), 2, 2);
    DInk::outlined(p, grip, DInk::linear({-3, 0}, {3, 0}, QColor(190, 120, 60),
                                         QColor(110, 58, 24)), brassInk, 1.2);
}

// The bell in its own frame: the grip at the origin, the mouth hanging below.
void bell(QPainter& p, const Pose& pose)
{
    handle(p);
    const qreal clapper = pose.rings ? (pose.bell > 0 ? 9 : -9) : -pose.bell / 5;
    QPainterPath ball = DInk::ellipse(QPointF(clapper, 34), 3.5, 3.5);
    DInk::outlined(p, ball, QColor(120, 90, 50), brassInk, 1.2);
    QPainterPath dome;
    dome.moveTo(-6, 8);
    dome.cubicTo(-6, 5, 6, 5, 6, 8);
    dome.cubicTo(10, 14, 9, 25, 15, 32);
    dome.quadTo(0, 36, -15, 32);
    dome.cubicTo(-9, 25, -10, 14, -6, 8);
    dome.closeSubpath();
    DInk::outlined(p, dome, DInk::linear({-14, 0}, {14, 0}, brass, brassShade), brassInk, 1.6);
    QPainterPath shine;
    shine.moveTo(-3, 11);
    shine.quadTo(-6, 20, -10, 29);
    p.strokePath(shine, DInk::pen(QColor(255, 250, 220), 2));
    QPainterPath lip;
    lip.moveTo(-15, 32);
    lip.quadTo(0, 36, 15, 32);
    p.strokePath(lip, DInk::pen(brassInk, 3));
}

// Short bright strokes beside the bell, in the bell's own frame; on its inner side
// only when it has swung far enough out to leave room beside the ghost's face.
void ring(QPainter& p, const Pose& pose)
{
    p.setPen(DInk::pen(QColor(255, 244, 150), 2));
    for (qreal side : {-1.0, 1.0}) {
        if (side < 0 && pose.bell > -10)
            continue;
        for (int k = -1; k <= 1; ++k) {
            const QPointF from(side * (19 - std::abs(k)), 22 + 8 * k);
            p.drawLine(from, from + QPointF(side * 5, 2.5 * k));
        }
    }
}

void bellArm(QPainter& p, const Pose& pose)
{
    const QPointF grip(84, 20 - pose.lift);
    p.save();
    p.translate(grip);
    p.rotate(pose.bell);
    p.scale(0.9, 0.9);
    bell(p, pose);
    if (pose.rings)
        ring(p, pose);
    p.restore();
    // The sleeve grows out of the sheet: filled as a closed shape, but inked only along
    // its free edges so no line cuts it off where it meets the body.
    QPainterPath edge;
    edge.moveTo(61, 40);
    edge.cubicTo(66, 34, 70, 26, grip.x() - 6, grip.y() - 4);
    edge.quadTo(grip.x() + 6, grip.y() - 7, grip.x() + 6, grip.y() + 2);
    edge.quadTo(grip.x() + 3, grip.y() + 8, grip.x() - 5, grip.y() + 6);
    edge.cubicTo(76, 36, 74, 56, 68, 64);
    QPainterPath sleeve = edge;
    sleeve.quadTo(60, 56, 61, 40);
    p.fillPath(sleeve, DInk::linear({60, 64}, grip, sheetShade, sheetLight));
    p.strokePath(edge, DInk::pen(ink, 1.6));
}

void paintGhost(QPainter& p, const Pose& pose)
{
    constexpr QPointF fitCentre(50, 45);
    constexpr qreal fitScale = 0.9;
    // A step to the left leaves the ringing strokes room on the right.
    p.translate(fitCentre - QPointF(3, 0));
    p.scale(fitScale, fitScale);
    p.translate(-fitCentre);
    DInk::outlined(p, sheet(pose.hem),
                   DInk::lit(QPointF(38, 40), 62, QPointF(30, 18), sheetLight, sheetShade),
                   ink, 2);
    face(p);
    bellArm(p, pose);
}

}  // namespace

GifSpec ghost5()
{
    GifSpec spec;
    spec.size = {113, 97};
    spec.loops = 0;
    for (int i = 0; i < frameCount; ++i) {
        const Pose pose = poseAt(i);
        spec.frames.push_back(DSpriteFrame::make(spec.size, 10, [&](QPainter& p) {
            paintGhost(p, pose);
        }));
    }
    return spec;
}

}  // namespace artgen
