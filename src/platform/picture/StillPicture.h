#pragma once
// A still bitmap picture: always drawn opaque. The calendar reads one of its
// pixels and writes a day number onto it; what is written stays for the run.

#include "platform/picture/ScaledImageCache.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QSize>
#include <functional>
#include <optional>
#include <string>

class QPainter;

namespace platform {

class StillPicture {
public:
    // Raises platform::Error when the bytes are no readable bitmap.
    explicit StillPicture(const QByteArray& bmp);

    QSize size() const { return image_.size(); }
    const QImage& image() const { return image_; }

    // The colour at a point counted from the top-left corner; raises
    // platform::Error for a point outside the picture.
    QRgb pixel(int x, int y) const;

    // Writes `text` (UTF-8) with the top-left corner of its text cell at
    // `topLeft`: the whole cell is filled with `background` first. The size is
    // in points at 96 dots per inch, whatever the screen's own density.
    void drawText(const std::string& text, const std::string& family, int pointSize,
                  const QColor& textColour, const QColor& background, QPoint topLeft);

    // Draws the picture with its top-left corner at `topLeft`, over `beneath`
    // where given.
    void paint(QPainter& painter, QPoint topLeft, std::optional<QColor> beneath = std::nullopt) const;

    // Called after every change of the picture's pixels.
    void setChangedHandler(std::function<void()> handler);

private:
    QImage image_;
    std::function<void()> changed_;
    ScaledImageCache scaled_;  // the picture at the view's scale
};

}  // namespace platform
