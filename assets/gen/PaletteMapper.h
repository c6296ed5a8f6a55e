#pragma once
// Maps colours to the nearest entry of a fixed palette, remembering earlier answers,
// since a picture repeats its colours many times over.

#include <QRgb>
#include <unordered_map>
#include <vector>

namespace artgen {

class PaletteMapper {
public:
    explicit PaletteMapper(std::vector<QRgb> palette);

    // Index of the entry nearest to the colour (alpha ignored); ties go to the lower index.
    int indexOf(QRgb colour);
    const std::vector<QRgb>& palette() const { return palette_; }

private:
    int search(QRgb colour) const;

    std::vector<QRgb> palette_;
    std::unordered_map<QRgb, int> cache_;
};

}  // namespace artgen
