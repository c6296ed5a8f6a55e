// The grim reaper: a skull with glowing red eyes deep in a grey hood, swinging
// his scythe down and up again over four frames. Each frame carries its own
// colour table, which suits the large share of shades each frame holds alone.
#include "../Generators.h"
#include "DInk.h"
#include "DSpriteFrame.h"

#include <QPainterPathStroker>
#include <QTransform>
#include <array>
#include <cmath>

namespace artgen {
namespace {

constexpr QColor ink(26, 26, 34);
constexpr QColor clothLight(178, 176, 178);
constexpr QColor clothDark(76, 72, 80);
constexpr QColor sleeveLight(140, 142, 156);
constexpr QColor sleeveDark(62, 62, 76);
constexpr QColor bone(236, 230, 208);
constexpr QColor boneShade(150, 140, 118);
// The blade is blue steel, well apart from the neutral grey of the hood in hue and value.
constexpr QColor steelDark(52, 70, 104);
constexpr QColor steelLight(132, 166, 214);
constexpr QColor steelBevel(196, 222, 250);
constexpr QPointF grip(92, 94);  // between the hands; the scythe turns about it

struct Pose {
    qreal scythe;  // degrees clockwise from upright
    qreal sway;    // the hem ripples with the swing
};

// Raised, halfway, swept down, halfway back: a swing that returns to its start.
Pose poseAt(int frame)
{
    constexpr std::array<qreal, 4> angles{20, 5, -10, 5};
    constexpr std::array<qreal, 4> sways{0, 1, 0, -1};
    return {angles[frame], sways[frame]};
}

QPainterPath robe(qreal sway)
{
    QPainterPath path;
    path.moveTo(62, 40);
    path.cubicTo(80, 40, 98, 48, 100, 64);
    path.cubicTo(102, 90, 104, 120, 110 + sway, 146);
    const std::array<QPointF, 9> hem{{{100, 138}, {93, 151}, {84, 140}, {74, 152}, {64, 141},
                                      {54, 153}, {44, 141}, {34, 150}, {26, 138}}};
    for (const QPointF& pt : hem)
        path.lineTo(pt + QPointF(sway * (pt.y() > 145 ? 2 : 1), 0));
    path.lineTo(14 - sway, 147);
    path.cubicTo(20, 120, 22, 90, 24, 64);
    path.cubicTo(26, 48, 44, 40, 62, 40);
    path.closeSubpath();
    return path;
}

// The cowl: a rounded point on top, draping over the shoulders in a curve.
QPainterPath cowl()
{
    QPainterPath path;
    path.moveTo(62, 3);
    path.cubicTo(80, 4, 90, 24, 90, 44);
    path.cubicTo(90, 56, 84, 66, 62, 70);
    path.cubicTo(40, 66, 34, 56, 34, 44);
    path.cubicTo(34, 24, 44, 4, 62, 3);
    path.closeSubpath();
    return path;
}

void folds(QPainter& p, qreal sway)
{
    p.setPen(DInk::pen(QColor(60, 60, 72), 1.5));
    for (const qreal x : {40.0, 62.0, 84.0}) {
        QPainterPath fold;
        fold.moveTo(x + (x - 62) * 0.2, 84);
        fold.quadTo(x + (x - 62) * 0.4 + sway, 120, x + (x - 62) * 0.6 + sway * 2, 142);
        p.drawPath(fold);
    }
}

void hood(QPainter& p)
{
    QPainterPath opening = DInk::ellipse(QPointF(62, 36), 17, 21);
    p.fillPath(opening, DInk::lit(QPointF(62, 36), 22, QPointF(62, 40), QColor(58, 14, 18),
                                  QColor(10, 8, 12)));
    p.strokePath(opening, DInk::pen(QColor(110, 112, 126), 2));
}

void skull(QPainter& p)
{
    QPainterPath head;
    head.moveTo(50, 34);
    head.cubicTo(49, 18, 75, 18, 74, 34);
    head.cubicTo(74, 41, 70, 43, 69, 47);
    head.lineTo(55, 47);
    head.cubicTo(54, 43, 50, 41, 50, 34);
    head.closeSubpath();
    DInk::outlined(p, head, DInk::lit(QPointF(60, 30), 18, QPointF(56, 25), bone, boneShade),
                   ink, 1.4);
    QPainterPath jaw;
    jaw.addRoundedRect(QRectF(55, 45, 14, 6), 2, 2);
    DInk::outlined(p, jaw, boneShade, ink, 1.2);
    p.setPen(DInk::pen(ink, 0.9));
    for (qreal x = 58; x <= 66; x += 2.7)
        p.drawLine(QPointF(x, 45.5), QPointF(x, 50));
    QPainterPath nose;
    nose.moveTo(62, 37);
    nose.lineTo(60, 41.5);
    nose.lineTo(64, 41.5);
    nose.closeSubpath();
    p.fillPath(nose, ink);
}

// Sockets with a red glow inside, brightest at the middle.
void eyes(QPainter& p)
{
    for (const QPointF c : {QPointF(56.5, 32.5), QPointF(67.5, 32.5)}) {
        p.fillPath(DInk::ellipse(c, 4.6, 4.2), ink);
        QRadialGradient glow(c, 3.6);
        glow.setColorAt(0, QColor(255, 236, 160));
        glow.setColorAt(0.35, QColor(255, 60, 30));
        glow.setColorAt(1, QColor(120, 0, 0));
        p.fillPath(DInk::ellipse(c, 3.6, 3.2), glow);
    }
}

void scythe(QPainter& p, qreal angle)
{
    p.save();
    p.translate(grip);
    p.rotate(angle);
    QPainterPath staff;
    staff.addRoundedRect(QRectF(-3, -76, 6, 124), 3, 3);
    DInk::outlined(p, staff, DInk::linear({-3, 0}, {3, 0}, QColor(150, 100, 60),
                                          QColor(78, 46, 24)), ink, 1.4);
    QPainterPath blade;
    blade.moveTo(3, -74);
    blade.cubicTo(-14, -88, -46, -86, -62, -66);
    blade.cubicTo(-42, -76, -18, -75, 1, -65);
    blade.closeSubpath();
    // A wide dark rim first, so the steel stands off the grey cloth behind it.
    p.strokePath(blade, DInk::pen(ink, 3.6));
    // Cold steel: dark blue-grey along the back, brightening to the ground edge.
    p.fillPath(blade, DInk::linear({-30, -85}, {-30, -71}, steelDark, steelLight));
    // The bevel: a narrow band of bright steel just inside the cutting edge.
    QPainterPath bevel;
    bevel.moveTo(-58, -67);
    bevel.cubicTo(-40, -76.5, -18, -76, 0, -68);
    p.strokePath(bevel, DInk::pen(steelBevel, 2.6));
    p.strokePath(blade, DInk::pen(ink, 1.4));
    // The honed edge catches the light as a thin white line.
    QPainterPath edge;
    edge.moveTo(-57, -66.2);
    edge.cubicTo(-40, -74, -18, -73.5, -1, -66.2);
    p.strokePath(edge, DInk::pen(Qt::white, 1.1));
    // A glint near the tip.
    p.fillPath(DInk::ellipse(QPointF(-48, -71.5), 2.2, 1.1), QColor(255, 255, 255));
    QPainterPath collar;
    collar.addRoundedRect(QRectF(-4.5, -76, 9, 9), 2, 2);
    DInk::outlined(p, collar, QColor(90, 90, 100), ink, 1.2);
    p.restore();
}

QPainterPath band(const QPainterPath& line, qreal width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line).simplified();
}

// A sleeve from under the cowl, bent at the elbow, widening to a cuff at the hand.
void sleeve(QPainter& p, QPointF shoulder, QPointF elbow, QPointF hand)
{
    const QPointF toHand = hand - elbow;
    const QPointF unit = toHand / std::hypot(toHand.x(), toHand.y());
    const QPointF cuffEnd = hand - unit * 3;
    const QPointF cuffStart = cuffEnd - unit * 7;
    QPainterPath line;
    line.moveTo(shoulder);
    line.quadTo(elbow, cuffStart);
    DInk::outlined(p, band(line, 13), DInk::linear(shoulder, hand, sleeveDark, sleeveLight), ink,
                   1.6);
    QPainterPath cuffLine;
    cuffLine.moveTo(cuffStart);
    cuffLine.lineTo(cuffEnd);
    DInk::outlined(p, band(cuffLine, 17), DInk::linear(cuffStart, cuffEnd, sleeveLight, ink),
                   ink, 1.6);
}

void fist(QPainter& p, QPointF hand)
{
    DInk::outlined(p, DInk::ellipse(hand, 5.5, 5),
                   DInk::lit(hand, 6, hand + QPointF(-2, -2), bone, boneShade), ink, 1.3);
    p.setPen(DInk::pen(boneShade.darker(140), 0.9));
    p.drawLine(hand + QPointF(-2, -3), hand + QPointF(-2, 3));
    p.drawLine(hand + QPointF(1, -3.5), hand + QPointF(1, 3.5));
}

std::array<QPointF, 2> hands(qreal angle)
{
    const QTransform turn = QTransform().translate(grip.x(), grip.y()).rotate(angle);
    return {turn.map(QPointF(0, -13)), turn.map(QPointF(0, 13))};
}

void paintReaper(QPainter& p, const Pose& pose)
{
    DInk::outlined(p, robe(pose.sway),
                   DInk::lit(QPointF(62, 60), 100, QPointF(50, 20), clothLight, clothDark), ink,
                   2);
    folds(p, pose.sway);
    // Sleeves start under the cowl; the bony hands close over the staff.
    const auto held = hands(pose.scythe);
    sleeve(p, QPointF(80, 58), QPointF(112, 84), held[0]);
    sleeve(p, QPointF(44, 60), QPointF(52, 112), held[1]);
    DInk::outlined(p, cowl(),
                   DInk::lit(QPointF(62, 30), 44, QPointF(52, 14), clothLight, clothDark), ink,
                   2);
    hood(p);
    skull(p);
    eyes(p);
    scythe(p, pose.scythe);
    for (const QPointF& hand : held)
        fist(p, hand);
}

}  // namespace

GifSpec ghost8()
{
    GifSpec spec;
    spec.size = {125, 155};
    spec.loops = 0;
    for (int i = 0; i < 4; ++i) {
        const Pose pose = poseAt(i);
        GifFrame frame = DSpriteFrame::make(spec.size, 25, [&](QPainter& p) {
            paintReaper(p, pose);
        });
        frame.localColourTable = true;
        spec.frames.push_back(frame);
    }
    return spec;
}

}  // namespace artgen
