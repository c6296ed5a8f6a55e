#pragma once
// The one real window of the program. It shows the virtual display scaled to
// fit, aspect kept, with black bars; F11 and Alt+Enter switch between full
// screen and an ordinary window. A close request of the window system is
// handed to the program instead of closing the window.

#include <QGraphicsView>
#include <functional>

class QGraphicsProxyWidget;

namespace platform {

class HostWindow final : public QGraphicsView {
public:
    explicit HostWindow(QWidget* display);

    void displayResized();
    void toggleFullScreen();
    QGraphicsProxyWidget* proxy() const { return proxy_; }

    std::function<void()> onCloseRequest;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fitDisplay();

    QGraphicsProxyWidget* proxy_;
};

}  // namespace platform
