#pragma once
// The sound's share of a run's CPU told apart from the rest. The program's
// threads are read one by one from /proc: SDL's audio thread exists only while
// the sound device is open, so samples taken a tenth of a second apart tell
// the stretches with the device open (a sound playing, then the quiet before
// it closes) from those with it closed. Over the open stretches count the
// sound's threads and the audio server; over the closed ones the program's
// own threads, which draw the screen.

#include <map>
#include <string>

class SoundApart {
public:
    // One look at the process and the audio server (0: not measured).
    struct Sample {
        double wallSeconds = 0;
        std::map<int, double> ownThreads;    // CPU seconds by thread id
        std::map<int, double> soundThreads;  // SDL's and the audio library's
        bool deviceOpen = false;
        double audioServer = 0;
    };

    static Sample sample(int pid, int audioServer);

    // Adds the stretch between two samples; it counts as open where the
    // device was open at either end.
    void add(const Sample& before, const Sample& after);

    double openSeconds() const { return openSeconds_; }
    double closedSeconds() const { return closedSeconds_; }
    // CPU seconds a minute of the stretches named; 0 where there were none.
    double ownPerMinuteClosed() const { return perMinute(ownClosed_, closedSeconds_); }
    double soundPerMinuteOpen() const { return perMinute(soundOpen_, openSeconds_); }
    double audioServerPerMinuteOpen() const { return perMinute(audioServerOpen_, openSeconds_); }

private:
    static double perMinute(double seconds, double over) { return over > 0 ? seconds * 60 / over : 0; }

    double openSeconds_ = 0;
    double closedSeconds_ = 0;
    double ownClosed_ = 0;
    double soundOpen_ = 0;
    double audioServerOpen_ = 0;
};
