#pragma once
// The clock of the running program: a monotonic time line, the local date and
// time, and one precise Qt timer armed for the earliest deadline. Each timer
// event runs every callback due by then, in deadline order.

#include "platform/time/ClockBase.h"

#include <QElapsedTimer>
#include <QTimer>
#include <optional>

namespace platform {

class RealClock final : public ClockBase {
public:
    // `today`, when given, is the date localNow() gives for the whole run.
    explicit RealClock(std::optional<LocalDate> today = std::nullopt);

    Millis now() const override;
    LocalDateTime localNow() const override;

private:
    void queueChanged() override;
    void runDue();

    QElapsedTimer elapsed_;
    QTimer timer_;
    std::optional<LocalDate> today_;
};

}  // namespace platform
