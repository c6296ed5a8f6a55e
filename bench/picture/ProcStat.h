#pragma once
// CPU time as the kernel counts it for a process or a thread.

#include <string>

// User and system time from a line of /proc/PID/stat (or of a thread's
// /proc/PID/task/TID/stat), in seconds.
double cpuSecondsIn(const std::string& statLine);
