#include "platform/PushButton.h"

#include "platform/Platform.h"
#include "platform/Screen.h"
#include "platform/qt/Convert.h"

#include <QPushButton>

namespace platform {

PushButton::PushButton(Screen& screen, Surface* surface, QWidget* parentWidget,
                       const PushButtonSpec& spec)
    : Element(screen, surface, spec.name, {spec.left, spec.top, spec.width, spec.height}),
      button_(new QPushButton(toQString(spec.caption), parentWidget)),
      default_(spec.isDefault),
      cancel_(spec.isCancel)
{
    button_->setGeometry(toQRect(rect()));
    button_->setDefault(default_);
    QObject::connect(button_, &QPushButton::clicked, [this] {
        if (onClick) {
            auto handler = onClick;
            this->screen().platform().runGuarded(handler);
        }
    });
    button_->show();
}

void PushButton::focus()
{
    button_->setFocus();
}

QWidget* PushButton::widget() const
{
    return button_;
}

}  // namespace platform
