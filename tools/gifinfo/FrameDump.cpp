#include "FrameDump.h"

#include "platform/Error.h"
#include "platform/picture/FrameBuilder.h"

#include <QDir>
#include <QImage>

void FrameDump::write(std::shared_ptr<const platform::DecodedGif> gif, const QString& folder)
{
    const QDir dir(folder);
    if (!dir.mkpath("."))
        throw platform::Error("cannot create the folder " + folder.toStdString());
    platform::FrameBuilder builder(std::move(gif));
    for (int index = 0; index < builder.frameCount(); ++index) {
        if (index > 0)
            builder.advance();
        const QString path = dir.filePath(QString("frame-%1.png").arg(index + 1, 3, 10, QChar('0')));
        if (!builder.canvas().convertToFormat(QImage::Format_RGBA8888).save(path, "PNG"))
            throw platform::Error("cannot write " + path.toStdString());
    }
}
