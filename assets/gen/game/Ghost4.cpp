// The night beast: a black, long-snouted creature with swept-back horns, hunched on
// clawed feet, raking the air with its claws while its spiked tail swings. Black on a
// black screen, so its shape is carried by a cold blue sheen, a pale rim light and
// glowing eyes.

#include "../Generators.h"
#include "CartoonKit.h"
#include "CutoutFrame.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>

namespace artgen {

namespace {

using namespace cartoonkit;

// Poses the creature from one phase angle per frame, a quarter turn apart, and paints it as
// overlapping shaded parts. Body, head, limbs, tail and jaw all take their movement from the sine
// and cosine of that phase, so the loop closes by itself. Most parts go through one routine that
// fills, outlines and rim-lights a shape, with a flag choosing the brighter near side or the
// dimmer far side. Order is depth: far limbs first, then tail, body, near leg, neck and head, with
// the near arm on top.
constexpr int frameCount = 4;
const QColor outline(4, 4, 8);
const QColor rim(150, 182, 224);
const QColor clawBone(214, 220, 230);

// Shell colour of a part: the near side catches more light than the far side. Below
// the blue sheen the shell turns a deep violet, a second tone that keeps the black
// beast from melting into the black night.
QBrush shell(const QPainterPath& part, bool near)
{
    // The gradient follows the part's own bounding box, so each part is lit from its top left
    // however small it is or wherever it moves.
    const QRectF box = part.boundingRect();
    QLinearGradient sheen(box.topLeft(), box.bottomRight());
    sheen.setColorAt(0, near ? QColor(70, 84, 116) : QColor(42, 50, 70));
    sheen.setColorAt(0.4, near ? QColor(52, 30, 72) : QColor(34, 20, 48));
    sheen.setColorAt(1, QColor(22, 12, 30));
    return sheen;
}

void drawShell(QPainter& p, const QPainterPath& part, bool near)
{
    ink(p, part, shell(part, near), outline, 1.4);
    // Without this the sliver would be outlined too and lose its thin edge.
    p.setPen(Qt::NoPen);
    p.setBrush(near ? rim : mix(rim, Qt::black, 0.45));
    p.drawPath(rimSliver(part, 1.3, 1.5));
}

QPainterPath tiltedEllipse(QPointF centre, qreal rx, qreal ry, qreal degrees)
{
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), rx, ry);
    // Qt applies the last added step first: the ellipse turns about its own centre at the origin
    // and is then moved into place.
    return QTransform().translate(centre.x(), centre.y()).rotate(degrees).map(path);
}

QColor clawColour(bool near)
{
    return near ? clawBone : mix(clawBone, Qt::black, 0.4);
}

// Three long hooked claws fanning out from a hand.
void drawHand(QPainter& p, QPointF wrist, qreal degrees, bool near)
{
    for (int claw = -1; claw <= 1; ++claw) {
        const qreal angle = degrees + claw * 28;
        // Knuckles lie 8 from the wrist, inside the palm drawn afterwards, so the claws seem to
        // grow out of it.
        const QPointF knuckle = polar(wrist, angle, 8);
        const QPointF tip = polar(knuckle, angle + 50, 13);
        ink(p, taperedLimb({knuckle, polar(knuckle, angle + 22, 7), tip}, 4.6, 0), clawColour(near), outline, 1.0);
    }
    drawShell(p, tiltedEllipse(polar(wrist, degrees, 3), 7.5, 6, degrees), near);
}

void drawArm(QPainter& p, QPointF shoulder, qreal reach, bool near)
{
    // One value moves the whole arm. A reach of 26 sets the forearm at 144 degrees, forward and
    // down; -26 sets it at 196, forward and slightly up. The hand turns 1.3 times as far as the
    // forearm, which gives the rake its flick.
    const QPointF elbow = polar(shoulder, 120 - reach * 0.4, 26);
    const QPointF wrist = polar(elbow, 170 - reach, 28);
    drawHand(p, wrist, 175 - reach * 1.3, near);
    drawShell(p, taperedLimb({shoulder, elbow, wrist}, 15, 9), near);
}

