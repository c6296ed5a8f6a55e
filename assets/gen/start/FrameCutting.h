#pragma once
// Turning paintings into GIF frames. Every start-screen picture stands on a black
// screen, so figures are painted onto black (antialiased edges blend into black) and
// the points that stay dark are keyed out; a GIF point is either opaque or transparent.

#include "../GifSpec.h"

#include <QImage>
#include <QRect>

namespace artgen::startscreen {

// Below this brightness (largest of red, green, blue) a point counts as background.
constexpr int kDarkKey = 12;

QImage blackCanvas(QSize size);

// Opaque copy where a point is brighter than `threshold`, transparent elsewhere.
QImage keyOutDark(const QImage& painting, int threshold = kDarkKey);

// The points of `after` inside `rect` that differ from `before`; every other point is
// transparent, so the frame only touches what changed.
QImage changedPoints(const QImage& before, const QImage& after, const QRect& rect);

// Opaque copy of `rect` of a painting.
QImage opaqueCut(const QImage& painting, const QRect& rect);

struct FrameTiming {
    int delay = 0;
    int disposal = 0;
};

GifFrame transparentFrame(const QImage& image, QPoint offset, FrameTiming timing);

}  // namespace artgen::startscreen
