#include "platform/Timer.h"

#include "platform/Platform.h"
#include "platform/Screen.h"
#include "platform/core/ScreenFrame.h"

#include <utility>

namespace platform {

Timer::Timer(Screen& screen, std::string name, Millis interval, bool enabled)
    : Element(screen, nullptr, std::move(name), {}), interval_(interval)
{
    if (enabled)
        arm(screen.platform().clock().now() + interval_);
    else
        setEnabled(false);
}

Timer::~Timer()
{
    disarm();
}

void Timer::setInterval(Millis interval)
{
    interval_ = interval;
    if (enabled()) {
        disarm();
        arm(screen().platform().clock().now() + interval_);
    }
}

void Timer::stateChanged()
{
    disarm();
    if (enabled())
        arm(screen().platform().clock().now() + interval_);
}

void Timer::arm(Millis deadline)
{
    handle_ = screen().platform().clock().schedule(deadline, [this, deadline] { tick(deadline); });
}

void Timer::disarm()
{
    if (handle_ != 0)
        screen().platform().clock().cancel(std::exchange(handle_, 0));
}

void Timer::tick(Millis deadline)
{
    handle_ = 0;
    // The next tick is armed before the handler runs, so ticks go on while
    // the handler waits in a modal box; missed ticks are not made up for.
    const Millis now = screen().platform().clock().now();
    Millis next = deadline + interval_;
    while (next + interval_ <= now)
        next += interval_;
    arm(next);
    if (onTimer) {
        auto handler = onTimer;
        frame::runGuarded(screen().platform(), handler);
    }
}

}  // namespace platform
