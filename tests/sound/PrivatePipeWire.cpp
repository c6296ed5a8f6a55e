/*
 * Runs a private sound stack as child processes inside a temporary folder. The constructor lays
 * out the folders and the sink's configuration, which must be on disk before start() launches the
 * daemons that read it. Daemons and clients alike get the same environment(), whose paths all lead
 * into that folder. Clients started through run() also serve as the readiness checks that start()
 * polls.
 */
#include "PrivatePipeWire.h"

#include "EventLoopWait.h"

#include <QProcessEnvironment>

#include <filesystem>
#include <fstream>

namespace soundtest {
namespace {

// The sink and a clock at the rate of the program's sounds: nothing is
// resampled on the way to the recording.
constexpr const char* kSinkConfiguration = R"(
context.properties = {
    default.clock.rate = 44100
    default.clock.allowed-rates = [ 44100 ]
}
context.objects = [
    { factory = adapter
      args = {
          factory.name = support.null-audio-sink
          node.name = wh_pipewire_null
          node.description = "Null sink of a test"
          media.class = Audio/Sink
          audio.position = [ FL FR ]
          audio.rate = 44100
          object.linger = true
      }
    }
]
)";

}  // namespace

PrivatePipeWire::PrivatePipeWire(bool withPulseServer) : withPulseServer_(withPulseServer)
{
    const auto& root = folder_.path();
    std::filesystem::create_directories(root / "runtime");
    // Mode 0700, as the XDG rules demand of a runtime folder.
    std::filesystem::permissions(root / "runtime", std::filesystem::perms::owner_all);
    std::filesystem::create_directories(root / "config" / "pipewire" / "pipewire.conf.d");
    std::filesystem::create_directories(root / "state");
    // A fragment in pipewire.conf.d adds to the stock configuration instead of replacing it. The
    // temporary stream closes at the end of the statement, so the text is written out by then.
    std::ofstream(root / "config" / "pipewire" / "pipewire.conf.d" / "wh-null-sink.conf") << kSinkConfiguration;
}

PrivatePipeWire::~PrivatePipeWire()
{
    // Goes from index 0 up while start() fills the array from index 3 down, so clients end before
    // the daemons they are connected to.
    for (auto& daemon : daemons_) {
        if (daemon.state() == QProcess::NotRunning)
            continue;
        daemon.terminate();
        if (!daemon.waitForFinished(5000)) {
            daemon.kill();
            daemon.waitForFinished(5000);
        }
    }
}

std::string PrivatePipeWire::runtimeFolder() const
{
    return (folder_.path() / "runtime").string();
}

std::string PrivatePipeWire::busAddress() const
{
    return "unix:path=" + runtimeFolder() + "/bus";
}

std::string PrivatePipeWire::pulseAddress() const
{
    return "unix:" + runtimeFolder() + "/pulse/native";
}

QProcessEnvironment PrivatePipeWire::environment() const
{
    const auto folder = QString::fromStdString(folder_.path().string());
    // Starts from the inherited environment so that PATH and the like still hold. PULSE_SERVER is
    // set even without a PulseAudio server, so a client fails rather than reaching the user's own.
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtimeFolder()));
    environment.insert("XDG_CONFIG_HOME", folder + "/config");
    environment.insert("XDG_STATE_HOME", folder + "/state");
    environment.insert("HOME", folder);
    environment.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromStdString(busAddress()));
    environment.insert("PULSE_SERVER", QString::fromStdString(pulseAddress()));
    return environment;
}

bool PrivatePipeWire::start()
{
    // A failed step skips the rest, and what already runs is left to the destructor. The bus
    // socket is awaited because a launched process may not be listening yet.
    const bool started =
        startDaemon(daemons_[3], "dbus-daemon",
                    {"--session", "--nofork", "--nopidfile",
                     "--address=" + QString::fromStdString(busAddress())})
        && waitFor([this] { return std::filesystem::exists(runtimeFolder() + "/bus"); }, 10000)
        && startDaemon(daemons_[2], "pipewire", {})
        && startDaemon(daemons_[1], "wireplumber", {})
        && (!withPulseServer_ || startDaemon(daemons_[0], "pipewire-pulse", {}));
    if (!started)
        return false;
    // Launching proves little, so clients ask until they get an answer. One attempt may itself
    // block for up to 10 seconds in run().
    return waitFor([this] { return sinkIsThere(); }, 20000)
           && (!withPulseServer_ || waitFor([this] { return !run("pactl", {"info"}).isEmpty(); }, 20000));
}

bool PrivatePipeWire::startDaemon(QProcess& process, const QString& program, const QStringList& arguments)
{
    const auto log = QString::fromStdString((folder_.path() / (program.toStdString() + ".log")).string());
    process.setProcessEnvironment(environment());
    process.setStandardOutputFile(log);
    // Append, since opening the shared log afresh would truncate it.
    process.setStandardErrorFile(log, QIODevice::Append);
    process.start(program, arguments);
    return process.waitForStarted(5000);
}

bool PrivatePipeWire::sinkIsThere() const
{
    // A failed listing is empty and so counts as no sink yet. The name must match node.name in the
    // configuration above.
    return run("pw-cli", {"ls", "Node"}).contains(sinkName);
}

QByteArray PrivatePipeWire::run(const QString& program, const QStringList& arguments) const
{
    QProcess process;
    startClient(process, program, arguments);
    // Also covers a program that could not be started.
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// Does not wait: the caller owns the process and sees to its end.
void PrivatePipeWire::startClient(QProcess& process, const QString& program, const QStringList& arguments) const
{
    process.setProcessEnvironment(environment());
    process.start(program, arguments);
}

}  // namespace soundtest
