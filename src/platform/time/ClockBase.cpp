/*
 * Keeps timers in two maps that change together: one ordered by deadline, then handle, the other
 * giving a handle's deadline, so cancelling can rebuild the queue key.
 */
#include "platform/time/ClockBase.h"

namespace platform {

TimerHandle ClockBase::schedule(Millis deadline, std::function<void()> callback)
{
    const TimerHandle handle = nextHandle_++;
    queue_.emplace(Key{deadline, handle}, std::move(callback));
    deadlines_.emplace(handle, deadline);
    queueChanged();
    return handle;
}

void ClockBase::cancel(TimerHandle handle)
{
    const auto found = deadlines_.find(handle);
    if (found == deadlines_.end())
        return;
    queue_.erase(Key{found->second, handle});
    deadlines_.erase(found);
    queueChanged();
}

std::optional<Millis> ClockBase::earliestDeadline() const
{
    if (queue_.empty())
        return std::nullopt;
    return queue_.begin()->first.first;
}

std::optional<std::pair<Millis, std::function<void()>>> ClockBase::takeDue(Millis time,
                                                                            TimerHandle handleLimit)
{
    // Handles grow with each schedule, so a limit of 5 admits timers 1 to 4 and holds back later
    // ones.
    if (queue_.empty() || queue_.begin()->first.first > time || queue_.begin()->first.second >= handleLimit)
        return std::nullopt;
    // The entry leaves both maps before its callback runs, so cancelling its handle then does
    // nothing.
    auto node = queue_.extract(queue_.begin());
    deadlines_.erase(node.key().second);
    return std::make_pair(node.key().first, std::move(node.mapped()));
}

}  // namespace platform
