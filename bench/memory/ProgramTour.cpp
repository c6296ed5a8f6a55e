#include "ProgramTour.h"

#include "PeakMemory.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

void pause(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace

ProgramTour::ProgramTour(std::string display, int width, int height)
    : display_(std::move(display)), width_(width), height_(height)
{
}

ProgramTour::Figures ProgramTour::take(pid_t program, const Plan& plan) const
{
    Figures figures;
    pause(5);  // the start screen: torches, eyes, the first thunder
    for (int showing = 1; showing <= plan.showings; ++showing) {
        showCalendar(showing == 1, plan.showingSeconds);
        if (showing == std::min(10, plan.showings))
            figures.residentAfterTenth = residentMiB(program);
    }
    figures.residentAtEnd = residentMiB(program);
    if (plan.hunt)
        hunt();
    figures.peak = peakResidentMiB(program);
    return figures;
}

void ProgramTour::showCalendar(bool openDoor, double seconds) const
{
    clickDisplayPoint(151, 155);  // the Kalender button
    if (openDoor) {
        pause(1);
        clickDisplayPoint(406, 337);  // the door of the 31st: every picture plays
        seconds -= 1;
    }
    pause(seconds);
    key("Escape");
    pause(0.5);
}

void ProgramTour::hunt() const
{
    clickDisplayPoint(641, 155);  // Shooter
    pause(1);
    clickDisplayPoint(393, 536);  // Spiel Starten
    pause(62);
    key("Return");  // the message of caught ghosts
    pause(1);
    key("Escape");  // a name prompt, where the table takes the hunter
    pause(1);
    clickDisplayPoint(630, 536);  // Ende
    pause(1);
}

// A point of the 800 x 600 display, which the program scales to fit and centres.
void ProgramTour::clickDisplayPoint(int x, int y) const
{
    const double scale = std::min(width_ / 800.0, height_ / 600.0);
    const int screenX = static_cast<int>((width_ - 800 * scale) / 2 + (x + 0.5) * scale);
    const int screenY = static_cast<int>((height_ - 600 * scale) / 2 + (y + 0.5) * scale);
    xdotool("mousemove " + std::to_string(screenX) + " " + std::to_string(screenY) + " click 1");
}

void ProgramTour::key(const char* name) const
{
    xdotool(std::string("key ") + name);
}

void ProgramTour::xdotool(const std::string& arguments) const
{
    const std::string command = "DISPLAY=" + display_ + " xdotool " + arguments + " >/dev/null 2>&1";
    [[maybe_unused]] const int status = std::system(command.c_str());
}
