// The program's screens show the same thing whenever their animated pictures
// were decoded: all at start-up, ahead on the background thread while the
// start screen plays, or each only when its screen first draws it. And the
// start screen's two torches, one picture decoded once, still play on their own.

#include "kal/Tkalender.h"
#include "platform/PictureElement.h"
#include "shooter/TForm1.h"
#include "start/TStartForm.h"
#include "support/ProgramHarness.h"

#include <gtest/gtest.h>

using PictureDecoding = platform::GifDecodingPool::When;

namespace {

// The display at the start screen's first frame and a little later, then the
// same for the game screen and the calendar at their first showing.
std::vector<QImage> screensAsShown(PictureDecoding decoding)
{
    HarnessOptions options;
    options.world.pictureDecoding = decoding;
    ProgramHarness h(options);
    h.start();
    std::vector<QImage> seen;
    const auto look = [&] {
        seen.push_back(h.grab());
        h.advance(130);
        seen.push_back(h.grab());
    };
    look();
    for (platform::Screen* screen : {static_cast<platform::Screen*>(h.program().Form1.get()),
                                     static_cast<platform::Screen*>(h.program().kalender.get())}) {
        h.answerNext([&](platform::ModalInfo& modal) {
            look();
            modal.reject();
        });
        screen->showModal();
    }
    EXPECT_TRUE(h.unanswered().empty());
    return seen;
}

}  // namespace

TEST(PictureDecodingOnScreens, everyScreenShowsTheSameFramesWhenItsPicturesWereDecodedAtAnyTime)
{
    const std::vector<QImage> atStartUp = screensAsShown(PictureDecoding::AtOnce);
    ASSERT_EQ(atStartUp.size(), 6u);
    const struct {
        const char* what;
        PictureDecoding decoding;
    } cases[] = {
        {"each when its screen first needs it", PictureDecoding::FirstNeeded},
        {"ahead in the background, or when needed first", PictureDecoding::Ahead},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<QImage> seen = screensAsShown(c.decoding);
        ASSERT_EQ(seen.size(), atStartUp.size());
        for (std::size_t i = 0; i < seen.size(); ++i)
            EXPECT_TRUE(seen[i] == atStartUp[i]) << "display " << i + 1 << " differs";
    }
}

TEST(PictureDecodingOnScreens, theTwoTorchesShareTheirPictureYetPlayOnTheirOwn)
{
    ProgramHarness h;
    h.start();
    TStartForm& screen = *h.program().StartForm;
    auto& left = *screen.findAs<platform::PictureElement>("GIFImage2");
    auto& right = *screen.findAs<platform::PictureElement>("GIFImage3");
    const auto area = [](const platform::PictureElement& torch) {
        return QRect(torch.left(), torch.top(), torch.width(), torch.height());
    };
    const QImage first = h.grab();
    ASSERT_TRUE(first.copy(area(left)) == first.copy(area(right)));

    h.advance(120);
    EXPECT_EQ(left.frameOnShow(), right.frameOnShow());
    left.setAnimate(false);
    h.advance(200);
    const QImage later = h.grab();
    EXPECT_EQ(left.frameOnShow(), 1);
    EXPECT_GT(right.frameOnShow(), 1);
    EXPECT_TRUE(later.copy(area(left)) == first.copy(area(left)));
    EXPECT_FALSE(later.copy(area(right)) == first.copy(area(right)));

    left.setAnimate(true);  // from frame 1 again, while the right one is further on
    h.advance(60);
    EXPECT_EQ(left.frameOnShow(), 2);
    EXPECT_NE(right.frameOnShow(), left.frameOnShow());
}
