#pragma once
// What the screen tests put around the program in place of the real world:
// boxes are answered by the test from inside their loops, and every sound and
// display mode asked for is noted instead of reaching the monitor or (unless
// a test listens) the loudspeakers. Pictures come from the program unless a
// test gives its own.

#include "platform/core/RealSurroundings.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class TestSurroundings final : public platform::Surroundings {
public:
    std::optional<QByteArray> picture(const QString& name) const override;
    void playSound(const std::string& bareName, platform::SoundMode mode) override;
    void displayModeRequested(int width, int height, int frequency) override;
    void modalOpened(platform::ModalInfo& info) override;
    void modalLeftOpen(platform::ModalInfo& info) override;

    // The next modal windows are handed to these, in order, from inside their loops.
    std::deque<std::function<void(platform::ModalInfo&)>> modalAnswers;
    // Modal windows that opened while no answer was waiting, or that an
    // answer left open (closed at once, so the test goes on and can report them).
    std::vector<platform::ModalInfo> unansweredModals;
    // Every display mode asked for, in order (width, height, frequency).
    std::vector<std::array<int, 3>> displayModeRequests;
    // Every sound asked for, in order.
    std::vector<std::pair<std::string, platform::SoundMode>> soundRequests;
    // Pictures given by name instead of the program's own.
    std::map<QString, QByteArray> pictureOverrides;
    // The sounds asked for also play on the system's sound output.
    bool soundAloud = false;
    // Told of every sound at the moment it is asked for, before it plays; a
    // listening test notes there how far its recording has got.
    std::function<void(const std::string& bareName)> soundAskedFor;

private:
    void noteUnanswered(platform::ModalInfo& info);

    platform::RealSurroundings real_;
};
