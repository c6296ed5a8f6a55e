/*
 * Grows each limb recursively: a crooked centre line is widened into an outline, then shorter,
 * thinner forks sprout from its last knots until the depth runs out. One random generator feeds
 * every bend and fork, so the order of calls and draws shapes the whole tree, and one extra draw
 * changes everything that follows.
 */
#include "CrookedBranches.h"

#include "CartoonKit.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace artgen::cartoonkit {

namespace {

constexpr int knots = 4;
constexpr qreal endTaper = 0.42;
constexpr qreal thinnestTwig = 1.3;

qreal headingDegrees(QPointF from, QPointF to)
{
    return qRadiansToDegrees(std::atan2(to.y() - from.y(), to.x() - from.x()));
}

}  // namespace

CrookedBranches::CrookedBranches(unsigned seed, const QRectF& bounds) : random_(seed), bounds_(bounds) {}

std::vector<QPointF> CrookedBranches::bentSpine(QPointF base, qreal degrees, qreal length, bool twig)
{
    std::vector<QPointF> spine{base};
    qreal heading = degrees;
    const qreal bend = twig ? 34.0 : 20.0;
    for (int i = 0; i < knots; ++i) {
        heading += uniform(random_, -bend, bend);
        const QPointF next = polar(spine.back(), heading, length / knots);
        // The first knot outside the bounds ends the branch, so the spine may hold nothing but its
        // base.
        if (!bounds_.contains(next))
            break;
        spine.push_back(next);
    }
    return spine;
}

void CrookedBranches::grow(QPointF base, qreal degrees, qreal length, qreal width, int depth)
{
    const std::vector<QPointF> spine = bentSpine(base, degrees, length, depth == 0);
    if (spine.size() < 2)
        return;
    const qreal endWidth = std::max(width * endTaper, thinnestTwig);
    outlines_.push_back(taperedLimb(spine, width, endWidth));
    if (depth == 0)
        return;
    const int forks = 2 + (uniform(random_, 0, 1) < 0.4 ? 1 : 0);
    const int last = static_cast<int>(spine.size()) - 1;
    for (int f = 0; f < forks; ++f) {
        // Forks start at the tip and step back one knot each. Knot 0 is excluded because the
        // heading needs the knot before it.
        const int knot = std::max(1, last - f);
        const qreal along = qreal(knot) / knots;
        const qreal side = (f % 2 == 0) ? 1.0 : -1.0;
        const qreal spread = uniform(random_, 22, 50);
        const qreal shorter = uniform(random_, 0.55, 0.75);
        const qreal heading = headingDegrees(spine[knot - 1], spine[knot]) + side * spread;
        // The fork takes 0.74 of the width the parent has tapered to there: from a 46 wide limb,
        // about 14.3 at knot 4 and 19.2 at knot 3.
        const qreal forkWidth = std::max(width * (1 - (1 - endTaper) * along) * 0.74, thinnestTwig);
        grow(spine[knot], heading, length * shorter, forkWidth, depth - 1);
    }
}

const std::vector<QPainterPath>& CrookedBranches::outlines() const
{
    return outlines_;
}

}  // namespace artgen::cartoonkit
