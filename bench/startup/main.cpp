// Start-up of the real program against a bare Qt Widgets window, printed,
// never judged: the time from starting each to its first complete frame on an
// X server (by default a private 800 x 600 Xvfb with openbox), in pairs that
// alternate which one goes first, so that a load on the machine falls on both
// alike; then the medians and the median of the pairs' ratios. Also the CPU
// time each had used by then, and the X server's.
//
//   startup_bench [--pairs N] [--display :N] [--program PATH] [--bare PATH]
//                 [--keep DIR] [--still-ms MS]

#include "FirstFrameTimer.h"
#include "Median.h"
#include "ProgramCopy.h"
#include "ScreenWatcher.h"
#include "TestDisplay.h"

#include <QImage>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Options {
    int pairs = 11;
    std::string display;  // empty: a private Xvfb
    fs::path program;
    fs::path bare;
    fs::path keep;        // empty: keep nothing
    int stillMs = 40;
};

fs::path besideThisBench(const char* name)
{
    // Goes by the running executable's own path, so the defaults hold whatever the working
    // directory is.
    return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

Options readOptions(int argc, char** argv)
{
    // The values fill Options in the order of its fields, so a field added in the middle there
    // needs its value at the same place here.
    Options options{11, "", besideThisBench("wiebolds-halloween"), besideThisBench("startup_bare_window"),
                    "", 40};
    // Takes name and value two at a time and stops before a last name that has no value; the check
    // after the loop reports that one.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--pairs")
            options.pairs = std::max(1, std::stoi(value));
        else if (name == "--display")
            options.display = value;
        else if (name == "--program")
            options.program = value;
        else if (name == "--bare")
            options.bare = value;
        else if (name == "--keep")
            options.keep = value;
        else if (name == "--still-ms")
            options.stillMs = std::stoi(value);
        else
            throw std::runtime_error("unknown option " + name);
    }
    // argc counts the bench's own name too, so complete pairs make it odd: "--pairs 5 --keep"
    // gives 4 and is refused.
    if (argc % 2 == 0)
        throw std::runtime_error(std::string("option without value: ") + argv[argc - 1]);
    return options;
}

QImage toImage(const Screenshot& shot)
{
    QImage image(shot.width, shot.height, QImage::Format_RGB32);
    for (int y = 0; y < shot.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The top byte is set to 0xff because Format_RGB32 expects it, while a Screenshot pixel
        // holds only 0xRRGGBB.
        for (int x = 0; x < shot.width; ++x)
            row[x] = 0xff000000u | shot.pixels[static_cast<std::size_t>(y) * shot.width + x];
    }
    return image;
}

// The bare window's picture: colourful and without flat areas, so that a
// window drawn only in part can never pass for it.
Screenshot barePicture(int width, int height)
{
    Screenshot picture{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t red = static_cast<std::uint32_t>(x * 255 / width);
            const std::uint32_t green = static_cast<std::uint32_t>(y * 255 / height);
            // Neighbours in a row differ in the lowest bit of x ^ y, so no two pixels side by side
            // are equal. At 800 x 600 the pixel x = 799, y = 300 gets red 254, green 127 and blue
            // 563 & 0xff = 51, together 0xfe7f33.
            const std::uint32_t blue = static_cast<std::uint32_t>((x ^ y) & 0xff);
            picture.pixels.push_back(red << 16 | green << 8 | blue);
        }
    }
    return picture;
}

void keep(const Options& options, const Screenshot& shot, const std::string& name)
{
    // Callers need not ask whether pictures are wanted: without --keep this does nothing.
    if (options.keep.empty())
        return;
    fs::create_directories(options.keep);
    toImage(shot).save(QString::fromStdString((options.keep / name).string()));
}

// Three calibration runs (they warm the caches too); the frame that at least
// two of them agree on.
Screenshot programsCompleteFrame(FirstFrameTimer& timer, const Launch& launch, const Options& options)
{
    std::vector<Screenshot> seen;
    for (int run = 0; run < 3; ++run) {
        // A run without a still frame within the time limit adds nothing, so `seen` may hold fewer
        // than three.
        if (auto frame = timer.calibrate(launch, options.stillMs))
            seen.push_back(std::move(*frame));
    }
    // Compares each frame with the later ones, pixel for pixel: 1 with 2, 1 with 3, 2 with 3. With
    // fewer than two frames there is nothing to compare and the function ends in the exception.
    for (std::size_t i = 0; i < seen.size(); ++i) {
        for (std::size_t j = i + 1; j < seen.size(); ++j) {
            if (seen[i] == seen[j])
                return seen[i];
        }
    }
    // The numbers count the frames seen, not the runs: if the first run gave none, the second
    // run's frame is saved as 1.
    for (std::size_t i = 0; i < seen.size(); ++i)
        keep(options, seen[i], "program-calibration-" + std::to_string(i + 1) + ".png");
    throw std::runtime_error("the program's first still frame differs from run to run");
}

