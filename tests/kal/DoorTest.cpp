// The door on each day: where the showing puts it, the number it writes on
// it, the pictures of the days before today, and the click that opens the
// door onto today's picture, on the screen's edges and under the hidden
// GIFImage30 too.

#include "CalendarFixture.h"

using platform::SoundMode;

namespace {

struct Day {
    int day;
    int doorLeft;  // L + W div 2 - 32 of the day's picture
    int doorTop;   // T + H div 2 - 32
};

void PrintTo(const Day& day, std::ostream* out)
{
    *out << "October" << day.day;
}

const Day kDays[] = {
    {13, 225, 380},  // the first day: nothing before it
    {31, 366, 227},  // the last day: 18 pictures before it
    {14, 37, 464},   // reaches 10 rows past the bottom
    {25, 130, 460},  // 6 rows past the bottom
    {20, 709, 244},  // 26 columns past the right edge
    {22, 692, 430},  // 9 columns past the right edge
    {27, 693, 67},   // 10 columns past the right edge
    {17, 130, 49},   // partly under the hidden GIFImage30
    {26, 16, 44},    // partly under the hidden GIFImage30
    {30, 86, 178},   // partly under GIFImage30, its own picture
};

const QRect kGifImage30Place(18, 160, 200, 100);

std::vector<int> daysFrom13To(int lastDay)
{
    std::vector<int> days;
    for (int day = 13; day <= lastDay; ++day)
        days.push_back(day);
    return days;
}

}  // namespace

class DoorOnEachDay : public CalendarTest, public testing::WithParamInterface<Day> {};

TEST_P(DoorOnEachDay, ShowingPutsTheDoorWithTodaysNumberOnTodaysPictureAfterTheEarlierDays)
{
    const Day& today = GetParam();
    startOn(today.day);
    onCalendar([&] {
        EXPECT_EQ(calendar().TodayText, std::to_string(today.day));
        EXPECT_EQ(door().left(), today.doorLeft);
        EXPECT_EQ(door().top(), today.doorTop);
        EXPECT_TRUE(door().visible());
        EXPECT_TRUE(door().enabled());
        EXPECT_EQ(shownDays(), daysFrom13To(today.day - 1));

        const QImage display = h().grab();
        EXPECT_TRUE(doorDifferences(display, doorWithNumber(std::to_string(today.day))).empty())
            << "the door on the display is not the door with today's number";
    });
}

TEST_P(DoorOnEachDay, NumberIsWholeOnTheScreenWhereverTheDoorStands)
{
    const Day& today = GetParam();
    startOn(today.day);
    const QImage plain = plainDoor();
    const QImage numbered = doorWithNumber(std::to_string(today.day));
    int numberPoints = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) == numbered.pixel(x, y))
                continue;
            ++numberPoints;
            const QPoint onScreen(today.doorLeft + x, today.doorTop + y);
            EXPECT_TRUE(QRect(0, 0, 800, 600).contains(onScreen))
                << "point " << x << "," << y << " of the number lies off the screen";
        }
    }
    EXPECT_GT(numberPoints, 100) << "no number was written";
}

TEST_P(DoorOnEachDay, ClickAnywhereOnTheDoorInViewOpensItWithACreakOntoTodaysPicture)
{
    const Day& today = GetParam();
    startOn(today.day);
    onCalendar([&] {
        QRect target = inView(door());
        // Where the hidden GIFImage30 lies over the door, the click must
        // still reach the door.
        if (const QRect under = target.intersected(kGifImage30Place); !under.isEmpty())
            target = under;
        EXPECT_TRUE(requestsOf("Creak.wav").empty());
        clickAt(target.center());
        EXPECT_FALSE(door().visible());
        EXPECT_TRUE(dayPicture(today.day).visible());
        EXPECT_EQ(shownDays(), daysFrom13To(today.day));
        EXPECT_EQ(requestsOf("Creak.wav"), std::vector{SoundMode::Interrupting});
        EXPECT_TRUE(calendar().isShowing());
    });
}

INSTANTIATE_TEST_SUITE_P(Days, DoorOnEachDay, testing::ValuesIn(kDays),
                         [](const auto& info) { return "October" + std::to_string(info.param.day); });

