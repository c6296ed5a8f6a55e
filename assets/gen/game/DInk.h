#pragma once
// Small drawing helpers shared by the ghosts: the cartoon look of a light fill
// inside a dark ink line, and simple gradients for the shading.

#include <QBrush>
#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>

namespace artgen {

class DInk {
public:
    // Fills the shape, then draws its ink line over the edge.
    static void outlined(QPainter& p, const QPainterPath& shape, const QBrush& fill,
                         const QColor& ink, qreal width)
    {
        p.fillPath(shape, fill);
        p.strokePath(shape, pen(ink, width));
    }

    static QPen pen(const QColor& ink, qreal width)
    {
        return QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    }

    static QLinearGradient linear(QPointF from, QPointF to, const QColor& start,
                                  const QColor& end)
    {
        QLinearGradient g(from, to);
        g.setColorAt(0, start);
        g.setColorAt(1, end);
        return g;
    }

    // Light falls from the upper left: bright at the spot, dark at the rim.
    static QRadialGradient lit(QPointF centre, qreal radius, QPointF spot,
                               const QColor& light, const QColor& dark)
    {
        QRadialGradient g(centre, radius, spot);
        g.setColorAt(0, light);
        g.setColorAt(1, dark);
        return g;
    }

    static QColor mix(const QColor& a, const QColor& b, qreal t)
    {
        return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                                a.greenF() + (b.greenF() - a.greenF()) * t,
                                a.blueF() + (b.blueF() - a.blueF()) * t);
    }

    static QPainterPath ellipse(QPointF centre, qreal rx, qreal ry)
    {
        QPainterPath path;
        path.addEllipse(centre, rx, ry);
        return path;
    }
};

}  // namespace artgen
