#pragma once
// Frame making for the day pictures of the bats, the turning skeleton, the goblin, the
// green witch and the grey ghost: figures painted with QPainter become GIF frames,
// either cut out on a clear background (the screen shows through around them) or
// painted on a black background of their own that never lets anything through.

#include "../GifSpec.h"

#include <QImage>
#include <QPainter>
#include <QSize>
#include <functional>

namespace artgen::nightink {

using Painting = std::function<void(QPainter&)>;

// The figure on a transparent layer, thresholded: every point either opaque in its
// colour over black or wholly transparent.
QImage cutout(QSize size, const Painting& painting);

// The figure painted over black; every point opaque.
QImage onBlack(QSize size, const Painting& painting);

// A frame of a cut-out figure, cut tight round its opaque points, with the
// transparency flag and the given disposal.
GifFrame clearFrame(const QImage& cut, int delay, int disposal);

// A frame covering the whole picture with the transparency flag set but, being opaque
// everywhere, no point of the transparent colour.
GifFrame blackFrame(const QImage& picture, int delay, int disposal);

// Only the rectangle in which `current` differs from `previous`, flagged like
// blackFrame and kept on the canvas (disposal 1); the rest of the canvas stays as
// the previous frame left it. A frame equal to its predecessor keeps one point.
GifFrame changedPart(const QImage& previous, const QImage& current, int delay);

// A soft round glow: the colour at the centre fading out to nothing at the radius.
void glow(QPainter& p, QPointF centre, qreal radius, const QColor& colour);

}  // namespace artgen::nightink
