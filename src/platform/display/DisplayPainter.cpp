#include "platform/display/DisplayPainter.h"

#include "platform/Element.h"
#include "platform/core/Convert.h"
#include "platform/core/ElementAccess.h"
#include "platform/display/Canvas.h"
#include "platform/display/Surface.h"
#include "platform/picture/PictureSource.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <algorithm>

namespace platform {
namespace {

bool touch(const QRect& a, const QRect& b)
{
    return a.adjusted(-1, -1, 1, 1).intersects(b);
}

// Merges the first pair that touches; false when no pair does.
bool mergeOnePair(std::vector<QRect>& parts)
{
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            if (touch(parts[i], parts[j])) {
                parts[i] |= parts[j];
                parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(j));
                return true;
            }
        }
    }
    return false;
}

bool shownChild(const QObject* object)
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget && !widget->isWindow() && widget->isVisible();
}

// The topmost shown child of `parent` that holds all of `area` (in the
// parent's coordinates). Returns `parent` itself when no child touches the
// area, and nullptr when a child covers only part of it.
QWidget* widgetHolding(QWidget& parent, const QRect& area)
{
    const QObjectList& children = parent.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!shownChild(*it))
            continue;
        auto* child = static_cast<QWidget*>(*it);
        if (child->geometry().contains(area))
            return child;
        // Above whatever holds the rest, or over the parent's own drawing.
        if (child->geometry().intersects(area))
            return nullptr;
    }
    return &parent;
}

// The surface that alone shows every point of `area` (in the display's
// coordinates); nullptr when none does: a widget (a button, a list, another
// window) lies over some of it, or it reaches beyond the surface.
const Surface* surfaceShowingAlone(QWidget& display, const QRect& area)
{
    if (area.isEmpty() || !display.rect().contains(area))
        return nullptr;
    QWidget* current = &display;
    QRect inCurrent = area;
    for (;;) {
        QWidget* holder = widgetHolding(*current, inCurrent);
        if (!holder)
            return nullptr;
        if (holder == current)
            break;
        inCurrent.translate(-holder->pos());
        current = holder;
    }
    return current == &display ? nullptr : dynamic_cast<const Surface*>(current);
}

// The background and the elements of `surface` in one rectangle, under a
// clip to it.
void paintPart(const Surface& surface, QPainter& painter, const QRect& part)
{
    const std::vector<Element*>& elements = surface.elements();
    const auto drawnHere = [&](const Element* element) {
        return element->visible() && part.intersects(toQRect(element->rect()));
    };
    auto next = std::find_if(elements.begin(), elements.end(), drawnHere);
    const PictureSource* lowest = next != elements.end() ? ElementAccess::picture(**next) : nullptr;
    if (lowest) {
        // The lowest picture lays the background beneath itself, so the
        // background is painted only around it.
        for (const QRect& around : QRegion(part) - toQRect((*next)->rect()))
            painter.fillRect(around, surface.background());
        lowest->paint(painter, QPoint((*next)->left(), (*next)->top()), surface.background());
        ++next;
    } else {
        painter.fillRect(part, surface.background());
    }
    Canvas canvas(painter);
    for (; next != elements.end(); ++next) {
        if (!drawnHere(*next))
            continue;
        if (const PictureSource* picture = ElementAccess::picture(**next))
            picture->paint(painter, QPoint((*next)->left(), (*next)->top()));
        else
            ElementAccess::paint(**next, canvas);
    }
}

void noteDrawnInView(const Surface& surface, const QRegion& region)
{
    // Only what no window covers counts: when the whole view is repainted,
    // a paint alone does not mean it was seen.
    const QRegion seen = surface.visibleRegion() & region;
    for (Element* element : surface.elements()) {
        if (PictureSource* picture = ElementAccess::picture(*element); picture && seen.intersects(toQRect(element->rect())))
            picture->noteDrawnInView();
    }
}

}  // namespace

DisplayPainter::DisplayPainter(QGraphicsView& view, QGraphicsProxyWidget& display)
    : view_(view), display_(display)
{
}

void DisplayPainter::repaint(const Surface& surface, const QRect& area) const
{
    const QRegion seen = surface.visibleRegion() & area;
    if (seen.isEmpty())
        return;
    const QTransform toView = displayToView();
    QRegion inView;
    for (const QRect& rect : seen.translated(surface.mapTo(display_.widget(), QPoint(0, 0)))) {
        // A pixel beyond the rounded edge: the scaled drawing of the edge
        // reaches into it.
        inView += toView.mapRect(QRectF(rect)).toAlignedRect().adjusted(-1, -1, 1, 1);
    }
    view_.viewport()->update(inView);
}

std::vector<QRect> DisplayPainter::paintDirectly(const QRegion& region) const
{
    const QTransform toView = displayToView();
    // Drawn directly only inside the display's whole pixels, where no bar is
    // seen, and only while no other item (a list's menu) lies in the scene.
    const QRect direct = view_.scene()->items().size() == 1
        ? toView.mapRect(QRectF(display_.rect())).toAlignedRect().adjusted(1, 1, -1, -1)
        : QRect();
    std::vector<QRect> throughScene;
    QPainter painter;  // begun at the first part drawn directly
    for (const QRect& part : separateParts(region)) {
        if (!direct.contains(part) || !paintAlone(painter, toView, part))
            throughScene.push_back(part);
    }
    return throughScene;
}

bool DisplayPainter::paintAlone(QPainter& painter, const QTransform& toView, const QRect& part) const
{
    const QRect area = toView.inverted().mapRect(QRectF(part)).toAlignedRect();
    const Surface* surface = surfaceShowingAlone(*display_.widget(), area);
    if (!surface)
        return false;
    if (!painter.isActive()) {
        painter.begin(view_.viewport());
        painter.setRenderHints(view_.renderHints());
    }
    const QPoint place = surface->mapTo(display_.widget(), QPoint(0, 0));
    painter.save();
    painter.setClipRect(part);
    painter.setTransform(QTransform::fromTranslate(place.x(), place.y()) * toView);
    paintSurface(*surface, painter, area.translated(-place));
    painter.restore();
    return true;
}

void DisplayPainter::paintBars(QPainter& painter, const QRectF& rect) const
{
    const QRect inside = display_.sceneBoundingRect().toAlignedRect().adjusted(1, 1, -1, -1);
    for (const QRect& bar : QRegion(rect.toAlignedRect()) - QRegion(inside))
        painter.fillRect(bar, Qt::black);
}

void DisplayPainter::paintSurface(const Surface& surface, QPainter& painter, const QRegion& area)
{
    noteDrawnInView(surface, area);
    // One rectangle at a time: under a clip of several rectangles Qt draws
    // every picture scanline by scanline, spread over a thread pool, where
    // under one rectangle it blends the picture in one pass.
    for (const QRect& part : area) {
        painter.save();
        painter.setClipRect(part, Qt::IntersectClip);
        paintPart(surface, painter, part);
        painter.restore();
    }
}

std::vector<QRect> DisplayPainter::separateParts(const QRegion& region)
{
    std::vector<QRect> parts(region.begin(), region.end());
    while (mergeOnePair(parts)) {
    }
    return parts;
}

QTransform DisplayPainter::displayToView() const
{
    return display_.sceneTransform() * view_.viewportTransform();
}

}  // namespace platform
