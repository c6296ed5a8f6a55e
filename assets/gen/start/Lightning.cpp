// Lightning across the night sky: a bolt strikes on the left, then on the right, then
// both at once, each flashing twice, followed by a long dark pause.

#include "../Generators.h"
#include "FrameCutting.h"
#include "LightningBolt.h"

#include <QPainter>
#include <array>

namespace artgen {

namespace {

using namespace startscreen;

constexpr QSize kSize{629, 68};
constexpr QRectF kSky{3, 3, 623, 62};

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
    LightningBolt left{QPointF(14, 6), QPointF(292, 46), kSky, 1031};
    LightningBolt right{QPointF(616, 9), QPointF(345, 52), kSky, 2711};
};

QImage paintSky(const Bolts& bolts, const FlashFrame& flash)
{
    QImage canvas = blackCanvas(kSize);
    QPainter p(&canvas);
    if (flash.strike == Strike::Left || flash.strike == Strike::Both)
        bolts.left.paint(p, flash.strength);
    if (flash.strike == Strike::Right || flash.strike == Strike::Both)
        bolts.right.paint(p, flash.strength);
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
