#pragma once
// The torch's flame: three nested tongues of fire whose shape is a sum of periodic
// wobbles, so the last frame of a cycle leads straight back into the first.

#include <QPainter>
#include <QPointF>

namespace artgen::startscreen {

struct FlameMoment {
    int frame = 0;   // 0 .. cycle - 1
    int cycle = 20;  // frames in one flicker cycle
};

// Paints the flame rising from `base` (the middle of the torch's mouth).
void paintTorchFlame(QPainter& painter, QPointF base, FlameMoment moment);

}  // namespace artgen::startscreen
