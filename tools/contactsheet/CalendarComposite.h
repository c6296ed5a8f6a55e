#pragma once
// The calendar as it looks on 31 October with every door opened: the nineteen day
// pictures at their places on the 800 x 600 black screen, lower ones first, each
// played by the program's own picture code up to a moment of its playing.

#include "platform/Clock.h"

#include <QImage>
#include <QString>
#include <optional>

class CalendarComposite {
public:
    // `at`: the moment since the calendar first showed, the same for every picture
    // as on the real screen; none shows each picture at a moment where its figure is
    // in view. Raises platform::Error when a picture is missing or unreadable.
    static QImage render(const QString& artDir, std::optional<platform::Millis> at);
};
