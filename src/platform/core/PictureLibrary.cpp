/*
 * Looks up a picture's bytes in the platform's surroundings, turning a missing one into an Error
 * that names it, and hands out the decoding pool that the platform owns.
 */
#include "platform/core/PictureLibrary.h"

#include "platform/Error.h"
#include "platform/core/PlatformAccess.h"
#include "platform/core/Surroundings.h"

namespace platform {

QByteArray pictureBytes(Platform& platform, const std::string& name)
{
    std::optional<QByteArray> bytes =
        PlatformAccess::impl(platform).surroundings().picture(QString::fromStdString(name));
    if (!bytes)
        throw Error("The picture " + name + " is not part of the program");
    return *std::move(bytes);
}

GifDecodingPool& gifDecoding(Platform& platform)
{
    return PlatformAccess::impl(platform).gifs();
}

}  // namespace platform
