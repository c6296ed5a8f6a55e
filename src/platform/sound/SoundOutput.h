#pragma once
// Where the sound player sends its sounds: the system's audio in the program,
// a recording fake in tests. An output plays at most one sound at a time.
// All calls are made on the event thread.

#include <string>

namespace platform {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Starts playing the WAV file at `path` in the background and returns at
    // once; whatever this output was playing stops first. The file has been
    // checked to be playable. Failures stay silent.
    virtual void play(const std::string& path) = 0;

    // True from a play() until its sound has ended or been stopped, including
    // the moments in which the sound is still being loaded.
    virtual bool isPlaying() const = 0;

    // Ends the sound being played, if any.
    virtual void stop() = 0;
};

}  // namespace platform
