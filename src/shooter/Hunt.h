#pragma once
// The ghost hunt on the game screen: 60 one-second ticks, one ghost at a time
// jumping to a random place at every tick, 10 points for a press on a drawn
// point of it. It works on the screen's elements by name; the ghost being
// hunted is the one that carries the name TheImage instead of its own.

#include <string>

namespace platform {
class Element;
class Label;
class PictureElement;
class Screen;
class Timer;
struct MouseEvent;
}  // namespace platform

class BestHunters;

class Hunt {
public:
    Hunt(platform::Screen& screen, BestHunters& bestHunters);

    void start();                               // "Spiel Starten"
    void tick();                                // Timer1, and once by the abort
    void hit(const platform::MouseEvent& press);  // a press on any ghost
    void abort(int keyCode);                    // only Escape acts
    // Ends a running hunt without its message or its best-hunters entry, for
    // a screen that is closed under it; does nothing when no hunt runs.
    void endQuietly();

    bool running() const;

    // Live for the whole run and shared by all hunts; never saved.
    int TimeLeft = 60;
    int Points = 0;
    int GhostNumber = 0;
    int PreviousGhost = 0;

private:
    void gameOver();
    void placeCurrentGhost(platform::PictureElement& ghost);
    void sendAway(platform::PictureElement& ghost);
    void makeCurrent(int ghostNumber);
    void showButtons(bool shown);
    void reseed();

    platform::PictureElement* currentGhost() const;
    platform::Element& element(const std::string& name) const;
    platform::Label& label(const std::string& name) const;
    platform::Timer& timer() const;

    platform::Screen& screen_;
    BestHunters& bestHunters_;
};