TEST_F(CalendarTest, DoorTakesClicksOverItsWholeAreaOnTheDaysGifImage30LiesAboveIt)
{
    // Corners and middle of the door, each in a run of its own: the first
    // click opens the door.
    for (const int day : {17, 26, 30}) {
        for (const QPoint corner : {QPoint(1, 1), QPoint(115, 1), QPoint(1, 144), QPoint(115, 144),
                                    QPoint(58, 73)}) {
            SCOPED_TRACE(testing::Message() << "day " << day << " at " << corner.x() << ","
                                            << corner.y());
            startOn(day);
            onCalendar([&] {
                clickAt(QPoint(door().left(), door().top()) + corner);
                EXPECT_FALSE(door().visible());
                EXPECT_TRUE(dayPicture(day).visible());
            });
        }
    }
}

TEST_F(CalendarTest, PressesThatAreNoClickOfThePrimaryButtonLeaveTheDoorClosed)
{
    startOn(20);
    onCalendar([&] {
        const QPoint onDoor = doorCentreInView();
        const QPoint beside(onDoor.x() - 100, onDoor.y());
        h().click(onDoor.x(), onDoor.y(), Qt::RightButton);
        h().click(onDoor.x(), onDoor.y(), Qt::MiddleButton);
        h().press(onDoor.x(), onDoor.y());
        h().release(beside.x(), beside.y());
        h().press(beside.x(), beside.y());
        h().release(onDoor.x(), onDoor.y());
        EXPECT_TRUE(door().visible());
        EXPECT_FALSE(dayPicture(20).visible());
        EXPECT_TRUE(requestsOf("Creak.wav").empty());
        // The door still opens afterwards.
        clickAt(onDoor);
        EXPECT_FALSE(door().visible());
    });
}

TEST_F(CalendarTest, SecondShowingOnTheSameDayLooksLikeTheFirstWhileTheDoorIsClosed)
{
    startOn(22);
    onCalendar([] {});
    h().advance(5000);
    onCalendar([&] {
        EXPECT_EQ(door().left(), 692);
        EXPECT_EQ(door().top(), 430);
        EXPECT_TRUE(door().visible());
        EXPECT_EQ(shownDays(), daysFrom13To(21));
        EXPECT_TRUE(doorDifferences(h().grab(), doorWithNumber("22")).empty())
            << "the number written over itself is not the same number";
    });
}

TEST_F(CalendarTest, SecondShowingOnTheSameDayAfterTheDoorWasOpenedShowsNoDoor)
{
    startOn(22);
    onCalendar([&] { clickAt(doorCentreInView()); });
    onCalendar([&] {
        EXPECT_FALSE(door().visible());
        EXPECT_EQ(shownDays(), daysFrom13To(22));
        EXPECT_EQ(requestsOf("Creak.wav").size(), 1u);
    });
}

TEST_F(CalendarTest, LaterDayOfTheSameRunAfterTheDoorWasOpenedShowsNoDoorAndKeepsTheNewDayHidden)
{
    startOn(20);
    onCalendar([&] { clickAt(doorCentreInView()); });
    moveDateTo(21);
    onCalendar([&] {
        EXPECT_EQ(calendar().TodayText, "21");
        EXPECT_FALSE(door().visible());
        EXPECT_EQ(shownDays(), daysFrom13To(20));
        // The door still moved to the new day's picture, unseen.
        EXPECT_EQ(door().left(), 491 + 64 - 32);
        EXPECT_EQ(door().top(), 225 + 64 - 32);
    });
}

TEST_F(CalendarTest, LaterDayOfTheSameRunWithTheDoorStillClosedMovesItWithTheNewNumber)
{
    startOn(20);
    onCalendar([] {});
    moveDateTo(31);
    onCalendar([&] {
        EXPECT_EQ(door().left(), 366);
        EXPECT_EQ(door().top(), 227);
        EXPECT_TRUE(door().visible());
        EXPECT_EQ(shownDays(), daysFrom13To(30));
        EXPECT_TRUE(doorDifferences(h().grab(), doorWithNumber("31")).empty());
        clickAt(doorCentreInView());
        EXPECT_TRUE(dayPicture(31).visible());
    });
}

TEST_F(CalendarTest, ShowingOnTheFirstOfNovemberShowsTheWholeCalendarWithoutADoor)
{
    // Midnight between the Kalender button's date rule and the showing: the
    // rule saw the 31st, the showing sees the 1st.
    startOn(31);
    h().answerNext([&](platform::ModalInfo& modal) {
        EXPECT_EQ(calendar().TodayText, "1");
        EXPECT_FALSE(door().visible());
        EXPECT_EQ(shownDays(), daysFrom13To(31));
        modal.reject();
    });
    moveDateTo(1, 11);
    calendar().showModal();
    EXPECT_TRUE(h().unanswered().empty());
}
