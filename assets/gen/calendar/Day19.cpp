// Stand-in for day 19 until its picture is drawn.
#include "CalendarDays.h"
#include "PlaceholderDay.h"

namespace artgen {

GifSpec calendarDay19()
{
    return placeholderPicture({19, {166, 220}, {2, 3, 3, 1, 3, 3}, 0, DayBacking::clear});
}

}  // namespace artgen
