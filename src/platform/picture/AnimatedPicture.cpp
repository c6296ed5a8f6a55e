#include "platform/picture/AnimatedPicture.h"

namespace platform {
namespace {

std::vector<Millis> durationsOf(const DecodedGif& gif)
{
    std::vector<Millis> durations;
    durations.reserve(gif.frames.size());
    for (const GifFrame& frame : gif.frames)
        durations.push_back(frame.durationMs());
    return durations;
}

}  // namespace

// What exists once the frames are decoded: the canvas and the player.
struct AnimatedPicture::Shown {
    Shown(const std::shared_ptr<const DecodedGif>& gif, Clock& clock, std::function<void()> showNextFrame)
        : builder(gif),
          player(clock, durationsOf(*gif), gif->loopCount, std::move(showNextFrame)),
          opaque(gif->drawnOpaque()),
          anyTransparencyFlag(gif->anyTransparencyFlag())
    {
    }

    FrameBuilder builder;
    AnimationPlayer player;
    const bool opaque;
    const bool anyTransparencyFlag;
};

AnimatedPicture::AnimatedPicture(const QByteArray& gif, Clock& clock, bool animate)
    : AnimatedPicture(std::make_shared<GifDecoding>(gif), clock, animate)
{
    // This form builds the frames at once, while the constructor it delegates to leaves them for
    // later.
    shown();
}

AnimatedPicture::AnimatedPicture(std::shared_ptr<GifDecoding> gif, Clock& clock, bool animate)
    : decoding_(std::move(gif)),
      clock_(clock),
      size_(decoding_->size()),
      animate_(animate),
      waitingForFirstDrawing_(animate)
{
}

AnimatedPicture::~AnimatedPicture() = default;

const QImage& AnimatedPicture::canvas() const
{
    return shown().builder.canvas();
}

bool AnimatedPicture::opaque() const
{
    return shown().opaque;
}

bool AnimatedPicture::isDrawnPoint(int x, int y) const
{
    if (x < 0 || y < 0 || x >= size_.width() || y >= size_.height())
        return false;
    const Shown& picture = shown();
    if (!picture.anyTransparencyFlag)
        return true;
    // The cast reads the row as 32-bit pixels, so the canvas has to be in such a format with alpha
    // in the top byte.
    return qAlpha(reinterpret_cast<const QRgb*>(picture.builder.canvas().constScanLine(y))[x]) != 0;
}

// Until the frames are built, frame 1 is on show and nothing plays.
int AnimatedPicture::frameOnShow() const
{
    // The builder counts frames from 0 and callers count from 1, so its frame 0 is reported as 1.
    return shown_ ? shown_->builder.frameOnShow() + 1 : 1;
}

int AnimatedPicture::frameCount() const
{
    return shown().builder.frameCount();
}

AnimatedPicture::State AnimatedPicture::state() const
{
    return shown_ ? shown_->player.state() : State::Still;
}

void AnimatedPicture::setAnimate(bool on)
{
    // Setting the state it already has must not restart a running animation or end the wait for
    // the first drawing.
    if (on == animate_)
        return;
    animate_ = on;
    // An explicit switch ends the wait, so a later drawing neither starts the player a second time
    // nor starts it after a switch to off.
    waitingForFirstDrawing_ = false;
    if (on) {
        Shown& picture = shown();
        if (picture.builder.frameOnShow() != 0)
            showFirstFrame();
        picture.player.start();
        return;
    }
    // A picture not built yet has frame 1 on show and is not playing: off
    // leaves it as it is.
    if (!shown_)
        return;
    shown_->player.stop();
    if (!shown_->builder.lastOnShow())
        showFirstFrame();
}

void AnimatedPicture::noteDrawnInView()
{
    if (!waitingForFirstDrawing_)
        return;
    waitingForFirstDrawing_ = false;
    shown().player.start();
}

AnimatedPicture::OnShow AnimatedPicture::onShow() const
{
    const Shown& picture = shown();
    return {picture.builder.canvas(), picture.builder.frameOnShow(), picture.opaque};
}

AnimatedPicture::Shown& AnimatedPicture::shown() const
{
    if (!shown_) {
        // Const methods may be the first to need the frames, but the player's callback changes
        // them, hence the cast. The callback keeps this address, so the picture must not move
        // while the player lives.
        auto* self = const_cast<AnimatedPicture*>(this);
        shown_ = std::make_unique<Shown>(decoding_->decoded(), clock_, [self] { self->showNextFrame(); });
    }
    return *shown_;
}

void AnimatedPicture::showNextFrame()
{
    showChange(shown_->builder.advance());
}

void AnimatedPicture::showFirstFrame()
{
    showChange(shown_->builder.showFirst());
}

void AnimatedPicture::showChange(const QRect& changed) const
{
    // Scaled up, each point of the view blends a point of the picture with
    // its neighbours, so a change shows a point further round.
    notifyChanged(changed.isEmpty() ? QRect() : changed.adjusted(-1, -1, 1, 1).intersected(QRect(QPoint(), size_)));
}

}  // namespace platform
