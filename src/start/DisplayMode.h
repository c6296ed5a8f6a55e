#pragma once
// The display mode the program found at start, saved by the start screen's
// create step and asked for again by its close step.

namespace platform {
class Platform;
}

struct SavedDisplayMode {
    int SavedWidth = 0;
    int SavedHeight = 0;
    int SavedFrequency = -1;
};

// Saves the display's mode and asks for 800 x 600 at 60 Hz; returns the
// platform's result code, 0 when the display now runs in that mode.
int switchToProgramMode(platform::Platform& platform, SavedDisplayMode& saved);
void restoreDisplayMode(platform::Platform& platform, const SavedDisplayMode& saved);
