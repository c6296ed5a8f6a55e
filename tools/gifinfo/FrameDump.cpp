#include "FrameDump.h"

#include "platform/Error.h"
#include "platform/picture/FrameBuilder.h"

#include <QDir>
#include <QImage>

namespace {

// The picture as the program draws it: an opaque picture lies on black, so
// the points no frame has drawn are black, not see-through.
QImage asShown(const QImage& canvas, bool opaque)
{
    // The canvas is premultiplied, so a point no frame drew holds 0 in every
    // channel: dropping the alpha makes it opaque black.
    const QImage shown = opaque ? canvas.convertToFormat(QImage::Format_RGB32) : canvas;
    return shown.convertToFormat(QImage::Format_RGBA8888);
}

}  // namespace

void FrameDump::write(std::shared_ptr<const platform::DecodedGif> gif, const QString& folder)
{
    const QDir dir(folder);
    if (!dir.mkpath("."))
        throw platform::Error("cannot create the folder " + folder.toStdString());
    const bool opaque = gif->drawnOpaque();
    platform::FrameBuilder builder(std::move(gif));
    for (int index = 0; index < builder.frameCount(); ++index) {
        if (index > 0)
            builder.advance();
        const QString path = dir.filePath(QString("frame-%1.png").arg(index + 1, 3, 10, QChar('0')));
        if (!asShown(builder.canvas(), opaque).save(path, "PNG"))
            throw platform::Error("cannot write " + path.toStdString());
    }
}
