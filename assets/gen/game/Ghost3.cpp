// The dancing mummy: one arm flung up, one knee lifted, hips swung out; the second
// frame is the first seen in a mirror, so he swaps sides to the beat.

#include "../Generators.h"
#include "CartoonBandage.h"
#include "CartoonKit.h"
#include "CutoutFrame.h"

#include <QPainter>
#include <QRadialGradient>

namespace artgen {

namespace {

using namespace cartoonkit;

const QColor outline(48, 34, 22);

void drawFoot(QPainter& p, QPointF ankle, qreal toward, unsigned seed, const BandageTone& tone)
{
    const QPainterPath foot = smoothClosed({ankle + QPointF(-4 * toward, -3), ankle + QPointF(6 * toward, -3),
                                            ankle + QPointF(10 * toward, 2), ankle + QPointF(9 * toward, 5),
                                            ankle + QPointF(-4 * toward, 5)});
    drawBandaged(p, foot, 80, 3.4, seed, tone);
}

void drawLegs(QPainter& p)
{
    // The lifted leg is further back, so it goes first and in the shade.
    drawFoot(p, {58, 104}, 1, 11, linenInShadow());
    drawBandaged(p, taperedLimb({{50, 72}, {67, 86}, {58, 104}}, 14, 10), 60, 4.0, 12, linenInShadow());
    drawFoot(p, {32, 110}, -1, 13, linen());
    drawBandaged(p, taperedLimb({{35, 72}, {33, 92}, {32, 110}}, 15, 11), 5, 4.0, 14, linen());
}

void drawTorso(QPainter& p)
{
    const QPainterPath body = smoothClosed({{28, 42}, {43, 38}, {58, 43}, {58, 58}, {54, 76}, {42, 80},
                                            {30, 76}, {27, 60}});
    drawBandaged(p, body, -8, 4.4, 21, linen());
}

void drawArms(QPainter& p)
{
    drawBandaged(p, taperedLimb({{56, 46}, {68, 56}, {77, 70}}, 11.5, 9), 50, 3.8, 31, linenInShadow());
    QPainterPath lowHand;
    lowHand.addEllipse(QPointF(78, 73), 5.2, 5.2);
    drawBandaged(p, lowHand, 20, 3.2, 32, linenInShadow());
    drawBandaged(p, taperedLimb({{31, 46}, {19, 31}, {14, 12}}, 12, 9), 30, 3.8, 33, linen());
    for (int finger = 0; finger < 3; ++finger) {
        const QPointF base(14, 10);
        const QPainterPath f = taperedLimb({base, polar(base, -120 + finger * 25, 8)}, 3.8, 3.0);
        drawBandaged(p, f, 0, 3.0, 34 + unsigned(finger), linen());
    }
    QPainterPath highHand;
    highHand.addEllipse(QPointF(14, 11), 5.4, 5.4);
    drawBandaged(p, highHand, 10, 3.2, 37, linen());
}

void drawHead(QPainter& p)
{
    const QPointF centre(41, 22);
    QPainterPath skull;
    skull.addEllipse(centre, 15.5, 16);
    drawBandaged(p, skull, -14, 4.2, 41, linen());
    const QPainterPath gap = smoothClosed({centre + QPointF(-12, -6), centre + QPointF(12, -9),
                                           centre + QPointF(13, -2), centre + QPointF(-12, 1)});
    ink(p, gap, QColor(46, 26, 14), outline, 1.1);
    for (const QPointF eye : {centre + QPointF(-5.5, -2.6), centre + QPointF(5.5, -4.6)}) {
        QRadialGradient glow(eye, 3.2);
        glow.setColorAt(0, QColor(255, 255, 220));
        glow.setColorAt(0.6, QColor(255, 214, 40));
        glow.setColorAt(1, QColor(220, 120, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(eye, 3.0, 2.5);
    }
    // A grin shows through the wrappings: he enjoys the dance.
    QPainterPath grin(centre + QPointF(-6, 6));
    grin.quadTo(centre + QPointF(1, 12), centre + QPointF(8, 4));
    grin.quadTo(centre + QPointF(1, 9), centre + QPointF(-6, 6));
    ink(p, grin, QColor(90, 30, 20), outline, 1.1);
}

QImage dancer(QSize size)
{
    QImage layer = blankLayer(size);
    QPainter p(&layer);
    prepare(p);
    // Drawn a little smaller than designed so the raised fingers and the feet keep clear
    // of the picture's edges.
    p.translate(43, 58);
    p.scale(0.94, 0.94);
    p.translate(-43, -57.5);
    drawLegs(p);
    drawArms(p);
    drawTorso(p);
    drawHead(p);
    return layer;
}

}  // namespace

GifSpec ghost3()
{
    GifSpec gif;
    gif.size = {86, 115};
    gif.loops = 1000;
    const QImage pose = dancer(gif.size);
    gif.frames.push_back(cutoutFrame(pose, 55));
    gif.frames.push_back(cutoutFrame(pose.mirrored(true, false), 55));
    return gif;
}

}  // namespace artgen
