// Stand-in for day 30 until its picture is drawn.
#include "CalendarDays.h"
#include "PlaceholderDay.h"

namespace artgen {

GifSpec calendarDay30()
{
    return placeholderPicture({30, {200, 100}, {1, 1, 1, 1, 1, 80, 1, 1, 1, 1}, 999, DayBacking::clear});
}

}  // namespace artgen
