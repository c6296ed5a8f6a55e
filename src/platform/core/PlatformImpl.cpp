#include "platform/core/PlatformImpl.h"

#include "platform/Error.h"
#include "platform/InstallLayout.h"
#include "platform/Screen.h"
#include "platform/core/Convert.h"
#include "platform/core/RealSurroundings.h"
#include "platform/core/SessionBus.h"
#include "platform/core/ToolkitWarmUp.h"
#include "platform/display/HostWindow.h"
#include "platform/sound/StreamIdentity.h"
#include "platform/windows/MessageBoxWindow.h"
#include "platform/windows/ScreenWindow.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

namespace platform {
namespace {

// The one display mode the program asks for.
const QSize programDisplaySize(800, 600);

QApplication& application(int& argc, char** argv)
{
    // One application object per process; tests create many platforms in turn.
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *existing;
    // Through XWayland, Qt's XInput2 handling loses every click in some runs
    // until the window first changes; X's own pointer events are all the
    // program needs. Children the program starts do not inherit it.
    const bool throughXWayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        && !qEnvironmentVariableIsSet("QT_XCB_NO_XI2");
    if (throughXWayland)
        qputenv("QT_XCB_NO_XI2", "1");
    StreamIdentity::reserveEnvironment();
    refuseSessionBusAutolaunch();
    auto* app = new QApplication(argc, argv);
    if (throughXWayland)
        qunsetenv("QT_XCB_NO_XI2");
    // The window system names the program by its desktop entry (the
    // Wayland app ID), so the dock shows the entry's name and icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopEntryName));
    return *app;
}

// Dialogs, boxes and the list in the classic desktop look the program was
// made for, whatever the user's desktop theme is.
void useClassicLook(QApplication& app)
{
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        app.setStyle(style);
    const QColor face(212, 208, 200);
    QPalette palette(face);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(10, 36, 106));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    app.setPalette(palette);
    // The boxes and the prompt in the dialogs' own face and size.
    app.setFont(toQFont(Font{}));
}

constexpr int kBadMode = -2;  // the code a display gives for a mode it cannot run

// The world the options name, or the real one.
std::shared_ptr<Surroundings> surroundingsOf(const PlatformOptions& options)
{
    if (options.surroundings)
        return options.surroundings;
    return std::make_shared<RealSurroundings>(options.today);
}

// The program's icon in every size the artwork offers, for the window system
// to pick from.
QIcon programIcon()
{
    QIcon icon;
    for (const char* name : {"MAINICON.png", "MAINICON-64.png", "MAINICON-128.png", "MAINICON-256.png"}) {
        const QString path = QStringLiteral(":/pictures/icons/") + QLatin1String(name);
        if (QFile::exists(path))
            icon.addFile(path);
    }
    return icon;
}

}  // namespace

WindowFrame* windowOf(QObject* object)
{
    for (; object; object = object->parent()) {
        if (object->property("whWindow").toBool())
            return static_cast<WindowFrame*>(object);
    }
    return nullptr;
}

PlatformImpl::PlatformImpl(int& argc, char** argv, PlatformOptions options)
    : options_(std::move(options)),
      surroundings_(surroundingsOf(options_)),
      gifs_(surroundings_->pictureDecoding())
{
    QApplication& app = application(argc, argv);
    warmUp_ = std::make_unique<ToolkitWarmUp>();
    app.setQuitOnLastWindowClosed(false);
    useClassicLook(app);
    clock_ = surroundings_->makeClock();
    monitor_ = surroundings_->monitor();

    display_ = std::make_unique<QWidget>();
    display_->setAutoFillBackground(true);
    QPalette displayPalette = display_->palette();
    displayPalette.setColor(QPalette::Window, Qt::black);  // only the bars and the desktop
    display_->setPalette(displayPalette);
    display_->resize(monitor_.width, monitor_.height);
    host_ = std::make_unique<HostWindow>(display_.get());
    host_->onCloseRequest = [this] { routeCloseRequest(); };
    host_->pointerShape().activeWindow = [this] { return activeWindow(); };
    app.installEventFilter(this);
    installTerminationHandlers();
    // Full screen, the window's size does not wait for the display's, so it
    // is mapped now: the window manager's answer comes while the screens are
    // being built instead of after.
    if (showsFullScreen())
        ensureHostShown();
}

PlatformImpl::~PlatformImpl()
{
    QCoreApplication::instance()->removeEventFilter(this);
    surroundings_.reset();
    host_.reset();  // the scene's proxy owns the display widget
    (void)display_.release();
}

void PlatformImpl::noteFirstFrame(const QObject* watched, const QEvent& event)
{
    if (firstFrameSeen_ || event.type() != QEvent::Paint || watched != host_->viewport())
        return;
    firstFrameSeen_ = true;
    // Once this paint has gone out to the window system.
    QTimer::singleShot(0, this, [this] {
        showProgramIcon();
        surroundings_->firstFrameShown();
    });
}

void PlatformImpl::showProgramIcon()
{
    if (const QIcon icon = programIcon(); !icon.isNull()) {
        QApplication::setWindowIcon(icon);
        host_->setWindowIcon(icon);
    }
}

int PlatformImpl::setDisplayMode(int width, int height, int frequency)
{
    if (!surroundings_->allowsDisplayMode(width, height, frequency))
        return kBadMode;
    const bool program = QSize(width, height) == programDisplaySize && frequency == 60;
    const bool monitor = width == monitor_.width && height == monitor_.height
        && (frequency == monitor_.frequency || frequency == -1);
    if (!program && !monitor)
        return kBadMode;
    displayInMode_ = program;
    display_->resize(width, height);
    host_->displayResized();
    return 0;
}

int PlatformImpl::displayFrequency() const
{
    return displayInMode_ ? 60 : monitor_.frequency;
}

QSize PlatformImpl::displaySize() const
{
    return display_->size();
}

void PlatformImpl::setTitle(const std::string& text)
{
    title = text;
    host_->setWindowTitle(QString::fromStdString(text));
}

bool PlatformImpl::showsFullScreen() const
{
    return options_.fullScreen;
}

void PlatformImpl::ensureHostShown()
{
    if (hostShown_)
        return;
    hostShown_ = true;
    if (showsFullScreen()) {
        // The start screen switches the display to the program's mode at
        // once, before anyone can leave full screen.
        host_->showFullScreenFirst(programDisplaySize);
    } else {
        host_->resize(displaySize());
        host_->show();
    }
    host_->displayResized();
}

void PlatformImpl::refreshPointerShape()
{
    host_->pointerShape().refresh();
}

void PlatformImpl::runGuarded(const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception& error) {
        errorBox(QString::fromStdString(error.what()) + QLatin1Char('.'));
    }
}

void PlatformImpl::errorBox(const QString& text)
{
    if (terminating_) {
        reportAtSessionEnd(text);
        return;
    }
    MessageBoxWindow box(display_.get(), QString::fromStdString(title), text, true);
    box.runIn(*this, ModalKind::ErrorBox);
}

void PlatformImpl::quit()
{
    ending_ = true;
    for (const ModalEntry& entry : modals_)
        entry.loop->exit();
    if (mainLoop_)
        mainLoop_->exit();
}

int PlatformImpl::exec()
{
    if (ending_)
        return exitStatus_;
    QEventLoop loop;
    mainLoop_ = &loop;
    loop.exec();
    mainLoop_ = nullptr;
    return exitStatus_;
}

}  // namespace platform
