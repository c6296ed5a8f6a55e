/*
 * Builds a child surface inside the parent's surface and wraps it as the panel's widget, so the
 * panel is moved and shown like other widget elements.
 */
#include "platform/Panel.h"

#include "platform/Screen.h"
#include "platform/core/Convert.h"
#include "platform/display/ElementWidget.h"
#include "platform/display/Surface.h"

namespace platform {

Panel::Panel(Screen& screen, Surface* parentSurface, const PanelSpec& spec)
    : Element(screen, parentSurface, spec.name, {spec.left, spec.top, spec.width, spec.height}),
      childSurface_(new Surface(screen.platform(), parentSurface, toQColor(spec.background))),
      widget_(std::make_unique<ElementWidget>(*childSurface_))
{
    childSurface_->setGeometry(toQRect(rect()));
    childSurface_->setFocusPolicy(Qt::NoFocus);
    childSurface_->setVisible(spec.visible);
    // The element's own flag starts as true, so a panel created hidden has to bring it in line
    // with its surface.
    if (!spec.visible)
        hide();
}

Panel::~Panel() = default;  // the surface belongs to its parent widget

ElementWidget* Panel::widget() const
{
    return widget_.get();
}

}  // namespace platform
