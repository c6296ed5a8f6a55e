// 21 October: a dark tombstone on its mound, from behind which a small grey ghost
// rises, sways and floats up out of the picture; then the grave stands alone again.
// The first frame is the grave and stays; every later frame holds only the points the
// ghost changes and hands them back (disposal 3), so the grave is never drawn twice.
#include "CalendarDays.h"

#include "../game/DInk.h"
#include "../game/DSpriteFrame.h"
#include "../start/FrameCutting.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace artgen {
namespace {

constexpr QSize pictureSize{128, 128};
constexpr int frameCount = 31;
constexpr int delay = 7;
// The ghost shows from this frame to riseEnd; before and after it the grave is alone.
constexpr int riseStart = 3;   // 0-based
constexpr int riseEnd = 26;
constexpr qreal ghostHeight = 46;

constexpr QColor stoneInk(10, 10, 18);
constexpr QColor stoneLight(98, 102, 124);
constexpr QColor stoneDark(34, 36, 50);
constexpr QColor ghostInk(30, 32, 52);
constexpr QColor ghostLight(218, 222, 232);
constexpr QColor ghostShade(118, 124, 146);

QPainterPath stoneOutline()
{
    QPainterPath stone;
    stone.moveTo(38, 112);
    stone.lineTo(39, 66);
    stone.cubicTo(39, 38, 89, 38, 89, 66);
    stone.lineTo(90, 112);
    stone.closeSubpath();
    return stone;
}

void paintMound(QPainter& p)
{
    QPainterPath mound;
    mound.moveTo(6, 127);
    mound.cubicTo(18, 104, 108, 102, 122, 127);
    mound.closeSubpath();
    DInk::outlined(p, mound, DInk::linear({0, 104}, {0, 127}, QColor(92, 64, 40), QColor(38, 24, 16)),
                   QColor(16, 10, 6), 1.4);
    // Tufts of grass along the top of the mound, dark green with a lighter tip.
    p.setPen(DInk::pen(QColor(70, 120, 50), 1.3));
    for (const qreal x : {14.0, 22.0, 31.0, 98.0, 106.0, 114.0}) {
        const qreal base = 112 + std::abs(x - 64) * 0.05 + (x < 64 ? 5 - x * 0.08 : (x - 96) * 0.35);
        p.drawLine(QPointF(x, base), QPointF(x - 2, base - 6));
        p.drawLine(QPointF(x + 1, base), QPointF(x + 2, base - 7));
        p.drawLine(QPointF(x + 2, base), QPointF(x + 5, base - 5));
    }
}

void paintStone(QPainter& p)
{
    const QPainterPath stone = stoneOutline();
    DInk::outlined(p, stone, DInk::lit({64, 70}, 52, {52, 52}, stoneLight, stoneDark), stoneInk, 2);
    // Moonlight along the upper left edge, so the dark stone stands clear of the night.
    QPainterPath rim;
    rim.moveTo(42, 108);
    rim.lineTo(42.5, 66);
    rim.cubicTo(42.5, 46, 62, 41, 74, 45);
    p.strokePath(rim, DInk::pen(QColor(170, 176, 204), 1.3));
    // An engraved cross: a dark cut with a light lower edge.
    QPainterPath cross;
    cross.addRect(QRectF(61, 54, 6, 30));
    cross.addRect(QRectF(52, 62, 24, 6));
    cross.setFillRule(Qt::WindingFill);
    p.fillPath(cross.translated(0.8, 0.8), QColor(140, 146, 170));
    p.fillPath(cross.simplified(), QColor(22, 22, 34));
    // A crack down from the top right and moss at the foot.
    QPainterPath crack;
    crack.moveTo(82, 50);
    crack.lineTo(78, 58);
    crack.lineTo(81, 64);
    crack.lineTo(77, 73);
    p.strokePath(crack, DInk::pen(stoneInk, 1.2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(58, 96, 44));
    p.drawEllipse(QPointF(46, 108), 7, 3.2);
    p.drawEllipse(QPointF(84, 109), 6, 2.6);
}

struct GhostPose {
    QPointF top;   // the top of its head
    qreal phase;   // where the hem's ripple and the arms' wave stand
};

// Rises slowly out of hiding, then floats faster, swaying gently from side to side.
std::optional<GhostPose> ghostAt(int frame)
{
    if (frame < riseStart || frame > riseEnd)
        return std::nullopt;
    const qreal t = qreal(frame - riseStart) / (riseEnd - riseStart);
    const qreal startTop = 44, endTop = -ghostHeight - 2;
    const qreal top = startTop + (endTop - startTop) * (0.45 * t + 0.55 * t * t);
    // The sway grows once the ghost is clear of the stone, so it comes up straight behind it.
    const qreal sway = 7 * std::sin(2 * std::numbers::pi * t * 1.2) * std::min(1.0, 2.5 * t);
    return GhostPose{{64 + sway, top}, 2 * std::numbers::pi * frame / 6.0};
}

QPainterPath ghostBody(const GhostPose& g)
{
    const qreal x = g.top.x(), y = g.top.y();
    QPainterPath body;
    body.moveTo(x - 15, y + 18);
    body.cubicTo(x - 15, y - 2, x + 15, y - 2, x + 15, y + 18);
    body.cubicTo(x + 15, y + 30, x + 17, y + 36, x + 15, y + 40);
    // A wavy hem whose three points ripple as it floats.
    for (int k = 0; k < 3; ++k) {
        const qreal right = x + 15 - 10 * k, left = right - 10;
        const qreal dip = y + 38 + 2 * std::sin(g.phase + k * 2.1);
        body.quadTo((left + right) / 2, dip - 5, left, dip + 5 + (k == 2 ? 1 : 0));
        if (k < 2)
            body.lineTo(left, dip + 2);
    }
    body.cubicTo(x - 17, y + 34, x - 15, y + 28, x - 15, y + 18);
    body.closeSubpath();
    return body;
}

void paintGhost(QPainter& p, const GhostPose& g)
{
    const qreal x = g.top.x(), y = g.top.y();
    const qreal wave = 3 * std::sin(g.phase);
    // Little arms held out, one up and one down, swapping as it floats.
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath arm;
        const QPointF shoulder(x + side * 12, y + 22);
        const QPointF hand(x + side * 22, y + 17 + side * wave);
        arm.moveTo(shoulder + QPointF(0, -4));
        arm.quadTo(hand + QPointF(-side * 2, -3), hand);
        arm.quadTo(hand + QPointF(-side * 1, 4), shoulder + QPointF(0, 5));
        arm.closeSubpath();
        DInk::outlined(p, arm, ghostShade, ghostInk, 1.3);
    }
    DInk::outlined(p, ghostBody(g), DInk::lit({x, y + 16}, 34, {x - 6, y + 8}, ghostLight, ghostShade),
                   ghostInk, 1.6);
    for (const qreal side : {-1.0, 1.0}) {
        p.fillPath(DInk::ellipse({x + side * 5.5, y + 14}, 3.2, 4.4), QColor(16, 16, 30));
        p.fillPath(DInk::ellipse({x + side * 5.5 - 1, y + 12.4}, 1, 1.3), Qt::white);
    }
    DInk::outlined(p, DInk::ellipse({x, y + 24}, 3, 3.8), QColor(30, 14, 30), ghostInk, 1);
}

QImage scene(std::optional<GhostPose> ghost)
{
    return DSpriteFrame::solidify(DSpriteFrame::paint(pictureSize, [&](QPainter& p) {
        paintMound(p);
        if (ghost)
            paintGhost(p, *ghost);
        paintStone(p);
    }));
}

GifFrame graveFrame(const QImage& grave)
{
    GifFrame frame = DSpriteFrame::frame(grave, delay, false);
    frame.disposal = 1;  // the grave stays for the frames that follow
    return frame;
}

GifFrame ghostFrame(const QImage& grave, const GhostPose& ghost)
{
    const QRect reach = QRect(int(ghost.top.x()) - 26, int(ghost.top.y()) - 4, 52, int(ghostHeight) + 10)
                            .intersected(QRect(QPoint(0, 0), pictureSize));
    GifFrame frame = startscreen::transparentFrame(
        startscreen::changedPoints(grave, scene(ghost), reach), reach.topLeft(), {delay, 3});
    return frame;
}

GifFrame emptyFrame()
{
    QImage nothing(1, 1, QImage::Format_ARGB32);
    nothing.fill(0u);
    return startscreen::transparentFrame(nothing, {0, 0}, {delay, 1});
}

}  // namespace

GifSpec calendarDay21()
{
    GifSpec spec;
    spec.size = pictureSize;
    spec.loops = 1000;
    const QImage grave = scene(std::nullopt);
    spec.frames.push_back(graveFrame(grave));
    for (int i = 1; i < frameCount; ++i) {
        const std::optional<GhostPose> ghost = ghostAt(i);
        spec.frames.push_back(ghost && ghost->top.y() + ghostHeight > 0 ? ghostFrame(grave, *ghost)
                                                                        : emptyFrame());
    }
    return spec;
}

}  // namespace artgen
