#pragma once
// The queue of scheduled callbacks shared by the real and the virtual clock:
// deadlines in order, ties in the order they were scheduled.

#include "platform/Clock.h"

#include <limits>
#include <map>
#include <optional>
#include <utility>

namespace platform {

class ClockBase : public Clock {
public:
    TimerHandle schedule(Millis deadline, std::function<void()> callback) override;
    void cancel(TimerHandle handle) override;

protected:
    // Called whenever the earliest deadline may have changed.
    virtual void queueChanged() {}
    std::optional<Millis> earliestDeadline() const;
    // Takes the earliest entry if it is due at `time` and its handle lies
    // below `handleLimit`, else nothing.
    std::optional<std::pair<Millis, std::function<void()>>> takeDue(
        Millis time, TimerHandle handleLimit = std::numeric_limits<TimerHandle>::max());
    // The handle the next schedule() gives: every entry scheduled so far
    // lies below it.
    TimerHandle nextHandle() const { return nextHandle_; }

private:
    using Key = std::pair<Millis, TimerHandle>;
    std::map<Key, std::function<void()>> queue_;
    std::map<TimerHandle, Millis> deadlines_;
    TimerHandle nextHandle_ = 1;
};

}  // namespace platform
