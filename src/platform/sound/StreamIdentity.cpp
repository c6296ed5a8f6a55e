#include "platform/sound/StreamIdentity.h"

#include "platform/sound/SdlLibrary.h"

#include <cstdlib>

namespace platform {
namespace {

constexpr const char* kPulseProperties = "PULSE_PROP";
constexpr const char* kPipeWireProperties = "PIPEWIRE_PROPS";

}  // namespace

StreamIdentity::StreamIdentity(const SdlLibrary& sdl, const std::string& name, const std::string& iconName)
{
    sdl.setHint(SDL_HINT_APP_NAME, name.c_str());
    sdl.setHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, name.c_str());
    sdl.setHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, name.c_str());
    // PipeWire's name for the role; SDL's PulseAudio driver passes none on,
    // so there it comes with the icon, in PulseAudio's own word.
    sdl.setHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "Game");
    setPulse_ = std::getenv(kPulseProperties) == nullptr;
    if (setPulse_)
        setenv(kPulseProperties, ("application.icon_name='" + iconName + "' media.role='game'").c_str(), 1);
    setPipeWire_ = std::getenv(kPipeWireProperties) == nullptr;
    if (setPipeWire_)
        setenv(kPipeWireProperties, ("{ application.icon_name = \"" + iconName + "\" }").c_str(), 1);
}

StreamIdentity::~StreamIdentity()
{
    if (setPulse_)
        unsetenv(kPulseProperties);
    if (setPipeWire_)
        unsetenv(kPipeWireProperties);
}

}  // namespace platform
