#include "support/ProgramHarness.h"

#include "platform/core/PlatformAccess.h"
#include "platform/display/HostWindow.h"
#include "platform/time/VirtualClock.h"

#include <QFile>
#include <QTest>

namespace {

// Qt needs argc and argv to outlive the application object, so these have static storage; the list
// ends in a null pointer as main's does.
int fakeArgc = 1;
char fakeName[] = "wiebolds-halloween-tests";
char* fakeArgv[] = {fakeName, nullptr};

}  // namespace

ProgramHarness::ProgramHarness(HarnessOptions options)
    : surroundings_(std::make_shared<TestSurroundings>(options.world))
{
    // A test that pressed and never released leaves the button held for the
    // test library; this program starts with no button held.
    QTestPrivate::qtestMouseButtons = Qt::NoButton;
    surroundings_->soundAloud = options.soundAloud;
    if (options.writeInfoFlag) {
        QFile file(dataPac());
        file.open(QIODevice::WriteOnly);
        file.write("[settings]\r\ninfo=1\r\n");
    }
    platform::PlatformOptions run;
    run.fullScreen = false;  // a window of the display's own size, whatever the offscreen screen is
    run.settingsFolder = folder_.path().toStdString();
    run.surroundings = surroundings_;
    platform_ = std::make_unique<platform::Platform>(fakeArgc, fakeArgv, run);
    program_ = std::make_unique<Program>(*platform_);
}

ProgramHarness::~ProgramHarness()
{
    // The program was built on a reference to the platform, so it must go first. The temporary
    // folder is a member and outlasts both.
    program_.reset();
    platform_.reset();
}

void ProgramHarness::start()
{
    program_->start();
    QCoreApplication::processEvents();
}

platform::PlatformImpl& ProgramHarness::impl()
{
    return platform::PlatformAccess::impl(*platform_);
}

void ProgramHarness::advance(platform::Millis milliseconds)
{
    clock().advance(milliseconds);
}

platform::Millis ProgramHarness::now()
{
    return impl().clock().now();
}

QPoint ProgramHarness::viewPoint(int x, int y)
{
    auto& host = impl().host();
    // The result is in viewport coordinates and is worked out anew at each call, so it still fits
    // after the host window was resized.
    return host.mapFromScene(QPointF(x, y));
}

void ProgramHarness::press(int x, int y, Qt::MouseButton button)
{
    QTest::mousePress(impl().host().viewport(), button, {}, viewPoint(x, y));
    QCoreApplication::processEvents();
}

void ProgramHarness::release(int x, int y, Qt::MouseButton button)
{
    QTest::mouseRelease(impl().host().viewport(), button, {}, viewPoint(x, y));
    QCoreApplication::processEvents();
}

void ProgramHarness::click(int x, int y, Qt::MouseButton button)
{
    press(x, y, button);
    // The press has been handled, with the events it posted, before the release is sent; the point
    // is mapped again in case the view changed meanwhile.
    release(x, y, button);
}

void ProgramHarness::clickThroughWindow(int x, int y)
{
    auto& host = impl().host();
    // The event goes to the native window, so the viewport point must first be shifted by the
    // viewport's place inside the host.
    const QPoint at = host.viewport()->mapTo(&host, viewPoint(x, y));
    QTest::mouseClick(host.windowHandle(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

void ProgramHarness::moveTo(int x, int y)
{
    // Through the window, so the application sees the pointer enter and move
    // as it would from the window system. Qt drops a move to the place where
    // it saw the pointer last (in an earlier test, too), so it comes from
    // the pixel above.
    auto& host = impl().host();
    const QPoint target = host.viewport()->mapTo(&host, viewPoint(x, y));
    QTest::mouseMove(host.windowHandle(), target - QPoint(0, 1));
    QTest::mouseMove(host.windowHandle(), target);
    QCoreApplication::processEvents();
}

Qt::CursorShape ProgramHarness::pointerShape()
{
    // Events still waiting may change the cursor, so they are handled before it is read.
    QCoreApplication::processEvents();
    return impl().host().viewport()->cursor().shape();
}

void ProgramHarness::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(impl().host().viewport(), key, modifiers);
    QCoreApplication::processEvents();
}

void ProgramHarness::type(const QString& text)
{
    QTest::keyClicks(impl().host().viewport(), text);
    QCoreApplication::processEvents();
}

QImage ProgramHarness::grab()
{
    QCoreApplication::processEvents();
    // One fixed format gives every test the same pixel layout; RGB32 pixels read back with an
    // alpha byte of 0xff, so colour checks mask it out.
    return impl().display()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void ProgramHarness::answerNext(std::function<void(platform::ModalInfo&)> answer)
{
    surroundings_->modalAnswers.push_back(std::move(answer));
}

const std::vector<platform::ModalInfo>& ProgramHarness::unanswered()
{
    return surroundings_->unansweredModals;
}

int ProgramHarness::pendingAnswers()
{
    return static_cast<int>(surroundings_->modalAnswers.size());
}

QString ProgramHarness::dataPac() const
{
    return folder_.filePath(QStringLiteral("data.pac"));
}

void ProgramHarness::requestHostClose()
{
    impl().host().close();
    QCoreApplication::processEvents();
}
