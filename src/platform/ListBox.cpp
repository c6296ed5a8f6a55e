/*
 * Wraps a Qt list widget as an element of a screen and keeps its lines in order when asked to. The
 * lines live in the widget alone, so counting, reading, adding and deleting go straight to it
 * through listOf. Sorting happens at insertion: addLine looks for the place with sortsBefore,
 * which compares folded keys first.
 */
#include "platform/ListBox.h"

#include "platform/core/Convert.h"
#include "platform/display/ElementWidget.h"
#include "platform/display/Surface.h"
#include "platform/windows/NameElidingDelegate.h"

#include <QListWidget>

namespace platform {
namespace {

// Case and accents do not count ("Ärger" sorts with "arger"); "ß" reads "ss".
QString sortKey(const QString& text)
{
    // Form D splits "Ä" into "A" and a combining mark; the next step drops the mark, which leaves
    // the base letter.
    QString folded = text.normalized(QString::NormalizationForm_D);
    folded.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return folded.toCaseFolded().replace(QStringLiteral("ß"), QStringLiteral("ss"));
}

QListWidget& listOf(const ElementWidget& widget)
{
    return static_cast<QListWidget&>(widget.widget());
}

}  // namespace

bool ListBox::sortsBefore(const std::string& a, const std::string& b)
{
    const int byKey = sortKey(toQString(a)).compare(sortKey(toQString(b)));
    if (byKey != 0)
        return byKey < 0;
    return a < b;  // equal under folding: still one fixed order
}

ListBox::ListBox(Screen& screen, Surface* surface, const ListBoxSpec& spec)
    : Element(screen, surface, spec.name, {spec.left, spec.top, spec.width, spec.height}),
      widget_(std::make_unique<ElementWidget>(*new QListWidget(surface))),
      sorted_(spec.sorted)
{
    QListWidget& list = listOf(*widget_);
    list.setFont(toQFont(spec.font));
    QPalette palette = list.palette();
    palette.setColor(QPalette::Base, toQColor(spec.background));
    palette.setColor(QPalette::Text, toQColor(spec.font.colour));
    list.setPalette(palette);
    list.setFrameShape(spec.border ? QFrame::StyledPanel : QFrame::NoFrame);
    // Qt may then measure one line and use its size for the rest, which holds because addLine
    // gives each line the same height.
    list.setUniformItemSizes(true);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setProperty("lineHeight", spec.lineHeight);
    if (spec.keepWholeFrom != '\0')
        list.setItemDelegate(new NameElidingDelegate(QLatin1Char(spec.keepWholeFrom), &list));
    list.setGeometry(toQRect(rect()));
    list.show();
}

ListBox::~ListBox() = default;  // the widget belongs to its parent widget

int ListBox::count() const
{
    return listOf(*widget_).count();
}

std::string ListBox::line(int index) const
{
    // The index must lie between 0 and count() - 1, as item() gives null outside that range.
    return toStdString(listOf(*widget_).item(index)->text());
}

void ListBox::addLine(const std::string& text)
{
    QListWidget& list = listOf(*widget_);
    int at = list.count();
    if (sorted_) {
        at = 0;
        // With "Apfel" and "Zebra" listed, "Ärger" passes the first and stops at the second, so it
        // goes in at 1. A duplicate lands after its equals.
        while (at < list.count() && !sortsBefore(text, line(at)))
            ++at;
    }
    auto* item = new QListWidgetItem(toQString(text));
    item->setSizeHint(QSize(0, list.property("lineHeight").toInt()));
    list.insertItem(at, item);
}

void ListBox::deleteLine(int index)
{
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete listOf(*widget_).takeItem(index);
}

void ListBox::clear()
{
    listOf(*widget_).clear();
}

ElementWidget* ListBox::widget() const
{
    return widget_.get();
}

}  // namespace platform
