#pragma once
// The display's place in the host window's scene. Qt renders an embedded
// widget once for the bounding rectangle of everything exposed, so two
// torches changing at one moment would repaint the whole band between them;
// this proxy renders each separate part of what is exposed on its own.

#include <QGraphicsProxyWidget>
#include <QRect>
#include <QRegion>
#include <vector>

namespace platform {

class DisplayProxy final : public QGraphicsProxyWidget {
public:
    explicit DisplayProxy(QWidget* display);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The bounding rectangles of the groups of touching rectangles of
    // `region`: a region cuts a picture that overlaps another one's rows
    // into bands, and every band rendered alone would cost a whole render.
    static std::vector<QRect> separateParts(const QRegion& region);
};

}  // namespace platform
