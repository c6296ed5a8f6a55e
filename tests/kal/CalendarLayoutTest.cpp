// The calendar as the program creates it, before anyone opens it: its
// window, and its 21 elements from the bottom to the top with their places,
// sizes (those of their pictures) and start states.

#include "CalendarFixture.h"

#include "platform/Label.h"
#include "platform/core/ScreenAccess.h"
#include "platform/windows/ScreenWindow.h"

#include <QIcon>

namespace {

// One expected element. A width below 0 means that neither width nor height is compared, as for
// Label1.
struct Placed {
    const char* name;
    int left;
    int top;
    int width;
    int height;
};

// The order is tested too: entry i is held against element i. GIFImage30 comes after tuerimage and
// so lies above the door. The door's place here is the one before any showing; a showing on the
// 13th moves it to 207 + 100 / 2 - 32 = 225 and 276 + 273 / 2 - 32 = 380.
constexpr Placed kElements[] = {
    {"GIFImage25", 132, 450, 60, 85},   {"GIFImage26", 19, 7, 58, 139},
    {"GIFImage27", 664, 2, 122, 195},   {"GIFImage28", 475, 4, 173, 199},
    {"GIFImage15", 7, 276, 190, 150},   {"GIFImage14", 24, 436, 90, 120},
    {"GIFImage31", 338, 214, 120, 90},  {"GIFImage16", 252, 12, 86, 114},
    {"GIFImage17", 87, 18, 150, 127},   {"GIFImage18", 241, 182, 74, 32},
    {"GIFImage19", 311, 332, 166, 220}, {"GIFImage21", 491, 225, 128, 128},
    {"GIFImage29", 492, 370, 149, 187}, {"GIFImage24", 346, 43, 125, 125},
    {"GIFImage20", 692, 198, 98, 157},  {"GIFImage22", 662, 358, 124, 208},
    {"GIFImage23", 635, 210, 51, 145},  {"GIFImage13", 207, 276, 100, 273},
    {"tuerimage", 199, 310, 117, 146},  {"GIFImage30", 18, 160, 200, 100},
    {"Label1", 278, 566, -1, -1},
};

}  // namespace

// The calendar is not opened here, because a showing would move the door away from its place in
// the table.
TEST_F(CalendarTest, ElementsStandInTheirOrderAndPlacesWithTheSizesOfTheirPictures)
{
    startOn(20);
    const auto& elements = platform::ScreenAccess::elements(calendar());
    // Must stop the test on a mismatch, as the loop uses the element's index to read kElements.
    ASSERT_EQ(elements.size(), std::size(kElements));
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Placed& want = kElements[i];
        const platform::Element& e = *elements[i];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(e.name(), want.name);
        EXPECT_EQ(e.left(), want.left);
        EXPECT_EQ(e.top(), want.top);
        if (want.width >= 0) {
            EXPECT_EQ(e.width(), want.width);
            EXPECT_EQ(e.height(), want.height);
        }
    }
}

TEST_F(CalendarTest, DayPicturesStartHiddenWithTheirAnimationOnAndTheDoorShownButNotEnabled)
{
    startOn(20);
    // By the 20th a showing would have made the pictures of 13 to 19 visible; that they are hidden
    // too proves that creating the calendar does not look at the date.
    for (int day = 13; day <= 31; ++day) {
        SCOPED_TRACE(day);
        EXPECT_FALSE(dayPicture(day).visible());
        EXPECT_TRUE(dayPicture(day).isAnimated());
        EXPECT_TRUE(dayPicture(day).animate());
    }
    EXPECT_TRUE(door().visible());
    // The showing is what enables the door, so before it the door must still be disabled.
    EXPECT_FALSE(door().enabled());
    EXPECT_FALSE(door().isAnimated());
    EXPECT_EQ(door().cursor(), platform::Cursor::Hand);
    EXPECT_EQ(door().hint(), "Klicken Sie auf diese Tür, aber erst ab 13. Oktober!");
}

TEST_F(CalendarTest, EscapeHintIsOrangeTextWithoutABackgroundOfItsOwn)
{
    startOn(20);
    const auto* label = calendar().findAs<platform::Label>("Label1");
    // The body below dereferences the label, so a missing one has to end the test here.
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->caption(), "ESC-Taste für Hauptmenü");
    onCalendar([&] {
        const QImage display = h().grab();
        const QRect place = inView(*label);
        int orange = 0;
        int black = 0;
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x) {
                const QRgb c = display.pixel(x, y);
                // Each comparison adds 0 or 1. A half-blended edge point such as (128, 64, 0)
                // counts neither as orange nor as black, so the two counts need not add up to the
                // whole area.
                orange += qRed(c) > 200 && qGreen(c) > 90 && qGreen(c) < 170 && qBlue(c) < 60;
                black += (c & 0xffffff) == 0;
            }
        }
        EXPECT_GT(orange, 100) << "the hint's text is not orange";
        // Between the letters the black screen shows: no background of its own.
        EXPECT_GT(black, place.width() * place.height() / 2);
    });
}

TEST_F(CalendarTest, WindowIsBorderlessBlackWithItsOwnIconAndCoversTheDisplay)
{
    startOn(13);
    EXPECT_EQ(calendar().caption(), "kalender");
    const QIcon own = platform::ScreenAccess::window(calendar()).windowIcon();
    const QImage icon = own.pixmap(32, 32).toImage();
    // A picture that cannot be loaded gives a null image, which is told apart here from an icon
    // that merely looks different.
    QImage expected(QStringLiteral(":/pictures/icons/kalender.png"));
    ASSERT_FALSE(expected.isNull());
    // Both sides get the same format first, since QImage treats images of different formats as
    // unequal.
    EXPECT_EQ(icon.convertToFormat(QImage::Format_ARGB32),
              expected.scaled(32, 32).convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(platform::ScreenAccess::window(calendar()).maximumSize(), QSize(900, 700));

    onCalendar([&] {
        EXPECT_EQ(calendar().left(), 0);
        EXPECT_EQ(calendar().top(), 0);
        EXPECT_EQ(calendar().width(), 800);
        // The client area being as wide as the window shows that no border takes up room at the
        // sides.
        EXPECT_EQ(calendar().clientWidth(), 800);
        EXPECT_EQ(calendar().clientHeight(), 600);
        // On the 13th nothing but the door and the hint is shown.
        const QImage display = h().grab();
        const QRect hint = inView(*calendar().find("Label1"));
        const QRect doorPlace = inView(door());
        // Every third point in both directions is enough to hit any stray patch of 3 by 3 points
        // or more, with 200 x 267 points to look at instead of 480,000.
        for (int y = 0; y < 600; y += 3) {
            for (int x = 0; x < 800; x += 3) {
                if (!hint.contains(x, y) && !doorPlace.contains(x, y)) {
                    // A failure leaves only this body, at the first wrong point and not with
                    // thousands of messages; onCalendar still closes the calendar afterwards.
                    ASSERT_EQ(display.pixel(x, y) & 0xffffff, 0u) << x << "," << y;
                }
            }
        }
    });
}
