/*
 * Places a screen's surface in a window and routes the keyboard. keyPressEvent() translates the Qt
 * key, delivers it to the screen and, for Enter and Escape, lets pressDefaultOrCancel() look for a
 * button. That search and focusTarget() both walk the screen's elements in order and stop at the
 * first match.
 */
#include "platform/windows/ScreenWindow.h"

#include "platform/Platform.h"
#include "platform/Screen.h"
#include "platform/core/ElementAccess.h"
#include "platform/core/ScreenAccess.h"
#include "platform/core/ScreenFrame.h"
#include "platform/display/ElementWidget.h"
#include "platform/display/Surface.h"

#include <QKeyEvent>

namespace platform {
namespace {

// Merges both Enter keys into one code and passes values below 0x100 through, so the A key gives
// 0x41 with or without Shift. Other special keys become 0.
int keyCode(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Escape:
        return key::Escape;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return key::Enter;
    default:
        break;
    }
    const int k = event.key();
    return k < 0x100 ? k : 0;
}

}  // namespace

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
    for (const auto& element : ScreenAccess::elements(screen_)) {
        if (auto* button = dynamic_cast<PushButton*>(element.get()); button && button->isDefault())
            return &ElementAccess::widget(*button)->widget();
    }
    return surface_;
}

void ScreenWindow::pressDefaultOrCancel(bool isEnter) const
{
    for (const auto& element : ScreenAccess::elements(screen_)) {
        auto* button = dynamic_cast<PushButton*>(element.get());
        // A button that is hidden, disabled or without a handler does not end the search; a later
        // one may still match.
        if (!button || !button->visible() || !button->enabled() || !button->onClick)
            continue;
        if (isEnter ? button->isDefault() : button->isCancel()) {
            // Running a copy keeps the handler alive even if the click replaces onClick or removes
            // the button.
            auto handler = button->onClick;
            frame::runGuarded(screen_.platform(), [&] { handler(); });
            return;
        }
    }
}

}  // namespace platform

namespace platform {

void ScreenWindow::keyPressEvent(QKeyEvent* event)
{
    const int code = keyCode(*event);
    ScreenAccess::deliverKey(screen_, code);
    if (code == key::Enter || code == key::Escape)
        pressDefaultOrCancel(code == key::Enter);
    // Accepted even when the code is 0, so the key does not travel on to the parent widget.
    event->accept();
}

}  // namespace platform
