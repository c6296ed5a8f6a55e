/*
 * Turns whole painted scenes into GIF frames, either a solid rectangle or just the points that
 * changed. Alpha is forced to full both when scenes are compared and when points are written, so
 * only red, green and blue decide what counts as a change. changeFrame takes its rectangle from
 * changedArea and compares the points inside it once more. The two scenes must have the same size,
 * since one is read by the measurements of the other.
 */
#include "SceneCuts.h"

namespace artgen::scenecuts {

namespace {

QRgb opaque(QRgb point)
{
    return point | 0xff000000u;
}

}  // namespace

QImage darkScene(QSize size)
{
    QImage scene(size, QImage::Format_ARGB32_Premultiplied);
    scene.fill(Qt::black);
    return scene;
}

QRect changedArea(const QImage& before, const QImage& after)
{
    // Both scenes are brought to the same unpremultiplied format, so their rows can be read as
    // QRgb and compared value by value.
    const QImage a = before.convertToFormat(QImage::Format_ARGB32);
    const QImage b = after.convertToFormat(QImage::Format_ARGB32);
    QRect area;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (opaque(rowA[x]) != opaque(rowB[x]))
                area |= QRect(x, y, 1, 1);
    }
    return area;
}

GifFrame opaqueFrame(const QImage& scene, const QRect& area, int delay, int disposal,
                     bool transparentFlag)
{
    QImage cut = scene.copy(area).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < cut.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(cut.scanLine(y));
        for (int x = 0; x < cut.width(); ++x)
            row[x] = opaque(row[x]);
    }
    GifFrame frame;
    frame.image = cut;
    // The cut has its own origin, so the offset carries its place in the scene.
    frame.offset = area.topLeft();
    frame.delay = delay;
    frame.disposal = disposal;
    frame.transparentFlag = transparentFlag;
    return frame;
}

GifFrame changeFrame(const QImage& before, const QImage& after, int delay, int disposal)
{
    QRect area = changedArea(before, after);
    // A frame needs a point; an unchanged scene gets a single transparent one.
    if (area.isEmpty())
        area = QRect(0, 0, 1, 1);
    const QImage a = before.convertToFormat(QImage::Format_ARGB32);
    const QImage b = after.convertToFormat(QImage::Format_ARGB32);
    QImage cut(area.size(), QImage::Format_ARGB32);
    for (int y = 0; y < area.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y + area.top()));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y + area.top()));
        auto* out = reinterpret_cast<QRgb*>(cut.scanLine(y));
        for (int x = 0; x < area.width(); ++x) {
            const QRgb was = opaque(rowA[x + area.left()]);
            const QRgb now = opaque(rowB[x + area.left()]);
            // 0 is fully transparent, while a point that turned black is 0xff000000, so the two
            // stay distinct.
            out[x] = was == now ? 0u : now;
        }
    }
    GifFrame frame;
    frame.image = cut;
    frame.offset = area.topLeft();
    frame.delay = delay;
    frame.disposal = disposal;
    frame.transparentFlag = true;
    return frame;
}

}  // namespace artgen::scenecuts
