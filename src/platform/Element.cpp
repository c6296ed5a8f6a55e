/*
 * Keeps an element's place, visibility and enabled state in step with its surface and with the
 * widget it may have. The setters return early when nothing changes; otherwise they store the new
 * value before they update the widget and refresh the pointer shape. Without a surface the state
 * still changes, but no repaint is requested.
 */
#include "platform/Element.h"

#include "platform/Platform.h"
#include "platform/Screen.h"
#include "platform/core/Convert.h"
#include "platform/core/ScreenAccess.h"
#include "platform/core/ScreenFrame.h"
#include "platform/display/DisplayPainter.h"
#include "platform/display/ElementWidget.h"
#include "platform/display/Surface.h"

#include <QWidget>

namespace platform {

Element::Element(Screen& screen, Surface* surface, std::string name, Rect rect)
    : screen_(screen), surface_(surface), name_(std::move(name)), rect_(rect)
{
    if (surface_)
        surface_->addElement(this);
}

Element::~Element()
{
    if (surface_)
        surface_->removeElement(this);
}

void Element::rename(const std::string& newName)
{
    ScreenAccess::renameElement(screen_, *this, newName);
}

void Element::moveTo(int left, int top)
{
    setRect({left, top, width(), height()});
}

void Element::resize(int width, int height)
{
    setRect({left(), top(), width, height});
}

void Element::setRect(const Rect& rect)
{
    if (toQRect(rect) == toQRect(this->rect()))
        return;
    // Both areas need repainting: a move from left 10 to left 50 must clear the place at 10 as
    // well as draw at 50.
    const Rect old = rect_;
    rect_ = rect;
    repaintRect(old);
    repaint();
    placeChanged();
    noteChangeUnderPointer();
}

void Element::placeChanged()
{
    if (const ElementWidget* own = widget())
        own->widget().setGeometry(toQRect(rect()));
}

void Element::stateChanged()
{
    if (const ElementWidget* own = widget()) {
        own->widget().setVisible(visible_);
        own->widget().setEnabled(enabled_);
    }
}

void Element::setVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    // Needed on hiding too, so that what lies beneath is drawn again; the request goes by the
    // rectangle, not by visible_.
    repaint();
    stateChanged();
    noteChangeUnderPointer();
}

void Element::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    stateChanged();
    noteChangeUnderPointer();
}

void Element::noteChangeUnderPointer() const
{
    frame::refreshPointerShape(screen_.platform());
}

void Element::repaint() const
{
    repaintRect(rect());
}

void Element::repaintPart(int x, int y, int width, int height) const
{
    // Counts from the element's top-left corner, unclipped: at (40, 70), part (2, 3) starts at
    // (42, 73).
    repaintRect({left() + x, top() + y, width, height});
}

void Element::repaintRect(const Rect& rect) const
{
    if (surface_)
        frame::displayPainter(screen_.platform()).repaint(*surface_, toQRect(rect));
}

}  // namespace platform
