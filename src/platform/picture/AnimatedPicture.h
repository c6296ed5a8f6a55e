#pragma once
// An animated picture as a picture element uses it: decoded once, built up
// frame by frame on a live canvas, played on the program's clock, drawn, and
// asked whether a point of it is drawn at this moment.
//
// Not copyable or movable: its frame timer refers back to it. All calls are
// made on the event thread.

#include "platform/Clock.h"
#include "platform/picture/AnimationPlayer.h"
#include "platform/picture/FrameBuilder.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <functional>
#include <memory>

class QPainter;

namespace platform {

class AnimatedPicture {
public:
    using State = AnimationPlayer::State;

    // Raises platform::Error when the bytes are no readable GIF picture.
    // `animate` is the animation switch as the screen description sets it;
    // when on, playing waits for the picture's first drawing in view.
    AnimatedPicture(const QByteArray& gif, Clock& clock, bool animate);
    AnimatedPicture(std::shared_ptr<const DecodedGif> gif, Clock& clock, bool animate);
    AnimatedPicture(const AnimatedPicture&) = delete;
    AnimatedPicture& operator=(const AnimatedPicture&) = delete;

    QSize size() const { return builder_.canvas().size(); }
    // The picture on show, built up; every point has alpha 0 or 255.
    const QImage& canvas() const { return builder_.canvas(); }
    // A first frame without the transparency flag makes the whole rectangle
    // opaque, whatever later frames carry.
    bool opaque() const { return opaque_; }
    // Inside the picture and not transparent in the picture on show; in a
    // picture without any transparency flag, every inside point.
    bool isDrawnPoint(int x, int y) const;
    int frameOnShow() const { return builder_.frameOnShow() + 1; }  // 1-based
    int frameCount() const { return builder_.frameCount(); }
    State state() const { return player_.state(); }
    bool animate() const { return animate_; }

    // On: plays at once from frame 1. Off: stops; frame 1 is put back on show
    // unless the last frame is on show, which stays. Setting the switch to
    // the value it holds changes nothing.
    void setAnimate(bool on);

    // Called by the screen whenever it paints the area where the picture lies
    // (shown or not). The first such call starts a picture whose switch was on
    // from the start; once started, it plays on whatever happens to it.
    void noteDrawnInView();

    // Draws the picture on show unscaled, its top-left corner at `topLeft`.
    void paint(QPainter& painter, QPoint topLeft) const;

    // Called after every change of the picture on show, so that the screen
    // can repaint the picture's rectangle.
    void setFrameChangedHandler(std::function<void()> handler);

private:
    void showNextFrame();
    void showFirstFrame();
    void notifyChanged() const;

    FrameBuilder builder_;
    AnimationPlayer player_;
    bool opaque_;
    bool anyTransparencyFlag_;
    bool animate_;
    bool waitingForFirstDrawing_;
    std::function<void()> frameChanged_;
};

}  // namespace platform
