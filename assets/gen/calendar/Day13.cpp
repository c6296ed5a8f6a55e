// Stand-in for day 13 until its picture is drawn.
#include "CalendarDays.h"
#include "PlaceholderDay.h"

namespace artgen {

GifSpec calendarDay13()
{
    return placeholderPicture({13, {100, 273}, {23, 22, 22, 10, 19, 10, 10, 10, 10, 10, 15, 24, 23, 40, 22}, 0, DayBacking::clear});
}

}  // namespace artgen
