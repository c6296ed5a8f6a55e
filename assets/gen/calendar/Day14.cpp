// Stand-in for day 14 until its picture is drawn.
#include "CalendarDays.h"
#include "PlaceholderDay.h"

namespace artgen {

GifSpec calendarDay14()
{
    return placeholderPicture({14, {90, 120}, {2, 2, 2, 2, 2, 2, 2, 2, 2, 6, 2, 2, 2, 2, 2, 2, 4}, 1000, DayBacking::blackFlagged});
}

}  // namespace artgen
