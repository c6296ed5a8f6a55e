#include "platform/picture/AnimatedPicture.h"

#include "platform/picture/GifDecoder.h"

#include <QPainter>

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

AnimatedPicture::AnimatedPicture(const QByteArray& gif, Clock& clock, bool animate)
    : AnimatedPicture(std::make_shared<const DecodedGif>(GifDecoder::decode(gif)), clock, animate)
{
}

AnimatedPicture::AnimatedPicture(std::shared_ptr<const DecodedGif> gif, Clock& clock,
                                 bool animate)
    : builder_(gif),
      player_(clock, durationsOf(*gif), gif->loopCount, [this] { showNextFrame(); }),
      opaque_(gif->drawnOpaque()),
      anyTransparencyFlag_(gif->anyTransparencyFlag()),
      animate_(animate),
      waitingForFirstDrawing_(animate)
{
}

bool AnimatedPicture::isDrawnPoint(int x, int y) const
{
    const QImage& canvas = builder_.canvas();
    if (x < 0 || y < 0 || x >= canvas.width() || y >= canvas.height())
        return false;
    if (!anyTransparencyFlag_)
        return true;
    return qAlpha(reinterpret_cast<const QRgb*>(canvas.constScanLine(y))[x]) != 0;
}

void AnimatedPicture::setAnimate(bool on)
{
    if (on == animate_)
        return;
    animate_ = on;
    waitingForFirstDrawing_ = false;
    if (on) {
        if (builder_.frameOnShow() != 0)
            showFirstFrame();
        player_.start();
        return;
    }
    player_.stop();
    if (!builder_.lastOnShow())
        showFirstFrame();
}

void AnimatedPicture::noteDrawnInView()
{
    if (!waitingForFirstDrawing_)
        return;
    waitingForFirstDrawing_ = false;
    player_.start();
}

void AnimatedPicture::paint(QPainter& painter, QPoint topLeft) const
{
    if (opaque_)
        painter.fillRect(QRect(topLeft, size()), Qt::black);
    painter.drawImage(topLeft, builder_.canvas());
}

void AnimatedPicture::setFrameChangedHandler(std::function<void()> handler)
{
    frameChanged_ = std::move(handler);
}

void AnimatedPicture::showNextFrame()
{
    builder_.advance();
    notifyChanged();
}

void AnimatedPicture::showFirstFrame()
{
    builder_.showFirst();
    notifyChanged();
}

void AnimatedPicture::notifyChanged() const
{
    if (frameChanged_)
        frameChanged_();
}

}  // namespace platform
