// Decoding: what the file stores comes out unchanged, and every damaged or
// cut-short file ends in a platform::Error that says what is wrong.

#include "GifWriter.h"
#include "PixelText.h"
#include "platform/Error.h"
#include "platform/picture/FrameBuilder.h"
#include "platform/picture/GifDecoder.h"

#include <gtest/gtest.h>

#include <memory>

using platform::DecodedGif;
using platform::GifDecoder;
using testing_support::GifWriter;
using testing_support::PixelText;
using testing_support::TestFrame;
using testing_support::TestGif;

namespace {

TestGif threeFrameGif()
{
    TestGif gif;
    gif.screen = QSize(5, 4);
    gif.globalColours = PixelText::colours();
    gif.loopCount = 7;
    gif.frames.push_back(PixelText::frame(QRect(0, 0, 5, 4), "RRRRR/GGGGG/BBBBB/WWWWW", 1, 0, 7));
    TestFrame second = PixelText::frame(QRect(1, 2, 3, 2), "RGB/BWR", 2, 'W', 300);
    second.localColours = {qRgb(1, 2, 3), qRgb(4, 5, 6), qRgb(7, 8, 9), qRgb(10, 11, 12),
                           qRgb(13, 14, 15)};
    gif.frames.push_back(second);
    TestFrame third = PixelText::frame(QRect(4, 3, 1, 1), "G");
    third.hasControlBlock = false;
    gif.frames.push_back(third);
    return gif;
}

std::vector<std::uint8_t> asVector(const platform::GifFrame& frame)
{
    return {frame.pixels().begin(), frame.pixels().end()};
}

std::string errorText(const QByteArray& bytes)
{
    try {
        GifDecoder::decode(bytes);
    } catch (const platform::Error& error) {
        return error.what();
    }
    return "decoded without error";
}

}  // namespace

TEST(GifDecoder, keepsEveryStoredFactOfTheFramesAndTheirControlBlocks)
{
    const TestGif written = threeFrameGif();
    const DecodedGif gif = GifDecoder::decode(GifWriter::write(written));

    EXPECT_EQ(gif.screen, QSize(5, 4));
    EXPECT_EQ(gif.loopCount, 7);
    ASSERT_EQ(gif.frames.size(), 3u);
    struct Expected {
        QRect rect;
        int disposal, delay;
        bool flag;
        int transparentIndex;
        bool local;
        int colourCount;
    };
    const Expected expected[] = {
        {QRect(0, 0, 5, 4), 1, 7, false, -1, false, 4},
        {QRect(1, 2, 3, 2), 2, 300, true, 3, true, 8},
        {QRect(4, 3, 1, 1), 0, 0, false, -1, false, 4},  // no control block at all
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        const platform::GifFrame& frame = gif.frames[i];
        EXPECT_EQ(frame.rect, expected[i].rect);
        EXPECT_EQ(frame.disposal, expected[i].disposal);
        EXPECT_EQ(frame.delay, expected[i].delay);
        EXPECT_EQ(frame.transparentFlag, expected[i].flag);
        EXPECT_EQ(frame.transparentIndex, expected[i].transparentIndex);
        EXPECT_EQ(frame.localColourTable, expected[i].local);
        EXPECT_EQ(frame.colourCount, expected[i].colourCount);
        EXPECT_EQ(asVector(frame), written.frames[i].pixels);
    }
    EXPECT_EQ(gif.frames[1].colours[4], qRgb(13, 14, 15));
    EXPECT_EQ(gif.frames[1].colours[5], qRgb(0, 0, 0));  // padding entry of the local table
    EXPECT_EQ(gif.frames[2].colours[1], qRgb(0, 255, 0));
}

TEST(GifDecoder, findsTheLoopCountPastCommentsAndForeignApplicationBlocks)
{
    struct Case {
        std::optional<int> stored;
        bool withOtherBlocks;
    };
    const Case cases[] = {{std::nullopt, false}, {std::nullopt, true}, {0, false}, {0, true},
                          {1, true}, {1000, false}, {65535, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "none");
        TestGif written = threeFrameGif();
        written.loopCount = c.stored;
        written.withComment = c.withOtherBlocks;
        written.withForeignApplicationBlock = c.withOtherBlocks;
        const DecodedGif gif = GifDecoder::decode(GifWriter::write(written));
        EXPECT_EQ(gif.loopCount, c.stored);
        EXPECT_EQ(gif.frames.size(), 3u);
    }
}

