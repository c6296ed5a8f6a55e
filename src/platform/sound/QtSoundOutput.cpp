#include "platform/sound/QtSoundOutput.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QUrl>

namespace platform {

void QtSoundOutput::play(const std::string& path)
{
    stop();
    // Without a device an effect would wait for one for ever and report
    // itself playing all along, which would silence every yielding request.
    if (QMediaDevices::defaultAudioOutput().isNull())
        return;
    current_ = &effectFor(QString::fromStdString(path));
    current_->play();
}

bool QtSoundOutput::isPlaying() const
{
    // An effect loads its file in the background; a sound asked for counts as
    // playing from the request on, not only once its samples are ready.
    return current_ != nullptr
           && (current_->isPlaying() || current_->status() == QSoundEffect::Loading);
}

void QtSoundOutput::stop()
{
    if (current_ != nullptr)
        current_->stop();
    current_ = nullptr;
}

QSoundEffect& QtSoundOutput::effectFor(const QString& path)
{
    auto& effect = effects_[path];
    // An effect that failed to load stays failed; a fresh one gives a file
    // that has since been replaced its chance.
    if (!effect || effect->status() == QSoundEffect::Error) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(path));
        ++effectsMade_;
    }
    return *effect;
}

}  // namespace platform
