#pragma once
// A still bitmap picture: always drawn opaque. The calendar reads one of its
// pixels and writes a day number onto it; what is written stays for the run.

#include "platform/picture/PictureSource.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QSize>
#include <string>

namespace platform {

class StillPicture final : public PictureSource {
public:
    // Raises platform::Error when the bytes are no readable bitmap.
    explicit StillPicture(const QByteArray& bmp);

    QSize size() const override { return image_.size(); }
    const QImage& image() const { return image_; }

    // The colour at a point counted from the top-left corner; raises
    // platform::Error for a point outside the picture.
    QRgb pixel(int x, int y) const override;
    // Every point inside the picture is drawn.
    bool isDrawnPoint(int x, int y) const override { return image_.rect().contains(x, y); }

    // Writes `text` (UTF-8) with the top-left corner of its text cell at
    // `topLeft`: the whole cell is filled with `background` first. The size is
    // in points at 96 dots per inch, whatever the screen's own density. The
    // whole picture counts as changed.
    void drawText(const std::string& text, const std::string& family, int pointSize,
                  const QColor& textColour, const QColor& background, QPoint topLeft) override;

private:
    OnShow onShow() const override { return {image_, 0, false}; }

    QImage image_;
};

}  // namespace platform
