// A wall torch: an iron cone on a wall plate with a fire flickering in its mouth.
// The first frame is the holder alone and stays; every later frame is just the flame,
// and is taken away again before the next one so the holder shows through unharmed.

#include "../Generators.h"
#include "FrameCutting.h"
#include "TorchFlame.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace artgen {

namespace {

using namespace startscreen;

constexpr QSize kSize{50, 134};
constexpr QRect kFlameRect{10, 0, 30, 52};
constexpr int kFlameFrames = 20;
constexpr int kDelay = 3;
constexpr QPointF kMouth{25.0, 46.0};  // middle of the cone's opening
constexpr double kMouthRadiusX = 13.5;
constexpr double kMouthRadiusY = 4.2;

const QColor kOutline(28, 16, 10);

QPainterPath coneBody()
{
    QPainterPath cone(QPointF(kMouth.x() - kMouthRadiusX, kMouth.y()));
    cone.quadTo(QPointF(16, 80), QPointF(22.5, 112));
    cone.lineTo(27.5, 112);
    cone.quadTo(QPointF(34, 80), QPointF(kMouth.x() + kMouthRadiusX, kMouth.y()));
    cone.arcTo(QRectF(kMouth.x() - kMouthRadiusX, kMouth.y() - kMouthRadiusY, 2 * kMouthRadiusX,
                      2 * kMouthRadiusY),
               0, -180);
    cone.closeSubpath();
    return cone;
}

// Iron lit by the fire above it: bright on the upper left, dark at the bottom.
// `tone` darkens parts that lie further back.
void paintIron(QPainter& p, const QPainterPath& shape, const QRectF& bounds, double tone = 1.0)
{
    const auto shade = [tone](int r, int g, int b) { return QColor(int(r * tone), int(g * tone), int(b * tone)); };
    QLinearGradient across(bounds.left(), 0, bounds.right(), 0);
    across.setColorAt(0.0, shade(80, 56, 40));
    across.setColorAt(0.3, shade(175, 120, 75));
    across.setColorAt(0.55, shade(115, 80, 55));
    across.setColorAt(1.0, shade(50, 36, 28));
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(across);
    p.drawPath(shape);

    QLinearGradient fall(0, bounds.top(), 0, bounds.bottom());
    fall.setColorAt(0.0, QColor(255, 140, 40, 90));
    fall.setColorAt(0.35, QColor(255, 120, 30, 0));
    fall.setColorAt(1.0, QColor(0, 0, 0, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(fall);
    p.drawPath(shape);
}

void paintWallPlate(QPainter& p)
{
    QPainterPath plate;
    plate.addRoundedRect(QRectF(12.5, 70, 25, 61), 5, 5);
    paintIron(p, plate, plate.boundingRect(), 0.55);
    p.setPen(Qt::NoPen);
    for (const QPointF rivet : {QPointF(16.5, 75), QPointF(33.5, 75), QPointF(16.5, 126), QPointF(33.5, 126)}) {
        QRadialGradient shine(rivet - QPointF(0.6, 0.6), 2.2);
        shine.setColorAt(0, QColor(230, 180, 130));
        shine.setColorAt(1, QColor(60, 40, 30));
        p.setBrush(shine);
        p.drawEllipse(rivet, 1.8, 1.8);
    }
}

void paintBand(QPainter& p, double y, double halfWidth)
{
    const QRectF band(kMouth.x() - halfWidth, y - 2.5, 2 * halfWidth, 5);
    QLinearGradient shine(band.topLeft(), band.bottomLeft());
    shine.setColorAt(0, QColor(210, 150, 90));
    shine.setColorAt(1, QColor(70, 45, 30));
    p.setPen(QPen(kOutline, 1.0));
    p.setBrush(shine);
    p.drawRoundedRect(band, 2, 2);
}

void paintFinial(QPainter& p)
{
    QRadialGradient ball(QPointF(24, 115), 5);
    ball.setColorAt(0, QColor(190, 135, 85));
    ball.setColorAt(1, QColor(50, 35, 25));
    p.setPen(QPen(kOutline, 1.0));
    p.setBrush(ball);
    p.drawEllipse(QPointF(25, 116), 4.5, 4.5);
}

// The inside of the cone's mouth with its bed of embers; the flame stands on it.
void paintMouth(QPainter& p)
{
    const QRectF mouth(kMouth.x() - kMouthRadiusX, kMouth.y() - kMouthRadiusY, 2 * kMouthRadiusX,
                       2 * kMouthRadiusY);
    QRadialGradient embers(kMouth, kMouthRadiusX);
    embers.setColorAt(0, QColor(255, 170, 40));
    embers.setColorAt(0.6, QColor(200, 50, 0));
    embers.setColorAt(1, QColor(90, 20, 5));
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(embers);
    p.drawEllipse(mouth);
}

// The warm air around the fire: without it the flame looks cut out and pasted on the
// night. It stays inside the flame's rectangle and the holder's top, so it can belong
// to the still first frame.
void paintGlow(QPainter& p)
{
    const QPointF heart = kMouth - QPointF(0, 14);
    QRadialGradient glow(heart, 24);
    glow.setColorAt(0.0, QColor(255, 150, 40, 150));
    glow.setColorAt(0.35, QColor(230, 90, 10, 85));
    glow.setColorAt(0.7, QColor(150, 40, 0, 30));
    glow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(heart, 24, 24);
}

// Firelight falling on the upper cone: the iron nearest the flame catches it most.
void paintFirelightOnCone(QPainter& p)
{
    QRadialGradient light(kMouth, 18);
    light.setColorAt(0.0, QColor(255, 170, 70, 150));
    light.setColorAt(0.5, QColor(255, 120, 30, 60));
    light.setColorAt(1.0, QColor(255, 120, 30, 0));
    p.save();
    p.setClipPath(coneBody());
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(kMouth, 18, 18);
    p.restore();
}

// The rim's front half, painted last so that the flame rises from inside the cone:
// lit from above it shines brightest where it faces the fire.
void paintFrontLip(QPainter& p)
{
    const QRectF mouth(kMouth.x() - kMouthRadiusX, kMouth.y() - kMouthRadiusY, 2 * kMouthRadiusX,
                       2 * kMouthRadiusY);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(235, 165, 95), 1.8));
    p.drawArc(mouth.adjusted(0.8, 0.8, -0.8, -0.8), -10 * 16, -160 * 16);
    p.setPen(QPen(QColor(255, 225, 150), 1.0));
    p.drawArc(mouth.adjusted(0.6, 0.4, -0.6, -1.2), -40 * 16, -100 * 16);
}

// The back half of the rim, behind the fire, glowing with the embers' heat.
void paintBackLip(QPainter& p)
{
    const QRectF mouth(kMouth.x() - kMouthRadiusX, kMouth.y() - kMouthRadiusY, 2 * kMouthRadiusX,
                       2 * kMouthRadiusY);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 150, 60), 1.2));
    p.drawArc(mouth.adjusted(0.8, 0.8, -0.8, -0.8), 15 * 16, 150 * 16);
}

