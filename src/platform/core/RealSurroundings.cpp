/*
 * Answers the platform's questions from Qt and the system. Pictures are read from the resources
 * compiled into the executable, and the display mode from the primary screen. The sound player is
 * the one state that changes: the first frame or an earlier sound makes it, and later calls reuse
 * it.
 */
#include "platform/core/RealSurroundings.h"

#include "platform/time/RealClock.h"

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

namespace platform {

std::optional<QByteArray> embeddedPicture(const QString& name)
{
    // "game/hase7.gif" is opened as ":/pictures/game/hase7.gif"; an empty resource gives an empty
    // array, not nullopt.
    QFile file(QStringLiteral(":/pictures/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

RealSurroundings::RealSurroundings(std::optional<LocalDate> today) : today_(today) {}
RealSurroundings::~RealSurroundings() = default;

std::unique_ptr<Clock> RealSurroundings::makeClock()
{
    return std::make_unique<RealClock>(today_);
}

DisplayMode RealSurroundings::monitor() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the program still shows its own display, at its own size.
    if (!screen)
        return {800, 600, -1};
    // Adding 0.5 before the cast rounds to the nearest whole rate: 59.94 gives 60, where the cast
    // alone would give 59.
    return {screen->size().width(), screen->size().height(), static_cast<int>(screen->refreshRate() + 0.5)};
}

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

void RealSurroundings::shellOpen(const std::string& target)
{
    // The desktop's own handler opens it; no shell stands in between.
    QDesktopServices::openUrl(QUrl(QString::fromStdString(target)));
}

}  // namespace platform
