#pragma once
// The surroundings of a real run: the system's clock (on a fixed date when the
// user gave one), the primary monitor, the pictures embedded in the executable,
// decoded ahead in the background, the system's sound output, the desktop's
// handler for addresses, and a user who answers boxes with mouse and keys.

#include "platform/core/Surroundings.h"

#include <memory>

namespace platform {

// A picture embedded in the executable; none when it has no such picture.
std::optional<QByteArray> embeddedPicture(const QString& name);

class RealSurroundings final : public Surroundings {
public:
    // `today`, when given, is the date the clock gives for the whole run.
    explicit RealSurroundings(std::optional<LocalDate> today = std::nullopt);
    ~RealSurroundings() override;

    std::unique_ptr<Clock> makeClock() override;
    DisplayMode monitor() const override;
    bool allowsDisplayMode(int, int, int) override { return true; }
    std::optional<QByteArray> picture(const QString& name) const override;
    GifDecodingPool::When pictureDecoding() const override { return GifDecodingPool::When::Ahead; }
    void playSound(const std::string& bareName, SoundMode mode) override;
    void shellOpen(const std::string& target) override;
    // Gets the sound system ready, so that the first sound is as quick as the rest.
    void firstFrameShown() override;
    void modalOpened(ModalInfo&) override {}

private:
    std::optional<LocalDate> today_;
    std::unique_ptr<SoundPlayer> sound_;  // made after the first frame, or for an earlier sound
};

}  // namespace platform
