/*
 * Shortens an item's text just before the style draws it. initStyleOption() lets the base class
 * fill in the option, seenWidth() measures how much of the row is on show, and fitted() cuts the
 * line to that width less both margins. Only the option's copy of the text changes, not the
 * model's.
 */
#include "platform/windows/NameElidingDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <algorithm>

namespace platform {

NameElidingDelegate::NameElidingDelegate(QChar separator, QObject* parent)
    : QStyledItemDelegate(parent), separator_(separator)
{
}

void NameElidingDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QStyle* style = option->widget ? option->widget->style() : QApplication::style();
    // The style keeps this margin on both sides of an item's text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option->widget) + 1;
    option->text = fitted(option->text, option->fontMetrics, seenWidth(*option) - 2 * margin);
}

// A list may reach beyond the panel that holds it; only what is seen counts.
int NameElidingDelegate::seenWidth(const QStyleOptionViewItem& option)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (!view)
        return option.rect.width();
    const QWidget* viewport = view->viewport();
    const QRect seen = viewport->visibleRegion().boundingRect();
    // Nothing is visible to measure against, so the item's full width counts.
    if (seen.isEmpty())
        return option.rect.width();
    // QRect::right() is the last pixel inside, hence the + 1: an item from 0 to 199 seen up to 149
    // gives 150.
    return std::min(option.rect.right(), seen.right()) - option.rect.left() + 1;
}

QString NameElidingDelegate::fitted(const QString& line, const QFontMetrics& metrics, int width) const
{
    if (metrics.horizontalAdvance(line) <= width)
        return line;
    const qsizetype cut = line.indexOf(separator_);
    if (cut < 0)
        return metrics.elidedText(line, Qt::ElideRight, width);
    const QString kept = line.mid(cut);
    const int room = width - metrics.horizontalAdvance(kept);
    // With no more room than the ellipsis needs, nothing of the front part would remain, so the
    // whole line is cut at its end instead.
    if (room <= metrics.horizontalAdvance(QChar(0x2026)))
        return metrics.elidedText(line, Qt::ElideRight, width);
    return metrics.elidedText(line.left(cut), Qt::ElideRight, room) + kept;
}

}  // namespace platform
