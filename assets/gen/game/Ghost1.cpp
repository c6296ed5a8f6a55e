// The wraith: a green, skull-like face deep in a pointed hood, clawed hands raised
// out of ragged sleeves; its jaw drops open and shuts again.

#include "../Generators.h"
#include "CartoonKit.h"
#include "CutoutFrame.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace artgen {

namespace {

using namespace cartoonkit;

// Draws four frames of a figure that stays in place while three values change: mouth opening, claw
// curl and the sway of the cloth. The first two come from a pose table and the sway from a sine
// over the frame index, so all of them return to their start when the loop repeats. Coordinates
// are fixed picture positions, with arms and face mirrored about x 60.5, half the width of 121.
// Robe, arms and face are painted in that order, so the sleeves cover the robe and the face lies
// on top of both.
const QColor outline(12, 8, 18);
const QColor robeLight(104, 92, 136);
const QColor robeDark(34, 28, 48);
const QColor skinLight(170, 236, 110);
const QColor skinShade(60, 140, 54);
const QColor claw(236, 230, 196);

// How far the mouth is open in each frame, and how far the claws curl.
struct Pose {
    // Drives both the depth of the mouth and the drop of the chin, so the two move together.
    qreal mouth;
    // At 1 the claws bend by 50 degrees instead of 20, and the fan of fingers turns by 6.
    qreal curl;
};

// Opening and closing pass through nearly the same half-way pose, so the jump from the last entry
// back to the first is no larger than the others.
constexpr std::array<Pose, 4> poses{{{0.05, 0.0}, {0.5, 0.5}, {1.0, 1.0}, {0.55, 0.5}}};

QLinearGradient robeCloth(qreal top, qreal bottom)
{
    // Runs diagonally in picture coordinates, not relative to the shape. The sleeves ask for a
    // shorter span than the robe, so their light falls off faster and they stand out against it.
    QLinearGradient cloth(30, top, 90, bottom);
    cloth.setColorAt(0, robeLight);
    cloth.setColorAt(0.55, robeDark);
    cloth.setColorAt(1, QColor(22, 18, 32));
    return cloth;
}

// A ragged edge: teeth of cloth, alternately long and short, hang from the line
// between two points in the direction `toward`.
void addTatters(QPainterPath& path, QPointF from, QPointF to, int teeth, QPointF toward)
{
    // Odd steps are tips and even steps the notches between them. With no teeth the loop adds
    // nothing, not even a line to the end point.
    for (int i = 1; i <= 2 * teeth; ++i) {
        const QPointF on = lerp(from, to, qreal(i) / (2 * teeth));
        const bool tip = i % 2 == 1;
        // Cycles through 0, 0.13 and 0.26 for uneven teeth that are the same in every frame. Six
        // teeth end on step 12, where it is 0, so the edge finishes exactly on its end point; two
        // teeth end on step 4 and finish 0.13 of a tooth short of the line.
        const qreal jitter = (i % 3) * 0.13;
        path.lineTo(on + toward * (tip ? 1.0 + jitter : -jitter));
    }
}

QPainterPath robeOutline(qreal sway)
{
    QPainterPath robe(QPointF(66, 2));
    robe.cubicTo(QPointF(46, 8), QPointF(34, 26), QPointF(32, 50));
    robe.cubicTo(QPointF(24, 70), QPointF(20, 100), QPointF(14, 128));
    // Sway shifts only the tips sideways; the sides of the robe stay still.
    addTatters(robe, QPointF(14, 128), QPointF(107, 128), 6, QPointF(sway, 13));
    robe.cubicTo(QPointF(101, 100), QPointF(97, 70), QPointF(89, 50));
    robe.cubicTo(QPointF(88, 28), QPointF(82, 12), QPointF(66, 2));
    robe.closeSubpath();
    return robe;
}

void drawRobe(QPainter& p, qreal sway)
{
    const QPainterPath robe = robeOutline(sway);
    ink(p, robe, robeCloth(10, 140), outline, 1.6);
    p.setPen(QPen(QColor(20, 14, 30), 1.4, Qt::SolidLine, Qt::RoundCap));
    // The folds are open curves and would be filled with the robe's brush without this.
    p.setBrush(Qt::NoBrush);
    for (const auto& fold : {std::array<QPointF, 3>{QPointF(44, 76), QPointF(40, 100), QPointF(36, 126)},
                             std::array<QPointF, 3>{QPointF(60, 82), QPointF(61, 104), QPointF(60, 130)},
                             std::array<QPointF, 3>{QPointF(77, 76), QPointF(81, 100), QPointF(85, 126)}})
        p.drawPath(smoothOpen({fold[0], fold[1], fold[2]}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 140, 190, 150));
    p.drawPath(rimSliver(robe, 2.2, 1.2));
}

// Direction in which the arm on that side reaches, in degrees.
qreal armAngle(qreal side)
{
    // Both lean 38 degrees away from straight up, at -90, so the arms mirror each other.
    return side > 0 ? -52.0 : -128.0;
}

QPointF cuffCentre(qreal side)
{
    return {60.5 + side * 35, 46};
}

QPainterPath sleeve(qreal side, qreal sway)
{
    const auto at = [side](qreal x, qreal y) { return QPointF(60.5 + side * x, y); };
    const QPointF reach = polar({0, 0}, armAngle(side), 1.0);
    // A unit vector at right angles to the arm. The factor side makes it point outwards and down
    // on both arms, so minus is the inner edge of the cuff and plus the outer one.
    const QPointF across(-reach.y() * side, reach.x() * side);
    const QPointF cuff = cuffCentre(side);
    QPainterPath path(at(16, 56));
    path.cubicTo(at(24, 48), cuff - across * 12 - reach * 10, cuff - across * 9);
    // Teeth hang from a cuff 18 wide, along the arm. Sway stays within 2 either way, so they are
    // about 4 to 8 long and never turn inwards.
    addTatters(path, cuff - across * 9, cuff + across * 9, 2, reach * (6 + sway));
    path.cubicTo(cuff + across * 9 - reach * 8, at(40, 74), at(22, 84));
    path.closeSubpath();
    return path;
}

void drawClawedHand(QPainter& p, qreal side, qreal curl)
{
    const QPointF palm = polar(cuffCentre(side), armAngle(side), 7);
    for (int finger = 0; finger < 4; ++finger) {
        // The four fingers start 34 degrees to the inner side and step 21 outwards: on the right
        // arm without curl -86, -65, -44 and -23.
        const qreal angle = armAngle(side) + side * (-34 + finger * 21) + side * curl * 6;
        const QPointF knuckle = polar(palm, angle, 9.5);
        // Bends against the direction of the fan, so the claws hook inwards; the middle point
        // takes 0.4 of the bend to round the hook.
        const qreal bend = -side * (20 + curl * 30);
        const QPointF tip = polar(knuckle, angle + bend, 9);
        const QPointF mid = polar(knuckle, angle + bend * 0.4, 5.5);
        ink(p, taperedLimb({palm, knuckle}, 4.8, 3.8), skinShade, outline, 1.1);
        ink(p, taperedLimb({knuckle, mid, tip}, 3.8, 0), claw, outline, 1.0);
    }
    QPainterPath hand;
    // Painted after the fingers to cover the place where they all start.
    hand.addEllipse(palm, 6.5, 6.0);
    QRadialGradient skin(palm + QPointF(-2, -2), 8);
    skin.setColorAt(0, skinLight);
    skin.setColorAt(1, skinShade);
    ink(p, hand, skin, outline, 1.2);
}

void drawArms(QPainter& p, const Pose& pose, qreal sway)
{
    for (const qreal side : {-1.0, 1.0}) {
        // The hand goes first so that the cuff drawn next overlaps its wrist.
        drawClawedHand(p, side, pose.curl);
        const QPainterPath cloth = sleeve(side, sway);
        ink(p, cloth, robeCloth(30, 90), outline, 1.5);
    }
}

void drawMouth(QPainter& p, qreal mouth)
{
    p.setPen(QPen(QColor(20, 50, 16), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(59, 46), QPointF(58.2, 48.5));
    p.drawLine(QPointF(62, 46), QPointF(62.8, 48.5));
    const qreal top = 51.5;
    // The upper lip stays put and only the lower edge moves: the opening is 2.55 high at 0.05 and
    // 13 at 1.
    const qreal bottom = top + 2 + mouth * 11;
    const QPainterPath hole = smoothClosed({{54, top + 0.5}, {60.5, top - 0.5}, {67, top + 0.5},
                                            {65, (top + bottom) / 2}, {60.5, bottom}, {56, (top + bottom) / 2}});
    ink(p, hole, QColor(96, 0, 18), outline, 1.2);
    for (int i = 0; i < 4; ++i) {
        const qreal x = 55.5 + i * 3.3;
        ink(p, polygon({{x, top}, {x + 3, top}, {x + 1.5, top + 2.6}}), claw, outline, 0.6);
        // Upper teeth reach 2.6 down and lower ones 2.8 up, 5.4 together, while the opening at 0.3
        // is 5.3; in a narrower mouth the rows would run into each other.
        if (mouth > 0.3)
            ink(p, polygon({{x, bottom - 0.4}, {x + 3, bottom - 0.4}, {x + 1.5, bottom - 2.8}}), claw, outline, 0.6);
    }
}

void drawFace(QPainter& p, qreal mouth)
{
    QPainterPath shadow;
    shadow.addEllipse(QPointF(60.5, 42), 18.5, 23);
    // A wide light stroke round the hood's opening; the dark fill drawn next hides its inner half
    // and leaves the outer part as a hem.
    p.setPen(QPen(robeLight, 4.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shadow);
    ink(p, shadow, QColor(16, 10, 22), outline, 1.2);
    // The chin drops 7 while the mouth's lower edge drops 11, so the flesh below the mouth thins
    // from about 8.3 to 4.5 but never runs out. Fully open, the chin reaches 69, past the hood's
    // shadow, which ends at 65.
    const qreal jaw = mouth * 7;
    const QPainterPath face = smoothClosed({{60.5, 24}, {72, 30}, {74, 44}, {68, 58 + jaw}, {60.5, 62 + jaw},
                                            {53, 58 + jaw}, {47, 44}, {49, 30}});
    QRadialGradient skin(QPointF(56, 36), 26);
    skin.setColorAt(0, skinLight);
    skin.setColorAt(1, skinShade);
    ink(p, face, skin, outline, 1.3);
    for (const qreal side : {-1.0, 1.0}) {
        const QPainterPath socket = polygon({{60.5 + side * 2, 38}, {60.5 + side * 11, 34.5},
                                             {60.5 + side * 10, 42}, {60.5 + side * 4, 43}});
        ink(p, socket, QColor(20, 24, 10), outline, 0.8);
        QRadialGradient glow(QPointF(60.5 + side * 6.5, 39.5), 3);
        glow.setColorAt(0, QColor(255, 255, 210));
        glow.setColorAt(1, QColor(255, 196, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(60.5 + side * 6.5, 39.5), 2.3, 2.0);
    }
    drawMouth(p, mouth);
}

}  // namespace

GifSpec ghost1()
{
    GifSpec gif;
    gif.size = {121, 144};
    gif.loops = 0;
    for (std::size_t i = 0; i < poses.size(); ++i) {
        // Gives 0, 2, 0 and -2 over the four frames, up to rounding.
        const qreal sway = 2.0 * std::sin(2 * M_PI * qreal(i) / qreal(poses.size()));
        QImage layer = blankLayer(gif.size);
        QPainter p(&layer);
        prepare(p);
        drawRobe(p, sway);
        drawArms(p, poses[i], sway);
        drawFace(p, poses[i].mouth);
        p.end();
        gif.frames.push_back(cutoutFrame(layer, 5));
    }
    return gif;
}

}  // namespace artgen
