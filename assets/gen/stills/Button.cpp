// The picture buttons of the start and game screens: a glossy rounded bar running from
// red to orange, a light rim, and the label in bold light yellow with a dark drop shadow.

#include "../ArtFonts.h"
#include "../Generators.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace artgen {

namespace {

constexpr int kWidth = 189;
constexpr int kHeight = 44;
constexpr QRgb kLabelColour = qRgb(255, 255, 128);

QPainterPath barOutline()
{
    QPainterPath bar;
    // Corners round enough that the picture's own corner points stay black.
    bar.addRoundedRect(QRectF(1.5, 1.5, kWidth - 3, kHeight - 3), 13, 13);
    return bar;
}

void paintBar(QPainter& p)
{
    const QPainterPath bar = barOutline();
    QLinearGradient across(0, 0, kWidth, 0);
    across.setColorAt(0.0, QColor(178, 18, 8));
    across.setColorAt(0.55, QColor(226, 78, 8));
    across.setColorAt(1.0, QColor(255, 150, 20));
    p.fillPath(bar, across);

    // Lit from above: a soft sheen over the top half, a darker band along the bottom.
    QLinearGradient down(0, 0, 0, kHeight);
    down.setColorAt(0.0, QColor(255, 255, 220, 120));
    down.setColorAt(0.45, QColor(255, 240, 200, 25));
    down.setColorAt(0.55, QColor(0, 0, 0, 0));
    down.setColorAt(1.0, QColor(60, 0, 0, 110));
    p.fillPath(bar, down);

    p.setPen(QPen(QColor(90, 10, 0), 1.6));
    p.drawPath(bar);
    QPainterPath rim;
    rim.addRoundedRect(QRectF(3.5, 3.5, kWidth - 7, kHeight - 7), 11, 11);
    QLinearGradient rimLight(0, 0, 0, kHeight);
    rimLight.setColorAt(0.0, QColor(255, 240, 190));
    rimLight.setColorAt(1.0, QColor(255, 190, 110));
    p.setPen(QPen(QBrush(rimLight), 1.4));
    p.drawPath(rim);
}

void paintLabel(QPainter& p, const QString& label)
{
    QFont font(family(Face::LiberationSansBold));
    font.setPixelSize(23);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    p.setFont(font);
    const QRectF box(0, -1, kWidth, kHeight);
    p.setPen(QColor(70, 8, 0));
    p.drawText(box.translated(2, 2), Qt::AlignCenter, label);
    p.setPen(QColor(kLabelColour));
    p.drawText(box, Qt::AlignCenter, label);
}

}  // namespace

QImage button(const char* label)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintBar(p);
    paintLabel(p, QString::fromUtf8(label));
    return image;
}

}  // namespace artgen
