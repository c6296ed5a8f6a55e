#pragma once
// An animated GIF picture as a picture element shows it, decoded when first
// needed from a decoding it may share with other elements.

#include "platform/display/PictureSource.h"
#include "platform/picture/AnimatedPicture.h"

namespace platform {

class AnimatedSource final : public PictureSource {
public:
    AnimatedSource(std::shared_ptr<GifDecoding> gif, Clock& clock, bool animate);

    QSize size() const override { return picture_.size(); }
    void paint(QPainter& painter, QPoint topLeft, std::optional<QColor> beneath) const override;
    bool isDrawnPoint(int x, int y) const override { return picture_.isDrawnPoint(x, y); }
    bool isAnimated() const override { return true; }
    bool animate() const override { return picture_.animate(); }
    void setAnimate(bool on) override { picture_.setAnimate(on); }
    int frameOnShow() const override { return picture_.frameOnShow(); }
    void noteDrawnInView() override { picture_.noteDrawnInView(); }

private:
    AnimatedPicture picture_;
};

}  // namespace platform
