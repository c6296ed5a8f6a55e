#include "platform/display/PointerShape.h"

#include "platform/core/PlatformImpl.h"
#include "platform/display/Surface.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsView>

namespace platform {

PointerShape::PointerShape(QGraphicsView& view, QGraphicsProxyWidget& proxy)
    : view_(view), proxy_(proxy)
{
}

void PointerShape::pointerAt(QPoint viewportPoint)
{
    pointer_ = viewportPoint;
    pointerInView_ = true;
}

// An enter that follows moves inside the view is a late echo of the pointer
// coming in, with a place that may be stale; the moves know better.
void PointerShape::pointerEntered(QPoint viewportPoint)
{
    if (!pointerInView_)
        pointerAt(viewportPoint);
}

void PointerShape::pointerLeft()
{
    pointerInView_ = false;
}

void PointerShape::refresh()
{
    if (!pointerInView_)
        return;
    const QPointF onDisplay = proxy_.mapFromScene(view_.mapToScene(pointer_));
    const Qt::CursorShape shape = shapeAt(onDisplay.toPoint());
    if (view_.viewport()->cursor().shape() != shape)
        view_.viewport()->setCursor(shape);
}

Qt::CursorShape PointerShape::shapeAt(QPoint displayPoint) const
{
    QWidget* display = proxy_.widget();
    QWidget* under = display ? display->childAt(displayPoint) : nullptr;
    if (!under)
        return Qt::ArrowCursor;
    const WindowFrame* window = windowOf(under);
    if (!window || !activeWindow || window != activeWindow())
        return Qt::ArrowCursor;
    if (const auto* surface = dynamic_cast<const Surface*>(under))
        return surface->cursorAt(surface->mapFrom(display, displayPoint));
    // A widget of its own (an edit field's text cursor) or the arrow it inherits.
    return under->cursor().shape();
}

}  // namespace platform
