// The walking mummy: both arms stretched out ahead, the far one a little higher so each
// hand shows, the eyes glowing between the wrappings, a loose end of linen trailing from
// the back of his head; ten frames make one full stride cycle.

#include "../Generators.h"
#include "CartoonBandage.h"
#include "CartoonKit.h"
#include "CutoutFrame.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

using namespace cartoonkit;

constexpr int frameCount = 10;
// The lowest sole point stands here: the outline round the feet still fits inside the
// picture, so no sole is cut flat by its bottom edge.
constexpr qreal ground = 146;
constexpr qreal thigh = 25;
constexpr qreal shin = 24;
constexpr qreal footHeight = 6;

// Where a leg's joints are at one moment of its cycle; the knee bends only while the
// leg swings forward.
struct Leg {
    QPointF hip;
    QPointF knee;
    QPointF ankle;
    // Degrees by which the foot tips, taken as 0.6 of the knee's bend, so a straight leg has a
    // level foot.
    qreal toeDown;
};

qreal swingDegrees(qreal phase)
{
    // Positive is forward, up to 26 degrees either way.
    return 26.0 * std::sin(phase);
}

qreal kneeDegrees(qreal phase)
{
    // The cosine is positive just while the swing angle grows, that is while the leg moves
    // forward; clamping at 0 keeps the knee straight on the way back.
    return 44.0 * std::max(0.0, std::cos(phase));
}

Leg legAt(QPointF hip, qreal phase)
{
    const qreal a = swingDegrees(phase);
    const qreal k = kneeDegrees(phase);
    // 90 degrees is straight down, so subtracting the swing moves the knee forward, while adding
    // the bend turns the shin back.
    const QPointF knee = polar(hip, 90 - a, thigh);
    return {hip, knee, polar(knee, 90 - a + k, shin), k * 0.6};
}

// The shoe, turned about the ankle as the toe points down.
QPainterPath shoeShape(const Leg& leg)
{
    const auto foot = [&leg](qreal x, qreal y) {
        const qreal r = qDegreesToRadians(leg.toeDown);
        return leg.ankle + QPointF(x * std::cos(r) - y * std::sin(r), x * std::sin(r) + y * std::cos(r));
    };
    return smoothClosed({foot(-6, -4), foot(5, -5), foot(15, 0), foot(15, footHeight), foot(-6, footHeight)});
}

// How far below the hip the lowest point of a shoe lies, the toe's turn included.
qreal soleDepth(qreal phase)
{
    const QPointF hip(0, 0);
    return shoeShape(legAt(hip, phase)).boundingRect().bottom();
}

void drawLeg(QPainter& p, const Leg& leg, const BandageTone& tone, unsigned seed)
{
    drawBandaged(p, shoeShape(leg), 80, 4.0, seed + 1, tone);
    const QPainterPath limb = taperedLimb({leg.hip, leg.knee, leg.ankle}, 20, 13);
    drawBandaged(p, limb, 8 - leg.toeDown * 0.3, 4.6, seed, tone);
}

QPainterPath armShape(QPointF shoulder, qreal degrees)
{
    return taperedLimb({shoulder, polar(shoulder, degrees, 24), polar(shoulder, degrees + 2, 46)}, 16, 12);
}

void drawArm(QPainter& p, QPointF shoulder, qreal degrees, const BandageTone& tone, unsigned seed)
{
    // Lies 2 units beyond the end of the arm built by armShape, on the same slightly bent line, so
    // the palm caps the wrist.
    const QPointF hand = polar(shoulder, degrees + 2, 48);
    for (int finger = 0; finger < 3; ++finger) {
        const QPointF base = hand + QPointF(2, -2 + finger * 3);
        const QPainterPath f = taperedLimb({base, base + QPointF(7, 2 + finger * 1.5), base + QPointF(10, 7 + finger * 2)},
                                           4.2, 3.0);
        drawBandaged(p, f, 0, 3.5, seed + 10 + unsigned(finger), tone);
    }
    drawBandaged(p, armShape(shoulder, degrees), degrees + 80, 4.4, seed, tone);
    QPainterPath palm;
    // Drawn last to cover both the finger roots and the end of the arm.
    palm.addEllipse(hand, 7, 6.5);
    drawBandaged(p, palm, degrees + 70, 3.8, seed + 20, tone);
}

