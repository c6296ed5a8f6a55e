#pragma once
// Brings up, on a thread of its own begun as soon as the application object
// exists, what the toolkit would otherwise bring up on the event thread at
// first use and wait for there: the session bus connection, which the
// accessibility bridge opens when the first widget shows (a round trip to the
// bus, or the start of one, before the window can be mapped), and then the
// font database. Both guard themselves, so whichever thread comes first does
// the work and the other waits only for the rest of it. The destructor waits
// for the thread.

#include <thread>

namespace platform {

class ToolkitWarmUp {
public:
    ToolkitWarmUp();
    ~ToolkitWarmUp();
    ToolkitWarmUp(const ToolkitWarmUp&) = delete;
    ToolkitWarmUp& operator=(const ToolkitWarmUp&) = delete;

private:
    std::thread thread_;
};

}  // namespace platform
