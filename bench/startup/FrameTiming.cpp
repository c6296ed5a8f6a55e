// Figures for how exactly frame changes reach the screen, printed, never
// judged: the real program runs full screen on a private 1920 x 1080 X
// server, and every drawing over the left torch's flame (a frame change every
// 50 ms) is reported by the server (XDamage, each rectangle as drawn). The
// bench prints how far the times between changes lie from whole multiples of
// 50 ms (median, 90th percentile) and how far the last change lies from the
// first's schedule (drift). Programs named run in turn, round after round.
//
//   frame_timing_bench [--seconds S] [--rounds R] PROGRAM...

#include "ChildProcess.h"
#include "ProgramCopy.h"
#include "TestDisplay.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr double kFrameMs = 50;  // every frame of the torches
// The left torch's flame on the display (its top 52 rows), and where the
// 800 x 600 display lies on 1920 x 1080: scaled by 1.8, centred.
constexpr double kScale = 1080.0 / 600.0;
const int kFlameLeft = 240 + static_cast<int>(123 * kScale) + 4;
const int kFlameTop = static_cast<int>(194 * kScale) + 4;
const int kFlameRight = 240 + static_cast<int>(173 * kScale) - 4;
const int kFlameBottom = static_cast<int>(246 * kScale) - 4;

bool overFlame(const XRectangle& area)
{
    return area.x <= kFlameRight && area.x + area.width > kFlameLeft && area.y <= kFlameBottom
        && area.y + area.height > kFlameTop;
}

// The moments, in ms from the first, at which drawing over the flame began;
// reports less than 5 ms after the one before belong to the same change.
std::vector<double> flameChanges(const std::string& displayName, double seconds)
{
    Display* display = XOpenDisplay(displayName.c_str());
    if (display == nullptr)
        throw std::runtime_error("cannot open the X display " + displayName);
    int eventBase = 0;
    int errorBase = 0;
    if (!XDamageQueryExtension(display, &eventBase, &errorBase))
        throw std::runtime_error("the X server has no XDamage");
    const Damage damage = XDamageCreate(display, DefaultRootWindow(display), XDamageReportRawRectangles);
    XSync(display, False);
    std::vector<double> changes;
    const Clock::time_point start = Clock::now();
    const Clock::time_point end
        = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    Clock::time_point last{};
    while (Clock::now() < end) {
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 100);
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != eventBase + XDamageNotify)
                continue;
            const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
            const Clock::time_point now = Clock::now();
            if (overFlame(notify.area) && now - last > std::chrono::milliseconds(5)) {
                changes.push_back(std::chrono::duration<double, std::milli>(now - start).count());
                last = now;
            }
        }
    }
    XDamageDestroy(display, damage);
    XCloseDisplay(display);
    return changes;
}

double offWholeFrames(double ms)
{
    return std::abs(ms - kFrameMs * std::round(ms / kFrameMs));
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

struct Figures {
    std::vector<double> offsets;  // of every interval
    std::vector<double> drifts;   // of every run
    std::size_t changes = 0;
};

void measure(const fs::path& program, const TestDisplay& display, double seconds, Figures& figures)
{
    const fs::path folder = fs::temp_directory_path() / ("frame-timing-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path runtime = folder / "runtime";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    ChildProcess child({programCopyIn(folder, program).string(), "--today", "2004-10-31"},
                       {"DISPLAY=" + display.name(), "QT_QPA_PLATFORM=xcb",
                        "XDG_RUNTIME_DIR=" + runtime.string()});
    std::this_thread::sleep_for(std::chrono::seconds(3));  // full screen, torches playing
    const std::vector<double> changes = flameChanges(display.name(), seconds);
    child.end();
    fs::remove_all(folder);
    for (std::size_t i = 1; i < changes.size(); ++i)
        figures.offsets.push_back(offWholeFrames(changes[i] - changes[i - 1]));
    if (changes.size() > 1)
        figures.drifts.push_back(offWholeFrames(changes.back() - changes.front()));
    figures.changes += changes.size();
}

}  // namespace

int main(int argc, char** argv)
{
    double seconds = 20;
    int rounds = 3;
    std::vector<fs::path> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--seconds" && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else if (argument == "--rounds" && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
        else
            programs.emplace_back(argument);
    }
    if (programs.empty()) {
        std::fprintf(stderr, "Usage: frame_timing_bench [--seconds S] [--rounds R] PROGRAM...\n");
        return 2;
    }
    try {
        const TestDisplay display(1920, 1080);
        std::map<std::string, Figures> figures;
        for (int round = 0; round < rounds; ++round) {
            for (const fs::path& program : programs)
                measure(fs::absolute(program), display, seconds, figures[program.string()]);
        }
        std::printf("Frame changes of the left torch, %d rounds of %.0f s, full screen 1920 x 1080\n", rounds,
                    seconds);
        std::printf("%-44s %8s %14s %14s %14s\n", "program", "changes", "median off ms", "90th pct ms",
                    "drift ms (max)");
        for (const auto& [program, f] : figures) {
            const double drift = f.drifts.empty() ? 0 : *std::max_element(f.drifts.begin(), f.drifts.end());
            std::printf("%-44s %8zu %14.2f %14.2f %14.2f\n", program.c_str(), f.changes,
                        percentile(f.offsets, 0.5), percentile(f.offsets, 0.9), drift);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "frame_timing_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
