#pragma once
// A PulseAudio server of one test's own, with one null sink, that the test
// can stop and start again (on the same socket, as after a restart of the
// user's audio server). Lives in a temporary folder and listens only on its
// own unix socket.

#include "TempFolder.h"

#include <QProcess>

#include <string>

namespace soundtest {

class PrivateAudioServer {
public:
    PrivateAudioServer();
    ~PrivateAudioServer();
    PrivateAudioServer(const PrivateAudioServer&) = delete;
    PrivateAudioServer& operator=(const PrivateAudioServer&) = delete;

    // Starts the server and waits until it answers; false when it does not.
    bool start();
    void stop();

    // What PULSE_SERVER is set to for reaching it.
    std::string address() const;
    std::string monitor() const { return "wh_own.monitor"; }

private:
    bool answers() const;

    TempFolder folder_;
    QProcess server_;
};

}  // namespace soundtest
