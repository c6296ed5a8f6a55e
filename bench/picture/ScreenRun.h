#pragma once
// One run of the real program on the X server of DISPLAY: started in a folder
// of its own with its sounds beside it, brought to a screen with the pointer
// as a user would, then left to play while the CPU time it, the X server and
// the audio server spend is read from /proc.

#include "SoundApart.h"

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
        SoundApart sound;  // the program's own and the sound's share, apart
    };
    // The least SDL_mixer player's share while it plays a file once
    // (bench/sound's first_sound_player, its device open), over as long as
    // the program's device stays open for that file.
    struct PlayerResult {
        double soundPerMinute;        // the player's threads
        double audioServerPerMinute;  // 0 where not measured
    };

    static const char* sceneName(Scene scene);
    static Result measure(const std::string& program, Scene scene, int seconds, Servers servers);
    static PlayerResult measurePlayer(const std::string& player, const std::string& file, double seconds,
                                      Servers servers);
};
