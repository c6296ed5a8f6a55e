// What an animated picture shows and where it counts as drawn: transparent
// points, the opaque rectangle of a picture whose first frame has no
// transparency flag, and the drawn-point test following the frame on show.

#include "FakeClock.h"
#include "GifWriter.h"
#include "PixelText.h"
#include "platform/picture/AnimatedPicture.h"

#include <QPainter>
#include <gtest/gtest.h>

using platform::AnimatedPicture;
using testing_support::FakeClock;
using testing_support::GifWriter;
using testing_support::PixelText;
using testing_support::TestFrame;
using testing_support::TestGif;

namespace {

TestFrame f(QRect rect, const std::string& rows, int disposal = 0, char transparent = 0)
{
    return PixelText::frame(rect, rows, disposal, transparent, 10);
}

QByteArray gifOf(QSize screen, std::vector<TestFrame> frames)
{
    return GifWriter::write(TestGif{screen, PixelText::colours(), 0, false, false, std::move(frames)});
}

// Which points of the picture on show count as drawn, as text: "x" drawn, "-" not.
std::string drawnPoints(const AnimatedPicture& picture)
{
    std::string text;
    for (int y = 0; y < picture.size().height(); ++y) {
        if (y > 0)
            text += '/';
        for (int x = 0; x < picture.size().width(); ++x)
            text += picture.isDrawnPoint(x, y) ? 'x' : '-';
    }
    return text;
}

}  // namespace

TEST(AnimatedPictureDrawing, drawnPointsFollowThePictureOnShow)
{
    struct Case {
        std::string name;
        QSize screen;
        std::vector<TestFrame> frames;
        std::vector<std::string> drawn;  // frame 1 on show, then after each change
    };
    const Case cases[] = {
        {"transparent points of a ghost frame are not drawn", QSize(3, 2),
         {f(QRect(0, 0, 3, 2), "WRW/GGW", 2, 'W'), f(QRect(1, 0, 2, 1), "BW", 2, 'W')},
         {"-x-/xx-", "-x-/---"}},
        {"a wholly transparent frame leaves no drawn point", QSize(2, 1),
         {f(QRect(0, 0, 2, 1), "RG", 2, 'W'), f(QRect(0, 0, 2, 1), "WW", 2, 'W')},
         {"xx", "--"}},
        {"without any flag every inside point is drawn, covered or not", QSize(3, 1),
         {f(QRect(0, 0, 1, 1), "R", 2), f(QRect(2, 0, 1, 1), "W")},
         {"xxx", "xxx"}},
        {"a flag on a later frame only makes uncovered points undrawn", QSize(3, 1),
         {f(QRect(0, 0, 1, 1), "R", 2), f(QRect(1, 0, 2, 1), "WG", 0, 'W')},
         {"x--", "--x"}},
    };
    FakeClock clock;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimatedPicture picture(gifOf(c.screen, c.frames), clock, false);
        picture.setAnimate(true);
        EXPECT_EQ(drawnPoints(picture), c.drawn.front());
        for (std::size_t step = 1; step < c.drawn.size(); ++step) {
            clock.advanceBy(100);
            EXPECT_EQ(drawnPoints(picture), c.drawn[step]) << "step " << step;
        }
        picture.setAnimate(false);
    }
}

TEST(AnimatedPictureDrawing, pointsOutsideThePictureAreNeverDrawn)
{
    FakeClock clock;
    AnimatedPicture picture(gifOf(QSize(3, 2), {f(QRect(0, 0, 3, 2), "RRR/RRR")}), clock, false);
    for (const QPoint outside : {QPoint(-1, 0), QPoint(0, -1), QPoint(3, 0), QPoint(0, 2)})
        EXPECT_FALSE(picture.isDrawnPoint(outside.x(), outside.y())) << outside.x() << "," << outside.y();
    EXPECT_TRUE(picture.isDrawnPoint(2, 1));
}

// Painted over a white background: transparent points let it show unless the
// first frame has no transparency flag, which makes the whole rectangle opaque.
TEST(AnimatedPictureDrawing, aFirstFrameWithoutTheFlagIsDrawnOpaqueOverItsWholeRectangle)
{
    struct Case {
        std::string name;
        std::vector<TestFrame> frames;
        bool opaque;
        std::string painted;  // after the second frame is on show, K = black
    };
    const Case cases[] = {
        {"flag on frame 1", {f(QRect(0, 0, 1, 1), "R", 2, 'W'), f(QRect(1, 0, 1, 1), "G", 0, 'W')},
         false, "WG/WW"},
        {"no flag on frame 1", {f(QRect(0, 0, 1, 1), "R", 2), f(QRect(1, 0, 1, 1), "G", 0, 'W')},
         true, "KG/KK"},
    };
    FakeClock clock;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimatedPicture picture(gifOf(QSize(2, 2), c.frames), clock, false);
        EXPECT_EQ(picture.opaque(), c.opaque);
        picture.setAnimate(true);
        clock.advanceBy(100);

        QImage display(4, 3, QImage::Format_RGB32);
        display.fill(Qt::white);
        {
            QPainter painter(&display);
            picture.paint(painter, QPoint(1, 1));
        }
        EXPECT_EQ(PixelText::of(display.copy(1, 1, 2, 2)), c.painted);
        EXPECT_EQ(PixelText::of(display.copy(0, 0, 4, 1)), "WWWW") << "painted outside its rectangle";
        picture.setAnimate(false);
    }
}
