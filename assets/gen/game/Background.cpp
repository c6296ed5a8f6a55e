// The game screen's backdrop: the old tree with its angry face against the night,
// while green and white lightning spreads over the sky. The first picture is the
// whole scene; each later one carries only the rectangle in which the lightning has
// grown, drawn opaque over what stays in place.

#include "../Generators.h"
#include "CartoonKit.h"
#include "CrawlingLightning.h"
#include "CursedTree.h"

#include <QPainter>
#include <QRect>

#include <random>

namespace artgen {

namespace {

using namespace cartoonkit;

constexpr int frameCount = 8;
constexpr int frameDelay = 10;
// The frame with the lightning at its brightest brings a colour table of its own.
constexpr int ownPaletteFrame = 5;

void drawStars(QPainter& p)
{
    std::mt19937 random(1999u);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        const qreal x = uniform(random, 8, 632);
        const qreal y = uniform(random, 6, 300);
        const int light = int(uniform(random, 50, 150));
        p.setBrush(QColor(light, light, light + 20));
        p.drawEllipse(QPointF(x, y), 0.8, 0.8);
    }
}

QImage scene(const CursedTree& tree, const CrawlingLightning& lightning, qreal grown)
{
    QImage picture(640, 480, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    QPainter p(&picture);
    prepare(p);
    drawStars(p);
    lightning.draw(p, grown);
    tree.draw(p);
    p.end();
    return picture.convertToFormat(QImage::Format_ARGB32);
}

QRect changedArea(const QImage& before, const QImage& after)
{
    QRect changed;
    for (int y = 0; y < after.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        for (int x = 0; x < after.width(); ++x) {
            if (a[x] != b[x])
                changed |= QRect(x, y, 1, 1);
        }
    }
    return changed.isEmpty() ? QRect(0, 0, 1, 1) : changed;
}

GifFrame frameOf(const QImage& image, QPoint offset, int disposal)
{
    GifFrame frame;
    frame.image = image;
    frame.offset = offset;
    frame.delay = frameDelay;
    frame.disposal = disposal;
    frame.transparentFlag = true;  // flagged, yet no point is left transparent
    // The soft glows of the lightning and of the face would fall into rings and steps
    // in 255 colours; a fixed pattern mixes neighbouring colours instead.
    frame.dithered = true;
    return frame;
}

}  // namespace

GifSpec gameBackground()
{
    const CursedTree tree;
    const CrawlingLightning lightning;
    GifSpec gif;
    gif.size = {640, 480};
    gif.loops = 0;
    QImage shown = scene(tree, lightning, 0);
    gif.frames.push_back(frameOf(shown, {0, 0}, 0));
    for (int i = 1; i < frameCount; ++i) {
        const QImage next = scene(tree, lightning, qreal(i) / (frameCount - 1));
        const QRect area = changedArea(shown, next);
        gif.frames.push_back(frameOf(next.copy(area), area.topLeft(), 1));
        shown = next;
    }
    gif.frames[ownPaletteFrame - 1].localColourTable = true;
    return gif;
}

}  // namespace artgen
