#pragma once
// Lightning that crawls across the sky: a few bolts fork again and again, and each
// is drawn only as far as it has grown, so a series of pictures shows it spreading.
// Cores are white; the glow round them is green, or pale for the white bolts.

#include <QColor>
#include <QPointF>
#include <random>
#include <vector>

class QPainter;

namespace artgen::cartoonkit {

class CrawlingLightning {
public:
    CrawlingLightning();

    // Draws every bolt as far as `grown` (0 nothing, 1 all of it) of its full reach.
    void draw(QPainter& painter, qreal grown) const;

private:
    // One straight piece of a bolt; `reachedAt` is how far along the lightning it ends.
    struct Piece {
        QPointF from;
        QPointF to;
        qreal startsAt;
        qreal reachedAt;
        qreal strength;  // 1 for the main stroke, less for the forks
        QColor glow;
    };

    struct Stroke {
        QPointF start;
        qreal heading;
        qreal length;
        qreal startsAt;  // how far the lightning has come when this stroke sets off
        qreal strength;
        QColor glow;
        int forks;
    };

    void crawl(const Stroke& stroke, std::mt19937& random);
    void drawLayer(QPainter& painter, qreal grown, qreal width, int alpha, bool core) const;

    std::vector<Piece> pieces_;
    std::vector<qreal> reaches_;  // where the pieces end, in growing order
};

}  // namespace artgen::cartoonkit
