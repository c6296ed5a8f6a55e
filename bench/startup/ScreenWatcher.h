#pragma once
// Watches the whole screen of an X server: the server reports every drawing on
// it (XDamage on the root window), and the bench reads the screen back
// (XGetImage) only after such a report, so it does not compete with the
// program it measures by polling.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using Clock = std::chrono::steady_clock;

// The screen's pixels, 0xRRGGBB, row by row.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    bool operator==(const Screenshot&) const = default;
};

class ScreenWatcher {
public:
    // Raises std::runtime_error when the server cannot be reached or has no
    // XDamage.
    explicit ScreenWatcher(const std::string& display);
    ~ScreenWatcher();
    ScreenWatcher(const ScreenWatcher&) = delete;
    ScreenWatcher& operator=(const ScreenWatcher&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    // Waits until something is drawn on the screen, at most until `deadline`;
    // gives the moment the report arrived. Reports that came in meanwhile are
    // taken together.
    std::optional<Clock::time_point> waitForDrawing(Clock::time_point deadline);
    // Forgets the reports so far.
    void forgetDrawing();
    Screenshot grab() const;

private:
    bool takePendingReports();

    struct Connection;
    Connection* x_;
    int width_ = 0;
    int height_ = 0;
};
