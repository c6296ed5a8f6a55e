// Peak memory of the real program against the bare Qt window of
// bench/startup (a QLabel showing one 800 x 600 picture full screen), printed,
// never judged. Each program named runs full screen on a private Xvfb with
// openbox of each size asked for, through the start screen (5 s), the calendar
// of 31 October shown N times for 5 s (its door opened at the first, Escape
// back each time) and a whole hunt; the bare window runs beside it, round
// after round, so that both meet the same machine. Printed: both peaks
// (VmHWM), the program's excess over the bare window, and the program's
// resident memory after the tenth showing and after the last, which tell
// whether more showings still cost more.
//
//   memory_bench [--size WxH]... [--rounds R] [--showings N] [--no-hunt] [PROGRAM...]

#include "ChildProcess.h"
#include "Median.h"
#include "PeakMemory.h"
#include "ProgramCopy.h"
#include "ProgramTour.h"
#include "TestDisplay.h"

#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Size {
    int width;
    int height;
};

struct Options {
    std::vector<Size> sizes;
    int rounds = 3;
    ProgramTour::Plan plan;
    std::vector<fs::path> programs;
    fs::path bare;
};

fs::path besideThisBench(const char* name)
{
    return fs::canonical("/proc/self/exe").parent_path() / name;
}

Options readOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        Size size{};
        if (argument == "--size" && hasValue && std::sscanf(argv[++i], "%dx%d", &size.width, &size.height) == 2)
            options.sizes.push_back(size);
        else if (argument == "--rounds" && hasValue)
            options.rounds = std::atoi(argv[++i]);
        else if (argument == "--showings" && hasValue)
            options.plan.showings = std::atoi(argv[++i]);
        else if (argument == "--no-hunt")
            options.plan.hunt = false;
        else if (argument == "--bare" && hasValue)
            options.bare = argv[++i];
        else
            options.programs.emplace_back(argument);
    }
    if (options.sizes.empty())
        options.sizes = {{1920, 1080}, {3840, 2160}};
    if (options.programs.empty())
        options.programs.push_back(besideThisBench("wiebolds-halloween"));
    if (options.bare.empty())
        options.bare = besideThisBench("startup_bare_window");
    return options;
}

// Colourful and without flat areas, as the start-up bench gives it.
fs::path writeBarePicture(const fs::path& folder)
{
    QImage picture(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 255 / 800, y * 255 / 600, (x ^ y) & 0xff));
    const fs::path path = folder / "picture.bmp";
    picture.save(QString::fromStdString(path.string()));
    return path;
}

std::vector<std::string> environmentFor(const TestDisplay& display, const fs::path& folder)
{
    const fs::path runtime = folder / "runtime";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    return {"DISPLAY=" + display.name(), "QT_QPA_PLATFORM=xcb", "XDG_RUNTIME_DIR=" + runtime.string()};
}

ProgramTour::Figures runProgram(const fs::path& program, const TestDisplay& display, Size size,
                                const ProgramTour::Plan& plan, const fs::path& folder)
{
    ChildProcess child({programCopyIn(folder, program).string(), "--today", "2004-10-31"},
                       environmentFor(display, folder));
    std::this_thread::sleep_for(std::chrono::seconds(1));  // its window full screen
    const ProgramTour::Figures figures = ProgramTour(display.name(), size.width, size.height).take(child.pid(), plan);
    child.end();
    return figures;
}

double runBare(const fs::path& bare, const fs::path& picture, const TestDisplay& display, const fs::path& folder)
{
    ChildProcess child({bare.string(), picture.string()}, environmentFor(display, folder));
    std::this_thread::sleep_for(std::chrono::seconds(3));  // shown full screen, and still
    const double peak = peakResidentMiB(child.pid());
    child.end();
    return peak;
}

struct Column {
    std::vector<double> peak, excess, afterTenth, atEnd;
};

void measureAt(Size size, const Options& options, const fs::path& folder)
{
    const TestDisplay display(size.width, size.height);
    const fs::path picture = writeBarePicture(folder);
    std::printf("\nPeak memory (VmHWM, MiB) on %d x %d, %d calendar showings%s\n", size.width, size.height,
                options.plan.showings, options.plan.hunt ? " and a hunt" : "");
    std::printf("%-5s %-44s %9s %9s %9s %11s %9s\n", "round", "program", "peak", "bare", "excess",
                "RSS at 10", "RSS end");
    std::map<std::string, Column> columns;
    std::vector<double> bares;
    for (int round = 1; round <= options.rounds; ++round) {
        for (const fs::path& program : options.programs) {
            const ProgramTour::Figures figures = runProgram(program, display, size, options.plan, folder);
            const double bare = runBare(options.bare, picture, display, folder);
            bares.push_back(bare);
            Column& column = columns[program.string()];
            column.peak.push_back(figures.peak);
            column.excess.push_back(figures.peak - bare);
            column.afterTenth.push_back(figures.residentAfterTenth);
            column.atEnd.push_back(figures.residentAtEnd);
            std::printf("%-5d %-44s %9.1f %9.1f %+9.1f %11.1f %9.1f\n", round, program.c_str(), figures.peak,
                        bare, figures.peak - bare, figures.residentAfterTenth, figures.residentAtEnd);
            std::fflush(stdout);
        }
    }
    std::printf("Medians on %d x %d (bare window %.1f MiB)\n", size.width, size.height, median(bares));
    for (const auto& [program, column] : columns)
        std::printf("  %-44s peak %7.1f MiB   over the bare window %+7.1f MiB   RSS at 10 %7.1f, end %7.1f\n",
                    program.c_str(), median(column.peak), median(column.excess), median(column.afterTenth),
                    median(column.atEnd));
}

}  // namespace

int main(int argc, char** argv)
{
    const Options options = readOptions(argc, argv);
    const fs::path folder = fs::temp_directory_path() / ("memory-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    try {
        for (const Size size : options.sizes)
            measureAt(size, options, folder);
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "memory_bench: %s\n", fault.what());
        fs::remove_all(folder);
        return 1;
    }
    fs::remove_all(folder);
    return 0;
}
