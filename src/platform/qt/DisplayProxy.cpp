#include "platform/qt/DisplayProxy.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QWidget>

namespace platform {
namespace {

// The raster engine hands the blending of an area this many rows high or
// more to its thread pool; for the few rows of a frame change, waking the
// pool costs more than it saves, so the scaled drawing goes in bands below it.
constexpr int kRowsPerBand = 64;

// A smoothly scaled pixel blends the display pixels around it, so an area
// drawn afresh takes in its neighbours too.
constexpr int kFilterReach = 1;

}  // namespace

void DisplayProxy::damage(QWidget& widget, const QRegion& area)
{
    QWidget* display = widget.window();
    auto* proxy = dynamic_cast<DisplayProxy*>(display->graphicsProxyWidget());
    if (!proxy || !proxy->scene()) {
        widget.update(area);
        return;
    }
    proxy->damageDisplay(area.translated(widget.mapTo(display, QPoint(0, 0))));
}

void DisplayProxy::damageDisplay(const QRegion& displayArea) const
{
    for (QGraphicsView* view : scene()->views()) {
        const QTransform displayToView = deviceTransform(view->viewportTransform());
        QRegion viewArea;
        for (const QRect& rect : displayArea) {
            const QRect reach = rect.adjusted(-kFilterReach, -kFilterReach, kFilterReach, kFilterReach);
            viewArea += displayToView.mapRect(QRectF(reach)).toAlignedRect();
        }
        view->viewport()->update(viewArea);
    }
}

void DisplayProxy::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    QWidget* display = widget();
    if (!display || !display->isVisible())
        return;
    const QTransform displayToView = painter->worldTransform();
    painter->save();
    painter->resetTransform();
    // The view repaints only what its paint event asks for; the engine knows
    // that area exactly, in device pixels, where the option gives only its
    // bounding rectangle (which spans the whole width for two torches).
    QRegion viewArea = painter->deviceTransform().inverted().map(painter->paintEngine()->systemClip());
    if (viewArea.isEmpty())
        viewArea = displayToView.mapRect(option->exposedRect).toAlignedRect();
    viewArea &= displayToView.mapRect(QRectF(display->rect())).toAlignedRect();
    refreshShown(damagedDisplayArea(viewArea, displayToView));
    drawShown(*painter, viewArea, displayToView);
    painter->restore();
}

QRegion DisplayProxy::damagedDisplayArea(const QRegion& viewArea, const QTransform& displayToView) const
{
    const QTransform viewToDisplay = displayToView.inverted();
    QRegion area;
    for (const QRect& rect : viewArea)
        area += viewToDisplay.mapRect(QRectF(rect)).toAlignedRect().adjusted(-kFilterReach, -kFilterReach,
                                                                            kFilterReach, kFilterReach);
    return area & widget()->rect();
}

void DisplayProxy::refreshShown(const QRegion& displayArea)
{
    QWidget* display = widget();
    if (shown_.size() != display->size()) {
        shown_ = QImage(display->size(), QImage::Format_RGB32);
        shown_.fill(Qt::black);
        display->render(&shown_);
        return;
    }
    if (displayArea.isEmpty())
        return;
    QPainter painter(&shown_);
    display->render(&painter, displayArea.boundingRect().topLeft(), displayArea);
}

void DisplayProxy::drawShown(QPainter& painter, const QRegion& viewArea, const QTransform& displayToView) const
{
    // Every band is drawn with the whole image under the one transform and
    // clipped to the band, so each window pixel blends the same display
    // pixels as a drawing of the whole display would: no seams at the edges.
    for (const QRect& rect : viewArea) {
        for (int top = rect.top(); top <= rect.bottom(); top += kRowsPerBand) {
            painter.resetTransform();
            painter.setClipRect(QRect(rect.left(), top, rect.width(), std::min(kRowsPerBand, rect.bottom() + 1 - top)));
            painter.setTransform(displayToView);
            painter.drawImage(QPointF(0, 0), shown_);
        }
    }
}

}  // namespace platform
