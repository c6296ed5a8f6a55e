// The thunderstorm: a draw every 2000 ms, a flash on 8 or 9 that shows the
// lightning across the top of the screen for 4000 ms from the draw that
// started it and asks for the thunder without cutting off a sound; it goes on
// behind every window that opens over the start screen.

#include "StartFixture.h"

#include "platform/display/HostWindow.h"
#include "platform/display/Surface.h"
#include "platform/windows/ScreenWindow.h"
#include "shooter/TForm1.h"
#include "start/TStartForm.h"

#include <QCoreApplication>
#include <QDir>
#include <QPaintEvent>
#include <algorithm>
#include <cstring>
#include <set>

using platform::ModalInfo;
using platform::SoundMode;

namespace {

const QRect kLightningPlace(84, 22, 629, 68);  // x 84..712, y 22..89
const QRect kAboveTitle(0, 0, 800, 111);       // the title picture begins at y 111

int thunderRequests(ProgramHarness& h)
{
    const auto& requests = h.surroundings().soundRequests;
    for (const auto& [name, mode] : requests) {
        EXPECT_EQ(name, "gewitter.wav");
        EXPECT_EQ(mode, SoundMode::Yielding) << "the thunder must never cut off a sound";
    }
    return static_cast<int>(requests.size());
}

bool lightningInView(Program& program)
{
    return lightningOf(program).top() == kLightningPlace.top();
}

struct Storm {
    const char* draws;     // one per 2000 ms, as seedForDraws reads them
    const char* timeline;  // each second from 1 s on: 'X' lightning in view
    int thunders;
};

// Ticks that fall due together (Timer1 and Timer2) only meet here where the
// draw gives no flash, so their order does not matter.
const Storm kStorms[] = {
    {".....", "..........", 0},
    {"78...", "...XXXX...", 1},  // the highest draw without a flash, the lowest with one
    {"98...", ".XXXX.....", 2},  // the second draw does not lengthen the flash
    {"F..F.", ".XXXX..XXX", 2},
};

void PrintTo(const Storm& storm, std::ostream* out)
{
    *out << storm.draws;
}

}  // namespace

class ThunderstormTimeline : public testing::TestWithParam<Storm> {};

TEST_P(ThunderstormTimeline, FlashLastsFourSecondsFromTheDrawThatStartedIt)
{
    const Storm storm = GetParam();
    ProgramHarness h;
    h.platform().random().seed(seedForDraws(storm.draws));
    h.start();

    std::string seen;
    for (std::size_t second = 1; second <= std::strlen(storm.timeline); ++second) {
        h.advance(1000);
        const bool inView = lightningInView(h.program());
        seen += inView ? 'X' : '.';
        if (!inView) {
            EXPECT_EQ(litPoints(h.grab(), kAboveTitle), 0) << "at " << second << " s";
        }
    }
    EXPECT_EQ(seen, storm.timeline);
    EXPECT_EQ(thunderRequests(h), storm.thunders);
}

INSTANTIATE_TEST_SUITE_P(Draws, ThunderstormTimeline, testing::ValuesIn(kStorms));

TEST(Thunderstorm, LightningSpansTheTopOfTheScreenDuringAFlashAndIsUnseenBetween)
{
    ProgramHarness h;
    h.platform().random().seed(seedForDraws("F..."));
    h.start();
    h.advance(2000);
    ASSERT_TRUE(lightningInView(h.program()));

    // The bolts strike left, right and both within the first frames.
    QRect lit;
    for (int step = 0; step < 40; ++step, h.advance(5)) {
        const QImage display = h.grab();
        if (step == 0 && qEnvironmentVariableIsSet("WH_SHOTS"))
            display.save(QDir(qEnvironmentVariable("WH_SHOTS")).filePath("start-flash.png"));
        for (int y = 0; y < kAboveTitle.height(); ++y)
            for (int x = 0; x < display.width(); ++x)
                if ((display.pixel(x, y) & 0xffffff) != 0)
                    lit |= QRect(x, y, 1, 1);
    }
    EXPECT_TRUE(kLightningPlace.contains(lit)) << "lit " << lit.x() << "," << lit.y() << " "
                                               << lit.width() << "x" << lit.height();
    EXPECT_LT(lit.left(), kLightningPlace.left() + 30);
    EXPECT_GT(lit.right(), kLightningPlace.right() - 30);

    // After the flash the lightning plays on out of view; none of its frames shows.
    h.advance(6000 - h.now());
    ASSERT_FALSE(lightningInView(h.program()));
    std::set<int> framesPassed;
    for (int step = 0; step < 60; ++step, h.advance(50)) {
        framesPassed.insert(lightningOf(h.program()).frameOnShow());
        ASSERT_EQ(litPoints(h.grab(), kAboveTitle), 0) << "at " << h.now() << " ms";
    }
    EXPECT_GT(framesPassed.size(), 1u) << "the lightning stopped playing";
}

