#pragma once
// The real program on a given day of October 2004, with the calendar opened
// from the start screen's Kalender button and driven through real presses
// and keys on the virtual clock.

#include "kal/Tkalender.h"
#include "platform/PictureElement.h"
#include "platform/core/PlatformImpl.h"
#include "support/ProgramHarness.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class CalendarTest : public testing::Test {
protected:
    void TearDown() override;

    // Starts the program on `day` October 2004 at 20:00.
    void startOn(int day);
    // Moves the calendar date of the running program to `day` (month 10
    // unless given), as a run past midnight does, keeping the time line.
    void moveDateTo(int day, int month = 10);

    // Presses the start screen's Kalender button, runs `body` while the
    // calendar is open, then sends it a close request, unless `bodyCloses`
    // (then the body must close it itself, or the test fails).
    void onCalendar(const std::function<void()>& body, bool bodyCloses = false);

    ProgramHarness& h() { return *harness_; }
    Tkalender& calendar();
    platform::PictureElement& door();
    platform::PictureElement& dayPicture(int day);
    // The days whose pictures are shown, in ascending order.
    std::vector<int> shownDays();

    // A click of the primary button at display point `at`.
    void clickAt(QPoint at);
    // The middle of the door's part that lies on the screen.
    QPoint doorCentreInView();
    // Display rectangle of an element of the calendar, clipped to the screen.
    QRect inView(const platform::Element& element);

    // The door as the platform's own text writer makes it with `number`
    // written by the rules of the door: Arial 19 pt, black, on the colour of
    // the door picture's point (38, 44), the text cell's corner at (40, 70).
    static QImage doorWithNumber(const std::string& number);
    // The door picture as the program carries it, nothing written on it.
    static QImage plainDoor();
    // Points of the door, in its own coordinates, where `display` differs
    // from `expected`; only the part on the screen is compared.
    std::vector<QPoint> doorDifferences(const QImage& display, const QImage& expected);

    // Requests of the sound file `name` so far, with their modes.
    std::vector<platform::SoundMode> requestsOf(const std::string& name);

private:
    std::unique_ptr<ProgramHarness> harness_;
};

// The pictures' own frame timing: which frame is on show `elapsed` ms after
// a picture with these frame durations began to play (no loop count used up).
int frameAfter(const std::vector<int>& durations, long elapsed);
