#include "platform/time/RealClock.h"

#include "platform/time/LocalTime.h"

#include <QDateTime>
#include <algorithm>

namespace platform {

RealClock::RealClock(std::optional<LocalDate> today) : today_(today)
{
    elapsed_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { runDue(); });
}

Millis RealClock::now() const
{
    return elapsed_.elapsed();
}

LocalDateTime RealClock::localNow() const
{
    LocalDateTime moment = toLocalDateTime(QDateTime::currentDateTime());
    if (today_) {
        moment.year = today_->year;
        moment.month = today_->month;
        moment.day = today_->day;
    }
    return moment;
}

void RealClock::queueChanged()
{
    const auto deadline = earliestDeadline();
    if (!deadline) {
        timer_.stop();
        return;
    }
    timer_.start(static_cast<int>(std::clamp<Millis>(*deadline - now(), 0, 1'000'000'000)));
}

void RealClock::runDue()
{
    // Everything due by now runs before other events come in, so changes due
    // at one moment (the two torches share a schedule) reach the screen in
    // one repaint. What the callbacks schedule meanwhile waits for the next
    // turn, so a callback that schedules itself at once cannot hold the loop.
    const Millis time = now();
    const TimerHandle batchEnd = nextHandle();
    while (auto due = takeDue(time, batchEnd)) {
        // Armed for the rest first: a callback may open a box whose event
        // loop must go on running the other timers.
        queueChanged();
        due->second();
    }
    queueChanged();
}

}  // namespace platform
