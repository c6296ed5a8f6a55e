#pragma once
// The start screen as data: its window, and its pictures from the bottom to
// the top followed by its two timers. Handlers are wired by the screen itself.

#include "platform/DescribedElement.h"
#include "platform/Screen.h"

#include <vector>

class StartFormDescription {
public:
    // Where the lightning stands: above the screen between flashes, across its
    // top edge while a flash is shown.
    static constexpr int kLightningHiddenTop = -100;
    static constexpr int kLightningFlashTop = 22;

    static platform::Screen::Options window();
    static std::vector<platform::DescribedElement> elements();
};
