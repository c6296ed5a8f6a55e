// The vampire: he rises from an open red coffin, spreads his cape like bat wings,
// folds it and sinks back, so the loop closes where it began.

#include "../Generators.h"
#include "CartoonKit.h"
#include "Coffin.h"
#include "CutoutFrame.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <array>

namespace artgen {

namespace {

using namespace cartoonkit;

// Turns a table of eight poses into drawings, one layer and one GIF frame for each pose. A pose
// becomes an anchor point above the head plus a cape spread, and the helpers place everything as
// offsets from that anchor, so moving it moves the whole figure. The helpers share only the
// painter and leave its pen and brush changed, so a helper that draws directly sets its own first.
// Paint order is depth: coffin back, clipped figure, coffin front, and within the figure the cape
// changes place depending on whether it is open or wrapped.
const QColor outline(28, 6, 14);
const QColor capeDark(22, 20, 34);
const QColor capeSheen(78, 80, 118);
const QColor skinLight(214, 232, 214);
const QColor skinShade(134, 168, 150);

// One pose of the loop: how far he has risen (0 hidden, 1 standing) and how far the
// cape is spread (0 wrapped round him, 1 wide open).
struct Pose {
    // Becomes a height in drawVampire: each 0.1 short of 1 lowers him by 10.4 units.
    qreal rise;
    // Below 0.2 the cape counts as wrapped, and the exact value no longer matters.
    qreal spread;
};

// The first three poses and the last have a spread under 0.2 and are drawn wrapped; the four
// between show the open cape. The last pose, half risen, is followed by the first again, so the
// two must fit together as neighbours.
constexpr std::array<Pose, 8> poses{{{0.10, 0.0},
                                     {0.42, 0.0},
                                     {0.78, 0.05},
                                     {1.00, 0.30},
                                     {1.00, 0.75},
                                     {1.00, 1.00},
                                     {0.92, 0.65},
                                     {0.50, 0.15}}};

// Scalloped lower edge of a spread cape wing, from the hand down to the hem.
void addScallops(QPainterPath& wing, QPointF from, QPointF to, qreal side)
{
    // drawWingFolds aims its lines at thirds of the same edge, so another count here needs other
    // fold positions there.
    constexpr int count = 3;
    for (int i = 0; i < count; ++i) {
        const QPointF a = lerp(from, to, qreal(i) / count);
        const QPointF b = lerp(from, to, qreal(i + 1) / count);
        const QPointF mid = lerp(a, b, 0.5);
        // The chord turned by a right angle and shortened to 0.32 of its length; side flips it so
        // both wings are cut in towards the body. On the right wing at full spread a chord of
        // about (-11.7, 26.7) gives (-8.5, -3.7). A quadratic curve gets only half way to its
        // control point, so a notch is 0.16 of the chord deep.
        const QPointF inward(-(b - a).y() * side * 0.32, (b - a).x() * side * 0.32);
        wing.quadTo(mid + inward, b);
    }
}

// Slides the hand along a straight line: 12 out and 60 down from the anchor at spread 0, 57 out
// and 24 down at 1, so 0.75 gives about 46 out and 33 down. Wing, arm band and open hands all use
// it, which keeps the fingers on the wing's corner.
QPointF handAt(QPointF at, qreal side, qreal spread)
{
    return at + lerp(QPointF(side * 12, 60), QPointF(side * 57, 24), spread);
}

// Runs along the arm to the hand, down the scallops to the hem, across to the centre line and back
// to the shoulder. drawOpenCape repeats the shoulder and hem offsets and the arm curve, so they
// must change together.
QPainterPath capeWing(QPointF at, qreal side, qreal spread)
{
    const QPointF shoulder = at + QPointF(side * 10, 36);
    const QPointF hand = handAt(at, side, spread);
    const QPointF hem = at + QPointF(side * 22, 104);
    QPainterPath wing(shoulder);
    wing.quadTo(lerp(shoulder, hand, 0.5) + QPointF(0, -10 * spread), hand);
    addScallops(wing, hand, hem, side);
    wing.lineTo(at + QPointF(0, 104));
    wing.closeSubpath();
    return wing;
}

// The sheen spans 28 units either side of the anchor, just past the cloth's 27, so two wrapped
// panels share one shine instead of each starting its own.
QLinearGradient capeCloth(QPointF at)
{
    QLinearGradient sheen(at + QPointF(-28, 0), at + QPointF(28, 0));
    sheen.setColorAt(0, capeSheen);
    sheen.setColorAt(0.45, capeDark);
    sheen.setColorAt(1, QColor(44, 44, 70));
    return sheen;
}

// Folds of the lining run from the shoulder to the points between the scallops.
void drawWingFolds(QPainter& p, QPointF shoulder, QPointF hand, QPointF hem)
{
    p.setPen(QPen(QColor(130, 6, 26), 1.2, Qt::SolidLine, Qt::RoundCap));
    // Thirds of the edge are where the three scallops meet; the lines stop short of both the
    // shoulder and the edge.
    for (const qreal t : {1.0 / 3.0, 2.0 / 3.0})
        p.drawLine(lerp(shoulder, lerp(hand, hem, t), 0.25), lerp(shoulder, lerp(hand, hem, t), 0.92));
}

void drawOpenCape(QPainter& p, QPointF at, qreal spread)
{
    const QPainterPath cloak = smoothClosed({at + QPointF(-12, 34), at + QPointF(12, 34),
                                             at + QPointF(24, 70), at + QPointF(27, 112),
                                             at + QPointF(-27, 112), at + QPointF(-24, 70)});
    ink(p, cloak, capeCloth(at), outline, 1.4);
    for (const qreal side : {-1.0, 1.0}) {
        const QPointF shoulder = at + QPointF(side * 10, 36);
        const QPointF hand = handAt(at, side, spread);
        const QPointF hem = at + QPointF(side * 22, 104);
        QRadialGradient lining(at + QPointF(0, 50), 70);
        lining.setColorAt(0, QColor(236, 40, 46));
        lining.setColorAt(1, QColor(120, 4, 24));
        ink(p, capeWing(at, side, spread), lining, outline, 1.4);
        drawWingFolds(p, shoulder, hand, hem);
        // The cape's dark outside shows as a band along the arm.
        QPainterPath arm(shoulder);
        arm.quadTo(lerp(shoulder, hand, 0.5) + QPointF(0, -10 * spread), hand);
        // An open path is still filled when a brush is set, so without this the bowed arm would
        // get a filled belly.
        p.setBrush(Qt::NoBrush);
        // Three ever narrower strokes make the band: the 6.5 stroke leaves an edge of 1.25 on each
        // side of the 4.0 sheen, and the last dark one sits 0.9 lower so that more sheen shows
        // above it.
        p.setPen(QPen(outline, 6.5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(arm);
        p.setPen(QPen(capeSheen, 4.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(arm);
        p.setPen(QPen(capeDark, 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(arm.translated(0, 0.9));
    }
}

// Wrapped up, the cape's dark outside covers him from the chest down.
void drawWrappedCape(QPainter& p, QPointF at)
{
    for (const qreal side : {-1.0, 1.0}) {
        // The inner edge starts 12 out at the shoulder and closes to 1 out further down, leaving a
        // V at the neck where shirt and medal show.
        const QPainterPath panel = smoothClosed({at + QPointF(side * 12, 34), at + QPointF(side * 3, 52),
                                                 at + QPointF(side * 1, 82), at + QPointF(side * 1, 114),
                                                 at + QPointF(side * 27, 114), at + QPointF(side * 24, 66)});
        ink(p, panel, capeCloth(at), outline, 1.4);
    }
}

void drawBody(QPainter& p, QPointF at)
{
    const QPainterPath suit = polygon({at + QPointF(-12, 34), at + QPointF(12, 34),
                                           at + QPointF(15, 112), at + QPointF(-15, 112)});
    QLinearGradient cloth(at + QPointF(-14, 0), at + QPointF(14, 0));
    cloth.setColorAt(0, QColor(70, 66, 96));
    cloth.setColorAt(1, QColor(26, 24, 38));
    ink(p, suit, cloth, outline, 1.2);
    const QPainterPath shirt = polygon({at + QPointF(-7, 35), at + QPointF(7, 35), at + QPointF(0, 64)});
    ink(p, shirt, QColor(238, 238, 244), outline, 1.0);
    QRadialGradient gem(at + QPointF(-0.8, 42.2), 4);
    gem.setColorAt(0, QColor(255, 150, 140));
    gem.setColorAt(1, QColor(190, 10, 20));
    QPainterPath medal;
    medal.addEllipse(at + QPointF(0, 43), 3.6, 3.6);
    ink(p, medal, gem, QColor(214, 170, 60), 1.4);
}

// Comes after the cape and before the head, so the flaps lie over the shoulders while the head
// covers their inner ends.
void drawCollar(QPainter& p, QPointF at)
{
    for (const qreal side : {-1.0, 1.0}) {
        const QPainterPath flap = smoothClosed({at + QPointF(side * 4, 38), at + QPointF(side * 14, 30),
                                               at + QPointF(side * 27, 8), at + QPointF(side * 22, 28),
                                               at + QPointF(side * 16, 42)});
        QLinearGradient lining(at + QPointF(0, 8), at + QPointF(0, 42));
        lining.setColorAt(0, QColor(240, 50, 54));
        lining.setColorAt(1, QColor(130, 6, 24));
        ink(p, flap, lining, outline, 1.4);
    }
}

void drawFace(QPainter& p, QPointF at)
{
    // The inner ends of the brows sit 3.5 lower than the outer ones, which gives the scowl.
    p.setPen(QPen(outline, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at + QPointF(-10, 14.5), at + QPointF(-2.5, 18));
    p.drawLine(at + QPointF(10, 14.5), at + QPointF(2.5, 18));
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath eye;
        eye.addEllipse(at + QPointF(side * 5.2, 20.5), 3.0, 2.3);
        ink(p, eye, QColor(255, 246, 200), outline, 1.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 20, 30));
        p.drawEllipse(at + QPointF(side * 4.6, 20.8), 1.5, 1.6);
    }
    // Both curves share their ends; the lower sags 2.75 in the middle and the upper 1.5, leaving a
    // thin crescent.
    QPainterPath grin(at + QPointF(-7, 27));
    grin.quadTo(at + QPointF(0, 32.5), at + QPointF(7, 27));
    grin.quadTo(at + QPointF(0, 30), at + QPointF(-7, 27));
    ink(p, grin, QColor(90, 10, 30), outline, 1.1);
    for (const qreal side : {-1.0, 1.0}) {
        const QPainterPath fang = polygon({at + QPointF(side * 4.6, 28.4), at + QPointF(side * 2.2, 29.3),
                                               at + QPointF(side * 3.6, 33.2)});
        ink(p, fang, Qt::white, outline, 0.7);
    }
}

void drawHead(QPainter& p, QPointF at)
{
    // The ears go first because their inner corners, 11 and 12 out, must vanish under the face,
    // which is 13 wide on each side.
    for (const qreal side : {-1.0, 1.0}) {
        const QPainterPath ear = polygon({at + QPointF(side * 11, 14), at + QPointF(side * 20, 9),
                                              at + QPointF(side * 12, 25)});
        ink(p, ear, skinShade, outline, 1.2);
    }
    QPainterPath face;
    face.addEllipse(QRectF(at + QPointF(-13, 4), QSizeF(26, 32)));
    QRadialGradient skin(at + QPointF(-4, 14), 22);
    skin.setColorAt(0, skinLight);
    skin.setColorAt(1, skinShade);
    ink(p, face, skin, outline, 1.5);
    QPainterPath hair(at + QPointF(-13.6, 20));
    hair.cubicTo(at + QPointF(-15, 4), at + QPointF(-6, 1), at + QPointF(0, 1.5));
    hair.cubicTo(at + QPointF(6, 1), at + QPointF(15, 4), at + QPointF(13.6, 20));
    // The two lower curves meet at (0, 14), forming the point of hair on the forehead.
    hair.quadTo(at + QPointF(10, 11), at + QPointF(0, 14));
    hair.quadTo(at + QPointF(-10, 11), at + QPointF(-13.6, 20));
    QLinearGradient gloss(at + QPointF(-8, 0), at + QPointF(6, 12));
    gloss.setColorAt(0, QColor(92, 100, 150));
    gloss.setColorAt(0.5, QColor(24, 24, 40));
    ink(p, hair, gloss, outline, 1.2);
    drawFace(p, at);
}

void drawHands(QPainter& p, QPointF at, qreal spread)
{
    for (const qreal side : {-1.0, 1.0}) {
        // A spread of 0 means folded hands on the chest here, not the position handAt would give
        // for 0.
        const QPointF hand = spread > 0 ? handAt(at, side, spread) : at + QPointF(side * 4.5, 58);
        // Degrees, with negative angles pointing up. Each pair mirrors about -90: -55 and -125
        // lean outwards by 35, while 200 and -20 lean 70 across the chest towards the other side.
        const qreal reach = spread > 0 ? (side > 0 ? -55.0 : -125.0) : (side > 0 ? 200.0 : -20.0);
        for (int finger = -1; finger <= 1; ++finger) {
            // Multiplying by side mirrors the fan as well; the open right hand gets -85, -55 and
            // -25.
            const QPointF tip = polar(hand, reach + finger * 30.0 * side, 10.5);
            ink(p, taperedLimb({hand, tip}, 4.2, 0), skinShade, outline, 1.0);
        }
        QPainterPath palm;
        palm.addEllipse(hand, 4.2, 4.2);
        QRadialGradient skin(hand + QPointF(-1.5, -1.5), 5);
        skin.setColorAt(0, skinLight);
        skin.setColorAt(1, skinShade);
        ink(p, palm, skin, outline, 1.1);
    }
}

void drawVampire(QPainter& p, const Pose& pose)
{
    // Standing puts the anchor at y 12; a rise of 0.42 puts it at 72.3 and 0.10 at 105.6, where
    // the clip hides nearly all of him.
    const QPointF at(80, 12 + (1.0 - pose.rise) * 104);
    p.save();
    // Cuts off whatever is still inside the coffin. The rectangle repeats the picture size set in
    // ghost0, and the restore below lifts the clip before the coffin's front is drawn.
    p.setClipPath(coffin::aboveFrontRim(QRectF(0, 0, 150, 150)));
    const bool wrapped = pose.spread < 0.2;
    // An open cape hangs behind the suit, a wrapped one lies over it, hence the two separate
    // places in the order.
    if (!wrapped)
        drawOpenCape(p, at, pose.spread);
    drawBody(p, at);
    if (wrapped)
        drawWrappedCape(p, at);
    drawCollar(p, at);
    drawHead(p, at);
    // Passes exactly 0 when wrapped, since a leftover spread such as 0.15 would send the hands to
    // the open cape's corners.
    drawHands(p, at, wrapped ? 0.0 : pose.spread);
    p.restore();
}

}  // namespace

GifSpec ghost0()
{
    GifSpec gif;
    gif.size = {150, 150};
    gif.loops = 0;
    for (const Pose& pose : poses) {
        QImage layer = blankLayer(gif.size);
        QPainter p(&layer);
        prepare(p);
        coffin::drawBack(p);
        drawVampire(p, pose);
        coffin::drawFront(p);
        // Closes the painter before the layer is read, so the frame is cut from finished painting.
        p.end();
        gif.frames.push_back(cutoutFrame(layer, 11));
    }
    return gif;
}

}  // namespace artgen
