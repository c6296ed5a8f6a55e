#pragma once
// An icon whose picture file is read only when the icon is first drawn or
// asked for its sizes: reading a picture at start-up brings up the toolkit's
// picture readers, which the first frame does not need. Until then the icon
// counts as null only when its file does not exist.

#include <QIcon>
#include <QIconEngine>
#include <QString>
#include <optional>

namespace platform {

class LateFileIconEngine final : public QIconEngine {
public:
    explicit LateFileIconEngine(QString path) : path_(std::move(path)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;
    QString key() const override { return QStringLiteral("LateFileIconEngine"); }
    QIconEngine* clone() const override { return new LateFileIconEngine(*this); }

private:
    const QIcon& loaded();

    QString path_;
    std::optional<QIcon> icon_;
};

// The icon of the picture file at `path`, read when first needed.
QIcon iconReadWhenFirstNeeded(const QString& path);

}  // namespace platform
