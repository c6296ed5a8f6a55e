#pragma once
// A bat's wing as the day pictures of the two bats draw it: a membrane stretched
// from the shoulder over the wrist to the tip and scalloped back to the hip, with
// the finger bones running from the wrist to each point of the scallops.

#include <QPainterPath>
#include <QPointF>
#include <vector>

namespace artgen::batwing {

struct Wing {
    QPointF shoulder, wrist, tip, hip;
};

// The membrane's outline, with `scallops` bays between the tip and the hip.
QPainterPath membrane(const Wing& wing, int scallops);

// The points between the bays of the membrane's trailing edge, tip first.
std::vector<QPointF> fingerEnds(const Wing& wing, int scallops);

// The wing halfway between two poses (t = 0 gives a, t = 1 gives b).
Wing between(const Wing& a, const Wing& b, qreal t);

}  // namespace artgen::batwing
