#pragma once
// One run of the real program on the X server of DISPLAY: started in a folder
// of its own, brought to a screen with the pointer as a user would, then left
// to play while the CPU time it and the X server spend is read from /proc.

#include <string>

class ScreenRun {
public:
    enum class Scene { Start, Calendar };
    struct Result {
        double programPerMinute;  // CPU seconds per minute of play
        double xserverPerMinute;  // 0 when no X server process was named
    };

    static const char* sceneName(Scene scene);
    // `xserver` is the X server's process id, or 0.
    static Result measure(const std::string& program, Scene scene, int seconds, int xserver);
};