void drawLeg(QPainter& p, QPointF hip, qreal step, bool near)
{
    // Step moves only x, and more at each joint: the knee by 1 times, the ankle by 1.5 and the
    // ball by 1.8. A step of 5 therefore shifts the foot 9 sideways while it stays 52 below the
    // hip.
    const QPointF knee = hip + QPointF(-22 + step, 18);
    const QPointF ankle = knee + QPointF(14 + step * 0.5, 22);
    const QPointF ball = ankle + QPointF(-12 + step * 0.3, 12);
    // The toes come before the leg, whose end then covers their roots.
    for (int toe = -1; toe <= 1; ++toe) {
        const QPointF tip = ball + QPointF(-11 + toe * 1.5, 3 + toe * 2.5);
        ink(p, taperedLimb({ball, lerp(ball, tip, 0.6) + QPointF(0, -1.2), tip}, 5.0, 0), clawColour(near),
            outline, 1.0);
    }
    drawShell(p, taperedLimb({hip, knee, ankle, ball}, 24, 8), near);
}

void drawTail(QPainter& p, QPointF root, qreal phase)
{
    // The tail at rest, relative to its root. The loop bound, the divisor 5.0 and the index 4
    // below all depend on there being six points.
    const QPointF bend[] = {{0, 0}, {18, 12}, {30, 6}, {33, -12}, {28, -30}, {18, -42}};
    std::vector<QPointF> spine;
    for (int i = 0; i < 6; ++i)
        spine.push_back(root + bend[i] + QPointF(4.0 * std::sin(phase - i * 0.8), 2.5 * std::cos(phase - i * 0.8)) * (i / 5.0));
    const QPointF tip = spine.back();
    const QPointF d = tip - spine[4];
    // The length cannot be zero: at rest the last two points are 10 apart in x, and the wave can
    // close at most 7.2 of that.
    const QPointF ahead = d / std::hypot(d.x(), d.y());
    const QPointF side(-ahead.y(), ahead.x());
    // An arrowhead turned with the tail's end: two barbs 7 out and 3 back, the point 13 ahead, and
    // a notch in the base.
    drawShell(p, polygon({tip + side * 7 - ahead * 3, tip + ahead * 13, tip - side * 7 - ahead * 3, tip + ahead * 1.5}),
              true);
    drawShell(p, taperedLimb(spine, 17, 4), true);
}

