#pragma once
// SDL and SDL_mixer, opened through the dynamic loader when the first sound
// is played instead of when the program starts: the two bring some forty
// libraries of their own (codecs, audio servers' clients, display protocols),
// and mapping them all would make every start slower for a sound that comes
// seconds later, if at all. Opened once for the run and never closed.
// Internal to the sound output; used on the event thread.

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace platform {

struct SdlLibrary {
    // The libraries, opened on the first call; null where they cannot be
    // opened, and then `fault` says why (every call says the same).
    static const SdlLibrary* get(std::string& fault);

    decltype(&::SDL_SetHint) setHint = nullptr;
    decltype(&::SDL_getenv) getenv = nullptr;
    decltype(&::SDL_GetError) getError = nullptr;
    decltype(&::SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) quitSubSystem = nullptr;
    decltype(&::SDL_WasInit) wasInit = nullptr;
    decltype(&::SDL_Quit) quit = nullptr;
    decltype(&::SDL_FlushEvent) flushEvent = nullptr;
    decltype(&::SDL_FlushEvents) flushEvents = nullptr;
    decltype(&::SDL_PeepEvents) peepEvents = nullptr;
    decltype(&::SDL_GetNumAudioDrivers) getNumAudioDrivers = nullptr;
    decltype(&::SDL_GetAudioDriver) getAudioDriver = nullptr;

    decltype(&::Mix_OpenAudio) openAudio = nullptr;
    decltype(&::Mix_CloseAudio) closeAudio = nullptr;
    decltype(&::Mix_LoadWAV) loadWav = nullptr;
    decltype(&::Mix_FreeChunk) freeChunk = nullptr;
    decltype(&::Mix_PlayChannel) playChannel = nullptr;
    decltype(&::Mix_Playing) playing = nullptr;
    decltype(&::Mix_HaltChannel) haltChannel = nullptr;
};

}  // namespace platform
