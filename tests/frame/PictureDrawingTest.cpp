// Animated pictures on a screen: transparent points show what lies beneath,
// a picture whose first frame has no transparency flag hides it, a hidden
// picture draws nothing, a repaint at any scale leaves nothing of what was
// there before, and playing starts when the picture is first drawn in view
// (shown or hidden, but not while it lies wholly outside the screen).

#include "FrameFixture.h"

#include "GifWriter.h"

#include "platform/core/ScreenAccess.h"
#include "platform/display/DisplayPainter.h"
#include "platform/display/Surface.h"
#include "platform/windows/ScreenWindow.h"

#include <QPainter>

using testing_support::GifWriter;
using testing_support::TestFrame;
using testing_support::TestGif;

namespace {

// 20 x 20, two frames of 100 ms without end: a green square whose left half
// is transparent when `leftHalfTransparent`, the first frame with or without
// the transparency flag.
QByteArray halfTransparentGif(bool flagOnFirstFrame)
{
    std::vector<std::uint8_t> pixels(400, 1);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 10; ++x)
            pixels[static_cast<size_t>(y * 20 + x)] = 0;
    TestGif gif;
    gif.screen = {20, 20};
    gif.globalColours = {qRgb(0, 0, 0), qRgb(0, 255, 0)};
    gif.loopCount = 0;
    for (int i = 0; i < 2; ++i) {
        TestFrame frame;
        frame.rect = {0, 0, 20, 20};
        frame.pixels = pixels;
        frame.delay = 10;
        frame.disposal = 1;
        frame.transparentIndex = (i == 0 && !flagOnFirstFrame) ? -1 : 0;
        gif.frames.push_back(frame);
    }
    return GifWriter::write(gif);
}

}  // namespace

class PictureDrawingTest : public FrameTest {
protected:
    PictureDrawingTest()
    {
        h.surroundings().pictureOverrides[QStringLiteral("test/half.gif")] = halfTransparentGif(true);
        h.surroundings().pictureOverrides[QStringLiteral("test/opaque.gif")] = halfTransparentGif(false);
    }

    platform::PictureElement& addGif(platform::Screen& screen, const std::string& name, int left,
                                     int top, const char* picture, bool animate)
    {
        platform::PictureSpec spec;
        spec.name = name;
        spec.left = left;
        spec.top = top;
        spec.picture = picture;
        spec.animate = animate;
        return screen.addPicture(spec);
    }
};

TEST_F(PictureDrawingTest, TransparentPointsShowWhatLiesBeneathUnlessTheFirstFrameIsOpaque)
{
    auto& main = makeScreen("Main", true);
    addPicture(main, "Beneath", 100, 100);  // red, 40 x 30
    addGif(main, "Half", 100, 100, "test/half.gif", false);
    addGif(main, "Opaque", 120, 100, "test/opaque.gif", false);

    EXPECT_EQ(h.pixel(105, 105), qRgb(255, 0, 0));  // transparent half of "Half"
    EXPECT_EQ(h.pixel(115, 105), qRgb(0, 255, 0));
    EXPECT_EQ(h.pixel(125, 105), qRgb(0, 0, 0));    // "Opaque" hides the red
    EXPECT_EQ(h.pixel(135, 105), qRgb(0, 255, 0));
}

TEST_F(PictureDrawingTest, RepaintedAtAnyScaleThePicturesLeaveNothingOfWhatWasThereBefore)
{
    // Pictures alone on the background, on each other, and one under a
    // label; the same screen once more with an empty label beneath all,
    // which makes the surface paint the whole background first.
    auto& main = makeScreen("Main", true);
    auto& painted = makeScreen("Painted");
    platform::LabelSpec underAll;
    underAll.name = "UnderAll";
    underAll.autoSize = false;
    underAll.width = 800;
    underAll.height = 600;
    painted.addLabel(underAll);
    for (platform::Screen* screen : {&main, &painted}) {
        addGif(*screen, "Alone", 33, 41, "test/half.gif", false);
        addPicture(*screen, "Beneath", 101, 57);
        addGif(*screen, "Over", 111, 61, "test/opaque.gif", false);
        addGif(*screen, "Opaque", 203, 77, "test/opaque.gif", false);
        platform::LabelSpec caption;
        caption.name = "Caption";
        caption.left = 207;
        caption.top = 80;
        caption.caption = "Huh";
        caption.font = {"Arial", -12, true, false, platform::kWhite};
        screen->addLabel(caption);
    }
    const QRect area(0, 0, 300, 150);
    // The device pixels inside the area, its edges aside.
    auto paintedOver = [&](platform::Screen& screen, const QTransform& transform, QColor before) {
        QImage device(800 * 9 / 4 + 8, 600 * 9 / 4 + 8, QImage::Format_RGB32);
        device.fill(before);
        QPainter painter(&device);
        painter.setTransform(transform);
        platform::DisplayPainter::paintSurface(platform::ScreenAccess::window(screen).surface(), painter, area);
        painter.end();
        return device.copy(transform.mapRect(QRectF(area)).toRect().adjusted(1, 1, -1, -1));
    };
    for (const QTransform& transform : {QTransform(), QTransform::fromTranslate(240, 0).scale(1.8, 1.8),
                                        QTransform::fromTranslate(3.5, 1).scale(2.25, 1.5)}) {
        SCOPED_TRACE(transform.m11());
        const QImage overMagenta = paintedOver(main, transform, Qt::magenta);
        EXPECT_EQ(overMagenta, paintedOver(main, transform, Qt::cyan)) << "something of before shows";
        EXPECT_EQ(overMagenta, paintedOver(painted, transform, Qt::magenta));
    }
}

TEST_F(PictureDrawingTest, HiddenPictureDrawsNothingAndTakesNoPressButDrawnPointsAreItsOwn)
{
    auto& main = makeScreen("Main", true);
    int bottomPresses = 0;
    addPicture(main, "Beneath", 100, 100).onMouseDown = [&](const auto&) { ++bottomPresses; };
    auto& half = addGif(main, "Half", 100, 100, "test/half.gif", false);
    EXPECT_FALSE(half.isDrawnPoint(5, 5));
    EXPECT_TRUE(half.isDrawnPoint(15, 5));
    EXPECT_FALSE(half.isDrawnPoint(20, 5));

    half.hide();
    EXPECT_EQ(h.pixel(115, 105), qRgb(255, 0, 0));
    h.press(115, 105);
    EXPECT_EQ(bottomPresses, 1);
}

TEST_F(PictureDrawingTest, PlayingStartsWhenFirstDrawnInViewEvenHiddenButNotOutsideTheScreen)
{
    auto& main = makeScreen("Main", true);
    auto& hidden = addGif(main, "Hidden", 100, 100, "test/half.gif", true);
    hidden.hide();
    auto& above = addGif(main, "Above", 84, -100, "test/half.gif", true);
    h.grab();  // the screen has drawn its whole area
    h.advance(150);
    EXPECT_EQ(hidden.frameOnShow(), 2);
    EXPECT_EQ(above.frameOnShow(), 1);

    above.moveTo(84, 22);
    h.grab();
    h.advance(100);
    EXPECT_EQ(above.frameOnShow(), 2);
    above.moveTo(84, -100);
    h.advance(100);
    EXPECT_EQ(above.frameOnShow(), 1);  // plays on above the screen
}
