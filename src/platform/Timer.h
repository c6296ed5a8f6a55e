#pragma once
// A timer element: not drawn; while enabled it delivers one tick per interval
// as an event. Switching it on from off starts a full new interval; switching
// it to the state it already has changes nothing. Ticks keep coming while
// modal screens and boxes are open.

#include "platform/Clock.h"
#include "platform/Element.h"

namespace platform {

class Timer final : public Element {
public:
    Timer(Screen& screen, std::string name, Millis interval, bool enabled);
    ~Timer() override;

    Millis interval() const { return interval_; }
    void setInterval(Millis interval);

    std::function<void()> onTimer;

protected:
    void stateChanged() override;

private:
    bool hitTest(int, int) const override { return false; }
    void arm(Millis deadline);
    void disarm();
    void tick(Millis deadline);

    Millis interval_;
    TimerHandle handle_ = 0;
};

}  // namespace platform
