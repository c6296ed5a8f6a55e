#pragma once
// Writes small GIF pictures for tests and benchmarks with giflib's encoder,
// every block under the caller's control (frames without a control block,
// interlacing, loop counts, comments and foreign application blocks).

#include <QByteArray>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <cstdint>
#include <optional>
#include <vector>

namespace testing_support {

// A graphic control block written ahead of a frame's own one.
struct TestControlBlock {
    int disposal = 0;
    int delay = 0;
    int transparentIndex = -1;
};

struct TestFrame {
    QRect rect;
    std::vector<std::uint8_t> pixels;  // rect.width() * rect.height(), top row first
    bool hasControlBlock = true;
    int disposal = 0;
    int delay = 0;
    int transparentIndex = -1;         // -1: no transparency flag
    std::vector<QRgb> localColours;    // empty: the frame uses the global table
    bool interlaced = false;
    // Written before the frame's own control block, as some encoders do.
    std::vector<TestControlBlock> earlierControlBlocks;
};

struct TestGif {
    QSize screen;
    std::vector<QRgb> globalColours;   // empty: no global table
    std::optional<int> loopCount;      // none: no NETSCAPE2.0 block
    bool withComment = false;
    bool withForeignApplicationBlock = false;
    std::vector<TestFrame> frames;
};

class GifWriter {
public:
    // Colour tables are padded to the next power of two (at least 2).
    static QByteArray write(const TestGif& gif);
};

}  // namespace testing_support
