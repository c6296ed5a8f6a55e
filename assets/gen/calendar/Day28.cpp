// Stand-in for day 28 until its picture is drawn.
#include "CalendarDays.h"
#include "PlaceholderDay.h"

namespace artgen {

GifSpec calendarDay28()
{
    return placeholderPicture({28, {173, 199}, {10, 10, 10, 10}, 0, DayBacking::blackFlagged});
}

}  // namespace artgen
