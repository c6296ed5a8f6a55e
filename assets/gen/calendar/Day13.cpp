// A purple bat on a bare branch: it sits, stretches its wings and beats them, lets
// go, drops head first on a thread, bobs at the thread's end and climbs back up.
#include "BatWing.h"
#include "CalendarDays.h"
#include "NightInk.h"

#include "../game/CartoonKit.h"
#include "../game/DInk.h"

#include <QPainterPath>

namespace artgen {
namespace {

namespace ck = cartoonkit;

constexpr QSize kSize(100, 273);
constexpr QColor kInk(34, 12, 52);
constexpr QColor kFurLight(196, 128, 240);
constexpr QColor kFurShade(104, 46, 158);
constexpr QColor kSkinLight(150, 84, 206);
constexpr QColor kSkinShade(76, 30, 120);
constexpr QColor kBarkLight(132, 108, 92);
constexpr QColor kBarkShade(66, 50, 44);
constexpr QColor kBarkInk(26, 18, 16);
constexpr QPointF kPerch(50, 47);  // where the bat's feet grip the branch

struct Pose {
    qreal y;       // the body's centre; the bat stays at the middle column
    qreal turn;    // degrees: 0 upright on the branch, 180 head down
    qreal spread;  // 0 wings folded round the body, 1 spread wide
    bool thread;   // hanging from the branch on its thread
};

// One pose per frame, in the order the frames play.
constexpr Pose kPoses[] = {
    {32, 0, 0.0, false},    {32, 0, 0.55, false},  {30, 0, 1.0, false},  {52, 90, 0.45, false},
    {82, 180, 0.2, true},   {116, 180, 0.0, true}, {152, 180, 0.0, true}, {188, 180, 0.0, true},
    {222, 180, 0.0, true},  {240, 180, 0.1, true}, {226, 180, 0.0, true}, {236, 180, 0.0, true},
    {228, 180, 0.05, true}, {233, 180, 0.0, true}, {128, 180, 0.7, true},
};
constexpr int kDelays[] = {23, 22, 22, 10, 19, 10, 10, 10, 10, 10, 15, 24, 23, 40, 22};

void branch(QPainter& p)
{
    const std::vector<QPainterPath> parts{
        ck::taperedLimb({{-4, 57}, {20, 53}, {50, 48}, {78, 43}, {104, 38}}, 9, 4),
        ck::taperedLimb({{70, 44}, {78, 31}, {92, 19}}, 4.5, 0.8),
        ck::taperedLimb({{26, 52}, {18, 42}, {8, 37}}, 4, 0.8),
        ck::taperedLimb({{84, 42}, {90, 51}, {95, 62}}, 3.5, 0.6),
    };
    ck::inkTogether(p, parts, DInk::linear({0, 38}, {0, 60}, kBarkLight, kBarkShade), kBarkInk, 1.6);
    // Moonlight on the upper edge of the bough.
    p.strokePath(ck::smoothOpen({{2, 53.5}, {20, 49.6}, {50, 44.7}, {78, 39.8}, {98, 36.4}}),
                 DInk::pen(QColor(176, 158, 150), 1.1));
}

void ears(QPainter& p)
{
    for (qreal side : {-1.0, 1.0}) {
        const QPainterPath ear = ck::polygon({{2 * side, -16}, {10 * side, -27}, {9 * side, -12}});
        DInk::outlined(p, ear, kFurShade, kInk, 1.3);
        p.fillPath(ck::polygon({{4.5 * side, -16}, {9 * side, -23}, {8.2 * side, -14}}), QColor(236, 150, 196));
    }
}

void face(QPainter& p)
{
    for (qreal side : {-1.0, 1.0}) {
        const QPointF eye(3.4 * side, -11.5);
        DInk::outlined(p, DInk::ellipse(eye, 2.6, 3), QColor(255, 236, 96), kInk, 0.9);
        p.fillPath(DInk::ellipse(eye + QPointF(0.5 * side, 0.6), 1.1, 1.6), kInk);
    }
    QPainterPath grin;
    grin.moveTo(-4.5, -6.5);
    grin.quadTo(0, -2.5, 4.5, -6.5);
    p.strokePath(grin, DInk::pen(kInk, 1.1));
    for (qreal side : {-1.0, 1.0})
        p.fillPath(ck::polygon({{1.2 * side, -5.2}, {3.4 * side, -5.8}, {2.4 * side, -2.6}}), Qt::white);
}

void wings(QPainter& p, qreal spread)
{
    for (qreal side : {-1.0, 1.0}) {
        const batwing::Wing folded{{6 * side, -3}, {11 * side, -9}, {12 * side, 14}, {6 * side, 12}};
        const batwing::Wing open{{6 * side, -3}, {25 * side, -19}, {42 * side, -5}, {7 * side, 10}};
        const batwing::Wing w = batwing::between(folded, open, spread);
        DInk::outlined(p, batwing::membrane(w, 3),
                       DInk::linear({0, -18}, {0, 14}, kSkinLight, kSkinShade), kInk, 1.4);
        p.setPen(DInk::pen(kInk, 0.9));
        for (const QPointF& end : batwing::fingerEnds(w, 3))
            p.drawLine(w.wrist, end);
        p.drawLine(w.shoulder, w.wrist);
        p.setPen(DInk::pen(kFurLight, 1.4));  // the thumb claw at the wrist
        p.drawLine(w.wrist, w.wrist + QPointF(1.5 * side, -2.5));
    }
}

// The bat about its body's centre, upright: head up, feet at the bottom. Turned head
// down, it keeps its face the right way up, so its grin still reads as a grin.
void bat(QPainter& p, qreal spread, qreal turn)
{
    wings(p, spread);
    for (qreal side : {-1.0, 1.0})
        p.fillPath(ck::polygon({{2 * side, 14}, {5 * side, 14}, {4 * side, 17.5}}), kInk);
    const QRadialGradient fur = DInk::lit(QPointF(0, -2), 16, QPointF(-3, -10), kFurLight, kFurShade);
    ears(p);
    ck::inkTogether(p, {DInk::ellipse({0, 4}, 8.5, 11), DInk::ellipse({0, -10}, 8.5, 8)}, fur, kInk, 1.5);
    p.save();
    p.translate(0, -10);
    p.rotate(-turn);
    p.translate(0, 10);
    face(p);
    p.restore();
}

void paintFrame(QPainter& p, const Pose& pose)
{
    branch(p);
    if (pose.thread) {
        const QPointF feet(kPerch.x(), pose.y - 16);
        p.setPen(QPen(QColor(214, 214, 226), 1));
        p.drawLine(kPerch + QPointF(0, 2), feet);
    }
    p.save();
    p.translate(kPerch.x(), pose.y);
    p.rotate(pose.turn);
    p.scale(1.1, 1.1);
    bat(p, pose.spread, pose.turn);
    p.restore();
}

}  // namespace

GifSpec calendarDay13()
{
    GifSpec spec;
    spec.size = kSize;
    spec.loops = 0;
    spec.comments = {"a purple bat for the 13th"};
    for (std::size_t i = 0; i < std::size(kPoses); ++i) {
        const QImage cut = nightink::cutout(kSize, [&](QPainter& p) { paintFrame(p, kPoses[i]); });
        spec.frames.push_back(nightink::clearFrame(cut, kDelays[i], 2));
    }
    return spec;
}

}  // namespace artgen
