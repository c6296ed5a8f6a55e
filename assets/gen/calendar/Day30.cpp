// Day 30: the black silhouette of a witch on her broomstick sweeping past a grey full moon from right to left. She crosses the moon in the
// first frame, leaves at the left edge by the fifth, the moon hangs alone through the
// long sixth frame, and she comes in again from the right over the last four.

#include "CalendarDays.h"
#include "../game/CartoonKit.h"
#include "../game/DSpriteFrame.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>

namespace artgen {

namespace {

using namespace cartoonkit;

constexpr QSize kSize{200, 100};
constexpr QPointF kMoonCentre{100, 50};
constexpr qreal kMoonRadius = 37;
constexpr qreal kHaloRadius = 49;
constexpr QColor kSilhouette(8, 8, 14);
// Drawn a little larger than her outline's own units, so her face and hands read on the moon.
constexpr qreal kRiderScale = 1.15;
// A cold moonlit edge, so the witch still reads once she is off the moon.
constexpr QColor kMoonlitEdge(84, 92, 124);

// Where the witch is in each frame: her seat on the broom, or nothing for the moon alone.
struct Flight {
    bool present;
    qreal x;
    int delay;
};

// Frames 7 to 10 and then 1 to 5 are one even sweep from beyond the right edge to
// beyond the left; frame 1 has her right in front of the moon.
constexpr qreal kSweepStep = 29;
constexpr std::array<Flight, 10> kFlights{{{true, 100, 1},
                                           {true, 100 - kSweepStep, 1},
                                           {true, 100 - 2 * kSweepStep, 1},
                                           {true, 100 - 3 * kSweepStep, 1},
                                           {true, 100 - 4 * kSweepStep, 1},
                                           {false, 0, 80},
                                           {true, 100 + 4 * kSweepStep, 1},
                                           {true, 100 + 3 * kSweepStep, 1},
                                           {true, 100 + 2 * kSweepStep, 1},
                                           {true, 100 + kSweepStep, 1}}};

// She dips a little as she passes the moon: a shallow arc across the picture.
qreal flightHeight(qreal x)
{
    const qreal t = (x - 100) / 130;
    return 57 + 16 * t * t;
}

void paintMoon(QPainter& p)
{
    // The halo ends in black, so its rim melts into the night without a ring.
    QRadialGradient halo(kMoonCentre, kHaloRadius);
    halo.setColorAt(kMoonRadius / kHaloRadius, QColor(92, 98, 118));
    halo.setColorAt(0.86, QColor(34, 36, 48));
    halo.setColorAt(1.0, QColor(0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(kMoonCentre, kHaloRadius, kHaloRadius);

    QRadialGradient face(kMoonCentre, kMoonRadius, kMoonCentre + QPointF(-12, -12));
    face.setColorAt(0, QColor(232, 232, 228));
    face.setColorAt(0.7, QColor(196, 196, 196));
    face.setColorAt(1, QColor(150, 152, 160));
    p.setBrush(face);
    p.drawEllipse(kMoonCentre, kMoonRadius, kMoonRadius);

    // Seas and craters: darker greys, each with a light lip on its lower right.
    struct Crater {
        QPointF at;
        qreal rx, ry;
    };
    constexpr std::array<Crater, 7> craters{{{{-14, -10}, 11, 8},
                                             {{10, -16}, 6, 5},
                                             {{16, 6}, 9, 7},
                                             {{-6, 14}, 7, 5},
                                             {{-22, 8}, 4, 3.5},
                                             {{4, 0}, 3.5, 3},
                                             {{22, -4}, 3, 2.5}}};
    for (const Crater& c : craters) {
        const QPointF centre = kMoonCentre + c.at;
        p.setBrush(QColor(226, 226, 222, 150));
        p.drawEllipse(centre + QPointF(0.8, 0.8), c.rx, c.ry);
        p.setBrush(QColor(160, 160, 166, 150));
        p.drawEllipse(centre, c.rx, c.ry);
    }
}

// The handle runs forward (to the left) past her hands; behind her a bundle of twigs,
// bound at the handle's end, spreads into separate straws with the moon between them.
QPainterPath broom()
{
    QPainterPath shape = taperedLimb({{-50, -7}, {-16, -2.5}, {16, 0.5}}, 2.2, 3.0);
    shape = shape.united(smoothClosed({{16, -2.5}, {28, -6}, {37, -7}, {38, 6}, {28, 6}, {16, 3.5}}));
    constexpr std::array<QPointF, 7> tips{{{47, -13}, {51, -8}, {53, -3}, {54, 2}, {52, 7}, {48, 11}, {43, 14}}};
    for (const QPointF tip : tips)
        shape = shape.united(taperedLimb({{22, 0.5}, lerp({22, 0.5}, tip, 0.55), tip}, 3.2, 0));
    QPainterPath binding;
    binding.addRoundedRect(QRectF(13.5, -3.5, 5, 8), 1.5, 1.5);
    return shape.united(binding);
}

// Her head in profile, looking the way she flies: a long nose hooked down at its tip
// and a pointed chin jutting forward under it, with the moon open below the chin.
QPainterPath profile()
{
    QPainterPath face;
    face.moveTo(-5, -30);
    face.lineTo(-12, -29.5);
    face.quadTo(-13.5, -28, -13.5, -26);    // the brow under the brim
    face.quadTo(-18.5, -24.5, -25, -20.5);  // the bridge runs far out to the tip
    face.quadTo(-24.5, -18.8, -23, -18.8);  // hooked down and back
    face.quadTo(-19, -20.5, -16.5, -20.5);
    face.lineTo(-15.5, -18.5);              // the mouth, tucked in under the nose
    face.quadTo(-18, -17.5, -21.5, -15);    // the chin juts forward to a point
    face.quadTo(-15, -14.5, -9, -17);       // the jaw back to the neck
    face.lineTo(-3, -21);
    face.closeSubpath();
    QPainterPath skull;
    skull.addEllipse(QPointF(-7.5, -24), 5.5, 5.8);
    return face.united(skull);
}

// A thin, wide brim tipped forward like her head, and on it a tall crooked cone
// whose tip bends back and flaps in the wind.
QPainterPath hat(qreal f)
{
    QPainterPath brim;
    brim.moveTo(-22, -29);
    brim.quadTo(-8, -33.2, 6, -32.5);
    brim.quadTo(-8, -30.8, -22, -29);
    QPainterPath cone;
    cone.moveTo(-13, -30.5);
    cone.quadTo(-9.5, -38, -6, -43);
    cone.quadTo(1, -48, 12, -47 + 2 * f);
    cone.quadTo(2, -44.5, -1.5, -39);
    cone.lineTo(-2, -31.5);
    cone.closeSubpath();
    return brim.united(cone);
}

// Her hair streams back from under the brim in three thin locks that curl up at
// their ends.
QPainterPath hair(qreal f)
{
    QPainterPath locks = taperedLimb({{-3, -29}, {4, -30.5}, {10, -32.5 + f}, {14, -35.5}}, 2, 0);
    locks = locks.united(taperedLimb({{-3, -27}, {5, -27}, {12, -28 - f}, {17, -30.5}}, 2.2, 0));
    return locks.united(taperedLimb({{-3, -25}, {4, -24.5}, {10, -24.5 + f}, {14, -27}}, 2, 0));
}

// The cape lies over her back from the shoulders and streams out behind in three
// broad tails that wave in the wind, the moon showing between them.
QPainterPath cape(qreal f)
{
    QPainterPath tails = taperedLimb({{-4, -20}, {8, -19.5}, {20, -17 + f}, {33, -18.5 + 2 * f}}, 6, 0);
    tails = tails.united(taperedLimb({{-1, -16}, {10, -13}, {21, -11 - f}, {32, -11.5 + f}}, 6, 0));
    return tails.united(taperedLimb({{2, -11}, {9, -8}, {15, -7 + f}, {22, -8.5 - f}}, 4.6, 0));
}

// Slim and bent forward over the handle: a back from seat to shoulders, one arm
// reaching forward to the grip, the knee bent under the broom and a pointed boot.
QPainterPath body()
{
    QPainterPath torso = taperedLimb({{6, -1}, {0, -11}, {-5, -19}, {-7, -23}}, 7, 3.6);
    QPainterPath arm = taperedLimb({{-4, -18}, {-13, -11}, {-22, -6}}, 3.2, 2.2);
    QPainterPath hand;
    hand.addEllipse(QPointF(-23, -4.8), 2.2, 2);
    QPainterPath thigh = taperedLimb({{5, -1}, {-3, 2}, {-9, 4.5}}, 5, 3.4);
    QPainterPath shin = taperedLimb({{-9, 4}, {-7, 8}, {-4.5, 12}}, 3.4, 2.4);
    QPainterPath boot;
    boot.moveTo(-3, 10.5);
    boot.lineTo(-3.5, 14);
    boot.lineTo(-10, 14);
    boot.quadTo(-15, 13.5, -17, 10.5);  // the toe curls up to a point
    boot.quadTo(-11, 11.5, -6, 10.5);
    boot.closeSubpath();
    QPainterPath all = torso;
    for (const QPainterPath& part : {arm, hand, thigh, shin, boot})
        all = all.united(part);
    return all;
}

// Her cape and hair stream back in the wind; `flutter` 0 or 1 swaps their waves.
QPainterPath witch(int flutter)
{
    const qreal f = flutter ? 1.0 : -1.0;
    QPainterPath all = body();
    for (const QPainterPath& part : {cape(f), hair(f), profile(), hat(f)})
        all = all.united(part);
    return all;
}

qreal area(const QPolygonF& outline)
{
    qreal twice = 0;
    for (qsizetype i = 0; i < outline.size(); ++i) {
        const QPointF a = outline[i], b = outline[(i + 1) % outline.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return std::abs(twice) / 2;
}

// The silhouette without the pinholes and slits left where her parts almost meet:
// against the moon they would show as stray light streaks through her.
QPainterPath withoutSlits(const QPainterPath& shape)
{
    constexpr qreal smallestGap = 8;
    QPainterPath solid;
    solid.setFillRule(Qt::OddEvenFill);
    for (const QPolygonF& outline : shape.toSubpathPolygons())
        if (area(outline) >= smallestGap)
            solid.addPolygon(outline);
    return solid;
}

QPainterPath rider(int flutter)
{
    return withoutSlits(broom().united(witch(flutter)));
}

void paintRider(QPainter& p, QPointF seat, int flutter)
{
    const QPainterPath shape = QTransform::fromTranslate(seat.x(), seat.y()).scale(kRiderScale, kRiderScale).map(rider(flutter));
    p.setPen(QPen(kMoonlitEdge, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kSilhouette);
    p.drawPath(shape);
    // The fill again over the inner half of the edge: the light stays on the rim only.
    p.setPen(Qt::NoPen);
    p.drawPath(shape);
}

GifFrame frameOf(const Flight& flight, int index)
{
    GifFrame frame = DSpriteFrame::make(kSize, flight.delay, [&](QPainter& p) {
        paintMoon(p);
        if (flight.present)
            paintRider(p, {flight.x, flightHeight(flight.x)}, index % 2);
    }, false);
    // Each frame covers the whole picture; putting back what lay under it (3) leaves the
    // canvas clear for the next, as clearing it (2) would.
    frame.disposal = 3;
    return frame;
}

}  // namespace

GifSpec calendarDay30()
{
    GifSpec spec;
    spec.size = kSize;
    spec.loops = 999;
    for (std::size_t i = 0; i < kFlights.size(); ++i)
        spec.frames.push_back(frameOf(kFlights[i], static_cast<int>(i)));
    return spec;
}

}  // namespace artgen
