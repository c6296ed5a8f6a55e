#include "platform/qt/RealClock.h"

#include "platform/qt/LocalTime.h"

#include <QDateTime>
#include <algorithm>

namespace platform {

RealClock::RealClock()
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
    return toLocalDateTime(QDateTime::currentDateTime());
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

void RealClock::runOneDue()
{
    if (auto due = takeDue(now()))
        due->second();
    queueChanged();
}

}  // namespace platform
