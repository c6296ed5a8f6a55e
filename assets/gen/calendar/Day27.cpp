// Stand-in for day 27 until its picture is drawn.
#include "CalendarDays.h"
#include "PlaceholderDay.h"

namespace artgen {

GifSpec calendarDay27()
{
    return placeholderPicture({27, {122, 195}, {25, 25, 25}, 0, DayBacking::clear});
}

}  // namespace artgen
