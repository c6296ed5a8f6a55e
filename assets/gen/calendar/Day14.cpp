// A dapper skeleton in a top hat and a red bow tie, pirouetting on the spot: one
// hand raised over its head, the other on its hip, it turns once round in seventeen
// frames. The bones are placed in space and turned about the upright axis, so the
// ribs, arms and face pass in front of and behind one another as a real turn would.
#include "CalendarDays.h"
#include "NightInk.h"

#include "../game/DInk.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace artgen {
namespace {

constexpr QSize kSize(90, 120);
constexpr int kFrames = 17;
constexpr qreal kAxis = 45;  // the column the skeleton turns about
constexpr QColor kInk(14, 16, 30);
constexpr QColor kBoneNear(236, 242, 255);
constexpr QColor kBoneFar(120, 132, 170);

struct Point3 {
    qreal x, y, z;  // x across, y down the screen, z towards the viewer
};

// The skeleton's pose, seen from the front.
constexpr Point3 kNeck{0, 35, 0};
constexpr Point3 kPelvis{0, 74, 0};
constexpr Point3 kShoulder[2] = {{-11, 40, 0}, {11, 40, 0}};
constexpr Point3 kElbow[2] = {{-20, 54, -2}, {19, 29, 1}};
constexpr Point3 kHand[2] = {{-8, 67, 4}, {17, 12, 2}};
constexpr Point3 kHip[2] = {{-7, 77, 0}, {7, 77, 0}};
constexpr Point3 kKnee[2] = {{-7, 95, 2}, {7, 95, 2}};
constexpr Point3 kAnkle[2] = {{-7, 111, 0}, {7, 111, 0}};
constexpr Point3 kToe[2] = {{-8, 113, 7}, {8, 113, 7}};

struct View {
    qreal angle;  // radians turned about the upright axis

