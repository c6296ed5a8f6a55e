/*
 * Moves time only on request: advanceTo() takes due callbacks one at a time from takeDue() and
 * runs them, while localNow() adds the elapsed now_ to the calendar start.
 */
#include "platform/time/VirtualClock.h"

#include "platform/time/LocalTime.h"

#include <QCoreApplication>
#include <algorithm>

namespace platform {

VirtualClock::VirtualClock(const LocalDateTime& start) : start_(start) {}

LocalDateTime VirtualClock::localNow() const
{
    return toLocalDateTime(toQDateTime(start_).addMSecs(now_));
}

void VirtualClock::advance(Millis milliseconds)
{
    advanceTo(now_ + milliseconds);
}

void VirtualClock::advanceTo(Millis time)
{
    QCoreApplication::processEvents();
    while (auto due = takeDue(time)) {
        // A callback may itself have advanced further, so max keeps now_ from running backwards.
        now_ = std::max(now_, due->first);
        due->second();
        QCoreApplication::processEvents();
    }
    now_ = std::max(now_, time);
    QCoreApplication::processEvents();
}

}  // namespace platform
