// 19 October: a young witch with long golden hair, in a blue robe and pointed hat strewn
// with golden stars, stirring a purple cauldron of glowing turquoise brew with a long
// paddle; sparks rise from the brew and her broom leans beside her. Six frames make one
// turn of the paddle and one life of every spark.
#include "CalendarDays.h"

#include "../game/CartoonKit.h"
#include "../game/DInk.h"
#include "../game/DSpriteFrame.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace artgen {
namespace {

using cartoonkit::smoothClosed;
using cartoonkit::taperedLimb;

constexpr QSize pictureSize{166, 220};
constexpr int frameCount = 6;
constexpr int delays[frameCount] = {2, 3, 3, 1, 3, 3};

constexpr QColor ink(20, 14, 40);
constexpr QColor robeLight(86, 128, 255);
constexpr QColor robeDark(26, 38, 128);
constexpr QColor starGold(255, 222, 90);
constexpr QColor skinLight(255, 226, 200);
constexpr QColor skinDark(222, 150, 124);
constexpr QColor hairLight(255, 230, 120);
constexpr QColor hairDark(196, 126, 30);
constexpr QColor potLight(190, 110, 240);
constexpr QColor potDark(70, 24, 110);
constexpr QColor brewLight(210, 255, 255);
constexpr QColor brewDark(20, 170, 210);
constexpr QColor wood(150, 96, 50);
constexpr QColor woodDark(84, 50, 24);

constexpr QPointF potCentre(114, 182);
constexpr qreal potRimY = 150;

// Where the paddle's hands stand on their circle.
QPointF stirAt(int frame)
{
    const qreal a = 2 * std::numbers::pi * frame / frameCount;
    return {8 * std::cos(a), 3.5 * std::sin(a)};
}

QPainterPath star(QPointF centre, qreal outer)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const QPointF point = cartoonkit::polar(centre, -90 + 36 * i, i % 2 ? outer * 0.45 : outer);
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// Scatters stars over a shape, clipped to it: the pattern of the robe and the hat.
void starPattern(QPainter& p, const QPainterPath& shape, qreal size)
{
    p.save();
    p.setClipPath(shape);
    const QRectF box = shape.boundingRect();
    int row = 0;
    for (qreal y = box.top() + 6; y < box.bottom(); y += 17, ++row)
        for (qreal x = box.left() + (row % 2 ? 12 : 3); x < box.right(); x += 18) {
            p.fillPath(star({x, y}, size), starGold);
            p.fillPath(DInk::ellipse({x + 8, y + 8}, 0.9, 0.9), QColor(200, 220, 255));
        }
    p.restore();
}

void broom(QPainter& p)
{
    // Leaning against the witch's back: handle up to the right, bristles on the ground.
    QPainterPath handle;
    handle.moveTo(18, 176);
    handle.lineTo(50, 60);
    p.strokePath(handle, DInk::pen(ink, 6));
    p.strokePath(handle, DInk::pen(wood, 3.4));
    const QPainterPath bristles = smoothClosed({{17, 168}, {24, 172}, {28, 194}, {30, 213}, {4, 213}, {8, 192}});
    DInk::outlined(p, bristles, DInk::linear({4, 0}, {30, 0}, QColor(250, 210, 110), QColor(176, 120, 40)), ink, 1.4);
    p.setPen(DInk::pen(QColor(150, 96, 30), 1));
    for (int k = 0; k < 4; ++k)
        p.drawLine(QPointF(14 + k * 4, 178), QPointF(8 + k * 6.5, 211));
    QPainterPath band;
    band.addRoundedRect(QRectF(15, 168, 12, 5), 2, 2);
    DInk::outlined(p, band, QColor(180, 40, 50), ink, 1.1);
}

void hairBehind(QPainter& p)
{
    const QPainterPath hair = smoothClosed(
        {{48, 54}, {70, 50}, {72, 74}, {62, 84}, {56, 104}, {44, 122}, {34, 116}, {38, 98}, {36, 80}, {42, 64}});
    DInk::outlined(p, hair, DInk::linear({40, 60}, {40, 120}, hairLight, hairDark), ink, 1.4);
    p.setPen(DInk::pen(hairDark, 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cartoonkit::smoothOpen({{48, 70}, {44, 88}, {46, 104}, {40, 116}}));
    p.drawPath(cartoonkit::smoothOpen({{56, 76}, {52, 92}, {50, 108}}));
}

void robe(QPainter& p)
{
    const QPainterPath gown = smoothClosed(
        {{50, 84}, {66, 80}, {80, 88}, {86, 120}, {92, 170}, {96, 211}, {24, 211}, {34, 170}, {42, 120}});
    DInk::outlined(p, gown, DInk::lit({60, 120}, 90, {70, 100}, robeLight, robeDark), ink, 1.7);
    starPattern(p, gown, 4);
    // Folds falling from the waist.
    p.setPen(DInk::pen(robeDark, 1.4));
    p.drawPath(cartoonkit::smoothOpen({{54, 140}, {50, 176}, {46, 209}}));
    p.drawPath(cartoonkit::smoothOpen({{68, 146}, {70, 180}, {72, 209}}));
}

void face(QPainter& p)
{
    const QPointF c(64, 66);
    const QPainterPath head = smoothClosed({c + QPointF(-11, -8), c + QPointF(4, -11), c + QPointF(12, -4),
                                            c + QPointF(18, 1), c + QPointF(12, 5), c + QPointF(10, 11),
                                            c + QPointF(0, 14), c + QPointF(-9, 8)});
    DInk::outlined(p, head, DInk::lit(c, 16, c + QPointF(4, -4), skinLight, skinDark), ink, 1.5);
    // Big friendly eye looking down into the brew, rosy cheek and a smile.
    DInk::outlined(p, DInk::ellipse(c + QPointF(5, -1), 3.6, 4.2), Qt::white, ink, 1.1);
    p.fillPath(DInk::ellipse(c + QPointF(6.4, 0.4), 2.1, 2.6), QColor(60, 90, 210));
    p.fillPath(DInk::ellipse(c + QPointF(6.8, 0.6), 1, 1.3), QColor(10, 20, 10));
    p.fillPath(DInk::ellipse(c + QPointF(6, -0.8), 0.7, 0.7), Qt::white);
    p.strokePath(cartoonkit::smoothOpen({c + QPointF(1, -7), c + QPointF(5, -8.5), c + QPointF(9, -7)}),
                 DInk::pen(hairDark, 1.5));
    p.fillPath(DInk::ellipse(c + QPointF(2, 6), 3.4, 2.2), QColor(255, 150, 150));
    p.strokePath(cartoonkit::smoothOpen({c + QPointF(7, 8), c + QPointF(10, 9.5), c + QPointF(13, 7.5)}),
                 DInk::pen(QColor(150, 40, 50), 1.3));
    // A fringe of golden hair over the brow.
    const QPainterPath fringe = smoothClosed({c + QPointF(-12, -6), c + QPointF(0, -13), c + QPointF(12, -10),
                                              c + QPointF(8, -6), c + QPointF(0, -7), c + QPointF(-6, -2)});
    DInk::outlined(p, fringe, DInk::linear(c + QPointF(0, -12), c, hairLight, hairDark), ink, 1.2);
}

void hat(QPainter& p)
{
    // A tall cone bent back at its tip, over a wide brim tilted towards the cauldron.
    const QPainterPath cone = smoothClosed({{47, 52}, {52, 30}, {54, 14}, {42, 6}, {36, 10}, {50, 8}, {60, 14},
                                            {70, 32}, {80, 50}});
    DInk::outlined(p, cone, DInk::lit({58, 30}, 34, {62, 22}, robeLight, robeDark), ink, 1.5);
    starPattern(p, cone, 3.2);
    QPainterPath band;
    band.moveTo(48, 44);
    band.quadTo(63, 40, 77, 45);
    band.lineTo(79, 51);
    band.quadTo(63, 47, 47, 51);
    band.closeSubpath();
    DInk::outlined(p, band, starGold, ink, 1.1);
    QPainterPath brim;
    brim.moveTo(34, 56);
    brim.quadTo(50, 44, 82, 48);
    brim.quadTo(98, 52, 96, 57);
    brim.quadTo(66, 60, 34, 56);
    brim.closeSubpath();
    DInk::outlined(p, brim, DInk::linear({34, 50}, {96, 56}, robeDark, robeLight), ink, 1.5);
}

// The paddle in the brew and the two hands on it, both moving round the stirring circle.
void paddleAndArms(QPainter& p, QPointF stir)
{
    const QPointF top = QPointF(92, 86) + stir;
    const QPointF blade = QPointF(116, 156) + stir * 1.6;
    QPainterPath paddle;
    paddle.moveTo(top);
    paddle.lineTo(blade);
    p.strokePath(paddle, DInk::pen(ink, 5.5));
    p.strokePath(paddle, DInk::pen(wood, 3));
    const QPointF upperHand = cartoonkit::lerp(top, blade, 0.18);
    const QPointF lowerHand = cartoonkit::lerp(top, blade, 0.42);
    const QBrush sleeve = DInk::lit({72, 100}, 30, {76, 92}, robeLight, robeDark);
    for (const auto& [shoulder, hand] : {std::pair{QPointF(58, 90), upperHand}, std::pair{QPointF(72, 92), lowerHand}}) {
        const QPointF elbow = (shoulder + hand) / 2 + QPointF(-2, 9);
        DInk::outlined(p, taperedLimb({shoulder, elbow, hand - (hand - elbow) * 0.15}, 13, 11), sleeve, ink, 1.4);
        DInk::outlined(p, DInk::ellipse(hand, 4.6, 4.2), DInk::lit(hand, 5, hand + QPointF(-1, -1), skinLight, skinDark),
                       ink, 1.2);
    }
}

void cauldronBack(QPainter& p)
{
    // The far inside of the rim, behind the brew.
    DInk::outlined(p, DInk::ellipse({potCentre.x(), potRimY}, 44, 10), potDark, ink, 1.6);
}

void brew(QPainter& p, int frame)
{
    const QPainterPath surface = DInk::ellipse({potCentre.x(), potRimY + 1}, 40, 7.5);
    p.fillPath(surface, DInk::lit({potCentre.x(), potRimY}, 40, {potCentre.x() - 6, potRimY - 2}, brewLight, brewDark));
    // A light swirl that turns with the paddle.
    p.save();
    p.setClipPath(surface);
    const qreal turn = 360.0 * frame / frameCount;
    for (int k = 0; k < 2; ++k) {
        QPainterPath arc;
        const QRectF ring(potCentre.x() - 26 + k * 10, potRimY - 4 + k * 1.8, 52 - k * 20, 9 - k * 3.6);
        arc.arcMoveTo(ring, -turn + k * 140);
        arc.arcTo(ring, -turn + k * 140, 150);
        p.strokePath(arc, DInk::pen(QColor(240, 255, 255), 1.4));
    }
    p.restore();
}

void cauldronFront(QPainter& p)
{
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath leg;
        leg.moveTo(potCentre.x() + side * 22, 200);
        leg.lineTo(potCentre.x() + side * 30, 215);
        leg.lineTo(potCentre.x() + side * 20, 215);
        leg.closeSubpath();
        DInk::outlined(p, leg, potDark, ink, 1.3);
    }
    QPainterPath belly;
    belly.moveTo(potCentre.x() - 44, potRimY + 1);
    belly.cubicTo(potCentre.x() - 58, 216, potCentre.x() + 58, 216, potCentre.x() + 44, potRimY + 1);
    belly.quadTo(potCentre.x(), potRimY + 14, potCentre.x() - 44, potRimY + 1);
    DInk::outlined(p, belly, DInk::lit({potCentre.x(), 170}, 52, {potCentre.x() - 18, 162}, potLight, potDark), ink, 1.8);
    // The thick lip of the rim in front, and the glow of the brew on the pot.
    QPainterPath lip;
    lip.moveTo(potCentre.x() - 45, potRimY);
    lip.quadTo(potCentre.x(), potRimY + 19, potCentre.x() + 45, potRimY);
    p.strokePath(lip, DInk::pen(ink, 6));
    p.strokePath(lip, DInk::pen(QColor(170, 96, 220), 3));
    p.strokePath(cartoonkit::smoothOpen({{potCentre.x() - 36, 166}, {potCentre.x() - 38, 180}, {potCentre.x() - 30, 192}}),
                 DInk::pen(QColor(230, 190, 255), 2));
}

// Sparks: golden stars and little pink points born at the brew, rising and shrinking
// over one turn; their births are spread over the turn, so the rise never stops.
void sparks(QPainter& p, int frame)
{
    struct Seed {
        qreal x, phase, drift;
        bool pink;
    };
    static constexpr Seed seeds[] = {
        {90, 0.0, -4, false},  {104, 0.5, 3, true},  {118, 0.17, -2, false}, {132, 0.67, 5, false},
        {140, 0.33, -3, true}, {96, 0.83, 4, false}, {126, 0.08, 2, true},   {110, 0.58, -5, false},
        {146, 0.75, 2, false}, {84, 0.42, -2, true},
    };
    for (const Seed& s : seeds) {
        const qreal age = std::fmod(s.phase + qreal(frame) / frameCount, 1.0);
        const QPointF at(s.x + s.drift * age * 3, potRimY - 4 - 70 * age);
        const qreal size = 6 - 3.5 * age;
        if (s.pink) {
            p.fillPath(DInk::ellipse(at, size * 0.45, size * 0.45), QColor(255, 140, 220));
            p.fillPath(DInk::ellipse(at, size * 0.2, size * 0.2), QColor(255, 230, 250));
        } else {
            p.fillPath(star(at, size), DInk::mix(starGold, QColor(255, 255, 220), 1 - age));
        }
    }
}

void paint(QPainter& p, int frame)
{
    broom(p);
    hairBehind(p);
    robe(p);
    face(p);
    hat(p);
    cauldronBack(p);
    brew(p, frame);
    paddleAndArms(p, stirAt(frame));
    cauldronFront(p);
    sparks(p, frame);
}

}  // namespace

GifSpec calendarDay19()
{
    GifSpec spec;
    spec.size = pictureSize;
    spec.loops = 0;
    for (int i = 0; i < frameCount; ++i)
        spec.frames.push_back(DSpriteFrame::make(pictureSize, delays[i], [i](QPainter& p) { paint(p, i); }));
    return spec;
}

}  // namespace artgen
