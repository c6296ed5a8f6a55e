// Figures for data.pac, printed, never judged: for tables of 100, 10 000 and
// 100 000 hunters and for one value of 4 MB, the time to load the table (the
// whole section, and the first 128 keys as the game screen takes them), to
// save it anew, and the peak memory of each beside the file's size. Each
// figure comes from a child process of its own, so that one case's memory
// does not count for the next.
//
//   profile_bench [FOLDER [CASE...]]
//
// FOLDER holds the test file (a temporary folder by default); CASE is a
// number of keys, "value" (the 4 MB value) or "breaks" (50 MB of line
// breaks), all of 100, 10000, 100000, value and breaks by default.

#include "platform/profile/ProfileFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::ProfileFile;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kTableLines = 128;

// Kilobytes of a /proc/self/status field (VmRSS, VmHWM).
long statusKilobytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string name;
    while (status >> name) {
        if (name == std::string(field) + ":") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
    }
    return -1;
}

struct Figure {
    double milliseconds;
    double cpuMilliseconds;  // user and system time: what the step costs on a busy machine too
    double peakKilobytes;    // above what the process held before the step
};

double cpuMilliseconds()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) { return time.tv_sec * 1000.0 + time.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Runs the step in a child; the child sends back its time and peak memory.
Figure measure(const std::function<void()>& step)
{
    int channel[2];
    if (::pipe(channel) != 0)
        std::exit(1);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const long before = statusKilobytes("VmRSS");
        const double cpuStart = cpuMilliseconds();
        const auto start = Clock::now();
        step();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        const Figure figure{ms, cpuMilliseconds() - cpuStart, static_cast<double>(statusKilobytes("VmHWM") - before)};
        [[maybe_unused]] const auto written = ::write(channel[1], &figure, sizeof figure);
        ::_exit(0);
    }
    ::close(channel[1]);
    Figure figure{-1, -1, -1};
    [[maybe_unused]] const auto read = ::read(channel[0], &figure, sizeof figure);
    ::close(channel[0]);
    ::waitpid(child, nullptr, 0);
    return figure;
}

std::vector<ProfileFile::Entry> hunters(int count)
{
    std::vector<ProfileFile::Entry> table;
    table.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        table.emplace_back("Gespenstertöter Nr. " + std::to_string(i), std::to_string(i % 600 * 10));
    return table;
}

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string tableFile(int count)
{
    std::string bytes = "[settings]\r\ninfo=1\r\n[highscores]\r\n";
    for (int i = 0; i < count; ++i)
        bytes += "Gespenstert\xF6ter Nr. " + std::to_string(i) + "=" + std::to_string(i % 600 * 10) + "\r\n";
    return bytes;
}

std::string bigValueFile()
{
    return "[settings]\r\ninfo=1\r\n[highscores]\r\nHexe=70\r\nLang=" + std::string(4 << 20, '7')
        + "\r\nZora=20\r\n";
}

void printRow(const char* what, const char* step, std::uintmax_t fileBytes, const Figure& figure)
{
    std::printf("%-22s %-24s %9.1f ms (cpu %8.1f ms) %8.1f MB peak %6.1fx the file (%.2f MB)\n", what, step,
                figure.milliseconds, figure.cpuMilliseconds, figure.peakKilobytes / 1024.0,
                figure.peakKilobytes * 1024.0 / static_cast<double>(fileBytes), fileBytes / 1048576.0);
}

void benchFile(const char* what, const std::string& folder, const std::string& bytes, int savedHunters)
{
    const std::string path = folder + "/data.pac";
    writeFile(path, bytes);
    const auto size = std::filesystem::file_size(path);
    const ProfileFile file(path);
    printRow(what, "load: every key", size, measure([&] {
        volatile auto count = file.readSectionValues("highscores").size();
        (void)count;
    }));
    printRow(what, "load: the table (128)", size, measure([&] {
        volatile auto count = file.readSectionValues("highscores", kTableLines).size();
        (void)count;
    }));
    printRow(what, "read flag", size, measure([&] {
        volatile bool info = file.readFlag("settings", "info", false);
        (void)info;
    }));
    const auto table = hunters(savedHunters);
    printRow(what, "save: the section anew", size, measure([&] {
        ProfileFile writable(path);
        writable.writeSection("highscores", table);
    }));
    writeFile(path, bytes);
    printRow(what, "save: one value", size, measure([&] {
        ProfileFile writable(path);
        writable.writeValue("settings", "info", "1");
    }));
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : std::filesystem::temp_directory_path().string() + "/profile_bench";
    std::vector<std::string> cases(argv + std::min(argc, 2), argv + argc);
    if (cases.empty())
        cases = {"100", "10000", "100000", "value", "breaks"};
    std::filesystem::create_directories(folder);
    std::printf("data.pac in %s\n", folder.c_str());
    for (const auto& name : cases) {
        if (name == "value") {
            benchFile("a 4 MB value", folder, bigValueFile(), 3);
        } else if (name == "breaks") {
            benchFile("50 MB of line breaks", folder, "[highscores]\n" + std::string(50 << 20, '\n'), 3);
        } else {
            const int count = std::atoi(name.c_str());
            const std::string what = std::to_string(count) + " keys";
            benchFile(what.c_str(), folder, tableFile(count), count);
        }
    }
    std::filesystem::remove_all(folder);
    return 0;
}
