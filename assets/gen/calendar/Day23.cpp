// 23 October: a grey spider on its thread. It rests at the top, lets itself down,
// rests at the bottom and climbs back up; its legs paddle while it moves and keep
// still while it rests.
#include "CalendarDays.h"

#include "../game/DInk.h"
#include "../game/DSpriteFrame.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace artgen {
namespace {

constexpr QSize pictureSize{51, 145};
constexpr int travelFrames = 10;
constexpr int restDelay = 150;
constexpr int travelDelay = 10;
constexpr qreal topY = 24;      // where the body hangs at rest at the top
constexpr qreal bottomY = 116;  // ... and at the bottom
constexpr qreal middleX = 25.5;

constexpr QColor ink(18, 18, 26);
constexpr QColor bodyLight(196, 200, 212);
constexpr QColor bodyDark(92, 96, 112);
constexpr QColor legColour(120, 124, 140);
constexpr QColor thread(190, 194, 210);

struct Pose {
    qreal y;     // centre of the body
    qreal step;  // -1..1: how far the legs have paddled, 0 at rest
};

// Eases in and out so the spider sets off and stops gently.
qreal ease(qreal t)
{
    return t * t * (3 - 2 * t);
}

// One leg: from the body out to a knee high up and down to the foot.
void leg(QPainter& p, QPointF hip, qreal side, int index, qreal step)
{
    // The front pairs reach up, the back pairs down; moving pairs swap a little.
    const qreal spread = -52 + index * 34 + ((index % 2 == 0) ? 1 : -1) * 7 * step;
    const qreal a = spread * 3.14159265 / 180;
    const QPointF knee = hip + QPointF(side * 11 * std::cos(a), -7 + 11 * std::sin(a));
    const QPointF foot = knee + QPointF(side * 7 * std::cos(a * 0.6), 9 + 4 * std::sin(a));
    QPainterPath path;
    path.moveTo(hip);
    path.lineTo(knee);
    path.lineTo(foot);
    p.strokePath(path, DInk::pen(ink, 3.6));
    p.strokePath(path, DInk::pen(legColour, 1.7));
}

void spider(QPainter& p, const Pose& pose)
{
    const QPointF body(middleX, pose.y);
    for (const qreal side : {-1.0, 1.0})
        for (int i = 0; i < 4; ++i)
            leg(p, body + QPointF(side * 3, 2 + i * 1.5), side, i, side * pose.step);
    // The abdomen above, on the thread; the head below it, looking out at the viewer.
    const QPointF abdomen = body + QPointF(0, -7);
    DInk::outlined(p, DInk::ellipse(abdomen, 8.5, 10), DInk::lit(abdomen, 11, abdomen + QPointF(-3, -4), bodyLight, bodyDark),
                   ink, 1.5);
    QPainterPath mark;
    mark.moveTo(abdomen + QPointF(0, -6));
    mark.lineTo(abdomen + QPointF(3, -1));
    mark.lineTo(abdomen + QPointF(0, 4));
    mark.lineTo(abdomen + QPointF(-3, -1));
    mark.closeSubpath();
    p.fillPath(mark, QColor(70, 72, 86));
    const QPointF head = body + QPointF(0, 6);
    DInk::outlined(p, DInk::ellipse(head, 6.5, 5.5), DInk::lit(head, 7, head + QPointF(-2, -2), bodyLight, bodyDark), ink,
                   1.4);
    for (const qreal side : {-1.0, 1.0}) {
        p.fillPath(DInk::ellipse(head + QPointF(side * 2.6, 0), 2.2, 2.4), QColor(250, 250, 255));
        p.fillPath(DInk::ellipse(head + QPointF(side * 2.6, 0.8), 1.1, 1.3), QColor(200, 20, 30));
    }
}

void paint(QPainter& p, const Pose& pose)
{
    p.setPen(DInk::pen(thread, 1.0));
    p.drawLine(QPointF(middleX, 0), QPointF(middleX, pose.y - 16));
    spider(p, pose);
}

GifFrame frameOf(const Pose& pose, int delay)
{
    return DSpriteFrame::make(pictureSize, delay, [&](QPainter& p) { paint(p, pose); });
}

}  // namespace

GifSpec calendarDay23()
{
    GifSpec spec;
    spec.size = pictureSize;
    spec.loops = 0;
    spec.frames.push_back(frameOf({topY, 0}, restDelay));
    for (int k = 1; k <= travelFrames; ++k)
        spec.frames.push_back(frameOf({topY + (bottomY - topY) * ease(k / 11.0), k % 2 ? 1.0 : -1.0}, travelDelay));
    spec.frames.push_back(frameOf({bottomY, 0}, restDelay));
    for (int k = 1; k <= travelFrames; ++k)
        spec.frames.push_back(frameOf({bottomY - (bottomY - topY) * ease(k / 11.0), k % 2 ? 1.0 : -1.0}, travelDelay));
    return spec;
}

}  // namespace artgen
