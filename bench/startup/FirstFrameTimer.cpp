/*
 * Launches a program on an empty desktop and compares the whole screen with a known picture after
 * each report of drawing. Calibration finds that picture, and timing then measures how long a new
 * launch takes to reach it. The launched program is a local object, so it is killed on return, and
 * the next launch first waits for the desktop to settle.
 */
#include "FirstFrameTimer.h"

namespace {

constexpr auto kTimeLimit = std::chrono::seconds(20);
// After a program ends, the desktop is back once nothing is drawn for this long.
constexpr auto kQuiet = std::chrono::milliseconds(150);

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

FirstFrameTimer::FirstFrameTimer(ScreenWatcher& screen, const TestDisplay& display)
    : screen_(screen), display_(display)
{
    waitForEmptyDesktop();
}

std::optional<Screenshot> FirstFrameTimer::calibrate(const Launch& launch, int stillMs)
{
    waitForEmptyDesktop();
    ChildProcess program(launch.arguments, launch.environment);
    const auto limit = Clock::now() + kTimeLimit;
    std::optional<Screenshot> candidate;
    Clock::time_point candidateSince;
    while (Clock::now() < limit) {
        // With a candidate the wait ends when it has stood long enough, otherwise at the time
        // limit. For a `stillMs` of 40, a candidate drawn at 300 ms must last until 340; a
        // different picture at 320 moves that to 360.
        const auto stillUntil = candidate ? candidateSince + std::chrono::milliseconds(stillMs) : limit;
        const auto drawn = screen_.waitForDrawing(std::min(stillUntil, limit));
        if (!drawn || (candidate && *drawn >= stillUntil))
            break;
        Screenshot shot = screen_.grab();
        // A redraw that leaves the picture as it was does not restart the candidate's time.
        if (shot == desktop_ || (candidate && shot == *candidate))
            continue;
        candidate = std::move(shot);
        candidateSince = *drawn;
    }
    // The loop can also end at the time limit, before the candidate has stood long enough, so its
    // age is checked once more.
    if (candidate && Clock::now() >= candidateSince + std::chrono::milliseconds(stillMs))
        return candidate;
    return std::nullopt;
}

std::optional<Timing> FirstFrameTimer::time(const Launch& launch, const Screenshot& complete)
{
    waitForEmptyDesktop();
    const double serverCpuBefore = display_.serverCpuMs();
    const auto start = Clock::now();
    ChildProcess program(launch.arguments, launch.environment);
    const auto limit = start + kTimeLimit;
    while (const auto drawn = screen_.waitForDrawing(limit)) {
        // Read before the grab, so that what the program does while the screen is copied is not
        // counted.
        const double cpuMs = program.cpuMs();
        lastSeen_ = screen_.grab();
        if (lastSeen_ == complete)
            return Timing{msBetween(start, *drawn), cpuMs, display_.serverCpuMs() - serverCpuBefore};
    }
    return std::nullopt;
}

void FirstFrameTimer::waitForEmptyDesktop()
{
    while (screen_.waitForDrawing(Clock::now() + kQuiet)) {
    }
    desktop_ = screen_.grab();
}
