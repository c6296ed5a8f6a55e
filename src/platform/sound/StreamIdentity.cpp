#include "platform/sound/StreamIdentity.h"

#include "platform/sound/SdlLibrary.h"

#include <cstdlib>

namespace platform {
namespace {

constexpr const char* kPulseProperties = "PULSE_PROP";
constexpr const char* kPipeWireProperties = "PIPEWIRE_PROPS";

// Empty counts as unset: the program itself empties what it set.
bool isOursToSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value == nullptr || *value == '\0';
}

}  // namespace

StreamIdentity::StreamIdentity(const SdlLibrary& sdl, const std::string& name, const std::string& iconName)
{
    sdl.setHint(SDL_HINT_APP_NAME, name.c_str());
    sdl.setHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, name.c_str());
    sdl.setHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, name.c_str());
    // PipeWire's name for the role; SDL's PulseAudio driver passes none on,
    // so there it comes with the icon, in PulseAudio's own word.
    sdl.setHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "Game");
    setPulse_ = isOursToSet(kPulseProperties);
    if (setPulse_)
        setenv(kPulseProperties, ("application.icon_name='" + iconName + "' media.role='game'").c_str(), 1);
    setPipeWire_ = isOursToSet(kPipeWireProperties);
    if (setPipeWire_)
        setenv(kPipeWireProperties, ("{ application.icon_name = \"" + iconName + "\" }").c_str(), 1);
}

StreamIdentity::~StreamIdentity()
{
    if (setPulse_)
        setenv(kPulseProperties, "", 1);
    if (setPipeWire_)
        setenv(kPipeWireProperties, "", 1);
}

void StreamIdentity::reserveEnvironment()
{
    for (const char* variable : {kPulseProperties, kPipeWireProperties})
        setenv(variable, "", 0);
}

}  // namespace platform
