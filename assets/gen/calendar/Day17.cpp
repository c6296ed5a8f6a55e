// Stand-in for day 17 until its picture is drawn.
#include "CalendarDays.h"
#include "PlaceholderDay.h"

namespace artgen {

GifSpec calendarDay17()
{
    return placeholderPicture({17, {150, 127}, {40, 40}, 0, DayBacking::blackFlagged});
}

}  // namespace artgen
