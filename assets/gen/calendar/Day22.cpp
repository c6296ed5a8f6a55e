// 22 October: four seconds of black, then a glowing red ghost fades in out of the dark
// and back again. The picture has a black ground of its own: every frame carries the
// transparency flag, but no point uses the transparent index. Each fading step brings
// its own colour table, since each is the same ghost in a different strength of red.
#include "CalendarDays.h"

#include "../game/DInk.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace artgen {
namespace {

constexpr QSize pictureSize{124, 208};
constexpr int fadeFrames = 12;
constexpr int blackDelay = 400;
constexpr int fadeDelay = 10;
// The part of the picture the ghost and its glow ever touch; outside it stays black.
constexpr QRect ghostArea{2, 6, 120, 200};

constexpr QColor ink(96, 0, 6);
constexpr QColor bodyCore(255, 150, 110);
constexpr QColor bodyEdge(206, 22, 18);

// The ghost drifts up a little while it shows: x sways, y rises.
QPointF driftAt(qreal t)
{
    return {3 * std::sin(2 * std::numbers::pi * t), 8 - 14 * t};
}

QPainterPath body()
{
    QPainterPath path;
    path.moveTo(38, 62);
    path.cubicTo(36, 14, 90, 14, 88, 62);
    // The right side flows down into a long tail that curls off to the left.
    path.cubicTo(88, 92, 96, 118, 92, 140);
    path.cubicTo(88, 164, 70, 176, 64, 196);
    path.cubicTo(60, 182, 62, 170, 56, 160);
    path.cubicTo(50, 172, 44, 178, 36, 186);
    path.cubicTo(40, 170, 42, 156, 38, 144);
    path.cubicTo(30, 120, 38, 92, 38, 62);
    path.closeSubpath();
    return path;
}

// Long arms raised to either side, ending in three bony fingers.
QPainterPath arm(qreal side)
{
    const qreal mid = 63;
    const QPointF shoulder(mid + side * 22, 76);
    const QPointF elbow(mid + side * 38, 68);
    const QPointF hand(mid + side * 44, 44);
    QPainterPath path;
    path.moveTo(shoulder + QPointF(0, -8));
    path.quadTo(elbow + QPointF(-side * 4, -6), hand + QPointF(-side * 4, 0));
    for (int f = -1; f <= 1; ++f) {
        const QPointF tip = hand + QPointF(side * 5 * f, -12 + std::abs(f) * 3);
        path.lineTo(tip);
        path.lineTo(hand + QPointF(side * (5 * f + 2), -2));
    }
    path.quadTo(elbow + QPointF(side * 6, 8), shoulder + QPointF(0, 10));
    path.closeSubpath();
    return path;
}

void glow(QPainter& p)
{
    QRadialGradient halo(QPointF(63, 88), 70);
    halo.setColorAt(0, QColor(150, 10, 10));
    halo.setColorAt(0.55, QColor(70, 0, 0));
    halo.setColorAt(1, QColor(0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(63, 96), 62, 104);
}

void face(QPainter& p)
{
    // Slanted, hollow eyes with a hot yellow spark deep inside.
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath eye;
        const QPointF c(63 + side * 11, 50);
        eye.moveTo(c + QPointF(-side * 7, -4));
        eye.quadTo(c + QPointF(side * 8, -6), c + QPointF(side * 6, 4));
        eye.quadTo(c + QPointF(-side * 2, 8), c + QPointF(-side * 7, -4));
        DInk::outlined(p, eye, QColor(40, 0, 4), ink, 1.4);
        p.fillPath(DInk::ellipse(c + QPointF(side * 1, 1), 2.2, 2.2), QColor(255, 230, 90));
    }
    QPainterPath mouth;
    mouth.moveTo(54, 66);
    mouth.quadTo(63, 61, 72, 66);
    mouth.quadTo(70, 86, 63, 88);
    mouth.quadTo(56, 86, 54, 66);
    DInk::outlined(p, mouth, QColor(40, 0, 4), ink, 1.4);
}

QImage ghostAtFull(qreal t)
{
    QImage canvas(pictureSize, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(driftAt(t));
    glow(p);
    const QBrush flesh = DInk::lit({63, 70}, 90, {60, 50}, bodyCore, bodyEdge);
    for (const qreal side : {-1.0, 1.0})
        DInk::outlined(p, arm(side), flesh, ink, 2);
    DInk::outlined(p, body(), flesh, ink, 2.2);
    // Inner wisps that show the sheet's folds.
    p.setPen(DInk::pen(QColor(170, 20, 20), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath([] {
        QPainterPath folds;
        folds.moveTo(50, 100);
        folds.cubicTo(48, 120, 52, 140, 46, 160);
        folds.moveTo(78, 104);
        folds.cubicTo(80, 124, 74, 146, 66, 168);
        return folds;
    }());
    face(p);
    p.end();
    return canvas;
}

// The whole picture dimmed to `strength` of its light, as the eye sees it on black.
QImage dimmed(const QImage& picture, qreal strength)
{
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = row[x];
            row[x] = qRgb(int(std::lround(qRed(c) * strength)), int(std::lround(qGreen(c) * strength)),
                          int(std::lround(qBlue(c) * strength)));
        }
    }
    return out;
}

GifFrame blackFrame()
{
    GifFrame frame;
    frame.image = QImage(pictureSize, QImage::Format_ARGB32);
    frame.image.fill(QColor(Qt::black));
    frame.delay = blackDelay;
    frame.disposal = 0;
    frame.transparentFlag = true;
    return frame;
}

GifFrame fadeFrame(int step)
{
    // Rises from nothing to full light and sinks again: sin over one half turn.
    const qreal strength = std::sin(std::numbers::pi * (step + 1) / (fadeFrames + 1));
    const qreal t = qreal(step) / (fadeFrames - 1);
    GifFrame frame;
    frame.image = dimmed(ghostAtFull(t), strength).copy(ghostArea);
    frame.offset = ghostArea.topLeft();
    frame.delay = fadeDelay;
    frame.disposal = 1;  // each step covers the whole of the last one
    frame.transparentFlag = true;
    frame.localColourTable = true;
    return frame;
}

}  // namespace

GifSpec calendarDay22()
{
    GifSpec spec;
    spec.size = pictureSize;
    spec.loops = 0;
    spec.comments.push_back("Wiebold's Halloween: der rote Geist");
    spec.frames.push_back(blackFrame());
    for (int step = 0; step < fadeFrames; ++step)
        spec.frames.push_back(fadeFrame(step));
    return spec;
}

}  // namespace artgen
