#pragma once
// Drawing helpers shared by the game screen's background and its ghosts: smooth
// outlines through a few key points, limbs that taper along a bent spine, and the
// "ink under, colour over" way of filling overlapping parts so that only the outer
// silhouette gets a dark line.

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QSize>
#include <initializer_list>
#include <random>
#include <vector>

class QBrush;
class QPainter;

namespace artgen::cartoonkit {

// A transparent layer to paint a figure on; its alpha is the figure's coverage and,
// being premultiplied, its colour channels are the figure as seen over black.
QImage blankLayer(QSize size);

// A painter on a layer with antialiasing switched on.
void prepare(QPainter& painter);

// Closed smooth curve through the points (Catmull-Rom, turned into cubic Béziers).
QPainterPath smoothClosed(const std::vector<QPointF>& points);

// Open smooth curve through the points, for strokes such as bandage lines and cracks.
QPainterPath smoothOpen(const std::vector<QPointF>& points);

// The points of the smooth curve through `points`, `perSegment` samples per span.
std::vector<QPointF> sampleSpine(const std::vector<QPointF>& points, int perSegment);

// Outline of a limb that follows the smooth spine and narrows from startWidth to
// endWidth; a width of 0 at an end makes a point there (claws, horns), otherwise the
// end is round.
QPainterPath taperedLimb(const std::vector<QPointF>& spine, qreal startWidth, qreal endWidth);

// Closed straight-edged outline through the points.
QPainterPath polygon(std::initializer_list<QPointF> points);

// Fills the shape and draws its outline.
void ink(QPainter& painter, const QPainterPath& shape, const QBrush& fill, const QColor& line,
         qreal lineWidth);

// Fills overlapping parts as one body: the dark outline goes round the union only.
void inkTogether(QPainter& painter, const std::vector<QPainterPath>& parts, const QBrush& fill,
                 const QColor& line, qreal lineWidth);

// A thin light sliver along the side of the shape that faces the light (dx, dy point
// from the light towards the shape), for rim light on dark bodies.
QPainterPath rimSliver(const QPainterPath& shape, qreal dx, qreal dy);

// A number in [low, high) from the generator; the same on every platform, unlike
// the standard distributions.
qreal uniform(std::mt19937& random, qreal low, qreal high);

// A layer of the given size holding light only along the lit edges of the union of
// `parts`: the points of the union whose neighbour `towardLight` away lies outside it.
// Unlike rimSliver it leaves no light where parts overlap.
QImage rimLightLayer(const std::vector<QPainterPath>& parts, QSize size, QPoint towardLight, const QColor& colour);

// Blend of two colours, t = 0 gives a, t = 1 gives b.
QColor mix(const QColor& a, const QColor& b, qreal t);

// Linear interpolation between two points.
QPointF lerp(QPointF a, QPointF b, qreal t);

// Point at angle (degrees, 0 = right, 90 = down) and distance from the origin.
QPointF polar(QPointF origin, qreal degrees, qreal distance);

}  // namespace artgen::cartoonkit
