#pragma once
// The toolkit widget of an element that is a widget (list, push button,
// panel). The element headers name it only; through it the widget follows its
// element's place and state, and the frame gives it the focus.

#include <QWidget>

namespace platform {

class ElementWidget {
public:
    explicit ElementWidget(QWidget& widget) : widget_(widget) {}
    QWidget& widget() const { return widget_; }

private:
    QWidget& widget_;  // belongs to its parent widget, which outlives the element
};

}  // namespace platform
