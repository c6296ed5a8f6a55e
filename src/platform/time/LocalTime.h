/*
 * Converts between Qt's date-time and plain calendar fields, down to the millisecond; no time zone
 * is carried, so the way back reads them as local time.
 */
#pragma once
#include "platform/Clock.h"

#include <QDateTime>

namespace platform {

inline LocalDateTime toLocalDateTime(const QDateTime& dateTime)
{
    const QDate d = dateTime.date();
    const QTime t = dateTime.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()};
}

inline QDateTime toQDateTime(const LocalDateTime& v)
{
    return QDateTime(QDate(v.year, v.month, v.day), QTime(v.hour, v.minute, v.second, v.millisecond));
}

}  // namespace platform
