#pragma once
// The angry face in the old tree's trunk: frowning bark brows over glowing red eyes,
// a knot of a nose and a splintered, glowing maw.

class QPainter;
class QPainterPath;

namespace artgen::cartoonkit {

// Draws the face onto the trunk; `trunk` limits the red glow to the bark.
void drawCursedFace(QPainter& painter, const QPainterPath& trunk);

}  // namespace artgen::cartoonkit
