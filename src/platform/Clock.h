#pragma once
// The one clock of the program: every timer tick, every picture frame change,
// the time of day that reseeds the random source and today's date come from it.
// The running program uses the real clock; tests use a virtual one that they
// advance by hand. All calls are made on the event thread.

#include <cstdint>
#include <functional>

namespace platform {

using Millis = std::int64_t;  // milliseconds on the clock's monotonic time line

struct LocalDateTime {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// A calendar date without a time of day.
struct LocalDate {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
};

using TimerHandle = std::uint64_t;  // 0 never names a scheduled callback

class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds since the clock started; never goes backwards.
    virtual Millis now() const = 0;

    // The local calendar date and time of day.
    virtual LocalDateTime localNow() const = 0;

    // Runs `callback` once, as an event of the event loop, when `deadline`
    // (absolute, on the now() time line) has come. A deadline in the past is
    // due at once. Callbacks due together run in deadline order, then in the
    // order they were scheduled. The returned handle is never 0.
    virtual TimerHandle schedule(Millis deadline, std::function<void()> callback) = 0;

    // Forgets a scheduled callback; unknown or already-run handles are ignored.
    virtual void cancel(TimerHandle handle) = 0;
};

}  // namespace platform
