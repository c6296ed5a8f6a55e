// A green-skinned ghoul in a top hat and a high-collared cloak, creeping on tiptoe
// to the right with his long fingers dangling. Six frames make one pair of steps:
// the legs stride in turn with a high, bent knee, the arms reach out in turn against
// them, the body sinks as the legs spread and rises as they pass, and the head nods
// a beat behind the body. The whole figure is drawn a little smaller than the picture,
// so no shoe, claw or hem ever touches its edge.
#include "../Generators.h"
#include "DInk.h"
#include "DSpriteFrame.h"

#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {
namespace {

constexpr int frameCount = 6;
constexpr QColor ink(14, 10, 22);
constexpr QColor skinLight(176, 230, 120);
constexpr QColor skinDark(60, 130, 56);
constexpr QColor cloakLight(128, 70, 160);
constexpr QColor cloakDark(46, 20, 66);
constexpr QColor lining(196, 36, 48);
constexpr QColor hatLight(126, 126, 156);
constexpr QColor hatDark(46, 46, 64);

struct Pose {
    qreal turn;   // 0..2 pi over the cycle; the near leg leads at pi / 2
    qreal bob;    // the body sinks as the legs spread and rises as they pass
    qreal nod;    // the head follows the body a beat later
    qreal billow; // the cloak's hem swings behind him
};

Pose poseAt(int frame)
{
    const qreal turn = 2 * std::numbers::pi * frame / frameCount;
    const qreal bob = 4 * (0.5 - 0.5 * std::cos(2 * turn));
    const qreal nod = 2.5 * (0.5 - 0.5 * std::cos(2 * turn - std::numbers::pi / 2));
    return {turn, bob, nod, std::sin(turn)};
}

// The whole figure shrinks about this point, and moves down a little, to keep an even
// margin inside the picture.
constexpr QPointF fitCentre(52, 60);
constexpr QPointF fitShift(0, 2);
constexpr qreal fitScale = 0.86;

QPainterPath stroke(const QPainterPath& line, qreal width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line).simplified();
}

// Where the knee sits for a hip and a foot: the two bones of the leg, bent forward.
QPointF knee(QPointF hip, QPointF foot)
{
    constexpr qreal bone = 17;
    const QPointF span = foot - hip;
    const qreal reach = std::min(std::hypot(span.x(), span.y()), 2 * bone - 0.01);
    const QPointF along = span / std::hypot(span.x(), span.y());
    const QPointF forward(along.y(), -along.x());  // to the right of the hip-to-foot line
    const qreal rise = std::sqrt(bone * bone - reach * reach / 4);
    return hip + along * (reach / 2) + (forward.x() > 0 ? forward : -forward) * rise;
}

// One thin leg with a pointed shoe. On the ground the foot slides back under him;
// in the air it swings forward, the knee lifted high and the toe pointing down.
void leg(QPainter& p, QPointF hip, qreal phase, const QColor& cloth)
{
    const qreal lift = std::max(0.0, std::cos(phase));
    const QPointF foot(hip.x() + 15 * std::sin(phase), 116 - 11 * lift);
    QPainterPath line;
    line.moveTo(hip);
    line.lineTo(knee(hip, foot));
    line.lineTo(foot);
    DInk::outlined(p, stroke(line, 5.5), cloth, ink, 1.2);
    p.save();
    p.translate(foot);
    p.rotate(35 * lift);
    QPainterPath shoe;
    shoe.moveTo(-4, -2);
    shoe.quadTo(6, -4, 12, -4);
    shoe.quadTo(9, 3, -3, 3);
    shoe.closeSubpath();
    DInk::outlined(p, shoe, DInk::linear({0, -3}, {0, 3}, QColor(110, 74, 52),
                                         QColor(40, 24, 18)), ink, 1.2);
    p.restore();
}

QPainterPath cloak(const Pose& pose)
{
    const qreal b = pose.bob;
    const qreal swing = 5 * pose.billow;
    QPainterPath path;
    path.moveTo(58, 56 + b);
    path.cubicTo(72, 58 + b, 82, 70 + b, 80, 92 + b);
    path.quadTo(68, 90 + b + swing / 2, 56, 95 + b);
    path.quadTo(42, 90 + b - swing / 2, 28, 96 + b + swing / 3);
    path.quadTo(14, 90 + b, 4 - swing, 86 + b + swing);
    path.cubicTo(16, 76 + b, 30, 60 + b, 58, 56 + b);
    path.closeSubpath();
    return path;
}

