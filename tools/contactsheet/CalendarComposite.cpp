#include "CalendarComposite.h"

#include "SteppedClock.h"
#include "platform/Error.h"
#include "platform/picture/AnimatedPicture.h"

#include <QFile>
#include <QPainter>
#include <memory>

namespace {

struct DayPlace {
    int day;
    QPoint topLeft;
    platform::Millis shownAt;  // a moment at which the figure is well in view
};

// The day pictures in the calendar's z-order, bottom first. The door lies between
// day 13 and day 30 in that order; it is left out, as on a day with every door open.
constexpr DayPlace kDays[] = {
    {25, {132, 450}, 0},     {26, {19, 7}, 950},     {27, {664, 2}, 0},      {28, {475, 4}, 100},
    {15, {7, 276}, 200},     {14, {24, 436}, 0},   {31, {338, 214}, 1250}, {16, {252, 12}, 0},
    {17, {87, 18}, 500},     {18, {241, 182}, 0},    {19, {311, 332}, 0},    {21, {491, 225}, 700},
    {29, {492, 370}, 60},    {24, {346, 43}, 0},     {20, {692, 198}, 900},  {22, {662, 358}, 4500},
    {23, {635, 210}, 1500},  {13, {207, 276}, 1800}, {30, {18, 160}, 0},
};

QByteArray readDay(const QString& artDir, int day)
{
    const QString path = QStringLiteral("%1/calendar/GIFImage%2.gif").arg(artDir).arg(day);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::Error("cannot open " + path.toStdString());
    return file.readAll();
}

}  // namespace

QImage CalendarComposite::render(const QString& artDir, std::optional<platform::Millis> at)
{
    QImage screen(800, 600, QImage::Format_RGB32);
    screen.fill(Qt::black);
    QPainter painter(&screen);
    for (const DayPlace& place : kDays) {
        // Each picture on its own clock: the moment may differ from picture to picture.
        SteppedClock clock;
        platform::AnimatedPicture picture(readDay(artDir, place.day), clock, true);
        picture.noteDrawnInView();
        clock.advanceTo(at.value_or(place.shownAt));
        picture.paint(painter, place.topLeft);
    }
    return screen;
}
