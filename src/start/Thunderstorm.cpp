#include "start/Thunderstorm.h"

#include "platform/Platform.h"
#include "platform/Screen.h"
#include "start/StartFormDescription.h"

namespace {

constexpr int kDrawRange = 10;
constexpr int kFirstFlashDraw = 8;  // 8 and 9 flash

}  // namespace

Thunderstorm::Thunderstorm(platform::Platform& platform, platform::PictureElement& lightning,
                           platform::Timer& flashTimer)
    : platform_(platform), lightning_(lightning), flashTimer_(flashTimer)
{
}

void Thunderstorm::hideLightning()
{
    lightning_.setTop(StartFormDescription::kLightningHiddenTop);
}

void Thunderstorm::drawForFlash()
{
    if (platform_.random().below(kDrawRange) < kFirstFlashDraw)
        return;
    lightning_.setTop(StartFormDescription::kLightningFlashTop);
    flashTimer_.setEnabled(true);  // already on: keeps counting
    // Yielding: a thunder still rolling, or a shot or a creak, is not cut off.
    platform_.playSound("gewitter.wav", platform::SoundMode::Yielding);
}

void Thunderstorm::endFlash()
{
    lightning_.setTop(StartFormDescription::kLightningHiddenTop);
    flashTimer_.setEnabled(false);
}