// The red lining shows where the cloak's back edge turns over, and two folds
// run down from the shoulders.
void cloakDetail(QPainter& p, const Pose& pose)
{
    const qreal b = pose.bob;
    const qreal swing = 5 * pose.billow;
    QPainterPath turn;
    turn.moveTo(4 - swing, 86 + b + swing);
    turn.quadTo(14, 90 + b, 28, 96 + b + swing / 3);
    turn.quadTo(18, 86 + b, 16, 78 + b);
    turn.quadTo(10, 84 + b, 4 - swing, 86 + b + swing);
    DInk::outlined(p, turn, DInk::linear({10, 80 + b}, {20, 94 + b}, lining, lining.darker(200)),
                   ink, 1.2);
    p.setPen(DInk::pen(cloakDark, 1.5));
    QPainterPath folds;
    folds.moveTo(40, 68 + b);
    folds.quadTo(36, 80 + b, 40 - swing / 2, 92 + b);
    folds.moveTo(58, 74 + b);
    folds.quadTo(58, 84 + b, 60 + swing / 3, 93 + b);
    p.drawPath(folds);
}

// The high collar stands up behind the head, red inside.
void collar(QPainter& p, qreal b)
{
    QPainterPath back;
    back.moveTo(36, 62 + b);
    back.lineTo(30, 34 + b);
    back.quadTo(44, 46 + b, 56, 44 + b);
    back.quadTo(68, 46 + b, 78, 36 + b);
    back.lineTo(72, 62 + b);
    back.closeSubpath();
    DInk::outlined(p, back, DInk::linear({54, 34 + b}, {54, 62 + b}, lining, lining.darker(220)),
                   ink, 1.4);
}

void hat(QPainter& p, qreal b)
{
    p.save();
    p.translate(54, 30 + b);
    p.rotate(-8);
    QPainterPath crown;
    crown.moveTo(-11, 0);
    crown.lineTo(-12, -26);
    crown.quadTo(0, -29, 12, -26);
    crown.lineTo(11, 0);
    crown.closeSubpath();
    DInk::outlined(p, crown, DInk::linear({-12, 0}, {12, 0}, hatLight, hatDark), ink, 1.4);
    p.fillRect(QRectF(-11, -7, 22, 5), QColor(150, 40, 160));
    QPainterPath brim;
    brim.addRoundedRect(QRectF(-19, -2, 38, 5), 2.5, 2.5);
    DInk::outlined(p, brim, DInk::linear({0, -2}, {0, 3}, hatLight, hatDark), ink, 1.4);
    p.restore();
}

// A wide grin with a row of pointed teeth.
void mouth(QPainter& p, QPointF o)
{
    QPainterPath grin;
    grin.moveTo(QPointF(52, 51) + o);
    grin.quadTo(QPointF(60, 55) + o, QPointF(69, 51) + o);
    grin.quadTo(QPointF(61, 60) + o, QPointF(52, 51) + o);
    DInk::outlined(p, grin, QColor(60, 8, 16), ink, 1.2);
    QPainterPath teeth;
    for (int k = 0; k < 4; ++k) {
        const qreal x = 55 + k * 3.5;
        teeth.moveTo(QPointF(x - 1.5, 52.6 + 0.2 * k) + o);
        teeth.lineTo(QPointF(x + 1.5, 52.8 + 0.1 * k) + o);
        teeth.lineTo(QPointF(x, 55.5) + o);
        teeth.closeSubpath();
    }
    p.fillPath(teeth, QColor(250, 250, 226));
}

