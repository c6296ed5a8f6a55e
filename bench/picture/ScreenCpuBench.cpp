// Figures for the real repaint path, printed, never judged: the CPU time the
// running program, the X server and the audio server spend while a screen
// plays, the program full screen on the X server of DISPLAY (give it a window
// manager) and its sounds played through the audio server that PULSE_SERVER
// names. Every
// program named on the command line runs in turn, round after round, so that
// what the machine does meanwhile falls on all of them alike; the medians per
// program and screen come last.
//
//   screen_cpu_bench [--seconds S] [--rounds R] [--xserver PID] [--audio-server PID] PROGRAM...
//
// Screens: the start screen, and the calendar on its last day with the door
// opened, so that all its pictures play. Named among the programs, a floor
// (bare_repaint for the start screen, bare_calendar for the calendar) gives
// every program's ratio to it.

#include "Median.h"
#include "ScreenRun.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

struct Options {
    int seconds = 30;
    int rounds = 3;
    ScreenRun::Servers servers;
    std::vector<std::string> programs;
};

Options readOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--seconds" && hasValue)
            options.seconds = std::atoi(argv[++i]);
        else if (argument == "--rounds" && hasValue)
            options.rounds = std::atoi(argv[++i]);
        else if (argument == "--xserver" && hasValue)
            options.servers.x = std::atoi(argv[++i]);
        else if (argument == "--audio-server" && hasValue)
            options.servers.audio = std::atoi(argv[++i]);
        else
            options.programs.push_back(argument);
    }
    return options;
}

// The floor a screen's figures are held against, by the floor program's name.
const char* floorFor(const std::string& scene)
{
    return scene == "start" ? "bare_repaint" : "bare_calendar";
}

bool isFloor(const std::string& program, const std::string& scene)
{
    const std::size_t slash = program.rfind('/');
    return program.substr(slash == std::string::npos ? 0 : slash + 1) == floorFor(scene);
}

struct Figures {
    std::vector<double> program;
    std::vector<double> xserver;
    std::vector<double> audioServer;
};

}  // namespace

int main(int argc, char** argv)
{
    const Options options = readOptions(argc, argv);
    if (options.programs.empty() || !std::getenv("DISPLAY")) {
        std::fprintf(stderr, "Usage: screen_cpu_bench [--seconds S] [--rounds R] [--xserver PID]\n"
                             "                        [--audio-server PID] PROGRAM...\n"
                             "Runs on the X server of DISPLAY, which needs a window manager.\n");
        return 2;
    }
    std::map<std::string, Figures> figures;
    std::printf("CPU seconds per minute, each run %d s, program full screen on %s\n", options.seconds,
                std::getenv("DISPLAY"));
    std::printf("%-6s %-9s %-40s %10s %10s %13s\n", "round", "screen", "program", "program", "X server",
                "audio server");
    for (int round = 1; round <= options.rounds; ++round) {
        for (const ScreenRun::Scene scene : {ScreenRun::Scene::Start, ScreenRun::Scene::Calendar}) {
            for (const std::string& program : options.programs) {
                const ScreenRun::Result result = ScreenRun::measure(program, scene, options.seconds, options.servers);
                const std::string key = ScreenRun::sceneName(scene) + std::string("|") + program;
                figures[key].program.push_back(result.programPerMinute);
                figures[key].xserver.push_back(result.xserverPerMinute);
                figures[key].audioServer.push_back(result.audioServerPerMinute);
                std::printf("%-6d %-9s %-40s %10.3f %10.3f %13.3f\n", round, ScreenRun::sceneName(scene),
                            program.c_str(), result.programPerMinute, result.xserverPerMinute,
                            result.audioServerPerMinute);
                std::fflush(stdout);
            }
        }
    }
    std::printf("\nMedians over %d rounds\n", options.rounds);
    for (const auto& [key, values] : figures) {
        const std::string scene = key.substr(0, key.find('|'));
        const std::string program = key.substr(key.find('|') + 1);
        std::printf("%-9s %-40s program %7.3f s/min (%5.2f %% of a core)   X server %7.3f s/min   "
                    "audio server %7.3f s/min\n",
                    scene.c_str(), program.c_str(), median(values.program), median(values.program) / 0.6,
                    median(values.xserver), median(values.audioServer));
    }
    for (const auto& [floorKey, floor] : figures) {
        const std::string scene = floorKey.substr(0, floorKey.find('|'));
        if (!isFloor(floorKey.substr(floorKey.find('|') + 1), scene))
            continue;
        for (const auto& [key, values] : figures) {
            const std::string program = key.substr(key.find('|') + 1);
            if (key.substr(0, key.find('|')) == scene && !isFloor(program, "start") && !isFloor(program, "calendar")
                && median(floor.program) > 0)
                std::printf("%-9s %-40s %5.2f x %s (program), %5.2f x (program and X server)\n", scene.c_str(),
                            program.c_str(), median(values.program) / median(floor.program), floorFor(scene.c_str()),
                            (median(values.program) + median(values.xserver))
                                / (median(floor.program) + median(floor.xserver)));
        }
    }
    return 0;
}
