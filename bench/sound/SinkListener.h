#pragma once
// Listens to the test audio server's sink (parec on its monitor, running the
// whole time, since a fresh capture stream delivers its first samples only
// after about 2 s) and tells when the first loud sample came after a moment.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <sys/types.h>

class SinkListener {
public:
    using Clock = std::chrono::steady_clock;

    // Raises std::runtime_error when parec cannot be started.
    explicit SinkListener(const std::string& monitor);
    ~SinkListener();
    SinkListener(const SinkListener&) = delete;
    SinkListener& operator=(const SinkListener&) = delete;

    // Forgets what was heard so far; what comes from now on counts.
    void listen();
    // The milliseconds from `since` to the first loud samples heard after
    // the last listen(), waiting at most `timeout`; none when nothing came.
    std::optional<double> heardAfter(Clock::time_point since, std::chrono::milliseconds timeout) const;
    // Waits until the sink has been silent for `quiet` (at most `timeout`).
    bool waitForQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout) const;
    // Waits until anything loud is heard (at most `timeout`).
    bool waitForSound(std::chrono::milliseconds timeout) const;

private:
    void read();

    pid_t parec_ = -1;
    FILE* pipe_ = nullptr;
    std::thread reader_;
    std::atomic<bool> stopping_{false};
    std::atomic<Clock::rep> firstLoud_{0};  // since listen(); 0 while none
    std::atomic<Clock::rep> lastLoud_{0};
};
