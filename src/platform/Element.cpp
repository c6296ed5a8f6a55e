#include "platform/Element.h"

#include "platform/Screen.h"
#include "platform/qt/Convert.h"
#include "platform/qt/Surface.h"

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
    screen_.renameElement(*this, newName);
}

void Element::moveTo(int left, int top)
{
    if (left == rect_.left && top == rect_.top)
        return;
    const Rect old = rect_;
    rect_.left = left;
    rect_.top = top;
    repaintRect(old);
    repaint();
    placeChanged();
}

void Element::resize(int width, int height)
{
    if (width == rect_.width && height == rect_.height)
        return;
    const Rect old = rect_;
    rect_.width = width;
    rect_.height = height;
    repaintRect(old);
    repaint();
    placeChanged();
}

void Element::setVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    repaint();
    stateChanged();
}

void Element::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    stateChanged();
}

void Element::repaint() const
{
    repaintRect(rect_);
}

void Element::repaintRect(const Rect& rect) const
{
    if (surface_)
        surface_->updateArea(toQRect(rect));
}

}  // namespace platform
