#pragma once
// Turns a figure painted on a transparent layer into a frame of a ghost picture: the
// points the figure covers well become opaque, in the colour the figure has over the
// black screen, and the rest become transparent. The frame is cut tight round the
// figure, carries the transparency flag and is disposed of before the next one, so
// each frame shows the figure alone.

#include "../GifSpec.h"

#include <QImage>

namespace artgen::cartoonkit {

// Coverage (0..255) from which a point belongs to the figure; fainter antialiasing
// fringes are dropped rather than kept as a dark halo.
inline constexpr int figureCoverage = 77;

GifFrame cutoutFrame(const QImage& premultipliedLayer, int delay);

}  // namespace artgen::cartoonkit
