#pragma once
// The start screen's thunderstorm: every tick of the draw timer a flash comes
// with a chance of 2 in 10; a flash shows the lightning across the top of the
// screen and asks for the thunder, and the flash timer ends it 4000 ms later.
// A flash drawn while one is shown neither lengthens it nor restarts its timer.

namespace platform {
class PictureElement;
class Platform;
class Timer;
}

class Thunderstorm {
public:
    Thunderstorm(platform::Platform& platform, platform::PictureElement& lightning,
                 platform::Timer& flashTimer);

    void hideLightning();
    void drawForFlash();  // each tick of the draw timer
    void endFlash();      // the tick of the flash timer

private:
    platform::Platform& platform_;
    platform::PictureElement& lightning_;
    platform::Timer& flashTimer_;
};
