#include "platform/sound/AudioDriverChoice.h"

#include "platform/sound/SdlLibrary.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

// Each card has a line that starts with its number; without any, the kernel
// writes " --- no soundcards ---".
bool namesACard(const std::string& soundCards)
{
    std::istringstream lines(soundCards);
    for (std::string line; std::getline(lines, line);) {
        const auto first = line.find_first_not_of(' ');
        // The cast matters because isdigit is undefined for negative values, which a plain char
        // can hold.
        if (first != std::string::npos && std::isdigit(static_cast<unsigned char>(line[first])))
            return true;
    }
    return false;
}

std::string readSoundCards()
{
    std::ifstream in("/proc/asound/cards");
    std::ostringstream text;
    // Where the file cannot be opened the text stays empty, which namesACard takes as no card.
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::vector<std::string> quietAudioDrivers(const std::vector<std::string>& compiled,
                                           const std::string& soundCards)
{
    const bool alsaHasACard = namesACard(soundCards);
    std::vector<std::string> drivers;
    std::copy_if(compiled.begin(), compiled.end(), std::back_inserter(drivers),
                 [alsaHasACard](const std::string& driver) {
                     return driver != "disk" && driver != "dummy" && (driver != "alsa" || alsaHasACard);
                 });
    // SDL keeps the first driver that starts, and sndio starts wherever its
    // library is installed, server or not; a desktop with PipeWire but
    // without its PulseAudio server would stay silent behind it.
    const auto pipewire = std::find(drivers.begin(), drivers.end(), "pipewire");
    const auto pulse = std::find(drivers.begin(), drivers.end(), "pulseaudio");
    if (pipewire != drivers.end() && pulse != drivers.end() && pipewire > pulse)
        std::rotate(pulse + 1, pipewire, pipewire + 1);
    return drivers;
}

void preferQuietAudioDrivers(const SdlLibrary& sdl)
{
    // A variable that is set but empty also counts as the user's choice.
    if (sdl.getenv(SDL_HINT_AUDIODRIVER) != nullptr)
        return;
    std::vector<std::string> compiled;
    for (int i = 0; i < sdl.getNumAudioDrivers(); ++i)
        compiled.emplace_back(sdl.getAudioDriver(i));
    std::string hint;
    // SDL tries a comma-separated list from left to right, so "pulseaudio" and "alsa" become
    // "pulseaudio,alsa" and keep their order.
    for (const auto& driver : quietAudioDrivers(compiled, readSoundCards()))
        hint += (hint.empty() ? "" : ",") + driver;
    sdl.setHint(SDL_HINT_AUDIODRIVER, hint.c_str());
}

}  // namespace platform
