#include "platform/display/DirectDrawing.h"

#include "platform/display/Surface.h"

#include <QWidget>

namespace platform {
namespace {

bool shownChild(const QObject* object)
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget && !widget->isWindow() && widget->isVisible();
}

// The topmost shown child of `parent` that holds all of `area` (in the
// parent's coordinates). Returns `parent` itself when no child touches the
// area, and nullptr when a child covers only part of it.
QWidget* widgetHolding(QWidget& parent, const QRect& area)
{
    const QObjectList& children = parent.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!shownChild(*it))
            continue;
        auto* child = static_cast<QWidget*>(*it);
        if (child->geometry().contains(area))
            return child;
        // Above whatever holds the rest, or over the parent's own drawing.
        if (child->geometry().intersects(area))
            return nullptr;
    }
    return &parent;
}

}  // namespace

Surface* surfaceShowingAlone(QWidget& display, const QRect& area)
{
    if (area.isEmpty() || !display.rect().contains(area))
        return nullptr;
    QWidget* current = &display;
    QRect inCurrent = area;
    for (;;) {
        QWidget* holder = widgetHolding(*current, inCurrent);
        if (!holder)
            return nullptr;
        if (holder == current)
            break;
        inCurrent.translate(-holder->pos());
        current = holder;
    }
    return current == &display ? nullptr : dynamic_cast<Surface*>(current);
}

}  // namespace platform
