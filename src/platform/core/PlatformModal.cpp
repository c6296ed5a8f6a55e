// The modal side of PlatformImpl: nested loops, the input gate, close requests.

#include "platform/core/PlatformImpl.h"

#include "platform/Screen.h"
#include "platform/core/ScreenAccess.h"
#include "platform/core/Surroundings.h"
#include "platform/display/HostWindow.h"
#include "platform/windows/ScreenWindow.h"

#include <QApplication>
#include <QEventLoop>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QTimer>

namespace platform {
namespace {

// Alt+Enter counts with the main Return key as well as the keypad's Enter.
bool isHostKey(const QKeyEvent& event)
{
    const bool altEnter = (event.modifiers() & Qt::AltModifier)
        && (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter);
    return event.key() == Qt::Key_F11 || altEnter;
}

// Painting, timers and the like are not listed, so a window behind a modal one goes on drawing
// while its input, tool tips included, is held back.
bool isInputEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::ToolTip:
        return true;
    default:
        return false;
    }
}

}  // namespace

WindowFrame* PlatformImpl::activeWindow() const
{
    if (!modals_.empty())
        return modals_.back().window;
    return mainWindow ? &ScreenAccess::window(*mainWindow) : nullptr;
}

void PlatformImpl::activate(WindowFrame& window, QWidget* focus)
{
    // The host window, its scene and the display's proxy must all hold the
    // focus, or the first key after a window opens would only move it there.
    host_->activateWindow();
    host_->setFocus(Qt::ActiveWindowFocusReason);
    host_->scene()->setFocusItem(host_->proxy(), Qt::ActiveWindowFocusReason);
    QWidget* target = focus ? focus : window.client();
    if (target)
        target->setFocus(Qt::ActiveWindowFocusReason);
}

void PlatformImpl::runModal(WindowFrame& window, ModalInfo info, QWidget* focus)
{
    ensureHostShown();
    // At the end of a session nobody would answer: a box or prompt opened now
    // is as good as cancelled.
    if (ending_ || terminating_)
        return;
    QEventLoop loop;
    // The focus is noted before activate() moves it. The entry's copy of info still lacks window
    // and showing, which are set below for modalOpened().
    modals_.push_back({&window, &loop, info, QApplication::focusWidget()});
    window.show();
    window.raise();
    activate(window, focus);
    refreshPointerShape();
    info.window = &window;
    info.showing = &loop;
    // The zero timer fires only once an event loop runs, so modalOpened() can answer the window
    // from inside it.
    QTimer::singleShot(0, this, [this, info] { modalOpened(info); });
    loop.exec();
    window.hide();
    // Copied out because pop_back() destroys the entry; the pointer is null if that widget has
    // died meanwhile.
    const QPointer<QWidget> previousFocus = modals_.back().previousFocus;
    modals_.pop_back();
    if (WindowFrame* top = activeWindow())
        activate(*top, previousFocus && windowOf(previousFocus) == top ? previousFocus.data() : nullptr);
    refreshPointerShape();
    // At the session's end each window that closes asks for the next one's close, until the main
    // window's turn comes.
    if (terminating_)
        QTimer::singleShot(0, this, [this] { routeCloseRequest(); });
}

void PlatformImpl::endModal(const WindowFrame& window)
{
    // Only the loop is told to exit; runModal() then hides the window and removes its entry. A
    // loop with others nested in it returns after those have.
    for (const ModalEntry& entry : modals_) {
        if (entry.window == &window)
            entry.loop->exit();
    }
}

void PlatformImpl::modalOpened(ModalInfo info)
{
    const bool stillOpen = !modals_.empty() && modals_.back().window == info.window;
    if (!stillOpen || ending_)
        return;
    surroundings_->modalOpened(info);
}

void PlatformImpl::showScreenModal(Screen& screen)
{
    ModalInfo info;
    info.kind = ModalKind::Screen;
    info.caption = QString::fromStdString(screen.caption());
    info.screen = &screen;
    info.reject = [&screen] { screen.close(); };
    info.accept = info.reject;
    ScreenAccess::setModal(screen, true);
    // Cleared before the show step, so that a close requested during that step is kept and carried
    // out once the loop runs.
    ScreenAccess::setClosePending(screen, false);
    ScreenAccess::runShowStep(screen);
    ScreenAccess::applyFirstShowPosition(screen);
    ScreenWindow& window = ScreenAccess::window(screen);
    runModal(window, info, window.focusTarget());
    ScreenAccess::setModal(screen, false);
    ScreenAccess::setClosePending(screen, false);
}

void PlatformImpl::requestPendingClose(Screen& screen)
{
    ScreenAccess::setClosePending(screen, true);
    // Two requests within one event queue two calls, but the first clears the flag and the second
    // returns, so the close step runs once.
    QTimer::singleShot(0, this, [this, &screen] {
        if (ending_ || !ScreenAccess::isModal(screen) || !ScreenAccess::closePending(screen))
            return;
        ScreenAccess::setClosePending(screen, false);
        ScreenAccess::runCloseStep(screen);
        endModal(ScreenAccess::window(screen));
    });
}

void PlatformImpl::routeCloseRequest()
{
    if (ending_)
        return;
    if (!modals_.empty()) {
        modals_.back().info.reject();
        return;
    }
    if (mainWindow)
        mainWindow->close();
}

bool PlatformImpl::eventFilter(QObject* watched, QEvent* event)
{
    noteFirstFrame(watched, *event);
    if (!isInputEvent(event->type()) || !watched->isWidgetType())
        return false;
    // Tested ahead of the modal check, so full screen can be switched while a box is open.
    if (event->type() == QEvent::KeyPress && isHostKey(static_cast<QKeyEvent&>(*event))) {
        host_->toggleFullScreen();
        return true;
    }
    WindowFrame* window = windowOf(watched);
    // Widgets outside every window frame keep their input.
    if (!window)
        return false;
    return window != activeWindow();  // another window is modal: this one takes no input
}

}  // namespace platform
