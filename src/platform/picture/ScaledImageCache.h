#pragma once
// Draws a picture under a painter that scales (the view fitting the display
// to the monitor) from copies scaled once to the device's pixels. Drawn
// through the scaling painter instead, every pixel is filtered again at each
// repaint, and Qt hands such filtering to a thread pool whose wake-ups cost
// more than the filtering itself.
//
// An animation shows the same few pictures over and over, so the copies are
// kept by frame and by what they show: a frame seen before with the same
// pixels is put down without scaling it again (a frame may differ from pass
// to pass, as what earlier frames left differs). The copies of one cache stay
// within a fixed budget of memory, the oldest giving way first; a change of
// scale drops them all.
//
// A picture drawn over a plain colour is kept with that colour beneath it
// already, opaque: it is then copied onto the device instead of blended, and
// nothing need be painted beneath it first.
//
// One cache serves one picture element; calls are made on the event thread.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <cstddef>
#include <deque>
#include <optional>

class QPainter;

namespace platform {

class ScaledImageCache {
public:
    // Draws `image` with its top-left corner at `topLeft` (in the painter's
    // coordinates): unchanged when the painter does not scale, else from a
    // scaled copy, placed on whole device pixels. `frame` tells which frame of
    // an animation the image shows (a still picture has only one). Where
    // `beneath` is given, the image's rectangle is that colour beneath it.
    void draw(QPainter& painter, QPoint topLeft, const QImage& image, int frame = 0,
              std::optional<QColor> beneath = std::nullopt) const;

private:
    // The most the scaled copies of one cache hold, in bytes.
    static constexpr std::size_t kBudget = std::size_t(32) << 20;

    static void drawUnfiltered(QPainter& painter, QPoint topLeft, const QImage& image);

    // A copy is told by the frame, the pixels it was made from and the colour
    // beneath them (none: still transparent where the picture is).
    struct Look {
        int frame;
        std::optional<QRgb> beneath;
        bool operator==(const Look&) const = default;
    };
    struct Copy {
        Look look;
        QImage source;
        QImage scaled;
    };

    void drawScaled(QPainter& painter, QPoint topLeft, const QImage& image, Look look) const;
    const QImage& scaledCopy(const QImage& image, Look look, QSize size) const;
    const Copy* findCopy(const QImage& image, Look look) const;
    const Copy& addCopy(const QImage& image, Look look) const;

    mutable std::deque<Copy> copies_;  // oldest first, all of size_
    mutable QSize size_;
    mutable std::size_t bytes_ = 0;
    mutable qint64 lastSourceKey_ = 0;  // the image last drawn, unchanged since
    mutable const Copy* lastCopy_ = nullptr;  // how it was drawn
};

}  // namespace platform
