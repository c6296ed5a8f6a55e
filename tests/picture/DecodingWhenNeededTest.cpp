// Pictures decoded when first needed, shared between elements, and decoded
// ahead on a background thread: none of it may change what a picture shows,
// when its frames change, or what a damaged picture reports.

#include "FakeClock.h"
#include "GifWriter.h"
#include "PixelText.h"
#include "platform/Error.h"
#include "platform/picture/AnimatedPicture.h"
#include "platform/picture/BackgroundDecoder.h"
#include "platform/picture/GifDecodingPool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

using platform::AnimatedPicture;
using platform::GifDecoding;
using platform::GifDecodingPool;
using testing_support::FakeClock;
using testing_support::GifWriter;
using testing_support::PixelText;
using testing_support::TestGif;
using When = GifDecodingPool::When;

namespace {

// Three frames of 2 x 1 over a transparent canvas (W is the transparent
// index), disposed of in different ways, two passes: a picture whose canvas
// tells every step apart.
QByteArray threeFramePicture()
{
    return GifWriter::write(TestGif{QSize(2, 1), PixelText::colours(), 2, false, false,
                                    {PixelText::frame(QRect(0, 0, 2, 1), "RW", 1, 'W', 10),
                                     PixelText::frame(QRect(1, 0, 1, 1), "G", 2, 'W', 20),
                                     PixelText::frame(QRect(0, 0, 1, 1), "B", 3, 'W', 30)}});
}

// The same picture with its last frame's compressed data cut short.
QByteArray damagedPicture()
{
    const QByteArray whole = threeFramePicture();
    return whole.left(whole.size() - 6);
}

std::string errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const platform::Error& error) {
        return error.what();
    }
    return "(no error)";
}

struct Seen {
    int frame;
    AnimatedPicture::State state;
    std::string canvas;
    bool operator==(const Seen&) const = default;
};

using Step = std::function<void(AnimatedPicture&)>;

// Runs the steps 151 ms apart, so that they meet the picture in different
// frames, and notes what is on show 1 ms after each; the canvas only from
// step `firstLook` on, as looking at it needs the frames.
std::vector<Seen> play(AnimatedPicture& picture, FakeClock& clock, const std::vector<Step>& steps,
                       std::size_t firstLook)
{
    std::vector<Seen> seen;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i](picture);
        clock.advanceBy(1);
        const int frame = picture.frameOnShow();
        const AnimatedPicture::State state = picture.state();
        seen.push_back({frame, state, i >= firstLook ? PixelText::of(picture.canvas()) : ""});
        clock.advanceBy(150);
    }
    return seen;
}

}  // namespace

TEST(DecodingWhenNeeded, aPictureDecodedWhenFirstNeededShowsAndPlaysAsOneDecodedAtOnce)
{
    const Step drawn = [](AnimatedPicture& p) { p.noteDrawnInView(); };
    const Step on = [](AnimatedPicture& p) { p.setAnimate(true); };
    const Step off = [](AnimatedPicture& p) { p.setAnimate(false); };
    const Step nothing = [](AnimatedPicture&) {};
    const struct {
        const char* what;
        bool animate;
        std::vector<Step> steps;
        std::size_t firstLook;
    } cases[] = {
        {"started by its first drawing", true, {drawn, nothing, nothing, drawn, nothing, nothing, nothing}, 2},
        {"switched off before it was ever drawn", true, {off, drawn, nothing, on, nothing, nothing}, 3},
        {"switched on before it was ever drawn", false, {on, nothing, off, drawn, nothing}, 0},
        {"never started", false, {drawn, off, nothing, on, nothing}, 3},
    };
    const QByteArray bytes = threeFramePicture();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeClock atOnceClock;
        FakeClock whenNeededClock;
        AnimatedPicture atOnce(bytes, atOnceClock, c.animate);
        AnimatedPicture whenNeeded(std::make_shared<GifDecoding>(bytes), whenNeededClock, c.animate);
        EXPECT_EQ(play(whenNeeded, whenNeededClock, c.steps, c.firstLook),
                  play(atOnce, atOnceClock, c.steps, c.firstLook));
    }
}

TEST(DecodingWhenNeeded, untilItIsDrawnOrStartedAPictureStandsOnFrameOneUndecoded)
{
    FakeClock clock;
    auto decoding = std::make_shared<GifDecoding>(threeFramePicture());
    AnimatedPicture picture(decoding, clock, true);
    picture.setAnimate(false);
    picture.setAnimate(false);
    clock.advanceBy(1000);
    EXPECT_EQ(picture.size(), QSize(2, 1));
    EXPECT_EQ(picture.frameOnShow(), 1);
    EXPECT_EQ(picture.state(), AnimatedPicture::State::Still);
    EXPECT_FALSE(decoding->isDecoded());
    EXPECT_FALSE(picture.isDrawnPoint(2, 0));  // outside: no decoding needed either
    EXPECT_FALSE(decoding->isDecoded());

    EXPECT_TRUE(picture.isDrawnPoint(0, 0));
    EXPECT_TRUE(decoding->isDecoded());
    EXPECT_EQ(PixelText::of(picture.canvas()), "R.");
}

