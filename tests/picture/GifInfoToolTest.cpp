// gifinfo run as its users run it: the fixed report lines, the PNG frames of
// --dump, and one clear line on stderr for a file it cannot read.

#include "GifWriter.h"
#include "PixelText.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::GifWriter;
using testing_support::PixelText;
using testing_support::TestFrame;
using testing_support::TestGif;

namespace {

// The outcome of one run. The line lists hold no blank lines, so their sizes count the lines that
// carry text.
struct ToolRun {
    int exitCode;
    QStringList out;
    QStringList err;
};

ToolRun gifinfo(const QStringList& arguments)
{
    QProcess process;
    process.start(GIFINFO_PATH, arguments);
    // With -1 the wait has no time limit. QProcess keeps collecting both output channels
    // meanwhile, so they can be read in full afterwards.
    process.waitForFinished(-1);
    auto lines = [](const QByteArray& bytes) {
        // Skipping empty parts drops the empty piece that split leaves behind the final newline;
        // otherwise a one-line message would count as two lines.
        return QString::fromUtf8(bytes).split('\n', Qt::SkipEmptyParts);
    };
    // A crash becomes -1, so a test that expects exactly 0 or 1 cannot mistake it for an orderly
    // exit.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            lines(process.readAllStandardOutput()), lines(process.readAllStandardError())};
}

// The QFile is closed, and so flushed, when it goes out of scope on return; a tool started with
// the returned path finds the whole content.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// Frame 1 covers rows 0 and 1 of the 4 x 3 screen and frame 2 covers columns 1 and 2 of rows 1 and
// 2. Points (0, 2) and (3, 2) are therefore drawn by neither, which the dump test relies on.
TestGif twoFrameGif()
{
    TestGif gif{QSize(4, 3), PixelText::colours(), 5, true, false, {}};
    gif.frames.push_back(PixelText::frame(QRect(0, 0, 4, 2), "RRGG/BBWW", 1, 0, 3));
    TestFrame second = PixelText::frame(QRect(1, 1, 2, 2), "WB/GW", 2, 'W', 12);
    // Its own table draws the letter B in red: frame 2 must be drawn from it.
    second.localColours = {qRgb(255, 255, 255), qRgb(0, 255, 0), qRgb(255, 0, 0), qRgb(0, 0, 0),
                           qRgb(7, 7, 7)};
    // With two rows the interlaced order is 0, 1, the same as the plain one, so here only the flag
    // differs.
    second.interlaced = true;
    gif.frames.push_back(second);
    return gif;
}

}  // namespace

TEST(GifInfoTool, printsTheHeaderAndOneFixedLinePerFrame)
{
    QTemporaryDir dir;
    TestGif noLoops = twoFrameGif();
    noLoops.loopCount.reset();
    const QString withLoops = writeFile(dir, "a.gif", GifWriter::write(twoFrameGif()));
    const QString withoutLoops = writeFile(dir, "b.gif", GifWriter::write(noLoops));
    // Delays count hundredths of a second: 12 gives 120 ms, but 3 is expected as 50 ms, not 30.
    // The header's one_pass_ms is the sum of the durations, 50 + 120 = 170.
    const QStringList frames{
        "frame index=1 left=0 top=0 width=4 height=2 delay=3 duration_ms=50 disposal=1 "
        "transparent=no index=- interlaced=no colours=global:4",
        "frame index=2 left=1 top=1 width=2 height=2 delay=12 duration_ms=120 disposal=2 "
        "transparent=yes index=3 interlaced=yes colours=local:8"};

    const ToolRun first = gifinfo({withLoops});
    EXPECT_EQ(first.exitCode, 0);
    // Comparing the whole list also pins the order and the number of lines.
    EXPECT_EQ(first.out, QStringList{"picture width=4 height=3 frames=2 loops=5 one_pass_ms=170"} + frames);
    EXPECT_TRUE(first.err.isEmpty());

    const ToolRun second = gifinfo({withoutLoops});
    // value(0) yields an empty string when nothing was printed, so a failed run shows up as a
    // mismatch instead of an access out of range.
    EXPECT_EQ(second.out.value(0), "picture width=4 height=3 frames=2 loops=none one_pass_ms=170");
}