    QPointF at(const Point3& p) const { return {kAxis + p.x * std::cos(angle) + p.z * std::sin(angle), p.y}; }
    qreal depth(const Point3& p) const { return -p.x * std::sin(angle) + p.z * std::cos(angle); }
};

// Something to draw at a depth; drawn far to near.
struct Stroke {
    qreal depth;
    std::function<void(QPainter&)> draw;
};

QColor boneAt(qreal depth)
{
    return DInk::mix(kBoneFar, kBoneNear, std::clamp((depth + 12) / 24, 0.0, 1.0));
}

void bone(std::vector<Stroke>& strokes, const View& v, const Point3& a, const Point3& b, qreal width)
{
    const qreal depth = (v.depth(a) + v.depth(b)) / 2;
    strokes.push_back({depth, [=](QPainter& p) {
        const QPointF from = v.at(a), to = v.at(b);
        p.setPen(DInk::pen(kInk, width + 2.2));
        p.drawLine(from, to);
        p.setPen(DInk::pen(boneAt(depth), width));
        p.drawLine(from, to);
        // Knobbly ends, as bones have.
        for (const QPointF& end : {from, to})
            DInk::outlined(p, DInk::ellipse(end, width * 0.75, width * 0.75), boneAt(depth), kInk, 1);
    }});
}

// A rib or the pelvis: a flat loop round the spine, split into a back and a front half
// so the spine shows between them.
void loop(std::vector<Stroke>& strokes, const View& v, qreal y, qreal across, qreal deep, qreal width)
{
    constexpr int steps = 16;
    for (int half = 0; half < 2; ++half) {
        std::vector<Point3> points;
        for (int i = 0; i <= steps; ++i) {
            // Half 0 runs round the back (z < 0), half 1 round the front.
            const qreal t = std::numbers::pi * (half + static_cast<qreal>(i) / steps);
            points.push_back({across * std::cos(t), y + 1.5 * std::sin(t), -deep * std::sin(t)});
        }
        qreal depth = 0;
        for (const Point3& p : points)
            depth += v.depth(p) / static_cast<qreal>(points.size());
        strokes.push_back({depth, [=](QPainter& p) {
            QPainterPath path(v.at(points.front()));
            for (const Point3& q : points)
                path.lineTo(v.at(q));
            p.strokePath(path, DInk::pen(kInk, width + 2));
            p.strokePath(path, DInk::pen(boneAt(depth), width));
        }});
    }
}

// The parts of the face, drawn only while they face the viewer, narrowed as they turn away.
void face(QPainter& p, const View& v)
{
    for (qreal side : {-1.0, 1.0}) {
        const Point3 socket{4.6 * side, 21, 9.2};
        const qreal facing = v.depth(socket) / 9.2;
        if (facing <= 0.15)
            continue;
        const QPointF c = v.at(socket);
        p.fillPath(DInk::ellipse(c, 3.4 * facing, 3.9), kInk);
        DInk::outlined(p, DInk::ellipse(c, 1.1 * facing + 0.3, 1.1), QColor(255, 70, 50), QColor(150, 20, 20), 0.4);
    }
    const Point3 nose{0, 26, 10};
    const qreal facing = v.depth(nose) / 10;
    if (facing > 0.15) {
        const QPointF n = v.at(nose);
        p.fillPath(QPainterPath([&] {
                       QPainterPath tri(n + QPointF(0, -2));
                       tri.lineTo(n + QPointF(1.6 * facing, 1.5));
                       tri.lineTo(n + QPointF(-1.6 * facing, 1.5));
                       tri.closeSubpath();
                       return tri;
                   }()),
                   kInk);
        // A wide grin of square teeth along the jaw.
        for (int k = -3; k <= 3; ++k) {
            const Point3 tooth{k * 1.7, 31, std::sqrt(std::max(0.0, 64 - k * 1.7 * k * 1.7))};
            if (v.depth(tooth) < 1)
                continue;
            const QPointF t = v.at(tooth);
            p.setPen(DInk::pen(kInk, 0.8));
            p.drawLine(t + QPointF(0, -1.6), t + QPointF(0, 1.6));
        }
        p.setPen(DInk::pen(kInk, 0.9));
        const QPointF l = v.at({-6, 31, 5}), r = v.at({6, 31, 5});
        p.drawLine(l, r);
    }
}

void skull(QPainter& p, const View& v)
{
    const QPointF jaw = v.at({0, 30.5, 3});
    DInk::outlined(p, DInk::ellipse(jaw, 7, 4.6), DInk::lit(jaw, 8, jaw, kBoneNear, kBoneFar), kInk, 1.3);
    const QPointF head = v.at({0, 21, 0});
    // The round dome of this skull is its mark: wide and high, a little cheeky.
    DInk::outlined(p, DInk::ellipse(head, 10.5, 10.8), DInk::lit(head, 13, head + QPointF(-3, -4), kBoneNear, kBoneFar),
                   kInk, 1.5);
    face(p, v);
}

void hat(QPainter& p, const View& v)
{
    const QRectF crown(kAxis - 8.5, 0, 17, 13);
    const QLinearGradient silk = DInk::linear(crown.topLeft(), crown.topRight(), QColor(70, 70, 92), QColor(12, 12, 18));
    DInk::outlined(p, DInk::ellipse({kAxis, 12.5}, 15, 3.2), silk, QColor(150, 150, 190), 1);
    QPainterPath tube;
    tube.addRect(crown);
    DInk::outlined(p, tube, silk, QColor(150, 150, 190), 1);
    p.fillRect(QRectF(kAxis - 8, 8, 16, 3.4), QColor(200, 30, 40));
    DInk::outlined(p, DInk::ellipse({kAxis, 0}, 8.5, 1.6), QColor(40, 40, 56), QColor(150, 150, 190), 1);
    // A gold buckle on the band shows which way the hat faces.
    const Point3 buckle{0, 9.7, 8.6};
    const qreal facing = v.depth(buckle) / 8.6;
    if (facing > 0.1)
        DInk::outlined(p, QPainterPath([&] {
                           QPainterPath square;
                           const QPointF c = v.at(buckle);
                           square.addRect(QRectF(c.x() - 2.2 * facing, c.y() - 2, 4.4 * facing, 4));
                           return square;
                       }()),
                       QColor(255, 210, 70), QColor(120, 80, 10), 0.8);
}

void bowTie(std::vector<Stroke>& strokes, const View& v)
{
    const Point3 knot{0, 36.5, 5};
    strokes.push_back({v.depth(knot) + 1, [=](QPainter& p) {
        const qreal facing = v.depth(knot) / 5;
        const QPointF c = v.at(knot);
        const qreal w = 5.5 * std::max(std::abs(facing), 0.3);
        QPainterPath tie;
        tie.moveTo(c);
        tie.lineTo(c + QPointF(-w, -3));
        tie.lineTo(c + QPointF(-w, 3));
        tie.closeSubpath();
        tie.moveTo(c);
        tie.lineTo(c + QPointF(w, -3));
        tie.lineTo(c + QPointF(w, 3));
        tie.closeSubpath();
        DInk::outlined(p, tie, QColor(220, 36, 48), kInk, 1);
        p.fillPath(DInk::ellipse(c, 1.6, 1.6), QColor(150, 16, 28));
    }});
}

void paintSkeleton(QPainter& p, qreal angle)
{
    const View v{angle};
    p.translate(0, 2);  // room above the hat's crown
    // A faint cold spot on the floor he spins on.
    nightink::glow(p, {kAxis, 114}, 24, QColor(70, 90, 150, 120));
    std::vector<Stroke> strokes;
    bone(strokes, v, kNeck, kPelvis, 3.2);  // the spine
    for (int k = 0; k < 4; ++k)
        loop(strokes, v, 45 + k * 6, 11.5 - k * 1.1, 7 - k * 0.6, 2.4);
    loop(strokes, v, 74, 9.5, 5.5, 3.4);
    for (int side = 0; side < 2; ++side) {
        bone(strokes, v, kNeck, kShoulder[side], 2.6);  // collar bone
        bone(strokes, v, kShoulder[side], kElbow[side], 3);
        bone(strokes, v, kElbow[side], kHand[side], 2.6);
        bone(strokes, v, kHip[side], kKnee[side], 3.4);
        bone(strokes, v, kKnee[side], kAnkle[side], 3);
        bone(strokes, v, kAnkle[side], kToe[side], 2.6);
        bone(strokes, v, {0, 75, 0}, kHip[side], 2.6);
    }
    bowTie(strokes, v);
    std::stable_sort(strokes.begin(), strokes.end(), [](const Stroke& a, const Stroke& b) { return a.depth < b.depth; });
    // The skull and hat go on last: nothing of the body ever passes in front of them.
    for (const Stroke& s : strokes)
        s.draw(p);
    skull(p, v);
    hat(p, v);
}

}  // namespace

GifSpec calendarDay14()
{
    GifSpec spec;
    spec.size = kSize;
    spec.loops = 1000;
    spec.extraApplicationExtension = true;
    const int delays[kFrames] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 6, 2, 2, 2, 2, 2, 2, 4};
    QImage previous;
    for (int i = 0; i < kFrames; ++i) {
        const qreal angle = 2 * std::numbers::pi * i / kFrames;
        const QImage picture = nightink::onBlack(kSize, [&](QPainter& p) { paintSkeleton(p, angle); });
        // The first frame lays down the whole picture; after it, only what changed.
        spec.frames.push_back(i == 0 ? nightink::blackFrame(picture, delays[i], 1)
                                     : nightink::changedPart(previous, picture, delays[i]));
        previous = picture;
    }
    return spec;
}

}  // namespace artgen
