#pragma once
// The door calendar for 13 to 31 October 2004: the pictures of the days
// before today, and on today's picture a door with today's number that opens,
// with a creak, onto today's picture. Escape returns to the start screen.
// Everything it changes (pictures shown, the door's state, place and number)
// stays for the rest of the run.

#include "platform/Screen.h"

#include <string>

class Program;

class Tkalender final : public platform::Screen {
public:
    explicit Tkalender(Program& program);

    void FormCreate();
    void FormShow();
    void DrawDoorNumber();
    void tuerimageClick();
    void FormKeyDown(int keyCode);

    // Today's day of the month as the last showing read it ("13" to "31");
    // the door's number and the door press go by it. The calendar exists once
    // for the whole run, so this is the program's one TodayText.
    std::string TodayText;

private:
    platform::PictureElement& door() const;
    // The picture of the day `day` names, or nullptr when that day has none.
    platform::PictureElement* dayPicture(const std::string& day) const;
    void placeDoorOn(const platform::PictureElement& todaysPicture);
    void showDaysBefore(int today);
    void showWholeCalendar();

    Program& program_;
};
