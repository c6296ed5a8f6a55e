#pragma once
// What a picture element shows: a still bitmap or an animated picture. The
// element draws, hit-tests and switches the animation through this.

#include "platform/Types.h"

#include <QPainter>
#include <QSize>
#include <functional>
#include <memory>
#include <optional>

namespace platform {

class Clock;
class GifDecodingPool;

class PictureSource {
public:
    virtual ~PictureSource() = default;

    virtual QSize size() const = 0;
    // Draws the picture with its top-left corner at `topLeft`, over `beneath`
    // where given (the whole picture's rectangle in that colour first).
    virtual void paint(QPainter& painter, QPoint topLeft, std::optional<QColor> beneath) const = 0;
    virtual bool isDrawnPoint(int x, int y) const = 0;

    virtual bool isAnimated() const { return false; }
    virtual bool animate() const { return false; }
    virtual void setAnimate(bool) {}
    virtual int frameOnShow() const { return 1; }
    virtual void noteDrawnInView() {}

    virtual Colour pixel(int x, int y) const;
    virtual void drawText(const std::string& text, const Font& font, int pointSize,
                          Colour background, int x, int y);

    // Called after the picture on show has changed, with the part that may
    // have changed (in the picture's own coordinates), to have it redrawn.
    std::function<void(QRect changed)> onChanged;

    // The named picture of the program: a bitmap is decoded at once; ".gif"
    // plays on `clock`, decoded when first needed, and shares its decoding
    // with every other element of the same picture through `gifs`.
    static std::unique_ptr<PictureSource> load(const QByteArray& bytes, bool gif, Clock& clock,
                                               GifDecodingPool& gifs, bool animate);
};

}  // namespace platform
