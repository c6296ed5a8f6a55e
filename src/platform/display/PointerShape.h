#pragma once
// The pointer's shape over the virtual display. The display lies in one
// graphics proxy, and shapes that widgets set inside a proxy never reach the
// view, so the view's shape is worked out here: that of the topmost shown and
// enabled element under the pointer, in the window that takes input; the
// arrow anywhere else. It is worked out again when the pointer moves and
// whenever something under a still pointer may have changed.

#include <QPoint>
#include <functional>

class QGraphicsProxyWidget;
class QGraphicsView;
class QWidget;

namespace platform {

class WindowFrame;

class PointerShape {
public:
    PointerShape(QGraphicsView& view, QGraphicsProxyWidget& proxy);

    // The window that takes input now; every other shows the arrow.
    std::function<WindowFrame*()> activeWindow;

    // The pointer at a point of the view's viewport, or gone from it;
    // refresh() then shows the shape.
    void pointerAt(QPoint viewportPoint);
    void pointerEntered(QPoint viewportPoint);
    void pointerLeft();
    // Shows the shape for what lies under the pointer now.
    void refresh();

private:
    Qt::CursorShape shapeAt(QPoint displayPoint) const;

    QGraphicsView& view_;
    QGraphicsProxyWidget& proxy_;
    QPoint pointer_;
    bool pointerInView_ = false;
};

}  // namespace platform
