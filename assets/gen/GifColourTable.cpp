#include "GifColourTable.h"

#include "Quantizer.h"

#include <algorithm>
#include <stdexcept>

namespace artgen {

namespace {

constexpr int kMostColours = 255;  // one index stays free for transparency

std::vector<QRgb> choosePalette(const std::vector<const GifFrame*>& frames)
{
    Quantizer quantizer;
    for (const GifFrame* frame : frames)
        quantizer.addImage(frame->image, frame->transparentFlag);
    return quantizer.palette(kMostColours);
}

// The threshold (0..63) of the 8x8 ordered-dither matrix at a point: each doubling of
// the matrix puts the next thresholds as far from the earlier ones as it can.
int ditherThreshold(QPoint at)
{
    int threshold = 0;
    for (int bit = 0; bit < 3; ++bit) {
        const int xBit = (at.x() >> bit) & 1;
        const int yBit = (at.y() >> bit) & 1;
        threshold = (threshold << 2) | ((xBit ^ yBit) << 1) | yBit;
    }
    return threshold;
}

bool anyTransparent(const std::vector<const GifFrame*>& frames)
{
    for (const GifFrame* frame : frames)
        if (frame->transparentFlag)
            return true;
    return false;
}

}  // namespace

GifColourTable::GifColourTable(const std::vector<const GifFrame*>& frames)
    : mapper_(choosePalette(frames))
{
    if (anyTransparent(frames))
        transparentIndex_ = static_cast<int>(mapper_.palette().size());
}

std::vector<GifPixelType> GifColourTable::indexes(const GifFrame& frame)
{
    const QImage argb = frame.image.convertToFormat(QImage::Format_ARGB32);
    std::vector<GifPixelType> result;
    result.reserve(static_cast<std::size_t>(argb.width()) * static_cast<std::size_t>(argb.height()));
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const bool clear = frame.transparentFlag && qAlpha(line[x]) == 0;
            const int index = clear                ? transparentIndex_
                              : frame.dithered ? ditheredIndex(line[x], frame.offset + QPoint(x, y))
                                               : mapper_.indexOf(line[x]);
            result.push_back(static_cast<GifPixelType>(index));
        }
    }
    return result;
}

// Each colour gets a mix of eight entries whose mean comes as near to it as the table
// allows: every pick makes up for what the picks before it missed. The threshold at the
// point's place on the screen chooses one of them, darkest first. A colour the table
// holds stays exact, and since the pattern belongs to the screen, a frame that repaints
// part of a picture lines up with what it covers.
int GifColourTable::ditheredIndex(QRgb colour, QPoint onScreen)
{
    const QRgb key = colour | 0xff000000u;
    auto found = mixes_.find(key);
    if (found == mixes_.end()) {
        Mix mix{};
        int missed[3] = {0, 0, 0};
        for (int& pick : mix) {
            const auto aim = [&](int c, int m) { return std::clamp(c + m * 3 / 4, 0, 255); };
            pick = mapper_.indexOf(qRgb(aim(qRed(key), missed[0]), aim(qGreen(key), missed[1]),
                                        aim(qBlue(key), missed[2])));
            const QRgb got = mapper_.palette()[static_cast<std::size_t>(pick)];
            missed[0] += qRed(key) - qRed(got);
            missed[1] += qGreen(key) - qGreen(got);
            missed[2] += qBlue(key) - qBlue(got);
        }
        const auto lightness = [this](int index) {
            const QRgb c = mapper_.palette()[static_cast<std::size_t>(index)];
            return std::make_pair(3 * qRed(c) + 4 * qGreen(c) + 2 * qBlue(c), index);
        };
        std::sort(mix.begin(), mix.end(), [&](int a, int b) { return lightness(a) < lightness(b); });
        found = mixes_.emplace(key, mix).first;
    }
    return found->second[static_cast<std::size_t>(ditherThreshold(onScreen) * kMixSize / 64)];
}

ColorMapObject* GifColourTable::makeColourMap() const
{
    const std::vector<QRgb>& colours = mapper_.palette();
    const int used = static_cast<int>(colours.size()) + (transparentIndex_ >= 0 ? 1 : 0);
    int size = 2;
    while (size < used)
        size *= 2;
    ColorMapObject* map = GifMakeMapObject(size, nullptr);
    if (!map)
        throw std::runtime_error("out of memory for a colour table");
    for (int i = 0; i < size; ++i) {
        const QRgb c = i < static_cast<int>(colours.size()) ? colours[static_cast<std::size_t>(i)] : 0;
        map->Colors[i] = {static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)),
                          static_cast<GifByteType>(qBlue(c))};
    }
    return map;
}

}  // namespace artgen
