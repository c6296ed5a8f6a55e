#pragma once
// Plays the program's sound files by their bare names, in the background.
// The program never learns whether a sound was heard: a missing or broken file
// is simply not played, without any message. Create, use and destroy the
// player on the event thread while the application object exists.

#include <memory>
#include <string>

namespace platform {

class SoundFinder;
class SoundOutput;

enum class SoundMode {
    Interrupting,  // a sound of the program still playing is stopped for the new one
    Yielding,      // nothing is played while a sound of the program still plays
};

class SoundPlayer {
public:
    // Plays through the system's audio, finding files beside the executable
    // first, then in its "sounds" subfolder, then in the installed data folders.
    // The audio system starts beside the event thread; the device opens at
    // the first sound.
    SoundPlayer();
    // Plays through `output`, finding files with `finder`; for tests.
    SoundPlayer(std::unique_ptr<SoundOutput> output, std::unique_ptr<SoundFinder> finder);
    ~SoundPlayer();

    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Starts playing the WAV file `bareName` (a file name without any folder)
    // and returns at once. An interrupting request always ends the sound still
    // playing, also when its own file turns out to be missing or unplayable.
    void play(const std::string& bareName, SoundMode mode);

private:
    std::unique_ptr<SoundOutput> output_;
    std::unique_ptr<SoundFinder> finder_;
};

}  // namespace platform
