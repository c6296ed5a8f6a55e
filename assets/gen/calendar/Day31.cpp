// Day 31: the last door. A castle on its hill in a misty night, a hazy moon behind;
// lightning strikes beside the castle in the second frame and flickers out in the
// third, and "Happy Halloween!" stands in white across the bottom throughout.
// The first frame is the whole scene, opaque; the two flashes only store the points
// the light changes, each with a colour table of its own for the lit sky.

#include "CalendarDays.h"
#include "SceneCuts.h"
#include "../ArtFonts.h"
#include "../start/LightningBolt.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

namespace artgen {

namespace {

using namespace scenecuts;

constexpr QSize kSize{120, 90};
constexpr int kGroundTop = 64;
constexpr QColor kStone(16, 14, 28);
constexpr QColor kWindow(255, 200, 90);

// How strongly the sky is lit: none, the strike, the flicker after it.
constexpr std::array<qreal, 3> kFlash{0.0, 1.0, 0.45};
constexpr std::array<int, 3> kDelays{120, 30, 10};

QColor skyAt(qreal height, qreal flash)
{
    // height 0 at the top, 1 at the horizon; the flash turns the dark blue a stormy violet.
    const QColor night = QColor::fromRgbF(0.03 + 0.13 * height, 0.04 + 0.11 * height, 0.13 + 0.16 * height);
    const QColor lit = QColor::fromRgbF(0.42 + 0.2 * height, 0.40 + 0.2 * height, 0.62 + 0.14 * height);
    return QColor::fromRgbF(night.redF() + (lit.redF() - night.redF()) * flash,
                            night.greenF() + (lit.greenF() - night.greenF()) * flash,
                            night.blueF() + (lit.blueF() - night.blueF()) * flash);
}

void paintSky(QPainter& p, qreal flash)
{
    QLinearGradient sky(0, 0, 0, kGroundTop);
    for (qreal h : {0.0, 0.5, 1.0})
        sky.setColorAt(h, skyAt(h, flash));
    p.fillRect(QRect(0, 0, kSize.width(), kGroundTop + 2), sky);
    // A hazy moon behind the mist, dimmed by the flash around it.
    const QPointF moon(20, 17);
    QRadialGradient haze(moon, 17);
    haze.setColorAt(0, QColor(230, 230, 210, int(200 * (1 - 0.6 * flash))));
    haze.setColorAt(0.4, QColor(200, 200, 190, int(110 * (1 - 0.6 * flash))));
    haze.setColorAt(1, QColor(120, 120, 140, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(haze);
    p.drawEllipse(moon, 17, 17);
    p.setBrush(QColor(236, 234, 214));
    p.drawEllipse(moon, 6.5, 6.5);
    for (const QPointF star : {QPointF(48, 6), QPointF(70, 12), QPointF(108, 5), QPointF(92, 20), QPointF(38, 26)})
        p.fillRect(QRectF(star, QSizeF(1, 1)), QColor(200, 200, 230, int(255 * (1 - flash))));
}

QPainterPath tower(qreal left, qreal right, qreal top, qreal roofTip)
{
    QPainterPath body;
    body.addRect(QRectF(left, top, right - left, kGroundTop - top));
    QPainterPath roof;
    roof.moveTo(left - 1.5, top + 0.5);
    roof.lineTo((left + right) / 2, roofTip);
    roof.lineTo(right + 1.5, top + 0.5);
    roof.closeSubpath();
    return body.united(roof);
}

QPainterPath battlements(qreal left, qreal right, qreal top)
{
    QPainterPath teeth;
    for (qreal x = left; x + 2 <= right; x += 4)
        teeth.addRect(QRectF(x, top - 2.5, 2.2, 2.6));
    return teeth;
}

QPainterPath castle()
{
    QPainterPath shape;
    shape.addRect(QRectF(30, 46, 64, kGroundTop - 46));  // curtain wall
    shape.addRect(QRectF(51, 31, 22, kGroundTop - 31));  // keep
    shape = shape.united(battlements(30, 51, 46)).united(battlements(73, 94, 46)).united(battlements(51, 73, 31));
    shape = shape.united(tower(38, 48, 22, 8)).united(tower(77, 86, 27, 15)).united(tower(59, 64, 22, 12));
    shape = shape.united(tower(26, 32, 40, 31)).united(tower(92, 98, 40, 31));
    return shape;
}

QPainterPath hill()
{
    QPainterPath ground;
    ground.moveTo(0, 70);
    ground.cubicTo(22, 62, 36, 60, 62, 59);
    ground.cubicTo(88, 60, 100, 63, 120, 67);
    ground.lineTo(120, 90);
    ground.lineTo(0, 90);
    ground.closeSubpath();
    return ground;
}

void paintCastle(QPainter& p, qreal flash)
{
    // Moonlit mist behind the walls, so the castle stands out as a shape of its own.
    QRadialGradient backMist(QPointF(62, 50), 44);
    backMist.setColorAt(0, QColor(120, 120, 160, int(110 * (1 - flash))));
    backMist.setColorAt(1, QColor(120, 120, 160, 0));
    p.save();
    p.translate(62, 50);
    p.scale(1, 0.45);
    p.translate(-62, -50);
    p.setPen(Qt::NoPen);
    p.setBrush(backMist);
    p.drawEllipse(QPointF(62, 50), 44, 44);
    p.restore();
    // The flash throws the castle into hard black against the lit sky.
    const QColor stone = QColor::fromRgbF(kStone.redF() * (1 - 0.7 * flash), kStone.greenF() * (1 - 0.7 * flash),
                                          kStone.blueF() * (1 - 0.6 * flash));
    p.setPen(QPen(QColor(60, 58, 88), 0.6));
    p.setBrush(stone);
    p.drawPath(castle());
    p.setPen(Qt::NoPen);
    for (const QRectF window : {QRectF(42, 30, 2, 3), QRectF(42, 40, 2, 3), QRectF(61, 38, 2, 3),
                                QRectF(56, 48, 2, 3), QRectF(66, 48, 2, 3), QRectF(80, 35, 2, 3)})
        p.fillRect(window, kWindow);
    p.fillRect(QRectF(59.5, 55, 5, 9), QColor(12, 10, 18));  // the gate
    p.setBrush(QColor(14, 12, 24));
    p.drawPath(hill());
}

// Bands of ground mist drifting across the foot of the hill and through the walls.
void paintMist(QPainter& p, qreal flash)
{
    struct Band {
        qreal y, height, left, right;
        int alpha;
    };
    constexpr std::array<Band, 5> bands{{{43, 6, 0, 52, 40},
                                         {52, 7, 40, 120, 55},
                                         {58, 8, -10, 80, 80},
                                         {63, 7, 50, 130, 90},
                                         {68, 6, -10, 70, 70}}};
    const QColor mist = flash > 0 ? QColor(190, 190, 230) : QColor(150, 158, 190);
    for (const Band& b : bands) {
        const QRectF area(b.left, b.y - b.height / 2, b.right - b.left, b.height);
        QRadialGradient cloud(area.center(), area.width() / 2);
        QColor core = mist;
        core.setAlpha(std::min(255, int(b.alpha * (1 + 0.8 * flash))));
        QColor rim = mist;
        rim.setAlpha(0);
        cloud.setColorAt(0, core);
        cloud.setColorAt(1, rim);
        p.save();
        p.translate(area.center());
        p.scale(1, area.height() / area.width());
        p.translate(-area.center());
        p.setPen(Qt::NoPen);
        p.setBrush(cloud);
        p.drawEllipse(area.center(), area.width() / 2, area.width() / 2);
        p.restore();
    }
}

void paintBolt(QPainter& p, qreal flash)
{
    // Painted at double size and shrunk, so the bolt's strokes and glow suit the small picture.
    static const startscreen::LightningBolt bolt(QPointF(196, 0), QPointF(210, 118), QRectF(150, 0, 80, 118), 3131);
    p.save();
    p.scale(0.5, 0.5);
    bolt.paint(p, flash);
    p.restore();
}

QFont greetingFont()
{
    QFont font(family(Face::DejaVuSansCondensedBold));
    font.setBold(true);
    font.setStretch(QFont::SemiCondensed);
    font.setPixelSize(12);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// White letters with a dark rim all round, so they hold against mist and flash alike.
void paintGreeting(QPainter& p)
{
    const QString text = QStringLiteral("Happy Halloween!");
    const QFont font = greetingFont();
    p.setFont(font);
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    const QPointF base((kSize.width() - width) / 2, 85);
    p.setPen(QColor(10, 6, 20));
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx || dy)
                p.drawText(base + QPointF(dx, dy), text);
    p.setPen(Qt::white);
    p.drawText(base, text);
}

QImage paintScene(qreal flash)
{
    QImage scene = darkScene(kSize);
    QPainter p(&scene);
    p.setRenderHint(QPainter::Antialiasing);
    paintSky(p, flash);
    if (flash > 0)
        paintBolt(p, flash);
    paintCastle(p, flash);
    paintMist(p, flash);
    paintGreeting(p);
    return scene;
}

}  // namespace

GifSpec calendarDay31()
{
    GifSpec spec;
    spec.size = kSize;
    spec.loops = 0;
    spec.comments.push_back("Happy Halloween!");
    std::array<QImage, 3> scenes;
    for (std::size_t i = 0; i < scenes.size(); ++i)
        scenes[i] = paintScene(kFlash[i]);
    spec.frames.push_back(opaqueFrame(scenes[0], scenes[0].rect(), kDelays[0], 1, false));
    for (std::size_t i = 1; i < scenes.size(); ++i) {
        GifFrame flash = changeFrame(scenes[i - 1], scenes[i], kDelays[i], 1);
        flash.localColourTable = true;
        spec.frames.push_back(flash);
    }
    return spec;
}

}  // namespace artgen
