// What a screen's first showing costs when none of its animated pictures was
// decoded ahead (the background decoder had no time left over, say): decoding
// every picture of the screen and building its frame 1, as the first drawing
// of the screen then does on the event thread. Printed beside the time a
// frame stays on show, never judged.
//
//   first_showing_bench [ART_FOLDER]   (default: the build's assets/art)

#include "FakeClock.h"
#include "Median.h"
#include "platform/picture/AnimatedPicture.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr int kRounds = 21;

struct Cost {
    double wallMs;
    double cpuMs;
};

double cpuNowMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

std::vector<QByteArray> picturesIn(const QString& folder)
{
    std::vector<QByteArray> pictures;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.gif")}, QDir::Files, QDir::Name)) {
        QFile file(QDir(folder).filePath(name));
        if (file.open(QIODevice::ReadOnly))
            pictures.push_back(file.readAll());
    }
    return pictures;
}

Cost decodeAndBuildAll(const std::vector<QByteArray>& pictures)
{
    testing_support::FakeClock clock;
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = cpuNowMs();
    std::vector<std::unique_ptr<platform::AnimatedPicture>> built;
    for (const QByteArray& bytes : pictures)
        built.push_back(std::make_unique<platform::AnimatedPicture>(bytes, clock, true));
    const double cpuMs = cpuNowMs() - cpuStart;
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count(),
            cpuMs};
}

}  // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path defaultArt =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets" / "art";
    const QString art = QString::fromStdString(argc > 1 ? argv[1] : defaultArt.string());
    std::printf("First showing without decoding ahead: decode every animated picture of a screen and\n"
                "build its frame 1 (median of %d rounds; a frame stays on show for at least 50 ms,\n"
                "a display refresh at 60 Hz takes 16.7 ms)\n",
                kRounds);
    std::printf("%-10s %9s %12s %12s\n", "screen", "pictures", "wall ms", "CPU ms");
    for (const char* screen : {"start", "game", "calendar"}) {
        const std::vector<QByteArray> pictures = picturesIn(art + QLatin1Char('/') + QLatin1String(screen));
        if (pictures.empty()) {
            std::fprintf(stderr, "first_showing_bench: no pictures in %s/%s\n", qPrintable(art), screen);
            return 1;
        }
        std::vector<double> wall, cpu;
        for (int round = 0; round < kRounds; ++round) {
            const Cost cost = decodeAndBuildAll(pictures);
            wall.push_back(cost.wallMs);
            cpu.push_back(cost.cpuMs);
        }
        std::printf("%-10s %9zu %12.2f %12.2f\n", screen, pictures.size(), median(wall), median(cpu));
    }
    return 0;
}
