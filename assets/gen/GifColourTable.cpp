#include "GifColourTable.h"

#include "Quantizer.h"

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
            const int index = clear ? transparentIndex_ : mapper_.indexOf(line[x]);
            result.push_back(static_cast<GifPixelType>(index));
        }
    }
    return result;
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
