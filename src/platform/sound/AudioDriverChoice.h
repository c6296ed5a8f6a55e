#pragma once
// Which of SDL's audio drivers the sound output tries. Without an audio server
// SDL falls back to ALSA, and ALSA without a sound card writes half a dozen
// lines of its own failures on stderr; so ALSA is tried only where the machine
// has a sound card, and the file and null drivers are never taken by chance.
// PipeWire's own protocol comes right after PulseAudio's, before any driver
// that starts without a server behind it.
// A driver the user names in SDL_AUDIODRIVER is left to SDL as it is.

#include <string>
#include <vector>

namespace platform {

struct SdlLibrary;

// The drivers of `compiled`, in their order, that are worth trying: all but
// "disk" and "dummy", and "alsa" only when `soundCards` (the kernel's list of
// cards, as /proc/asound/cards reads) names a card; "pipewire" comes right
// after "pulseaudio".
std::vector<std::string> quietAudioDrivers(const std::vector<std::string>& compiled,
                                           const std::string& soundCards);

// Sets SDL's driver hint to the quiet drivers of this machine, unless the user
// chose a driver. Call before the audio subsystem is started.
void preferQuietAudioDrivers(const SdlLibrary& sdl);

}  // namespace platform