void paintHolderBody(QPainter& p)
{
    paintWallPlate(p);
    const QPainterPath cone = coneBody();
    paintIron(p, cone, cone.boundingRect());
    paintBand(p, 60, 11.2);
    paintBand(p, 84, 7.4);
    paintBand(p, 104, 4.0);
    paintFinial(p);
}

QImage paintTorch(const FlameMoment* flame)
{
    QImage canvas = blackCanvas(kSize);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    paintGlow(p);
    paintHolderBody(p);
    paintFirelightOnCone(p);
    paintMouth(p);
    paintBackLip(p);
    if (flame) {
        p.save();
        p.setClipRect(kFlameRect);  // a flame frame cannot reach beyond its rectangle
        paintTorchFlame(p, kMouth + QPointF(0, 2), *flame);
        p.restore();
    }
    paintFrontLip(p);
    return canvas;
}

}  // namespace

GifSpec startTorch()
{
    GifSpec picture;
    picture.size = kSize;
    picture.loops = 0;
    const QImage holder = keyOutDark(paintTorch(nullptr));
    picture.frames.push_back(transparentFrame(holder, QPoint(0, 0), {kDelay, 1}));
    for (int i = 0; i < kFlameFrames; ++i) {
        const FlameMoment moment{i, kFlameFrames};
        const QImage lit = keyOutDark(paintTorch(&moment));
        GifFrame flame = transparentFrame(changedPoints(holder, lit, kFlameRect), kFlameRect.topLeft(),
                                          {kDelay, 3});
        flame.localColourTable = true;  // fire colours only, none of the iron's
        picture.frames.push_back(flame);
    }
    return picture;
}

}  // namespace artgen
