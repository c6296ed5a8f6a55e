/*
 * Runs the whole program on a virtual clock and lets a test act while the calendar is open.
 * startOn must come first, because the clicks, lookups and sound lists go through the harness it
 * creates. onCalendar gives the test's body to the answer for the next modal window, so the body
 * runs inside the press that opens the calendar. The other helpers turn element places into
 * display points and build the images and frame numbers that tests compare against.
 */
#include "CalendarFixture.h"

#include "main/Program.h"
#include "platform/core/Convert.h"
#include "platform/picture/StillPicture.h"
#include "platform/time/VirtualClock.h"
#include "start/TStartForm.h"

#include <QFile>
#include <numeric>

void CalendarTest::TearDown()
{
    // A test that never called startOn has no harness, and h() would dereference a null pointer.
    if (!harness_)
        return;
    EXPECT_TRUE(h().unanswered().empty()) << "a window opened that the test did not expect";
    EXPECT_EQ(h().pendingAnswers(), 0) << "a window the test expected did not open";
}

void CalendarTest::startOn(int day)
{
    HarnessOptions options;
    options.world.clockStart = {2004, 10, day, 20, 0, 0, 0};
    // A test may start again on another day: the new harness replaces the old one, so TearDown
    // looks only at the last.
    harness_ = std::make_unique<ProgramHarness>(options);
    h().start();
}

void CalendarTest::moveDateTo(int day, int month)
{
    h().clock().setLocalStart({2004, month, day, 20, 0, 0, 0});
}

void CalendarTest::onCalendar(const std::function<void()>& body, bool bodyCloses)
{
    const platform::Element& button = *h().program().StartForm->find("Image1");
    const QPoint at(button.left() + button.width() / 2, button.top() + button.height() / 2);
    bool opened = false;
    // Registered before the press, since the press returns only after the calendar has closed
    // again.
    h().answerNext([&](platform::ModalInfo& modal) {
        opened = modal.screen == &calendar();
        // The button's release, as a user lets go once the calendar is up.
        h().release(at.x(), at.y());
        // Offscreen, the display is drawn only when a test looks at it;
        // a user sees the calendar at once, and its pictures start then.
        h().grab();
        body();
        if (!bodyCloses)
            modal.reject();
    });
    h().press(at.x(), at.y());
    EXPECT_TRUE(opened) << "the Kalender button did not open the calendar";
    EXPECT_FALSE(calendar().isShowing());
}

Tkalender& CalendarTest::calendar()
{
    return *h().program().kalender;
}

platform::PictureElement& CalendarTest::door()
{
    return *calendar().findAs<platform::PictureElement>("tuerimage");
}

platform::PictureElement& CalendarTest::dayPicture(int day)
{
    // Only 13 to 31 have a picture; for 12 the lookup finds nothing, and the throw keeps a null
    // pointer from becoming a reference.
    auto* picture = calendar().findAs<platform::PictureElement>("GIFImage" + std::to_string(day));
    if (!picture)
        throw std::runtime_error("no picture for day " + std::to_string(day));
    return *picture;
}

std::vector<int> CalendarTest::shownDays()
{
    std::vector<int> days;
    for (int day = 13; day <= 31; ++day) {
        if (dayPicture(day).visible())
            days.push_back(day);
    }
    return days;
}

void CalendarTest::clickAt(QPoint at)
{
    h().click(at.x(), at.y());
}

QRect CalendarTest::inView(const platform::Element& element)
{
    // Element places count from the calendar's corner, so its own place is added. On the 20th the
    // door at 709, 117 wide, is cut to the 91 columns left before 800.
    const QRect place(calendar().left() + element.left(), calendar().top() + element.top(),
                      element.width(), element.height());
    return place.intersected(QRect(calendar().left(), calendar().top(), 800, 600));
}

QPoint CalendarTest::doorCentreInView()
{
    return inView(door()).center();
}

QImage CalendarTest::plainDoor()
{
    QFile file(QStringLiteral(":/pictures/calendar/tuerimage.bmp"));
    file.open(QIODevice::ReadOnly);
    return platform::StillPicture(file.readAll()).image().convertToFormat(QImage::Format_RGB32);
}

QImage CalendarTest::doorWithNumber(const std::string& number)
{
    QFile file(QStringLiteral(":/pictures/calendar/tuerimage.bmp"));
    file.open(QIODevice::ReadOnly);
    platform::StillPicture picture(file.readAll());
    const QString family = platform::toQFont({"Arial", -25, false, false, {}}).family();
    // The background colour is read before the text is drawn, so it is that of the bare picture.
    picture.drawText(number, family.toStdString(), 19, Qt::black, QColor(picture.pixel(38, 44)),
                     QPoint(40, 70));
    return picture.image().convertToFormat(QImage::Format_RGB32);
}

std::vector<QPoint> CalendarTest::doorDifferences(const QImage& display, const QImage& expected)
{
    std::vector<QPoint> differences;
    const QRect seen = inView(door());
    // The origin is the door's unclipped corner, so points keep their door coordinates even where
    // an edge cuts the door off.
    const QPoint origin(calendar().left() + door().left(), calendar().top() + door().top());
    // QRect's bottom and right are the last points inside, hence <=.
    for (int y = seen.top(); y <= seen.bottom(); ++y) {
        for (int x = seen.left(); x <= seen.right(); ++x) {
            const QPoint own = QPoint(x, y) - origin;
            if ((display.pixel(x, y) & 0xffffff) != (expected.pixel(own) & 0xffffff))
                differences.push_back(own);
        }
    }
    return differences;
}

std::vector<platform::SoundMode> CalendarTest::requestsOf(const std::string& name)
{
    std::vector<platform::SoundMode> modes;
    for (const auto& [file, mode] : h().surroundings().soundRequests) {
        if (file == name)
            modes.push_back(mode);
    }
    return modes;
}

// The durations must add up to more than 0, as the sum is the divisor. With 500, 200, 120 and
// eight times 60 a pass lasts 1300 ms: at 600 ms, 100 remain after frame 1, which gives frame 2;
// 1350 ms wraps to 50 and gives frame 1. At exactly 500 ms frame 2 is already on show.
int frameAfter(const std::vector<int>& durations, long elapsed)
{
    const long pass = std::accumulate(durations.begin(), durations.end(), 0L);
    long into = elapsed % pass;
    for (std::size_t frame = 0; frame < durations.size(); ++frame) {
        if (into < durations[frame])
            return static_cast<int>(frame) + 1;
        into -= durations[frame];
    }
    return static_cast<int>(durations.size());
}
