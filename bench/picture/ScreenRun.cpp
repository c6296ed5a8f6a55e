/*
 * Runs a program or a player as a child process, waits until xdotool finds its window, steers it
 * by pointer or key and turns the growth of CPU counters into figures per minute. One measurement
 * samples in short steps, so that SoundApart can split the time; the other takes a single stretch.
 * The helpers hand the process id along. stop comes last because it reaps the child, after which
 * the id no longer stands for it.
 */
#include "ScreenRun.h"

#include "ProcStat.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// User and system time of a process so far, in seconds.
double cpuSecondsOf(int pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    return cpuSecondsIn(line);
}

// CPU seconds of a process, or 0 for the process id 0 (not measured).
double cpuSecondsOrNone(int pid)
{
    return pid ? cpuSecondsOf(pid) : 0;
}

// The program and its sounds, as an installation has them beside each other.
void copyProgram(const fs::path& program, const fs::path& folder)
{
    fs::copy_file(program, folder / program.filename(), fs::copy_options::overwrite_existing);
    // Needs a path with a folder in it: a bare file name has an empty parent path, which cannot be
    // iterated, so measure passes the absolute path.
    for (const auto& entry : fs::directory_iterator(program.parent_path()))
        if (entry.path().extension() == ".wav")
            fs::copy_file(entry.path(), folder / entry.path().filename(), fs::copy_options::overwrite_existing);
}

void pause(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

std::string output(const std::string& command)
{
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe))
            text += buffer;
        pclose(pipe);
    }
    return text;
}

// A display point (800 x 600, scaled to fit the screen, centred) clicked.
void clickDisplayPoint(int x, int y)
{
    int width = 0;
    int height = 0;
    std::istringstream(output("xdotool getdisplaygeometry")) >> width >> height;
    // The smaller ratio lets the whole display fit, and the rest becomes equal borders. On 1920 x
    // 1080 the scale is min(2.4, 1.8) = 1.8 with 240 pixels at the left: point (151, 155) gives
    // 240 + 151.5 * 1.8 = 512.7, so 512, and 155.5 * 1.8 = 279.9, so 279. The half aims at the
    // middle of the scaled point.
    const double scale = std::min(width / 800.0, height / 600.0);
    const int screenX = static_cast<int>((width - 800 * scale) / 2 + (x + 0.5) * scale);
    const int screenY = static_cast<int>((height - 600 * scale) / 2 + (y + 0.5) * scale);
    std::system(("xdotool mousemove " + std::to_string(screenX) + " " + std::to_string(screenY)
                 + " click 1").c_str());
}

int start(const fs::path& program, const fs::path& folder, const char* today)
{
    const int pid = fork();
    if (pid == 0) {
        const int log = open((folder / "out.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(log, 1);
        dup2(log, 2);
        const std::string path = (folder / program.filename()).string();
        execl(path.c_str(), path.c_str(), "--today", today, static_cast<char*>(nullptr));
        // Reached only when execl fails; _exit leaves without flushing stdio buffers copied from
        // the parent. waitForWindow then sees the child ended and throws.
        _exit(127);
    }
    return pid;
}

bool windowShown()
{
    return !output("xdotool search --onlyvisible --name \"^Wiebold's Halloween$\" 2>/dev/null").empty();
}

void waitForWindow(int pid)
{
    for (int tries = 0; tries < 100 && !windowShown(); ++tries) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            throw std::runtime_error("the program ended before its window showed");
        pause(0.1);
    }
}

// Asks first and forces later: SIGTERM, up to 50 looks a tenth of a second apart, about 5 s, then
// SIGKILL. The waitpid calls also reap the child, so no zombie stays behind.
void stop(int pid)
{
    kill(pid, SIGTERM);
    for (int tries = 0; tries < 50; ++tries) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        pause(0.1);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Looks at the process every tenth of a second for `seconds`.
SoundApart sampledFor(double seconds, int pid, int audioServer)
{
    SoundApart apart;
    SoundApart::Sample before = SoundApart::sample(pid, audioServer);
    const double end = before.wallSeconds + seconds;
    while (before.wallSeconds < end) {
        // The last pause is cut to what remains: with 0.04 s left it sleeps 0.04 s, not 0.1 s.
        pause(std::min(0.1, end - before.wallSeconds));
        SoundApart::Sample after = SoundApart::sample(pid, audioServer);
        apart.add(before, after);
        // The end of one stretch starts the next, so they join without gaps.
        before = std::move(after);
    }
    return apart;
}

int startPlayer(const std::string& player, const std::string& file)
{
    const int pid = fork();
    if (pid == 0) {
        execl(player.c_str(), player.c_str(), file.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

bool playerShown()
{
    return !output("xdotool search --onlyvisible --name \"^first sound player$\" 2>/dev/null").empty();
}

}  // namespace

const char* ScreenRun::sceneName(Scene scene)
{
    return scene == Scene::Start ? "start" : "calendar";
}

ScreenRun::Result ScreenRun::measure(const std::string& program, Scene scene, int seconds, Servers servers)
{
    const fs::path folder = fs::temp_directory_path() / ("screen-cpu-" + std::to_string(getpid()));
    fs::create_directories(folder);
    copyProgram(fs::absolute(program), folder);
    // Seen the info dialog already, so that the start screen shows alone.
    std::ofstream(folder / "data.pac") << "[settings]\r\ninfo=1\r\n";
    // The stream above is a temporary that closes with its statement, so data.pac is written
    // before the program starts.
    const int pid = start(program, folder, "2004-10-31");
    waitForWindow(pid);
    pause(3);  // full screen, first frames, caches warm
    if (scene == Scene::Calendar) {
        clickDisplayPoint(151, 155);  // the Kalender button
        pause(2);
        clickDisplayPoint(406, 337);  // the door of the 31st: every picture shows
        pause(2);
    }
    const double programBefore = cpuSecondsOf(pid);
    const double xserverBefore = cpuSecondsOrNone(servers.x);
    const double audioServerBefore = cpuSecondsOrNone(servers.audio);
    const SoundApart sound = sampledFor(seconds, pid, servers.audio);
    // Scales to a minute, so seconds must not be 0: over 30 s the factor is 2, and 1.2 CPU seconds
    // become 2.4.
    const double perMinute = 60.0 / seconds;
    const Result result{(cpuSecondsOf(pid) - programBefore) * perMinute,
                        (cpuSecondsOrNone(servers.x) - xserverBefore) * perMinute,
                        (cpuSecondsOrNone(servers.audio) - audioServerBefore) * perMinute, sound};
    // Only after the last reading, as the /proc entry goes once the process is reaped.
    stop(pid);
    fs::remove_all(folder);
    return result;
}

ScreenRun::PlayerResult ScreenRun::measurePlayer(const std::string& player, const std::string& file, double seconds,
                                                 Servers servers)
{
    const int pid = startPlayer(player, file);
    for (int tries = 0; tries < 100 && !playerShown(); ++tries)
        pause(0.1);
    pause(1);  // its device open and streaming, as the program's is once it plays
    std::system("xdotool search --name '^first sound player$' windowactivate --sync key space >/dev/null 2>&1");
    const SoundApart::Sample before = SoundApart::sample(pid, servers.audio);
    pause(seconds);
    const SoundApart::Sample after = SoundApart::sample(pid, servers.audio);
    // A single stretch: if neither sample sees the device open, it counts as closed and both
    // figures returned are 0.
    SoundApart apart;
    apart.add(before, after);
    stop(pid);
    return {apart.soundPerMinuteOpen(), apart.audioServerPerMinuteOpen()};
}
