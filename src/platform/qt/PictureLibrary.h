#pragma once
// The pictures of the program, by their path below the picture folder
// ("game/hase7.gif"). A picture that is not there is an error.

#include <QByteArray>
#include <string>

namespace platform {

class Platform;

QByteArray pictureBytes(Platform& platform, const std::string& name);

}  // namespace platform
