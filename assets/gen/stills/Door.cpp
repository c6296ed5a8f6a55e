// The calendar's door: a plank door under a stone arch in a red brick wall, a small
// jack-o'-lantern at its foot. The calendar writes the day's number onto the middle plank
// at (40, 70) over a patch of the wood colour it reads at (38, 44), so the wood there is
// one flat colour and the number's patch blends in.

#include "../Generators.h"
#include "Pumpkin.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <stdexcept>

namespace artgen {

namespace {

constexpr int kWidth = 117;
constexpr int kHeight = 146;
constexpr QRgb kWood = qRgb(156, 123, 57);
const QColor kGroove(74, 50, 22);
const QColor kGrain(134, 102, 44);

// The door's opening: straight jambs and a round arch.
constexpr qreal kLeft = 13, kRight = 100, kSpring = 50, kBottom = 136;
// Plank seams; the middle plank holds the number's place (x 40 to 71) whole.
constexpr int kSeams[] = {39, 72};

QPainterPath opening(qreal grow)
{
    const qreal radius = (kRight - kLeft) / 2 + grow;
    const QPointF centre((kLeft + kRight) / 2, kSpring);
    QPainterPath path;
    path.moveTo(centre.x() - radius, kBottom);
    path.lineTo(centre.x() - radius, kSpring);
    path.arcTo(QRectF(centre.x() - radius, kSpring - radius, 2 * radius, 2 * radius), 180, -180);
    path.lineTo(centre.x() + radius, kBottom);
    path.closeSubpath();
    return path;
}

// A fixed pseudo-random value in 0..1 for a brick, so that the wall looks the same at every run.
double brickNoise(int column, int row)
{
    quint32 h = static_cast<quint32>(column) * 73856093u ^ static_cast<quint32>(row) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h & 0xffff) / 65535.0;
}

void paintBricks(QPainter& p)
{
    constexpr int kBrickWidth = 16, kBrickHeight = 8;
    p.fillRect(0, 0, kWidth, kHeight, QColor(52, 40, 38));  // mortar
    for (int row = 0; row * kBrickHeight < kHeight; ++row) {
        const int shift = row % 2 ? -kBrickWidth / 2 : 0;
        for (int column = 0; column * kBrickWidth + shift < kWidth; ++column) {
            const double n = brickNoise(column, row);
            const QRectF brick(column * kBrickWidth + shift + 0.5, row * kBrickHeight + 0.5, kBrickWidth - 1.0,
                               kBrickHeight - 1.0);
            const QColor base(142 + static_cast<int>(n * 40), 44 + static_cast<int>(n * 16), 30 + static_cast<int>(n * 8));
            QLinearGradient face(brick.topLeft(), brick.bottomLeft());
            face.setColorAt(0.0, base.lighter(118));
            face.setColorAt(1.0, base.darker(125));
            p.fillRect(brick, face);
        }
    }
}

void paintArchStones(QPainter& p)
{
    QPainterPath stone = opening(7).subtracted(opening(0));
    stone.addRect(QRectF(3, kBottom, kWidth - 6, 7));  // the doorstep
    QLinearGradient grey(0, 0, 0, kHeight);
    grey.setColorAt(0.0, QColor(150, 146, 140));
    grey.setColorAt(1.0, QColor(104, 100, 96));
    p.setPen(QPen(QColor(34, 30, 30), 1.0));
    p.setBrush(grey);
    p.drawPath(stone);
    // Joints between the arch stones, pointing at the arch's centre.
    const QPointF centre((kLeft + kRight) / 2, kSpring);
    const qreal inner = (kRight - kLeft) / 2;
    for (int i = 0; i <= 8; ++i) {
        QLineF joint(centre, centre + QPointF(inner + 7, 0));
        joint.setAngle(180.0 - i * 22.5);
        p.drawLine(QLineF(joint.pointAt(inner / (inner + 7)), joint.p2()));
    }
    for (qreal y = kSpring + 14; y < kBottom; y += 14) {
        p.drawLine(QPointF(kLeft - 7, y), QPointF(kLeft, y));
        p.drawLine(QPointF(kRight, y), QPointF(kRight + 7, y));
    }
}

void paintGrainLine(QPainter& p, qreal x, qreal top, qreal bottom, qreal sway)
{
    QPainterPath grain;
    grain.moveTo(x, top);
    grain.cubicTo(x + sway, top + (bottom - top) / 3, x - sway, top + 2 * (bottom - top) / 3, x, bottom);
    p.drawPath(grain);
}

void paintGrain(QPainter& p)
{
    p.setPen(QPen(kGrain, 0.8));
    p.setBrush(Qt::NoBrush);
    paintGrainLine(p, 20, 24, 134, 1.5);
    paintGrainLine(p, 30, 12, 134, -1.2);
    paintGrainLine(p, 80, 16, 134, 1.4);
    paintGrainLine(p, 91, 30, 134, -1.6);
    // The middle plank keeps its grain above and below the number's place.
    paintGrainLine(p, 48, 8, 62, 1.2);
    paintGrainLine(p, 63, 8, 62, -1.0);
    paintGrainLine(p, 47, 106, 134, -1.0);
    paintGrainLine(p, 64, 106, 134, 1.0);
    p.setBrush(QColor(120, 88, 36));
    p.drawEllipse(QPointF(24, 100), 2.2, 3.4);
    p.drawEllipse(QPointF(86, 48), 1.8, 2.8);
}

void paintLedge(QPainter& p, qreal top)
{
    const QRectF ledge(kLeft, top, kRight - kLeft, 8);
    QLinearGradient board(ledge.topLeft(), ledge.bottomLeft());
    board.setColorAt(0.0, QColor(172, 138, 70));
    board.setColorAt(0.3, QColor(140, 106, 46));
    board.setColorAt(1.0, QColor(100, 72, 28));
    p.setPen(QPen(kGroove, 1.0));
    p.setBrush(board);
    p.drawRect(ledge);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 34, 30));
    for (qreal x : {26.0, 56.0, 86.0})
        p.drawEllipse(QPointF(x, top + 4), 1.3, 1.3);
}

