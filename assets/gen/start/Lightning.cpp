// Lightning across the night sky: a bolt strikes on the left, then on the right, then
// both at once, each flashing twice, followed by a long dark pause. The bolts keep
// inside the sky, and their haze fades out before the picture's edge, so no glow is
// ever cut off by the frame.

#include "../Generators.h"
#include "FrameCutting.h"
#include "LightningBolt.h"

#include <QPainter>
#include <algorithm>
#include <array>

namespace artgen {

namespace {

using namespace startscreen;

constexpr QSize kSize{629, 68};
// The bolts' points stay in here; the haze around them spills a few points beyond.
constexpr QRectF kSky{12, 10, 605, 48};
// Over this many points next to the border the light dims to nothing; the outermost
// two rows and columns stay black.
constexpr int kEdgeFade = 8;

enum class Strike { None, Left, Right, Both };

struct FlashFrame {
    Strike strike;
    double strength;  // the second flash of each pair is a little weaker
    int delay;
};

constexpr std::array<FlashFrame, 11> kFlashes{{{Strike::Left, 1.0, 1},
                                               {Strike::None, 0.0, 1},
                                               {Strike::Left, 0.75, 1},
                                               {Strike::Right, 1.0, 1},
                                               {Strike::None, 0.0, 1},
                                               {Strike::Right, 0.75, 1},
                                               {Strike::None, 0.0, 1},
                                               {Strike::Both, 1.0, 1},
                                               {Strike::None, 0.0, 1},
                                               {Strike::Both, 0.8, 1},
                                               {Strike::None, 0.0, 200}}};

struct Bolts {
    LightningBolt left{QPointF(16, 12), QPointF(292, 50), kSky, 1031};
    LightningBolt right{QPointF(613, 14), QPointF(345, 54), kSky, 2711};
};

// Each point's light scaled by how far it lies from the nearest border.
void fadeAtEdges(QImage& canvas)
{
    const int w = canvas.width();
    const int h = canvas.height();
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int border = std::min({x, y, w - 1 - x, h - 1 - y});
            const int keep = std::clamp(border - 1, 0, kEdgeFade);
            if (keep == kEdgeFade)
                continue;
            const QRgb c = line[x];
            line[x] = qRgb(qRed(c) * keep / kEdgeFade, qGreen(c) * keep / kEdgeFade,
                           qBlue(c) * keep / kEdgeFade);
        }
    }
}

QImage paintSky(const Bolts& bolts, const FlashFrame& flash)
{
    QImage canvas = blackCanvas(kSize);
    QPainter p(&canvas);
    if (flash.strike == Strike::Left || flash.strike == Strike::Both)
        bolts.left.paint(p, flash.strength);
    if (flash.strike == Strike::Right || flash.strike == Strike::Both)
        bolts.right.paint(p, flash.strength);
    p.end();
    fadeAtEdges(canvas);
    return canvas;
}

}  // namespace

GifSpec startLightning()
{
    GifSpec picture;
    picture.size = kSize;
    picture.loops = 32760;
    const Bolts bolts;
    for (const FlashFrame& flash : kFlashes) {
        // Each flash is gone before the next frame, so a dark frame really is dark.
        picture.frames.push_back(transparentFrame(keyOutDark(paintSky(bolts, flash)), QPoint(0, 0),
                                               {flash.delay, 2}));
    }
    return picture;
}

}  // namespace artgen
