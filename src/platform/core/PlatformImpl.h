#pragma once
// Everything behind Platform: the application object, the clock, the virtual
// display in its host window, the stack of modal windows and the input gate
// that keeps every window but the active one from taking input.

#include "platform/Platform.h"
#include "platform/core/ModalInfo.h"
#include "platform/core/Surroundings.h"
#include "platform/picture/GifDecodingPool.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

class QApplication;
class QEventLoop;
class QKeyEvent;
class QSocketNotifier;

namespace platform {

class ToolkitWarmUp;
class HostWindow;
class WindowFrame;

class PlatformImpl final : public QObject {
public:
    PlatformImpl(int& argc, char** argv, PlatformOptions options);
    ~PlatformImpl() override;

    Clock& clock() { return *clock_; }
    Random& random() { return random_; }
    const PlatformOptions& options() const { return options_; }
    // The animated pictures' decodings, shared by the elements that show the
    // same picture and made ahead of their first showing.
    GifDecodingPool& gifs() { return gifs_; }

    std::string title;
    void setTitle(const std::string& text);  // also the host window's

    // --- the virtual display ---
    QWidget* display() const { return display_.get(); }
    HostWindow& host() const { return *host_; }
    int setDisplayMode(int width, int height, int frequency);
    int displayFrequency() const;
    QSize displaySize() const;
    void ensureHostShown();
    // The host starts full screen rather than as an ordinary window of the
    // display's size (a windowed start).
    bool showsFullScreen() const;
    // Something under the pointer may have changed: an element moved, showed,
    // hid or changed its state, or a window opened or closed.
    void refreshPointerShape();

    // --- modal windows ---
    // Shows `window` modally and returns when endModal(window) or the end of
    // the program has left its loop. Every other window takes no input meanwhile.
    void runModal(WindowFrame& window, ModalInfo info, QWidget* focus);
    void endModal(const WindowFrame& window);
    WindowFrame* activeWindow() const;
    void showScreenModal(Screen& screen);
    void requestPendingClose(Screen& screen);

    // --- the frame ---
    void runGuarded(const std::function<void()>& step);
    void errorBox(const QString& text);
    Screen* mainWindow = nullptr;
    bool ending() const { return ending_; }
    void quit();
    int exec();
    void routeCloseRequest();
    // The session ends the program: every open window is closed from the
    // top; from now on no box waits for an answer.
    void beginTermination();

    Surroundings& surroundings() const { return *surroundings_; }

private:
    struct ModalEntry {
        WindowFrame* window;
        QEventLoop* loop;
        ModalInfo info;
        QPointer<QWidget> previousFocus;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    // The window icon waits for the first frame: reading its pictures and
    // handing them to the window system would hold that frame up.
    void noteFirstFrame(const QObject* watched, const QEvent& event);
    void showProgramIcon();
    void modalOpened(ModalInfo info);
    void activate(WindowFrame& window, QWidget* focus);
    void installTerminationHandlers();
    // An error during the end of the session: one line on stderr, exit status 1.
    void reportAtSessionEnd(const QString& text);

    PlatformOptions options_;
    std::unique_ptr<ToolkitWarmUp> warmUp_;
    std::unique_ptr<Clock> clock_;
    DisplayMode monitor_;
    Random random_;
    std::unique_ptr<QWidget> display_;
    std::unique_ptr<HostWindow> host_;
    std::vector<ModalEntry> modals_;
    QEventLoop* mainLoop_ = nullptr;
    bool ending_ = false;
    bool hostShown_ = false;
    bool displayInMode_ = false;
    bool terminating_ = false;
    bool firstFrameSeen_ = false;
    int exitStatus_ = 0;
    QSocketNotifier* signalNotifier_ = nullptr;
    std::shared_ptr<Surroundings> surroundings_;
    GifDecodingPool gifs_;
};

WindowFrame* windowOf(QObject* object);

}  // namespace platform
