// Stand-in for day 15 until its picture is drawn.
#include "CalendarDays.h"
#include "PlaceholderDay.h"

namespace artgen {

GifSpec calendarDay15()
{
    return placeholderPicture({15, {190, 150}, {20, 20, 20, 20}, 1000, DayBacking::clear});
}

}  // namespace artgen
