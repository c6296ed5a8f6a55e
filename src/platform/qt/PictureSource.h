#pragma once
// What a picture element shows: a still bitmap or an animated picture. The
// element draws, hit-tests and switches the animation through this.

#include "platform/Types.h"

#include <QPainter>
#include <QSize>
#include <functional>
#include <memory>

namespace platform {

class Clock;

class PictureSource {
public:
    virtual ~PictureSource() = default;

    virtual QSize size() const = 0;
    virtual void paint(QPainter& painter, QPoint topLeft) const = 0;
    virtual bool isDrawnPoint(int x, int y) const = 0;

    virtual bool isAnimated() const { return false; }
    virtual bool animate() const { return false; }
    virtual void setAnimate(bool) {}
    virtual int frameOnShow() const { return 1; }
    virtual void noteDrawnInView() {}

    virtual Colour pixel(int x, int y) const;
    virtual void drawText(const std::string& text, const Font& font, int pointSize,
                          Colour background, int x, int y);

    // Called after the picture on show has changed, to have it redrawn.
    std::function<void()> onChanged;

    // Decodes the named picture of the program; ".gif" plays on `clock`.
    static std::unique_ptr<PictureSource> load(const QByteArray& bytes, bool gif, Clock& clock,
                                               bool animate);
};

}  // namespace platform
