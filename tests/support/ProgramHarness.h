#pragma once
// Drives the real program on the real platform in a world of the test's:
// offscreen in a window of its own, on the virtual clock, with input given at
// display coordinates through the real view and modal windows answered from
// inside their nested loops.
//
//   ProgramHarness h;                       // data.pac in a fresh folder
//   h.answerNext([](ModalInfo& box) { ...; box.accept(); });
//   h.start();                              // creates the screens, shows the main window
//   h.press(330, 450); h.advance(1000);
//   QImage display = h.grab();

#include "main/Program.h"
#include "platform/Platform.h"
#include "platform/core/ModalInfo.h"
#include "support/TestSurroundings.h"

#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace platform {
class PlatformImpl;
}

struct HarnessOptions {
    TestWorld world;            // the clock, the monitor, the pictures' decoding, the wait for a box left open
    bool writeInfoFlag = true;  // a data.pac that says the info dialog was shown
    bool soundAloud = false;    // the sounds asked for also play on the system's sound output
};

class ProgramHarness {
public:
    explicit ProgramHarness(HarnessOptions options = {});
    ~ProgramHarness();

    void start();  // the program's start-up: title, screens, main window
    platform::Platform& platform() { return *platform_; }
    platform::PlatformImpl& impl();
    // What the program asked of the world around it, and the pictures a test gives it.
    TestSurroundings& surroundings() { return *surroundings_; }
    // The program's clock, which moves only when the test advances it.
    platform::VirtualClock& clock() { return surroundings_->clock(); }
    Program& program() { return *program_; }

    void advance(platform::Millis milliseconds);
    platform::Millis now();

    // Mouse and keys at display coordinates, through the host window's view.
    void press(int x, int y, Qt::MouseButton button = Qt::LeftButton);
    void release(int x, int y, Qt::MouseButton button = Qt::LeftButton);
    void click(int x, int y, Qt::MouseButton button = Qt::LeftButton);
    // A click as the window system delivers it, to the window: the
    // application finds the widget under the pointer itself.
    void clickThroughWindow(int x, int y);
    // Moves the pointer there with no button held, as the window system does.
    void moveTo(int x, int y);
    // The pointer's shape that the view shows where the pointer is.
    Qt::CursorShape pointerShape();
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString& text);

    QImage grab();  // the whole display as an image, one pixel per display pixel
    QRgb pixel(int x, int y) { return grab().pixel(x, y); }

    // The next modal window to open (box, prompt or screen) is handed to
    // `answer` from inside its loop; answers are used in order.
    void answerNext(std::function<void(platform::ModalInfo&)> answer);
    // Modal windows that opened with no answer waiting (closed at once).
    const std::vector<platform::ModalInfo>& unanswered();
    int pendingAnswers();

    // The folder that holds data.pac for this run.
    QString settingsFolder() const { return folder_.path(); }
    QString dataPac() const;

    // Sends the close request of the window system to the host window.
    void requestHostClose();

    // Where a display point lies in the host window's view.
    QPoint viewPoint(int x, int y);

private:
    QTemporaryDir folder_;
    std::shared_ptr<TestSurroundings> surroundings_;
    std::unique_ptr<platform::Platform> platform_;
    std::unique_ptr<Program> program_;
};
