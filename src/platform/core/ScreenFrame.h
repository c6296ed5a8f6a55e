#pragma once
// What a screen and its elements need of the frame behind Platform: the
// display their windows live on, modal showing, a close that waits for the
// current event, a fresh look at the pointer's shape, and the painter of the
// display.

class QWidget;

namespace platform {

class DisplayPainter;
class Platform;
class Screen;

namespace frame {

QWidget* display(Platform& platform);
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
