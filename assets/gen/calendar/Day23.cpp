// Stand-in for day 23 until its picture is drawn.
#include "CalendarDays.h"
#include "PlaceholderDay.h"

namespace artgen {

GifSpec calendarDay23()
{
    return placeholderPicture({23, {51, 145}, {150, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 150, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, 0, DayBacking::clear});
}

}  // namespace artgen
