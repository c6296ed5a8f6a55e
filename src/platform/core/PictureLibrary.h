#pragma once
// The pictures of the program, by their path below the picture folder
// ("game/hase7.gif"), and the pool that decodes the animated ones. A picture
// that is not there is an error.

#include <QByteArray>
#include <string>

namespace platform {

class GifDecodingPool;
class Platform;

QByteArray pictureBytes(Platform& platform, const std::string& name);
GifDecodingPool& gifDecoding(Platform& platform);

}  // namespace platform
