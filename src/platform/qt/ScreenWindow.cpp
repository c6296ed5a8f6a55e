/*
 * Puts a screen's surface into a window frame and finds the button that Enter or the cancel key
 * acts on. Both searches walk the screen's elements in order, and the first match wins.
 */
#include "platform/qt/ScreenWindow.h"

#include "platform/Platform.h"
#include "platform/Screen.h"
#include "platform/qt/Surface.h"

namespace platform {

ScreenWindow::ScreenWindow(Screen& screen, QWidget* display, bool framed, const QString& caption,
                           QColor background)
    : WindowFrame(display, framed, caption), screen_(screen)
{
    surface_ = new Surface(screen.platform(), this, background);
    setClient(surface_);
    onCloseBox = [this] { screen_.close(); };
}

QWidget* ScreenWindow::focusTarget() const
{
    for (const auto& element : screen_.elements()) {
        if (auto* button = dynamic_cast<PushButton*>(element.get()); button && button->isDefault())
            return button->widget();
    }
    return surface_;
}

void ScreenWindow::pressDefaultOrCancel(bool isEnter) const
{
    for (const auto& element : screen_.elements()) {
        auto* button = dynamic_cast<PushButton*>(element.get());
        // A button that cannot act is passed over, so a later match can still take the key.
        if (!button || !button->visible() || !button->enabled() || !button->onClick)
            continue;
        if (isEnter ? button->isDefault() : button->isCancel()) {
            // The copy keeps the callable alive while it runs, even if it replaces onClick or
            // destroys the button.
            auto handler = button->onClick;
            screen_.platform().runGuarded([&] { handler(); });
            return;
        }
    }
}

}  // namespace platform
