#include "TorchFlame.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace artgen::startscreen {

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;
constexpr int kOutlineSteps = 24;

struct FlameLayer {
    double width;   // half-width at the widest point
    double height;  // from base to tip
    double licks;   // how strongly the edges lick up and down
};

// The whole flame moves with one phase; every term turns a whole number of times per
// cycle so that the motion loops without a jump.
struct FlamePhase {
    double angle;
    double sway(double t) const
    {
        return std::pow(t, 1.6) * (3.4 * std::sin(angle + 1.2 * t) + 1.3 * std::sin(3 * angle + 0.5));
    }
    double heightScale() const
    {
        return 1.0 + 0.09 * std::sin(2 * angle) + 0.06 * std::sin(5 * angle + 1.0);
    }
    double lick(double t, double side) const
    {
        // Waves that run upwards along each edge, out of step between the two sides.
        return std::sin(kTau * 1.6 * t - 4 * angle + side * 1.9) * std::sin(std::numbers::pi * t);
    }
};

double profile(double t)
{
    // Round at the bottom, widest a third of the way up, drawn out to a point.
    return std::pow(std::sin(std::numbers::pi * std::pow(t, 0.55)), 1.1) * (1.0 - 0.25 * t);
}

QPainterPath flameOutline(QPointF base, const FlameLayer& layer, const FlamePhase& phase)
{
    const double height = layer.height * phase.heightScale();
    QPolygonF points;
    for (const double side : {-1.0, 1.0}) {
        for (int i = 0; i <= kOutlineSteps; ++i) {
            const double t = side < 0 ? double(i) / kOutlineSteps : 1.0 - double(i) / kOutlineSteps;
            const double half = layer.width * profile(t) * (1.0 + layer.licks * phase.lick(t, side));
            points << QPointF(base.x() + phase.sway(t) + side * half, base.y() - height * t);
        }
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

QLinearGradient verticalFire(QPointF base, double height, QColor low, QColor high)
{
    QLinearGradient fire(base, base - QPointF(0, height));
    fire.setColorAt(0.0, low);
    fire.setColorAt(1.0, high);
    return fire;
}

// Two sparks take turns: each climbs from the flame's shoulder to the top of the
// picture in one cycle and fades as it goes.
void paintSparks(QPainter& painter, QPointF base, FlameMoment moment)
{
    painter.setPen(Qt::NoPen);
    for (int spark = 0; spark < 2; ++spark) {
        const double age = double((moment.frame + spark * moment.cycle / 2) % moment.cycle) / moment.cycle;
        const double drift = (spark == 0 ? 1.0 : -1.0) * (5.0 + 3.0 * std::sin(kTau * age * 2));
        const QPointF at = base + QPointF(drift, -22.0 - 24.0 * age);
        painter.setBrush(QColor(255, int(235 - 110 * age), int(120 - 110 * age)));
        painter.drawEllipse(at, 1.1 - 0.4 * age, 1.1 - 0.4 * age);
    }
}

}  // namespace

void paintTorchFlame(QPainter& painter, QPointF base, FlameMoment moment)
{
    const FlamePhase phase{kTau * moment.frame / moment.cycle};
    const FlameLayer outer{11.5, 40.0, 0.22};
    const FlameLayer middle{7.8, 28.0, 0.18};
    const FlameLayer core{4.4, 16.0, 0.12};

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(150, 25, 0), 1.2));
    painter.setBrush(verticalFire(base, outer.height, QColor(255, 96, 0), QColor(215, 30, 0)));
    painter.drawPath(flameOutline(base, outer, phase));
    painter.setPen(Qt::NoPen);
    painter.setBrush(verticalFire(base, middle.height, QColor(255, 205, 40), QColor(255, 120, 0)));
    painter.drawPath(flameOutline(base, middle, phase));
    painter.setBrush(verticalFire(base, core.height, QColor(255, 255, 225), QColor(255, 230, 110)));
    painter.drawPath(flameOutline(base, core, phase));
    paintSparks(painter, base, moment);
    painter.restore();
}

}  // namespace artgen::startscreen
