#pragma once
// The widget on which a screen (or a panel) draws its custom-drawn elements,
// in their order, and which routes presses to the topmost shown and enabled
// element under the pointer. Widget elements (lists, buttons, panels) are its
// child widgets and so lie above everything it draws.

#include <QColor>
#include <QRegion>
#include <QWidget>
#include <vector>

class QPainter;

namespace platform {

class Element;
class Platform;

class Surface final : public QWidget {
public:
    Surface(Platform& platform, QWidget* parent, QColor background);

    void addElement(Element* element);
    void removeElement(const Element* element);
    void updateArea(const QRect& area);
    // The pointer's shape over `point`: that of the element a press there
    // would reach, the arrow where none would.
    Qt::CursorShape cursorAt(QPoint point) const;
    // Draws this area (in the surface's coordinates) with whatever the
    // painter maps the surface's coordinates to: the surface's own paint and
    // the host window's direct drawing both come here.
    void paintArea(QPainter& painter, const QRegion& area) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    Element* elementAt(QPoint point) const;
    // Tells every element in the part of `region` that no window covers that
    // it was drawn in view (which starts a picture waiting for that).
    void noteElementsDrawn(const QRegion& region) const;
    // The background and the elements in one rectangle, under a clip to it.
    void paintPart(QPainter& painter, const QRect& part) const;

    Platform& platform_;
    QColor background_;
    std::vector<Element*> elements_;
    Element* pressed_ = nullptr;
};

}  // namespace platform
