// Stand-in for day 18 until its picture is drawn.
#include "CalendarDays.h"
#include "PlaceholderDay.h"

namespace artgen {

GifSpec calendarDay18()
{
    return placeholderPicture({18, {74, 32}, {16, 16}, 0, DayBacking::clear});
}

}  // namespace artgen
