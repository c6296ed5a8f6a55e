#pragma once
// The widget on which a screen (or a panel) draws its custom-drawn elements,
// in their order, and which routes presses to the topmost shown and enabled
// element under the pointer. Widget elements (lists, buttons, panels) are its
// child widgets and so lie above everything it draws. What it shows is drawn
// by the display painter (DisplayPainter), which also has it repainted.

#include <QColor>
#include <QWidget>
#include <vector>

namespace platform {

class Element;
class Platform;

class Surface final : public QWidget {
public:
    Surface(Platform& platform, QWidget* parent, QColor background);

    void addElement(Element* element);
    void removeElement(const Element* element);
    // The pointer's shape over `point`: that of the element a press there
    // would reach, the arrow where none would.
    Qt::CursorShape cursorAt(QPoint point) const;
    // What the display painter draws: the background and the elements on
    // it, lowest first.
    QColor background() const { return background_; }
    const std::vector<Element*>& elements() const { return elements_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    Element* elementAt(QPoint point) const;

    Platform& platform_;
    QColor background_;
    std::vector<Element*> elements_;
    Element* pressed_ = nullptr;
};

}  // namespace platform
