#include "platform/qt/DisplayProxy.h"

#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace platform {
namespace {

bool touch(const QRect& a, const QRect& b)
{
    return a.adjusted(-1, -1, 1, 1).intersects(b);
}

// Merges the first pair that touches; false when no pair does.
bool mergeOnePair(std::vector<QRect>& parts)
{
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            if (touch(parts[i], parts[j])) {
                parts[i] |= parts[j];
                parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(j));
                return true;
            }
        }
    }
    return false;
}

}  // namespace

DisplayProxy::DisplayProxy(QWidget* display)
{
    setWidget(display);
}

std::vector<QRect> DisplayProxy::separateParts(const QRegion& region)
{
    std::vector<QRect> parts(region.begin(), region.end());
    while (mergeOnePair(parts)) {
    }
    return parts;
}

void DisplayProxy::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // What the view repaints, in the view's pixels; empty when the painter
    // paints no view (a grab of the scene), which then gets it all at once.
    const QRegion exposed = painter->paintEngine() ? painter->paintEngine()->systemClip() : QRegion();
    const std::vector<QRect> parts = separateParts(exposed);
    if (parts.size() < 2) {
        QGraphicsProxyWidget::paint(painter, option, widget);
        return;
    }
    const QTransform toDisplay = painter->deviceTransform().inverted();
    QStyleOptionGraphicsItem part(*option);
    for (const QRect& area : parts) {
        part.exposedRect = toDisplay.mapRect(QRectF(area)) & option->exposedRect;
        if (!part.exposedRect.isEmpty())
            QGraphicsProxyWidget::paint(painter, &part, widget);
    }
}

}  // namespace platform
