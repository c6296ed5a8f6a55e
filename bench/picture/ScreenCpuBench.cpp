// Figures for the real repaint path, printed, never judged: the CPU time the
// running program, the X server and the audio server spend while a screen
// plays, the program full screen on the X server of DISPLAY (give it a window
// manager) and its sounds played through the audio server that PULSE_SERVER
// names. Every
// program named on the command line runs in turn, round after round, so that
// what the machine does meanwhile falls on all of them alike; the medians per
// program and screen come last.
//
//   screen_cpu_bench [--seconds S] [--rounds R] [--xserver PID] [--audio-server PID]
//                    [--player PLAYER] [--thunder FILE.wav] PROGRAM...
//
// Screens: the start screen, and the calendar on its last day with the door
// opened, so that all its pictures play. Named among the programs, a floor
// (bare_repaint for the start screen, bare_calendar for the calendar) gives
// every program's ratio to it.
//
// The sound is counted apart as well (SoundApart): the program's own CPU
// while its sound device is closed, and the sound's threads and the audio
// server while it is open, held against the least SDL_mixer player
// (first_sound_player, by default the one beside this bench) playing the
// thunder (by default the first program's gewitter.wav) once a round, over as
// long as the program keeps its device open for it.

#include "Median.h"
#include "ScreenRun.h"

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Options {
    int seconds = 30;
    int rounds = 3;
    ScreenRun::Servers servers;
    std::string player;
    std::string thunder;
    std::vector<std::string> programs;
};

// How long the program's device stays open once a sound has ended.
constexpr double kQuietBeforeClosingSeconds = 2;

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
        else if (argument == "--player" && hasValue)
            options.player = argv[++i];
        else if (argument == "--thunder" && hasValue)
            options.thunder = argv[++i];
        else
            options.programs.push_back(argument);
    }
    if (options.player.empty())
        options.player = (fs::canonical("/proc/self/exe").parent_path() / "first_sound_player").string();
    if (options.thunder.empty() && !options.programs.empty())
        options.thunder = (fs::absolute(options.programs.front()).parent_path() / "gewitter.wav").string();
    return options;
}

// The length of a plain PCM WAV file (the 44 bytes of header artgen writes), 0 where unreadable.
double wavSeconds(const std::string& file)
{
    std::ifstream wav(file, std::ios::binary);
    unsigned char header[44] = {};
    if (!wav.read(reinterpret_cast<char*>(header), sizeof header))
        return 0;
    const auto word = [&](int at) { return std::uint32_t(header[at]) | std::uint32_t(header[at + 1]) << 8; };
    const auto longWord = [&](int at) { return word(at) | word(at + 2) << 16; };
    const std::uint32_t bytesPerSecond = longWord(28);
    return bytesPerSecond ? double(longWord(40)) / bytesPerSecond : 0;
}

bool canPlayThunder(const Options& options)
{
    return options.servers.audio && fs::exists(options.player) && wavSeconds(options.thunder) > 0;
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
    std::vector<double> ownClosed;  // the program's own threads, device closed
    std::vector<double> soundOpen;  // its sound threads, device open
    std::vector<double> audioServerOpen;
    std::vector<double> openShare;  // of the run's time
};

void note(Figures& figures, const ScreenRun::Result& result)
{
    figures.program.push_back(result.programPerMinute);
    figures.xserver.push_back(result.xserverPerMinute);
    figures.audioServer.push_back(result.audioServerPerMinute);
    const SoundApart& sound = result.sound;
    if (sound.closedSeconds() > 0)
        figures.ownClosed.push_back(sound.ownPerMinuteClosed());
    if (sound.openSeconds() > 0) {
        figures.soundOpen.push_back(sound.soundPerMinuteOpen());
        figures.audioServerOpen.push_back(sound.audioServerPerMinuteOpen());
    }
    figures.openShare.push_back(sound.openSeconds() / (sound.openSeconds() + sound.closedSeconds()));
}

// The sound apart, in medians: each program's own CPU with its device closed
// (against the floor of the start screen), and the sound's threads and the
// audio server while it is open, against the least player.
void printSoundApart(const std::map<std::string, Figures>& figures, const std::vector<double>& playerSound,
                     const std::vector<double>& playerServer)
{
    std::printf("\nThe sound apart (s/min; own: the program's other threads while its device is closed;\n"
                "sound: SDL's threads and the audio server while it is open)\n");
    double floor = 0;
    for (const auto& [key, values] : figures)
        if (key.rfind("start|", 0) == 0 && isFloor(key.substr(6), "start"))
            floor = median(values.program);
    for (const auto& [key, values] : figures) {
        const std::string scene = key.substr(0, key.find('|'));
        const std::string program = key.substr(key.find('|') + 1);
        if (isFloor(program, "start") || isFloor(program, "calendar"))
            continue;
        std::printf("%-9s %-40s own %7.3f", scene.c_str(), program.c_str(), median(values.ownClosed));
        if (scene == "start" && floor > 0)
            std::printf(" (%4.2f x bare_repaint)", median(values.ownClosed) / floor);
        std::printf("   device open %3.0f %%   sound %6.3f   audio server %6.3f\n", 100 * median(values.openShare),
                    median(values.soundOpen), median(values.audioServerOpen));
    }
    if (!playerSound.empty())
        std::printf("%-9s %-40s %33s sound %6.3f   audio server %6.3f\n", "thunder", "first_sound_player", "",
                    median(playerSound), median(playerServer));
}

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
    std::vector<double> playerSound;
    std::vector<double> playerServer;
    const double playerSeconds = wavSeconds(options.thunder) + kQuietBeforeClosingSeconds;
    std::printf("CPU seconds per minute, each run %d s, program full screen on %s\n", options.seconds,
                std::getenv("DISPLAY"));
    std::printf("%-6s %-9s %-40s %10s %10s %13s\n", "round", "screen", "program", "program", "X server",
                "audio server");
    for (int round = 1; round <= options.rounds; ++round) {
        for (const ScreenRun::Scene scene : {ScreenRun::Scene::Start, ScreenRun::Scene::Calendar}) {
            for (const std::string& program : options.programs) {
                // A floor runs only on the screen it is the floor of.
                const std::string other = scene == ScreenRun::Scene::Start ? "calendar" : "start";
                if (isFloor(program, other))
                    continue;
                const ScreenRun::Result result = ScreenRun::measure(program, scene, options.seconds, options.servers);
                const std::string key = ScreenRun::sceneName(scene) + std::string("|") + program;
                note(figures[key], result);
                std::printf("%-6d %-9s %-40s %10.3f %10.3f %13.3f\n", round, ScreenRun::sceneName(scene),
                            program.c_str(), result.programPerMinute, result.xserverPerMinute,
                            result.audioServerPerMinute);
                std::fflush(stdout);
            }
        }
        if (canPlayThunder(options)) {
            const ScreenRun::PlayerResult player =
                ScreenRun::measurePlayer(options.player, options.thunder, playerSeconds, options.servers);
            playerSound.push_back(player.soundPerMinute);
            playerServer.push_back(player.audioServerPerMinute);
            std::printf("%-6d %-9s %-40s %10.3f %10s %13.3f\n", round, "thunder", "first_sound_player",
                        player.soundPerMinute, "-", player.audioServerPerMinute);
            std::fflush(stdout);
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
    printSoundApart(figures, playerSound, playerServer);
    return 0;
}
