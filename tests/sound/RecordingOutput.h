#pragma once
// A sound output that plays nothing and writes down what it was asked to do.
// A sound it "plays" goes on until the test ends it or the output stops it.

#include "platform/sound/SoundOutput.h"

#include <string>
#include <vector>

namespace soundtest {

class RecordingOutput final : public platform::SoundOutput {
public:
    explicit RecordingOutput(std::vector<std::string>& log) : log_(log) {}

    void play(const std::string& path) override
    {
        log_.push_back("play " + path);
        playing_ = true;
    }
    bool isPlaying() const override { return playing_; }
    // Only a stop that ends a sound is written down.
    void stop() override
    {
        if (playing_)
            log_.push_back("stop");
        playing_ = false;
    }

    void pretendPlaying() { playing_ = true; }
    void finishSound() { playing_ = false; }

private:
    std::vector<std::string>& log_;
    bool playing_ = false;
};

}  // namespace soundtest
