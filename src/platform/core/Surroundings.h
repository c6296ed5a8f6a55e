#pragma once
// What lies around the program and is not the platform's own: the pictures it
// carries, the loudspeakers, the monitor whose mode it asks for, and the person
// who answers its boxes. A run of the program meets the real ones
// (RealSurroundings); the screen tests put a stand-in in their place that
// notes what was asked and answers boxes, as the virtual clock stands in for
// the real one.

#include "platform/core/ModalInfo.h"
#include "platform/sound/SoundPlayer.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

namespace platform {

class Surroundings {
public:
    virtual ~Surroundings() = default;

    // The bytes of a picture by its path below the picture folder
    // ("game/hase7.gif"); none when there is no such picture.
    virtual std::optional<QByteArray> picture(const QString& name) const = 0;
    // Starts a sound file given by its bare name and returns at once.
    virtual void playSound(const std::string& bareName, SoundMode mode) = 0;
    // The program's first frame has gone out to the window system: what
    // would have slowed the start may be made ready now.
    virtual void firstFrameShown() {}
    // Every display mode asked for, before the display answers it.
    virtual void displayModeRequested(int width, int height, int frequency) = 0;
    // A modal window has just opened; called from inside its loop, so an
    // answer given here (info.accept, info.reject) closes it.
    virtual void modalOpened(ModalInfo& info) = 0;
    // A modal window stayed open a minute of real time while the clock was
    // virtual: nobody is going to answer it. It must be closed here.
    virtual void modalLeftOpen(ModalInfo& info) = 0;
};

}  // namespace platform
