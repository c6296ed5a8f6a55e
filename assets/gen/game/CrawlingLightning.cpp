#include "CrawlingLightning.h"

#include "CartoonKit.h"

#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

namespace artgen::cartoonkit {

namespace {

constexpr qreal stepLength = 13;
const QColor green(90, 255, 130);
const QColor paleWhite(200, 240, 255);
// Bolts keep clear of the picture's edges and of the ground.
const QRectF sky(16, 16, 608, 300);

}  // namespace

CrawlingLightning::CrawlingLightning()
{
    std::mt19937 random(1031u);
    crawl({{76, 40}, 24, 250, 0, 1.0, green, 3}, random);
    crawl({{580, 36}, 152, 260, 30, 1.0, paleWhite, 3}, random);
    crawl({{318, 30}, 96, 140, 75, 0.8, green, 2}, random);
    crawl({{40, 150}, -8, 170, 105, 0.8, paleWhite, 2}, random);
    crawl({{604, 130}, 188, 160, 90, 0.8, green, 2}, random);
    for (const Piece& piece : pieces_)
        reaches_.push_back(piece.reachedAt);
    std::sort(reaches_.begin(), reaches_.end());
}

void CrawlingLightning::crawl(const Stroke& stroke, std::mt19937& random)
{
    QPointF at = stroke.start;
    qreal heading = stroke.heading;
    qreal reached = stroke.startsAt;
    const int steps = std::max(2, int(stroke.length / stepLength));
    std::vector<std::pair<QPointF, qreal>> knots;
    for (int i = 0; i < steps; ++i) {
        const qreal turn = uniform(random, -38, 38);
        const qreal lengthFactor = uniform(random, 0.6, 1.3);
        const QPointF next = polar(at, heading + turn, stepLength * lengthFactor);
        if (!sky.contains(next))
            break;
        const qreal distance = std::hypot(next.x() - at.x(), next.y() - at.y());
        pieces_.push_back({at, next, reached, reached + distance, stroke.strength, stroke.glow});
        reached += distance;
        at = next;
        knots.emplace_back(at, reached);
        heading += uniform(random, -6, 6);
    }
    if (knots.empty())
        return;
    for (int f = 0; f < stroke.forks; ++f) {
        const int pick = int(uniform(random, 0.15, 0.8) * qreal(knots.size()));
        const qreal side = f % 2 == 0 ? 1.0 : -1.0;
        const qreal spread = uniform(random, 25, 60);
        const qreal shorter = uniform(random, 0.35, 0.6);
        const auto& [from, at0] = knots[std::size_t(pick)];
        crawl({from, heading + side * spread, stroke.length * shorter, at0, stroke.strength * 0.7,
               stroke.glow, stroke.forks - 1},
              random);
    }
}

void CrawlingLightning::drawLayer(QPainter& painter, qreal grown, qreal width, int alpha, bool core) const
{
    // Growth counts pieces rather than distance, so the lightning spreads evenly
    // instead of slowing to a trickle along its last long strokes.
    const auto last = static_cast<qreal>(reaches_.size() - 1);
    const qreal front = reaches_[std::size_t(std::lround(std::min(grown, 1.0) * last))] + 1e-6;
    // Pieces of one colour and strength go into one path and are stroked at once, so
    // where they meet the glow is laid once, not twice in a brighter blot.
    std::map<std::tuple<QRgb, qreal>, QPainterPath> strokes;
    for (const Piece& piece : pieces_) {
        if (piece.startsAt >= front)
            continue;
        const qreal part = std::min(1.0, (front - piece.startsAt) / (piece.reachedAt - piece.startsAt));
        QPainterPath& path = strokes[{piece.glow.rgb(), piece.strength}];
        path.moveTo(piece.from);
        path.lineTo(lerp(piece.from, piece.to, part));
    }
    for (const auto& [key, path] : strokes) {
        const auto& [glow, strength] = key;
        QColor colour = core ? mix(Qt::white, QColor(glow), 0.15) : QColor(glow);
        colour.setAlpha(alpha);
        painter.setPen(QPen(colour, width * strength, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
}

void CrawlingLightning::draw(QPainter& painter, qreal grown) const
{
    if (grown <= 0)
        return;
    // The glow falls off softly, in many faint layers from wide to narrow, rather than
    // in a few broad steps.
    struct Layer {
        qreal width;
        int alpha;
    };
    constexpr std::array<Layer, 8> glow{{{24, 16}, {20, 20}, {16.5, 26}, {13, 34}, {10, 48}, {7.8, 70},
                                         {5.8, 110}, {4.4, 200}}};
    for (const Layer& layer : glow)
        drawLayer(painter, grown, layer.width, layer.alpha, false);
    drawLayer(painter, grown, 2.2, 255, true);
}

}  // namespace artgen::cartoonkit
