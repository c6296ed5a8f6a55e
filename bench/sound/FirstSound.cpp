// How soon a sound is heard after the click that asks for it, printed, never
// judged: the calendar's door creaking in the real program, as the first
// sound of a fresh start and as a later one (after a thunder, its device
// closed again for quiet), against a minimal SDL_mixer player playing the same
// file on a key press, its device open and opened on the press. Measured from
// the moment xdotool is started for the click or key to the first loud
// samples on the test audio server's sink; the same xdotool start-up and
// recording lag fall on every figure alike. Runs on the X server of DISPLAY
// (800 x 600, with a window manager) and the audio server of PULSE_SERVER
// (bench/sound/first-sound.sh gives it both).
//
//   first_sound_bench [--rounds R] [--monitor SINK.monitor] [PROGRAM [PLAYER]]
//
// A device that has streamed for a while plays a new sound behind the audio
// server's buffer; one opened for the sound starts it at once. So the player
// with its device open is the slower of its two.

#include "ChildProcess.h"
#include "Median.h"
#include "ProgramCopy.h"
#include "SinkListener.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

void pause(std::chrono::milliseconds time)
{
    std::this_thread::sleep_for(time);
}

void xdotool(const std::string& arguments)
{
    [[maybe_unused]] const int status = std::system(("xdotool " + arguments + " >/dev/null 2>&1").c_str());
}

// From the start of the xdotool that gives the click or key to the sound.
std::optional<double> heardAfterXdotool(SinkListener& listener, const std::string& arguments)
{
    listener.listen();
    const SinkListener::Clock::time_point start = SinkListener::Clock::now();
    xdotool(arguments);
    return listener.heardAfter(start, 3000ms);
}

fs::path copyWithSounds(const fs::path& program, const fs::path& folder)
{
    const fs::path copy = programCopyIn(folder, program);
    for (const auto& entry : fs::directory_iterator(program.parent_path()))
        if (entry.path().extension() == ".wav")
            fs::copy_file(entry.path(), folder / entry.path().filename(), fs::copy_options::overwrite_existing);
    return copy;
}

// The door's creak, the first sound of the run or one after a thunder.
std::optional<double> programsCreak(const fs::path& copy, SinkListener& listener, bool afterThunder)
{
    ChildProcess program({copy.string(), "--today", "2004-10-31"}, {});
    if (afterThunder) {
        listener.listen();
        if (!listener.waitForSound(60s) || !listener.waitForQuiet(3000ms, 30s))
            return std::nullopt;
    } else {
        // The first frame is out and the sound system started aside; the
        // first draw for a thunder comes 2 s after the start.
        pause(1000ms);
    }
    xdotool("mousemove 151 155 click 1");  // Kalender
    pause(300ms);
    xdotool("mousemove 406 337");  // over the door
    pause(100ms);
    // A thunder drawn meanwhile would be taken for the creak.
    if (afterThunder && !listener.waitForQuiet(400ms, 30s))
        return std::nullopt;
    return heardAfterXdotool(listener, "click 1");
}

std::optional<double> playersSound(const fs::path& player, const fs::path& sound, SinkListener& listener,
                                   bool openOnPress)
{
    std::vector<std::string> arguments{player.string()};
    if (openOnPress)
        arguments.push_back("--open-on-press");
    arguments.push_back(sound.string());
    ChildProcess child(arguments, {});
    pause(1500ms);
    xdotool("search --name '^first sound player$' windowactivate --sync");
    pause(300ms);
    return heardAfterXdotool(listener, "key space");
}

fs::path besideThisBench(const char* name)
{
    return fs::canonical("/proc/self/exe").parent_path() / name;
}

}  // namespace

int main(int argc, char** argv)
{
    int rounds = 10;
    std::string monitor = "wh_null.monitor";
    std::vector<fs::path> named;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--rounds" && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
        else if (argument == "--monitor" && i + 1 < argc)
            monitor = argv[++i];
        else
            named.emplace_back(argument);
    }
    if (!std::getenv("DISPLAY") || !std::getenv("PULSE_SERVER")) {
        std::fprintf(stderr, "Usage: first_sound_bench [--rounds R] [--monitor SINK.monitor] [PROGRAM [PLAYER]]\n"
                             "Runs on the X server of DISPLAY and the audio server of PULSE_SERVER.\n");
        return 2;
    }
    const fs::path program = fs::absolute(named.size() > 0 ? named[0] : besideThisBench("wiebolds-halloween"));
    const fs::path player = fs::absolute(named.size() > 1 ? named[1] : besideThisBench("first_sound_player"));
    const fs::path folder = fs::temp_directory_path() / ("first-sound-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path copy = copyWithSounds(program, folder);

    SinkListener listener(monitor);
    pause(2500ms);  // a fresh capture stream and sink hold up their first moments
    const char* names[] = {"program, first sound", "program, after a thunder", "player, device open",
                           "player, opened on the press"};
    std::map<int, std::vector<double>> figures;
    std::printf("ms from the click or key to the first samples heard\n%-6s %22s %26s %20s %28s\n", "round",
                names[0], names[1], names[2], names[3]);
    for (int round = 1; round <= rounds; ++round) {
        const std::optional<double> heard[] = {
            programsCreak(copy, listener, false), programsCreak(copy, listener, true),
            playersSound(player, folder / "Creak.wav", listener, false),
            playersSound(player, folder / "Creak.wav", listener, true)};
        std::printf("%-6d", round);
        for (int i = 0; i < 4; ++i) {
            if (heard[i])
                figures[i].push_back(*heard[i]);
            std::printf(" %*s", i == 0 ? 22 : i == 1 ? 26 : i == 2 ? 20 : 28,
                        heard[i] ? std::to_string(static_cast<int>(*heard[i] + 0.5)).c_str() : "not heard");
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    std::printf("\nMedians over %d rounds\n", rounds);
    for (int i = 0; i < 4; ++i)
        std::printf("  %-28s %7.1f ms (%zu heard)\n", names[i], median(figures[i]), figures[i].size());
    if (median(figures[1]) > 0)
        std::printf("  first sound / later sound    %7.2f\n", median(figures[0]) / median(figures[1]));
    fs::remove_all(folder);
    return 0;
}
