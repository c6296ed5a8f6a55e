#pragma once
// A program the bench starts: started with posix_spawn (no copy of the
// bench's memory, so starting costs every program the same), ended with
// SIGKILL when the object goes, and asked for the CPU time it has used. Its
// output goes nowhere.

#include <string>
#include <sys/types.h>
#include <vector>

class ChildProcess {
public:
    // `environment` entries ("NAME=value") replace or add to the bench's own.
    // Raises std::runtime_error when the program cannot be started.
    ChildProcess(const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    bool running();
    // User and system time of all its threads so far, in milliseconds
    // (from the scheduler's own count, finer than the tick-based figures).
    double cpuMs() const;
    // Kills it and waits until it is gone.
    void end();

private:
    pid_t pid_ = -1;
};

// The CPU time of any process of ours (all threads), in milliseconds.
double cpuMsOf(pid_t pid);
