#pragma once
// The game screen's old tree: a gnarled, leafless trunk on a dark mound between two
// crooked gravestones, its limbs clawing at the night sky, an angry face with glowing
// red eyes and maw in its bark.
// Laid out for a 640 x 480 picture; the same every time it is drawn.

#include <QPainterPath>
#include <vector>

class QPainter;

namespace artgen::cartoonkit {

class CursedTree {
public:
    CursedTree();

    // The mound, the tree and its face, over whatever sky is already painted.
    void draw(QPainter& painter) const;

private:
    void drawMound(QPainter& painter) const;
    void drawGraves(QPainter& painter) const;
    void drawWood(QPainter& painter) const;
    void drawBarkLines(QPainter& painter) const;

    QPainterPath trunk_;
    std::vector<QPainterPath> limbs_;  // every branch down to the twigs, thickest first
    std::vector<QPainterPath> grooves_;
};

}  // namespace artgen::cartoonkit
