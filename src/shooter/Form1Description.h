#pragma once
// The game screen as data: its window and its elements in creation order,
// with places, sizes, pictures, fonts, colours, cursors and start states.
// Handlers are wired by the screen itself.

#include "platform/DescribedElement.h"
#include "platform/Screen.h"

#include <vector>

class Form1Description {
public:
    static platform::Screen::Options window();
    static std::vector<platform::DescribedElement> elements();
};
