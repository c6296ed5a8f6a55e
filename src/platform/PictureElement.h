#pragma once
// A picture element: an animated GIF picture or a still bitmap, drawn once,
// unscaled, from its top-left corner; its size is its picture's size. Pictures
// are the program's own, embedded in it and named by their path below the
// picture folder ("game/hase7.gif", "calendar/tuerimage.bmp").

#include "platform/Element.h"

#include <memory>

namespace platform {

class PictureSource;

struct PictureSpec {
    std::string name;
    int left = 0;
    int top = 0;
    std::string picture;  // ".gif": animated, ".bmp": still (opaque)
    bool animate = false;  // animated pictures: the animation switch at start
    bool visible = true;
    bool enabled = true;
    Cursor cursor = Cursor::Standard;
    std::string hint;
};

class PictureElement final : public Element {
public:
    PictureElement(Screen& screen, Surface* surface, const PictureSpec& spec);
    ~PictureElement() override;

    bool isAnimated() const;
    bool animate() const;
    // On: plays from frame 1 at once. Off: stops; frame 1 comes back on show
    // unless the last frame is on show, which stays.
    void setAnimate(bool on);
    // Frame on show, counted from 1 (still pictures: always 1).
    int frameOnShow() const;

    // Whether (x, y), in the element's own coordinates, is a drawn point of
    // the picture as it is on show now (inside and not transparent).
    bool isDrawnPoint(int x, int y) const;

    // Still pictures only: read one pixel; write a text whose cell is first
    // filled with `background`. `pointSize` at 96 dpi. The change shows at once.
    Colour pixel(int x, int y) const;
    void drawText(const std::string& text, const Font& font, int pointSize, Colour background,
                  int x, int y);

private:
    PictureSource* picture() const override { return source_.get(); }

    std::unique_ptr<PictureSource> source_;
};

}  // namespace platform
