/*
 * Reduces an icon to a palette image and lets Qt write that as PNG into memory. The colours are
 * chosen from the visible points only, so what lies under transparent ones takes up no palette
 * slot.
 */
#include "PngIconWriter.h"

#include "PaletteMapper.h"
#include "Quantizer.h"

#include <QBuffer>
#include <stdexcept>

namespace artgen {

namespace {

bool hasTransparentPoint(const QImage& argb)
{
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) == 0)
                return true;
    return false;
}

}  // namespace

QImage PngIconWriter::toPalette(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const bool transparent = hasTransparentPoint(argb);
    Quantizer quantizer;
    quantizer.addImage(argb, true);
    // With transparency one of the 256 slots is held back, so that the clear index, at most 255,
    // still fits a byte.
    PaletteMapper mapper(quantizer.palette(transparent ? 255 : 256));

    QList<QRgb> table(mapper.palette().begin(), mapper.palette().end());
    const int clearIndex = static_cast<int>(table.size());
    if (transparent)
        table.append(qRgba(0, 0, 0, 0));
    QImage result(argb.size(), QImage::Format_Indexed8);
    result.setColorTable(table);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* out = result.scanLine(y);
        // Testing alpha first keeps clear points away from the mapper, which ignores alpha and
        // would give them a visible colour.
        for (int x = 0; x < argb.width(); ++x)
            out[x] = static_cast<uchar>(qAlpha(in[x]) == 0 ? clearIndex : mapper.indexOf(in[x]));
    }
    return result;
}

QByteArray PngIconWriter::encode(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!toPalette(image).save(&buffer, "PNG"))
        throw std::runtime_error("cannot encode an icon as PNG");
    return bytes;
}

}  // namespace artgen
