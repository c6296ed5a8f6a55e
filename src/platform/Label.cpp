/*
 * Draws a caption and, with autoSize, fits the element's rectangle to it. fitToText measures with
 * the same font and alignment flags that paint draws with, so both must change together or the
 * text is cut off.
 */
#include "platform/Label.h"

#include "platform/qt/Canvas.h"
#include "platform/qt/Convert.h"

#include <QFontMetrics>
#include <QPainter>

namespace platform {
namespace {

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop;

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
    fitToText();
}

void Label::setCaption(const std::string& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    repaint();
    fitToText();
    // resize repaints only when the size really changes. With autoSize off, or a new caption
    // exactly as large as the old, the redraw depends on the explicit calls here.
    repaint();
}

void Label::fitToText()
{
    if (!autoSize_)
        return;
    const QFontMetrics metrics(toQFont(font_));
    const QString text = toQString(caption_);
    if (wordWrap_) {
        // Only the height of the measured bounds is used. The width stays at wrapWidth_, the width
        // from the description, so short captions do not narrow the label for later ones.
        const QRect bounds = metrics.boundingRect(QRect(0, 0, wrapWidth_, 10000),
                                                  kTextFlags | Qt::TextWordWrap, text);
        resize(wrapWidth_, bounds.height());
        return;
    }
    resize(metrics.horizontalAdvance(text), metrics.height());
}

void Label::paint(Canvas& canvas) const
{
    QPainter& painter = canvas.painter();
    const QRect area = toQRect(rect());
    if (background_)
        painter.fillRect(area, toQColor(*background_));
    // The clip, font and pen set below are undone by restore, so they do not carry over to
    // whatever is painted next.
    painter.save();
    painter.setClipRect(area);
    painter.setFont(toQFont(font_));
    painter.setPen(toQColor(font_.colour));
    painter.drawText(area, kTextFlags | (wordWrap_ ? Qt::TextWordWrap : 0), toQString(caption_));
    painter.restore();
}

}  // namespace platform
