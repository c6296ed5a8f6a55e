// What the host window shows as pictures play: frame changes due at one
// moment reach the window in one repaint, a repainted rectangle at a scale
// that is no whole number looks exactly as a repaint of the whole window
// would (no seams, nothing stale), and the changes of a screen that another
// window covers repaint nothing until it is uncovered.

#include "FrameFixture.h"

#include "GifWriter.h"
#include "platform/qt/HostWindow.h"
#include "platform/qt/RealClock.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QTimer>
#include <cstdlib>

using testing_support::GifWriter;
using testing_support::TestFrame;
using testing_support::TestGif;

namespace {

// 24 x 24, two frames of `delayMs` without end: grainy noise, the second
// frame with a transparent hole in the middle, so that its edges and what
// lies beneath both change colour at every frame change.
QByteArray noisyGif(int delayMs, int seed)
{
    TestGif gif;
    gif.screen = {24, 24};
    gif.globalColours = {qRgb(0, 0, 0), qRgb(250, 240, 20), qRgb(20, 30, 240), qRgb(240, 20, 30)};
    gif.loopCount = 0;
    for (int i = 0; i < 2; ++i) {
        TestFrame frame;
        frame.rect = {0, 0, 24, 24};
        frame.delay = delayMs / 10;
        frame.disposal = 2;
        frame.transparentIndex = 0;
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                const bool hole = i == 1 && x >= 6 && x < 18 && y >= 6 && y < 18;
                frame.pixels.push_back(hole ? 0 : static_cast<std::uint8_t>(1 + (x * 7 + y * 13 + seed + i) % 3));
            }
        }
        gif.frames.push_back(frame);
    }
    return GifWriter::write(gif);
}

// A striped ground: every display column differs from its neighbours, so a
// window pixel that blends the wrong display pixels shows.
QByteArray stripedBmp(QSize size)
{
    std::vector<QRgb> pixels;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            pixels.push_back(qRgb(x % 2 ? 230 : 10, (x + y) % 3 * 100, y % 2 ? 200 : 40));
    return testing_support::BmpWriter::write32(size.width(), size.height(), pixels);
}

class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;
    QRegion painted;  // in the widget's pixels

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

}  // namespace

class DisplayRepaintTest : public FrameTest {
protected:
    DisplayRepaintTest()
    {
        h.impl().pictureOverrides[QStringLiteral("test/beat-a.gif")] = noisyGif(100, 0);
        h.impl().pictureOverrides[QStringLiteral("test/beat-b.gif")] = noisyGif(100, 1);
        h.impl().pictureOverrides[QStringLiteral("test/stripes.bmp")] = stripedBmp({300, 200});
    }

    platform::PictureElement& addGif(platform::Screen& screen, const std::string& name, int left, int top,
                                     const char* picture)
    {
        platform::PictureSpec spec;
        spec.name = name;
        spec.left = left;
        spec.top = top;
        spec.picture = picture;
        spec.animate = true;
        return screen.addPicture(spec);
    }

    platform::HostWindow& host() { return h.impl().host(); }

    // A change passes from the widget through the proxy and the scene to the
    // view, each step a posted event of its own.
    static void settle()
    {
        for (int step = 0; step < 4; ++step)
            QCoreApplication::processEvents();
    }

    // What the window system was last given to show.
    QImage onScreen()
    {
        settle();
        return QGuiApplication::primaryScreen()->grabWindow(host().winId()).toImage().convertToFormat(
            QImage::Format_RGB32);
    }

    // The window as a repaint of all of it draws it.
    QImage wholeRepainted()
    {
        host().viewport()->repaint();
        return onScreen();
    }

    // Pixels that differ by more than the scaler's rounding: it steps
    // across a row in fixed point, so a row drawn from another starting
    // column may come out one level off; a seam or a stale area is far more.
    static int pixelsOff(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size())
            return a.width() * a.height();
        constexpr int rounding = 2;
        int count = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y);
                const QRgb q = b.pixel(x, y);
                count += std::abs(qRed(p) - qRed(q)) > rounding || std::abs(qGreen(p) - qGreen(q)) > rounding
                    || std::abs(qBlue(p) - qBlue(q)) > rounding;
            }
        }
        return count;
    }
};

