#pragma once
// A forked lightning bolt: a jagged main channel between two points with thinner
// branches splitting off it, painted as layers of glow around a white-hot core.

#include <QPainter>
#include <QPolygonF>
#include <QRectF>
#include <cstdint>
#include <random>
#include <vector>

namespace artgen::startscreen {

class LightningBolt {
public:
    // The same seed always grows the same bolt. Every point stays inside `sky`.
    LightningBolt(QPointF from, QPointF to, QRectF sky, std::uint32_t seed);

    // `strength` 1 is the full flash; smaller values dim the glow and thin the core.
    void paint(QPainter& painter, double strength) const;

private:
    struct Channel {
        QPolygonF points;
        double weight;  // 1 for the main channel, less for branches
    };

    QPolygonF jagged(QPointF from, QPointF to, double stride, double swing);
    QPointF insideSky(QPointF point) const;
    void growBranches(const QPolygonF& parent, double weight, int generation);
    double uniform(double low, double high);

    QRectF sky_;
    std::mt19937 random_;
    std::vector<Channel> channels_;
};

}  // namespace artgen::startscreen
