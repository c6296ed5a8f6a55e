/*
 * Keeps waiting callbacks in a map sorted by deadline and then by a running number, and a second
 * map from handle to key through which cancelling finds its entry. Both maps must change together.
 */
#include "FakeClock.h"

#include <algorithm>

namespace testing_support {

platform::LocalDateTime FakeClock::localNow() const
{
    platform::LocalDateTime time{2004, 10, 13, 20, 0, 0, 0};
    time.millisecond = static_cast<int>(now_ % 1000);
    time.second = static_cast<int>(now_ / 1000 % 60);
    return time;
}

platform::TimerHandle FakeClock::schedule(platform::Millis deadline, std::function<void()> callback)
{
    const platform::TimerHandle handle = nextHandle_++;
    const Key key{deadline, nextOrder_++};
    queue_.emplace(key, Entry{handle, std::move(callback)});
    keys_.emplace(handle, key);
    return handle;
}

void FakeClock::cancel(platform::TimerHandle handle)
{
    const auto found = keys_.find(handle);
    if (found == keys_.end())
        return;
    queue_.erase(found->second);
    keys_.erase(found);
}

void FakeClock::advanceTo(platform::Millis time)
{
    while (!queue_.empty() && queue_.begin()->first.first <= time) {
        // The entry leaves both maps before its callback runs, so the callback may schedule or
        // cancel freely, even its own handle.
        auto due = queue_.extract(queue_.begin());
        keys_.erase(due.mapped().handle);
        // A callback may have spent time beyond the next deadline; the clock must not go back.
        now_ = std::max(now_, due.key().first);
        due.mapped().callback();
    }
    now_ = std::max(now_, time);
}

}  // namespace testing_support
