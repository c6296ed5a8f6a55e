// What a change on a screen repaints in the host window's view: pictures
// changed at one moment are repainted in one go, each over its own area and
// not the band between them; a frame change repaints what its frames touch
// and a hidden picture's nothing; a change under a window that covers it
// repaints nothing; a change drawn straight into the view looks as the
// scene draws it, and where a widget or a window lies over it, they stay on
// top; and the parts a region is cut into come back whole.

#include "FrameFixture.h"
#include "GifWriter.h"

#include "platform/core/ScreenAccess.h"
#include "platform/display/DisplayPainter.h"
#include "platform/display/HostWindow.h"
#include "platform/display/Surface.h"
#include "platform/windows/ScreenWindow.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>

using platform::DisplayPainter;
using platform::ModalInfo;

namespace {

// Notes every region the view's viewport is asked to paint.
class PaintRecorder final : public QObject {
public:
    explicit PaintRecorder(QWidget& viewport) { viewport.installEventFilter(this); }

    std::vector<QRegion> regions;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

// 60 x 60, playing without end: a full first frame, then frames of 100 ms
// that change only the 8 x 8 square at (20, 30).
QByteArray gifChangingASmallSquare()
{
    testing_support::TestGif gif;
    gif.screen = {60, 60};
    gif.globalColours = {qRgb(0, 0, 255), qRgb(255, 255, 0), qRgb(0, 255, 0)};
    gif.loopCount = 0;
    testing_support::TestFrame whole;
    whole.rect = {0, 0, 60, 60};
    whole.pixels.assign(3600, 0);
    whole.delay = 10;
    whole.disposal = 1;
    gif.frames.push_back(whole);
    for (const std::uint8_t colour : {1, 2}) {
        testing_support::TestFrame square;
        square.rect = {20, 30, 8, 8};
        square.pixels.assign(64, colour);
        square.delay = 10;
        square.disposal = 1;
        gif.frames.push_back(square);
    }
    return testing_support::GifWriter::write(gif);
}

}  // namespace

class RepaintTest : public FrameTest {
protected:
    // Answers to a window come from within the delivery of a posted event,
    // where a nested processEvents() leaves the view's paint request waiting;
    // sending the posted events ourselves lets it through.
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    // A picture that, playing, changes only a small square of itself.
    platform::PictureElement& addChangingSquare(platform::Screen& screen, int left, int top)
    {
        h.surroundings().pictureOverrides[QStringLiteral("test/square.gif")] = gifChangingASmallSquare();
        platform::PictureSpec spec;
        spec.name = "Square";
        spec.left = left;
        spec.top = top;
        spec.picture = "test/square.gif";
        spec.animate = true;
        return screen.addPicture(spec);
    }

    PaintRecorder recorder{*h.impl().host().viewport()};
};

// A change drawn with the view at its own size and at the scales of a
// resized window (with bars at the sides or above and below).
class DirectDrawingTest : public RepaintTest, public testing::WithParamInterface<QSize> {
protected:
    DirectDrawingTest()
    {
        platform::Screen& screen = makeScreen("Main", true);
        auto& host = h.impl().host();
        host.resize(GetParam());
        // On an X server the window is mapped, placed and drawn a little
        // later; the changes are to come after that.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
        QTest::qWait(200);
        settle();
        main = &screen;
    }

    platform::Label& addCaption(int left, int top)
    {
        platform::LabelSpec spec;
        spec.name = "Caption";
        spec.left = left;
        spec.top = top;
        spec.caption = "Schaurig schön";
        spec.font = {"Arial", -16, true, false, platform::kWhite};
        return main->addLabel(spec);
    }

