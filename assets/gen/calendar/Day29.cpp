// Stand-in for day 29 until its picture is drawn.
#include "CalendarDays.h"
#include "PlaceholderDay.h"

namespace artgen {

GifSpec calendarDay29()
{
    GifSpec spec = placeholderPicture({29, {149, 187}, {0, 0, 0}, 1000, DayBacking::opaque});
    // The first frame has no control block at all, and the last shows it again.
    spec.frames[0].hasControlBlock = false;
    spec.frames[2].image = spec.frames[0].image;
    return spec;
}

}  // namespace artgen
