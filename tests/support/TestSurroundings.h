#pragma once
// The world the screen tests put around the program in place of the real one:
// a clock that stands still until the test advances it, a monitor of the
// test's choosing, boxes answered by the test from inside their loops, and
// every sound, display mode and address asked for noted instead of reaching
// the loudspeakers (unless a test listens), the monitor or the desktop.
// Pictures come from the program unless a test gives its own.

#include "platform/core/RealSurroundings.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class VirtualClock;
}

// What a test's world is like from the program's start on.
struct TestWorld {
    // Where the virtual clock starts.
    platform::LocalDateTime clockStart{2004, 10, 20, 20, 0, 0, 0};
    // The monitor as the system reports it.
    platform::DisplayMode monitor{1024, 768, 75};
    // The monitor answers every switch of its mode with a failure.
    bool refusesDisplayModes = false;
    // When the animated pictures are decoded; a real run decodes them ahead.
    platform::GifDecodingPool::When pictureDecoding = platform::GifDecodingPool::When::Ahead;
    // How long, in real time, a modal window that its answer left open
    // waits before it is noted as unanswered and closed.
    std::chrono::milliseconds closeLeftOpenAfter{60'000};
};

class TestSurroundings final : public platform::Surroundings {
public:
    explicit TestSurroundings(TestWorld world = {});

    std::unique_ptr<platform::Clock> makeClock() override;
    platform::DisplayMode monitor() const override { return world_.monitor; }
    bool allowsDisplayMode(int width, int height, int frequency) override;
    std::optional<QByteArray> picture(const QString& name) const override;
    platform::GifDecodingPool::When pictureDecoding() const override { return world_.pictureDecoding; }
    void playSound(const std::string& bareName, platform::SoundMode mode) override;
    void shellOpen(const std::string& target) override;
    void modalOpened(platform::ModalInfo& info) override;

    // The clock made for the program, which only the test moves on.
    platform::VirtualClock& clock() const { return *clock_; }

    // The next modal windows are handed to these, in order, from inside their loops.
    std::deque<std::function<void(platform::ModalInfo&)>> modalAnswers;
    // Modal windows that opened while no answer was waiting, or that an
    // answer left open (closed at once, so the test goes on and can report them).
    std::vector<platform::ModalInfo> unansweredModals;
    // Every display mode asked for, in order (width, height, frequency).
    std::vector<std::array<int, 3>> displayModeRequests;
    // Every sound asked for, in order.
    std::vector<std::pair<std::string, platform::SoundMode>> soundRequests;
    // Every address handed to the desktop, in order; none is opened.
    std::vector<std::string> addressesOpened;
    // Pictures given by name instead of the program's own.
    std::map<QString, QByteArray> pictureOverrides;
    // The sounds asked for also play on the system's sound output.
    bool soundAloud = false;
    // Told of every sound at the moment it is asked for, before it plays; a
    // listening test notes there how far its recording has got.
    std::function<void(const std::string& bareName)> soundAskedFor;

private:
    void closeIfLeftOpen(const platform::ModalInfo& info);
    void noteUnanswered(platform::ModalInfo& info);

    TestWorld world_;
    platform::VirtualClock* clock_ = nullptr;  // the program's, while it runs
    platform::RealSurroundings real_;
};
