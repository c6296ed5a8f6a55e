// A screen's window icon is read from its picture file when it is first
// drawn or asked for, not when it is made; until then it is null only when
// the file does not exist.

#include "platform/qt/LateFileIconEngine.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QImage filled(QColor colour)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

}  // namespace

TEST(LateFileIcon, ShowsThePictureTheFileHoldsWhenFirstDrawnNotWhenMade)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("icon.png"));
    ASSERT_TRUE(filled(Qt::red).save(path));
    const QIcon icon = platform::iconReadWhenFirstNeeded(path);
    EXPECT_FALSE(icon.isNull());
    ASSERT_TRUE(filled(Qt::blue).save(path));

    const QImage drawn = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(drawn, filled(Qt::blue));
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(16, 16)});
    ASSERT_TRUE(filled(Qt::green).save(path));
    EXPECT_EQ(icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32), filled(Qt::blue))
        << "read again after the first drawing";
}

TEST(LateFileIcon, IsNullWhenItsFileDoesNotExist)
{
    QTemporaryDir folder;
    EXPECT_TRUE(platform::iconReadWhenFirstNeeded(folder.filePath(QStringLiteral("none.png"))).isNull());
    EXPECT_TRUE(platform::iconReadWhenFirstNeeded(QStringLiteral(":/pictures/icons/none.png")).isNull());
    EXPECT_FALSE(platform::iconReadWhenFirstNeeded(QStringLiteral(":/pictures/icons/kalender.png")).isNull());
}
