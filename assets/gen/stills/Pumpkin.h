#pragma once
// A carved jack-o'-lantern with a candle burning inside, drawn into the given box
// (the body; the stem rises a little above it). Shared by the door and the program icon.

#include <QPainter>
#include <QRectF>

namespace artgen::stills {

// outline: the width of the dark outlines of the skin; cutOutline: that of the rims of the
// carved face, thinner on tiny pumpkins so that the light in the cuts still shows.
void paintPumpkin(QPainter& painter, const QRectF& body, qreal outline, qreal cutOutline);

// A warm halo around the pumpkin's box, for a pumpkin that lights up its surroundings.
void paintPumpkinGlow(QPainter& painter, const QRectF& body, qreal reach, int strength);

}  // namespace artgen::stills
