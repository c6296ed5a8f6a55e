/*
 * Leaves painting to its AnimatedPicture and passes that picture's frame changes on to onChanged.
 */
#include "platform/display/AnimatedSource.h"

namespace platform {

AnimatedSource::AnimatedSource(std::shared_ptr<GifDecoding> gif, Clock& clock, bool animate)
    : picture_(std::move(gif), clock, animate)
{
    picture_.setFrameChangedHandler([this](QRect changed) {
        // Tested at each change, so onChanged may be set after construction or stay empty.
        if (onChanged)
            onChanged(changed);
    });
}

void AnimatedSource::paint(QPainter& painter, QPoint topLeft, std::optional<QColor> beneath) const
{
    picture_.paint(painter, topLeft, beneath);
}

}  // namespace platform
