#pragma once
// The info dialog as data: its window, and in client coordinates its texts
// and links, the line under the notice and the Ok button, in that order.
// Handlers are wired by the dialog itself.

#include "platform/DescribedElement.h"
#include "platform/Screen.h"

#include <vector>

class Form2Description {
public:
    static platform::Screen::Options window();
    static std::vector<platform::DescribedElement> elements();
};
