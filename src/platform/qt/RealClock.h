#pragma once
// The clock of the running program: a monotonic time line, the local date and
// time, and one precise Qt timer armed for the earliest deadline. One timer
// event runs every callback due at that moment, so that changes due together
// (two pictures on one beat) reach the screen in one repaint; events that
// arrived meanwhile come in after them.

#include "platform/qt/ClockBase.h"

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
    void runDueNow();

    QElapsedTimer elapsed_;
    QTimer timer_;
    std::optional<LocalDate> today_;
};

}  // namespace platform
