#pragma once
// Grows the limbs of a leafless tree: each branch bends a little at every knot and
// forks into thinner branches, down to crooked twigs. Deterministic for a given seed.

#include <QPainterPath>
#include <QRectF>
#include <random>
#include <vector>

namespace artgen::cartoonkit {

class CrookedBranches {
public:
    // Branches that would leave `bounds` stop at its edge.
    CrookedBranches(unsigned seed, const QRectF& bounds);

    // A limb starting at `base`, heading `degrees` (-90 is straight up), with all its
    // forks, `depth` levels deep.
    void grow(QPointF base, qreal degrees, qreal length, qreal width, int depth);

    // Every branch outline grown so far, thickest first within each limb.
    const std::vector<QPainterPath>& outlines() const;

private:
    std::vector<QPointF> bentSpine(QPointF base, qreal degrees, qreal length, bool twig);

    std::mt19937 random_;
    QRectF bounds_;
    std::vector<QPainterPath> outlines_;
};

}  // namespace artgen::cartoonkit
