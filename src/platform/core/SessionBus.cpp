#include "platform/core/SessionBus.h"

#include <QByteArray>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr const char* kAddressVariable = "DBUS_SESSION_BUS_ADDRESS";
// No transport of that name exists, so connecting fails without a helper.
constexpr const char* kRefusedAddress = "disabled:";

// The bus of a user session, which the D-Bus library finds by itself: a
// socket of this user's named "bus" in the runtime folder.
bool userBusExists()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return false;
    struct stat found {};
    const QByteArray path = runtime + "/bus";
    return lstat(path.constData(), &found) == 0 && S_ISSOCK(found.st_mode) && found.st_uid == getuid();
}

}  // namespace

void refuseSessionBusAutolaunch()
{
    // An empty address counts as none for the D-Bus library.
    if (!qEnvironmentVariableIsEmpty(kAddressVariable) || userBusExists())
        return;
    qputenv(kAddressVariable, kRefusedAddress);
}

}  // namespace platform
