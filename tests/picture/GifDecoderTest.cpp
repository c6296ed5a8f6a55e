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

// A one-point picture whose frame comes without a control block: its code
// size byte is the first after the image descriptor.
QByteArray onePointGifWithCodeSize(int codeSize)
{
    TestFrame frame = PixelText::frame(QRect(0, 0, 1, 1), "G");
    frame.hasControlBlock = false;
    QByteArray bytes = GifWriter::write({QSize(1, 1), PixelText::colours(), std::nullopt, false, false, {frame}});
    const int descriptor = 13 + 4 * 3;
    EXPECT_EQ(bytes.at(descriptor), ',');
    bytes[descriptor + 10] = static_cast<char>(codeSize);
    return bytes;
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

// Some encoders write more than one control block before a frame; the last
// one before the image is the one that counts, for every field it holds.
TEST(GifDecoder, takesTheLastControlBlockBeforeEachFrame)
{
    using testing_support::TestControlBlock;
    struct Case {
        const char* what;
        std::vector<TestControlBlock> earlier;
        bool ownBlock;
        int disposal, delay, transparentIndex;
    };
    const Case cases[] = {
        {"two blocks", {{3, 20, 1}}, true, 2, 30, 3},
        {"three blocks, the last without transparency", {{2, 20, 3}, {3, 40, 0}}, true, 1, 30, -1},
        {"the last of the earlier ones when the frame has none of its own", {{3, 20, 1}, {2, 40, 0}}, false, 2, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGif written = threeFrameGif();
        TestFrame& second = written.frames[1];
        second.earlierControlBlocks = c.earlier;
        second.hasControlBlock = c.ownBlock;
        second.disposal = c.disposal;
        second.delay = c.delay;
        second.transparentIndex = c.transparentIndex;

        const DecodedGif gif = GifDecoder::decode(GifWriter::write(written));
        ASSERT_EQ(gif.frames.size(), 3u);
        const platform::GifFrame& frame = gif.frames[1];
        EXPECT_EQ(frame.disposal, c.disposal);
        EXPECT_EQ(frame.delay, c.delay);
        EXPECT_EQ(frame.transparentFlag, c.transparentIndex >= 0);
        EXPECT_EQ(frame.transparentIndex, c.transparentIndex);
        // The blocks before frame 2 say nothing about frames 1 and 3.
        EXPECT_EQ(gif.frames[0].delay, 7);
        EXPECT_EQ(gif.frames[2].delay, 0);
        EXPECT_FALSE(gif.frames[2].transparentFlag);
    }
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

// A complete file whose code size lies above 8 bits is refused for that,
// not reported as cut short.
TEST(GifDecoder, namesACodeSizeAboveEightBits)
{
    for (const int codeSize : {9, 11, 12, 255}) {
        SCOPED_TRACE(codeSize);
        const std::string text = errorText(onePointGifWithCodeSize(codeSize));
        EXPECT_NE(text.find("the picture's code size " + std::to_string(codeSize) + " is not allowed"),
                  std::string::npos)
            << text;
        EXPECT_EQ(text.find("truncated"), std::string::npos) << text;
    }
}

// A frame may not hold more points than a canvas may: its size is refused
// before any memory is taken for its pixels, so that a small file cannot
// make the decoder take gigabytes.
TEST(GifDecoder, refusesAFrameLargerThanTheCanvasLimitBeforeReadingItsPixels)
{
    struct Case {
        int width, height;
    };
    const Case cases[] = {{65535, 65535}, {16385, 1}, {1, 16385}, {4097, 4096}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        QByteArray bytes = GifWriter::write(threeFrameGif());
        const int descriptor = 13 + 4 * 3 + 8 + 19;  // after the loop block and frame 1's control block
        ASSERT_EQ(bytes.at(descriptor), ',');
        bytes[descriptor + 5] = static_cast<char>(c.width & 0xff);
        bytes[descriptor + 6] = static_cast<char>(c.width >> 8);
        bytes[descriptor + 7] = static_cast<char>(c.height & 0xff);
        bytes[descriptor + 8] = static_cast<char>(c.height >> 8);
        const std::string text = errorText(bytes);
        EXPECT_NE(text.find("frame 1 of " + std::to_string(c.width) + " x " + std::to_string(c.height)
                            + " pixels is too large"),
                  std::string::npos)
            << text;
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
