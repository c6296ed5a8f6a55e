#pragma once
// The real sound output: SDL_mixer, played through the system's audio server.
// Each file is loaded once and kept while the device is open; a sound plays on a mixer channel of its
// own and is stopped by halting the channels. Where no audio device exists
// nothing is played, nothing counts as playing, and one line on stderr says
// so. When the audio server goes away and comes back, the device is opened
// again on a later request. Once nothing has played for a while the device is
// closed, since an open one keeps streaming silence to the audio server (a
// wake-up every buffer, in the program and in the server); the next request
// opens it again. Create, use and destroy it on the event thread,
// one at a time, while the application object exists. SDL itself is loaded
// when the first output is made (SdlLibrary); where it is not installed, the
// sounds stay silent as without a device. Loading SDL and starting its audio
// system take some 10 ms: an output made ahead of its first sound does both
// beside the event thread and leaves the device closed, so that its first
// sound comes as quickly as those after a quiet while.

#include "platform/sound/SoundOutput.h"

#include <QTimer>

#include <chrono>
#include <map>
#include <string>
#include <thread>

struct Mix_Chunk;

namespace platform {

struct SdlLibrary;

class SdlSoundOutput final : public SoundOutput {
public:
    // How long the device stays open once its last sound has ended.
    static constexpr std::chrono::milliseconds defaultQuietBeforeClosing{2000};

    enum class Opening {
        AtOnce,        // the device opens before the constructor returns
        AtFirstSound,  // the audio system starts on a thread of its own, the device at the first sound
    };

    explicit SdlSoundOutput(std::chrono::milliseconds quietBeforeClosing = defaultQuietBeforeClosing,
                            Opening opening = Opening::AtOnce);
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
    // How many times the audio system was started afresh; for checking the
    // recovery after the audio server went away. Opening the device again
    // after a quiet while does not count.
    int opens() const { return opens_; }

private:
    using Clock = std::chrono::steady_clock;

    bool startAudioSystem();
    bool open();
    bool openDevice();
    void close();
    void reopenIfLost();
    void closeWhenQuiet();
    void finishBackgroundWork();
    bool deviceWasRemoved() const;
    Mix_Chunk* chunkFor(const std::string& path);
    void freeChunks();
    void warnOnce(const char* reason);

    const SdlLibrary* sdl_ = nullptr;
    bool open_ = false;
    // Closed after a quiet while; the audio system itself is still started.
    bool resting_ = false;
    bool warned_ = false;
    QTimer quietTimer_;
    // Starting the audio system, and closing the device, which waits for the
    // device's thread to drain its buffers (about 50 ms), run beside the
    // event thread; every call waits for them first.
    std::thread background_;
    Clock::time_point lastOpenAttempt_{};
    std::map<std::string, Mix_Chunk*> chunks_;
    int loads_ = 0;
    int opens_ = 0;
};

}  // namespace platform
