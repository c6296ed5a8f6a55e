#pragma once
// Cutting GIF frames out of whole painted scenes. The night scenes of the calendar
// (the tombstone, the ghoul, the castle, the walking skeleton) are painted whole for
// every frame; what goes into the file is either the scene itself, opaque, or only the
// points that changed since the frame before, so the file stays small and the
// unchanged points keep what the screen already shows.

#include "../GifSpec.h"

#include <QImage>
#include <QRect>

namespace artgen::scenecuts {

// A scene painted on opaque black, ready for a painter.
QImage darkScene(QSize size);

// The smallest rectangle that holds every point where the two scenes differ; empty when
// they are the same.
QRect changedArea(const QImage& before, const QImage& after);

// An opaque frame of the scene's `area`, with the transparency flag as given; no point
// of it is transparent either way.
GifFrame opaqueFrame(const QImage& scene, const QRect& area, int delay, int disposal,
                     bool transparentFlag);

// A flagged frame over the area where `after` differs from `before`: the changed points
// opaque, the others transparent, so they leave the canvas as it is.
GifFrame changeFrame(const QImage& before, const QImage& after, int delay, int disposal);

}  // namespace artgen::scenecuts
