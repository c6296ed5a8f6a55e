#pragma once
// What a picture element shows, as the pictures themselves offer it: an
// animated GIF picture (AnimatedPicture) or a still bitmap (StillPicture).
// The element hit-tests, switches the animation and writes onto a still
// picture through this; the display painter (DisplayPainter) draws it and
// says what lies beneath it.
//
// Every picture keeps its own scaled copies (ScaledImageCache), so drawing it
// again at the same scale puts down pixels already scaled. All calls are
// made on the event thread.

#include "platform/picture/ScaledImageCache.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class Clock;
class GifDecodingPool;

class PictureSource {
public:
    virtual ~PictureSource() = default;
    PictureSource(const PictureSource&) = delete;
    PictureSource& operator=(const PictureSource&) = delete;

    // The named picture of the program: a bitmap is decoded at once; ".gif"
    // plays on `clock`, decoded when first needed, and shares its decoding
    // with every other element of the same picture through `gifs`.
    static std::unique_ptr<PictureSource> load(const QByteArray& bytes, bool gif, Clock& clock,
                                               GifDecodingPool& gifs, bool animate);

    virtual QSize size() const = 0;
    // Inside the picture and not transparent in the picture on show.
    virtual bool isDrawnPoint(int x, int y) const = 0;

    // Draws the picture on show unscaled, its top-left corner at `topLeft`,
    // over `beneath` where given (the whole picture's rectangle in that
    // colour first). A picture drawn opaque lies on black, whatever lies
    // beneath.
    void paint(QPainter& painter, QPoint topLeft, std::optional<QColor> beneath = std::nullopt) const;

    // Animated pictures only; a still picture stands still on its one frame.
    virtual bool isAnimated() const { return false; }
    virtual bool animate() const { return false; }
    virtual void setAnimate(bool) {}
    virtual int frameOnShow() const { return 1; }  // 1-based
    // Called by the screen whenever it paints the area where the picture lies
    // (shown or not): an animated picture whose switch was on from the start
    // starts playing at the first.
    virtual void noteDrawnInView() {}

    // Still pictures only: the colour at a point, and a text written onto the
    // picture in a cell filled with `background` first (`pointSize` at 96
    // dpi). An animated picture answers black and ignores the text.
    virtual QRgb pixel(int x, int y) const;
    virtual void drawText(const std::string& text, const std::string& family, int pointSize,
                          const QColor& textColour, const QColor& background, QPoint topLeft);

    // Called after every change of the picture on show with the part of the
    // picture that may have changed (in its own coordinates; empty where no
    // point did), so that the screen can repaint it.
    void setChangedHandler(std::function<void(QRect changed)> handler);

protected:
    PictureSource() = default;

    // The picture on show: its pixels, the frame of an animation they are
    // (0 for a still picture) and whether they are drawn opaque on black.
    struct OnShow {
        const QImage& image;
        int frame;
        bool onBlack;
    };
    virtual OnShow onShow() const = 0;
    void notifyChanged(const QRect& changed) const;

private:
    std::function<void(QRect)> changed_;
    ScaledImageCache scaled_;  // the picture on show at the view's scale
};

}  // namespace platform
