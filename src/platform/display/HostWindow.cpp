#include "platform/display/HostWindow.h"

#include "platform/display/WindowedPlace.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <algorithm>

namespace platform {

HostWindow::HostWindow(QWidget* display)
{
    auto* scene = new QGraphicsScene(this);
    scene->setBackgroundBrush(Qt::black);
    proxy_ = new QGraphicsProxyWidget;
    proxy_->setWidget(display);
    scene->addItem(proxy_);
    pointerShape_ = std::make_unique<PointerShape>(*this, *proxy_);
    painter_ = std::make_unique<DisplayPainter>(*this, *proxy_);
    setScene(scene);
    setBackgroundBrush(Qt::black);
    // The display and the bars around it cover the whole view (see
    // drawBackground), so the viewport's own background is never seen.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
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

void HostWindow::paintEvent(QPaintEvent* event)
{
    for (const QRect& part : painter_->paintDirectly(event->region())) {
        QPaintEvent partEvent(part);
        QGraphicsView::paintEvent(&partEvent);
    }
}

void HostWindow::fitDisplay()
{
    // Scale to fit with the aspect kept and no margin, so that a window of
    // exactly the display's size shows it pixel for pixel.
    const QSizeF display = proxy_->size();
    const QSize view = viewport()->size();
    const double scale = std::min(view.width() / display.width(), view.height() / display.height());
    setTransform(QTransform::fromScale(scale, scale));
    centerOn(proxy_->geometry().center());
    pointerShape_->refresh();  // the display moved under the pointer
}

void HostWindow::toggleFullScreen()
{
    if (isFullScreen()) {
        leaveFullScreen();
        return;
    }
    windowedPlace_ = geometry();
    showFullScreen();
}

void HostWindow::showFullScreenFirst(const QSize& display)
{
    // A Wayland compositor leaves the size to the window when it first
    // leaves full screen, and Qt then brings back the size the window had
    // when it was first shown; so that one is already the rule's.
    resize(windowedPlace(display).size());
    showFullScreen();
}

QRect HostWindow::windowedPlace(const QSize& display) const
{
    // Full screen has no frame to measure; most window managers draw about
    // this much around a window.
    const QMargins typicalFrame(4, 28, 4, 4);
    QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull())
        frame = typicalFrame;
    const QRect available = availableArea();
    QRect place = windowedPlace_.value_or(firstWindowedPlace(available, frame, display));
    // The user's own size too, should the screen have shrunk since.
    place.setSize(place.size().boundedTo(available.size().shrunkBy(frame)).expandedTo(minimumSize()));
    return place;
}

QRect HostWindow::availableArea() const
{
    // On X the monitor is no larger than the full screen the window has:
    // through XWayland a program may be told of a screen larger than the
    // output, and keep it. Only the size counts there, since that window
    // manager tells the window's place within its frame instead of on the
    // screen.
    QRect available = screen()->availableGeometry();
    if (isFullScreen() && !compositorPlacesWindows())
        available.setSize(available.size().boundedTo(size()));
    return available;
}

void HostWindow::leaveFullScreen()
{
    const QRect place = windowedPlace(proxy_->size().toSize());
    showNormal();
    if (compositorPlacesWindows())
        resize(place.size());
    else
        setGeometry(place);
}

bool HostWindow::compositorPlacesWindows()
{
    // A Wayland compositor places every window itself.
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

void HostWindow::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    if (QWindow* window = windowHandle(); window && !watchesExposure_) {
        watchesExposure_ = true;
        window->installEventFilter(this);
    }
}

bool HostWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A window system may hand the window a fresh buffer without any change
    // of its size, Wayland's when the window's frame comes back after full
    // screen, and what the display showed is not in it; so every exposure,
    // which comes with each change of the window's state, draws all of it
    // again. Exposures are rare, the full drawing costs little.
    if (watched == windowHandle() && event->type() == QEvent::Expose)
        viewport()->update();
    return QGraphicsView::eventFilter(watched, event);
}

void HostWindow::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    fitDisplay();
}

bool HostWindow::viewportEvent(QEvent* event)
{
    // Noted before the event runs: a press may open a window whose loop runs
    // inside it, and that window's shape needs the pointer's place.
    const bool aboutThePointer = notePointer(*event);
    const bool handled = QGraphicsView::viewportEvent(event);
    // The view sets shapes of its own as the pointer crosses the proxy; ours
    // is set after it, so it is the one that shows.
    if (aboutThePointer)
        pointerShape_->refresh();
    return handled;
}

bool HostWindow::notePointer(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::Enter:
        pointerShape_->pointerEntered(static_cast<const QEnterEvent&>(event).position().toPoint());
        return true;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        pointerShape_->pointerAt(static_cast<const QMouseEvent&>(event).position().toPoint());
        return true;
    case QEvent::Leave:
        pointerShape_->pointerLeft();
        return false;
    default:
        return false;
    }
}

void HostWindow::drawBackground(QPainter* painter, const QRectF& rect)
{
    painter_->paintBars(*painter, rect);
}

void HostWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (onCloseRequest)
        onCloseRequest();
}

}  // namespace platform
