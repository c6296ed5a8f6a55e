#include "platform/qt/LateFileIconEngine.h"

#include <QFile>
#include <QPainter>

namespace platform {

const QIcon& LateFileIconEngine::loaded()
{
    if (!icon_)
        icon_.emplace(path_);
    return *icon_;
}

void LateFileIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize LateFileIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return loaded().actualSize(size, mode, state);
}

QPixmap LateFileIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return loaded().pixmap(size, mode, state);
}

// A picture file has one scale; the size asked for is already in device pixels.
QPixmap LateFileIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal)
{
    return pixmap(size, mode, state);
}

QList<QSize> LateFileIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return loaded().availableSizes(mode, state);
}

// Asked as soon as the icon is given to a window; a look at the file's
// existence answers without reading it.
bool LateFileIconEngine::isNull()
{
    return icon_ ? icon_->isNull() : !QFile::exists(path_);
}

QIcon iconReadWhenFirstNeeded(const QString& path)
{
    return QIcon(new LateFileIconEngine(path));
}

}  // namespace platform
