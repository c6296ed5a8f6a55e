#pragma once
// Wall and CPU time of this process since the stopwatch was started, in
// milliseconds.

#include <ctime>

class CpuStopwatch {
public:
    CpuStopwatch() { restart(); }
    void restart();
    double wallMs() const;
    double cpuMs() const;

private:
    timespec wallStart_{};
    timespec cpuStart_{};
};
