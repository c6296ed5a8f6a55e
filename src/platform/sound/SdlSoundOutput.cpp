#include "platform/sound/SdlSoundOutput.h"

#include "platform/sound/AudioDriverChoice.h"
#include "platform/InstallLayout.h"
#include "platform/sound/SdlLibrary.h"
#include "platform/sound/StreamIdentity.h"

#include <QCoreApplication>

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

SdlSoundOutput::SdlSoundOutput(std::chrono::milliseconds quietBeforeClosing, Opening opening)
{
    quietTimer_.setSingleShot(true);
    quietTimer_.setInterval(quietBeforeClosing);
    QObject::connect(&quietTimer_, &QTimer::timeout, [this] { closeWhenQuiet(); });
    if (opening == Opening::AtFirstSound) {
        // Until the thread is joined, nothing but it touches SDL or the
        // members it sets: every call joins it first.
        background_ = std::thread([this] { resting_ = startAudioSystem(); });
        return;
    }
    if (startAudioSystem() && !openDevice())
        sdl_->quitSubSystem(subsystems);
}

SdlSoundOutput::~SdlSoundOutput()
{
    finishBackgroundWork();
    close();
    if (resting_)
        sdl_->quitSubSystem(subsystems);
    if (sdl_ != nullptr && sdl_->wasInit(0) == 0)
        sdl_->quit();
}

void SdlSoundOutput::play(const std::string& path)
{
    stop();
    reopenIfLost();
    if (!open_)
        return;
    if (Mix_Chunk* chunk = chunkFor(path))
        sdl_->playChannel(-1, chunk, 0);
    quietTimer_.start();
}

bool SdlSoundOutput::isPlaying() const
{
    // A lost device plays nothing, even where its channels still think so.
    return open_ && !deviceWasRemoved() && sdl_->playing(-1) > 0;
}

void SdlSoundOutput::stop()
{
    // The mixer crashes when asked anything after it was closed, so every
    // call waits for an open device.
    if (open_)
        sdl_->haltChannel(-1);
}

bool SdlSoundOutput::startAudioSystem()
{
    std::string fault;
    sdl_ = SdlLibrary::get(fault);
    if (sdl_ == nullptr) {
        warnOnce(fault.c_str());
        return false;
    }
    lastOpenAttempt_ = Clock::now();
    // SDL would otherwise take over SIGINT and SIGTERM, and the program would
    // no longer end when the session asks it to.
    sdl_->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    preferQuietAudioDrivers(*sdl_);
    if (sdl_->initSubSystem(subsystems) != 0) {
        warnOnce(sdl_->getError());
        return false;
    }
    ++opens_;
    return true;
}

bool SdlSoundOutput::open()
{
    if (!startAudioSystem())
        return false;
    if (!openDevice()) {
        sdl_->quitSubSystem(subsystems);
        return false;
    }
    return true;
}

bool SdlSoundOutput::openDevice()
{
    {
        // The desktop's sound settings list the stream under the program's
        // own name, as its windows are.
        const StreamIdentity identity(*sdl_, QCoreApplication::applicationName().toStdString(),
                                      kDesktopEntryName);
        if (sdl_->openAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, bufferSamples) != 0) {
            warnOnce(sdl_->getError());
            return false;
        }
    }
    open_ = true;
    sdl_->flushEvents(SDL_AUDIODEVICEADDED, SDL_AUDIODEVICEREMOVED);
    quietTimer_.start();
    return true;
}

void SdlSoundOutput::close()
{
    if (!open_)
        return;
    sdl_->haltChannel(-1);
    freeChunks();
    sdl_->closeAudio();
    sdl_->flushEvent(SDL_AUDIODEVICEREMOVED);
    sdl_->quitSubSystem(subsystems);
    open_ = false;
}

void SdlSoundOutput::reopenIfLost()
{
    finishBackgroundWork();
    if (resting_) {
        resting_ = false;
        // A server that went away meanwhile is reached only by starting the
        // audio system afresh, at once, so that this request is still heard.
        if (openDevice())
            return;
        sdl_->quitSubSystem(subsystems);
        open();
        return;
    }
    // After the audio server went away the open device stays mute for good;
    // only a device opened afresh reaches the server that took its place.
    if (open_ && deviceWasRemoved())
        close();
    if (!open_ && sdl_ != nullptr && Clock::now() - lastOpenAttempt_ >= reopenPause)
        open();
}

void SdlSoundOutput::closeWhenQuiet()
{
    if (!open_)
        return;
    if (isPlaying()) {
        quietTimer_.start();
        return;
    }
    // A lost device is left to the next request, which starts afresh.
    if (deviceWasRemoved())
        return;
    freeChunks();
    open_ = false;
    resting_ = true;
    background_ = std::thread([sdl = sdl_] { sdl->closeAudio(); });
}

void SdlSoundOutput::finishBackgroundWork()
{
    if (!background_.joinable())
        return;
    background_.join();
    if (sdl_ != nullptr)
        sdl_->flushEvent(SDL_AUDIODEVICEREMOVED);
}

bool SdlSoundOutput::deviceWasRemoved() const
{
    return sdl_->peepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_AUDIODEVICEREMOVED, SDL_AUDIODEVICEREMOVED) > 0;
}

Mix_Chunk* SdlSoundOutput::chunkFor(const std::string& path)
{
    if (const auto found = chunks_.find(path); found != chunks_.end())
        return found->second;
    ++loads_;
    Mix_Chunk* chunk = sdl_->loadWav(path.c_str());
    // A file that fails to load is not kept, so a copy replaced since gets
    // its chance on the next request.
    if (chunk != nullptr)
        chunks_.emplace(path, chunk);
    return chunk;
}

void SdlSoundOutput::freeChunks()
{
    for (const auto& [path, chunk] : chunks_)
        sdl_->freeChunk(chunk);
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
