#pragma once
// A still bitmap picture, drawn opaque; the calendar reads one of its pixels
// and writes text onto it.

#include "platform/qt/PictureSource.h"

#include <QImage>

namespace platform {

class StillSource final : public PictureSource {
public:
    explicit StillSource(QImage image);

    QSize size() const override { return image_.size(); }
    void paint(QPainter& painter, QPoint topLeft) const override;
    bool isDrawnPoint(int x, int y) const override;
    Colour pixel(int x, int y) const override;
    void drawText(const std::string& text, const Font& font, int pointSize, Colour background,
                  int x, int y) override;

private:
    QImage image_;
};

}  // namespace platform
