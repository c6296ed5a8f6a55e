#pragma once
// Turns a figure painted with QPainter into a ghost frame. A GIF point is either
// fully drawn or transparent, and the ghosts stand on a black screen, so the figure
// is painted once onto a transparent layer: its alpha is how much of each point the
// figure covers, and its premultiplied colour is exactly the figure seen over black.
// Points covered well enough become opaque with that colour, the rest transparent.

#include "../GifSpec.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <functional>

namespace artgen {

class DSpriteFrame {
public:
    using Painting = std::function<void(QPainter&)>;

    // Coverage below this share of a point leaves it transparent: lower keeps faint
    // antialiased fringes that read as dirt on black, higher makes edges jagged.
    static constexpr int coverageThreshold = 77;  // of 255, about 30 %

    // The painting on a transparent layer of the given size, antialiased.
    static QImage paint(QSize size, const Painting& painting);

    // Every point either opaque (its colour over black) or wholly transparent.
    static QImage solidify(const QImage& painted);

    // The smallest rectangle holding every opaque point; empty when there is none.
    static QRect opaqueBounds(const QImage& solid);

    // A ghost frame (transparency flag, disposal 2) of the solid picture, cut to its
    // opaque points when tight is set, else covering the whole logical screen.
    static GifFrame frame(const QImage& solid, int delay, bool tight);

    // paint, solidify and frame in one step.
    static GifFrame make(QSize size, int delay, const Painting& painting, bool tight = true);
};

}  // namespace artgen
