// Stand-in for day 25 until its picture is drawn.
#include "CalendarDays.h"
#include "PlaceholderDay.h"

namespace artgen {

GifSpec calendarDay25()
{
    return placeholderPicture({25, {60, 85}, {15, 15, 15, 15}, 0, DayBacking::clear});
}

}  // namespace artgen
