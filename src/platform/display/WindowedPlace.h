#pragma once
// Where the host window goes when it first leaves full screen: the largest
// whole multiple of the display's size that fits the screen's available area
// together with the window's frame, centred on that area. A whole multiple
// shows every display pixel as a square of screen pixels, sharp; a screen too
// small for even one gets the largest size of the display's shape that fits.

#include <QMargins>
#include <QRect>
#include <QSize>

namespace platform {

// The window's own area (its frame lies around it), in the coordinates of
// `available`.
QRect firstWindowedPlace(const QRect& available, const QMargins& frame, const QSize& display);

}  // namespace platform
