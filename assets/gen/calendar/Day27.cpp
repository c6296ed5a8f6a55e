// Day 27: an old witch with a shock of wild white hair under a crooked pointed hat,
// in a wine-red robe, stirring a big grey-blue iron cauldron with a long paddle. The
// brew glows a witchy magenta and bubbles rise out of it. Three frames make one turn of
// the paddle round the pot; each bubble climbs a third of its way every frame.
// Each frame is the figure alone, cut tight, and cleared before the next.

#include "CalendarDays.h"
#include "../game/CartoonKit.h"
#include "../game/DSpriteFrame.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace artgen {

namespace {

using namespace cartoonkit;

constexpr QSize kSize{122, 195};
constexpr int kFrames = 3;
constexpr QColor kInk(24, 16, 28);
constexpr QColor kRobeLight(196, 46, 70);
constexpr QColor kRobeDark(92, 14, 34);
constexpr QColor kHatLight(98, 76, 132);
constexpr QColor kHatDark(40, 28, 60);
constexpr QColor kSkinLight(250, 214, 190);
constexpr QColor kSkinDark(196, 150, 132);
constexpr QColor kHair(246, 246, 252);
constexpr QColor kHairShade(170, 178, 200);
constexpr QColor kIronLight(150, 172, 196);
constexpr QColor kIronDark(60, 74, 98);
constexpr QColor kBrew(246, 120, 236);
constexpr QColor kBrewDeep(128, 26, 140);
constexpr QColor kBrewInk(58, 8, 64);
constexpr QPointF kPotCentre{61, 150};
constexpr qreal kRimY = 121;
constexpr QPointF kStirCentre{61, kRimY + 2};

// Where the paddle's blade is on its round through the brew, 0 to 1.
QPointF bladeAt(qreal turn)
{
    const qreal a = 2 * std::numbers::pi * turn;
    return kStirCentre + QPointF(24 * std::cos(a), 5 * std::sin(a));
}

// The top of the paddle leans the other way from the blade, so the hands ride a circle too.
QPointF gripAt(qreal turn)
{
    const QPointF blade = bladeAt(turn);
    return QPointF(61 - (blade.x() - 61) * 0.45, 100 - (blade.y() - kStirCentre.y()) * 1.5);
}

void paintHair(QPainter& p, int frame)
{
    std::mt19937 random(2727);
    std::vector<QPainterPath> locks;
    const QPointF root(61, 54);
    // Frizzy locks spring out all round the head, longest at the sides, each kinked
    // twice and curling at its tip; they stir in the heat from the pot.
    for (int i = 0; i < 21; ++i) {
        const qreal angle = 95 + 350.0 * i / 20.0 + uniform(random, -7, 7);
        const qreal length = 25 + 18 * std::abs(std::cos(qDegreesToRadians(angle))) + uniform(random, 0, 9);
        const qreal wave = 7 * std::sin(frame * 2.1 + i * 1.3);
        const qreal kink = uniform(random, 14, 26) * (i % 2 ? 1 : -1);
        const QPointF first = polar(root, angle + wave * 0.3 + kink * 0.4, length * 0.45);
        const QPointF second = polar(first, angle + wave * 0.6 - kink, length * 0.3);
        const QPointF tip = polar(second, angle + wave + kink * 1.6, length * 0.3);
        locks.push_back(taperedLimb({polar(root, angle, 8), first, second, tip}, 12, 0));
    }
    QRadialGradient white(root, 46, root + QPointF(-8, -10));
    white.setColorAt(0.3, kHair);
    white.setColorAt(1, kHairShade);
    inkTogether(p, locks, white, kInk, 1.2);
    // Strands across the locks, so the mass reads as hair and not as a star.
    p.setPen(QPen(kHairShade, 0.9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 21; i += 2) {
        const qreal angle = 95 + 350.0 * i / 20.0;
        p.drawPath(smoothOpen({polar(root, angle, 12), polar(root, angle + 8, 20), polar(root, angle + 3, 27)}));
    }
}

QPainterPath robe()
{
    return smoothClosed({{44, 74}, {61, 70}, {78, 74}, {96, 92}, {104, 130}, {18, 130}, {26, 92}});
}

void paintFace(QPainter& p)
{
    const QPainterPath head = smoothClosed({{48, 50}, {61, 42}, {74, 50}, {75, 64}, {66, 76}, {58, 78}, {49, 70}});
    QLinearGradient skin(50, 44, 70, 80);
    skin.setColorAt(0, kSkinLight);
    skin.setColorAt(1, kSkinDark);
    ink(p, head, skin, kInk, 1.5);
    // The cauldron's magenta glow from below.
    p.save();
    p.setClipPath(head);
    QLinearGradient glow(0, 68, 0, 80);
    glow.setColorAt(0, QColor(246, 120, 236, 0));
    glow.setColorAt(1, QColor(246, 120, 236, 60));
    p.fillRect(QRectF(40, 40, 40, 40), glow);
    p.restore();
    // A long hooked nose with a wart, squinting yellow eyes, a grin with one tooth.
    const QPainterPath nose = smoothClosed({{58, 56}, {61, 58}, {58, 66}, {51, 71}, {50, 68}, {55, 63}});
    ink(p, nose, skin, kInk, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 100, 80));
    p.drawEllipse(QPointF(55, 63), 1.5, 1.5);
    for (const QPointF eye : {QPointF(54, 55), QPointF(67, 55)}) {
        ink(p, smoothClosed({eye + QPointF(-4, 0), eye + QPointF(0, -2.6), eye + QPointF(4, 0), eye + QPointF(0, 2)}),
            QColor(255, 230, 60), kInk, 1.1);
        p.setBrush(kInk);
        p.drawEllipse(eye + QPointF(-0.6, 0), 1.1, 1.4);
    }
    p.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(49, 50.5), QPointF(57, 52.5));  // brows pulled into a scowl
    p.drawLine(QPointF(63, 52.5), QPointF(71, 50.5));
    const QPainterPath grin = smoothClosed({{56, 71}, {64, 69.5}, {71, 66}, {66, 73.5}, {58, 74}});
    ink(p, grin, QColor(90, 20, 30), kInk, 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 246, 220));
    p.drawRect(QRectF(63, 69.4, 2.2, 2.4));
}

