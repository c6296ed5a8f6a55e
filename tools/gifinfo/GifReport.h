#pragma once
// The text gifinfo prints: one header line, then one line per frame. Other
// tools read it, so its layout never changes.

#include "platform/picture/DecodedGif.h"

#include <string>

class GifReport {
public:
    static std::string headerLine(const platform::DecodedGif& gif);
    // `index` counts from 1.
    static std::string frameLine(const platform::GifFrame& frame, int index);
};
