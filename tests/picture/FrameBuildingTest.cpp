// Building frames up on the canvas: each case lists its frames and the canvas
// expected after frame 1 and after every frame change that follows, into the
// second pass. R, G, B, W are colours, "." is transparent.

#include "GifWriter.h"
#include "PixelText.h"
#include "platform/picture/FrameBuilder.h"
#include "platform/picture/GifDecoder.h"

#include <gtest/gtest.h>

#include <memory>

using testing_support::GifWriter;
using testing_support::PixelText;
using testing_support::TestFrame;
using testing_support::TestGif;

namespace {

// One animation and the canvases it must produce. The first canvas is checked before any change
// and each further one after one more change, so a list longer than the frames runs into the
// second pass.
struct BuildCase {
    std::string name;
    QSize screen;
    std::vector<TestFrame> frames;
    // Rows run from top to bottom with "/" between them.
    std::vector<std::string> canvases;  // frame 1 on show, then after each change
};

// Leaving out `transparent` writes the frame without a transparency flag, so that all its points
// are colours.
TestFrame f(QRect rect, const std::string& rows, int disposal = 0, char transparent = 0)
{
    return PixelText::frame(rect, rows, disposal, transparent);
}

// Frame 2 covers the middle of a red row and is disposed of by `method`
// before frame 3 puts a blue point at the right.
BuildCase disposalCase(int method, const std::string& afterFrame3)
{
    // With method 2, for example, "RGGR" loses its middle and becomes "R..R", and the blue point
    // makes it "R..B". Frame 1 covers the whole row, so the second pass starts from "RRRR"
    // whatever the method left behind.
    return {"disposal " + std::to_string(method), QSize(4, 1),
            {f(QRect(0, 0, 4, 1), "RRRR"), f(QRect(1, 0, 2, 1), "GG", method),
             f(QRect(3, 0, 1, 1), "B")},
            {"RRRR", "RGGR", afterFrame3, "RRRR"}};
}

std::vector<BuildCase> buildCases()
{
    std::vector<BuildCase> cases;
    // Indexed by disposal method: 0 and 1 keep the green points, 2 clears them, 3 brings back the
    // red beneath, and 4 to 7 are expected to clear just as 2 does.
    const char* afterDisposal[] = {"RGGB", "RGGB", "R..B", "RRRB", "R..B", "R..B", "R..B", "R..B"};
    for (int method = 0; method < 8; ++method)
        cases.push_back(disposalCase(method, afterDisposal[method]));
    cases.push_back({"transparent index keeps the canvas where the flag is set", QSize(4, 1),
                     {f(QRect(0, 0, 4, 1), "RRRR"), f(QRect(0, 0, 4, 1), "GWBW", 0, 'W')},
                     {"RRRR", "GRBR"}});
    cases.push_back({"without the flag the transparent index is a colour", QSize(4, 1),
                     {f(QRect(0, 0, 4, 1), "RRRR"), f(QRect(0, 0, 4, 1), "GWBW")},
                     {"RRRR", "GWBW"}});
    // The canvas is not wiped between passes. Frame 1 draws only the left point, so the green one
    // kept from frame 2 stays beside it.
    cases.push_back({"a kept last frame shows through frame 1 in the second pass", QSize(2, 1),
                     {f(QRect(0, 0, 1, 1), "R"), f(QRect(1, 0, 1, 1), "G")},
                     {"R.", "RG", "RG", "RG"}});
    // The last frame is disposed of on the way back to frame 1 like any other, which takes the
    // green point away.
    cases.push_back({"a cleared last frame leaves frame 1 alone again", QSize(2, 1),
                     {f(QRect(0, 0, 1, 1), "R"), f(QRect(1, 0, 1, 1), "G", 2)},
                     {"R.", "RG", "R.", "RG"}});
    // What lay beneath frame 1 is the empty canvas, so its red and green vanish at the first
    // change. In the second pass it is drawn over the blue point, which nothing has cleared.
    cases.push_back({"restoring frame 1 brings back the transparent start", QSize(2, 2),
                     {f(QRect(0, 0, 2, 1), "RG", 3), f(QRect(1, 1, 1, 1), "B")},
                     {"RG/..", "../.B", "RG/.B"}});
    // In frame 2 R is the transparent index, so its lower right point leaves the canvas as it was.
    // Restoring returns all four points to "RGB/BGR" before frame 3 puts white at the lower left,
    // giving "RGB/WGR".
    cases.push_back({"restoring keeps what earlier frames left, point by point", QSize(3, 2),
                     {f(QRect(0, 0, 3, 2), "RGB/BGR", 1), f(QRect(1, 0, 2, 2), "WW/WR", 3, 'R'),
                      f(QRect(0, 1, 1, 1), "W")},
                     {"RGB/BGR", "RWW/BWR", "RGB/WGR", "RGB/BGR"}});
    // Frame 1 spans columns 2 to 5 and rows 1 to 2 of a 4 x 2 picture, so only its first two
    // points, "GG", fall inside.
    cases.push_back({"a frame reaching beyond the picture is cut at its edge", QSize(4, 2),
                     {f(QRect(2, 1, 4, 2), "GGBB/WWWW"), f(QRect(0, 0, 1, 1), "R")},
                     {"..../..GG", "R.../..GG"}});
    cases.push_back({"a wholly transparent frame after a cleared one shows nothing", QSize(3, 1),
                     {f(QRect(0, 0, 3, 1), "RGB", 2), f(QRect(0, 0, 3, 1), "WWW", 2, 'W')},
                     {"RGB", "...", "RGB"}});
    return cases;
}

}  // namespace

