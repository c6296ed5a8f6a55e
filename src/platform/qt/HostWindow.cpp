#include "platform/qt/HostWindow.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>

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
    fitInView(proxy_, Qt::KeepAspectRatio);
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
    fitInView(proxy_, Qt::KeepAspectRatio);
}

void HostWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (onCloseRequest)
        onCloseRequest();
}

}  // namespace platform
