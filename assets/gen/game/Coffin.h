#pragma once
// The vampire's open red coffin, lying across the foot of a 150 x 150 picture with
// its lid propped up behind it. Whatever rises from it is drawn between the back
// and the front, clipped to the part above the front rim.

#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace artgen::cartoonkit::coffin {

// The lid with its satin lining and the dark inside of the box.
void drawBack(QPainter& painter);

// The two front walls, the rim and the handles.
void drawFront(QPainter& painter);

// The part of `area` that lies above the front rim: what stands in the coffin shows there.
QPainterPath aboveFrontRim(const QRectF& area);

}  // namespace artgen::cartoonkit::coffin
