/*
 * Reads CPU time thread by thread and splits a run into stretches with the sound device open or
 * closed. sample sorts a process's threads into two maps by name and notes whether a device thread
 * is among them; add books the differences between two samples under one kind of stretch. Both
 * samples must be of the same process, the earlier one first, because the counters are subtracted.
 */
#include "SoundApart.h"

#include "ProcStat.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string firstLineOf(const fs::path& file)
{
    std::ifstream stream(file);
    std::string line;
    std::getline(stream, line);
    return line;
}

// SDL's audio thread of a playback device, and the audio server's client
// library's own thread, which SDL's driver for it runs.
bool isAudioDeviceThread(const std::string& name)
{
    return name.rfind("SDLAudioP", 0) == 0;
}

bool isSoundThread(const std::string& name)
{
    return name.rfind("SDL", 0) == 0 || name == "threaded-ml";
}

// What the threads of `after` spent since `before`; a thread new since then
// counts from its start.
double spentBetween(const std::map<int, double>& before, const std::map<int, double>& after)
{
    double spent = 0;
    for (const auto& [id, seconds] : after) {
        const auto earlier = before.find(id);
        // From {10: 2.0, 11: 1.0} to {10: 2.5, 12: 0.3} this gives 0.5 + 0.3 = 0.8; thread 11,
        // ended meanwhile, adds nothing.
        spent += seconds - (earlier == before.end() ? 0 : earlier->second);
    }
    return spent;
}

}  // namespace

SoundApart::Sample SoundApart::sample(int pid, int audioServer)
{
    Sample sample;
    sample.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    std::error_code error;
    // With the error code, a process already gone gives an empty loop instead of an exception.
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        const std::string name = firstLineOf(task.path() / "comm");
        const std::string stat = firstLineOf(task.path() / "stat");
        if (stat.empty())
            continue;  // ended meanwhile
        const int id = std::stoi(task.path().filename().string());
        (isSoundThread(name) ? sample.soundThreads : sample.ownThreads)[id] = cpuSecondsIn(stat);
        sample.deviceOpen = sample.deviceOpen || isAudioDeviceThread(name);
    }
    if (audioServer)
        sample.audioServer = cpuSecondsIn(firstLineOf("/proc/" + std::to_string(audioServer) + "/stat"));
    return sample;
}

void SoundApart::add(const Sample& before, const Sample& after)
{
    const double wall = after.wallSeconds - before.wallSeconds;
    // Samples closed, open, closed make two open stretches. The program's own threads are left out
    // of those, and the sound's out of closed ones.
    if (before.deviceOpen || after.deviceOpen) {
        openSeconds_ += wall;
        soundOpen_ += spentBetween(before.soundThreads, after.soundThreads);
        audioServerOpen_ += after.audioServer - before.audioServer;
        return;
    }
    closedSeconds_ += wall;
    ownClosed_ += spentBetween(before.ownThreads, after.ownThreads);
}
