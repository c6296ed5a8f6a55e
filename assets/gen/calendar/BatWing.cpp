#include "BatWing.h"

namespace artgen::batwing {

namespace {

QPointF lerp(QPointF a, QPointF b, qreal t)
{
    return a + (b - a) * t;
}

}  // namespace

std::vector<QPointF> fingerEnds(const Wing& wing, int scallops)
{
    std::vector<QPointF> ends;
    for (int k = 0; k < scallops; ++k)
        ends.push_back(lerp(wing.tip, wing.hip, static_cast<qreal>(k) / scallops));
    return ends;
}

QPainterPath membrane(const Wing& wing, int scallops)
{
    QPainterPath path(wing.shoulder);
    // The leading edge bows out a little beyond the straight line over the wrist.
    const QPointF bow = (wing.wrist - wing.hip) * 0.12;
    path.quadTo(lerp(wing.shoulder, wing.wrist, 0.5) + bow, wing.wrist);
    path.quadTo(lerp(wing.wrist, wing.tip, 0.5) + bow, wing.tip);
    std::vector<QPointF> ends = fingerEnds(wing, scallops);
    ends.push_back(wing.hip);
    for (std::size_t k = 1; k < ends.size(); ++k) {
        // Each bay is pulled in towards the wrist: the membrane sags between the fingers.
        const QPointF middle = lerp(ends[k - 1], ends[k], 0.5);
        path.quadTo(lerp(middle, wing.wrist, 0.38), ends[k]);
    }
    path.closeSubpath();
    return path;
}

Wing between(const Wing& a, const Wing& b, qreal t)
{
    return {lerp(a.shoulder, b.shoulder, t), lerp(a.wrist, b.wrist, t), lerp(a.tip, b.tip, t),
            lerp(a.hip, b.hip, t)};
}

}  // namespace artgen::batwing
