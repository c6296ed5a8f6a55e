#include "platform/ListBox.h"

#include "platform/qt/Convert.h"
#include "platform/qt/NameElidingDelegate.h"

#include <QListWidget>

namespace platform {
namespace {

// Case and accents do not count ("Ärger" sorts with "arger"); "ß" reads "ss".
QString sortKey(const QString& text)
{
    QString folded = text.normalized(QString::NormalizationForm_D);
    folded.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return folded.toCaseFolded().replace(QStringLiteral("ß"), QStringLiteral("ss"));
}

}  // namespace

bool ListBox::sortsBefore(const std::string& a, const std::string& b)
{
    const int byKey = sortKey(toQString(a)).compare(sortKey(toQString(b)));
    if (byKey != 0)
        return byKey < 0;
    return a < b;  // equal under folding: still one fixed order
}

ListBox::ListBox(Screen& screen, Surface* surface, QWidget* parentWidget, const ListBoxSpec& spec)
    : Element(screen, surface, spec.name, {spec.left, spec.top, spec.width, spec.height}),
      list_(new QListWidget(parentWidget)),
      sorted_(spec.sorted)
{
    list_->setFont(toQFont(spec.font));
    QPalette palette = list_->palette();
    palette.setColor(QPalette::Base, toQColor(spec.background));
    palette.setColor(QPalette::Text, toQColor(spec.font.colour));
    list_->setPalette(palette);
    list_->setFrameShape(spec.border ? QFrame::StyledPanel : QFrame::NoFrame);
    list_->setUniformItemSizes(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setProperty("lineHeight", spec.lineHeight);
    if (spec.keepWholeFrom != '\0')
        list_->setItemDelegate(new NameElidingDelegate(QLatin1Char(spec.keepWholeFrom), list_));
    list_->setGeometry(toQRect(rect()));
    list_->show();
}

ListBox::~ListBox() = default;  // the widget belongs to its parent widget

int ListBox::count() const
{
    return list_->count();
}

std::string ListBox::line(int index) const
{
    return toStdString(list_->item(index)->text());
}

void ListBox::addLine(const std::string& text)
{
    int at = list_->count();
    if (sorted_) {
        at = 0;
        while (at < list_->count() && !sortsBefore(text, line(at)))
            ++at;
    }
    auto* item = new QListWidgetItem(toQString(text));
    item->setSizeHint(QSize(0, list_->property("lineHeight").toInt()));
    list_->insertItem(at, item);
}

void ListBox::deleteLine(int index)
{
    delete list_->takeItem(index);
}

void ListBox::clear()
{
    list_->clear();
}

QWidget* ListBox::widget() const
{
    return list_;
}

}  // namespace platform
