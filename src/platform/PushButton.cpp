/*
 * Creates a Qt push button on the given surface and runs onClick through the frame's guard
 * whenever Qt reports a click. The default flag is passed on to Qt, while the cancel flag is just
 * kept for whoever asks.
 */
#include "platform/PushButton.h"

#include "platform/Platform.h"
#include "platform/Screen.h"
#include "platform/core/Convert.h"
#include "platform/core/ScreenFrame.h"
#include "platform/display/ElementWidget.h"
#include "platform/display/Surface.h"

#include <QPushButton>

namespace platform {

PushButton::PushButton(Screen& screen, Surface* surface, const PushButtonSpec& spec)
    : Element(screen, surface, spec.name, {spec.left, spec.top, spec.width, spec.height}),
      default_(spec.isDefault),
      cancel_(spec.isCancel)
{
    auto* button = new QPushButton(toQString(spec.caption), surface);
    button_ = std::make_unique<ElementWidget>(*button);
    button->setGeometry(toQRect(rect()));
    button->setDefault(default_);
    QObject::connect(button, &QPushButton::clicked, [this] {
        if (onClick) {
            // Runs a copy, so a handler that replaces or clears onClick does not destroy the
            // function being executed.
            auto handler = onClick;
            frame::runGuarded(this->screen().platform(), handler);
        }
    });
    button->show();
}

PushButton::~PushButton() = default;  // the widget belongs to its parent widget

ElementWidget* PushButton::widget() const
{
    return button_.get();
}

}  // namespace platform
