// The game screen as the player first meets it: its elements in their order
// and places, the animated background, the panel with the best hunters, and
// what the display shows during and after a hunt.

#include "GameScreenFixture.h"

#include "platform/core/ScreenAccess.h"

#include <QColor>
#include <cstdlib>

using platform::Cursor;

namespace {

// A width of -1 skips the check of both width and height, since a label's size depends on the
// font.
struct Placed {
    const char* name;
    int left;
    int top;
    int width;  // -1: sized by its text
    int height;
    bool visible;
    Cursor cursor;
};

// Creation order is drawing order: ghosts over the background and labels,
// under the buttons.
constexpr Placed kElements[] = {
    {"Label1", 267, 522, -1, -1, false, Cursor::Standard},
    {"GIFImage1", 72, 31, 640, 480, true, Cursor::Standard},
    {"Label3", 98, 29, -1, -1, true, Cursor::Standard},
    {"Label4", 653, 27, -1, -1, true, Cursor::Standard},
    {"Label5", 89, 5, -1, -1, true, Cursor::Standard},
    {"Label6", 637, 3, -1, -1, true, Cursor::Standard},
    {"Label7", 286, 12, -1, -1, false, Cursor::Standard},
    {"hase1", 809, 66, 121, 144, true, Cursor::Crosshair},
    {"hase2", 993, 330, 150, 150, true, Cursor::Crosshair},
    {"hase3", 904, 262, 86, 115, true, Cursor::Crosshair},
    {"hase4", 1073, 186, 157, 159, true, Cursor::Crosshair},
    {"hase5", 815, 116, 113, 97, true, Cursor::Crosshair},
    {"hase6", 1002, 161, 103, 119, true, Cursor::Crosshair},
    {"hase7", 798, 233, 256, 107, true, Cursor::Crosshair},
    {"hase8", 931, 16, 125, 155, true, Cursor::Crosshair},
    {"hase9", 840, 68, 49, 53, true, Cursor::Crosshair},
    {"hase0", 877, 386, 150, 150, true, Cursor::Crosshair},
    {"Image1", 63, 516, 189, 44, true, Cursor::Hand},
    {"Image2", 299, 514, 189, 44, true, Cursor::Hand},
    {"Image3", 536, 514, 189, 44, true, Cursor::Hand},
    {"Panel1", 396, 103, 229, 111, false, Cursor::Standard},
    {"Label14", 0, 4, -1, -1, true, Cursor::Standard},
    {"ListBox1", 0, 27, 233, 78, true, Cursor::Standard},
};

// The low limit on blue keeps white text out, and the upper limit on green keeps yellow out: 255,
// 128, 0 counts, 255, 255, 0 does not.
bool isOrange(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 80 && qGreen(c) < 180 && qBlue(c) < 60;
}

bool isWhite(QRgb c)
{
    return qRed(c) > 220 && qGreen(c) > 220 && qBlue(c) > 220;
}

// Masks off the alpha byte, because an opaque black pixel is 0xff000000 and would otherwise count
// as lit.
bool isLit(QRgb c)
{
    return (c & 0xffffffu) != 0;
}

// QRect's right and bottom are the last column and row inside the area, hence <= in both loops:
// {267, 522, 31, 20} covers x 267 to 297 and y 522 to 541. The area must lie within the image.
int countIn(const QImage& image, QRect area, bool (*matches)(QRgb))
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += matches(image.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

// The ESC hint's text on both sides of the start button, which it shares
// its place with and which is orange too.
int hintPoints(const QImage& display)
{
    // Image2 covers x 299 to 487. The strips end at 297 and begin at 489, so none of the button's
    // own orange is counted.
    return countIn(display, {267, 522, 31, 20}, isOrange) + countIn(display, {489, 522, 28, 20}, isOrange);
}

QRect rectOf(const platform::Element& e)
{
    return {e.left(), e.top(), e.width(), e.height()};
}

// Does nothing unless the variable is set, so ordinary runs write no pictures. The folder has to
// exist already, as saving does not create it.
void keepPicture(const QImage& image, const char* name)
{
    // Set WH_SCREEN_PICTURES to a folder to look at the screens by eye.
    if (const char* folder = std::getenv("WH_SCREEN_PICTURES"))
        image.save(QString::fromUtf8(folder) + "/" + name + ".png");
}

}  // namespace

// Walks the table and the screen's elements in step, so an element added, removed or moved in the
// order fails here. The one element beyond the table is the timer, which must come last.
TEST_F(GameScreenTest, ElementsStandInCreationOrderAtTheirPlaces)
{
    const auto& all = platform::ScreenAccess::elements(form());
    // Has to stop the test on a mismatch, since the loop indexes the elements by the table's
    // length and the timer check takes the last one.
    ASSERT_EQ(all.size(), std::size(kElements) + 1);
    for (size_t i = 0; i < std::size(kElements); ++i) {
        const Placed& want = kElements[i];
        const platform::Element& e = *all[i];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(e.name(), want.name);
        EXPECT_EQ(e.left(), want.left);
        EXPECT_EQ(e.top(), want.top);
        if (want.width >= 0) {
            EXPECT_EQ(e.width(), want.width);
            EXPECT_EQ(e.height(), want.height);
        }
        EXPECT_EQ(e.visible(), want.visible);
        EXPECT_EQ(e.cursor(), want.cursor);
        // Of all the pictures, ghosts and buttons included, only the background may be animated.
        if (const auto* picture = dynamic_cast<const platform::PictureElement*>(&e)) {
            EXPECT_EQ(picture->animate(), e.name() == "GIFImage1");
        }
    }
    const auto* timer = dynamic_cast<const platform::Timer*>(all.back().get());
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->name(), "Timer1");
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_FALSE(timer->enabled());
    // Finding the prefix at position 0 means the caption starts with it; the next check wants more
    // text after it without fixing what that text is.
    EXPECT_EQ(form().caption().rfind("Wiebold's Gespensterjagd     ", 0), 0u);
    EXPECT_GT(form().caption().size(), std::string("Wiebold's Gespensterjagd     ").size());
}

