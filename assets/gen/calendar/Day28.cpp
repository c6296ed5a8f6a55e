// Day 28: an old, cracked tombstone marked R.I.P. on black, leaning a little, and out
// of the fresh grave mound in front of it a green hand claws at the air: it rises,
// spreads its fingers, reaches, and clutches. The picture has a black background of its
// own: every frame carries the transparency flag, but no point uses it. The first frame
// is the whole scene; the other three repaint only the square around the hand.

#include "CalendarDays.h"
#include "SceneCuts.h"
#include "../ArtFonts.h"
#include "../game/CartoonKit.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <random>

namespace artgen {

namespace {

using namespace cartoonkit;
using namespace scenecuts;

constexpr QSize kSize{173, 199};
constexpr QColor kInk(20, 18, 26);
constexpr QColor kStoneLight(176, 176, 184);
constexpr QColor kStoneDark(92, 92, 104);
constexpr QColor kEarthLight(128, 86, 50);
constexpr QColor kEarthDark(62, 38, 22);
constexpr QColor kSkinLight(150, 226, 96);
constexpr QColor kSkinDark(54, 132, 44);
constexpr QColor kHandInk(16, 44, 14);
constexpr QPointF kHole{116, 170};  // where the arm breaks through the mound

struct HandPose {
    qreal rise;    // 0: low at the mound, 1: reaching high
    qreal spread;  // fan of the fingers, 0 closed to 1 wide
    qreal curl;    // 0 straight, 1 clutched into claws
    qreal lean;    // degrees the hand turns, clockwise
};

// Rise, spread wide, reach, clutch: a grasp that comes back to where it began.
constexpr std::array<HandPose, 4> kPoses{{{0.15, 0.55, 0.55, -6},
                                          {0.6, 1.0, 0.1, -12},
                                          {1.0, 0.8, 0.3, -4},
                                          {0.55, 0.35, 0.9, 2}}};

// The stone leans back a few degrees, as old stones do.
QTransform stoneLean()
{
    return QTransform().translate(86, 152).rotate(-4).translate(-86, -152);
}

QPainterPath stoneFace()
{
    QPainterPath face;
    face.moveTo(40, 156);
    face.lineTo(40, 58);
    face.cubicTo(40, 14, 132, 14, 132, 58);
    face.lineTo(132, 156);
    face.closeSubpath();
    // A chip broken out of the right shoulder.
    return face.subtracted(cartoonkit::polygon({{114, 24}, {121, 34}, {129, 33}, {134, 40}, {140, 20}}));
}

QPainterPath crack()
{
    return smoothOpen({{118, 33}, {110, 46}, {114, 56}, {104, 70}, {108, 82}, {98, 98}, {101, 108}});
}

void paintEngraving(QPainter& p)
{
    QFont font(family(Face::C059Bold));
    font.setBold(true);
    font.setPixelSize(29);
    QPainterPath letters;
    letters.addText(0, 0, font, "R.I.P.");
    const QRectF box = letters.boundingRect();
    letters.translate(86 - box.center().x(), 76 - box.center().y());
    // Cut into the stone: a light lip on the lower right, the groove in shadow.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(206, 206, 212));
    p.drawPath(letters.translated(1, 1));
    p.setBrush(QColor(44, 44, 54));
    p.drawPath(letters);
    // A line under the letters and a small cross above them.
    p.setBrush(QColor(206, 206, 212));
    p.drawRect(QRectF(58, 96, 56, 2.2));
    p.drawRect(QRectF(84.2, 31.5, 3.8, 16));
    p.drawRect(QRectF(78.2, 36.5, 15.8, 3.6));
    p.setBrush(QColor(44, 44, 54));
    p.drawRect(QRectF(57, 95, 56, 2));
    p.drawRect(QRectF(83.5, 30.5, 3.5, 16));
    p.drawRect(QRectF(77.5, 35.5, 15.5, 3.5));
}

void paintMoss(QPainter& p)
{
    std::mt19937 random(2810);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
        const QPointF at(uniform(random, 42, 130), uniform(random, 124, 152));
        const qreal r = uniform(random, 1.5, 4.2);
        p.setBrush(mix(QColor(46, 82, 34), QColor(90, 128, 50), uniform(random, 0, 1)));
        p.drawEllipse(at, r * 1.4, r);
    }
}

void paintStone(QPainter& p)
{
    p.save();
    p.setTransform(stoneLean(), true);
    const QPainterPath face = stoneFace();
    // Its thickness shows on the right, in shadow.
    ink(p, face.translated(7, -3), QColor(56, 56, 66), kInk, 2.2);
    QLinearGradient light(40, 20, 132, 150);
    light.setColorAt(0, kStoneLight);
    light.setColorAt(1, kStoneDark);
    ink(p, face, light, kInk, 2.2);
    p.save();
    p.setClipPath(face);
    paintEngraving(p);
    paintMoss(p);
    // The crack: a dark split with a pale broken edge beside it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(214, 214, 220), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(crack().translated(1.2, 0.6));
    p.setPen(QPen(kInk, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(crack());
    p.setPen(QPen(kInk, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(smoothOpen({{104, 70}, {94, 74}, {88, 72}}));
    p.restore();
    p.restore();
}

QPainterPath mound()
{
    return smoothClosed({{4, 199}, {14, 166}, {40, 148}, {86, 140}, {132, 146}, {160, 162}, {170, 199}});
}

void paintEarth(QPainter& p)
{
    const QPainterPath earth = mound();
    QRadialGradient light(QPointF(70, 140), 110, QPointF(64, 132));
    light.setColorAt(0, kEarthLight);
    light.setColorAt(1, kEarthDark);
    ink(p, earth, light, QColor(26, 14, 8), 2.2);
    p.save();
    p.setClipPath(earth);
    std::mt19937 random(2828);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        const QPointF at(uniform(random, 8, 168), uniform(random, 142, 199));
        const qreal r = uniform(random, 1.0, 3.2);
        const bool pebble = i % 5 == 0;
        p.setBrush(pebble ? QColor(150, 140, 130) : mix(kEarthDark, kEarthLight, uniform(random, 0, 1.2)));
        p.drawEllipse(at, r * 1.3, r);
    }
    p.restore();
    // Tufts of dead grass along the top of the mound.
    p.setPen(QPen(QColor(70, 100, 40), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF root : {QPointF(22, 158), QPointF(46, 147), QPointF(70, 142), QPointF(140, 149), QPointF(156, 160)}) {
        for (int blade = -2; blade <= 2; ++blade)
            p.drawLine(root, root + QPointF(blade * 2.2, -6 - std::abs(blade) * -1.0));
    }
}

// The lamp-lit oval in which the mound shows: whole round the stone's foot and the
// hole, dying away to nothing before the picture's left, right and bottom edges, so
// the grave lies in the night and not in a box.
QBrush moundLight()
{
    QRadialGradient reach(QPointF(0, 0), 1);
    reach.setColorAt(0, Qt::black);
    reach.setColorAt(0.55, Qt::black);
    reach.setColorAt(0.8, QColor(0, 0, 0, 110));
    reach.setColorAt(1, Qt::transparent);
    QBrush brush(reach);
    brush.setTransform(QTransform().translate(86, 156).scale(90, 44));
    return brush;
}

void paintMound(QPainter& p)
{
    QImage layer = blankLayer(kSize);
    QPainter earth(&layer);
    prepare(earth);
    paintEarth(earth);
    earth.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    earth.fillRect(layer.rect(), moundLight());
    earth.end();
    p.drawImage(0, 0, layer);
}

// The torn hole the arm breaks through, with clods thrown up around it.
void paintHole(QPainter& p, int frame)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(18, 10, 6));
    p.drawEllipse(kHole + QPointF(0, 3), 15, 6);
    std::mt19937 random(3100 + static_cast<unsigned>(frame));
    for (int i = 0; i < 7; ++i) {
        const QPointF at = kHole + QPointF(uniform(random, -20, 20), uniform(random, -6, 6) - 2);
        p.setBrush(mix(kEarthDark, kEarthLight, uniform(random, 0.2, 1.0)));
        p.drawEllipse(at, uniform(random, 1.5, 3), uniform(random, 1.2, 2.4));
    }
}

// A finger from its knuckle on the palm, bending as the hand curls.
std::vector<QPointF> fingerSpine(QPointF knuckle, qreal heading, qreal length, qreal curl)
{
    const qreal bend = 45 * curl;
    const QPointF middle = polar(knuckle, heading + bend * 0.6, length * 0.5);
    const QPointF tip = polar(middle, heading + bend * 2.2, length * 0.5);
    return {knuckle, middle, tip};
}

void paintHand(QPainter& p, const HandPose& pose)
{
    const QPointF wrist = kHole + QPointF(-4 * pose.rise, -32 - 14 * pose.rise);
    p.save();
    p.translate(wrist);
    p.rotate(pose.lean);
    p.translate(-wrist);

    const QPainterPath arm = taperedLimb({kHole + QPointF(0, 2), lerp(kHole, wrist, 0.5) + QPointF(1.5, 0), wrist}, 14, 11);
    std::vector<QPainterPath> parts{arm};
    const QPointF palmCentre = wrist + QPointF(0, -9);
    QPainterPath palm = smoothClosed({wrist + QPointF(-7, 1), palmCentre + QPointF(-10, -3), palmCentre + QPointF(-6, -9),
                                      palmCentre + QPointF(6, -9), palmCentre + QPointF(10, -2), wrist + QPointF(7, 1)});
    parts.push_back(palm);
    // Four fingers fanned from the top of the palm, and a thumb to the side.
    const std::array<qreal, 4> lengths{17, 20, 19, 15};
    for (int i = 0; i < 4; ++i) {
        const qreal offset = (i - 1.5) * (7 + 9 * pose.spread);
        const QPointF knuckle = palmCentre + QPointF((i - 1.5) * 5, -7 + std::abs(i - 1.5) * 1.5);
        parts.push_back(taperedLimb(fingerSpine(knuckle, -90 + offset, lengths[static_cast<std::size_t>(i)], pose.curl), 5, 2.6));
    }
    parts.push_back(taperedLimb(fingerSpine(palmCentre + QPointF(8, 2), -20 + 25 * (1 - pose.spread), 12, pose.curl * 0.7), 5.5, 2.8));

    QLinearGradient skin(wrist + QPointF(-12, -30), wrist + QPointF(10, 30));
    skin.setColorAt(0, kSkinLight);
    skin.setColorAt(1, kSkinDark);
    inkTogether(p, parts, skin, kHandInk, 1.3);

    // Knuckle creases and yellowed claws at the tips.
    p.setPen(QPen(kSkinDark, 1.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        const qreal offset = (i - 1.5) * (7 + 9 * pose.spread);
        const QPointF knuckle = palmCentre + QPointF((i - 1.5) * 5, -7 + std::abs(i - 1.5) * 1.5);
        const auto spine = fingerSpine(knuckle, -90 + offset, lengths[static_cast<std::size_t>(i)], pose.curl);
        p.drawPoint(spine[1]);
        const QPointF tip = spine[2];
        const QPointF along = tip - spine[1];
        const qreal len = std::hypot(along.x(), along.y());
        const QPointF unit = along / len;
        QPainterPath claw = cartoonkit::polygon({tip + QPointF(-unit.y(), unit.x()) * 1.5, tip + unit * 4.5,
                                                 tip - QPointF(-unit.y(), unit.x()) * 1.5});
        ink(p, claw, QColor(236, 226, 150), kHandInk, 0.8);
    }
    // A rag of the burial shirt round the forearm.
    const QPointF cuff = lerp(kHole, wrist, 0.3);
    QPainterPath rag = cartoonkit::polygon({cuff + QPointF(-10, -5), cuff + QPointF(9, -7), cuff + QPointF(10, 3),
                                            cuff + QPointF(6, 0), cuff + QPointF(3, 5), cuff + QPointF(-1, 1),
                                            cuff + QPointF(-5, 6), cuff + QPointF(-10, 2)});
    ink(p, rag, QColor(120, 112, 96), kInk, 1.3);
    p.restore();
}

QImage paintScene(int frame)
{
    QImage scene = darkScene(kSize);
    QPainter p(&scene);
    prepare(p);
    paintStone(p);
    paintMound(p);
    paintHole(p, frame);
    paintHand(p, kPoses[static_cast<std::size_t>(frame)]);
    return scene;
}

}  // namespace

GifSpec calendarDay28()
{
    GifSpec spec;
    spec.size = kSize;
    spec.loops = 0;
    spec.comments.push_back("R.I.P.");
    std::array<QImage, 4> scenes;
    for (int i = 0; i < 4; ++i)
        scenes[static_cast<std::size_t>(i)] = paintScene(i);
    // One square around the hand serves every later frame, the way back to the first included.
    QRect handArea;
    for (std::size_t i = 0; i < scenes.size(); ++i)
        handArea |= changedArea(scenes[i], scenes[(i + 1) % scenes.size()]);
    spec.frames.push_back(opaqueFrame(scenes[0], scenes[0].rect(), 10, 0, true));
    for (std::size_t i = 1; i < scenes.size(); ++i)
        spec.frames.push_back(opaqueFrame(scenes[i], handArea, 10, 1, true));
    return spec;
}

}  // namespace artgen
