#pragma once
// The clock of the tests: time stands still until advanced. Advancing delivers
// every due callback in deadline order, each after the events already waiting,
// with now() set to its deadline. Advancing may be called again from inside a
// callback (a test answering a box lets time pass while the box is open).

#include "platform/time/ClockBase.h"

namespace platform {

class VirtualClock final : public ClockBase {
public:
    explicit VirtualClock(const LocalDateTime& start);

    Millis now() const override { return now_; }
    LocalDateTime localNow() const override;

    void advance(Millis milliseconds);
    void advanceTo(Millis time);
    // Moves the calendar without moving the time line (a test setting "today").
    void setLocalStart(const LocalDateTime& start) { start_ = start; }

private:
    LocalDateTime start_;
    Millis now_ = 0;
};

}  // namespace platform
