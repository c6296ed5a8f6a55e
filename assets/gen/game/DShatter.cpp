#include "DShatter.h"

#include <QColor>
#include <QRect>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace artgen {
namespace {

// A value in [0, 1) straight from the engine's bits: the standard distributions
// may differ between library versions, the engine's sequence may not.
qreal unit(std::mt19937& engine)
{
    return engine() / 4294967296.0;
}

// The rings are squeezed upright: the winged figures this breaks are wide and low.
constexpr qreal flattening = 0.6;

}  // namespace

DShatter::DShatter(const QImage& whole, QPointF impact, std::uint32_t seed)
    : whole_(whole.convertToFormat(QImage::Format_ARGB32)), impact_(impact)
{
    const std::vector<QPointF> seeds = scatterSeeds(seed);
    owner_ = assignPoints(seeds);
    cutPieces(owner_, static_cast<int>(seeds.size()), seed + 1);
}

// Seeds on rings around the point of impact, the rings wider apart the farther
// out they lie: small splinters where the blow landed, large pieces at the rim,
// and borders running outwards from the impact like cracks in a pane.
std::vector<QPointF> DShatter::scatterSeeds(std::uint32_t seed) const
{
    std::mt19937 engine(seed);
    std::vector<QPointF> seeds{impact_};
    qreal radius = 10;
    for (int ring = 0; radius < whole_.width(); ++ring) {
        const int count = 5 + 2 * ring;
        const qreal offset = unit(engine) * 2 * std::numbers::pi;
        for (int k = 0; k < count; ++k) {
            const qreal angle = offset + (k + 0.5 * unit(engine)) * 2 * std::numbers::pi / count;
            const qreal r = radius * (0.85 + 0.3 * unit(engine));
            seeds.emplace_back(impact_.x() + r * std::cos(angle),
                               impact_.y() + r * std::sin(angle) * flattening);
        }
        radius *= 1.55;
    }
    return seeds;
}

std::vector<int> DShatter::assignPoints(const std::vector<QPointF>& seeds) const
{
    std::vector<int> owner(static_cast<size_t>(whole_.width()) * whole_.height(), -1);
    for (int y = 0; y < whole_.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(whole_.constScanLine(y));
        for (int x = 0; x < whole_.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            qreal best = std::numeric_limits<qreal>::max();
            for (size_t s = 0; s < seeds.size(); ++s) {
                const qreal dx = x - seeds[s].x();
                const qreal dy = y - seeds[s].y();
                if (dx * dx + dy * dy < best) {
                    best = dx * dx + dy * dy;
                    owner[static_cast<size_t>(y) * whole_.width() + x] = static_cast<int>(s);
                }
            }
        }
    }
    return owner;
}

void DShatter::cutPieces(const std::vector<int>& owner, int seedCount, std::uint32_t seed)
{
    std::vector<QRect> boxes(static_cast<size_t>(seedCount));
    for (int y = 0; y < whole_.height(); ++y) {
        for (int x = 0; x < whole_.width(); ++x) {
            const int s = owner[static_cast<size_t>(y) * whole_.width() + x];
            if (s >= 0)
                boxes[static_cast<size_t>(s)] |= QRect(x, y, 1, 1);
        }
    }
    std::mt19937 engine(seed);
    for (int s = 0; s < seedCount; ++s) {
        const QRect box = boxes[static_cast<size_t>(s)];
        if (box.isEmpty())
            continue;
        Piece piece = cutPiece(owner, s, box);
        QPointF away = piece.centre - impact_;
        const qreal length = std::hypot(away.x(), away.y());
        away = length > 0.5 ? away / length : QPointF(0, -1);
        // Outwards from the blow, a little downwards as they fall, each at its own pace.
        piece.drift = away * (50 + 60 * unit(engine)) + QPointF(0, 18);
        piece.spin = (unit(engine) - 0.5) * 300;
        pieces_.push_back(piece);
    }
}

DShatter::Piece DShatter::cutPiece(const std::vector<int>& owner, int seedIndex,
                                   const QRect& box) const
{
    Piece piece;
    piece.image = QImage(box.size(), QImage::Format_ARGB32);
    piece.image.fill(Qt::transparent);
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (owner[static_cast<size_t>(y) * whole_.width() + x] == seedIndex)
                piece.image.setPixel(x - box.left(), y - box.top(), whole_.pixel(x, y));
        }
    }
    piece.topLeft = box.topLeft();
    piece.centre = QRectF(box).center();
    return piece;
}

QImage DShatter::cracked() const
{
    QImage out = whole_;
    const QRgb crack = qRgb(30, 34, 50);
    const QRgb glint = qRgb(250, 252, 255);
    for (int y = 0; y + 1 < whole_.height(); ++y) {
        for (int x = 0; x + 1 < whole_.width(); ++x) {
            const size_t at = static_cast<size_t>(y) * whole_.width() + x;
            const int here = owner_[at];
            if (here < 0)
                continue;
            const int right = owner_[at + 1];
            const int below = owner_[at + whole_.width()];
            if ((right >= 0 && right != here) || (below >= 0 && below != here)) {
                out.setPixel(x, y, crack);
                // A bright edge beside the dark line makes it read as a break in glass.
                if (x + 1 < out.width() && owner_[at + 1] >= 0 && x % 3 != 0)
                    out.setPixel(x + 1, y, glint);
            }
        }
    }
    return out;
}

void DShatter::paintScattered(QPainter& painter, qreal progress) const
{
    for (const Piece& piece : pieces_) {
        painter.save();
        painter.translate(piece.centre + piece.drift * progress
                          + QPointF(0, 30 * progress * progress));
        painter.rotate(piece.spin * progress);
        const qreal shrink = 1 - 0.45 * progress;
        painter.scale(shrink, shrink);
        painter.drawImage(QPointF(piece.topLeft) - piece.centre, piece.image);
        painter.restore();
    }
}

}  // namespace artgen
