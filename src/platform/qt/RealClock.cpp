/*
 * Runs queued callbacks from one single-shot Qt timer: queueChanged() arms it for the earliest
 * deadline, and a timeout runs at most one due callback and then arms it again.
 */
#include "platform/qt/RealClock.h"

#include "platform/qt/LocalTime.h"

#include <QDateTime>
#include <algorithm>

namespace platform {

RealClock::RealClock(std::optional<LocalDate> today) : today_(today)
{
    elapsed_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { runOneDue(); });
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
    // A deadline already past gives 0, so the timer fires on the next pass of the event loop. The
    // upper limit keeps the value within int; a wake-up before the deadline finds nothing due and
    // just rearms.
    timer_.start(static_cast<int>(std::clamp<Millis>(*deadline - now(), 0, 1'000'000'000)));
}

void RealClock::runOneDue()
{
    if (auto due = takeDue(now()))
        due->second();
    queueChanged();
}

}  // namespace platform
