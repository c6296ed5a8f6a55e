#pragma once
// Breaks a finished picture into fragments like a pane of glass: the picture's
// points are shared out among seeds scattered over it (each point to its nearest
// seed), giving irregular pieces whose borders are the cracks. The pieces can then
// be drawn flying apart from the point of impact, turning and shrinking as they go.

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <cstdint>
#include <vector>

namespace artgen {

class DShatter {
public:
    // whole: an ARGB32 picture whose transparent points belong to no piece.
    DShatter(const QImage& whole, QPointF impact, std::uint32_t seed);

    // The whole picture with dark cracks along every border between pieces.
    QImage cracked() const;

    // The pieces at a stage of their flight: 0 is where they lay, 1 far apart.
    void paintScattered(QPainter& painter, qreal progress) const;

    int pieceCount() const { return static_cast<int>(pieces_.size()); }

private:
    struct Piece {
        QImage image;     // the piece's points alone, cut to its bounding box
        QPoint topLeft;   // where that box lay in the whole picture
        QPointF centre;   // its middle, about which it turns
        QPointF drift;    // how far it travels by progress 1
        qreal spin = 0;   // degrees it turns by progress 1
    };

    std::vector<QPointF> scatterSeeds(std::uint32_t seed) const;
    std::vector<int> assignPoints(const std::vector<QPointF>& seeds) const;
    void cutPieces(const std::vector<int>& owner, int seedCount, std::uint32_t seed);
    Piece cutPiece(const std::vector<int>& owner, int seedIndex, const QRect& box) const;

    QImage whole_;
    QPointF impact_;
    std::vector<int> owner_;  // for each point, its piece's seed, -1 where transparent
    std::vector<Piece> pieces_;
};

}  // namespace artgen
