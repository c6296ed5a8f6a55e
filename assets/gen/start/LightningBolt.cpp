/*
 * Grows a forked bolt once, in the constructor, and keeps it as weighted polylines that paint only
 * reads, so repeated flashes of one object share the same shape. All randomness comes from one
 * generator in sequence, so an added or removed draw changes what is grown after it.
 */
#include "LightningBolt.h"

#include <QLineF>
#include <QPen>
#include <algorithm>
#include <array>
#include <cmath>

namespace artgen::startscreen {

namespace {

struct GlowLayer {
    double width;  // times the channel's weight
    QColor colour;
};

// From the wide, faint blue haze in to the white core.
const std::array<GlowLayer, 4> kGlow{{{16.0, QColor(40, 60, 200, 50)},
                                      {8.0, QColor(70, 110, 255, 90)},
                                      {3.6, QColor(150, 190, 255, 170)},
                                      {1.5, QColor(250, 252, 255, 255)}}};

}  // namespace

LightningBolt::LightningBolt(QPointF from, QPointF to, QRectF sky, std::uint32_t seed)
    : sky_(sky), random_(seed)
{
    const QPolygonF trunk = jagged(from, to, 12, 55);
    channels_.push_back({trunk, 1.0});
    growBranches(trunk, 1.0, 0);
}

// The generator yields 0 to 2^32 - 1, so high itself is not reached; a raw 2147483648 gives the
// midpoint.
double LightningBolt::uniform(double low, double high)
{
    // Straight from the generator's raw output, which the standard fixes exactly.
    return low + (high - low) * (double(random_()) / 4294967296.0);
}

// A zig-zag walk towards the target: straight strokes of random length, each turned
// off the direct heading by a random angle, with a little fine jitter along each.
QPolygonF LightningBolt::jagged(QPointF from, QPointF to, double stride, double swing)
{
    // Both ends are used as given, so callers must pass points inside the sky.
    QPolygonF points{from};
    QPointF at = from;
    while (QLineF(at, to).length() > stride) {
        // Aimed afresh from the current point each time, so the random turns do not add up.
        QLineF step(at, to);
        step.setAngle(step.angle() + uniform(-swing, swing));
        step.setLength(uniform(0.5, 1.3) * stride);
        const QPointF kink = step.center() + QPointF(uniform(-1.5, 1.5), uniform(-1.5, 1.5));
        at = insideSky(step.p2());
        points << insideSky(kink) << at;
    }
    points << to;
    return points;
}

QPointF LightningBolt::insideSky(QPointF point) const
{
    return {std::clamp(point.x(), sky_.left(), sky_.right()), std::clamp(point.y(), sky_.top(), sky_.bottom())};
}

void LightningBolt::growBranches(const QPolygonF& parent, double weight, int generation)
{
    // At most 5 branches with 2 twigs each, 16 channels with the trunk; a parent under 8 points
    // does not fork.
    if (generation >= 2 || parent.size() < 8)
        return;
    const int count = generation == 0 ? 5 : 2;
    for (int b = 0; b < count; ++b) {
        // Each branch gets its own share of the parent: with 41 points, b = 2 and a draw of 0.5
        // give 0.48 * 40, index 19.
        const int at = int((0.08 + 0.8 * (b + uniform(0.1, 0.9)) / count) * (parent.size() - 1));
        const QLineF heading(parent[at], parent[std::min<int>(at + 4, parent.size() - 1)]);
        QLineF branch = heading;
        branch.setAngle(heading.angle() + (b % 2 ? 1 : -1) * uniform(20, 55));
        branch.setLength(uniform(30, 85) / (generation + 1));
        const QPolygonF twig = jagged(parent[at], insideSky(branch.p2()), 9, 40);
        const double twigWeight = weight * uniform(0.45, 0.65);
        // This may move the vector's storage, so the recursion takes the local twig, not a
        // reference into channels_.
        channels_.push_back({twig, twigWeight});
        growBranches(twig, twigWeight, generation + 1);
    }
}

void LightningBolt::paint(QPainter& painter, double strength) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);  // light adds up where channels cross
    painter.setBrush(Qt::NoBrush);
    for (const GlowLayer& layer : kGlow) {
        for (const Channel& channel : channels_) {
            QColor colour = layer.colour;
            colour.setAlphaF(float(std::min(1.0, colour.alphaF() * strength * (0.5 + 0.5 * channel.weight))));
            const double width = layer.width * channel.weight * (0.6 + 0.4 * strength);
            // The floor keeps thin twigs visible: a core of 1.5 at weight 0.3 would be only 0.45
            // wide.
            painter.setPen(QPen(colour, std::max(width, 0.8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPolyline(channel.points);
        }
    }
    painter.restore();
}

}  // namespace artgen::startscreen
