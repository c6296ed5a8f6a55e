#pragma once
// Starts a program and times how long it takes until its first complete frame
// is on the screen. "Complete" is a known picture of the whole screen: for the
// bare window the still picture it shows; for the real program the first frame
// that stood still on the screen for a while in a calibration run (the start
// screen's pictures all stay on their first frame for at least 50 ms, while a
// frame drawn in pieces would change again at once).

#include "ChildProcess.h"
#include "ScreenWatcher.h"
#include "TestDisplay.h"

#include <optional>
#include <string>
#include <vector>

struct Launch {
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
};

struct Timing {
    double wallMs = 0;       // from just before the start to the frame's report
    double cpuMs = 0;        // the program's CPU time by then
    double serverCpuMs = 0;  // the X server's CPU time meanwhile (our own server only)
};

class FirstFrameTimer {
public:
    FirstFrameTimer(ScreenWatcher& screen, const TestDisplay& display);

    // The first frame other than the empty desktop that stays unchanged for
    // `stillMs`; none when there is none within the time limit.
    std::optional<Screenshot> calibrate(const Launch& launch, int stillMs);
    // None when `complete` does not show within the time limit; the screen as
    // it was last seen is then in `lastSeen()`.
    std::optional<Timing> time(const Launch& launch, const Screenshot& complete);
    const Screenshot& lastSeen() const { return lastSeen_; }

private:
    void waitForEmptyDesktop();

    ScreenWatcher& screen_;
    const TestDisplay& display_;
    Screenshot desktop_;
    Screenshot lastSeen_;
};
