#pragma once
// A PipeWire of one test's own, as a desktop without a sound card runs it:
// pipewire, its session manager and, when asked, its PulseAudio server, with
// their own runtime folder and session bus and one null sink at 44.1 kHz,
// so that what plays on it is recorded sample for sample. Stopped when it
// goes out of scope.

#include "TempFolder.h"

#include <QProcess>

#include <array>
#include <string>

namespace soundtest {

class PrivatePipeWire {
public:
    static constexpr const char* sinkName = "wh_pipewire_null";

    explicit PrivatePipeWire(bool withPulseServer);
    ~PrivatePipeWire();
    PrivatePipeWire(const PrivatePipeWire&) = delete;
    PrivatePipeWire& operator=(const PrivatePipeWire&) = delete;

    // Starts it all and waits until the sink is there (and the PulseAudio
    // server answers); false when that does not happen.
    bool start();

    // What a client's XDG_RUNTIME_DIR, DBUS_SESSION_BUS_ADDRESS and
    // PULSE_SERVER are set to for reaching it (the last names a socket that
    // does not exist without the PulseAudio server).
    std::string runtimeFolder() const;
    std::string busAddress() const;
    std::string pulseAddress() const;

    // Runs a client program of PipeWire's or PulseAudio's against it and
    // returns what it wrote; empty when it failed.
    QByteArray run(const QString& program, const QStringList& arguments) const;
    // Starts `process` running a client program against it.
    void startClient(QProcess& process, const QString& program, const QStringList& arguments) const;

private:
    QProcessEnvironment environment() const;
    bool startDaemon(QProcess& process, const QString& program, const QStringList& arguments);
    bool sinkIsThere() const;

    bool withPulseServer_;
    TempFolder folder_;
    // Stopped in the opposite order: the PulseAudio server, the session
    // manager, PipeWire, the bus.
    std::array<QProcess, 4> daemons_;
};

}  // namespace soundtest
