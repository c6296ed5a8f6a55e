/*
 * Runs parec as a child process and reads its raw samples through a pipe on a separate thread,
 * which notes the first and the latest loud moment in two atomics. The waiting methods only poll
 * those atomics. Call listen() before the sound to be timed, since it clears the first moment; the
 * latest one stays.
 */
#include "SinkListener.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Far above the null sink's silence, far below any of the program's sounds.
constexpr int kLoud = 600;

}  // namespace

SinkListener::SinkListener(const std::string& monitor)
{
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("no pipe for parec");
    const std::string device = "--device=" + monitor;
    parec_ = fork();
    if (parec_ == 0) {
        dup2(ends[1], 1);
        close(ends[0]);
        execlp("parec", "parec", device.c_str(), "--raw", "--format=s16le", "--rate=44100", "--channels=1",
               "--latency-msec=5", static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent must give up its write end, or the reader would never see the end of the stream
    // once parec is gone and the destructor's join would hang.
    close(ends[1]);
    pipe_ = fdopen(ends[0], "r");
    if (parec_ < 0 || pipe_ == nullptr)
        throw std::runtime_error("parec cannot be started");
    reader_ = std::thread([this] { read(); });
}

SinkListener::~SinkListener()
{
    stopping_ = true;
    // Ending parec ends the stream, which releases a reader blocked in fread; the pipe is closed
    // only after the join because the reader still uses it.
    kill(parec_, SIGTERM);
    waitpid(parec_, nullptr, 0);
    reader_.join();
    std::fclose(pipe_);
}

void SinkListener::read()
{
    std::int16_t samples[220];  // 5 ms
    while (!stopping_) {
        // Blocks until 220 samples are in (220 / 44100 s, about 5 ms) or the stream ends; one time
        // then stands for the whole block.
        const std::size_t count = std::fread(samples, sizeof samples[0], 220, pipe_);
        if (count == 0)
            return;
        const Clock::rep now = Clock::now().time_since_epoch().count();
        for (std::size_t i = 0; i < count; ++i) {
            if (std::abs(samples[i]) > kLoud) {
                Clock::rep none = 0;
                // Succeeds only while firstLoud_ is 0, so later blocks leave the first moment
                // alone until listen() clears it.
                firstLoud_.compare_exchange_strong(none, now);
                lastLoud_ = now;
                break;
            }
        }
    }
}

void SinkListener::listen()
{
    firstLoud_ = 0;
}

std::optional<double> SinkListener::heardAfter(Clock::time_point since, std::chrono::milliseconds timeout) const
{
    while (Clock::now() < since + timeout) {
        if (const Clock::rep first = firstLoud_; first != 0)
            return std::chrono::duration<double, std::milli>(Clock::duration(first) - since.time_since_epoch()).count();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::nullopt;
}

bool SinkListener::waitForQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout) const
{
    const Clock::time_point end = Clock::now() + timeout;
    while (Clock::now() < end) {
        if (Clock::now().time_since_epoch() - Clock::duration(lastLoud_) > quiet)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

bool SinkListener::waitForSound(std::chrono::milliseconds timeout) const
{
    const Clock::time_point end = Clock::now() + timeout;
    while (Clock::now() < end) {
        if (firstLoud_ != 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}
