// Figures for the picture engine, printed, never judged:
//  1. decoding and building up every frame of a set of pictures, beside
//     giflib's DGifSlurp alone on the same bytes;
//  2. CPU time spent in frame changes while a screen's pictures all play at
//     once on the virtual clock, with and without repainting each changed
//     picture into an 800 x 600 off-screen buffer, and into one 1.8 times as
//     large (the view on a 1920 x 1080 monitor), where the pictures are scaled.

#include "BenchPictures.h"
#include "CpuStopwatch.h"
#include "FakeClock.h"
#include "platform/picture/AnimatedPicture.h"
#include "platform/picture/FrameBuilder.h"
#include "platform/picture/GifDecoder.h"

#include <QPainter>
#include <gif_lib.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

struct MemoryReader {
    const QByteArray* bytes;
    qsizetype position = 0;
};

int readMemory(GifFileType* file, GifByteType* into, int wanted)
{
    auto* reader = static_cast<MemoryReader*>(file->UserData);
    // Never more than is left, so position stays within the bytes: of 10 bytes with position 8, a
    // wish for 5 copies 2, and the next call returns 0, which giflib takes as a failed read.
    const int count = static_cast<int>(std::min<qsizetype>(wanted, reader->bytes->size() - reader->position));
    std::memcpy(into, reader->bytes->constData() + reader->position, static_cast<std::size_t>(count));
    reader->position += count;
    return count;
}

int slurpOnly(const QByteArray& bytes)
{
    // giflib keeps this pointer as UserData, so the reader has to outlive the open file.
    MemoryReader reader{&bytes};
    int error = 0;
    GifFileType* file = DGifOpen(&reader, readMemory, &error);
    const int frames = file && DGifSlurp(file) == GIF_OK ? file->ImageCount : -1;
    DGifCloseFile(file, &error);
    return frames;
}

int decodeAndBuild(const QByteArray& bytes)
{
    platform::FrameBuilder builder(
        std::make_shared<const platform::DecodedGif>(platform::GifDecoder::decode(bytes)));
    // Starts at 1 because the first frame needs no advance: 5 frames take 4 calls.
    for (int i = 1; i < builder.frameCount(); ++i)
        builder.advance();
    return builder.frameOnShow();
}

// CPU microseconds per run, over at least 300 ms of runs after one warm-up.
double cpuMicrosPerRun(const std::function<int()>& run)
{
    // Storing each result in a volatile keeps the compiler from dropping the work being timed.
    volatile int sink = run();
    CpuStopwatch watch;
    int runs = 0;
    // Both limits must be met: at 100 ms a run, 300 ms are reached after three runs, but five are
    // made and 500 ms / 5 gives 100000 microseconds.
    while (watch.cpuMs() < 300 || runs < 5) {
        sink = run();
        ++runs;
    }
    (void)sink;
    return watch.cpuMs() * 1000.0 / runs;
}

void printDecoding()
{
    std::printf("Decoding (CPU microseconds per picture)\n");
    std::printf("%-28s %8s %12s %12s %14s %8s\n", "picture", "bytes", "DGifSlurp", "decode",
                "decode+build", "ratio");
    for (const BenchPicture& picture : BenchPictures::decodingSet()) {
        const double slurp = cpuMicrosPerRun([&] { return slurpOnly(picture.gif); });
        const double decode = cpuMicrosPerRun(
            [&] { return static_cast<int>(platform::GifDecoder::decode(picture.gif).frames.size()); });
        // Decodes again from the bytes, so this column includes the one before it; the building
        // alone is the difference between the two.
        const double build = cpuMicrosPerRun([&] { return decodeAndBuild(picture.gif); });
        std::printf("%-28s %8lld %12.1f %12.1f %14.1f %8.2f\n", picture.name.c_str(),
                    static_cast<long long>(picture.gif.size()), slurp, decode, build, build / slurp);
    }
    std::printf("(ratio: decode+build over DGifSlurp alone)\n\n");
}

// Repainted at `scale` where given.
void printPlaying(const char* screenName, const std::vector<BenchPicture>& set, std::optional<double> scale)
{
    constexpr platform::Millis playedMs = 60000;
    testing_support::FakeClock clock;
    const bool repaint = scale.has_value();
    const double factor = scale.value_or(1);
    QImage screen(qRound(800 * factor), qRound(600 * factor), QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::black);
    long changes = 0;
    std::vector<std::unique_ptr<platform::AnimatedPicture>> pictures;
    for (const BenchPicture& picture : set) {
        auto playing = std::make_unique<platform::AnimatedPicture>(picture.gif, clock, true);
        platform::AnimatedPicture* raw = playing.get();
        const QRect area(picture.place, picture.size);
        // raw, area, repaint and factor are captured by value because raw and area end with each
        // loop pass, while the handler runs later. raw stays valid after the move below, which
        // hands over the pointer and leaves the picture where it is. The rest is captured by
        // reference and outlives the pictures, being declared before them.
        playing->setChangedHandler([&, raw, area, repaint, factor](QRect changed) {
            ++changes;
            if (!repaint)
                return;
            const QRect part = changed.translated(area.topLeft());
            QPainter painter(&screen);
            painter.scale(factor, factor);
            // Set after the scaling, so the clip is in unscaled display points: a change at (5, 5)
            // in a picture placed at (100, 50) clips from (105, 55), which is (189, 99) in the
            // buffer at 1.8.
            painter.setClipRect(part);
            raw->paint(painter, area.topLeft(), QColor(Qt::black));
        });
        playing->noteDrawnInView();
        pictures.push_back(std::move(playing));
    }
    // Started after the set-up, so that creating the pictures is not counted as playing.
    const CpuStopwatch watch;
    clock.advanceTo(playedMs);
    const double cpu = watch.cpuMs();
    const double seconds = playedMs / 1000.0;
    const std::string how = !repaint ? "changes" : factor == 1 ? "repainted" : "at " + QString::number(factor).toStdString();
    // With 600 CPU ms and 3000 changes in 60 s: 50 changes/s, 10 ms per second, which is 1 % as
    // 1000 ms would be a full core, and 200 us/change.
    std::printf("%-36s %-10s %8.1f changes/s %8.3f CPU ms per second (%.3f %% of a core) %7.1f us/change\n",
                screenName, how.c_str(), changes / seconds, cpu / seconds,
                cpu / seconds / 10.0, cpu * 1000.0 / static_cast<double>(changes));
}

}  // namespace

int main()
{
    printDecoding();
    std::printf("Playing for 60 s of virtual time\n");
    const auto calendar = BenchPictures::calendarScreen();
    const auto game = BenchPictures::gameScreen();
    // The empty scale only counts changes, so what the other two passes cost beyond it is the
    // painting.
    for (const std::optional<double> scale : {std::optional<double>(), std::optional<double>(1), std::optional<double>(1.8)}) {
        printPlaying("calendar screen, 19 pictures at once", calendar, scale);
        printPlaying("game screen, 11 pictures at once", game, scale);
    }
    return 0;
}
