#include "platform/sound/SdlSoundOutput.h"

#include "platform/sound/AudioDriverChoice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

namespace platform {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
// Small enough that a shot is heard within about 30 ms of the hit; twice this
// lets a third of the shots come late enough to be noticed.
constexpr int bufferSamples = 1024;
constexpr Uint32 subsystems = SDL_INIT_AUDIO | SDL_INIT_EVENTS;
// A device that could not be opened is tried again on a later request, but
// not more often than this, since each try may take a while.
constexpr auto reopenPause = std::chrono::seconds(2);

}  // namespace

SdlSoundOutput::SdlSoundOutput()
{
    open();
}

SdlSoundOutput::~SdlSoundOutput()
{
    close();
    if (SDL_WasInit(0) == 0)
        SDL_Quit();
}

void SdlSoundOutput::play(const std::string& path)
{
    stop();
    reopenIfLost();
    if (!open_)
        return;
    if (Mix_Chunk* chunk = chunkFor(path))
        Mix_PlayChannel(-1, chunk, 0);
}

bool SdlSoundOutput::isPlaying() const
{
    // A lost device plays nothing, even where its channels still think so.
    return open_ && !deviceWasRemoved() && Mix_Playing(-1) > 0;
}

void SdlSoundOutput::stop()
{
    // The mixer crashes when asked anything after it was closed, so every
    // call waits for an open device.
    if (open_)
        Mix_HaltChannel(-1);
}

bool SdlSoundOutput::open()
{
    lastOpenAttempt_ = Clock::now();
    // SDL would otherwise take over SIGINT and SIGTERM, and the program would
    // no longer end when the session asks it to.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    preferQuietAudioDrivers();
    if (SDL_InitSubSystem(subsystems) != 0) {
        warnOnce(SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, bufferSamples) != 0) {
        warnOnce(Mix_GetError());
        SDL_QuitSubSystem(subsystems);
        return false;
    }
    open_ = true;
    ++opens_;
    SDL_FlushEvents(SDL_AUDIODEVICEADDED, SDL_AUDIODEVICEREMOVED);
    return true;
}

void SdlSoundOutput::close()
{
    if (!open_)
        return;
    Mix_HaltChannel(-1);
    freeChunks();
    Mix_CloseAudio();
    SDL_FlushEvent(SDL_AUDIODEVICEREMOVED);
    SDL_QuitSubSystem(subsystems);
    open_ = false;
}

void SdlSoundOutput::reopenIfLost()
{
    // After the audio server went away the open device stays mute for good;
    // only a device opened afresh reaches the server that took its place.
    if (open_ && deviceWasRemoved())
        close();
    if (!open_ && Clock::now() - lastOpenAttempt_ >= reopenPause)
        open();
}

bool SdlSoundOutput::deviceWasRemoved() const
{
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_AUDIODEVICEREMOVED, SDL_AUDIODEVICEREMOVED) > 0;
}

Mix_Chunk* SdlSoundOutput::chunkFor(const std::string& path)
{
    if (const auto found = chunks_.find(path); found != chunks_.end())
        return found->second;
    ++loads_;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    // A file that fails to load is not kept, so a copy replaced since gets
    // its chance on the next request.
    if (chunk != nullptr)
        chunks_.emplace(path, chunk);
    return chunk;
}

void SdlSoundOutput::freeChunks()
{
    for (const auto& [path, chunk] : chunks_)
        Mix_FreeChunk(chunk);
    chunks_.clear();
}

void SdlSoundOutput::warnOnce(const char* reason)
{
    if (warned_)
        return;
    warned_ = true;
    std::fprintf(stderr, "Wiebold's Halloween: no audio device (%s), the sounds stay silent.\n", reason);
}

}  // namespace platform
