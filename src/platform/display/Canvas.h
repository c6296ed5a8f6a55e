#pragma once
// Where a surface draws its custom-drawn elements (texts, bevels; pictures
// the display painter draws itself). The element headers name it only, so
// that no toolkit type shows in the program's interface; the drawing code of
// each element takes the painter from here.

#include <QPainter>

namespace platform {

class Canvas {
public:
    explicit Canvas(QPainter& painter) : painter_(painter) {}
    QPainter& painter() const { return painter_; }

private:
    QPainter& painter_;
};

}  // namespace platform
