/*
 * Draws its elements through DisplayPainter and turns mouse and tooltip events into calls on the
 * element found at the point. Presses, releases, the cursor and hints share one search, elementAt,
 * so they agree on what lies on top. A click takes two events: a left press stores the element in
 * pressed_, and a left release over the same one calls its onClick. Elements are held as bare
 * pointers, so each must be removed before it is destroyed.
 */
#include "platform/display/Surface.h"

#include "platform/Element.h"
#include "platform/Platform.h"
#include "platform/core/Convert.h"
#include "platform/core/ElementAccess.h"
#include "platform/core/ScreenFrame.h"
#include "platform/display/DisplayPainter.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace platform {
namespace {

MouseButton toMouseButton(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        return MouseButton::Right;
    if (button == Qt::MiddleButton)
        return MouseButton::Middle;
    return MouseButton::Left;
}

}  // namespace

Surface::Surface(Platform& platform, QWidget* parent, QColor background)
    : QWidget(parent), platform_(platform), background_(background)
{
    // Texts, links and pictures take no focus: a click on them leaves it on
    // the window's button. The platform gives the surface the keyboard only
    // in a window that has nothing else to take it.
    setFocusPolicy(Qt::NoFocus);
    // Qt erases nothing beneath an opaque widget, so each paint must cover its whole region.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Surface::addElement(Element* element)
{
    elements_.push_back(element);
}

void Surface::removeElement(const Element* element)
{
    std::erase(elements_, element);
    // Otherwise the coming release would compare and use a pointer to an element that is gone.
    if (pressed_ == element)
        pressed_ = nullptr;
}

void Surface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    DisplayPainter::paintSurface(*this, painter, event->region().intersected(rect()));
}

Element* Surface::elementAt(QPoint point) const
{
    // Searched backwards, since the element drawn last lies on top.
    const auto found = std::find_if(elements_.rbegin(), elements_.rend(), [&](Element* e) {
        return e->visible() && e->enabled() && ElementAccess::hitTest(*e, point.x(), point.y());
    });
    return found == elements_.rend() ? nullptr : *found;
}

void Surface::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    Element* element = elementAt(point);
    // A press of another button forgets a left press still held, so its release gives no click.
    pressed_ = event->button() == Qt::LeftButton ? element : nullptr;
    if (!element || !element->onMouseDown)
        return;
    const MouseEvent press{toMouseButton(event->button()), point.x() - element->left(),
                           point.y() - element->top(), point.x(), point.y()};
    // The copy stays alive even if the handler replaces onMouseDown or destroys the element.
    auto handler = element->onMouseDown;
    frame::runGuarded(platform_, [&] { handler(press); });
}

void Surface::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Cleared before the handler runs, so an event loop inside it starts without an old press.
    Element* pressed = std::exchange(pressed_, nullptr);
    if (!pressed || elementAt(event->position().toPoint()) != pressed || !pressed->onClick)
        return;
    auto handler = pressed->onClick;
    frame::runGuarded(platform_, [&] { handler(); });
}

Qt::CursorShape Surface::cursorAt(QPoint point) const
{
    const Element* element = elementAt(point);
    return element ? toQtCursor(element->cursor()) : Qt::ArrowCursor;
}

bool Surface::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const Element* element = elementAt(help->pos());
        if (element && !element->hint().empty())
            QToolTip::showText(help->globalPos(), toQString(element->hint()), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

}  // namespace platform
