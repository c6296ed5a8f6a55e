#pragma once
// The one real window of the program. It shows the virtual display scaled to
// fit, aspect kept, with black bars; F11 and Alt+Enter switch between full
// screen and an ordinary window: the first time at the largest whole multiple
// of the display that fits the screen, later at the size and place the user
// gave the window (where the compositor places windows, as on Wayland, only
// the size). A close request of the window system is handed to the
// program instead of closing the window. What the window shows is drawn by
// its DisplayPainter.

#include "platform/display/DisplayPainter.h"
#include "platform/display/PointerShape.h"

#include <QGraphicsView>
#include <functional>
#include <memory>
#include <optional>

class QGraphicsProxyWidget;

namespace platform {

class HostWindow final : public QGraphicsView {
public:
    explicit HostWindow(QWidget* display);

    void displayResized();
    void toggleFullScreen();
    // Shows the window full screen for the first time; its first windowed
    // size is the rule's for a display of `display`'s size.
    void showFullScreenFirst(const QSize& display);
    QGraphicsProxyWidget* proxy() const { return proxy_; }
    PointerShape& pointerShape() { return *pointerShape_; }
    const DisplayPainter& painter() const { return *painter_; }

    std::function<void()> onCloseRequest;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    void fitDisplay();
    void leaveFullScreen();
    QRect windowedPlace(const QSize& display) const;
    QRect availableArea() const;
    static bool compositorPlacesWindows();
    bool notePointer(const QEvent& event);

    QGraphicsProxyWidget* proxy_;
    std::unique_ptr<PointerShape> pointerShape_;
    std::unique_ptr<DisplayPainter> painter_;
    std::optional<QRect> windowedPlace_;  // where the user had the window
    bool watchesExposure_ = false;
};

}  // namespace platform
