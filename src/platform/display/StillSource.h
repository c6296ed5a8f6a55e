/*
 * Ties a StillPicture to the PictureSource interface, keeping the defaults for animation, so it
 * reports frame 1 and ignores being switched.
 */
#pragma once
// A still bitmap picture as a picture element shows it.

#include "platform/display/PictureSource.h"
#include "platform/picture/StillPicture.h"

namespace platform {

class StillSource final : public PictureSource {
public:
    explicit StillSource(const QByteArray& bmp);

    QSize size() const override { return picture_.size(); }
    void paint(QPainter& painter, QPoint topLeft, std::optional<QColor> beneath) const override;
    bool isDrawnPoint(int x, int y) const override;
    Colour pixel(int x, int y) const override;
    void drawText(const std::string& text, const Font& font, int pointSize, Colour background,
                  int x, int y) override;

private:
    // Its changed handler captures this object's address, so the object must not be moved.
    StillPicture picture_;
};

}  // namespace platform
