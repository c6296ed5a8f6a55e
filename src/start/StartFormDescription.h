#pragma once
// The start screen as it is laid out: its pictures from the bottom to the top
// and its two timers. The constructor of TStartForm builds the screen from
// these tables; the handlers are attached by element name.

#include "platform/Clock.h"
#include "platform/PictureElement.h"

#include <string>
#include <vector>

namespace startform {

struct TimerSpec {
    std::string name;
    platform::Millis interval = 1000;
    bool enabled = true;
};

// Where the lightning stands: above the screen between flashes, across its
// top edge while a flash is shown.
inline constexpr int kLightningHiddenTop = -100;
inline constexpr int kLightningFlashTop = 22;

std::vector<platform::PictureSpec> pictures();
std::vector<TimerSpec> timers();

}  // namespace startform