// Checks the elements' state first and then the grabbed picture, since a caption or flag can be
// right while the drawing is not.
TEST_F(GameScreenTest, FirstOpeningShowsHeadingsButtonsAndAPlayingBackgroundOnly)
{
    onGameScreen([&] {
        EXPECT_EQ(form().left(), 0);
        EXPECT_EQ(form().top(), 0);
        EXPECT_EQ(form().clientWidth(), 800);
        EXPECT_EQ(form().clientHeight(), 600);
        EXPECT_EQ(caption("Label5"), "Time");
        EXPECT_EQ(caption("Label6"), " Punkte ");
        EXPECT_EQ(caption("Label3"), "");
        EXPECT_EQ(caption("Label4"), " ");
        EXPECT_EQ(currentGhost(), nullptr);
        EXPECT_FALSE(anyGhostSeen());

        const QImage first = h.grab();
        h.advance(1500);
        const QImage later = h.grab();
        keepPicture(later, "game-first-opening");
        const QRect background = rectOf(element("GIFImage1"));
        // Both pictures are cut to the background's rectangle, so a change elsewhere on the
        // display cannot pass for animation.
        EXPECT_NE(first.copy(background), later.copy(background)) << "background stands still";
        EXPECT_GT(countIn(later, rectOf(element("Label5")), isWhite), 0);
        EXPECT_GT(countIn(later, rectOf(element("Label6")), isWhite), 0);
        EXPECT_EQ(hintPoints(later), 0) << "ESC hint shown";
        // The area starts at Label7's place, the hidden label that finishing a hunt brings up.
        EXPECT_EQ(countIn(later, {286, 12, 210, 40}, isWhite), 0) << "GAME OVER shown";
        // Right of the background nothing but black: no ghost at the edge.
        EXPECT_EQ(countIn(later, {713, 60, 87, 440}, isLit), 0)
            << "something drawn right of the background";
        for (const char* button : {"Image1", "Image2", "Image3"})
            EXPECT_GT(countIn(later, rectOf(element(button)), [](QRgb c) { return qRed(c) > 150; }),
                      500)
                << button;
    });
}

// Opens the screen twice on the same form, so the second body meets the panel as the first one
// left it. Only the press on the start button, Image2, may hide it.
TEST_F(GameScreenTest, PanelStaysShownOverPressesAndReopeningUntilAHuntStarts)
{
    onGameScreen([&] {
        pressButton("Image3", Qt::RightButton);
        EXPECT_TRUE(element("Panel1").visible());
        pressButton("Image3", Qt::MiddleButton);
        EXPECT_TRUE(element("Panel1").visible());

        auto& list = dynamic_cast<platform::ListBox&>(element("ListBox1"));
        // The lines go in out of order on purpose, so the check below fails if the list merely
        // keeps them as added.
        for (const char* line : {"Zombie=10", "Geist=70", "Mumie=20", "Alb=30"})
            list.addLine(line);
        // Asks only that no line sorts before the one above it, so equal lines may stand either
        // way round and lines already in the list do no harm.
        for (int i = 0; i + 1 < list.count(); ++i)
            EXPECT_FALSE(platform::ListBox::sortsBefore(list.line(i + 1), list.line(i)));

        const QImage shown = h.grab();
        keepPicture(shown, "game-panel");
        // Looks at the panel's top 24 rows only, so white text in the list further down cannot
        // stand in for the heading.
        EXPECT_GT(countIn(shown, {396, 103, 229, 24}, isWhite), 50) << "heading not drawn";
        // This press closes the screen from within the body; the close request that onGameScreen
        // sends afterwards then has no effect.
        pressButton("Image1", Qt::MiddleButton);
    });
    EXPECT_FALSE(form().isShowing());

    onGameScreen([&] {
        EXPECT_TRUE(element("Panel1").visible());
        pressButton("Image2");
        EXPECT_FALSE(element("Panel1").visible());
        // The press above started a hunt, so it is run to its end and its message answered before
        // the screen closes.
        finishHunt();
    });
}

// Takes one picture during a hunt and one after it, and expects hint and GAME OVER to change
// places: each must be drawn in one picture and absent from the other.
TEST_F(GameScreenTest, DisplayShowsTheHintDuringAHuntAndGameOverWithButtonsAfter)
{
    onGameScreen([&] {
        pressButton("Image2");
        h.advance(2300);
        const QImage hunting = h.grab();
        keepPicture(hunting, "game-mid-hunt");
        EXPECT_GT(hintPoints(hunting), 20);
        EXPECT_EQ(countIn(hunting, {286, 12, 210, 40}, isWhite), 0);
        // Meaningful because the first opening test finds no ghost in view before a hunt.
        EXPECT_TRUE(anyGhostSeen());

        finishHunt();
        const QImage over = h.grab();
        keepPicture(over, "game-over");
        // The same area had no white at all during the hunt, so these points come from the text
        // that appeared at its end.
        EXPECT_GT(countIn(over, {286, 12, 210, 40}, isWhite), 200) << "GAME OVER not drawn";
        EXPECT_EQ(hintPoints(over), 0);
        EXPECT_GT(countIn(over, rectOf(element("Image2")), [](QRgb c) { return qRed(c) > 150; }),
                  500);
    });
}