void face(QPainter& p, qreal b)
{
    const QPointF o(0, b);
    QPainterPath ear;
    ear.moveTo(QPointF(46, 42) + o);
    ear.lineTo(QPointF(35, 35) + o);
    ear.lineTo(QPointF(46, 50) + o);
    ear.closeSubpath();
    DInk::outlined(p, ear, skinDark, ink, 1.2);
    QPainterPath head;
    head.moveTo(QPointF(44, 36) + o);
    head.cubicTo(QPointF(46, 27) + o, QPointF(66, 27) + o, QPointF(68, 36) + o);
    head.quadTo(QPointF(72, 42) + o, QPointF(70, 48) + o);
    head.quadTo(QPointF(71, 57) + o, QPointF(62, 61) + o);
    head.quadTo(QPointF(50, 61) + o, QPointF(45, 53) + o);
    head.quadTo(QPointF(42, 44) + o, QPointF(44, 36) + o);
    DInk::outlined(p, head, DInk::lit(QPointF(56, 44) + o, 20, QPointF(60, 38) + o, skinLight,
                                      skinDark), ink, 1.5);
    QPainterPath nose;
    nose.moveTo(QPointF(67, 40) + o);
    nose.quadTo(QPointF(76, 43) + o, QPointF(77, 49) + o);
    nose.quadTo(QPointF(72, 48) + o, QPointF(68, 49) + o);
    DInk::outlined(p, nose, skinLight, ink, 1.2);
    for (const QPointF c : {QPointF(55.5, 40.5), QPointF(64, 40)}) {
        p.fillPath(DInk::ellipse(c + o, 3.2, 2.6), QColor(255, 236, 80));
        p.fillPath(DInk::ellipse(c + o + QPointF(0.8, 0.2), 1.1, 1.5), QColor(190, 0, 0));
    }
    p.setPen(DInk::pen(ink, 1.6));
    p.drawLine(QPointF(51, 36) + o, QPointF(59, 38.5) + o);
    p.drawLine(QPointF(61, 38) + o, QPointF(68, 35.5) + o);
    mouth(p, o);
}

// A sleeve reaching forward and a green hand hanging limp from the wrist, long
// clawed fingers dangling and stirring as he creeps.
void arm(QPainter& p, QPointF shoulder, QPointF wrist, qreal stir)
{
    QPainterPath line;
    line.moveTo(shoulder);
    line.quadTo((shoulder + wrist) / 2 + QPointF(0, 5), wrist);
    DInk::outlined(p, stroke(line, 9), DInk::linear(shoulder, wrist, cloakDark, cloakLight), ink,
                   1.4);
    const QPointF palm = wrist + QPointF(5, 1);
    for (int k = 0; k < 3; ++k) {
        const qreal a = (20 + k * 24 + stir * (k + 1)) * std::numbers::pi / 180;
        const QPointF dir(std::cos(a), std::sin(a));
        QPainterPath finger;
        finger.moveTo(palm);
        finger.quadTo(palm + dir * 8 + QPointF(2, -3), palm + dir * 13);
        DInk::outlined(p, stroke(finger, 3), skinLight.darker(115), ink, 1.1);
        p.setPen(DInk::pen(QColor(24, 20, 20), 1.8));
        p.drawLine(palm + dir * 13, palm + dir * 16);
    }
    DInk::outlined(p, DInk::ellipse(palm, 5, 4.2), DInk::lit(palm, 6, palm + QPointF(-1, -2),
                                                            skinLight, skinDark), ink, 1.2);
}

void paintGhoul(QPainter& p, const Pose& pose)
{
    p.translate(fitCentre + fitShift);
    p.scale(fitScale, fitScale);
    p.translate(-fitCentre);
    const qreal b = pose.bob;
    const qreal h = b + pose.nod;
    // The far leg and arm are a shade darker than the near ones.
    leg(p, QPointF(46, 88 + b), pose.turn + std::numbers::pi, QColor(54, 48, 72));
    const qreal reach = 7 * std::sin(pose.turn);
    const qreal stir = 8 * std::sin(pose.turn);
    arm(p, QPointF(58, 70 + b), QPointF(78 - reach, 71 + b + reach / 3), -stir);
    leg(p, QPointF(56, 88 + b), pose.turn, QColor(86, 78, 112));
    collar(p, h);
    DInk::outlined(p, cloak(pose), DInk::lit(QPointF(50, 70 + b), 50, QPointF(60, 62 + b),
                                             cloakLight, cloakDark), ink, 1.6);
    cloakDetail(p, pose);
    face(p, h);
    hat(p, h);
    arm(p, QPointF(66, 64 + b), QPointF(82 + reach, 62 + b - reach / 3), stir);
}

}  // namespace

GifSpec ghost6()
{
    GifSpec spec;
    spec.size = {103, 119};
    spec.loops = 0;
    for (int i = 0; i < frameCount; ++i) {
        const Pose pose = poseAt(i);
        spec.frames.push_back(DSpriteFrame::make(spec.size, 10, [&](QPainter& p) {
            paintGhoul(p, pose);
        }));
    }
    return spec;
}

}  // namespace artgen
