/*
 * Asks for the bus, then the fonts, and drops both answers: the asking does the work.
 */
#include "platform/core/ToolkitWarmUp.h"

#include <QDBusConnection>
#include <QFontDatabase>
#include <QStringList>

namespace platform {

ToolkitWarmUp::ToolkitWarmUp()
    : thread_([] {
          (void)QDBusConnection::sessionBus().isConnected();
          (void)QFontDatabase::families();
      })
{
}

ToolkitWarmUp::~ToolkitWarmUp()
{
    // Destroying a thread still joinable would end the program.
    thread_.join();
}

}  // namespace platform