TEST(GifDecoder, putsInterlacedRowsBackInOrderAndReportsTheFlag)
{
    for (const bool interlaced : {false, true}) {
        SCOPED_TRACE(interlaced ? "interlaced" : "sequential");
        TestFrame frame;
        frame.rect = QRect(0, 0, 2, 11);  // all four interlace passes, with a short last group
        for (int y = 0; y < 11; ++y)
            frame.pixels.insert(frame.pixels.end(), {std::uint8_t(y % 4), std::uint8_t(3 - y % 4)});
        frame.pixels[21] = 2;  // makes rows 9 and 10 differ from 1 and 2 as well
        frame.interlaced = interlaced;
        TestGif written{QSize(2, 11), PixelText::colours(), 0, false, false, {frame}};

        const DecodedGif gif = GifDecoder::decode(GifWriter::write(written));
        EXPECT_EQ(gif.frames[0].interlaced, interlaced);
        EXPECT_EQ(asVector(gif.frames[0]), frame.pixels);
    }
}

TEST(GifDecoder, refusesEveryCutShortFileWithAnError)
{
    const QByteArray whole = GifWriter::write(threeFrameGif());
    for (qsizetype length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE("first " + std::to_string(length) + " bytes");
        const std::string text = errorText(whole.first(length));
        EXPECT_NE(text.find("Cannot read the GIF picture"), std::string::npos) << text;
        if (length >= 6) {
            EXPECT_NE(text.find("truncated"), std::string::npos) << text;
        }
    }
}

TEST(GifDecoder, namesWhatIsWrongWithADamagedFile)
{
    const QByteArray valid = GifWriter::write(threeFrameGif());
    const int firstBlock = 13 + 4 * 3;  // after the screen descriptor and global table
    auto patched = [&](int at, std::initializer_list<char> bytes) {
        QByteArray copy = valid;
        for (const char b : bytes)
            copy[at++] = b;
        return copy;
    };
    QByteArray noTable = valid;  // the global table taken out, frame 1 has none of its own
    noTable[10] = static_cast<char>(noTable[10] & 0x7f);
    noTable.remove(13, 4 * 3);
    TestGif emptyFrame = threeFrameGif();
    emptyFrame.frames[1] = PixelText::frame(QRect(1, 1, 0, 0), "");
    const QByteArray noFrames = valid.first(firstBlock) + QByteArray(1, ';');

    struct Case {
        const char* what;
        QByteArray bytes;
        const char* named;
    };
    const Case cases[] = {
        {"signature", patched(0, {'X'}), "not a GIF"},
        {"screen of no width", patched(6, {0, 0}), "no size"},
        {"screen far too large", patched(6, {'\x20', '\x4e', '\x20', '\x4e'}), "too large"},
        {"unknown block", patched(firstBlock, {'\x99'}), "unknown block"},
        {"no frames", noFrames, "no frame"},
        {"no colour table", noTable, "frame 1 has no colour table"},
        {"frame of no size", GifWriter::write(emptyFrame), "empty rectangle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = errorText(c.bytes);
        EXPECT_NE(text.find(c.named), std::string::npos) << text;
    }
}

// Any byte of a file may be damaged on its way: the result is either an error
// or a picture that builds up through two passes, never anything worse.
TEST(GifDecoder, survivesEveryDamagedByte)
{
    const QByteArray valid = GifWriter::write(threeFrameGif());
    int refused = 0;
    for (qsizetype at = 0; at < valid.size(); ++at) {
        for (const char flip : {'\xff', '\x80', '\x01', '\x10'}) {
            QByteArray damaged = valid;
            damaged[at] = static_cast<char>(damaged[at] ^ flip);
            try {
                auto gif = std::make_shared<const DecodedGif>(GifDecoder::decode(damaged));
                platform::FrameBuilder builder(gif);
                for (int i = 0; i < 2 * builder.frameCount(); ++i)
                    builder.advance();
                EXPECT_EQ(builder.canvas().size(), gif->screen);
            } catch (const platform::Error&) {
                ++refused;
            }
        }
    }
    EXPECT_GT(refused, 0);
}
