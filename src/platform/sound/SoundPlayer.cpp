#include "platform/sound/SoundPlayer.h"

#include "platform/sound/SdlSoundOutput.h"
#include "platform/sound/SoundFinder.h"
#include "platform/sound/SoundOutput.h"
#include "platform/sound/WaveFileCheck.h"

namespace platform {

SoundPlayer::SoundPlayer()
    : SoundPlayer(std::make_unique<SdlSoundOutput>(SdlSoundOutput::defaultQuietBeforeClosing,
                                                   SdlSoundOutput::Opening::AtFirstSound),
                  std::make_unique<SoundFinder>(SoundFinder::installedFolders()))
{
}

SoundPlayer::SoundPlayer(std::unique_ptr<SoundOutput> output, std::unique_ptr<SoundFinder> finder)
    : output_(std::move(output)), finder_(std::move(finder))
{
}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::play(const std::string& bareName, SoundMode mode)
{
    if (mode == SoundMode::Yielding && output_->isPlaying())
        return;
    // The new request replaces the sound playing even when its own file
    // cannot be played: silence then takes the old sound's place.
    output_->stop();
    const auto file = finder_->find(bareName);
    if (file && isPlayableWaveFile(*file))
        output_->play(file->string());
}

}  // namespace platform
