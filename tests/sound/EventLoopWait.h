#pragma once
// Lets real time pass in a test while Qt's event loop keeps running, which
// sound effects and child processes need to make progress.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace soundtest {

// Runs the event loop until `done()` holds or `maxMillis` have passed;
// returns whether it held.
template <typename Condition>
bool waitFor(Condition done, int maxMillis)
{
    const QDeadlineTimer deadline(maxMillis);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

inline void waitMillis(int millis)
{
    waitFor([] { return false; }, millis);
}

}  // namespace soundtest
