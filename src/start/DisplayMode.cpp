#include "start/DisplayMode.h"

#include "platform/Platform.h"

int switchToProgramMode(platform::Platform& platform, SavedDisplayMode& saved)
{
    saved.SavedFrequency = platform.displayFrequency();
    saved.SavedWidth = platform.primaryDisplayWidth();
    saved.SavedHeight = platform.primaryDisplayHeight();
    return platform.setDisplayMode(800, 600, 60);
}

void restoreDisplayMode(platform::Platform& platform, const SavedDisplayMode& saved)
{
    // A failed restore is not noticed: there is nothing left to do about it.
    platform.setDisplayMode(saved.SavedWidth, saved.SavedHeight, saved.SavedFrequency);
}
