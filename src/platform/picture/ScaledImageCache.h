#pragma once
// Draws a picture under a painter that scales (the view fitting the display
// to the monitor) from copies scaled once to the device's pixels. Drawn
// through the scaling painter instead, every pixel is filtered again at each
// repaint, and Qt hands such filtering to a thread pool whose wake-ups cost
// more than the filtering itself.
//
// An animation shows the same few pictures over and over, so copies are
// kept by frame and by what they show, in the program's one pool of copies
// (ScaledCopyPool): a frame seen before with the same pixels is put down
// without scaling it again. Where the pool holds no copy, only the part the
// painter repaints is scaled, and it looks the same as a copy would.
//
// A picture drawn over a plain colour is kept with that colour beneath it
// already, opaque: it is then copied onto the device instead of blended, and
// nothing need be painted beneath it first.
//
// One cache serves one picture element; calls are made on the event thread.

#include "platform/picture/BilinearScaling.h"
#include "platform/picture/ScaledCopyPool.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QPainter;

namespace platform {

class ScaledImageCache {
public:
    // Keeps its copies in `pool`, the program's own unless given.
    explicit ScaledImageCache(ScaledCopyPool& pool = ScaledCopyPool::program());
    ~ScaledImageCache();
    ScaledImageCache(const ScaledImageCache&) = delete;
    ScaledImageCache& operator=(const ScaledImageCache&) = delete;

    // Draws `image` with its top-left corner at `topLeft` (in the painter's
    // coordinates): unchanged when the painter does not scale, else scaled
    // to the device's pixels, placed on whole device pixels. `frame` tells
    // which frame of an animation the image shows (a still picture has only
    // one). Where `beneath` is given, the image's rectangle is that colour
    // beneath it.
    void draw(QPainter& painter, QPoint topLeft, const QImage& image, int frame = 0,
              std::optional<QColor> beneath = std::nullopt) const;

private:
    static void drawUnfiltered(QPainter& painter, QPoint topLeft, const QImage& image,
                               const QRect& part);

    void drawScaled(QPainter& painter, QPoint topLeft, const QImage& image, int frame,
                    std::optional<QRgb> beneath) const;
    // The part `part` of the image scaled to `look`, in the scaled copy's pixels.
    void putDown(QPainter& painter, QPoint at, const QImage& image, const ScaledCopyPool::Look& look,
                 const QRect& part) const;

    ScaledCopyPool& pool_;
    // From the picture's size to its copies'; a new one drops them all.
    mutable std::optional<BilinearScale> scale_;
};

}  // namespace platform
