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

// Her head in profile, looking the way she flies: a long hooked nose and a chin that
// juts up to meet it, so the face reads in black against the moon.
QPainterPath profile()
{
    QPainterPath face;
    face.moveTo(-10, -30);
    face.lineTo(-15, -29.5);
    face.quadTo(-16.5, -28, -17.5, -27);
    face.lineTo(-27, -22.5);      // the tip of the nose, hooked down
    face.lineTo(-18.5, -24);
    face.lineTo(-18, -22.5);      // the mouth, tucked in
    face.quadTo(-20.5, -21.5, -23, -18);  // the pointed chin
    face.quadTo(-17, -18.5, -12, -20.5);
    face.lineTo(-7, -22);
    face.closeSubpath();
    QPainterPath skull;
    skull.addEllipse(QPointF(-11, -25.5), 5, 5.4);
    return face.united(skull);
}

// A tall crooked hat on a wide, thin brim; its tip bends back and flaps in the wind.
QPainterPath hat(qreal f)
{
    QPainterPath brim;
    brim.moveTo(-28, -28);
    brim.quadTo(-12, -34.5, 6, -34);
    brim.quadTo(-10, -30.5, -28, -28);
    QPainterPath cone;
    cone.moveTo(-17, -31);
    cone.quadTo(-12, -39, -6, -44);
    cone.quadTo(2, -48, 13, -46 + 2 * f);
    cone.quadTo(3, -43, -1, -39);
    cone.lineTo(-2, -32.5);
    cone.closeSubpath();
    return brim.united(cone);
}

// Her hair, one mass blown back from under the hat, ending in three pointed locks
// above the cape.
QPainterPath hair(qreal f)
{
    return cartoonkit::polygon({{-9, -30}, {0, -31.5}, {8, -32}, {15, -36 + f}, {10, -30}, {18, -29 - f},
                                {10, -26.5}, {13, -23 + f}, {4, -24}, {-7, -22.5}});
}

// The cape streams back from her shoulders, below her hair, and breaks into three
// ragged points with the night showing through the notches between them.
QPainterPath cape(qreal f)
{
    return cartoonkit::polygon({{-8, -21}, {6, -21}, {20, -21}, {35, -22 + 2 * f}, {22, -16.5}, {38, -14 - f},
                                {21, -10}, {27, -4 + f}, {14, -1}, {4, -4}});
}

// Bent forward over the handle: back, an arm reaching to the grip, the skirt blown
// back with a ragged hem, a knee and a long pointed boot under the broom.
QPainterPath body(qreal f)
{
    QPainterPath torso = smoothClosed({{5, -1}, {1, -13}, {-4, -21}, {-9, -19}, {-10, -9}, {-5, 1}});
    QPainterPath arm = taperedLimb({{-7, -17}, {-15, -11.5}, {-22, -6}}, 5, 3.4);
    QPainterPath hand;
    hand.addEllipse(QPointF(-23.5, -5.5), 2.8, 2.4);
    QPainterPath skirt = cartoonkit::polygon({{-9, -3}, {5, -4}, {17, 7 + f}, {12, 6}, {10, 11}, {6, 7}, {2, 11}, {-2, 6}, {-7, 8}});
    QPainterPath leg = taperedLimb({{-3, 3}, {-10, 6}, {-12, 12}}, 5.5, 3.4);
    QPainterPath boot;
    boot.moveTo(-14, 10);
    boot.lineTo(-10, 10.5);
    boot.lineTo(-10.5, 14);
    boot.lineTo(-18, 14);
    boot.quadTo(-22, 13.5, -24, 10);  // the toe curls up
    boot.quadTo(-19, 12, -14, 10);
    QPainterPath all = torso;
    for (const QPainterPath& part : {arm, hand, skirt, leg, boot})
        all = all.united(part);
    return all;
}

// Her cloak and hair stream back in the wind; `flutter` 0 or 1 swaps their waves.
QPainterPath witch(int flutter)
{
    const qreal f = flutter ? 1.0 : -1.0;
    QPainterPath all = body(f);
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
