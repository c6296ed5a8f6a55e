/*
 * Geometry and painting helpers that keep no state of their own between calls. Key points pass
 * through spanControls to become cubic spans, which smoothClosed and smoothOpen add to a path and
 * sampleSpine turns into points; taperedLimb widens those points into an outline. The ink helpers
 * leave their pen and brush set on the painter, so callers must set their own afterwards. uniform
 * advances the generator it is given, so adding or reordering calls changes every number drawn
 * later.
 */
#include "CartoonKit.h"

#include <QBrush>
#include <QPainter>
#include <QPen>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace artgen::cartoonkit {

namespace {

// Control points of the Bézier span from p1 to p2 that a Catmull-Rom curve through
// p0, p1, p2, p3 follows.
std::pair<QPointF, QPointF> spanControls(QPointF p0, QPointF p1, QPointF p2, QPointF p3)
{
    // A sixth of the vector between a point's two neighbours gives adjoining spans the same
    // tangent, so they meet without a corner. For values 0, 6, 12, 18 the controls are 8 and 10.
    return {p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0};
}

QPointF bezierAt(QPointF a, QPointF c1, QPointF c2, QPointF b, qreal t)
{
    const qreal u = 1.0 - t;
    return a * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + b * (t * t * t);
}

QPointF unitNormal(QPointF from, QPointF to)
{
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    // Coinciding points have no direction; the zero normal avoids dividing by zero.
    if (len < 1e-9)
        return {0.0, 0.0};
    return {-d.y() / len, d.x() / len};
}

// Half circle of points around `centre`, from centre + normal * r turning through
// the direction `ahead`.
void addRoundCap(std::vector<QPointF>& out, QPointF centre, QPointF normal, QPointF ahead, qreal r)
{
    constexpr int steps = 10;
    // Both ends of the half circle are left out, because the sides of the limb already hold them.
    for (int i = 1; i < steps; ++i) {
        const qreal a = M_PI * i / steps;
        out.push_back(centre + normal * (r * std::cos(a)) + ahead * (r * std::sin(a)));
    }
}

}  // namespace

QImage blankLayer(QSize size)
{
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

void prepare(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QPainterPath smoothClosed(const std::vector<QPointF>& points)
{
    QPainterPath path;
    const int n = static_cast<int>(points.size());
    if (n < 3)
        return path;
    path.moveTo(points[0]);
    for (int i = 0; i < n; ++i) {
        // The indices wrap round: with 4 points and i = 3 the span runs from point 3 to point 0,
        // shaped by points 2 and 1.
        const auto [c1, c2] = spanControls(points[(i + n - 1) % n], points[i], points[(i + 1) % n],
                                           points[(i + 2) % n]);
        path.cubicTo(c1, c2, points[(i + 1) % n]);
    }
    path.closeSubpath();
    return path;
}

QPainterPath smoothOpen(const std::vector<QPointF>& points)
{
    QPainterPath path;
    const int n = static_cast<int>(points.size());
    if (n < 2)
        return path;
    path.moveTo(points[0]);
    for (int i = 0; i + 1 < n; ++i) {
        // At either end the missing neighbour is replaced by the end point itself.
        const auto [c1, c2] = spanControls(points[std::max(i - 1, 0)], points[i], points[i + 1],
                                           points[std::min(i + 2, n - 1)]);
        path.cubicTo(c1, c2, points[i + 1]);
    }
    return path;
}

std::vector<QPointF> sampleSpine(const std::vector<QPointF>& points, int perSegment)
{
    std::vector<QPointF> out;
    const int n = static_cast<int>(points.size());
    if (n < 2)
        return points;
    for (int i = 0; i + 1 < n; ++i) {
        const auto [c1, c2] = spanControls(points[std::max(i - 1, 0)], points[i], points[i + 1],
                                           points[std::min(i + 2, n - 1)]);
        // A span leaves out its end, which is the start of the next one; the very last point is
        // added after the loop. Three points at 12 per span give 25 samples.
        for (int s = 0; s < perSegment; ++s)
            out.push_back(bezierAt(points[i], c1, c2, points[i + 1], qreal(s) / perSegment));
    }
    out.push_back(points.back());
    return out;
}

QPainterPath taperedLimb(const std::vector<QPointF>& spine, qreal startWidth, qreal endWidth)
{
    const std::vector<QPointF> s = sampleSpine(spine, 12);
    const int n = static_cast<int>(s.size());
    if (n < 2)
        return {};
    std::vector<qreal> along(n, 0.0);
    // The width follows the distance travelled rather than the sample index, so unevenly spaced
    // key points still give a steady taper.
    for (int i = 1; i < n; ++i)
        along[i] = along[i - 1] + std::hypot(s[i].x() - s[i - 1].x(), s[i].y() - s[i - 1].y());
    // Keeps the division below valid when all samples coincide.
    const qreal total = std::max(along.back(), 1e-6);
    std::vector<QPointF> left;
    std::vector<QPointF> right;
    for (int i = 0; i < n; ++i) {
        // Taking the direction from the samples on both sides smooths the normal through a bend.
        const QPointF nrm = unitNormal(s[std::max(i - 1, 0)], s[std::min(i + 1, n - 1)]);
        const qreal half = 0.5 * (startWidth + (endWidth - startWidth) * along[i] / total);
        left.push_back(s[i] + nrm * half);
        right.push_back(s[i] - nrm * half);
    }
    std::vector<QPointF> outline(left);
    const QPointF endNormal = unitNormal(s[n - 2], s[n - 1]);
    // Points onward past the tip: for a spine running right the normal is (0, 1) and this is (1,
    // 0).
    const QPointF endAhead(endNormal.y(), -endNormal.x());
    if (endWidth > 0.5)
        addRoundCap(outline, s[n - 1], endNormal, endAhead, endWidth / 2);
    // The right side is added backwards, so the outline goes out along one side and returns along
    // the other.
    outline.insert(outline.end(), right.rbegin(), right.rend());
    // The start cap continues from the right side, hence the negated normal, and bulges back
    // against the spine's direction.
    const QPointF startNormal = unitNormal(s[0], s[1]);
    if (startWidth > 0.5)
        addRoundCap(outline, s[0], -startNormal, QPointF(startNormal.y(), -startNormal.x()) * -1.0,
                    startWidth / 2);
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(outline.begin(), outline.end())));
    path.closeSubpath();
    // At a tight bend the outline can overlap itself; the odd-even rule would leave holes where it
    // covers a point twice.
    path.setFillRule(Qt::WindingFill);
    return path;
}

