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

    // `area` of `widget` (in its own coordinates) has changed. A widget on
    // the display has the views repaint just the window pixels it touches;
    // Qt's own way through the proxy would merge every change of one event
    // loop pass into one bounding rectangle (the two torches and all between).
    static void damage(QWidget& widget, const QRegion& area);

private:
    void damageDisplay(const QRegion& displayArea) const;
    QRegion damagedDisplayArea(const QRegion& viewArea, const QTransform& displayToView) const;
    void refreshShown(const QRegion& displayArea);
    void drawShown(QPainter& painter, const QRegion& viewArea, const QTransform& displayToView) const;

    QImage shown_;  // the display as last drawn, one pixel per display pixel
};

}  // namespace platform