TEST(DecodingWhenNeeded, damagedFramesAreReportedByTheFirstCallThatNeedsThemWithTheUsualText)
{
    FakeClock clock;
    const QByteArray bytes = damagedPicture();
    const std::string usual = errorOf([&] { AnimatedPicture(bytes, clock, false); });
    ASSERT_NE(usual, "(no error)");

    AnimatedPicture picture(std::make_shared<GifDecoding>(bytes), clock, true);
    EXPECT_EQ(picture.size(), QSize(2, 1));
    EXPECT_EQ(errorOf([&] { picture.noteDrawnInView(); }), usual);
    EXPECT_EQ(errorOf([&] { picture.isDrawnPoint(0, 0); }), usual);
    EXPECT_EQ(errorOf([&] { picture.canvas(); }), usual);

    // Bytes that are no GIF picture at all are refused as they are handed out.
    GifDecodingPool pool(When::FirstNeeded);
    EXPECT_NE(errorOf([&] { pool.decodingOf(QByteArray("not a picture at all")); }), "(no error)");
}

TEST(SharedDecoding, elementsOfTheSamePictureShareOneDecodingAndPlayOnTheirOwn)
{
    FakeClock clock;
    GifDecodingPool pool(When::FirstNeeded);
    const QByteArray bytes = threeFramePicture();
    const QByteArray copy(bytes.constData(), bytes.size());  // the same bytes, stored apart
    const auto leftDecoding = pool.decodingOf(bytes);
    ASSERT_EQ(pool.decodingOf(copy), leftDecoding);
    EXPECT_NE(pool.decodingOf(damagedPicture()), leftDecoding);

    AnimatedPicture left(leftDecoding, clock, true);
    AnimatedPicture right(pool.decodingOf(copy), clock, true);
    left.noteDrawnInView();
    clock.advanceBy(100);  // left: frame 2 since 100 ms; right not started
    EXPECT_EQ(PixelText::of(left.canvas()), "RG");
    EXPECT_EQ(PixelText::of(right.canvas()), "R.");
    right.noteDrawnInView();
    clock.advanceBy(50);
    left.setAnimate(false);  // left back on frame 1; right plays on
    clock.advanceBy(100);    // right: frame 2 since 200 ms
    EXPECT_EQ(PixelText::of(left.canvas()), "R.");
    EXPECT_EQ(PixelText::of(right.canvas()), "RG");
    clock.advanceBy(200);  // right: frame 3 since 400 ms
    EXPECT_EQ(left.frameOnShow(), 1);
    EXPECT_EQ(right.frameOnShow(), 3);
    EXPECT_EQ(PixelText::of(left.canvas()), "R.");
    EXPECT_EQ(PixelText::of(right.canvas()), "B.");
}

TEST(SharedDecoding, thePoolDecodesAtOnceOnlyWhenAskedTo)
{
    const QByteArray bytes = threeFramePicture();
    GifDecodingPool atOnce(When::AtOnce);
    EXPECT_TRUE(atOnce.decodingOf(bytes)->isDecoded());
    EXPECT_NE(errorOf([&] { atOnce.decodingOf(damagedPicture()); }), "(no error)");

    GifDecodingPool whenNeeded(When::FirstNeeded);
    EXPECT_FALSE(whenNeeded.decodingOf(bytes)->isDecoded());
    EXPECT_EQ(errorOf([&] { whenNeeded.decodingOf(damagedPicture()); }), "(no error)");
}

TEST(BackgroundDecoding, decodesAheadEveryPictureItIsGiven)
{
    GifDecodingPool pool(When::Ahead);
    std::vector<std::shared_ptr<GifDecoding>> decodings;
    for (int colours = 2; colours <= 6; ++colours) {
        TestGif gif{QSize(colours, 1), PixelText::colours(), 0, false, false,
                    {PixelText::frame(QRect(0, 0, colours, 1), std::string(std::size_t(colours), 'G'))}};
        decodings.push_back(pool.decodingOf(GifWriter::write(gif)));
    }
    // The background thread is the only one decoding here; give it ample time.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    const auto allDone = [&] {
        return std::all_of(decodings.begin(), decodings.end(), [](const auto& d) { return d->isDecoded(); });
    };
    while (!allDone() && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(allDone());
    EXPECT_EQ(decodings.back()->decoded()->screen, QSize(6, 1));
}

TEST(BackgroundDecoding, theEventThreadAndTheBackgroundDecodingTheSamePictureKeepOneResult)
{
    const QByteArray bytes = threeFramePicture();
    for (int round = 0; round < 50; ++round) {
        auto decoding = std::make_shared<GifDecoding>(bytes);
        std::thread background([decoding] { decoding->decodeAhead(); });
        const auto first = decoding->decoded();
        background.join();
        ASSERT_EQ(decoding->decoded(), first);
        ASSERT_EQ(first->frames.size(), 3u);
    }
}

TEST(BackgroundDecoding, picturesLeftWhenTheDecoderStopsAreDecodedWhenNeeded)
{
    std::vector<std::shared_ptr<GifDecoding>> decodings;
    {
        platform::BackgroundDecoder background;
        for (int i = 0; i < 200; ++i) {
            decodings.push_back(std::make_shared<GifDecoding>(threeFramePicture()));
            background.add(decodings.back());
        }
    }
    for (const auto& decoding : decodings)
        ASSERT_EQ(decoding->decoded()->frames.size(), 3u);
}
