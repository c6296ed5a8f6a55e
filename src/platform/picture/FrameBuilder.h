#pragma once
// Builds an animated picture up on a live canvas, frame after frame, the way
// it is shown: each frame is drawn over what the canvas holds and disposed of
// before the next one. Only the rectangles involved are touched, so a frame
// change costs what the frame covers, not what the picture covers.

#include "platform/picture/DecodedGif.h"

#include <QImage>
#include <QRect>
#include <memory>

namespace platform {

class FrameBuilder {
public:
    // The canvas starts wholly transparent and frame 1 is drawn on it.
    explicit FrameBuilder(std::shared_ptr<const DecodedGif> gif);

    // Logical screen size, premultiplied ARGB; every point has alpha 0 or 255.
    const QImage& canvas() const { return canvas_; }
    int frameOnShow() const { return onShow_; }  // 0-based
    int frameCount() const { return static_cast<int>(gif_->frames.size()); }
    bool lastOnShow() const { return onShow_ == frameCount() - 1; }
    const DecodedGif& gif() const { return *gif_; }

    // Disposes of the frame on show and draws the next one; after the last
    // frame comes the first. Returns the smallest rectangle holding every
    // point of the canvas that changed (empty when none did); where the
    // change touched more than 65536 points, the whole area it touched.
    QRect advance();

    // Disposes of the frame on show and draws frame 1 over what is left.
    QRect showFirst();

private:
    QRect showFrame(int index);
    // What disposing of the frame on show touches.
    QRect disposedArea() const;
    void dispose();
    void draw(int index);
    void clear(const QRect& area);
    void restore();
    QRect clipped(const GifFrame& frame) const;

    std::shared_ptr<const DecodedGif> gif_;
    QImage canvas_;
    QImage beforeFrame_;  // what a restoring frame's rectangle held before it was drawn
    QRect beforeFrameRect_;
    int onShow_ = 0;
};

}  // namespace platform