TEST(FrameBuilding, buildsEveryCaseFrameByFrameIntoTheSecondPass)
{
    for (const BuildCase& c : buildCases()) {
        SCOPED_TRACE(c.name);
        const TestGif written{c.screen, PixelText::colours(), 0, false, false, c.frames};
        // The frames go through the real decoder, so a failure here may come from decoding as well
        // as from building.
        auto gif = std::make_shared<const platform::DecodedGif>(
            platform::GifDecoder::decode(GifWriter::write(written)));
        platform::FrameBuilder builder(gif);
        EXPECT_EQ(PixelText::of(builder.canvas()), c.canvases.front());
        for (std::size_t step = 1; step < c.canvases.size(); ++step) {
            // Advancing past the last frame goes round to frame 1: two frames with four canvases
            // show frames 1, 2, 1 and 2.
            builder.advance();
            EXPECT_EQ(PixelText::of(builder.canvas()), c.canvases[step]) << "step " << step;
        }
    }
}

TEST(FrameBuilding, reportsTheAreaAFrameChangeTouched)
{
    const TestGif written{QSize(8, 8), PixelText::colours(), 0, false, false,
                          {f(QRect(1, 1, 2, 2), "RR/RR", 2), f(QRect(5, 4, 1, 3), "G/G/G"),
                           f(QRect(6, 6, 1, 1), "B")}};
    platform::FrameBuilder builder(std::make_shared<const platform::DecodedGif>(
        platform::GifDecoder::decode(GifWriter::write(written))));
    // This change both clears frame 1 and draws frame 2, so the area must enclose the two, here
    // columns 1 to 5 and rows 1 to 6.
    EXPECT_EQ(builder.advance(), QRect(1, 1, 2, 2).united(QRect(5, 4, 1, 3)));
    // Frame 2 is kept, so nothing is cleared and only the new point counts.
    EXPECT_EQ(builder.advance(), QRect(6, 6, 1, 1));
}

// A frame that draws, clears or restores points as they were reports only
// the points that really changed, so that a scaled view repaints no more.
TEST(FrameBuilding, reportsOnlyThePointsAFrameChangeChanged)
{
    struct ChangeCase {
        std::string name;
        std::vector<TestFrame> frames;  // on a 4 x 3 picture
        QRect changed;                  // by the first change
    };
    // The result is one rectangle around the changed points. Two opposite corners therefore give
    // the whole 4 x 3 picture, and a clear followed by the same drawing gives an empty one, as
    // only the canvas before and after the change counts.
    const std::vector<ChangeCase> cases = {
        {"a redrawn figure with one point moved", {f(QRect(0, 0, 4, 3), "RGBR/GGGG/BRGB"), f(QRect(0, 0, 4, 3), "RGBR/GGWG/BRGB")},
         QRect(2, 1, 1, 1)},
        {"two points apart, cleared and drawn again",
         {f(QRect(0, 0, 4, 3), "RGBR/GGGG/BRGB", 2), f(QRect(0, 0, 4, 3), "WGBR/GGGG/BRGW")}, QRect(0, 0, 4, 3)},
        {"a cleared frame drawn again as it was", {f(QRect(1, 1, 2, 1), "RG", 2), f(QRect(1, 1, 2, 1), "RG")}, QRect()},
        {"a transparent point over a kept one", {f(QRect(0, 0, 2, 1), "RG"), f(QRect(0, 0, 2, 2), "WB/BB", 0, 'W')},
         QRect(0, 0, 2, 2)},
        {"a restoring frame puts back what lay beneath",
         {f(QRect(0, 0, 4, 1), "RRRR"), f(QRect(1, 0, 2, 1), "GG", 3), f(QRect(0, 0, 1, 1), "R")},
         QRect(1, 0, 2, 1)},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TestGif written{QSize(4, 3), PixelText::colours(), 0, false, false, c.frames};
        platform::FrameBuilder builder(std::make_shared<const platform::DecodedGif>(
            platform::GifDecoder::decode(GifWriter::write(written))));
        // In the case with three frames the change under test is the one to frame 3, which
        // restores what lay beneath frame 2, so the change to frame 2 is made first.
        if (c.frames.size() > 2)
            builder.advance();
        // QRect compares by its corners, so for no change the builder must return exactly QRect(),
        // not just some rectangle of no size.
        EXPECT_EQ(builder.advance(), c.changed);
    }
}

// A picture too large to be held twice for the comparison reports all that
// a change touched, even where nothing changed.
TEST(FrameBuilding, reportsAllATouchOfMoreThan65536PointsTouched)
{
    // 300 rows of 300 points make 90000, above the limit of 65536.
    std::string rows(300, 'R');
    for (int y = 1; y < 300; ++y)
        rows += "/" + std::string(300, 'R');
    // Frame 1 is cleared and frame 2 draws the same red again, so no point ends up different.
    // Compared point by point this would give an empty rectangle, and the full one shows that the
    // comparison was left out.
    const TestGif written{QSize(300, 300), PixelText::colours(), 0, false, false,
                          {f(QRect(0, 0, 300, 300), rows, 2), f(QRect(0, 0, 300, 300), rows)}};
    platform::FrameBuilder builder(std::make_shared<const platform::DecodedGif>(
        platform::GifDecoder::decode(GifWriter::write(written))));
    EXPECT_EQ(builder.advance(), QRect(0, 0, 300, 300));
}
