#include "platform/core/RealSurroundings.h"

#include <QFile>

namespace platform {

std::optional<QByteArray> embeddedPicture(const QString& name)
{
    QFile file(QStringLiteral(":/pictures/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

RealSurroundings::RealSurroundings() = default;
RealSurroundings::~RealSurroundings() = default;

std::optional<QByteArray> RealSurroundings::picture(const QString& name) const
{
    return embeddedPicture(name);
}

void RealSurroundings::firstFrameShown()
{
    if (!sound_)
        sound_ = std::make_unique<SoundPlayer>();
}

void RealSurroundings::playSound(const std::string& bareName, SoundMode mode)
{
    if (!sound_)
        sound_ = std::make_unique<SoundPlayer>();
    sound_->play(bareName, mode);
}

}  // namespace platform
