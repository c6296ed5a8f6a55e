/*
 * Draws a window inside the display widget, keeps its client in place and turns a click on the
 * close box into onCloseBox. clientRect() is the shared geometry: setClient() and setClientSize()
 * position the client by it, and clientSize() reports it. Painting and the mouse handlers share
 * closeBoxRect() and closeBoxDown_, so the box reacts where it is drawn and shows its pressed
 * state. A borderless window paints nothing itself.
 */
#include "platform/windows/WindowFrame.h"

#include "platform/windows/ProgramFace.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace platform {
namespace {

const QColor kFace(212, 208, 200);
const QColor kLight(255, 255, 255);
const QColor kShadow(128, 128, 128);
const QColor kDarkShadow(64, 64, 64);

// The dark lines come after the light ones and so own the corner pixels they share at top right
// and bottom left. The softer shadow then goes one pixel further in.
void paintRaisedEdge(QPainter& painter, QRect r)
{
    painter.setPen(kLight);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(kDarkShadow);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    r.adjust(1, 1, -1, -1);
    painter.setPen(kShadow);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

WindowFrame::WindowFrame(QWidget* display, bool framed, const QString& caption)
    : QWidget(display), framed_(framed), caption_(caption)
{
    setProperty("whWindow", true);
    // A window covers all of its rectangle (a framed one paints it, a
    // borderless one's client fills it), so the display's black is never
    // painted beneath it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // An explicit hide() keeps the window from appearing along with its display; it has to be
    // shown on purpose.
    hide();
}

void WindowFrame::setClient(QWidget* client)
{
    client_ = client;
    // Reparenting makes this window the owner, which deletes the client along with itself.
    client_->setParent(this);
    client_->setGeometry(clientRect());
}

void WindowFrame::setClientSize(QSize size)
{
    // The frame is added around the wanted client size: 300 by 100 becomes 306 by 124.
    if (framed_)
        size += QSize(2 * kBorder, 2 * kBorder + kTitleHeight);
    resize(size);
    // No layout or resize handler moves the client, so it must be placed again after the resize.
    if (client_)
        client_->setGeometry(clientRect());
}

QSize WindowFrame::clientSize() const
{
    return clientRect().size();
}

QRect WindowFrame::clientRect() const
{
    if (!framed_)
        return rect();
    return rect().adjusted(kBorder, kBorder + kTitleHeight, -kBorder, -kBorder);
}

void WindowFrame::centreOnDisplay()
{
    // Needs a parent widget and the window's final size, so size the window first. A window larger
    // than the display starts at 0, which keeps its top left corner in view.
    const QSize display = parentWidget()->size();
    move(std::max(0, (display.width() - width()) / 2), std::max(0, (display.height() - height()) / 2));
}

QRect WindowFrame::closeBoxRect() const
{
    // In a window 100 wide the box starts at 79 and ends two pixels before the title bar does; its
    // 14 rows sit centred in the bar's 18.
    return QRect(width() - kBorder - 2 - 16, kBorder + 2, 16, 14);
}

void WindowFrame::paintEvent(QPaintEvent*)
{
    if (!framed_)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), kFace);
    paintRaisedEdge(painter, rect());
    paintTitleBar(painter);
}

void WindowFrame::paintTitleBar(QPainter& painter) const
{
    const QRect bar(kBorder, kBorder, width() - 2 * kBorder, kTitleHeight);
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    gradient.setColorAt(0, QColor(10, 36, 106));
    gradient.setColorAt(1, QColor(166, 202, 240));
    painter.fillRect(bar, gradient);

    QFont font(programFamily());
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The caption's rectangle ends 24 pixels before the bar does, six short of the close box, so a
    // long caption does not run under it.
    painter.drawText(bar.adjusted(4, 0, -24, 0), Qt::AlignVCenter | Qt::AlignLeft, caption_);

    const QRect box = closeBoxRect();
    painter.fillRect(box, kFace);
    paintRaisedEdge(painter, box);
    painter.setPen(QPen(Qt::black, 1.6));
    painter.setRenderHint(QPainter::Antialiasing);
    // While the box is held down the cross moves one pixel right and down.
    const QRectF cross = QRectF(box).adjusted(4.5, 3.5, -5.5, -4.5).translated(closeBoxDown_ ? 1 : 0, closeBoxDown_ ? 1 : 0);
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
}

void WindowFrame::mousePressEvent(QMouseEvent* event)
{
    // The press only arms the box; closing waits for the release.
    if (framed_ && event->button() == Qt::LeftButton && closeBoxRect().contains(event->position().toPoint())) {
        closeBoxDown_ = true;
        update(closeBoxRect());
    }
}

void WindowFrame::mouseReleaseEvent(QMouseEvent* event)
{
    if (!closeBoxDown_ || event->button() != Qt::LeftButton)
        return;
    closeBoxDown_ = false;
    update(closeBoxRect());
    // Releasing outside the box cancels the click. The handler comes last, after the state is
    // reset, because it may close this window.
    if (closeBoxRect().contains(event->position().toPoint()) && onCloseBox)
        onCloseBox();
}

}  // namespace platform
