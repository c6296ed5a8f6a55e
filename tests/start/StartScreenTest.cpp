// The start screen as the user meets it: its pictures where they belong, its
// buttons acting on the press of any mouse button, and no keys.

#include "StartFixture.h"

#include "platform/core/ScreenAccess.h"
#include "start/TStartForm.h"

#include <QDir>

using platform::Cursor;
using platform::ModalInfo;

namespace {

// Starts the real program and checks the start screen's pictures, timers and buttons, and that
// some common keys do nothing. The first test walks kPictures and the screen's element list by the
// same index, so the table's order is checked along with its values. The button test runs every
// pairing of kButtons with three mouse buttons and tells the outcomes apart by the name of the
// screen that opened or by the program ending.
struct PlacedPicture {
    const char* name;
    int left, top, width, height;
    Cursor cursor;
    bool animated;
};

// Bottom to top; the lightning already out of view after the create step.
const PlacedPicture kPictures[] = {
    {"GIFImage1", 244, 289, 300, 86, Cursor::Standard, true},
    {"GIFImage2", 123, 194, 50, 134, Cursor::Standard, true},
    {"GIFImage3", 612, 194, 50, 134, Cursor::Standard, true},
    {"GIFImage4", 304, 111, 180, 100, Cursor::Standard, true},
    {"GIFImage6", 84, -100, 629, 68, Cursor::Standard, true},
    {"Image1", 57, 133, 189, 44, Cursor::Hand, false},
    {"Image2", 547, 133, 189, 44, Cursor::Hand, false},
    {"Image3", 302, 485, 189, 44, Cursor::Hand, false},
    {"Image4", 302, 436, 189, 44, Cursor::Hand, false},
};

}  // namespace

TEST(StartScreen, ShowsItsPicturesInOrderWithTheirPlacesCursorsAndAnimationsOn)
{
    ProgramHarness h;
    h.start();
    const TStartForm& screen = *h.program().StartForm;
    ASSERT_TRUE(screen.isShowing());
    EXPECT_EQ(windowRect(screen), QRect(0, 0, 800, 600));

    const auto& elements = platform::ScreenAccess::elements(screen);
    // The screen may hold further elements after the pictures, but fewer would send the index
    // below past the end of the list.
    ASSERT_GE(elements.size(), std::size(kPictures));
    for (std::size_t i = 0; i < std::size(kPictures); ++i) {
        const PlacedPicture& want = kPictures[i];
        SCOPED_TRACE(want.name);
        // An element of another type gives a null pointer here, and the assertion then ends the
        // test before it is used.
        const auto* picture = dynamic_cast<const platform::PictureElement*>(elements[i].get());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->name(), want.name);
        EXPECT_EQ(QRect(picture->left(), picture->top(), picture->width(), picture->height()),
                  QRect(want.left, want.top, want.width, want.height));
        EXPECT_EQ(picture->cursor(), want.cursor);
        EXPECT_EQ(picture->isAnimated(), want.animated);
        EXPECT_EQ(picture->animate(), want.animated);
        EXPECT_TRUE(picture->visible());
    }
    const auto* drawTimer = screen.findAs<platform::Timer>("Timer1");
    const auto* flashTimer = screen.findAs<platform::Timer>("Timer2");
    ASSERT_TRUE(drawTimer && flashTimer);
    EXPECT_EQ(drawTimer->interval(), 2000);
    EXPECT_TRUE(drawTimer->enabled());
    EXPECT_EQ(flashTimer->interval(), 4000);
    EXPECT_FALSE(flashTimer->enabled());

    const QImage display = h.grab();
    // Each button must show more than half of its 189 x 44 = 8316 points, that is more than 4158,
    // in something other than black.
    for (const char* button : {"Image1", "Image2", "Image3", "Image4"})
        EXPECT_GT(litPoints(display, QRect(screen.find(button)->left(), screen.find(button)->top(), 189, 44)),
                  189 * 44 / 2)
            << button << " is not drawn";
    // Saving the picture is optional and has no bearing on the result.
    if (qEnvironmentVariableIsSet("WH_SHOTS"))
        display.save(QDir(qEnvironmentVariable("WH_SHOTS")).filePath("start-screen.png"));
}

// --- the buttons: any mouse button, acting on the press ---

struct ButtonCase {
    const char* button;
    const char* opens;  // the modal screen it shows; nullptr: the program ends
};

void PrintTo(const ButtonCase& button, std::ostream* out)
{
    *out << button.button;
}

const ButtonCase kButtons[] = {
    {"Image1", "kalender"},  // on a calendar day
    {"Image2", "Form1"},
    {"Image3", nullptr},
    {"Image4", "Form2"},
};

std::string buttonCaseName(const testing::TestParamInfo<std::tuple<ButtonCase, Qt::MouseButton>>& info)
{
    const auto& [button, mouse] = info.param;
    // Indexed by the Qt button value: left is 1, right 2 and middle 4, so places 0 and 3 stay
    // blank. Image1 with the middle button becomes "Image1Middle".
    const char* names[] = {"", "Left", "Right", "", "Middle"};
    return std::string(button.button) + names[mouse];
}

class StartButton : public testing::TestWithParam<std::tuple<ButtonCase, Qt::MouseButton>> {};

TEST_P(StartButton, ActsOnThePressOfAnyMouseButton)
{
    const auto [button, mouse] = GetParam();
    HarnessOptions options;
    // A day within the calendar's range, so that Image1 opens the calendar screen and not the
    // message box.
    options.world.clockStart = {2004, 10, 20, 18, 0, 0, 0};
    ProgramHarness h(options);
    h.start();

    QString opened;
    // Queued for every button, including Image3, where it must remain unused.
    h.answerNext([&](ModalInfo& modal) {
        // A message box has no screen, so its text is kept instead; if the wrong window opens, the
        // failed comparison then shows which one it was.
        opened = modal.screen ? QString::fromStdString(modal.screen->name()) : modal.text;
        modal.reject();
    });
    const QPoint at = centreOf(*h.program().StartForm, button.button);
    h.press(at.x(), at.y(), mouse);  // no release: the press alone acts

    if (button.opens) {
        EXPECT_EQ(opened, button.opens);
        EXPECT_FALSE(h.platform().isEnding());
    } else {
        EXPECT_TRUE(h.platform().isEnding());
        // The one answer queued above is still waiting, which proves that no window took it.
        EXPECT_EQ(h.pendingAnswers(), 1) << "Ende opened a window";
    }
    EXPECT_TRUE(h.unanswered().empty());
}

INSTANTIATE_TEST_SUITE_P(AllButtons, StartButton,
                         testing::Combine(testing::ValuesIn(kButtons),
                                          testing::Values(Qt::LeftButton, Qt::RightButton,
                                                          Qt::MiddleButton)),
                         buttonCaseName);

TEST(StartScreen, TakesNoKeys)
{
    ProgramHarness h;
    h.start();
    // No answer is queued here, as none of these keys may open a window; the checks after the loop
    // cover all three together.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space})
        h.key(key);

    EXPECT_FALSE(h.platform().isEnding());
    EXPECT_TRUE(h.program().StartForm->isShowing());
    EXPECT_TRUE(h.unanswered().empty());
}
