#include "platform/Label.h"

#include "platform/core/Convert.h"
#include "platform/core/ElementAccess.h"
#include "platform/display/Canvas.h"
#include "platform/display/Surface.h"

#include <QFontMetrics>
#include <QPainter>

namespace platform {
namespace {

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop;

// Wrapped text keeps the wrapping width and takes the height it needs.
QSize sizeOfText(const Font& font, const std::string& caption, bool wordWrap, int wrapWidth)
{
    const QFontMetrics metrics(toQFont(font));
    const QString text = toQString(caption);
    if (wordWrap) {
        const QRect bounds = metrics.boundingRect(QRect(0, 0, wrapWidth, 10000),
                                                  kTextFlags | Qt::TextWordWrap, text);
        return {wrapWidth, bounds.height()};
    }
    return {metrics.horizontalAdvance(text), metrics.height()};
}

}  // namespace

Label::Label(Screen& screen, Surface* surface, const LabelSpec& spec)
    : Element(screen, surface, spec.name, {spec.left, spec.top, spec.width, spec.height}),
      caption_(spec.caption),
      font_(spec.font),
      background_(spec.background),
      autoSize_(spec.autoSize),
      wordWrap_(spec.wordWrap),
      wrapWidth_(spec.width)
{
    setCursor(spec.cursor);
    if (!spec.visible)
        hide();
    // Measuring text first loads the font database, which takes longer than
    // building every screen; a label that nobody sees yet is measured when
    // its place is first read, by its screen's first drawing at the latest.
    if (autoSize_ && !surface->isVisible())
        measurePending_ = true;
    else
        fitToText();
}

void Label::setCaption(const std::string& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    if (measurePending_)
        return;  // never drawn, nothing to repaint: measured with the new text
    repaint();
    fitToText();
    repaint();
}

void Label::settleSize() const
{
    if (!measurePending_)
        return;
    measurePending_ = false;
    const QSize size = sizeOfText(font_, caption_, wordWrap_, wrapWidth_);
    ElementAccess::takeLateSize(*this, size.width(), size.height());
}

void Label::fitToText()
{
    if (!autoSize_)
        return;
    const QSize size = sizeOfText(font_, caption_, wordWrap_, wrapWidth_);
    resize(size.width(), size.height());
}

void Label::paint(Canvas& canvas) const
{
    QPainter& painter = canvas.painter();
    const QRect area = toQRect(rect());
    if (background_)
        painter.fillRect(area, toQColor(*background_));
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setFont(toQFont(font_));
    painter.setPen(toQColor(font_.colour));
    painter.drawText(area, kTextFlags | (wordWrap_ ? Qt::TextWordWrap : 0), toQString(caption_));
    painter.restore();
}

}  // namespace platform
