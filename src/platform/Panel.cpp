#include "platform/Panel.h"

#include "platform/Screen.h"
#include "platform/qt/Convert.h"
#include "platform/qt/Surface.h"

namespace platform {

Panel::Panel(Screen& screen, Surface* parentSurface, const PanelSpec& spec)
    : Element(screen, parentSurface, spec.name, {spec.left, spec.top, spec.width, spec.height}),
      childSurface_(new Surface(screen.platform(), parentSurface, toQColor(spec.background)))
{
    childSurface_->setGeometry(toQRect(rect()));
    childSurface_->setFocusPolicy(Qt::NoFocus);
    childSurface_->setVisible(spec.visible);
    if (!spec.visible)
        hide();
}

Panel::~Panel() = default;  // the surface belongs to its parent widget

QWidget* Panel::widget() const
{
    return childSurface_;
}

}  // namespace platform
