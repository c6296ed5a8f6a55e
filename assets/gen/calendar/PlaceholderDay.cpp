/*
 * Each entry in the day's delay list becomes one full-size frame: placeholderPicture walks the
 * list, has placeholderFrame paint the disc for that index, then adds the timing and the flags
 * that follow from the backing. A frame depends on nothing but the day and its index, so frames
 * can be painted in any order.
 */
#include "PlaceholderDay.h"

#include <QFont>
#include <QPainter>
#include <cmath>
#include <numbers>

namespace artgen {

namespace {

QImage placeholderFrame(const PlaceholderDay& day, int frame)
{
    QImage image(day.size, QImage::Format_ARGB32);
    image.fill(day.backing == DayBacking::clear ? QColor(Qt::transparent) : QColor(Qt::black));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);  // no half-covered points to lose
    const int frames = static_cast<int>(day.delays.size());
    // One full sine over the frame count, so the last frame leads back into the first. With 8
    // frames and a height of 100, frame 2 sits 10 points lower and frame 6 sits 10 points higher.
    const qreal bob = std::sin(2 * std::numbers::pi * frame / frames) * day.size.height() / 10.0;
    const qreal radius = std::min(day.size.width(), day.size.height()) * 0.35;
    const QPointF centre(day.size.width() / 2.0, day.size.height() / 2.0 + bob);
    p.setPen(QPen(QColor(30, 20, 40), 2));
    // Adding 360 keeps the hue from going negative for days before 22: day 20 gives -74, which
    // becomes 286.
    p.setBrush(QColor::fromHsv(((day.day - 22) * 37 % 360 + 360) % 360, 200, 230));
    p.drawEllipse(centre, radius, radius);
    QFont font("DejaVu Sans");
    font.setPixelSize(static_cast<int>(radius * 0.8));
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    p.setPen(QColor(20, 10, 30));
    p.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
               QString::number(day.day));
    return image;
}

}  // namespace

GifSpec placeholderPicture(const PlaceholderDay& day)
{
    GifSpec spec;
    spec.size = day.size;
    spec.loops = day.loops;
    for (std::size_t i = 0; i < day.delays.size(); ++i) {
        GifFrame f;
        f.image = placeholderFrame(day, static_cast<int>(i));
        f.delay = day.delays[i];
        // A transparent background must be cleared between frames; an opaque one
        // covers the last frame whole, so it may stay.
        f.disposal = day.backing == DayBacking::clear ? 2 : 1;
        f.transparentFlag = day.backing != DayBacking::opaque;
        f.localColourTable = day.day % 3 == 0;
        spec.frames.push_back(f);
    }
    return spec;
}

}  // namespace artgen