void ink(QPainter& painter, const QPainterPath& shape, const QBrush& fill, const QColor& line,
         qreal lineWidth)
{
    QPen pen(line, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Qt draws a pen of width 0 as a hairline, so no outline needs NoPen.
    painter.setPen(lineWidth > 0 ? pen : QPen(Qt::NoPen));
    painter.setBrush(fill);
    painter.drawPath(shape);
}

void inkTogether(QPainter& painter, const std::vector<QPainterPath>& parts, const QBrush& fill,
                 const QColor& line, qreal lineWidth)
{
    // The fill later hides the inner half of the stroke, so the double width leaves lineWidth
    // showing outside. All parts must be inked before the first is filled, or a later part's line
    // would cross an earlier part.
    QPen pen(line, 2 * lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(line);
    for (const QPainterPath& part : parts)
        painter.drawPath(part);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    for (const QPainterPath& part : parts)
        painter.drawPath(part);
}

QPainterPath rimSliver(const QPainterPath& shape, qreal dx, qreal dy)
{
    // What remains lies on the side away from the shift: moving the copy by (2, 2) leaves a sliver
    // at the upper left.
    return shape.subtracted(shape.translated(dx, dy));
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QImage rimLightLayer(const std::vector<QPainterPath>& parts, QSize size, QPoint towardLight, const QColor& colour)
{
    // Painting all parts into one coverage mask merges them, so edges inside the union disappear.
    QImage mask(size, QImage::Format_Alpha8);
    mask.fill(0);
    QPainter painter(&mask);
    prepare(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QPainterPath& part : parts)
        painter.drawPath(part);
    painter.end();
    QImage rim = blankLayer(size);
    const QRect inside(QPoint(0, 0), size);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QPoint lit = QPoint(x, y) + towardLight;
            const int here = mask.constScanLine(y)[x];
            // A neighbour beyond the layer counts as uncovered, so a figure touching the border is
            // lit there.
            const int there = inside.contains(lit) ? mask.constScanLine(lit.y())[lit.x()] : 0;
            // Coverage here times the lack of it there, scaled by the colour's alpha: 255 here, 55
            // there and alpha 128 give 100.
            const int light = here * (255 - there) / 255 * colour.alpha() / 255;
            if (light > 0)
                rim.setPixel(x, y, qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), light)));
        }
    }
    return rim;
}

qreal uniform(std::mt19937& random, qreal low, qreal high)
{
    // The low 24 bits over 2^24 stay below 1, so `high` is not reached. Each call takes exactly
    // one number from the generator.
    return low + (high - low) * qreal(random() & 0xffffffu) / qreal(0x1000000);
}

QColor mix(const QColor& a, const QColor& b, qreal t)
{
    // Rounds to the nearest step: halfway from 10 to 21 gives 16. t is not clamped, so it must
    // stay within 0 to 1.
    const auto blend = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(blend(a.red(), b.red()), blend(a.green(), b.green()), blend(a.blue(), b.blue()),
                  blend(a.alpha(), b.alpha()));
}

QPointF lerp(QPointF a, QPointF b, qreal t)
{
    return a + (b - a) * t;
}

QPointF polar(QPointF origin, qreal degrees, qreal distance)
{
    const qreal r = qDegreesToRadians(degrees);
    return origin + QPointF(std::cos(r), std::sin(r)) * distance;
}

}  // namespace artgen::cartoonkit
