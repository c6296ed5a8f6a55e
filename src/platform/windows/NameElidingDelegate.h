#pragma once
// Draws a list line that is too wide for the list with the part before the
// first `separator` shortened ("Graf Dracula von Tr…=120"), so what follows
// the separator stays whole. Lines without it are shortened at their end.

#include <QStyledItemDelegate>

namespace platform {

class NameElidingDelegate final : public QStyledItemDelegate {
public:
    NameElidingDelegate(QChar separator, QObject* parent);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    static int seenWidth(const QStyleOptionViewItem& option);
    QString fitted(const QString& line, const QFontMetrics& metrics, int width) const;

    QChar separator_;
};

}  // namespace platform