void paintHat(QPainter& p, int frame)
{
    const qreal flop = frame == 1 ? 1.5 : frame == 2 ? -1 : 0;
    const QPainterPath cone = smoothClosed({{44, 38}, {50, 24}, {58, 12}, {70, 5}, {86, 3 + flop}, {96, 7.5 + flop},
                                            {84, 8}, {74, 16}, {72, 28}, {78, 38}});
    QLinearGradient felt(44, 10, 80, 40);
    felt.setColorAt(0, kHatLight);
    felt.setColorAt(1, kHatDark);
    const QPainterPath brim = smoothClosed({{24, 44}, {46, 35}, {76, 33}, {100, 36}, {80, 43}, {50, 47}});
    ink(p, brim, felt, kInk, 1.6);
    ink(p, cone, felt, kInk, 1.6);
    // A band with a crooked buckle.
    const QPainterPath band = smoothClosed({{45, 36}, {60, 33}, {77, 34}, {76, 29}, {60, 28}, {47, 31}});
    ink(p, band, QColor(226, 136, 40), kInk, 1.1);
    ink(p, cartoonkit::polygon({{57, 28.5}, {64, 28}, {64.5, 34}, {57.5, 34.5}}), QColor(250, 220, 90), kInk, 1.0);
}

void paintCauldron(QPainter& p, int frame)
{
    // Stubby legs, the round pot, a rolled rim and two ring handles.
    for (const qreal x : {26.0, 96.0})
        ink(p, cartoonkit::polygon({{x - 6, 178}, {x + 6, 178}, {x + 4, 193}, {x - 4, 193}}), kIronDark, kInk, 1.5);
    const QPainterPath pot = smoothClosed({{8, 126}, {61, 124}, {114, 126}, {110, 160}, {88, 184}, {61, 189}, {34, 184}, {12, 160}});
    QRadialGradient iron(QPointF(44, 140), 74, QPointF(36, 134));
    iron.setColorAt(0, kIronLight);
    iron.setColorAt(1, kIronDark);
    for (const qreal x : {7.5, 114.5}) {
        QPainterPath ring;
        ring.addEllipse(QPointF(x, 142), 5.5, 7);
        ring.addEllipse(QPointF(x, 142), 2.8, 4);
        ring.setFillRule(Qt::OddEvenFill);
        ink(p, ring, kIronDark, kInk, 1.3);
    }
    ink(p, pot, iron, kInk, 2.0);
    // A shine down the pot's left flank.
    p.setPen(QPen(QColor(220, 236, 250), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smoothOpen({{22, 138}, {24, 156}, {36, 174}}));
    // Brew inside the rim, a swirl turning with the paddle.
    QPainterPath rim;
    rim.addEllipse(QPointF(61, kRimY + 3), 55, 9);
    ink(p, rim, QColor(100, 120, 146), kInk, 2.0);
    QPainterPath brew;
    brew.addEllipse(QPointF(61, kRimY + 3), 50, 6.5);
    QRadialGradient liquid(QPointF(61, kRimY + 3), 50);
    liquid.setColorAt(0, kBrew);
    liquid.setColorAt(1, kBrewDeep);
    ink(p, brew, liquid, kBrewInk, 1.0);
    p.save();
    p.setClipPath(brew);
    p.setPen(QPen(QColor(255, 214, 250), 1.3, Qt::SolidLine, Qt::RoundCap));
    for (int arm = 0; arm < 2; ++arm) {
        QPainterPath swirl;
        const qreal start = 2 * std::numbers::pi * (frame / 3.0 + arm * 0.5);
        for (int k = 0; k <= 10; ++k) {
            const qreal a = start + k * 0.35;
            const QPointF point(61 + (8 + 3.5 * k) * std::cos(a), kRimY + 3 + (1.2 + 0.5 * k) * std::sin(a));
            k == 0 ? swirl.moveTo(point) : swirl.lineTo(point);
        }
        p.drawPath(swirl);
    }
    p.restore();
}

void paintPaddle(QPainter& p, int frame)
{
    const qreal turn = frame / static_cast<qreal>(kFrames);
    const QPointF blade = bladeAt(turn), grip = gripAt(turn);
    const QPointF top = grip + (grip - blade) * 0.22;
    QLinearGradient wood(blade, top);
    wood.setColorAt(0, QColor(110, 66, 30));
    wood.setColorAt(1, QColor(196, 140, 80));
    ink(p, taperedLimb({blade, lerp(blade, top, 0.5), top}, 4.5, 4.0), wood, kInk, 1.3);
}

struct Arm {
    QPointF shoulder, elbow, wrist, hand;
};

// Both arms hang from the shoulders along her sides, bend at the elbows and come in
// to the paddle: the upper hand at the top of its grip, the lower one further down.
std::array<Arm, 2> armsAt(int frame)
{
    const qreal turn = frame / static_cast<qreal>(kFrames);
    const QPointF grip = gripAt(turn), blade = bladeAt(turn);
    const QPointF along = (grip - blade) / std::hypot(grip.x() - blade.x(), grip.y() - blade.y());
    const QPointF upper = grip + along * 6, lower = grip - along * 10;
    const auto arm = [](QPointF shoulder, QPointF elbow, QPointF hand) {
        return Arm{shoulder, elbow, lerp(elbow, hand, 0.78), hand};
    };
    return {arm({33, 84}, {24, 106}, upper), arm({89, 84}, {99, 108}, lower)};
}

// A wide sleeve, lighter than the robe behind it and shaded underneath, so the arm
// reads against the body; it ends in a frayed purple cuff round the wrist.
void paintSleeve(QPainter& p, const Arm& arm)
{
    const QPainterPath sleeve = taperedLimb({arm.shoulder, arm.elbow, arm.wrist}, 14, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 6, 20));
    p.drawPath(sleeve.translated(0, 2.5));
    QLinearGradient cloth(arm.shoulder, arm.elbow + QPointF(0, 8));
    cloth.setColorAt(0, mix(kRobeLight, Qt::white, 0.12));
    cloth.setColorAt(1, mix(kRobeLight, kRobeDark, 0.35));
    ink(p, sleeve, cloth, kInk, 1.5);
    // A soft fold across the crook of the elbow.
    p.setPen(QPen(mix(kRobeLight, kRobeDark, 0.6), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smoothOpen({lerp(arm.elbow, arm.shoulder, 0.25), arm.elbow, lerp(arm.elbow, arm.wrist, 0.2)}));
    const QPointF dir = (arm.wrist - arm.elbow) / std::hypot(arm.wrist.x() - arm.elbow.x(), arm.wrist.y() - arm.elbow.y());
    const QPointF side(-dir.y(), dir.x());
    const QPointF w = arm.wrist;
    const QPainterPath cuff = cartoonkit::polygon({w + side * 6.5 - dir * 1.5, w + side * 6 + dir * 3, w + side * 2 + dir * 1.8,
                                                   w + dir * 3.5, w - side * 2 + dir * 1.8, w - side * 6 + dir * 3,
                                                   w - side * 6.5 - dir * 1.5});
    ink(p, cuff, QColor(84, 54, 112), kInk, 1.2);
}

// A bony hand closed round the paddle: the knuckles on top, the fingers curled under.
void paintHand(QPainter& p, QPointF hand)
{
    QRadialGradient skin(hand, 6, hand + QPointF(-2, -2));
    skin.setColorAt(0, kSkinLight);
    skin.setColorAt(1, kSkinDark);
    ink(p, smoothClosed({hand + QPointF(-5, -3), hand + QPointF(0, -5), hand + QPointF(5, -3), hand + QPointF(5, 3),
                         hand + QPointF(0, 5), hand + QPointF(-5, 3)}),
        skin, kInk, 1.2);
    p.setPen(QPen(kSkinDark.darker(130), 0.8));
    p.drawLine(hand + QPointF(-1.5, -4), hand + QPointF(-1.5, 4));
    p.drawLine(hand + QPointF(1.5, -4), hand + QPointF(1.5, 4));
}

void paintArms(QPainter& p, int frame)
{
    for (const Arm& arm : armsAt(frame))
        paintSleeve(p, arm);
    for (const Arm& arm : armsAt(frame))
        paintHand(p, arm.hand);
}

void paintBubble(QPainter& p, QPointF at, qreal r)
{
    QRadialGradient fill(at, r, at + QPointF(-r * 0.4, -r * 0.4));
    fill.setColorAt(0, QColor(255, 236, 252));
    fill.setColorAt(0.5, kBrew);
    fill.setColorAt(1, kBrewDeep);
    QPainterPath ball;
    ball.addEllipse(at, r, r);
    ink(p, ball, fill, kBrewInk, 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(at + QPointF(-r * 0.35, -r * 0.35), r * 0.28, r * 0.28);
}

// Bubbles swell up out of the brew and climb, wobbling and growing, until they burst
// a little above the rim: each is born on the surface and climbs a third of its way
// every frame. They rise at both sides of the paddle, clear of her hands.
void paintBubbles(QPainter& p, int frame)
{
    struct Bubble {
        qreal x, phase, size, drift;
    };
    constexpr std::array<Bubble, 8> bubbles{{{22, 0.1, 3.2, -2},
                                             {34, 0.45, 4.2, 2},
                                             {42, 0.8, 3.0, -1.5},
                                             {84, 0.2, 3.4, 2},
                                             {94, 0.55, 4.4, -2},
                                             {104, 0.9, 3.0, 1.5},
                                             {28, 0.75, 2.6, 1.5},
                                             {99, 0.05, 2.8, -1.5}}};
    constexpr qreal surface = kRimY + 3;
    constexpr qreal climb = 46;
    for (const Bubble& b : bubbles) {
        const qreal t = std::fmod(b.phase + frame / static_cast<qreal>(kFrames), 1.0);
        const qreal r = b.size * (0.6 + 0.7 * t);
        paintBubble(p, QPointF(b.x + b.drift * std::sin(t * 6.0), surface - r * 0.6 - climb * t), r);
    }
    // Domes just breaking the surface where the next ones come up.
    for (const qreal x : {28.0, 50.0, 78.0, 98.0}) {
        const qreal swell = 1.4 + 0.8 * std::sin(frame * 2.1 + x);
        p.save();
        p.setClipRect(QRectF(0, 0, kSize.width(), surface + 1));
        paintBubble(p, QPointF(x, surface + 1), swell + 1.2);
        p.restore();
    }
}

void paintWitch(QPainter& p, int frame)
{
    paintHair(p, frame);
    QLinearGradient cloth(30, 70, 90, 130);
    cloth.setColorAt(0, kRobeLight);
    cloth.setColorAt(1, kRobeDark);
    ink(p, robe(), cloth, kInk, 1.8);
    // A ragged shawl over the shoulders.
    ink(p, smoothClosed({{34, 80}, {61, 72}, {88, 80}, {80, 96}, {70, 90}, {61, 100}, {52, 90}, {42, 96}}),
        QColor(70, 44, 96), kInk, 1.4);
    paintFace(p);
    paintHat(p, frame);
    paintCauldron(p, frame);
    paintPaddle(p, frame);
    paintArms(p, frame);
    paintBubbles(p, frame);
}

}  // namespace

GifSpec calendarDay27()
{
    GifSpec spec;
    spec.size = kSize;
    spec.loops = 0;
    for (int i = 0; i < kFrames; ++i)
        spec.frames.push_back(DSpriteFrame::make(kSize, 25, [i](QPainter& p) { paintWitch(p, i); }));
    return spec;
}

}  // namespace artgen
