#pragma once
// A carved pumpkin with a candle inside. `light` runs from 0 (candle out, the carved
// face dark) to 1 (face glowing yellow, the glow spilling onto the skin around it).

#include <QPainter>
#include <QRectF>

namespace artgen::startscreen {

void paintJackOLantern(QPainter& painter, const QRectF& body, double light);

}  // namespace artgen::startscreen
