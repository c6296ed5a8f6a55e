#pragma once
// Where the host window may draw a screen's surface straight into its view
// instead of rendering the display's widgets through its scene: a picture's
// change is drawn for the price of its pixels, not of a render of every
// widget of the display.

class QRect;
class QWidget;

namespace platform {

class Surface;

// The surface that alone shows every point of `area` (in the display's
// coordinates); nullptr when none does: a widget (a button, a list, another
// window) lies over some of it, or it reaches beyond the surface.
Surface* surfaceShowingAlone(QWidget& display, const QRect& area);

}  // namespace platform
