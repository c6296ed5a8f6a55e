#pragma once
// A stand-in for a day picture that is not drawn yet: a disc with the day's number
// bobbing up and down, with exactly the size, frames, delays, loop count and kind of
// background the finished picture will have, so the calendar and its tests can run
// against the real file layout from the start.

#include "../GifSpec.h"

#include <vector>

namespace artgen {

enum class DayBacking {
    clear,         // transparent around the figure: the screen shows through
    blackFlagged,  // a black background of its own; frames carry the transparency flag
                   // but no point uses it
    opaque,        // no transparency flag at all: drawn opaque over its whole rectangle
};

struct PlaceholderDay {
    int day;
    QSize size;
    std::vector<int> delays;  // one per frame, in hundredths of a second
    int loops;
    DayBacking backing;
};

GifSpec placeholderPicture(const PlaceholderDay& day);

}  // namespace artgen
