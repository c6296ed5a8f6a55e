// Day 29: a hooded ghoul in a ragged grey cloak looms on black, claws raised and eyes
// glowing out of the hood's shadow, and bursts into flames in the second frame. The
// third frame is the first again. The first frame has no graphic control block: it is
// the whole scene, opaque. The burst stores only the points the fire changes, with
// its own colour table, and puts the cloaked ghoul back when it goes (disposal 3).

#include "CalendarDays.h"
#include "SceneCuts.h"
#include "../game/CartoonKit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace artgen {

namespace {

using namespace cartoonkit;
using namespace scenecuts;

constexpr QSize kSize{149, 187};
constexpr QColor kInk(18, 18, 24);
constexpr QColor kClothLight(178, 178, 188);
constexpr QColor kClothDark(66, 66, 80);
constexpr QColor kSkinLight(168, 186, 150);
constexpr QColor kSkinDark(88, 106, 80);

// The ghoul stands a little smaller than its picture, its hem at the bottom, so the
// flames have room to lick up over the hood and out past the claws.
QTransform ghoulPlace()
{
    constexpr qreal scale = 0.9;
    constexpr QPointF foot(74.5, 185);
    return QTransform().translate(foot.x(), foot.y()).scale(scale, scale).translate(-foot.x(), -foot.y());
}

QPainterPath cloak()
{
    QPainterPath path;
    path.moveTo(52, 66);
    path.cubicTo(38, 90, 30, 130, 22, 176);
    // A hem torn into rags.
    const std::array<QPointF, 11> hem{{{32, 168}, {40, 182}, {50, 170}, {60, 184}, {70, 172}, {80, 185},
                                        {90, 171}, {100, 183}, {110, 169}, {119, 180}, {127, 174}}};
    for (const QPointF& point : hem)
        path.lineTo(point);
    path.cubicTo(120, 130, 112, 90, 98, 66);
    path.closeSubpath();
    return path;
}

QPainterPath hood()
{
    return smoothClosed({{75, 8}, {90, 20}, {102, 42}, {106, 66}, {94, 80}, {75, 84}, {56, 80}, {44, 66},
                         {47, 42}, {58, 22}});
}

QPainterPath hoodOpening()
{
    return smoothClosed({{75, 30}, {88, 40}, {91, 58}, {84, 72}, {75, 75}, {66, 72}, {59, 58}, {62, 40}});
}

// A sleeve from the shoulder out and up, flaring into a ragged cuff.
QPainterPath sleeve(bool left)
{
    const qreal s = left ? -1 : 1;
    const auto at = [s](qreal x, qreal y) { return QPointF(75 + s * x, y); };
    QPainterPath arm = taperedLimb({at(18, 78), at(34, 80), at(44, 56)}, 18, 20);
    QPainterPath cuff = cartoonkit::polygon({at(34, 50), at(50, 42), at(55, 50), at(51, 54), at(55, 62), at(47, 66), at(38, 64)});
    return arm.united(cuff);
}

// Bony fingers spread from the cuff, each ending in a hooked claw.
std::vector<QPainterPath> claws(bool left)
{
    const qreal s = left ? -1 : 1;
    const QPointF wrist(75 + s * 49, 46);
    std::vector<QPainterPath> parts;
    parts.push_back(smoothClosed({wrist + QPointF(-6, 4), wrist + QPointF(-5, -6), wrist + QPointF(5, -8), wrist + QPointF(7, 2)}));
    const std::array<qreal, 4> headings{-130, -105, -80, -55};
    for (std::size_t i = 0; i < headings.size(); ++i) {
        const qreal heading = left ? headings[i] : -180 - headings[i];
        const QPointF knuckle = polar(wrist + QPointF(0, -3), heading, 5);
        const QPointF joint = polar(knuckle, heading, 10);
        const QPointF tip = polar(joint, heading + s * 35, 9);
        parts.push_back(taperedLimb({knuckle, joint, tip}, 4.4, 0));
    }
    return parts;
}

void paintFolds(QPainter& p)
{
    p.setPen(QPen(QColor(60, 60, 74), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (const qreal x : {54.0, 68.0, 82.0, 96.0}) {
        QPainterPath fold;
        fold.moveTo(x + (x - 75) * 0.1, 92);
        fold.quadTo(x + (x - 75) * 0.3, 130, x + (x - 75) * 0.6, 168);
        p.drawPath(fold);
    }
}

// Inside the hood: shadow, two glowing eyes and a jagged grin. `blaze` turns the glow white-hot.
void paintFace(QPainter& p, bool blaze)
{
    QRadialGradient dark(QPointF(75, 56), 24, QPointF(75, 62));
    dark.setColorAt(0, blaze ? QColor(90, 20, 0) : QColor(34, 40, 30));
    dark.setColorAt(1, QColor(6, 6, 8));
    ink(p, hoodOpening(), dark, QColor(40, 40, 50), 1.6);
    for (const QPointF eye : {QPointF(68, 50), QPointF(82, 50)}) {
        QRadialGradient glow(eye, 6);
        glow.setColorAt(0, blaze ? QColor(255, 255, 230) : QColor(250, 255, 170));
        glow.setColorAt(0.4, blaze ? QColor(255, 220, 60) : QColor(190, 240, 40));
        glow.setColorAt(1, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(eye, 6, 6);
        p.setBrush(blaze ? QColor(255, 255, 255) : QColor(255, 255, 210));
        p.drawEllipse(eye, 2.2, 1.5);
    }
    QPainterPath grin;
    grin.moveTo(62, 61);
    for (int i = 0; i <= 8; ++i)
        grin.lineTo(62 + i * 3.25, i % 2 ? 67.5 : 63.5 + 0.2 * std::abs(i - 4));
    grin.lineTo(88, 61);
    grin.quadTo(75, 72, 62, 61);
    ink(p, grin, blaze ? QColor(255, 230, 160) : kSkinLight, QColor(10, 10, 10), 0.8);
}

// The ghoul, its cloth tinted by `fireLight` (0 none, 1 glowing in its own flames).
void paintGhoul(QPainter& p, qreal fireLight)
{
    const QColor fire(255, 120, 30);
    const QColor light = mix(kClothLight, fire, 0.55 * fireLight);
    const QColor dark = mix(kClothDark, QColor(90, 20, 8), 0.6 * fireLight);
    QLinearGradient cloth(40, 20, 110, 180);
    cloth.setColorAt(0, light);
    cloth.setColorAt(1, dark);
    for (bool left : {true, false}) {
        QLinearGradient skin(0, 30, 0, 70);
        skin.setColorAt(0, mix(kSkinLight, fire, 0.5 * fireLight));
        skin.setColorAt(1, mix(kSkinDark, QColor(120, 30, 10), 0.5 * fireLight));
        inkTogether(p, claws(left), skin, kInk, 1.3);
    }
    inkTogether(p, {cloak(), sleeve(true), sleeve(false)}, cloth, kInk, 1.2);
    paintFolds(p);
    QLinearGradient cowl(50, 10, 100, 84);
    cowl.setColorAt(0, light);
    cowl.setColorAt(1, dark);
    ink(p, hood(), cowl, kInk, 2.2);
    paintFace(p, fireLight > 0);
}

// One tongue of fire: a teardrop licking upwards, red outside, yellow in its heart.
void paintFlame(QPainter& p, QPointF base, qreal height, qreal width, qreal lean)
{
    const std::array<QColor, 3> layers{QColor(226, 52, 12), QColor(255, 150, 24), QColor(255, 236, 130)};
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const qreal k = 1.0 - 0.28 * static_cast<qreal>(i);
        const qreal h = height * k, w = width * k;
        const QPointF b = base + QPointF(0, -0.05 * height * static_cast<qreal>(i));
        p.setPen(Qt::NoPen);
        p.setBrush(layers[i]);
        p.drawPath(smoothClosed({b + QPointF(-w / 2, 0), b + QPointF(-w / 2.6, -h * 0.42), b + QPointF(lean * 0.5 - w * 0.12, -h * 0.78),
                                 b + QPointF(lean, -h), b + QPointF(lean * 0.6 + w * 0.14, -h * 0.7), b + QPointF(w / 2.4, -h * 0.35),
                                 b + QPointF(w / 2, 0), b + QPointF(0, h * 0.12)}));
    }
}

struct Tongue {
    QPointF base;
    qreal height, width, lean;
};

// A tongue of fire made to fit the picture whole, its round foot and its tip inside
// the edges: one that would lick past the top comes out shorter (never below a
// stub), one at the hem sits a little higher, one at a side leans back inwards.
Tongue keptInPicture(Tongue tongue)
{
    constexpr qreal margin = 2;
    const qreal floor = kSize.height() - margin;
    tongue.height = std::max(std::min(tongue.height, tongue.base.y() - margin), 7.0);
    tongue.base.ry() = std::clamp(tongue.base.y(), tongue.height + margin, floor - 0.12 * tongue.height);
    const qreal half = tongue.width / 2;
    tongue.base.rx() = std::clamp(tongue.base.x(), half + margin, kSize.width() - half - margin);
    const qreal tip = tongue.base.x() + tongue.lean;
    tongue.lean = std::clamp(tip, margin, kSize.width() - margin) - tongue.base.x();
    return tongue;
}

// Flames along the top of every part of the ghoul and a glow round it all.
void paintFire(QPainter& p, bool front)
{
    std::mt19937 random(front ? 2929u : 2930u);
    QPainterPath body = cloak().united(hood()).united(sleeve(true)).united(sleeve(false));
    for (bool left : {true, false})
        for (const QPainterPath& claw : claws(left))
            body = body.united(claw);
    body = ghoulPlace().map(body);
    const int count = front ? 26 : 44;
    for (int i = 0; i < count; ++i) {
        const QPointF at = body.pointAtPercent((i + uniform(random, 0, 1)) / count);
        const qreal size = front ? uniform(random, 10, 20) : uniform(random, 18, 38);
        const qreal rise = at.y() < 95 ? 1.2 : 0.9;  // the flames climb highest off the hood and arms
        const Tongue tongue = keptInPicture({at + QPointF(0, front ? 4 : 8), size * rise, size * 0.55, uniform(random, -6, 6)});
        paintFlame(p, tongue.base, tongue.height, tongue.width, tongue.lean);
    }
}

QImage paintScene(bool burning)
{
    QImage scene = darkScene(kSize);
    QPainter p(&scene);
    prepare(p);
    if (burning) {
        // The glow is an oval that dies out at the picture's edges, so the burning
        // frame shows no rectangle on the black screen round it.
        QRadialGradient glow(QPointF(0, 0), 1);
        glow.setColorAt(0, QColor(170, 50, 0));
        glow.setColorAt(0.6, QColor(70, 14, 0));
        glow.setColorAt(1, QColor(0, 0, 0));
        QBrush oval(glow);
        oval.setTransform(QTransform().translate(74.5, 93.5).scale(74.5, 93.5));
        p.fillRect(scene.rect(), oval);
        paintFire(p, false);
    }
    // A little ground mist where the hem trails.
    QRadialGradient mist(QPointF(75, 182), 70);
    mist.setColorAt(0, QColor(70, 74, 90, burning ? 0 : 150));
    mist.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.translate(75, 182);
    p.scale(1, 0.18);
    p.translate(-75, -182);
    p.fillRect(QRectF(0, 0, 149, 400), mist);
    p.restore();
    p.save();
    p.setTransform(ghoulPlace(), true);
    paintGhoul(p, burning ? 1.0 : 0.0);
    p.restore();
    if (burning)
        paintFire(p, true);
    return scene;
}

}  // namespace

GifSpec calendarDay29()
{
    GifSpec spec;
    spec.size = kSize;
    spec.loops = 1000;
    const QImage cloaked = paintScene(false);
    const QImage burning = paintScene(true);

    GifFrame still = opaqueFrame(cloaked, cloaked.rect(), 0, 0, false);
    still.hasControlBlock = false;
    spec.frames.push_back(still);

    GifFrame burst = changeFrame(cloaked, burning, 0, 3);
    burst.localColourTable = true;
    spec.frames.push_back(burst);

    GifFrame again = still;
    again.hasControlBlock = true;
    again.disposal = 1;
    spec.frames.push_back(again);
    return spec;
}

}  // namespace artgen
