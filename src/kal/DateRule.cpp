/*
 * Takes the date from the clock once, without the time of day, and either shows the calendar or
 * the closed message.
 */
#include "kal/DateRule.h"

#include "kal/Tkalender.h"
#include "main/Program.h"
#include "platform/Platform.h"

CalendarDate calendarDateOf(const platform::LocalDateTime& moment)
{
    return {moment.year, moment.month, moment.day};
}

bool calendarOpensOn(const CalendarDate& date)
{
    // The year counts first, so 20 October 2005 is already past the last day.
    return date >= CalendarFirstDay && date <= CalendarLastDay;
}

void applyDateRule(Program& program)
{
    const CalendarDate today = calendarDateOf(program.platform.clock().localNow());
    if (!calendarOpensOn(today)) {
        program.platform.messageBox(kCalendarClosedText);
        return;
    }
    program.kalender->showModal();
}
