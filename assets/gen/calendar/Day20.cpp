// Stand-in for day 20 until its picture is drawn.
#include "CalendarDays.h"
#include "PlaceholderDay.h"

namespace artgen {

GifSpec calendarDay20()
{
    GifSpec spec = placeholderPicture({20, {98, 157}, {50, 20, 12, 6, 6, 6, 6, 6, 6, 6, 6}, 997, DayBacking::clear});
    // Nothing is seen for the first half second.
    spec.frames[0].image.fill(Qt::transparent);
    return spec;
}

}  // namespace artgen
