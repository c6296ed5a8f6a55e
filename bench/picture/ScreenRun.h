#pragma once
// One run of the real program on the X server of DISPLAY: started in a folder
// of its own with its sounds beside it, brought to a screen with the pointer
// as a user would, then left to play while the CPU time it, the X server and
// the audio server spend is read from /proc.

#include <string>

class ScreenRun {
public:
    enum class Scene { Start, Calendar };
    // The servers' process ids; 0 for one not to be measured.
    struct Servers {
        int x = 0;
        int audio = 0;
    };
    struct Result {
        double programPerMinute;  // CPU seconds per minute of play
        double xserverPerMinute;  // 0 for a server not measured
        double audioServerPerMinute;
    };

    static const char* sceneName(Scene scene);
    static Result measure(const std::string& program, Scene scene, int seconds, Servers servers);
};
