#pragma once
// How the virtual display reaches the screen: the one owner of what is
// repainted, whether it is drawn straight into the view or rendered through
// the scene, and what lies beneath a picture.
//
// The path of a frame change, file by file:
//   1. picture/AnimationPlayer.cpp    the frame's time has come on the clock;
//   2. picture/AnimatedPicture.cpp    builds the next frame (FrameBuilder) and
//      reports the points that changed, one point further round for the
//      scaling's blend (a still picture: StillPicture.cpp, after a text);
//   3. PictureElement.cpp             drops it while the element is hidden;
//   4. Element.cpp                    moves it to its surface's coordinates
//      (repaintPart) and hands it to
//   5. DisplayPainter::repaint        keeps what shows of the surface (no
//      window over it), maps it to the view's pixels and has the view's
//      viewport repaint them;
//   6. display/HostWindow.cpp         paintEvent hands the region back to
//   7. DisplayPainter::paintDirectly  cuts it into separate parts and draws
//      each part that one surface alone shows straight into the view;
//      HostWindow renders the others through the scene (a widget, another
//      window or a list's menu lies there), whose proxy brings them to
//      display/Surface.cpp's paintEvent;
//   8. DisplayPainter::paintSurface   fills the surface's background, lays it
//      beneath the lowest picture instead, and draws the elements in order;
//   9. picture/PictureSource.cpp      draws the picture on show (laid on
//      black where it is drawn opaque) through
//  10. picture/ScaledImageCache.cpp   from a copy scaled once to the device's
//      pixels (ScaledCopyPool), or scales just the repainted part.
//
// Why it is shaped so:
// - Direct drawing: a change rendered through the scene costs a render of
//   every widget of the display under the proxy; drawn from the one surface
//   that shows there, it costs its own pixels. Where anything else lies over
//   the change the scene draws it, so what the view shows is the same either
//   way (the direct-drawing tests compare both on the test X server).
// - Separate parts: frame changes at one moment in far corners (the start
//   screen's two torches, the calendar's nineteen pictures) would repaint all
//   between them as one bounding rectangle, and the proxy would make them
//   one; a region's bands of one picture, each drawn on its own, would cost a
//   whole drawing each. So touching rectangles merge and the others stay
//   apart, each drawn under a clip of one rectangle, where Qt blends a
//   picture in one pass instead of scanline by scanline on its thread pool.
// - The colour beneath: a picture laid on its surface's background already
//   in its scaled copy is copied onto the device instead of blended, and
//   nothing is painted beneath it first. Only the lowest element drawn in a
//   part lies on the plain background; above it lies what was drawn below.
// - The scaled copies of all pictures, with their scaling tables, share one
//   budget of 4 MiB at any monitor size (ScaledCopyPool), so the program stays
//   under 30 MiB above a bare Qt window at 1920 x 1080 and at 3840 x 2160
//   (bench/memory); a picture without a copy is scaled only where it is
//   repainted, which is why the changed points, not the frame's rectangle,
//   are repainted.
//
// Built for (Release builds, bench/picture/screen-cpu.sh: full screen on a
// private 1920 x 1080 X server, CPU seconds a minute, medians): the calendar
// with all nineteen pictures playing took 1.37 s/min before the scaled copies
// were bounded and takes 1.2 to 1.3 s/min since (the X server 0.28), against
// 0.84 s/min of bare_calendar, a bare Qt window repainting the same
// rectangles on the same schedules and scaled alike: the aim is at most 1.5
// times that floor. The start screen takes about 0.5 s/min against 0.24 of
// bare_repaint, which repaints just the two torches 20 times a second. The
// torch's frames reach the X server within half a millisecond of their 50 ms
// steps (median; frame_timing_bench), and startup_bench sees the first
// complete frame 1.25 times as late as a bare window's (about 31 ms).

#include <QRect>
#include <QRegion>
#include <QTransform>
#include <vector>

class QGraphicsProxyWidget;
class QGraphicsView;
class QPainter;
class QRectF;

namespace platform {

class Surface;

class DisplayPainter {
public:
    // Paints `display` (a proxy's widget) into `view`; both outlive it.
    DisplayPainter(QGraphicsView& view, QGraphicsProxyWidget& display);

    // Has this part of `surface` (in its coordinates) drawn again soon, as
    // far as it shows, each of its rectangles on its own.
    void repaint(const Surface& surface, const QRect& area) const;

    // Draws every separate part of `region` (in the view's pixels) that one
    // surface alone shows straight into the view; returns the parts left to
    // the scene.
    std::vector<QRect> paintDirectly(const QRegion& region) const;

    // The black bars around the display within `rect` (in the scene's
    // coordinates), and a pixel's edge inside it where the scaled display may
    // not reach the pixel's whole width: the display paints the rest itself.
    void paintBars(QPainter& painter, const QRectF& rect) const;

    // Draws this area of `surface` (in its coordinates) with whatever the
    // painter maps the surface's coordinates to, and tells the pictures in
    // the part of it that no window covers that they were drawn in view.
    static void paintSurface(const Surface& surface, QPainter& painter, const QRegion& area);

    // The bounding rectangles of the groups of touching rectangles of `region`.
    static std::vector<QRect> separateParts(const QRegion& region);

private:
    QTransform displayToView() const;
    bool paintAlone(QPainter& painter, const QTransform& toView, const QRect& part) const;

    QGraphicsView& view_;
    QGraphicsProxyWidget& display_;
};

}  // namespace platform
