// What a change on a screen repaints in the host window's view: pictures
// changed at one moment are repainted in one go, each over its own area and
// not the band between them; a change under a window that covers it
// repaints nothing; and the parts a region is cut into come back whole.

#include "FrameFixture.h"

#include "platform/qt/DisplayProxy.h"
#include "platform/qt/HostWindow.h"

#include <QCoreApplication>
#include <QPaintEvent>

using platform::DisplayProxy;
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

}  // namespace

class RepaintTest : public FrameTest {
protected:
    void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    PaintRecorder recorder{*h.impl().host().viewport()};
};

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

TEST(DisplayProxyParts, TouchingRectanglesOfARegionComeBackAsOnePart)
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
        std::vector<QRect> parts = DisplayProxy::separateParts(c.region);
        auto byLeft = [](const QRect& a, const QRect& b) { return a.left() < b.left(); };
        std::sort(parts.begin(), parts.end(), byLeft);
        EXPECT_EQ(parts, c.parts);
    }
}
