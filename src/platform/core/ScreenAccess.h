#pragma once
// How the pieces of the platform reach what a screen keeps for the frame: its
// window, its elements, the steps the frame runs and the state of a modal
// showing. The program's screens see none of it; the frame does it for them.

#include "platform/Screen.h"

namespace platform {

class ScreenAccess {
public:
    static ScreenWindow& window(const Screen& screen) { return *screen.window_; }
    // In drawing order; a later one lies over the earlier ones.
    static const std::vector<std::unique_ptr<Element>>& elements(const Screen& screen)
    {
        return screen.elements_;
    }
    // Refused with an error when another element of the screen carries the name.
    static void renameElement(Screen& screen, Element& element, const std::string& newName)
    {
        screen.renameElement(element, newName);
    }

    // The steps; an error in one is reported and the frame goes on.
    static void deliverKey(Screen& screen, int keyCode) { screen.deliverKey(keyCode); }
    static void runShowStep(Screen& screen) { screen.runShowStep(); }
    static void runCloseStep(Screen& screen) { screen.runCloseStep(); }
    // Centres the screen on the display the first time it shows, when it asks for that.
    static void applyFirstShowPosition(Screen& screen) { screen.applyFirstShowPosition(); }

    // A modal screen's close waits for the end of the current event: it is
    // pending until then.
    static bool isModal(const Screen& screen) { return screen.modal_; }
    static void setModal(Screen& screen, bool modal) { screen.modal_ = modal; }
    static bool closePending(const Screen& screen) { return screen.closePending_; }
    static void setClosePending(Screen& screen, bool pending) { screen.closePending_ = pending; }
};

}  // namespace platform
