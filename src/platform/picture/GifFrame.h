#pragma once
// One frame of an animated picture as the file stores it, with its pixels
// already de-interlaced and its colour table resolved.

#include "platform/Clock.h"

#include <QRect>
#include <QRgb>
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace platform {

struct GifFrame {
    QRect rect;                 // as stored; may reach beyond the logical screen
    bool interlaced = false;    // how the rows were stored; `indices` is always top to bottom
    int disposal = 0;           // 0..7 as stored
    bool transparentFlag = false;
    int transparentIndex = -1;  // only meaningful with the flag
    int delay = 0;              // hundredths of a second, as stored
    bool localColourTable = false;
    int colourCount = 0;        // entries of the table the frame uses
    // The table padded to 256 entries with opaque black, so that any index
    // a damaged file holds still names a colour.
    std::array<QRgb, 256> colours{};
    // rect.width() * rect.height() colour indices, top row first. Shared, as
    // the decoder hands over giflib's own buffer instead of copying it.
    std::shared_ptr<const std::uint8_t> indices;

    std::span<const std::uint8_t> pixels() const
    {
        return {indices.get(), static_cast<std::size_t>(rect.width()) * rect.height()};
    }

    // How long the frame stays on show: very short stored delays would make
    // the picture race, so nothing is shown for less than 50 ms.
    Millis durationMs() const { return std::max<Millis>(Millis{delay} * 10, 50); }
};

}  // namespace platform