// The dump is the picture as the program shows it: a first frame without the
// transparency flag makes the whole picture opaque, black where no frame has
// drawn; with the flag, the points no frame has drawn stay transparent.
TEST(GifInfoTool, dumpsEachFrameAsTheProgramShowsItAsRgbaPng)
{
    TestGif seeThrough = twoFrameGif();
    seeThrough.frames[0].transparentIndex = 3;  // W: frame 1 leaves those points as they are
    struct Case {
        const char* what;
        TestGif gif;
        // The whole canvas after each frame, not the frame alone. In the opaque case frame 2 turns
        // BBWW into BBRW: its B at (2, 1) is red in its own table, and its W at (1, 1) lets the
        // blue below show.
        const char* expected[2];
        // Expected value of point (0, 2). It is compared exactly, because the text form shows "."
        // for any colour with zero alpha.
        QRgb undrawnPoint;
    };
    const Case cases[] = {
        {"first frame without the flag: opaque", twoFrameGif(), {"RRGG/BBWW/KKKK", "RRGG/BBRW/KGKK"},
         qRgba(0, 0, 0, 255)},
        {"first frame with the flag: see-through", seeThrough, {"RRGG/BB../....", "RRGG/BBR./.G.."},
         qRgba(0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case keeps the frames of one case from satisfying the checks of
        // the next.
        QTemporaryDir dir;
        const QString gif = writeFile(dir, "a.gif", GifWriter::write(c.gif));
        // Only a path is formed here; the folder does not exist until the tool creates it.
        const QString folder = dir.filePath("frames");

        const ToolRun run = gifinfo({"--dump", folder, gif});
        ASSERT_EQ(run.exitCode, 0) << run.err.join('\n').toStdString();
        // One header line and two frame lines: dumping neither replaces the report nor adds to it.
        EXPECT_EQ(run.out.size(), 3);
        for (int frame = 1; frame <= 2; ++frame) {
            SCOPED_TRACE(frame);
            // The number starts at 1 and is padded to three digits, so frame 1 is frame-001.png.
            QFile file(QString("%1/frame-%2.png").arg(folder).arg(frame, 3, 10, QChar('0')));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray png = file.readAll();
            // A PNG starts with 8 signature bytes, 8 bytes of chunk length and type, then 4 each
            // for width and height, so bit depth is at 24 and colour type at 25. The raw bytes are
            // checked because the conversion below would hide the stored format.
            EXPECT_EQ(png.at(24), 8) << "bit depth";
            EXPECT_EQ(png.at(25), 6) << "colour type RGBA";
            const QImage image = QImage::fromData(png).convertToFormat(QImage::Format_ARGB32);
            EXPECT_EQ(PixelText::of(image), c.expected[frame - 1]);
            EXPECT_EQ(image.pixel(0, 2), c.undrawnPoint);
        }
        EXPECT_FALSE(QFile::exists(folder + "/frame-003.png"));
    }
}

TEST(GifInfoTool, reportsAnUnreadableFileOnOneLineAndFails)
{
    QTemporaryDir dir;
    // Header and global table take 13 + 12 = 25 bytes and the comment block fills the next 18, so
    // a cut at 40 falls inside the comment, before any frame.
    const QByteArray cut = GifWriter::write(twoFrameGif()).first(40);
    // The second path is never written, so it covers a file that cannot be opened.
    const QString files[] = {writeFile(dir, "cut.gif", cut), dir.filePath("missing.gif")};
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        const ToolRun run = gifinfo({path});
        EXPECT_NE(run.exitCode, 0);
        // No header line may appear before the fault is found.
        EXPECT_TRUE(run.out.isEmpty());
        // This must stop the test on failure, since front() needs a line to exist.
        ASSERT_EQ(run.err.size(), 1);
        EXPECT_TRUE(run.err.front().startsWith("gifinfo: " + path + ": ")) << run.err.front().toStdString();
    }
}

// A frame with two control blocks shows the delay of the last; a code size of
// 12 bits and a frame far beyond the canvas limit are named as the fault.
TEST(GifInfoTool, reportsTheLastControlBlockAndNamesWhatItRefuses)
{
    QTemporaryDir dir;
    TestFrame point = PixelText::frame(QRect(0, 0, 1, 1), "G", 0, 0, 30);
    // The earlier block says 20 and the frame's own, written after it, says 30; the report must
    // show 30, which is 300 ms.
    point.earlierControlBlocks = {{0, 20, -1}};
    const QString twoBlocks = writeFile(dir, "two-blocks.gif",
                                        GifWriter::write({QSize(1, 1), PixelText::colours(), std::nullopt,
                                                          false, false, {point}}));
    const ToolRun delays = gifinfo({twoBlocks});
    EXPECT_EQ(delays.exitCode, 0);
    ASSERT_EQ(delays.out.size(), 2);
    // The spaces around the fields keep a value such as delay=300 from matching.
    EXPECT_TRUE(delays.out[1].contains(" delay=30 duration_ms=300 ")) << delays.out[1].toStdString();

    // Each control block would put 8 bytes ahead of the image descriptor and shift the offset
    // computed below, so both kinds are removed.
    point.hasControlBlock = false;
    point.earlierControlBlocks.clear();
    QByteArray bytes = GifWriter::write({QSize(1, 1), PixelText::colours(), std::nullopt, false, false, {point}});
    // 13 bytes of header, 12 of global table and 10 of image descriptor put the code size at 35.
    // This holds only without comment, application and control blocks.
    const int codeSizeAt = 13 + 4 * 3 + 10;  // right after the image descriptor
    // The descriptor opens with a comma; checking it proves that the patches below hit the
    // intended bytes.
    ASSERT_EQ(bytes.at(codeSizeAt - 10), ',');
    // LZW codes start one bit wider than the code size, so 12 would need 13 bits where GIF allows
    // at most 12.
    bytes[codeSizeAt] = 12;
    const QString path = writeFile(dir, "code-size-12.gif", bytes);
    const ToolRun refused = gifinfo({path});
    EXPECT_EQ(refused.exitCode, 1);
    ASSERT_EQ(refused.err.size(), 1);
    EXPECT_TRUE(refused.err[0].contains("the picture's code size 12 is not allowed")) << refused.err[0].toStdString();
    EXPECT_FALSE(refused.err[0].contains("truncated")) << refused.err[0].toStdString();

    // The valid code size is put back so that the frame's size is the only fault left.
    bytes[codeSizeAt] = 2;
    // Width and height are 16-bit fields, at 5 and 3 bytes before the code size; with all four
    // bytes at 0xff each reads as 65535.
    bytes[codeSizeAt - 5] = bytes[codeSizeAt - 4] = bytes[codeSizeAt - 3] = bytes[codeSizeAt - 2] = '\xff';
    const QString huge = writeFile(dir, "huge-frame.gif", bytes);
    const ToolRun tooLarge = gifinfo({huge});
    EXPECT_EQ(tooLarge.exitCode, 1);
    ASSERT_EQ(tooLarge.err.size(), 1);
    EXPECT_TRUE(tooLarge.err[0].contains("frame 1 of 65535 x 65535 pixels is too large"))
        << tooLarge.err[0].toStdString();
}
