#pragma once
// How the pieces of the platform reach what an element keeps for them: what
// the display painter asks of it to draw it, what a surface asks to route a
// press, its widget, and a label's late size. The program's screens see none
// of it.

#include "platform/Element.h"
#include "platform/Panel.h"

namespace platform {

class ElementAccess {
public:
    // The element's own drawing at its place (see Element::paint).
    static void paint(const Element& element, Canvas& canvas) { element.paint(canvas); }
    // A picture element's picture, which the display painter draws itself.
    static PictureSource* picture(const Element& element) { return element.picture(); }
    // Whether a press at (x, y) of the parent lands on the element.
    static bool hitTest(const Element& element, int x, int y) { return element.hitTest(x, y); }

    // The element's own widget; none for custom-drawn elements.
    static ElementWidget* widget(const Element& element) { return element.widget(); }
    // The surface a panel's children draw on.
    static Surface* childSurface(const Panel& panel) { return panel.childSurface_; }

    // The size of an element that left it until its place was first read
    // (a label sized to its text). Nobody has seen the old size, so nothing
    // is repainted.
    static void takeLateSize(const Element& element, int width, int height)
    {
        element.rect_.width = width;
        element.rect_.height = height;
    }
};

}  // namespace platform
