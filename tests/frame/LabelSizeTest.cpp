// A label sized to its text has the size of its text however it was made: a
// label made while its screen is not on show is measured only when its place
// is first read, drawn or pointed at, and then with the caption it has by then.

#include "FrameFixture.h"

namespace {

struct TextCase {
    const char* caption;
    bool wordWrap;
};

void PrintTo(const TextCase& text, std::ostream* out)
{
    *out << '"' << text.caption << '"' << (text.wordWrap ? " wrapped" : "");
}

platform::LabelSpec labelSpec(const std::string& name, int top, const TextCase& text)
{
    platform::LabelSpec spec;
    spec.name = name;
    spec.left = 20;
    spec.top = top;
    spec.width = text.wordWrap ? 90 : 1;  // the wrapping width; no text fits into 1 x 1
    spec.height = 1;
    spec.caption = text.caption;
    spec.font = {"Arial", -16, true, false, platform::kWhite};
    spec.wordWrap = text.wordWrap;
    spec.background = platform::kWhite;
    spec.cursor = platform::Cursor::Hand;
    return spec;
}

}  // namespace

class LabelSize : public FrameTest, public testing::WithParamInterface<TextCase> {};

TEST_P(LabelSize, LabelMadeOnAHiddenScreenHasTheSizeOfOneMadeOnAShownScreen)
{
    auto& hidden = makeScreen("Later");
    auto& shown = makeScreen("Main", true);
    const platform::Label& late = hidden.addLabel(labelSpec("Late", 100, GetParam()));
    const platform::Label& early = shown.addLabel(labelSpec("Early", 100, GetParam()));

    EXPECT_EQ(late.width(), early.width()) << GetParam().caption;
    EXPECT_EQ(late.height(), early.height()) << GetParam().caption;
    EXPECT_GT(early.height(), 1) << "the text was never measured";
    EXPECT_EQ(late.left(), 20);
    EXPECT_EQ(late.top(), 100);
}

INSTANTIATE_TEST_SUITE_P(Texts, LabelSize,
                         testing::Values(TextCase{"Punkte", false}, TextCase{" ", false},
                                         TextCase{"Die 3 besten Gespensterjäger:", false},
                                         TextCase{"ESC-Taste um Spiel abzubrechen", true}));

TEST_F(FrameTest, LabelWhoseCaptionChangesBeforeAnyoneLooksIsMeasuredWithItsNewCaption)
{
    auto& hidden = makeScreen("Later");
    auto& shown = makeScreen("Main", true);
    platform::Label& late = hidden.addLabel(labelSpec("Late", 100, {"0", false}));
    late.setCaption("12345678");
    const platform::Label& longer = shown.addLabel(labelSpec("Longer", 100, {"12345678", false}));
    const platform::Label& shorter = shown.addLabel(labelSpec("Shorter", 200, {"0", false}));

    EXPECT_EQ(late.width(), longer.width());
    EXPECT_GT(late.width(), shorter.width());
}

TEST_F(FrameTest, LabelMadeBeforeItsScreenShowsIsDrawnAndPointedAtOverItsMeasuredSize)
{
    auto& screen = makeScreen("Later");
    const platform::Label& late = screen.addLabel(labelSpec("Late", 100, {"Gespensterjagd", false}));
    h.platform().setMainWindow(screen);
    h.platform().showMainWindow();

    const QImage display = h.grab();
    h.moveTo(60, 105);
    const Qt::CursorShape overText = h.pointerShape();
    // Measured only now, after the drawing and the pointing: the same text on
    // the screen that shows is measured as it is made.
    const platform::Label& twin = screen.addLabel(labelSpec("Twin", 300, {"Gespensterjagd", false}));
    const int right = 20 + twin.width();
    const int middle = 100 + twin.height() / 2;

    ASSERT_GT(twin.width(), 60);
    EXPECT_EQ(late.width(), twin.width());
    EXPECT_EQ(display.pixel(right - 1, middle), QColor(Qt::white).rgb()) << "drawn short of its text";
    EXPECT_EQ(display.pixel(right, middle), QColor(Qt::black).rgb()) << "drawn beyond its text";
    EXPECT_EQ(overText, Qt::PointingHandCursor);
}
