#include "platform/Bevel.h"

#include "platform/display/Canvas.h"

#include <QPainter>

namespace platform {

Bevel::Bevel(Screen& screen, Surface* surface, const BevelSpec& spec)
    : Element(screen, surface, spec.name, {spec.left, spec.top, spec.width, spec.height})
{
}

void Bevel::paint(Canvas& canvas) const
{
    QPainter& painter = canvas.painter();
    // An etched line: a shadow line with a highlight just below it.
    const int right = left() + width() - 1;
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(left(), top(), right, top());
    painter.setPen(Qt::white);
    painter.drawLine(left(), top() + 1, right, top() + 1);
}

}  // namespace platform
