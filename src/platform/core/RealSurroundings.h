#pragma once
// The surroundings of a real run: the pictures embedded in the executable, the
// system's sound output, and a user who answers boxes with mouse and keys.

#include "platform/core/Surroundings.h"

#include <memory>

namespace platform {

// A picture embedded in the executable; none when it has no such picture.
std::optional<QByteArray> embeddedPicture(const QString& name);

class RealSurroundings final : public Surroundings {
public:
    RealSurroundings();
    ~RealSurroundings() override;

    std::optional<QByteArray> picture(const QString& name) const override;
    void playSound(const std::string& bareName, SoundMode mode) override;
    // Gets the sound system ready, so that the first sound is as quick as the rest.
    void firstFrameShown() override;
    void displayModeRequested(int, int, int) override {}
    void modalOpened(ModalInfo&) override {}
    void modalLeftOpen(ModalInfo& info) override { info.reject(); }

private:
    std::unique_ptr<SoundPlayer> sound_;  // made after the first frame, or for an earlier sound
};

}  // namespace platform
