#pragma once
// What a process of ours has held in memory, read from /proc while it runs.

#include <sys/types.h>

// The most resident memory the process has held so far (VmHWM), in MiB;
// 0 when it cannot be read.
double peakResidentMiB(pid_t pid);
// The resident memory it holds now (VmRSS), in MiB.
double residentMiB(pid_t pid);
