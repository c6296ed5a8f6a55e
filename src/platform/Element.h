#pragma once
// A named element of a screen: label, picture, button, list, panel, line or
// timer. Its place is in its parent's coordinates (the screen's client area,
// or a panel's); it may lie partly or wholly outside, where nothing is seen.
// Elements are owned by their screen and live as long as it does.

#include "platform/Types.h"

#include <functional>
#include <string>

namespace platform {

class Canvas;
class ElementWidget;
class PictureSource;
class Screen;
class Surface;

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool contains(int x, int y) const
    {
        return x >= left && y >= top && x < left + width && y < top + height;
    }
};

class Element {
public:
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    virtual ~Element();

    const std::string& name() const { return name_; }
    // Gives the element another name; refused with an error when another
    // element of the screen carries it (compared without regard to case).
    void rename(const std::string& newName);

    int left() const { return rect().left; }
    int top() const { return rect().top; }
    int width() const { return rect().width; }
    int height() const { return rect().height; }
    const Rect& rect() const
    {
        settleSize();
        return rect_;
    }
    void setTop(int top) { moveTo(rect().left, top); }
    void moveTo(int left, int top);

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    Cursor cursor() const { return cursor_; }
    void setCursor(Cursor cursor) { cursor_ = cursor; }
    const std::string& hint() const { return hint_; }
    void setHint(std::string hint) { hint_ = std::move(hint); }

    Screen& screen() const { return screen_; }

    // Handlers: a press of any mouse button, and a click (primary button
    // pressed and released over the element).
    std::function<void(const MouseEvent&)> onMouseDown;
    std::function<void()> onClick;

protected:
    Element(Screen& screen, Surface* surface, std::string name, Rect rect);
    void resize(int width, int height);
    void repaint() const;  // asks the surface to redraw the element's rectangle
    // Asks the surface to redraw the part (x, y, width, height) of the
    // element, in the element's own coordinates.
    void repaintPart(int x, int y, int width, int height) const;
    Surface* surface() const { return surface_; }
    // Elements that are widgets follow their place and state by default.
    virtual void placeChanged();
    virtual void stateChanged();

private:
    friend class Screen;
    friend class ElementAccess;  // the platform's own pieces, behind it
    // An element whose size takes work to find out (a label sized to its
    // text) may leave it until its place is first read: it overrides this to
    // give the size through ElementAccess::takeLateSize then.
    virtual void settleSize() const {}

    // What the platform's drawing and input code asks of each kind of
    // element, through ElementAccess.
    // Draws the element at its place; only custom-drawn elements draw here.
    virtual void paint(Canvas&) const {}
    // The picture of a picture element, which the display painter draws at
    // the element's place over all of its rectangle, and tells when it was
    // drawn in view; other elements have none.
    virtual PictureSource* picture() const { return nullptr; }
    // Whether a press at (x, y) of the parent lands on this element.
    virtual bool hitTest(int x, int y) const { return rect().contains(x, y); }
    // The element's own widget, for elements that are widgets (list, push
    // button, panel); custom-drawn elements have none.
    virtual ElementWidget* widget() const { return nullptr; }

    void repaintRect(const Rect& rect) const;
    void setRect(const Rect& rect);
    // A ghost that jumps under a still pointer changes the pointer's shape.
    void noteChangeUnderPointer() const;

    Screen& screen_;
    Surface* surface_;
    std::string name_;
    mutable Rect rect_;  // mutable for a late size alone
    bool visible_ = true;
    bool enabled_ = true;
    Cursor cursor_ = Cursor::Standard;
    std::string hint_;
};

}  // namespace platform
