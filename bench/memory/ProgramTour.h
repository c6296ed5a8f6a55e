#pragma once
// Takes the real program, running full screen on an X server, where a user
// goes: the start screen, the calendar of 31 October again and again (its door
// opened at the first showing, Escape back each time), and a whole hunt of 60
// seconds, with the pointer and the keys as a user would (xdotool).

#include <sys/types.h>

#include <string>
#include <vector>

class ProgramTour {
public:
    struct Plan {
        int showings = 12;       // of the calendar
        double showingSeconds = 5;
        bool hunt = true;
    };
    // What was seen on the way, in MiB.
    struct Figures {
        double peak = 0;               // VmHWM at the end
        double residentAfterTenth = 0; // VmRSS once the tenth showing closed
        double residentAtEnd = 0;      // VmRSS after the last showing
    };

    ProgramTour(std::string display, int width, int height);
    Figures take(pid_t program, const Plan& plan) const;

private:
    void clickDisplayPoint(int x, int y) const;
    void key(const char* name) const;
    void xdotool(const std::string& arguments) const;
    void showCalendar(bool openDoor, double seconds) const;
    void hunt() const;

    std::string display_;
    int width_;
    int height_;
};
