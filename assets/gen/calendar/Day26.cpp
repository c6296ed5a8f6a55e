// Day 26: a skeleton with green-glowing eyes walks out of the dark straight at the
// viewer, growing with every step until it fills the narrow picture, then the next one
// comes from far away again. Two strides a pass; it rises out of the blackness in the
// first frames, so the jump back to the distance reads as a new one arriving.
// The picture has a black background of its own: every frame carries the
// transparency flag, no point uses it, and after the first whole frame each one only
// repaints the area where the walker changed.

#include "CalendarDays.h"
#include "SceneCuts.h"
#include "../game/CartoonKit.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>

namespace artgen {

namespace {

using namespace cartoonkit;
using namespace scenecuts;

constexpr QSize kSize{58, 139};
constexpr int kFrames = 20;
constexpr qreal kHorizon = 58;      // eye height of the viewer in the picture
constexpr qreal kGroundNear = 136;  // where the feet stand at the nearest step
constexpr qreal kFarthest = 3.2;    // distance at the start of a pass, in nearest steps
constexpr QColor kBone(242, 238, 218);
constexpr QColor kBoneShade(168, 158, 128);
constexpr QColor kInk(26, 22, 18);
constexpr QColor kEyeGlow(120, 255, 110);

// One moment of the walk: which leg is lifted and how far, how the arms swing.
struct Gait {
    qreal leftLift;   // 0..1, the left foot off the ground
    qreal rightLift;
    qreal swing;      // -1..1, the left arm forward at 1
    qreal bob;        // the body rises as it passes over the standing leg
    qreal sway;       // and leans over the standing leg
};

Gait gaitAt(int frame)
{
    // Two strides in a pass: ten frames a stride, a step every five.
    const qreal phase = 2 * std::numbers::pi * frame / 10.0;
    const qreal s = std::sin(phase);
    return {std::max(0.0, s), std::max(0.0, -s), s, 2.5 * std::abs(std::cos(phase)), 2.0 * s};
}

// Knobby bone between two joints.
QPainterPath bone(QPointF from, QPointF to, qreal width)
{
    QPainterPath path = taperedLimb({from, lerp(from, to, 0.5), to}, width, width);
    for (const QPointF end : {from, to}) {
        QPainterPath knob;
        knob.addEllipse(end, width * 0.85, width * 0.85);
        path = path.united(knob);
    }
    return path;
}

struct Limbs {
    std::vector<QPainterPath> bones;
    std::vector<QPointF> hands;
};

// The skeleton's bones, feet at the origin, facing the viewer; y grows downwards.
Limbs limbs(const Gait& g)
{
    Limbs out;
    const qreal up = -g.bob;
    for (int side : {-1, 1}) {
        const qreal lift = side < 0 ? g.leftLift : g.rightLift;
        const qreal swing = side < 0 ? g.swing : -g.swing;
        const QPointF hip(side * 8 + g.sway * 0.5, -50 + up);
        // A lifted leg bends: the knee comes up and out, the foot rises under it.
        const QPointF knee(side * (9 + 2 * lift) + g.sway * 0.3, -26 + up - 7 * lift);
        const QPointF ankle(side * 9, -5 - 10 * lift);
        out.bones.push_back(bone(hip, knee, 5.2));
        out.bones.push_back(bone(knee, ankle, 4.4));
        out.bones.push_back(smoothClosed({ankle + QPointF(-4, 1), ankle + QPointF(0, -2), ankle + QPointF(4, 1),
                                          ankle + QPointF(side * 2 + 4, 5), ankle + QPointF(side * 2 - 4, 5)}));
        // The arm swung forward is seen foreshortened: the hand rises and comes in.
        const QPointF shoulder(side * 17 + g.sway, -92 + up);
        const QPointF elbow(side * (20 - 2 * swing) + g.sway, -71 + up - 4 * std::max(0.0, swing));
        const QPointF wrist(side * (20 - 5 * swing) + g.sway, -51 + up - 12 * std::max(0.0, swing) + 3 * std::max(0.0, -swing));
        out.bones.push_back(bone(shoulder, elbow, 4.2));
        out.bones.push_back(bone(elbow, wrist, 3.6));
        out.hands.push_back(wrist);
    }
    return out;
}

QPainterPath skull(qreal sway)
{
    QPainterPath head = smoothClosed({{sway - 10, -118}, {sway - 9, -128}, {sway, -132}, {sway + 9, -128},
                                      {sway + 10, -118}, {sway + 7, -109}, {sway - 7, -109}});
    QPainterPath jaw = smoothClosed({{sway - 6.5, -110}, {sway + 6.5, -110}, {sway + 5, -103}, {sway, -101.5}, {sway - 5, -103}});
    return head.united(jaw);
}

QPainterPath ribcage(qreal sway, qreal up)
{
    return smoothClosed({{sway - 13, -92 + up}, {sway, -96 + up}, {sway + 13, -92 + up}, {sway + 15, -78 + up},
                         {sway + 10, -65 + up}, {sway, -62 + up}, {sway - 10, -65 + up}, {sway - 15, -78 + up}});
}

QPainterPath pelvis(qreal sway, qreal up)
{
    return smoothClosed({{sway - 14, -56 + up}, {sway - 4, -58 + up}, {sway, -54 + up}, {sway + 4, -58 + up},
                         {sway + 14, -56 + up}, {sway + 11, -47 + up}, {sway, -44 + up}, {sway - 11, -47 + up}});
}

void paintSkeleton(QPainter& p, const Gait& g, qreal lineWidth)
{
    const qreal up = -g.bob;
    const Limbs body = limbs(g);
    std::vector<QPainterPath> parts = body.bones;
    for (const QPointF hand : body.hands)
        parts.push_back(smoothClosed({hand + QPointF(-3.5, -1), hand + QPointF(3.5, -1), hand + QPointF(3, 6), hand + QPointF(0, 8),
                                      hand + QPointF(-3, 6)}));
    // Spine and neck as one column of vertebrae between the chest and the hips.
    QPainterPath spine;
    for (qreal y = -64; y <= -56; y += 3.2)
        spine.addRoundedRect(QRectF(g.sway * 0.7 - 3, y + up, 6, 2.8), 1.2, 1.2);
    spine.addRoundedRect(QRectF(g.sway - 2.6, -105 + up, 5.2, 10), 2, 2);
    parts.push_back(spine);
    parts.push_back(pelvis(g.sway * 0.6, up));
    parts.push_back(ribcage(g.sway, up));
    // Collar bones out to the shoulders.
    parts.push_back(bone(QPointF(g.sway - 2, -94 + up), QPointF(g.sway - 17, -92 + up), 3.2));
    parts.push_back(bone(QPointF(g.sway + 2, -94 + up), QPointF(g.sway + 17, -92 + up), 3.2));
    QPainterPath head = skull(g.sway);
    head.translate(0, up);
    parts.push_back(head);

    QRadialGradient light(QPointF(g.sway - 6, -100), 70, QPointF(g.sway - 8, -120));
    light.setColorAt(0, kBone);
    light.setColorAt(1, kBoneShade);
    inkTogether(p, parts, light, kInk, lineWidth);

    // The gaps between the ribs, the pelvis holes, the face.
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (int rib = 0; rib < 4; ++rib) {
        const qreal y = -89 + rib * 6.2 + up;
        const qreal half = 11.5 - std::abs(rib - 1.2) * 1.1;
        for (int side : {-1, 1})
            p.drawPath(smoothClosed({{g.sway + side * 2.5, y}, {g.sway + side * half, y + 0.6}, {g.sway + side * (half - 1), y + 2.6},
                                     {g.sway + side * 2.5, y + 2.2}}));
    }
    p.drawRect(QRectF(g.sway - 1, -94 + up, 2, 30));  // the breastbone's edges
    for (int side : {-1, 1})
        p.drawEllipse(QPointF(g.sway * 0.6 + side * 6, -51 + up), 3, 2.6);
    const qreal x = g.sway;
    for (int side : {-1, 1}) {
        const QPointF eye(x + side * 4.4, -119 + up);
        p.setBrush(kInk);
        p.drawEllipse(eye, 4.3, 4.6);
        QRadialGradient glow(eye, 3.4);
        glow.setColorAt(0, QColor(230, 255, 220));
        glow.setColorAt(0.45, kEyeGlow);
        glow.setColorAt(1, QColor(20, 90, 30));
        p.setBrush(glow);
        p.drawEllipse(eye, 2.4, 2.6);
    }
    p.setBrush(kInk);
    p.drawPath(cartoonkit::polygon({{x, -115.5 + up}, {x - 2.2, -111.5 + up}, {x + 2.2, -111.5 + up}}));
    // Hollow cheeks under the sockets.
    for (int side : {-1, 1})
        p.drawPath(cartoonkit::polygon({{x + side * 9.6, -116 + up}, {x + side * 7, -111 + up}, {x + side * 9.2, -110 + up}}));
    p.setPen(QPen(kInk, 0.9));
    p.drawLine(QPointF(x - 6, -109.5 + up), QPointF(x + 6, -109.5 + up));
    for (qreal t = -4.5; t <= 4.6; t += 2.25)
        p.drawLine(QPointF(x + t, -112 + up), QPointF(x + t, -107 + up));
}

QImage paintScene(int frame)
{
    QImage scene = darkScene(kSize);
    QPainter p(&scene);
    prepare(p);
    // It covers equal ground each frame, so its size grows as one over the distance.
    const qreal distance = kFarthest - (kFarthest - 1.0) * frame / (kFrames - 1);
    const qreal scale = 1.0 / distance;
    const QPointF feet(kSize.width() / 2.0, kHorizon + (kGroundNear - kHorizon) / distance);
    // A faint green pool of light from its eyes on the ground before it.
    QRadialGradient pool(feet, 30 * scale);
    pool.setColorAt(0, QColor(30, 70, 34));
    pool.setColorAt(1, QColor(0, 0, 0));
    p.save();
    p.translate(feet);
    p.scale(1, 0.22);
    p.translate(-feet);
    p.setPen(Qt::NoPen);
    p.setBrush(pool);
    p.drawEllipse(feet, 30 * scale, 30 * scale);
    p.restore();

    p.translate(feet);
    p.scale(scale, scale);
    // Far away the lines would thin to nothing: keep them at least a point wide.
    paintSkeleton(p, gaitAt(frame), std::max(1.5, 1.0 / scale));
    p.end();
    // Out of the dark: the first frames are dimmer.
    constexpr std::array<qreal, 3> dawn{0.3, 0.6, 0.85};
    if (frame < static_cast<int>(dawn.size())) {
        QPainter dim(&scene);
        dim.fillRect(scene.rect(), QColor(0, 0, 0, int(255 * (1 - dawn[static_cast<std::size_t>(frame)]))));
    }
    return scene;
}

}  // namespace

GifSpec calendarDay26()
{
    GifSpec spec;
    spec.size = kSize;
    spec.loops = 0;
    QImage previous;
    for (int i = 0; i < kFrames; ++i) {
        const QImage scene = paintScene(i);
        QRect area = i == 0 ? scene.rect() : changedArea(previous, scene);
        if (area.isEmpty())
            area = QRect(0, 0, 1, 1);
        spec.frames.push_back(opaqueFrame(scene, area, 5, 1, true));
        previous = scene;
    }
    return spec;
}

}  // namespace artgen
