#pragma once
// Whether the door calendar opens today. It opens from 13 to 31 October 2004,
// both days included, at any time of day; every other day the start screen
// says so in a message box instead.

#include <compare>

namespace platform {
struct LocalDateTime;
}

class Program;

// A whole calendar date. Compared field by field, so no date format or
// language setting can change the outcome.
struct CalendarDate {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
    friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};

inline constexpr CalendarDate CalendarFirstDay{2004, 10, 13};
inline constexpr CalendarDate CalendarLastDay{2004, 10, 31};

inline constexpr const char* kCalendarClosedText =
    "Frankenstein schläft noch! Versuchen Sie es am 13. Oktober noch einmal!";

CalendarDate calendarDateOf(const platform::LocalDateTime& moment);
bool calendarOpensOn(const CalendarDate& date);

// The start screen's Kalender button: shows the calendar modally on its days
// and returns when it has closed; on any other day shows the message box.
void applyDateRule(Program& program);
