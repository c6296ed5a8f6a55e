// Where the session has no bus, the program names an address that fails at
// once instead of letting the D-Bus library start one; a bus the session has
// is left to be found.

#include "platform/core/SessionBus.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

enum class RuntimeFolder { None, WithoutBus, WithBusSocket, WithBusFile };

// A missing value and an empty one are different cases here: EmptyAddress sets the variable to
// nothing and expects it replaced, while UserBusInTheRuntimeFolder leaves it unset and expects it
// to stay so.
struct BusCase {
    const char* name;
    std::optional<QByteArray> address;  // none: the variable is unset
    RuntimeFolder runtime;
    std::optional<QByteArray> expected;  // none: still unset
};

// A listening socket's file stands for a running user bus.
void makeSocketAt(const QString& path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    // The path field has a fixed size. Strictly less leaves one byte of the zeroed address after
    // the copied path, so it stays terminated.
    ASSERT_LT(static_cast<std::size_t>(bytes.size()), sizeof address.sun_path);
    std::copy(bytes.begin(), bytes.end(), address.sun_path);
    // Binding is what creates the file, and listen is not called, so the file has the socket type
    // though nothing would accept a connection on it.
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(fd);  // the file stays
}

void setOrUnset(const char* variable, const std::optional<QByteArray>& value)
{
    if (value)
        qputenv(variable, *value);
    else
        qunsetenv(variable);
}

// The environment belongs to the whole process, so each case saves both variables before changing
// them and puts them back afterwards, even when an assertion ends the body early.
class SessionBusAddress : public testing::TestWithParam<BusCase> {
protected:
    void SetUp() override
    {
        savedAddress_ = environmentValue("DBUS_SESSION_BUS_ADDRESS");
        savedRuntime_ = environmentValue("XDG_RUNTIME_DIR");
    }
    void TearDown() override
    {
        setOrUnset("DBUS_SESSION_BUS_ADDRESS", savedAddress_);
        setOrUnset("XDG_RUNTIME_DIR", savedRuntime_);
    }
    static std::optional<QByteArray> environmentValue(const char* variable)
    {
        // qgetenv returns an empty array for an unset variable as well as for an empty one, so the
        // question whether it is set has to come first.
        if (!qEnvironmentVariableIsSet(variable))
            return std::nullopt;
        return qgetenv(variable);
    }
    // Each case gets a fresh fixture and so a fresh folder, which is deleted with its contents; no
    // "bus" file carries over to the next case.
    QTemporaryDir folder_;

private:
    std::optional<QByteArray> savedAddress_;
    std::optional<QByteArray> savedRuntime_;
};

TEST_P(SessionBusAddress, IsRefusedOnlyWhereTheSessionHasNoBus)
{
    const BusCase& c = GetParam();
    ASSERT_TRUE(folder_.isValid());
    const QString bus = QDir(folder_.path()).filePath(QStringLiteral("bus"));
    if (c.runtime == RuntimeFolder::WithBusSocket)
        makeSocketAt(bus);
    if (c.runtime == RuntimeFolder::WithBusFile) {
        QFile file(bus);
        // Opening for writing creates an empty regular file under the name a bus socket would
        // have, so only the file's type tells this case from WithBusSocket.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    setOrUnset("DBUS_SESSION_BUS_ADDRESS", c.address);
    // WithoutBus still names the folder, only with no "bus" in it; None removes the variable
    // itself.
    setOrUnset("XDG_RUNTIME_DIR",
               c.runtime == RuntimeFolder::None ? std::nullopt : std::optional(QFile::encodeName(folder_.path())));

    platform::refuseSessionBusAutolaunch();

    EXPECT_EQ(environmentValue("DBUS_SESSION_BUS_ADDRESS"), c.expected);
}

const QByteArray kUserAddress = "unix:path=/run/user/1000/bus";
const QByteArray kRefused = "disabled:";

INSTANTIATE_TEST_SUITE_P(
    Sessions, SessionBusAddress,
    testing::Values(
        BusCase{"AddressNamed", kUserAddress, RuntimeFolder::None, kUserAddress},
        BusCase{"UserBusInTheRuntimeFolder", std::nullopt, RuntimeFolder::WithBusSocket, std::nullopt},
        BusCase{"RuntimeFolderWithoutBus", std::nullopt, RuntimeFolder::WithoutBus, kRefused},
        BusCase{"NoRuntimeFolder", std::nullopt, RuntimeFolder::None, kRefused},
        BusCase{"BusThatIsNoSocket", std::nullopt, RuntimeFolder::WithBusFile, kRefused},
        BusCase{"EmptyAddress", QByteArray(""), RuntimeFolder::WithoutBus, kRefused}),
    [](const testing::TestParamInfo<BusCase>& info) { return std::string(info.param.name); });

}  // namespace
