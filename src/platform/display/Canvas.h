#pragma once
// Where a surface draws its custom-drawn elements. The element headers name it
// only, so that no toolkit type shows in the program's interface; the drawing
// code of each element takes the painter from here.

#include <QColor>
#include <QPainter>

#include <optional>

namespace platform {

class Canvas {
public:
    explicit Canvas(QPainter& painter, std::optional<QColor> backdrop = std::nullopt)
        : painter_(painter), backdrop_(backdrop)
    {
    }
    QPainter& painter() const { return painter_; }
    // The plain colour the element lies on, left unpainted beneath its
    // rectangle for the element to lay down with its own pixels; none where
    // the surface has painted what lies beneath already.
    std::optional<QColor> backdrop() const { return backdrop_; }

private:
    QPainter& painter_;
    std::optional<QColor> backdrop_;
};

}  // namespace platform
