#pragma once
// Chooses a palette of at most N colours for a set of opaque colours.
// Deterministic: the same colours give the same palette, whatever order they were added in.
// When the colours fit, the palette holds them exactly; otherwise median cut, where the box
// with the largest weighted spread is split first, and every entry is its box's mean colour.

#include <QImage>
#include <QRgb>
#include <map>
#include <vector>

namespace artgen {

class Quantizer {
public:
    // Counts one point of this colour (its alpha is ignored).
    void add(QRgb colour, long count = 1);
    // Counts every point of the image; with skipTransparent, points of alpha 0 are left out.
    void addImage(const QImage& image, bool skipTransparent);
    // A colour that must appear exactly in the palette, such as a colour another part of the
    // program reads back from the picture.
    void keepExact(QRgb colour);

    // At most maxColours entries, all opaque; the kept colours come first.
    std::vector<QRgb> palette(int maxColours) const;

private:
    std::map<QRgb, long> histogram_;  // colour (alpha forced to 255) -> points
    std::vector<QRgb> kept_;
};

}  // namespace artgen
