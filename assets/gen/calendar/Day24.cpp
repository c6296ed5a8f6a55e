// Stand-in for day 24 until its picture is drawn.
#include "CalendarDays.h"
#include "PlaceholderDay.h"

namespace artgen {

GifSpec calendarDay24()
{
    return placeholderPicture({24, {125, 125}, {5, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 1000, DayBacking::clear});
}

}  // namespace artgen
