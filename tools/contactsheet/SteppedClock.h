#pragma once
// A clock for drawing pictures at a chosen moment of their playing: time stands
// still until it is moved on, and moving it runs every callback that falls due on
// the way, in deadline order, each with the clock set to its deadline.

#include "platform/Clock.h"

#include <map>
#include <utility>

class SteppedClock final : public platform::Clock {
public:
    platform::Millis now() const override { return now_; }
    platform::LocalDateTime localNow() const override { return {2004, 10, 31, 20, 0, 0, 0}; }
    platform::TimerHandle schedule(platform::Millis deadline, std::function<void()> callback) override;
    void cancel(platform::TimerHandle handle) override;

    void advanceTo(platform::Millis time);

private:
    using Key = std::pair<platform::Millis, platform::TimerHandle>;
    std::map<Key, std::function<void()>> queue_;
    platform::Millis now_ = 0;
    platform::TimerHandle nextHandle_ = 1;
};
