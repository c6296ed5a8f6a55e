#pragma once
// Writes a picture as a GIF89a file, block by block as its GifSpec describes it:
// the loop count, comments, an optional foreign application block, and for each frame
// its graphic control block, rectangle, colour table (global or local) and interlacing.

#include "GifSpec.h"

#include <QByteArray>

namespace artgen {

class GifWriter {
public:
    // Throws std::runtime_error when the GifSpec cannot be written as it stands
    // (a frame outside the screen, a delay out of range, no frames, ...).
    static QByteArray encode(const GifSpec& spec);
};

}  // namespace artgen
