// The day pictures start playing when the calendar is first shown, hidden as
// most of them are, and play on while hidden and while the calendar is
// closed; a picture that comes into view goes on where its playing stands,
// one whose passes are used up rests on its last frame, and all of them
// playing in a scaled view look, change after change, as a fresh drawing.

#include "CalendarFixture.h"

#include "platform/display/HostWindow.h"

#include <QCoreApplication>
#include <QScreen>

namespace {

// Frame durations of the pictures these tests follow, in ms, as played.
const std::vector<int> kGifImage13{230, 220, 220, 100, 190, 100, 100, 100, 100, 100,
                                   150, 240, 230, 400, 220};
const std::vector<int> kGifImage20{500, 200, 120, 60, 60, 60, 60, 60, 60, 60, 60};
constexpr platform::Millis kGifImage29Playing = 1000 * 3 * 50;  // 1000 passes of 3 x 50 ms

}  // namespace

TEST_F(CalendarTest, DayPicturesWaitForTheFirstShowingAndThenPlayHidden)
{
    startOn(20);
    h().advance(10'000);
    for (int day = 13; day <= 31; ++day)
        EXPECT_EQ(dayPicture(day).frameOnShow(), 1) << "GIFImage" << day << " played unseen";

    platform::Millis opened = 0;
    onCalendar([&] {
        opened = h().now();
        h().advance(1000);
    });
    // GIFImage13 (hidden: today is the 20th) played from the showing on.
    EXPECT_EQ(dayPicture(13).frameOnShow(), frameAfter(kGifImage13, h().now() - opened));
    h().advance(5530);  // closed: it plays on
    EXPECT_FALSE(dayPicture(20).visible());
    EXPECT_EQ(dayPicture(13).frameOnShow(), frameAfter(kGifImage13, h().now() - opened));
    EXPECT_EQ(dayPicture(20).frameOnShow(), frameAfter(kGifImage20, h().now() - opened));
}

TEST_F(CalendarTest, TodaysPictureComesIntoViewWhereItsPlayingStands)
{
    startOn(20);
    onCalendar([&] {
        const platform::Millis opened = h().now();
        // 600 ms in, frame 2 of GIFImage20 is on show (frame 1 lasts 500 ms).
        h().advance(600);
        ASSERT_EQ(frameAfter(kGifImage20, 600), 2);
        clickAt(doorCentreInView());
        EXPECT_TRUE(dayPicture(20).visible());
        EXPECT_EQ(dayPicture(20).frameOnShow(), 2) << "showing the picture restarted it";
        h().advance(750);
        EXPECT_EQ(dayPicture(20).frameOnShow(), frameAfter(kGifImage20, h().now() - opened));
    });
}

TEST_F(CalendarTest, GifImage29RestsOnItsLastFrameAfter150SecondsOfPlaying)
{
    startOn(13);
    platform::Millis opened = 0;
    onCalendar([&] { opened = h().now(); });
    // Its last pass: frame 2 shows from 149,900 to 149,950 ms.
    h().advance(opened + kGifImage29Playing - 80 - h().now());
    EXPECT_EQ(dayPicture(29).frameOnShow(), 2) << "it stopped before its 1000 passes";
    h().advance(80);
    EXPECT_EQ(dayPicture(29).frameOnShow(), 3);
    h().advance(30'000);
    EXPECT_EQ(dayPicture(29).frameOnShow(), 3) << "it played on after its 1000 passes";

    // Shown on the 30th, it stands at rest on that last frame.
    moveDateTo(30);
    onCalendar([&] {
        EXPECT_TRUE(dayPicture(29).visible());
        h().advance(500);
        EXPECT_EQ(dayPicture(29).frameOnShow(), 3);
    });
}

TEST_F(CalendarTest, AllPicturesPlayingInAScaledViewLookAsAFreshDrawingChangeAfterChange)
{
    startOn(31);
    auto& host = h().impl().host();
    host.resize(1150, 640);
    // Each change is painted as it comes, as on a monitor; the view's own
    // fresh drawing must show the same.
    auto shownAsDrawnAfresh = [&] {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        const QImage shown = host.screen()->grabWindow(host.winId()).toImage();
        return shown.convertToFormat(QImage::Format_RGB32)
            == host.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    onCalendar([&] {
        clickAt(doorCentreInView());
        int differing = 0;
        for (int step = 0; step < 300; ++step) {
            h().advance(10);
            differing += shownAsDrawnAfresh() ? 0 : 1;
        }
        EXPECT_EQ(differing, 0) << "moments at which the view showed what a fresh drawing does not";
        EXPECT_EQ(shownDays().size(), 19u);
    });
}
