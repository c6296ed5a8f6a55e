#pragma once
// The item that shows the virtual display in the host window's view. It keeps
// the display as an image of its own size: a repaint draws only the damaged
// part of the display into that image, one display pixel to one image pixel,
// and scales only that part to the window, so that a frame change costs its
// own rectangle and not a walk of every widget at the window's scale.

#include <QGraphicsProxyWidget>
#include <QImage>

namespace platform {

class DisplayProxy final : public QGraphicsProxyWidget {
public:
    DisplayProxy() = default;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QRegion damagedDisplayArea(const QRegion& viewArea, const QTransform& displayToView) const;
    void refreshShown(const QRegion& displayArea);
    void drawShown(QPainter& painter, const QRegion& viewArea, const QTransform& displayToView) const;

    QImage shown_;  // the display as last drawn, one pixel per display pixel
};

}  // namespace platform
