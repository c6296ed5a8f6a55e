// Day 30: the black silhouette of a witch on her broomstick sweeping past a grey full moon from right to left. She crosses the moon in the
// first frame, leaves at the left edge by the fifth, the moon hangs alone through the
// long sixth frame, and she comes in again from the right over the last four.

#include "CalendarDays.h"
#include "../game/CartoonKit.h"
#include "../game/DSpriteFrame.h"

#include <QPainter>
#include <QPainterPath>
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
    return 52 + 16 * t * t;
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

QPainterPath broom()
{
    QPainterPath shape = taperedLimb({{-48, -7}, {-16, -2}, {16, 1}}, 2.0, 2.8);
    // The bristles fan out behind her as a spray of pointed straws.
    shape = shape.united(cartoonkit::polygon({{15, -1.5}, {38, -7}, {41, 6}, {15, 3.5}}));
    constexpr std::array<QPointF, 6> ends{{{44, -11}, {49, -6}, {51, -1}, {50, 4}, {47, 9}, {42, 12}}};
    for (const QPointF end : ends)
        shape = shape.united(taperedLimb({{17, 1}, lerp({17, 1}, end, 0.6), end}, 4.2, 0));
    QPainterPath binding;
    binding.addRoundedRect(QRectF(13, -3, 5, 8), 1.5, 1.5);
    return shape.united(binding);
}

// Her cloak and hair stream back in the wind; `flutter` 0 or 1 swaps their waves.
QPainterPath witch(int flutter)
{
    const qreal f = flutter ? 1.0 : -1.0;
    // Bent forward over the handle, the skirt hanging below it with a ragged hem.
    QPainterPath body = smoothClosed({{-3, 1}, {-10, -9}, {-13, -18}, {-7, -22}, {2, -16}, {7, -4}, {5, 2}});
    QPainterPath skirt = cartoonkit::polygon({{-9, -2}, {7, -4}, {16, 9}, {11, 7}, {8, 12}, {4, 8}, {-1, 12}, {-4, 7}, {-9, 9}});
    QPainterPath leg = taperedLimb({{-4, 4}, {-12, 7}, {-15, 12}}, 5, 3.5);
    QPainterPath boot = cartoonkit::polygon({{-17, 10}, {-12, 10}, {-13, 14}, {-22, 13.5}, {-25, 10.5}});
    QPainterPath arm = taperedLimb({{-9, -18}, {-17, -12}, {-25, -6}}, 4.5, 3);
    QPainterPath head;
    head.addEllipse(QPointF(-12, -25), 5, 5.4);
    // Long hooked nose and a jutting chin, facing the way she flies.
    QPainterPath profile = cartoonkit::polygon({{-15, -28}, {-23, -23.5}, {-16, -24}, {-19, -19.5}, {-13, -21}});
    QPainterPath brim = smoothClosed({{-26, -28}, {-12, -32}, {4, -33}, {-10, -29}});
    QPainterPath hat = smoothClosed({{-18, -30}, {-10, -42}, {0, -49}, {11, -47 + 2 * f}, {3, -44}, {-2, -32}});
    // The cloak streams back from her shoulders in three ragged tails.
    QPainterPath cloak = taperedLimb({{-6, -20}, {8, -19 + f}, {22, -16 - f}, {34, -14 + 2 * f}}, 9, 0);
    cloak = cloak.united(taperedLimb({{-4, -16}, {10, -12}, {22, -9 + f}, {31, -5 - f}}, 8, 0));
    cloak = cloak.united(taperedLimb({{0, -10}, {10, -5}, {20, -1 - f}}, 7, 0));
    // Long hair in strands blown out behind her head.
    QPainterPath hair = taperedLimb({{-9, -27}, {2, -28}, {12, -27 + f}, {20, -29 - f}}, 4, 0);
    hair = hair.united(taperedLimb({{-8, -24}, {3, -23}, {13, -22 - f}, {21, -21 + f}}, 4, 0));
    hair = hair.united(taperedLimb({{-8, -22}, {1, -19}, {9, -18 + f}, {16, -16}}, 3.5, 0));
    QPainterPath all = body;
    for (const QPainterPath& part : {skirt, leg, boot, arm, head, profile, brim, hat, cloak, hair})
        all = all.united(part);
    return all;
}

QPainterPath rider(int flutter)
{
    return broom().united(witch(flutter));
}

void paintRider(QPainter& p, QPointF seat, int flutter)
{
    const QPainterPath shape = QTransform::fromTranslate(seat.x(), seat.y()).map(rider(flutter));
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
