/*
 * Keeps callbacks ordered by deadline, then by handle, and runs those due when advanceTo is
 * called, with now_ standing at each one's deadline.
 */
#include "SteppedClock.h"

#include <algorithm>

platform::TimerHandle SteppedClock::schedule(platform::Millis deadline, std::function<void()> callback)
{
    const platform::TimerHandle handle = nextHandle_++;
    // A deadline already past is raised to now_, so running it cannot turn the clock back.
    queue_.emplace(Key{std::max(deadline, now_), handle}, std::move(callback));
    return handle;
}

void SteppedClock::cancel(platform::TimerHandle handle)
{
    std::erase_if(queue_, [handle](const auto& entry) { return entry.first.second == handle; });
}

void SteppedClock::advanceTo(platform::Millis time)
{
    while (!queue_.empty() && queue_.begin()->first.first <= time) {
        // Removed before it runs, so the callback can change the queue; what it schedules up to
        // the target time still runs in this loop.
        auto due = queue_.extract(queue_.begin());
        now_ = due.key().first;
        due.mapped()();  // may schedule the next frame change
    }
    now_ = std::max(now_, time);
}
