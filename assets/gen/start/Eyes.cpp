// A pair of glowing orange eyes watching from the dark. They stare for two seconds,
// then blink once; the glow they throw dims with them while the lids are shut.

#include "../Generators.h"
#include "FrameCutting.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <utility>

namespace artgen {

namespace {

using namespace startscreen;

constexpr QSize kSize{300, 86};
constexpr QPointF kLeftEye{100.0, 46.0};
constexpr double kEyeScale = 1.15;
constexpr double kGlowRadius = 52.0;

// How far the lids are apart in each frame: open, then shut and open again.
constexpr std::array<double, 8> kOpenness{1.0, 0.6, 0.2, 0.0, 0.12, 0.42, 0.72, 0.93};
constexpr std::array<int, 8> kDelays{200, 7, 7, 7, 7, 7, 4, 4};

// The line along which the lids meet; the eye opens around it. The outer corner sits
// higher than the inner one, which gives the stare its scowl.
struct EyeLine {
    QPointF outer{-33, -6}, inner{31, 7};
    QPointF pull1{-12, -5}, pull2{12, 2};
};

QPainterPath lidSeam(const EyeLine& l)
{
    QPainterPath seam(l.outer);
    seam.cubicTo(l.pull1, l.pull2, l.inner);
    return seam;
}

QPainterPath eyeShape(const EyeLine& l, double open)
{
    const QPointF up1(-4, -19 * open), up2(2, -13 * open);
    const QPointF down1(0, 11 * open), down2(0, 12 * open);
    QPainterPath eye(l.outer);
    eye.cubicTo(l.pull1 + up1, l.pull2 + up2, l.inner);
    eye.cubicTo(l.pull2 + down2, l.pull1 + down1, l.outer);
    eye.closeSubpath();
    return eye;
}

void paintGlow(QPainter& p, double open)
{
    const double strength = 0.3 + 0.7 * open;
    QRadialGradient glow(QPointF(0, 0), kGlowRadius);
    // Light falls off quickly away from the eye, so the edge where the glow meets
    // the dark stays soft instead of outlining a mask.
    const std::array<std::pair<double, int>, 6> falloff{
        {{0.0, 190}, {0.2, 120}, {0.4, 55}, {0.6, 20}, {0.8, 6}, {1.0, 0}}};
    for (const auto& [at, alpha] : falloff)
        glow.setColorAt(at, QColor(255, int(110 - 70 * at), 10 - int(10 * at), int(alpha * strength)));
    p.save();
    p.scale(1.0, 0.62);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(0, 0), kGlowRadius, kGlowRadius);
    p.restore();
}

void paintBrow(QPainter& p, double open)
{
    // Lit from below by the eye, so it shows only as a dim ridge above it.
    QPainterPath brow(QPointF(-38, -19));
    brow.cubicTo(QPointF(-16, -31), QPointF(14, -24), QPointF(36, -6));
    brow.cubicTo(QPointF(14, -17), QPointF(-14, -23), QPointF(-38, -19));
    QLinearGradient shade(0, -30, 0, -8);
    shade.setColorAt(0, QColor(40, 10, 0));
    shade.setColorAt(1, QColor(int(110 + 60 * open), int(35 + 25 * open), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(brow);
}

void paintIris(QPainter& p, const QPainterPath& eye, double open)
{
    QRadialGradient iris(QPointF(1, 1), 30);
    iris.setColorAt(0.0, QColor(255, 244, 150));
    iris.setColorAt(0.35, QColor(255, 190, 40));
    iris.setColorAt(0.75, QColor(245, 110, 0));
    iris.setColorAt(1.0, QColor(190, 45, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(iris);
    p.drawPath(eye);

    p.save();
    p.setClipPath(eye);
    p.setBrush(QColor(25, 4, 0));
    p.drawEllipse(QPointF(1, 1), 3.6, 15.0);  // a cat's slit pupil
    QLinearGradient lidShadow(0, -20 * open, 0, 0);
    lidShadow.setColorAt(0, QColor(120, 20, 0, 170));
    lidShadow.setColorAt(1, QColor(120, 20, 0, 0));
    p.setBrush(lidShadow);
    p.drawRect(QRectF(-40, -25, 80, 25));
    p.setBrush(QColor(255, 255, 235));
    p.drawEllipse(QPointF(-9, -5 * open), 2.6, 2.2);
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 25, 0), 1.6));
    p.drawPath(eye);
}

void paintShutLids(QPainter& p, const EyeLine& line)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(205, 90, 10), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(lidSeam(line));
}

// Paints the left eye's part, then the same mirrored for the right eye.
template <typename PaintOneEye>
void forBothEyes(QPainter& p, PaintOneEye paintOne)
{
    for (const double side : {1.0, -1.0}) {
        p.save();
        p.translate(kSize.width() / 2.0, 0);
        p.scale(side, 1.0);
        p.translate(kLeftEye.x() - kSize.width() / 2.0, kLeftEye.y());
        p.scale(kEyeScale, kEyeScale);
        paintOne();
        p.restore();
    }
}

QImage paintEyes(double open)
{
    QImage canvas = blackCanvas(kSize);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    p.setCompositionMode(QPainter::CompositionMode_Plus);  // the two glows add up between the eyes
    forBothEyes(p, [&] { paintGlow(p, open); });
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    forBothEyes(p, [&] {
        const EyeLine line;
        paintBrow(p, open);
        if (open < 0.05)
            paintShutLids(p, line);
        else
            paintIris(p, eyeShape(line, open), open);
    });
    return canvas;
}

}  // namespace

GifSpec startEyes()
{
    GifSpec picture;
    picture.size = kSize;
    picture.loops = 0;
    picture.extraApplicationExtension = true;
    for (std::size_t i = 0; i < kOpenness.size(); ++i) {
        // Each frame shows the whole picture and is cleared before the next, so the
        // glow of a wide-open eye never lingers behind a closing one.
        picture.frames.push_back(transparentFrame(keyOutDark(paintEyes(kOpenness[i])), QPoint(0, 0),
                                               {kDelays[i], 2}));
    }
    return picture;
}

}  // namespace artgen
