/*
 * Brings up the private X server and then its window manager, each as a child process held by the
 * object. The order is fixed: Xvfb picks the display number, and openbox can only be started once
 * that number is in name_. An object made from a name starts neither, so both child pointers stay
 * null.
 */
#include "TestDisplay.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <poll.h>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace {

// The limit holds for each wait on a byte from Xvfb, and once for the whole start of openbox.
constexpr int kStartTimeoutMs = 10000;

// Xvfb writes its display number to the descriptor given with -displayfd once
// it accepts connections, so the bench neither guesses a free number nor polls.
std::string readDisplayNumber(int fd)
{
    std::string number;
    pollfd wanted{fd, POLLIN, 0};
    // A timeout, a closed pipe or the newline ends the loop; the bytes "9", "9", newline give
    // ":99".
    while (poll(&wanted, 1, kStartTimeoutMs) > 0) {
        char c = 0;
        if (read(fd, &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    if (number.empty())
        throw std::runtime_error("Xvfb did not start (is it installed?)");
    return ":" + number;
}

}  // namespace

TestDisplay::TestDisplay(int width, int height)
{
    startServer(width, height);
    startWindowManager();
}

TestDisplay::TestDisplay(std::string name) : name_(std::move(name)) {}

double TestDisplay::serverCpuMs() const
{
    return server_ ? server_->cpuMs() : 0.0;
}

void TestDisplay::startServer(int width, int height)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("no pipe for Xvfb");
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipeEnds[1]), "-screen", "0",
                                 screen, "-nolisten", "tcp"},
        std::vector<std::string>{});
    // While this process kept its own write end open, the read end would never report end of file,
    // and an Xvfb that exits early would cost the full timeout.
    close(pipeEnds[1]);
    try {
        name_ = readDisplayNumber(pipeEnds[0]);
    } catch (...) {
        close(pipeEnds[0]);
        throw;
    }
    close(pipeEnds[0]);
}

void TestDisplay::startWindowManager()
{
    const std::filesystem::path ready = std::filesystem::temp_directory_path()
        / ("startup-bench-openbox-" + std::to_string(getpid()));
    // A file left by an earlier process with the same id would end the wait below at once.
    std::filesystem::remove(ready);
    windowManager_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"openbox", "--startup", "touch " + ready.string()},
        std::vector<std::string>{"DISPLAY=" + name_});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    while (!std::filesystem::exists(ready)) {
        // Checking the child as well ends the wait early when openbox has already exited.
        if (std::chrono::steady_clock::now() > deadline || !windowManager_->running())
            throw std::runtime_error("openbox did not start (is it installed?)");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::filesystem::remove(ready);
}
