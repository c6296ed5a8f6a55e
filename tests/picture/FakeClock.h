#pragma once
// A clock that moves only when the test says so. Due callbacks run in deadline
// order, then in the order they were scheduled, with now() set to each
// deadline first, as a real event loop would deliver them on time.

#include "platform/Clock.h"

#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <utility>

namespace testing_support {

class FakeClock : public platform::Clock {
public:
    platform::Millis now() const override { return now_; }
    platform::LocalDateTime localNow() const override;
    platform::TimerHandle schedule(platform::Millis deadline, std::function<void()> callback) override;
    void cancel(platform::TimerHandle handle) override;

    // Runs every callback due up to `time` (also those scheduled meanwhile),
    // then leaves now() at `time`.
    void advanceTo(platform::Millis time);
    void advanceBy(platform::Millis span) { advanceTo(now_ + span); }

    // Lets time pass without running anything: a callback that calls this
    // takes that long.
    void spend(platform::Millis span) { now_ += span; }

    std::size_t pendingCount() const { return queue_.size(); }

private:
    using Key = std::pair<platform::Millis, std::uint64_t>;
    struct Entry {
        platform::TimerHandle handle;
        std::function<void()> callback;
    };

    platform::Millis now_ = 0;
    std::uint64_t nextOrder_ = 0;
    platform::TimerHandle nextHandle_ = 1;
    std::map<Key, Entry> queue_;
    std::unordered_map<platform::TimerHandle, Key> keys_;
};

}  // namespace testing_support
