#pragma once
// One colour table of a GIF file: at most 255 colours chosen for the frames that use it,
// plus one transparent slot that no colour maps to, when any of those frames needs it.

#include "GifSpec.h"
#include "PaletteMapper.h"

#include <gif_lib.h>
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

namespace artgen {

class GifColourTable {
public:
    // Chooses the colours for these frames; only the points of frames with the
    // transparency flag may be transparent, the others count with their colour.
    explicit GifColourTable(const std::vector<const GifFrame*>& frames);

    // -1 when none of the frames carries the transparency flag.
    int transparentIndex() const { return transparentIndex_; }
    // The frame's points as indexes into this table, row by row; ordered dithering for a
    // frame that asks for it.
    std::vector<GifPixelType> indexes(const GifFrame& frame);
    // A giflib colour map with a power-of-two size; the caller owns it.
    ColorMapObject* makeColourMap() const;

private:
    static constexpr int kMixSize = 8;
    using Mix = std::array<int, kMixSize>;  // table indexes, darkest first

    int ditheredIndex(QRgb colour, QPoint onScreen);

    PaletteMapper mapper_;
    std::unordered_map<QRgb, Mix> mixes_;  // a picture repeats its colours many times
    int transparentIndex_ = -1;
};

}  // namespace artgen