Timing timeOrFail(FirstFrameTimer& timer, const Launch& launch, const Screenshot& complete,
                  const Options& options, const std::string& who)
{
    if (auto timing = timer.time(launch, complete))
        return *timing;
    // Must come before any further timing, as lastSeen() tells of the run that has just failed.
    keep(options, timer.lastSeen(), who + "-last-seen.png");
    throw std::runtime_error("the " + who + "'s complete frame did not show"
                             + (options.keep.empty() ? "" : " (see " + options.keep.string() + ")"));
}

// The figures of one program, one entry per pair in each vector; the ratios are kept apart because
// they need both programs.
struct Column {
    std::vector<double> wall, cpu, server;
    void add(const Timing& timing)
    {
        wall.push_back(timing.wallMs);
        cpu.push_back(timing.cpuMs);
        server.push_back(timing.serverCpuMs);
    }
};

int run(const Options& options)
{
    const std::unique_ptr<TestDisplay> display = options.display.empty()
        ? std::make_unique<TestDisplay>(800, 600)
        : std::make_unique<TestDisplay>(options.display);
    // Declared after the display and before the timer, which refers to both: they go in reverse
    // order, so the connection is closed before a private server is ended.
    ScreenWatcher screen(display->name());
    FirstFrameTimer timer(screen, *display);

    // The process id in the name keeps benches that run at the same time out of each other's
    // files.
    const fs::path folder = fs::temp_directory_path() / ("startup-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    // Made in the screen's own size, since the bare window counts as complete only when the whole
    // screen equals this picture.
    const Screenshot picture = barePicture(screen.width(), screen.height());
    const fs::path picturePath = folder / "picture.bmp";
    // BMP keeps every pixel exactly; a format with losses would make the shown picture differ from
    // the one it is compared with.
    toImage(picture).save(QString::fromStdString(picturePath.string()));

    const fs::path runtimeFolder = folder / "runtime";
    fs::create_directories(runtimeFolder);
    // A runtime folder must belong to its user alone, so `replace` drops whatever rights group and
    // others got when it was created.
    fs::permissions(runtimeFolder, fs::perms::owner_all, fs::perm_options::replace);
    const std::vector<std::string> environment{"DISPLAY=" + display->name(), "QT_QPA_PLATFORM=xcb",
                                               "XDG_RUNTIME_DIR=" + runtimeFolder.string()};
    const Launch program{{programCopyIn(folder, options.program).string()}, environment};
    const Launch bare{{options.bare.string(), picturePath.string()}, environment};

    std::printf("Start-up to the first complete frame on %s (%d x %d), %d pairs\n",
                display->name().c_str(), screen.width(), screen.height(), options.pairs);
    // Has to come before the pairs: the program has no picture known beforehand, so its complete
    // frame is learned here and each timed run is compared with it.
    const Screenshot programFrame = programsCompleteFrame(timer, program, options);
    keep(options, programFrame, "program-complete.png");
    timeOrFail(timer, bare, picture, options, "bare window");  // warms its caches

    Column programs, bares;
    std::vector<double> ratios;
    std::printf("%4s %12s %12s %7s   %9s %9s   %9s %9s\n", "pair", "program ms", "bare ms", "ratio",
                "prog CPU", "bare CPU", "prog X", "bare X");
    for (int pair = 0; pair < options.pairs; ++pair) {
        // Pairs 1, 3, 5 start the program first, the others the bare window. The bare run stands
        // between the two conditions, of which exactly one holds, so each program runs once per
        // pair.
        const bool programFirst = pair % 2 == 0;
        Timing p, b;
        if (programFirst)
            p = timeOrFail(timer, program, programFrame, options, "program");
        b = timeOrFail(timer, bare, picture, options, "bare window");
        if (!programFirst)
            p = timeOrFail(timer, program, programFrame, options, "program");
        programs.add(p);
        bares.add(b);
        // Taken within the pair, where a load on the machine touches both runs: 300 / 200 ms and,
        // at half the speed, 600 / 400 ms both give 1.5.
        ratios.push_back(p.wallMs / b.wallMs);
        std::printf("%4d %12.1f %12.1f %7.2f   %9.1f %9.1f   %9.1f %9.1f\n", pair + 1, p.wallMs, b.wallMs,
                    ratios.back(), p.cpuMs, b.cpuMs, p.serverCpuMs, b.serverCpuMs);
    }
    // Only after the last launch, as the program's copy, the picture and the runtime folder all
    // lie in here.
    fs::remove_all(folder);
    std::printf("median: program %.1f ms (CPU %.1f ms, X server %.1f ms), bare window %.1f ms "
                "(CPU %.1f ms, X server %.1f ms)\n",
                median(programs.wall), median(programs.cpu), median(programs.server), median(bares.wall),
                median(bares.cpu), median(bares.server));
    // Not the quotient of the two medians above: pairs of 300 / 200, 400 / 100 and 500 / 500 ms
    // have the ratios 1.5, 4 and 1, median 1.5, while the medians 400 and 200 would give 2.
    std::printf("median ratio program/bare: %.2f\n", median(ratios));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        // Options are read inside the try as well, so a wrong option or a number std::stoi refuses
        // ends like a failed run, with a message and exit code 1.
        return run(readOptions(argc, argv));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 1;
    }
}
