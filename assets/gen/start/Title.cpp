// The title: "Halloween" in dripping red letters, a jack-o'-lantern at the lower right
// whose candle flares, dims and goes out. The first frame is the whole picture; the
// other two only repaint the pumpkin points that change.

#include "../ArtFonts.h"
#include "../Generators.h"
#include "FrameCutting.h"
#include "JackOLantern.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTransform>
#include <array>
#include <vector>

namespace artgen {

namespace {

using namespace startscreen;

constexpr QSize kSize{180, 100};
constexpr int kDelay = 20;
constexpr QRectF kPumpkinBody{123, 57, 52, 40};
constexpr QRect kPumpkinRect{118, 46, 62, 54};  // the body with its stem and outline
constexpr std::array<double, 3> kCandleLight{1.0, 0.45, 0.0};

QPainterPath lettering()
{
    QFont font(family(Face::LiberationSerifBold));
    font.setPixelSize(40);
    font.setBold(true);
    QPainterPath text;
    text.addText(0, 0, font, "Halloween");
    // Tall, narrow letters read as a horror-film title; fitted to the picture's width
    // less a margin on each side, so the glow around them has room and the title
    // does not run into whatever stands beside it.
    const QRectF bounds = text.boundingRect();
    QTransform fit;
    fit.translate(9, 8);
    fit.scale(162.0 / bounds.width(), 46.0 / bounds.height());
    fit.translate(-bounds.left(), -bounds.top());
    // Fattened a little: at this size the font's hairlines would break up.
    const QPainterPath fitted = fit.map(text);
    QPainterPathStroker fatten;
    fatten.setWidth(1.4);
    fatten.setJoinStyle(Qt::RoundJoin);
    return fitted.united(fatten.createStroke(fitted)).simplified();
}

// Where the letters stand on their baseline: the middle of each foot, left to right.
std::vector<double> letterFeet(const QPainterPath& letters)
{
    const double y = letters.boundingRect().bottom() - 1.5;
    std::vector<double> feet;
    double runStart = -1;
    for (double x = 0; x <= kSize.width(); x += 0.5) {
        const bool inside = letters.contains(QPointF(x, y));
        if (inside && runStart < 0)
            runStart = x;
        if (!inside && runStart >= 0) {
            feet.push_back((runStart + x) / 2);
            runStart = -1;
        }
    }
    return feet;
}

// Blood running down from some of the letters' feet, each run ending in a round drop.
QPainterPath drips(const QPainterPath& letters)
{
    struct Drip {
        std::size_t foot;
        double length;
    };
    const std::array<Drip, 6> runs{{{0, 24}, {2, 12}, {4, 33}, {6, 17}, {9, 26}, {12, 10}}};
    const std::vector<double> feet = letterFeet(letters);
    const double top = letters.boundingRect().bottom() - 3;
    QPainterPath blood;
    blood.setFillRule(Qt::WindingFill);
    for (const Drip& d : runs) {
        if (d.foot >= feet.size())
            continue;
        const double x = feet[d.foot];
        QPainterPath run(QPointF(x - 3.2, top));
        run.cubicTo(QPointF(x - 1.2, top + 3), QPointF(x - 1.3, top + d.length * 0.6), QPointF(x - 1.6, top + d.length));
        run.cubicTo(QPointF(x - 3.4, top + d.length + 5.5), QPointF(x + 3.4, top + d.length + 5.5),
                    QPointF(x + 1.6, top + d.length));
        run.cubicTo(QPointF(x + 1.3, top + d.length * 0.6), QPointF(x + 1.2, top + 3), QPointF(x + 3.2, top));
        run.closeSubpath();
        blood.addPath(run);
    }
    return blood;
}

void paintLetters(QPainter& p)
{
    const QPainterPath text = lettering();
    const QPainterPath letters = text.united(drips(text));
    // A red glow all round: the title holds its own beside the bright buttons.
    p.setBrush(Qt::NoBrush);
    for (const double width : {9.0, 6.0, 3.5}) {
        p.setPen(QPen(QColor(255, 40, 10, 34), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(letters);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 0, 0));
    p.drawPath(letters.translated(2, 2));  // a shadow so the letters stand off the dark
    // A hot rim just outside the dark outline, like the edge of a sign lit from behind.
    p.setPen(QPen(QColor(225, 95, 45), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(letters);

    QLinearGradient blood(0, 8, 0, 80);
    blood.setColorAt(0.0, QColor(255, 70, 50));
    blood.setColorAt(0.35, QColor(225, 12, 8));
    blood.setColorAt(0.6, QColor(160, 0, 0));
    blood.setColorAt(1.0, QColor(120, 0, 0));
    p.setPen(QPen(QColor(60, 0, 0), 1.3));
    p.setBrush(blood);
    p.drawPath(letters);

    // A thin wet shine along the upper edges.
    p.save();
    p.setClipPath(letters);
    p.setPen(QPen(QColor(255, 150, 130, 170), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(letters.translated(0.8, 1.2));
    p.restore();
}

QImage paintTitle(double candleLight)
{
    QImage canvas = blackCanvas(kSize);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    paintLetters(p);
    paintJackOLantern(p, kPumpkinBody, candleLight);
    return canvas;
}

}  // namespace

GifSpec startTitle()
{
    GifSpec picture;
    picture.size = kSize;
    picture.loops = 0;
    picture.comments.push_back("Wiebold's Halloween");

    QImage shown = paintTitle(kCandleLight[0]);
    GifFrame whole;
    whole.image = opaqueCut(shown, QRect(QPoint(0, 0), kSize));
    whole.delay = kDelay;
    whole.disposal = 0;
    picture.frames.push_back(whole);

    for (std::size_t i = 1; i < kCandleLight.size(); ++i) {
        const QImage next = paintTitle(kCandleLight[i]);
        GifFrame pumpkin = transparentFrame(changedPoints(shown, next, kPumpkinRect), kPumpkinRect.topLeft(),
                                            {kDelay, 1});
        pumpkin.localColourTable = true;  // only the pumpkin's own oranges and browns
        picture.frames.push_back(pumpkin);
        shown = next;
    }
    return picture;
}

}  // namespace artgen
