// Stand-in for day 22 until its picture is drawn.
#include "CalendarDays.h"
#include "PlaceholderDay.h"

namespace artgen {

GifSpec calendarDay22()
{
    GifSpec spec = placeholderPicture({22, {124, 208}, {400, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, 0, DayBacking::blackFlagged});
    // Four seconds of black before anything appears.
    spec.frames[0].image.fill(Qt::black);
    return spec;
}

}  // namespace artgen
