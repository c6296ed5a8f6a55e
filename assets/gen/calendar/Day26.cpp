// Stand-in for day 26 until its picture is drawn.
#include "CalendarDays.h"
#include "PlaceholderDay.h"

namespace artgen {

GifSpec calendarDay26()
{
    return placeholderPicture({26, {58, 139}, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 0, DayBacking::blackFlagged});
}

}  // namespace artgen