void drawBody(QPainter& p, QPointF centre)
{
    for (int spike = 0; spike < 5; ++spike) {
        // The spikes stand along the back from -150 to -46 degrees, near the edge of the body,
        // which is drawn after them and overlaps their feet.
        const QPointF base = polar(centre, -150 + spike * 26, 27);
        const QPointF tip = polar(base, -112 + spike * 22, 11);
        drawShell(p, polygon({polar(base, -20 + spike * 26, 5), tip, polar(base, 160 + spike * 26, 5)}), true);
    }
    drawShell(p, tiltedEllipse(centre, 33, 25, -28), true);
    p.setPen(QPen(QColor(64, 78, 108), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int rib = 0; rib < 3; ++rib) {
        const QPointF top = centre + QPointF(-14 + rib * 9, 2 + rib * 4);
        p.drawPath(smoothOpen({top, top + QPointF(-2, 7), top + QPointF(2, 13)}));
    }
}

// Direction from the hinge to the chin; opening swings the chin down.
qreal jawDegrees(qreal open)
{
    // From 174, nearly level, down to 148 when fully open, which lowers the chin by about 16
    // units.
    return 174 - open * 26;
}

QPointF chinAt(QPointF head, qreal open)
{
    // The hinge offset is repeated in drawJaw; both must stay equal or the jaw comes away from its
    // joint.
    return polar(head + QPointF(42, 10), jawDegrees(open), 38);
}

void drawJaw(QPainter& p, QPointF head, qreal open)
{
    const QPointF hinge = head + QPointF(42, 10);
    const QPointF chin = chinAt(head, open);
    // Fills the wedge between hinge, upper jaw and chin, so the open mouth shows red instead of a
    // hole.
    ink(p, polygon({hinge, head + QPointF(4, 6), chin}), QColor(128, 14, 36), outline, 1.0);
    drawShell(p, taperedLimb({hinge, lerp(hinge, chin, 0.5) + QPointF(0, 2), chin}, 12, 8), true);
    // At right angles to the jaw, so the lower teeth tilt with it as it opens.
    const QPointF up = polar({0, 0}, jawDegrees(open) + 90, 1.0);
    for (int i = 0; i < 5; ++i) {
        // The teeth start a tenth of the way from the chin and end at 0.62, well before the hinge;
        // the lift of 4 brings them to the jaw's upper edge.
        const QPointF low = lerp(chin, hinge, 0.1 + i * 0.13) + up * 4;
        ink(p, polygon({low - QPointF(2.2, 0), low + QPointF(2.2, 0), low + up * 5}), clawBone, outline, 0.7);
    }
}

void drawEye(QPainter& p, QPointF eye)
{
    QRadialGradient glow(eye, 8);
    glow.setColorAt(0, QColor(255, 255, 210));
    glow.setColorAt(0.4, QColor(200, 255, 60));
    // Fades to full transparency at the ellipse's rim, so the glow has no hard border.
    glow.setColorAt(1, QColor(60, 140, 20, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(eye, 8, 8);
    ink(p, tiltedEllipse(eye, 5, 3.3, -12), QColor(236, 255, 130), outline, 1.0);
    p.setPen(QPen(QColor(20, 40, 0), 1.7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(eye + QPointF(0.8, -2.2), eye + QPointF(0.2, 2.2));
    p.setPen(QPen(outline, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(eye + QPointF(-7, -3), eye + QPointF(6, -7.5));
}

void drawHead(QPainter& p, QPointF head, qreal open)
{
    drawShell(p, taperedLimb({head + QPointF(46, -8), head + QPointF(62, -22), head + QPointF(80, -30)}, 8, 0), false);
    // Goes before the skull, which then covers the hinge and, when the mouth is shut, hides most
    // of the lower teeth behind the snout.
    drawJaw(p, head, open);
    const QPainterPath skull = taperedLimb({head + QPointF(54, -6), head + QPointF(32, -8), head + QPointF(4, -1)}, 30, 16);
    drawShell(p, skull, true);
    for (int i = 0; i < 6; ++i) {
        const QPointF top = head + QPointF(8 + i * 5.4, 6.5 - i * 0.1);
        ink(p, polygon({top, top + QPointF(4.2, 0), top + QPointF(2.1, 5.5)}), clawBone, outline, 0.7);
    }
    drawShell(p, taperedLimb({head + QPointF(42, -12), head + QPointF(58, -28), head + QPointF(78, -38)}, 10, 0), true);
    p.setPen(QPen(outline, 1.8, Qt::SolidLine, Qt::RoundCap));
    // With a round cap a single point becomes a dot 1.8 wide, the nostril.
    p.drawPoint(head + QPointF(5, -4));
    drawEye(p, head + QPointF(27, -9));
}

void drawBeast(QPainter& p, qreal phase)
{
    const qreal s = std::sin(phase);
    const qreal c = std::cos(phase);
    // Over the four frames this is 10, 26, -10 and -26. The far arm gets the negative, so the two
    // arms rake in turn.
    const qreal reach = 26 * s + 10 * c;
    // The head bobs by 2.5 and the body by 1.5, and the neck is rebuilt between them in each frame
    // to bridge the difference.
    const QPointF body(98, 86 + 1.5 * s);
    const QPointF head(14, 46 + 2.5 * s);
    drawArm(p, body + QPointF(-20, -8), -reach, false);
    drawLeg(p, body + QPointF(2, 14), -5 * c, false);
    drawTail(p, body + QPointF(24, 14), phase);
    drawBody(p, body);
    drawLeg(p, body + QPointF(10, 18), 5 * c, true);
    drawShell(p, taperedLimb({body + QPointF(-18, -12), head + QPointF(56, 2)}, 24, 20), true);
    // Maps the sine to 0 to 1: the jaw is half open, wide open, half open and shut.
    drawHead(p, head, 0.5 + 0.5 * s);
    drawArm(p, body + QPointF(-24, -4), reach, true);
}

}  // namespace

GifSpec ghost4()
{
    GifSpec gif;
    gif.size = {157, 159};
    gif.loops = 0;
    for (int i = 0; i < frameCount; ++i) {
        QImage layer = blankLayer(gif.size);
        QPainter p(&layer);
        prepare(p);
        // A touch smaller than designed, so claws, toes and the tail's tip stay clear of
        // the picture's edges.
        p.translate(80, 80);
        p.scale(0.95, 0.95);
        // The steps take effect from the last to the first, so design point (82, 82) lands on (80,
        // 80) and the rest shrinks around it. Line widths shrink too: 1.4 becomes 1.33.
        p.translate(-82, -82);
        drawBeast(p, 2 * M_PI * i / frameCount);
        p.end();
        gif.frames.push_back(cutoutFrame(layer, 20));
    }
    return gif;
}

}  // namespace artgen