TEST(Thunderstorm, LightningStartsPlayingAtTheFirstFlashSeen)
{
    ProgramHarness h;
    h.platform().random().seed(seedForDraws("....F"));
    h.start();
    h.advance(9999);
    h.grab();
    EXPECT_EQ(lightningOf(h.program()).frameOnShow(), 1) << "played before it was seen";

    h.advance(1);
    ASSERT_TRUE(lightningInView(h.program()));
    h.grab();
    h.advance(150);
    EXPECT_NE(lightningOf(h.program()).frameOnShow(), 1);
}

TEST(Thunderstorm, GoesOnBehindTheGameScreenAndAMessageBox)
{
    HarnessOptions options;
    options.world.clockStart = {2004, 11, 1, 12, 0, 0, 0};  // the calendar says no
    ProgramHarness h(options);
    h.platform().random().seed(seedForDraws(".F..F"));
    h.start();

    pressStartButton(h, "Image2", [&](ModalInfo& game) {
        EXPECT_EQ(game.screen, h.program().Form1.get());
        h.advance(4000);
        EXPECT_TRUE(lightningInView(h.program()));
        EXPECT_EQ(thunderRequests(h), 1);
        h.advance(4000);
        EXPECT_FALSE(lightningInView(h.program()));
        game.reject();
    });

    pressStartButton(h, "Image1", [&](ModalInfo& box) {
        EXPECT_EQ(box.kind, platform::ModalKind::MessageBox);
        h.advance(2000);
        EXPECT_TRUE(lightningInView(h.program()));
        EXPECT_EQ(thunderRequests(h), 2);
        box.accept();
    });

    EXPECT_EQ(h.pendingAnswers(), 0);
    EXPECT_TRUE(h.unanswered().empty());
}

namespace {

// Counts the paints of a widget that reach an area of it.
struct PaintCounter : QObject {
    PaintCounter(QWidget& widget, QRect area) : area_(area) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            paints += static_cast<QPaintEvent*>(event)->region().intersects(area_);
        return false;
    }
    int paints = 0;

private:
    QRect area_;
};

// A full repaint of the view, as the window system asks for one.
struct WholeViewRepaint {
    const char* what;
    std::function<void(platform::HostWindow&)> repaint;
};

const WholeViewRepaint kRepaints[] = {
    {"resize", [](platform::HostWindow& host) { host.resize(host.size() + QSize(64, 48)); }},
    {"expose", [](platform::HostWindow& host) { host.hide(); host.show(); }},
    {"full screen", [](platform::HostWindow& host) { host.toggleFullScreen(); }},
};

struct CoveredFlash {
    const char* cover;  // the start screen button that opens the covering screen
    WholeViewRepaint repaint;
};

void PrintTo(const CoveredFlash& c, std::ostream* out)
{
    *out << c.cover << " " << c.repaint.what;
}

}  // namespace

class LightningBehindACover : public testing::TestWithParam<CoveredFlash> {};

// The lightning starts at the first flash that is seen: a repaint of the whole
// view while the game screen or the calendar covers the start screen draws
// nothing of it in view, so it waits until the start screen is back.
TEST_P(LightningBehindACover, RepaintOfTheWholeViewDuringACoveredFlashDoesNotStartIt)
{
    const CoveredFlash c = GetParam();
    ProgramHarness h;  // 20 October 2004: the calendar opens
    h.platform().random().seed(seedForDraws("F..."));
    h.start();

    pressStartButton(h, c.cover, [&](ModalInfo& screen) {
        h.advance(2000);
        ASSERT_TRUE(lightningInView(h.program()));
        // The view's repaint reaches the lightning's place; the covered start
        // screen itself paints nothing there.
        const QRect inView(h.viewPoint(kLightningPlace.left(), kLightningPlace.top()),
                           h.viewPoint(kLightningPlace.right(), kLightningPlace.bottom()));
        PaintCounter lightningArea(*h.impl().host().viewport(), inView);
        c.repaint.repaint(h.impl().host());
        QCoreApplication::processEvents();
        EXPECT_GT(lightningArea.paints, 0) << "the view was not repainted over the lightning";
        h.advance(150);
        EXPECT_EQ(lightningOf(h.program()).frameOnShow(), 1) << "started behind the cover";
        screen.reject();
    });

    // Uncovered during the same flash, it is seen and starts.
    ASSERT_TRUE(lightningInView(h.program()));
    QCoreApplication::processEvents();
    h.advance(150);
    EXPECT_NE(lightningOf(h.program()).frameOnShow(), 1);
    EXPECT_TRUE(h.unanswered().empty());
}

INSTANTIATE_TEST_SUITE_P(Covers, LightningBehindACover,
                         testing::Values(CoveredFlash{"Image2", kRepaints[0]}, CoveredFlash{"Image2", kRepaints[1]},
                                         CoveredFlash{"Image2", kRepaints[2]}, CoveredFlash{"Image1", kRepaints[0]},
                                         CoveredFlash{"Image1", kRepaints[1]}, CoveredFlash{"Image1", kRepaints[2]}));
