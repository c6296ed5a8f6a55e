#pragma once
// Linen wrappings for the mummies: a shape is filled with shaded cloth, crossed by
// the edges of overlapping bandage turns, and outlined.

#include <QColor>
#include <QPainterPath>

class QPainter;

namespace artgen::cartoonkit {

struct BandageTone {
    QColor light;
    QColor shade;
    QColor seam;
    QColor outline;
};

// The usual pale linen, and the same linen further from the light.
BandageTone linen();
BandageTone linenInShadow();

// Fills `shape` with wrappings whose turns cross it at `turnDegrees` (0 = across
// horizontally), spaced `spacing` apart; `seed` varies the turns from part to part.
void drawBandaged(QPainter& painter, const QPainterPath& shape, qreal turnDegrees, qreal spacing,
                  unsigned seed, const BandageTone& tone);

}  // namespace artgen::cartoonkit
