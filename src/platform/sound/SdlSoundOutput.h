#pragma once
// The real sound output: SDL_mixer, played through the system's audio server.
// Each file is loaded once and kept; a sound plays on a mixer channel of its
// own and is stopped by halting the channels. Where no audio device exists
// nothing is played, nothing counts as playing, and one line on stderr says
// so. When the audio server goes away and comes back, the device is opened
// again on a later request. Create, use and destroy it on the event thread,
// one at a time, while the application object exists. SDL itself is loaded
// when the first output is made (SdlLibrary); where it is not installed, the
// sounds stay silent as without a device.

#include "platform/sound/SoundOutput.h"

#include <chrono>
#include <map>
#include <string>

struct Mix_Chunk;

namespace platform {

struct SdlLibrary;

class SdlSoundOutput final : public SoundOutput {
public:
    SdlSoundOutput();
    ~SdlSoundOutput() override;
    SdlSoundOutput(const SdlSoundOutput&) = delete;
    SdlSoundOutput& operator=(const SdlSoundOutput&) = delete;

    void play(const std::string& path) override;
    bool isPlaying() const override;
    void stop() override;

    // Whether an audio device is open right now.
    bool isOpen() const { return open_; }
    // How many times a file was loaded so far; for checking that each file
    // is loaded once.
    int loads() const { return loads_; }
    // How many times the device was opened; for checking the recovery after
    // the audio server went away.
    int opens() const { return opens_; }

private:
    using Clock = std::chrono::steady_clock;

    bool open();
    void close();
    void reopenIfLost();
    bool deviceWasRemoved() const;
    Mix_Chunk* chunkFor(const std::string& path);
    void freeChunks();
    void warnOnce(const char* reason);

    const SdlLibrary* sdl_ = nullptr;
    bool open_ = false;
    bool warned_ = false;
    Clock::time_point lastOpenAttempt_{};
    std::map<std::string, Mix_Chunk*> chunks_;
    int loads_ = 0;
    int opens_ = 0;
};

}  // namespace platform