TEST_F(DisplayRepaintTest, FrameChangesDueTogetherReachTheWindowInOneRepaint)
{
    auto& main = makeScreen("Main", true);
    auto& left = addGif(main, "Left", 100, 300, "test/beat-a.gif");
    auto& right = addGif(main, "Right", 650, 300, "test/beat-b.gif");
    settle();  // drawn in view: both play from now on, on one beat
    const PaintCounter counter(*host().viewport());

    for (int beat = 1; beat <= 4; ++beat) {
        const int before = counter.paints;
        h.advance(100);
        EXPECT_EQ(counter.paints - before, 1) << "beat " << beat;
        EXPECT_EQ(left.frameOnShow(), right.frameOnShow());
    }
    EXPECT_EQ(left.frameOnShow(), 1);  // four changes: back on the first frame
    // The one repaint covers the two pictures, not everything between them.
    EXPECT_TRUE(counter.painted.contains(host().mapFromScene(QPointF(112, 312))));
    EXPECT_TRUE(counter.painted.contains(host().mapFromScene(QPointF(662, 312))));
    EXPECT_FALSE(counter.painted.contains(host().mapFromScene(QPointF(387, 312))));
}

TEST_F(DisplayRepaintTest, RepaintedRectanglesLookAsTheWholeWindowRepaintedAtAScaleThatIsNoWholeNumber)
{
    const QSize windows[] = {{1013, 701}, {700, 611}, {1601, 1200}};
    auto& main = makeScreen("Main", true);
    addPicture(main, "Ground", 90, 280, "test/stripes.bmp");
    addGif(main, "Left", 101, 301, "test/beat-a.gif");
    auto& right = addGif(main, "Right", 333, 417, "test/beat-b.gif");
    for (const QSize window : windows) {
        host().resize(window);
        settle();
        for (int beat = 1; beat <= 3; ++beat) {
            h.advance(100);
            // A moving picture repaints where it was and where it is now.
            right.moveTo(333 + beat * 17 % 50, 417 - beat * 7);
            const QImage shown = onScreen();
            EXPECT_EQ(pixelsOff(shown, wholeRepainted()), 0)
                << window.width() << "x" << window.height() << ", beat " << beat;
        }
    }
}

TEST_F(DisplayRepaintTest, ChangesOfACoveredScreenRepaintNothingAndShowOnceUncovered)
{
    auto& main = makeScreen("Main", true);
    auto& picture = addGif(main, "Playing", 100, 100, "test/beat-a.gif");
    settle();
    auto& cover = makeScreen("Cover");
    cover.setBounds(0, 0, 800, 600);

    h.answerNext([&](platform::ModalInfo& screen) {
        settle();
        const PaintCounter counter(*host().viewport());
        const int frameBefore = picture.frameOnShow();
        h.advance(300);
        EXPECT_NE(picture.frameOnShow(), frameBefore);  // it plays on beneath
        EXPECT_EQ(counter.paints, 0);
        screen.reject();
    });
    cover.showModal();

    h.advance(100);
    const QImage shown = onScreen();
    EXPECT_EQ(pixelsOff(shown, wholeRepainted()), 0);
}

TEST(RealClockTest, CallbacksDueAtOneMomentAllRunBeforeTheEventsTheFirstOneCaused)
{
    ProgramHarness harness;  // the application object
    platform::RealClock clock;
    std::vector<std::string> order;
    const platform::Millis moment = clock.now() + 20;
    clock.schedule(moment, [&] {
        order.push_back("first");
        QTimer::singleShot(0, [&] { order.push_back("event"); });
    });
    clock.schedule(moment, [&] { order.push_back("second"); });
    clock.schedule(moment, [&] { order.push_back("third"); });
    clock.schedule(moment + 200, [&] { order.push_back("later"); });

    QEventLoop loop;
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);  // never hangs the suite
    clock.schedule(moment + 200, [&] { loop.quit(); });
    loop.exec();

    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third", "event", "later"}));
}
