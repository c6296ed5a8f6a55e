/*
 * Forwards the program's requests to PlatformImpl, turning standard strings into Qt ones on the
 * way. Boxes and prompts are built on the stack for one run each and are gone when the call
 * returns. The main window has a fixed order: setMainWindow first, then showMainWindow, which runs
 * the show step before anything of the window is seen.
 */
#include "platform/Platform.h"

#include "platform/Screen.h"
#include "platform/core/PlatformImpl.h"
#include "platform/core/ScreenAccess.h"
#include "platform/core/Surroundings.h"
#include "platform/profile/SettingsLocation.h"
#include "platform/windows/MessageBoxWindow.h"
#include "platform/windows/PromptWindow.h"
#include "platform/windows/ScreenWindow.h"

#include <QCoreApplication>
#include <QDir>

namespace platform {

Platform::Platform(int& argc, char** argv, PlatformOptions options)
    : impl_(std::make_unique<PlatformImpl>(argc, argv, std::move(options)))
{
}

Platform::~Platform() = default;

Clock& Platform::clock() { return impl_->clock(); }
Random& Platform::random() { return impl_->random(); }

void Platform::setApplicationTitle(const std::string& title)
{
    impl_->setTitle(title);
    // Qt keeps an application name of its own, so the title is set in both places.
    QCoreApplication::setApplicationName(QString::fromStdString(title));
}

const std::string& Platform::applicationTitle() const { return impl_->title; }

int Platform::setDisplayMode(int width, int height, int frequency)
{
    return impl_->setDisplayMode(width, height, frequency);
}

int Platform::displayFrequency() const { return impl_->displayFrequency(); }
int Platform::primaryDisplayWidth() const { return impl_->displaySize().width(); }
int Platform::primaryDisplayHeight() const { return impl_->displaySize().height(); }

void Platform::messageBox(const std::string& text)
{
    MessageBoxWindow box(impl_->display(), QString::fromStdString(impl_->title),
                         QString::fromStdString(text), false);
    box.runIn(*impl_, ModalKind::MessageBox);
}

void Platform::errorBox(const std::string& text)
{
    impl_->errorBox(QString::fromStdString(text) + QLatin1Char('.'));
}

NamePromptResult Platform::namePrompt(const std::string& caption, const std::string& prompt,
                                      const std::string& initialText,
                                      std::function<bool(const std::string&)> accepts,
                                      const std::string& refusalHint)
{
    // The window takes over the accepts function and lives until runIn has returned the result.
    PromptWindow window(impl_->display(), QString::fromStdString(caption),
                        QString::fromStdString(prompt), QString::fromStdString(initialText),
                        std::move(accepts), QString::fromStdString(refusalHint));
    return window.runIn(*impl_);
}

void Platform::playSound(const std::string& bareName, SoundMode mode)
{
    impl_->surroundings().playSound(bareName, mode);
}

void Platform::shellOpen(const std::string& target)
{
    impl_->surroundings().shellOpen(target);
}

std::string Platform::settingsFilePath(const std::string& fileName) const
{
    // Without a folder in the options, the free function of the same name decides; the qualifier
    // is needed because this method would hide it. With the folder "/tmp/run", "data.pac" becomes
    // "/tmp/run/data.pac".
    if (impl_->options().settingsFolder.empty())
        return platform::settingsFilePath(fileName);
    const QString folder = QString::fromStdString(impl_->options().settingsFolder);
    return QDir(folder).filePath(QString::fromStdString(fileName)).toStdString();
}

// Keeps a plain pointer without owning the screen, so the screen must outlive its use here.
void Platform::setMainWindow(Screen& screen) { impl_->mainWindow = &screen; }

void Platform::showMainWindow()
{
    // Dereferenced without a check: a main window must have been set before.
    Screen* screen = impl_->mainWindow;
    ScreenAccess::runShowStep(*screen);
    impl_->ensureHostShown();
    // The run may already be ending by now, for example when the show step called quit(); the
    // window then stays unshown.
    if (impl_->ending())
        return;
    ScreenWindow& window = ScreenAccess::window(*screen);
    window.show();
    // Goes to the bottom of its siblings, so windows that are already open stay above it.
    window.lower();
    window.client()->setFocus();
    // The window may have appeared under a pointer that did not move, so no mouse event would
    // update the shape.
    impl_->refreshPointerShape();
}

int Platform::exec() { return impl_->exec(); }
void Platform::quit() { impl_->quit(); }
bool Platform::isEnding() const { return impl_->ending(); }

}  // namespace platform