    // What the view's window shows, painted change by change.
    QImage shown()
    {
        auto& host = h.impl().host();
        return host.screen()->grabWindow(host.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // What the window shows once the changes are painted, and the whole
    // view drawn afresh, through the scene.
    void expectShownAsDrawnAfresh()
    {
        settle();
        const QImage painted = shown();
        EXPECT_TRUE(painted == drawnAfresh()) << "the window shows what a fresh drawing does not";
    }

    // The whole view drawn afresh, through the scene.
    QImage drawnAfresh()
    {
        return h.impl().host().grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    platform::Screen* main = nullptr;
};

// Counts the paint events a widget gets: the scene renders a surface by
// sending it one, the view's direct drawing does not.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

TEST_P(DirectDrawingTest, AChangeDrawnStraightIntoTheViewLooksAsTheSceneDrawsIt)
{
    auto& picture = addPicture(*main, "Picture", 100, 100, "test/red.bmp");
    addCaption(95, 110);  // over the picture and beyond it
    picture.hide();
    settle();
    const PaintCounter surfacePaints(platform::ScreenAccess::window(*main).surface());
    const QImage before = shown();

    picture.show();
    settle();

    EXPECT_EQ(surfacePaints.count, 0) << "the change went through the scene";
    EXPECT_FALSE(shown() == before);
    expectShownAsDrawnAfresh();
}

TEST_P(DirectDrawingTest, AWidgetOverAChangedPictureStaysOnTop)
{
    auto& picture = addPicture(*main, "Picture", 100, 100, "test/red.bmp");
    platform::PushButtonSpec button;
    button.name = "Button";
    button.left = 120;
    button.top = 110;
    button.caption = "OK";
    main->addPushButton(button);
    settle();

    picture.hide();
    expectShownAsDrawnAfresh();
    picture.show();
    expectShownAsDrawnAfresh();
}

TEST_P(DirectDrawingTest, AWindowOverPartOfAChangedPictureStaysOnTop)
{
    auto& picture = addPicture(*main, "Picture", 480, 330, "test/red.bmp");
    auto& cover = makeScreen("Cover");
    cover.setBounds(0, 0, 200, 100);  // centred: its corner lies over the picture
    h.answerNext([&](ModalInfo& screen) {
        settle();
        picture.hide();
        expectShownAsDrawnAfresh();
        picture.show();
        expectShownAsDrawnAfresh();
        screen.reject();
    });
    cover.showModal();
}

TEST_P(DirectDrawingTest, AFrameChangeOverPartOfAPictureLooksAsAFreshDrawing)
{
    addChangingSquare(*main, 101, 203);
    settle();
    for (int change = 0; change < 3; ++change) {
        h.advance(100);
        expectShownAsDrawnAfresh();
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, DirectDrawingTest,
                         testing::Values(QSize(800, 600), QSize(1150, 640), QSize(900, 1000)),
                         [](const auto& info) {
                             return std::to_string(info.param.width()) + "x"
                                 + std::to_string(info.param.height());
                         });

TEST_F(RepaintTest, PicturesChangedAtOneMomentAreRepaintedTogetherEachOverItsOwnArea)
{
    auto& main = makeScreen("Main", true);
    auto& left = addPicture(main, "Left", 40, 100);
    auto& right = addPicture(main, "Right", 700, 100);
    settle();
    recorder.regions.clear();

    left.hide();
    right.hide();
    settle();

    ASSERT_EQ(recorder.regions.size(), 1u);
    const QRegion& painted = recorder.regions.front();
    EXPECT_TRUE(painted.contains(h.viewPoint(60, 115)));
    EXPECT_TRUE(painted.contains(h.viewPoint(720, 115)));
    EXPECT_FALSE(painted.contains(h.viewPoint(400, 115)));
    EXPECT_EQ(h.pixel(60, 115), qRgb(0, 0, 0));
    EXPECT_EQ(h.pixel(720, 115), qRgb(0, 0, 0));
}

TEST_F(RepaintTest, AFrameChangeRepaintsWhatItsFramesTouchAndAHiddenPicturesNothing)
{
    auto& main = makeScreen("Main", true);
    auto& picture = addChangingSquare(main, 100, 200);
    settle();
    recorder.regions.clear();

    h.advance(100);
    settle();
    ASSERT_FALSE(recorder.regions.empty());
    // The square and a point round it, for the view's smoothing.
    const QRect square = QRect(h.viewPoint(119, 229), h.viewPoint(128, 238));
    for (const QRegion& painted : recorder.regions)
        EXPECT_TRUE(square.adjusted(-1, -1, 1, 1).contains(painted.boundingRect()));
    EXPECT_EQ(h.pixel(124, 234), qRgb(255, 255, 0));
    EXPECT_EQ(h.pixel(104, 204), qRgb(0, 0, 255));

    picture.hide();
    settle();
    recorder.regions.clear();
    h.advance(100);
    settle();
    EXPECT_TRUE(recorder.regions.empty());
    EXPECT_EQ(picture.frameOnShow(), 3) << "plays on while hidden";
}

TEST_F(RepaintTest, AChangeUnderAWindowThatCoversItRepaintsNothing)
{
    auto& main = makeScreen("Main", true);
    auto& picture = addPicture(main, "Picture", 100, 100);
    auto& cover = makeScreen("Cover");
    h.answerNext([&](ModalInfo& screen) {
        settle();
        recorder.regions.clear();
        picture.hide();
        settle();
        EXPECT_TRUE(recorder.regions.empty());
        screen.reject();
    });
    cover.showModal();
    settle();

    EXPECT_EQ(h.pixel(120, 115), qRgb(0, 0, 0));  // seen again once uncovered
}

TEST(RegionParts, TouchingRectanglesOfARegionComeBackAsOnePart)
{
    const QRect torch(10, 100, 50, 130);
    const QRect title(200, 20, 180, 90);
    const QRect otherTorch(500, 100, 50, 130);
    const struct {
        const char* what;
        QRegion region;
        std::vector<QRect> parts;
    } cases[] = {
        {"nothing", QRegion(), {}},
        {"one rectangle", QRegion(torch), {torch}},
        {"far apart", QRegion(torch) + QRegion(otherTorch), {torch, otherTorch}},
        // Cut into bands where the title's rows meet the torches'.
        {"bands", QRegion(torch) + QRegion(otherTorch) + QRegion(title.adjusted(0, 0, 0, 40)),
         {torch, title.adjusted(0, 0, 0, 40), otherTorch}},
        {"side by side", QRegion(10, 10, 20, 20) + QRegion(30, 15, 20, 30), {QRect(10, 10, 40, 35)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<QRect> parts = DisplayPainter::separateParts(c.region);
        auto byLeft = [](const QRect& a, const QRect& b) { return a.left() < b.left(); };
        std::sort(parts.begin(), parts.end(), byLeft);
        EXPECT_EQ(parts, c.parts);
    }
}
