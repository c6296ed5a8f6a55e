/*
 * Shows the display widget through a graphics scene, scaled to the view. Construction, a new
 * display size and a new window size all end in fitDisplay(), which takes its scale from the
 * proxy's current size. Close requests go to onCloseRequest.
 */
#include "platform/qt/HostWindow.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <algorithm>

namespace platform {

HostWindow::HostWindow(QWidget* display)
{
    auto* scene = new QGraphicsScene(this);
    scene->setBackgroundBrush(Qt::black);
    proxy_ = scene->addWidget(display);
    setScene(scene);
    setBackgroundBrush(Qt::black);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHint(QPainter::SmoothPixmapTransform);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setMinimumSize(400, 300);
    displayResized();
}

void HostWindow::displayResized()
{
    scene()->setSceneRect(proxy_->geometry());
    fitDisplay();
}

void HostWindow::fitDisplay()
{
    // Scale to fit with the aspect kept and no margin, so that a window of
    // exactly the display's size shows it pixel for pixel.
    const QSizeF display = proxy_->size();
    const QSize view = viewport()->size();
    // The smaller ratio wins, so both sides fit: an 800 by 600 display in a 1600 by 900 view gets
    // min(2, 1.5) = 1.5 and leaves 200 black pixels left and right.
    const double scale = std::min(view.width() / display.width(), view.height() / display.height());
    setTransform(QTransform::fromScale(scale, scale));
    centerOn(proxy_->geometry().center());
}

void HostWindow::toggleFullScreen()
{
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

void HostWindow::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    fitDisplay();
}

void HostWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open; with no handler set the request is simply dropped.
    event->ignore();
    if (onCloseRequest)
        onCloseRequest();
}

}  // namespace platform
