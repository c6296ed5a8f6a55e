#pragma once
// The real sound output: Qt Multimedia's sound effects, played through the
// system's audio server. One effect is kept per file and reused, since a hit
// in the game can ask for the same sound several times a second. Where no
// audio device exists nothing is played and nothing counts as playing.
// Create, use and destroy it on the event thread while the application object
// exists.

#include "platform/sound/SoundOutput.h"

#include <QSoundEffect>
#include <QString>

#include <map>
#include <memory>

namespace platform {

class QtSoundOutput final : public SoundOutput {
public:
    void play(const std::string& path) override;
    bool isPlaying() const override;
    void stop() override;

    // How many effects were made so far; for checking that they are reused.
    int effectsMade() const { return effectsMade_; }

private:
    QSoundEffect& effectFor(const QString& path);

    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect* current_ = nullptr;
    int effectsMade_ = 0;
};

}  // namespace platform
