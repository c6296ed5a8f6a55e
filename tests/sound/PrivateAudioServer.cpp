/*
 * Runs a PulseAudio daemon as a child process, with its folders and socket inside a temporary
 * folder. Starting it sets up the environment, launches it and polls with pactl until it answers
 * or exits. The socket path stays the same for the object's lifetime, so clients can use one
 * address across a stop and a new start.
 */
#include "PrivateAudioServer.h"

#include "EventLoopWait.h"

#include <QProcessEnvironment>

#include <filesystem>

namespace soundtest {

PrivateAudioServer::PrivateAudioServer()
{
    for (const char* sub : {"runtime", "state", "config"})
        std::filesystem::create_directories(folder_.path() / sub);
    std::filesystem::permissions(folder_.path() / "runtime", std::filesystem::perms::owner_all);
}

PrivateAudioServer::~PrivateAudioServer()
{
    stop();
}

std::string PrivateAudioServer::address() const
{
    // Must name the same socket that start() passes to the native protocol module.
    return "unix:" + (folder_.path() / "runtime" / "native").string();
}

bool PrivateAudioServer::start()
{
    // Every folder the server may write into is our temporary one.
    const auto folder = QString::fromStdString(folder_.path().string());
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", folder + "/runtime");
    environment.insert("PULSE_RUNTIME_PATH", folder + "/runtime");
    environment.insert("PULSE_STATE_PATH", folder + "/state");
    environment.insert("XDG_CONFIG_HOME", folder + "/config");
    environment.insert("HOME", folder);
    // An inherited PULSE_SERVER would point to some other server.
    environment.remove("PULSE_SERVER");
    server_.setProcessEnvironment(environment);
    server_.setStandardOutputFile(folder + "/server.log");
    // Standard output truncates the log at each start; errors are appended to the same file, so
    // neither stream wipes the other.
    server_.setStandardErrorFile(folder + "/server.log", QIODevice::Append);
    // The option -n skips the default startup script, leaving just the modules loaded here, and an
    // idle time of -1 keeps the server up without clients.
    server_.start("pulseaudio",
                  {"--daemonize=no", "--system=false", "--exit-idle-time=-1", "--use-pid-file=false",
                   "--disable-shm=true", "-n",
                   "--load=module-null-sink sink_name=wh_own rate=44100 channels=2",
                   "--load=module-native-protocol-unix auth-anonymous=1 socket=" + folder + "/runtime/native"});
    if (!server_.waitForStarted(5000))
        return false;
    // The wait also ends when the process exits, so a last query tells a working server from a
    // dead one.
    return waitFor([this] { return answers() || server_.state() == QProcess::NotRunning; }, 10000)
           && answers();
}

void PrivateAudioServer::stop()
{
    if (server_.state() == QProcess::NotRunning)
        return;
    server_.terminate();
    // A server that ignores the polite request for 5 seconds is killed, then waited for so that
    // the process is reaped.
    if (!server_.waitForFinished(5000)) {
        server_.kill();
        server_.waitForFinished(5000);
    }
}

bool PrivateAudioServer::answers() const
{
    QProcess pactl;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PULSE_SERVER", QString::fromStdString(address()));
    pactl.setProcessEnvironment(environment);
    pactl.start("pactl", {"info"});
    return pactl.waitForFinished(2000) && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
}

}  // namespace soundtest
