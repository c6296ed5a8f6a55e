#pragma once
// The window of a screen: its frame (none for the full screens) and the
// surface on which its elements are drawn.

#include "platform/windows/WindowFrame.h"

namespace platform {

class Screen;
class Surface;

class ScreenWindow final : public WindowFrame {
public:
    ScreenWindow(Screen& screen, QWidget* display, bool framed, const QString& caption, QColor background);

    Screen& screen() const { return screen_; }
    Surface& surface() const { return *surface_; }
    // The widget that takes the keyboard when the screen is shown.
    QWidget* focusTarget() const;
    // Enter runs the default push button, Escape the cancel button, if any.
    void pressDefaultOrCancel(bool isEnter) const;

protected:
    // Keys that no element took come here: the screen's key step sees them,
    // then Enter and Escape go to the default and cancel buttons.
    void keyPressEvent(QKeyEvent* event) override;

private:
    Screen& screen_;
    Surface* surface_;
};

}  // namespace platform
