// 20 October: a white wailing ghost with wild hair and a screaming face, waving its
// arms. For half a second there is nothing; then it brightens out of the dark, wails and
// waves, and dims again before it is gone.
#include "CalendarDays.h"

#include "../game/CartoonKit.h"
#include "../game/DInk.h"
#include "../game/DSpriteFrame.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace artgen {
namespace {

constexpr QSize pictureSize{98, 157};
constexpr int wailFrames = 8;
constexpr qreal mid = 49;

constexpr QColor ink(28, 32, 62);
constexpr QColor sheetLight(255, 255, 255);
constexpr QColor sheetShade(160, 174, 210);
constexpr QColor hairLight(252, 252, 255);
constexpr QColor hairShade(150, 158, 192);

struct Pose {
    qreal wave;   // -1..1: the arms swing, one up while the other comes down
    qreal sway;   // the body leans sideways
    qreal wail;   // 0..1: how wide the mouth is open
    qreal phase;  // drives the hair and the tail
};

Pose poseAt(int frame)
{
    const qreal a = 2 * std::numbers::pi * frame / wailFrames;
    return {std::sin(a), 2.5 * std::sin(a + 0.8), 0.5 + 0.5 * std::sin(2 * a), a};
}

QPainterPath body(const Pose& pose)
{
    const qreal s = pose.sway;
    std::vector<QPointF> outline{
        {mid - 21, 42}, {mid - 20, 24}, {mid, 16}, {mid + 20, 24}, {mid + 21, 42},
        {mid + 25 + s, 74}, {mid + 22 + s, 104}, {mid + 12 + 1.5 * s + 4 * std::sin(pose.phase), 130},
        {mid + 4 + 2 * s + 6 * std::sin(pose.phase + 1), 150},
        {mid - 6 + 2 * s + 4 * std::sin(pose.phase + 2), 134},
        {mid - 16 + s, 112}, {mid - 24 + s, 80},
    };
    return cartoonkit::smoothClosed(outline);
}

// Wild hair standing on end: a ragged mass over the crown with a fringe across the brow, its locks flaring out to
// points that flick as the ghost wails, with a few darker strands drawn into it.
void hair(QPainter& p, const Pose& pose)
{
    constexpr int locks = 9;
    const QPointF crown(mid, 29);
    std::vector<QPointF> outline;
    std::vector<std::pair<QPointF, QPointF>> strands;
    for (int k = 0; k <= 2 * locks; ++k) {
        const qreal angle = -212 + 244.0 * k / (2 * locks);  // from low left, over the top, to low right
        const bool tip = k % 2 == 1;
        const qreal flick = tip ? 5 * std::sin(pose.phase + k * 1.3) : 0;
        const qreal reach = tip ? 26 + 2.5 * std::sin(k * 2.1) : 18;
        // Wider than tall: the hair flies out sideways more than it stands up.
        const QPointF out = cartoonkit::polar(QPointF(0, 0), angle + flick, reach);
        const QPointF point = crown + QPointF(out.x() * 1.3, out.y());
        outline.push_back(point);
        if (tip)
            strands.emplace_back(cartoonkit::polar(crown, angle, 16), point);
    }
    for (const QPointF fringe : {QPointF(18, 2), QPointF(10, -2), QPointF(3, 0), QPointF(-4, -3), QPointF(-11, -1),
                                 QPointF(-18, 2)})
        outline.push_back(crown + fringe);
    QPainterPath mass;
    mass.moveTo(outline.front());
    for (std::size_t i = 1; i < outline.size(); ++i) {
        // Each lock bulges a little to one side, so the points curl.
        const QPointF from = outline[i - 1], to = outline[i];
        const QPointF across(-(to - from).y() * 0.18, (to - from).x() * 0.18);
        mass.quadTo((from + to) / 2 + across, to);
    }
    mass.closeSubpath();
    DInk::outlined(p, mass, DInk::lit(crown, 34, crown + QPointF(-8, -16), hairLight, hairShade), ink, 1.4);
    for (const auto& [root, tip] : strands)
        p.strokePath(cartoonkit::smoothOpen({root, (root + tip) / 2 + QPointF(2, -2), tip * 0.85 + root * 0.15}),
                     DInk::pen(hairShade, 1.1));
}

// An arm from the shoulder up to a spread, three-fingered hand.
void arm(QPainter& p, qreal side, const Pose& pose)
{
    const qreal lift = side * pose.wave;  // 1: high, -1: low
    const QPointF shoulder(mid + side * 17, 62);
    const QPointF elbow(mid + side * 30, 56 - 8 * lift);
    const QPointF hand(mid + side * 35, 38 - 14 * lift);
    const QPainterPath limb = cartoonkit::taperedLimb({shoulder, elbow, hand}, 12, 6);
    DInk::outlined(p, limb, DInk::linear(shoulder, hand, sheetShade, sheetLight), ink, 1.5);
    for (int f = -1; f <= 1; ++f) {
        const qreal angle = -90 + side * (20 + 28 * f) - 10 * lift * side;
        const QPointF tip = cartoonkit::polar(hand, angle, 8);
        DInk::outlined(p, cartoonkit::taperedLimb({hand, tip}, 3.6, 0.5), sheetLight, ink, 1.1);
    }
}

void face(QPainter& p, const Pose& pose)
{
    // Eyes: dark hollows whose inner corners rise, the look of a long moan.
    for (const qreal side : {-1.0, 1.0}) {
        const QPointF c(mid + side * 9, 40);
        QPainterPath eye;
        eye.moveTo(c + QPointF(-side * 6, -6));
        eye.quadTo(c + QPointF(side * 7, -4), c + QPointF(side * 6, 4));
        eye.quadTo(c + QPointF(0, 10), c + QPointF(-side * 6, -6));
        DInk::outlined(p, eye, QColor(16, 18, 40), ink, 1.2);
        p.fillPath(DInk::ellipse(c + QPointF(side * 0.5, 1.5), 1.2, 1.5), QColor(160, 220, 255));
    }
    // The screaming mouth: a long dark oval, stretched further as it wails.
    const qreal h = 15 + 6 * pose.wail;
    QPainterPath mouth;
    mouth.moveTo(mid, 53);
    mouth.cubicTo(mid + 11, 53, mid + 8, 53 + h, mid, 53 + h + 2);
    mouth.cubicTo(mid - 8, 53 + h, mid - 11, 53, mid, 53);
    DInk::outlined(p, mouth, QColor(24, 10, 36), ink, 1.3);
    p.fillPath(DInk::ellipse({mid, 53 + h - 3}, 4.4, 3), QColor(130, 60, 120));
}

QImage ghost(const Pose& pose)
{
    return DSpriteFrame::solidify(DSpriteFrame::paint(pictureSize, [&](QPainter& p) {
        arm(p, -1, pose);
        arm(p, 1, pose);
        DInk::outlined(p, body(pose), DInk::lit({mid - 4, 56}, 80, {mid - 10, 34}, sheetLight, sheetShade), ink,
                       1.8);
        hair(p, pose);
        face(p, pose);
    }));
}

// The ghost as it stands out of the dark while it gathers and fades: every point keeps its
// place, its colour dimmed towards the black of the screen, blue lingering a little longer
// than red and green so that what is half there looks cold rather than grey.
QImage dimmed(const QImage& solid, qreal share)
{
    QImage out = solid;
    const qreal blueShare = std::pow(share, 0.75);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if (qAlpha(row[x]) != 0)
                row[x] = qRgb(qRound(qRed(row[x]) * share), qRound(qGreen(row[x]) * share),
                              qRound(qBlue(row[x]) * blueShare));
    }
    return out;
}

GifFrame nothing()
{
    QImage empty(pictureSize, QImage::Format_ARGB32);
    empty.fill(0u);
    GifFrame frame = DSpriteFrame::frame(empty, 50, false);
    frame.localColourTable = true;
    return frame;
}

}  // namespace

GifSpec calendarDay20()
{
    GifSpec spec;
    spec.size = pictureSize;
    spec.loops = 997;
    spec.frames.push_back(nothing());
    spec.frames.push_back(DSpriteFrame::frame(dimmed(ghost(poseAt(0)), 0.3), 20, true));
    spec.frames.push_back(DSpriteFrame::frame(dimmed(ghost(poseAt(0)), 0.65), 12, true));
    for (int i = 0; i < wailFrames; ++i) {
        const QImage whole = ghost(poseAt(i));
        spec.frames.push_back(DSpriteFrame::frame(i + 1 < wailFrames ? whole : dimmed(whole, 0.55), 6, true));
    }
    return spec;
}

}  // namespace artgen
