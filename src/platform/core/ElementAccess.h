#pragma once
// How the pieces of the platform reach what an element keeps for them. The
// program's screens see none of it.

#include "platform/Element.h"

namespace platform {

class ElementAccess {
public:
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