void paintIronwork(QPainter& p)
{
    p.setPen(QPen(QColor(30, 28, 28), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(88, 86), 4.5, 5.0);  // ring handle
    p.setBrush(QColor(44, 40, 40));
    p.setPen(QPen(QColor(20, 18, 18), 0.8));
    p.drawEllipse(QPointF(88, 80), 2.4, 2.4);  // its mount
    p.drawRect(QRectF(86.6, 93, 2.8, 4.5));   // keyhole plate
}

void paintDoor(QPainter& p)
{
    const QPainterPath door = opening(0);
    p.save();
    p.setClipPath(door);
    p.fillRect(0, 0, kWidth, kHeight, QColor(kWood));
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int seam : kSeams) {
        p.fillRect(seam, 0, 1, kHeight, kGroove);
        p.fillRect(seam + 1, 0, 1, kHeight, QColor(176, 142, 74));
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    paintGrain(p);
    paintLedge(p, 22);
    paintLedge(p, 114);
    paintIronwork(p);
    // The arch throws a shadow onto the top of the door, the step a little onto its foot.
    p.setPen(QPen(QColor(20, 10, 0, 120), 6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(door);
    p.restore();
}

void paintDarkCorners(QPainter& p)
{
    QRadialGradient dusk(QPointF(kWidth / 2.0, kHeight / 2.0), 84);
    dusk.setColorAt(0.5, QColor(0, 0, 0, 0));
    dusk.setColorAt(0.8, QColor(0, 0, 0, 150));
    dusk.setColorAt(1.0, QColor(0, 0, 0, 255));
    QPainterPath wall;
    wall.addRect(0, 0, kWidth, kHeight);
    p.fillPath(wall.subtracted(opening(7)), dusk);
    // The picture's corners themselves are black.
    QPainterPath outside;
    outside.addRect(0, 0, kWidth, kHeight);
    QPainterPath inside;
    inside.addRoundedRect(QRectF(0, 0, kWidth, kHeight), 8, 8);
    p.fillPath(outside.subtracted(inside), Qt::black);
}

}  // namespace

QImage door()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintBricks(p);
    paintArchStones(p);
    paintDoor(p);
    paintDarkCorners(p);
    const QRectF pumpkin(79, 121, 28, 20);
    stills::paintPumpkinGlow(p, pumpkin, 24, 110);
    stills::paintPumpkin(p, pumpkin, 1.0, 0.6);
    p.end();
    if (image.pixel(38, 44) != kWood)
        throw std::logic_error("the door's wood at (38, 44) lost its colour");
    return image;
}

}  // namespace artgen
