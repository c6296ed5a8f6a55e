#include "platform/Error.h"
#include "platform/qt/PictureSource.h"
#include "platform/qt/StillSource.h"

#include <QImage>

namespace platform {

std::unique_ptr<PictureSource> PictureSource::load(const QByteArray& bytes, bool gif, Clock&, bool)
{
    QImage image = QImage::fromData(bytes, gif ? "GIF" : "BMP");
    if (image.isNull())
        throw Error("A picture of the program cannot be read");
    return std::make_unique<StillSource>(image);
}

}  // namespace platform
