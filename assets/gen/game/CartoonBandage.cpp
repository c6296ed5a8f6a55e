/*
 * Wraps a shape in passes whose order matters: the cloth first, then the turn edges clipped to the
 * shape, and the outline last, over the cut ends of those edges. Each turn is shifted and tilted
 * by numbers from a generator started with the seed, so the same arguments give the same wrappings
 * in every frame.
 */
#include "CartoonBandage.h"

#include "CartoonKit.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>
#include <random>

namespace artgen::cartoonkit {

BandageTone linen()
{
    return {QColor(240, 230, 196), QColor(172, 150, 110), QColor(126, 104, 72), QColor(48, 34, 22)};
}

BandageTone linenInShadow()
{
    return {QColor(196, 182, 146), QColor(130, 112, 80), QColor(94, 76, 52), QColor(40, 28, 18)};
}

namespace {

// One bandage turn edge across the box: a dark seam with a light fold just above it.
void drawTurn(QPainter& p, const QRectF& box, qreal offset, qreal degrees, const BandageTone& tone)
{
    const QPointF centre = box.center();
    // The full diagonal to either side is long enough at every angle, so no edge ends inside the
    // box.
    const qreal reach = std::hypot(box.width(), box.height());
    const QPointF along = polar({0, 0}, degrees, 1.0);
    // A quarter turn from `along`: at 0 degrees it points straight down, which puts the light line
    // above the seam.
    const QPointF across(-along.y(), along.x());
    const QPointF mid = centre + across * offset;
    p.setPen(QPen(mix(tone.light, Qt::white, 0.4), 1.0));
    p.drawLine(mid - across * 1.0 - along * reach, mid - across * 1.0 + along * reach);
    p.setPen(QPen(tone.seam, 1.1));
    p.drawLine(mid - along * reach, mid + along * reach);
}

}  // namespace

void drawBandaged(QPainter& painter, const QPainterPath& shape, qreal turnDegrees, qreal spacing,
                  unsigned seed, const BandageTone& tone)
{
    const QRectF box = shape.boundingRect();
    QLinearGradient cloth(box.topLeft(), box.bottomRight());
    cloth.setColorAt(0, tone.light);
    cloth.setColorAt(1, tone.shade);
    painter.setPen(Qt::NoPen);
    painter.setBrush(cloth);
    painter.drawPath(shape);

    painter.save();
    // The clip narrows any the caller has set, and must be gone before the outline, half of whose
    // stroke lies outside the shape.
    painter.setClipPath(shape, Qt::IntersectClip);
    std::mt19937 random(seed);
    // Half the diagonal reaches the corners at every angle: a 60 by 80 box gives offsets from -50
    // to 50. The spacing must be above zero, or the loop never ends.
    const qreal half = 0.5 * std::hypot(box.width(), box.height());
    for (qreal offset = -half; offset <= half; offset += spacing) {
        const qreal jitter = uniform(random, -0.25, 0.25) * spacing;
        const qreal tilt = uniform(random, -9.0, 9.0);
        drawTurn(painter, box, offset + jitter, turnDegrees + tilt, tone);
    }
    painter.restore();

    painter.setPen(QPen(tone.outline, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
}

}  // namespace artgen::cartoonkit
