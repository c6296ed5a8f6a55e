/*
 * Notes a monotonic clock and the process's CPU clock at restart(), then reports the milliseconds
 * passed on either; reading resets neither.
 */
#include "CpuStopwatch.h"

namespace {

double msBetween(const timespec& from, const timespec& to)
{
    // The nanosecond part may be negative and still adds up: 1.9 s to 2.1 s gives 1000 - 800 = 200
    // ms.
    return double(to.tv_sec - from.tv_sec) * 1e3 + double(to.tv_nsec - from.tv_nsec) / 1e6;
}

double msSince(clockid_t clock, const timespec& start)
{
    timespec now{};
    clock_gettime(clock, &now);
    return msBetween(start, now);
}

}  // namespace

void CpuStopwatch::restart()
{
    clock_gettime(CLOCK_MONOTONIC, &wallStart_);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuStart_);
}

double CpuStopwatch::wallMs() const
{
    return msSince(CLOCK_MONOTONIC, wallStart_);
}

double CpuStopwatch::cpuMs() const
{
    return msSince(CLOCK_PROCESS_CPUTIME_ID, cpuStart_);
}
