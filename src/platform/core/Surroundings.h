#pragma once
// What lies around the program and is not the platform's own: the clock on
// the wall, the monitor and the modes it runs, the pictures the program
// carries and how soon they are decoded, the loudspeakers, the desktop that
// opens addresses, and the person who answers its boxes. A run of the program
// meets the real ones (RealSurroundings); the screen tests put a whole world
// of their own in their place (a clock that stands still until advanced, a
// monitor of their choosing, boxes answered from inside their loops), so the
// platform itself never asks whether it runs for a test.

#include "platform/Clock.h"
#include "platform/core/ModalInfo.h"
#include "platform/picture/GifDecodingPool.h"
#include "platform/sound/SoundPlayer.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// A display mode as a monitor runs it; a frequency of -1 when it is unknown.
struct DisplayMode {
    int width = 0;
    int height = 0;
    int frequency = -1;
};

class Surroundings {
public:
    virtual ~Surroundings() = default;

    // The clock the program runs on, asked for once as the platform starts.
    virtual std::unique_ptr<Clock> makeClock() = 0;
    // The monitor as the system reports it when the program starts.
    virtual DisplayMode monitor() const = 0;
    // Every display mode asked for, before the display answers it: false
    // refuses it, as a monitor that cannot run it would.
    virtual bool allowsDisplayMode(int width, int height, int frequency) = 0;

    // The bytes of a picture by its path below the picture folder
    // ("game/hase7.gif"); none when there is no such picture.
    virtual std::optional<QByteArray> picture(const QString& name) const = 0;
    // When the animated pictures are decoded. What any screen shows is the
    // same either way; only the time it takes differs.
    virtual GifDecodingPool::When pictureDecoding() const = 0;

    // Starts a sound file given by its bare name and returns at once.
    virtual void playSound(const std::string& bareName, SoundMode mode) = 0;
    // Opens a web or mail address ("mailto:...") as the desktop does.
    virtual void shellOpen(const std::string& target) = 0;
    // The program's first frame has gone out to the window system: what
    // would have slowed the start may be made ready now.
    virtual void firstFrameShown() {}

    // A modal window has just opened; called from inside its loop, so an
    // answer given here (info.accept, info.reject) closes it.
    virtual void modalOpened(ModalInfo& info) = 0;
};

}  // namespace platform
