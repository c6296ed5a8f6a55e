// Stand-in for day 31 until its picture is drawn.
#include "CalendarDays.h"
#include "PlaceholderDay.h"

namespace artgen {

GifSpec calendarDay31()
{
    return placeholderPicture({31, {120, 90}, {120, 30, 10}, 0, DayBacking::opaque});
}

}  // namespace artgen
