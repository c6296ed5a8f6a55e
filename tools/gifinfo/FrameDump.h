#pragma once
// Writes every frame of a picture as the program shows it: the canvas after the
// frame is drawn and before it is disposed of, as 8-bit RGBA PNG files
// frame-001.png, frame-002.png, ... Points through which the program lets
// what lies beneath show have alpha 0, all others 255; a picture whose first
// frame has no transparency flag is drawn opaque, black where no frame drew.

#include "platform/picture/DecodedGif.h"

#include <QString>
#include <memory>

class FrameDump {
public:
    // Raises platform::Error when the folder or a file cannot be written.
    static void write(std::shared_ptr<const platform::DecodedGif> gif, const QString& folder);
};