void drawTorso(QPainter& p, QPointF hip)
{
    const auto at = [hip](qreal x, qreal y) { return hip + QPointF(x, y); };
    const QPainterPath body = smoothClosed({at(-16, 0), at(-20, -20), at(-15, -41), at(3, -47), at(17, -40),
                                            at(19, -18), at(15, 3), at(0, 7)});
    drawBandaged(p, body, -14, 5.0, 31, linen());
}

void drawHead(QPainter& p, QPointF centre)
{
    QPainterPath skull;
    skull.addEllipse(centre, 21, 21);
    drawBandaged(p, skull, -10, 4.8, 41, linen());
    // A dark gap between two turns, with the eyes looking out of it.
    const QPainterPath gap = smoothClosed({centre + QPointF(-1, -7), centre + QPointF(19, -9),
                                           centre + QPointF(20.5, 0), centre + QPointF(0, 1.5)});
    ink(p, gap, QColor(46, 26, 14), QColor(48, 34, 22), 1.2);
    for (const QPointF eye : {centre + QPointF(13, -4), centre + QPointF(4, -3)}) {
        // The front eye, 13 ahead of the centre, gets the larger size; the other, only 4 ahead,
        // gets the smaller.
        const qreal size = eye.x() > centre.x() + 8 ? 3.8 : 3.0;
        QRadialGradient glow(eye, size);
        glow.setColorAt(0, QColor(255, 255, 220));
        glow.setColorAt(0.6, QColor(255, 214, 40));
        glow.setColorAt(1, QColor(220, 120, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(eye, size, size * 0.8);
    }
}

// A loose end of linen trailing from the back of his head: a flat ribbon that flutters
// as he walks and ends in a frayed tip.
void drawLooseEnd(QPainter& p, QPointF from, qreal phase)
{
    std::vector<QPointF> spine;
    for (int i = 0; i <= 4; ++i) {
        const qreal wave = 4.0 * std::sin(phase - i * 1.1) * i / 4.0;
        spine.push_back(from + QPointF(-i * 5.5, i * 5.0 + wave));
    }
    const QPointF tip = spine.back();
    const QPointF back = spine[3];
    QPainterPath frayed = taperedLimb(spine, 9, 7);
    frayed.addPath(polygon({back + QPointF(0, -3), tip + QPointF(-6, -2), tip + QPointF(-3, 1),
                            tip + QPointF(-7, 3), tip + QPointF(-2, 4), back + QPointF(0, 3)}));
    drawBandaged(p, frayed.simplified(), 60, 4.0, 51, linenInShadow());
}

void drawMummy(QPainter& p, qreal phase)
{
    const qreal nearPhase = phase;
    const qreal farPhase = phase + M_PI;
    const qreal hipY = ground - std::max(soleDepth(nearPhase), soleDepth(farPhase));
    const QPointF hip(62, hipY);
    const qreal armSway = 4.0 * std::sin(phase);
    // The far arm reaches a little higher than the near one, so both hands read.
    drawArm(p, hip + QPointF(-1, -41), -17 - armSway, linenInShadow(), 61);
    drawLeg(p, legAt(hip + QPointF(-3, 0), farPhase), linenInShadow(), 71);
    drawTorso(p, hip);
    drawLeg(p, legAt(hip + QPointF(3, 0), nearPhase), linen(), 81);
    drawLooseEnd(p, hip + QPointF(-8, -60), phase);
    drawHead(p, hip + QPointF(8, -64));
    drawArm(p, hip + QPointF(5, -35), -4 + armSway, linen(), 91);
}

}  // namespace

GifSpec ghost2()
{
    GifSpec gif;
    gif.size = {150, 150};
    gif.loops = 0;
    for (int i = 0; i < frameCount; ++i) {
        QImage layer = blankLayer(gif.size);
        QPainter p(&layer);
        prepare(p);
        // Phase 2π would repeat frame 0, so the steps stop one short of it.
        drawMummy(p, 2 * M_PI * i / frameCount);
        p.end();
        gif.frames.push_back(cutoutFrame(layer, 1));
    }
    return gif;
}

}  // namespace artgen
