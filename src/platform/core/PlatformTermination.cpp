// Ending the program when the session tells it to (log-off, shutdown, Ctrl+C):
// the open windows are closed from the top, each as by a close request, so
// that no close step is skipped and no new best hunter is lost. Nobody is
// there to answer a box any more, so none waits: an error is one line on
// stderr, the closing goes on, and the exit status tells that something was
// not saved. Asked a second time, the program ends at once.

#include "platform/core/PlatformImpl.h"

#include <QSocketNotifier>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

int signalPipe[2] = {-1, -1};
// Lock-free, so safe in a handler, and whichever thread the signal lands on.
std::atomic<bool> sessionEnding{false};

void onSignal(int signal)
{
    if (sessionEnding.exchange(true)) {
        // Whatever holds the closing up, the session will not wait for it:
        // end the way the signal ends a program that does not catch it.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    const char byte = 1;
    // Only write() is safe here; the event loop does the rest.
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}

}  // namespace

void PlatformImpl::installTerminationHandlers()
{
    if (signalPipe[0] < 0) {
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
            return;
        struct sigaction action = {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (const int signal : {SIGTERM, SIGHUP, SIGINT})
            sigaction(signal, &action, nullptr);
    }
    signalNotifier_ = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(signalNotifier_, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        [[maybe_unused]] const auto read = ::read(signalPipe[1], &byte, 1);
        beginTermination();
    });
}

void PlatformImpl::beginTermination()
{
    if (terminating_)
        return;
    terminating_ = true;
    routeCloseRequest();  // each window that closes hands on to the next (runModal)
}

void PlatformImpl::reportAtSessionEnd(const QString& text)
{
    const QString line = QString::fromStdString(title) + QStringLiteral(": ") + text;
    std::fprintf(stderr, "%s\n", line.simplified().toLocal8Bit().constData());
    std::fflush(stderr);
    exitStatus_ = 1;
}

}  // namespace platform
