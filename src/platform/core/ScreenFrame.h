#pragma once
// What a screen and its elements need of the frame behind Platform: the
// display their windows live on, the guard around their steps and handlers,
// the main window, modal showing, a close that waits for the current event, a
// fresh look at the pointer's shape, and the painter of the display.

#include <functional>

class QWidget;

namespace platform {

class DisplayPainter;
class Platform;
class Screen;

namespace frame {

QWidget* display(Platform& platform);
// Runs a step or handler; an error escaping it is shown in the error box.
void runGuarded(Platform& platform, const std::function<void()>& step);
// The screen whose close ends the program; nullptr before the program names it.
Screen* mainWindow(Platform& platform);
// Returns when the screen has closed.
void showModal(Platform& platform, Screen& screen);
// The close of a modal screen happens after the current event.
void requestPendingClose(Platform& platform, Screen& screen);
// Something under the pointer may have changed (moved, shown, hidden, opened, closed).
void refreshPointerShape(Platform& platform);
// What repaints the display's surfaces; it lasts as long as the platform.
const DisplayPainter& displayPainter(Platform& platform);

}  // namespace frame
}  // namespace platform
