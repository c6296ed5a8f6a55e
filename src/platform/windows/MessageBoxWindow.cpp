/*
 * Lays out a fixed-size box around one text and runs it through the platform's modal loop. The
 * constructor builds the widgets and wires the button and the close box; runIn() stores the
 * platform, describes the box in a ModalInfo and starts the modal run. The button, the close box,
 * the keys and the ModalInfo callbacks all end in endModal(). They reach it through platform_,
 * which is null until runIn() sets it.
 */
#include "platform/windows/MessageBoxWindow.h"

#include "platform/core/PlatformImpl.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform {
namespace {

QPixmap errorIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(200, 0, 0));
    painter.setPen(QPen(QColor(120, 0, 0), 1));
    // The circle spans 1.5 to 30.5, so its one-pixel outline stays inside the 32-pixel pixmap.
    painter.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    painter.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
    painter.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
    return pixmap;
}

}  // namespace

MessageBoxWindow::MessageBoxWindow(QWidget* display, const QString& caption, const QString& text,
                                   bool withErrorIcon)
    : WindowFrame(display, true, caption), text_(text)
{
    auto* client = new QWidget;
    auto* row = new QHBoxLayout;
    if (withErrorIcon) {
        auto* icon = new QLabel;
        icon->setPixmap(errorIcon());
        icon->setAlignment(Qt::AlignTop);
        row->addWidget(icon);
        row->addSpacing(8);
    }
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("text"));
    row->addWidget(label, 1);
    auto* button = new QPushButton(QStringLiteral("OK"));
    button->setFixedSize(75, 23);
    okButton_ = button;
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(14, 14, 14, 10);
    column->addLayout(row);
    column->addSpacing(12);
    column->addWidget(button, 0, Qt::AlignHCenter);
    setClient(client);
    // The width is at least 120 and the height follows the layout: a hint of 90 by 80 gives 120 by
    // 80. This comes before centring, which works from the window's final size.
    setClientSize(client->sizeHint().expandedTo(QSize(120, 0)));
    centreOnDisplay();
    connect(button, &QPushButton::clicked, this, [this] { platform_->endModal(*this); });
    onCloseBox = [this] { platform_->endModal(*this); };
}

void MessageBoxWindow::runIn(PlatformImpl& platform, ModalKind kind)
{
    platform_ = &platform;
    ModalInfo info;
    info.kind = kind;
    info.caption = caption();
    info.text = text_;
    info.accept = [this] { platform_->endModal(*this); };
    // With a single button there is only one answer, so accepting and rejecting do the same.
    info.reject = info.accept;
    platform.runModal(*this, info, okButton_);
}

void MessageBoxWindow::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)
        platform_->endModal(*this);
    else
        WindowFrame::keyPressEvent(event);
}

}  // namespace platform
