#pragma once
// An animated picture as a picture element uses it: decoded once, built up
// frame by frame on a live canvas, played on the program's clock, drawn, and
// asked whether a point of it is drawn at this moment.
//
// A picture made from a shared decoding is decoded only when it is first
// drawn, asked about a point, its frames or its state beyond frame 1, or
// started; until then it stands still on frame 1 as any picture does before
// it plays, so nobody can tell the difference but the clock on the wall.
//
// Not copyable or movable: its frame timer refers back to it. All calls are
// made on the event thread.

#include "platform/Clock.h"
#include "platform/picture/AnimationPlayer.h"
#include "platform/picture/FrameBuilder.h"
#include "platform/picture/GifDecoding.h"
#include "platform/picture/PictureSource.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <functional>
#include <memory>

namespace platform {

class AnimatedPicture final : public PictureSource {
public:
    using State = AnimationPlayer::State;

    // Decodes at once: raises platform::Error when the bytes are no readable
    // GIF picture.
    AnimatedPicture(const QByteArray& gif, Clock& clock, bool animate);
    // Decodes when first needed (see above); the decoding may be shared with
    // other pictures. The call that needs the frames raises platform::Error
    // when they cannot be read.
    // `animate` is the animation switch as the screen description sets it;
    // when on, playing waits for the picture's first drawing in view.
    AnimatedPicture(std::shared_ptr<GifDecoding> gif, Clock& clock, bool animate);
    ~AnimatedPicture() override;

    QSize size() const override { return size_; }
    // The picture on show, built up; every point has alpha 0 or 255.
    const QImage& canvas() const;
    // A first frame without the transparency flag makes the whole rectangle
    // opaque, whatever later frames carry.
    bool opaque() const;
    // Inside the picture and not transparent in the picture on show; in a
    // picture without any transparency flag, every inside point.
    bool isDrawnPoint(int x, int y) const override;
    bool isAnimated() const override { return true; }
    int frameOnShow() const override;  // 1-based
    int frameCount() const;
    State state() const;
    bool animate() const override { return animate_; }

    // On: plays at once from frame 1. Off: stops; frame 1 is put back on show
    // unless the last frame is on show, which stays. Setting the switch to
    // the value it holds changes nothing.
    void setAnimate(bool on) override;

    // Called by the screen whenever it paints the area where the picture lies
    // (shown or not). The first such call starts a picture whose switch was on
    // from the start; once started, it plays on whatever happens to it.
    void noteDrawnInView() override;

private:
    struct Shown;
    // Decodes and builds frame 1 on the first call.
    Shown& shown() const;
    void showNextFrame();
    void showFirstFrame();
    void showChange(const QRect& changed) const;
    OnShow onShow() const override;

    std::shared_ptr<GifDecoding> decoding_;
    Clock& clock_;
    QSize size_;
    bool animate_;
    bool waitingForFirstDrawing_;
    mutable std::unique_ptr<Shown> shown_;
};

}  // namespace platform
