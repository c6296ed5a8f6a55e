// Stand-in for day 16 until its picture is drawn.
#include "CalendarDays.h"
#include "PlaceholderDay.h"

namespace artgen {

GifSpec calendarDay16()
{
    return placeholderPicture({16, {86, 114}, {55, 55}, 1000, DayBacking::clear});
}

}  // namespace artgen
