#pragma once
// The separate parts of a region to repaint. A region cuts a picture that
// shares rows with another one into bands; drawing every band on its own
// would cost a whole drawing each, and drawing the bounding rectangle of the
// whole region would repaint everything between two far-apart changes.

#include <QRect>
#include <QRegion>
#include <vector>

namespace platform {

// The bounding rectangles of the groups of touching rectangles of `region`.
std::vector<QRect> separateParts(const QRegion& region);

}  // namespace platform
