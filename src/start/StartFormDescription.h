#pragma once
// The start screen as data: its window, and its pictures from the bottom to
// the top followed by its two timers. Handlers are wired by the screen itself.
// The element names are the screen's names of old, kept because the pictures'
// files and the handlers are named after them; they say nothing of what each
// one shows, so here it is once: GIFImage1 the glowing eyes, GIFImage2 and 3
// the left and right torch, GIFImage4 the title, GIFImage6 the lightning;
// Image1 to Image4 the buttons Kalender, Shooter, Ende and Info; Timer1 draws
// whether a flash comes, Timer2 ends a flash.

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
