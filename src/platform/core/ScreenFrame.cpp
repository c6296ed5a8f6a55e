/*
 * Forwards each call to the PlatformImpl that PlatformAccess finds behind the Platform, so callers
 * need not include that class; nothing is kept here between calls.
 */
#include "platform/core/ScreenFrame.h"

#include "platform/core/PlatformAccess.h"
#include "platform/display/HostWindow.h"

namespace platform::frame {

QWidget* display(Platform& platform)
{
    return PlatformAccess::impl(platform).display();
}

void runGuarded(Platform& platform, const std::function<void()>& step)
{
    PlatformAccess::impl(platform).runGuarded(step);
}

Screen* mainWindow(Platform& platform)
{
    // Read afresh at each call, so a main window named later is seen by the next caller.
    return PlatformAccess::impl(platform).mainWindow;
}

void showModal(Platform& platform, Screen& screen)
{
    PlatformAccess::impl(platform).showScreenModal(screen);
}

void requestPendingClose(Platform& platform, Screen& screen)
{
    PlatformAccess::impl(platform).requestPendingClose(screen);
}

void refreshPointerShape(Platform& platform)
{
    PlatformAccess::impl(platform).refreshPointerShape();
}

const DisplayPainter& displayPainter(Platform& platform)
{
    // The painter is reached through the host window and handed out by reference.
    return PlatformAccess::impl(platform).host().painter();
}

}  // namespace platform::frame
