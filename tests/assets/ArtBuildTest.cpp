// The build's art must be what artgen draws at any run, and must be inside the program.

#include "ArtFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Sorted paths relative to root, so two directories holding the same files give equal lists,
// whatever order the iterator walks them in.
QStringList filesUnder(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

}  // namespace

TEST(ArtBuild, ArtgenDrawsTheSameBytesAtEveryRun)
{
    QTemporaryDir fresh;
    ASSERT_TRUE(fresh.isValid());
    QProcess artgen;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Lets artgen start on a machine without a display; the rest of the system environment is
    // copied in, because the process sees only what is set here.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    artgen.setProcessEnvironment(env);
    artgen.start(QStringLiteral(ARTGEN_EXECUTABLE), {fresh.path()});
    ASSERT_TRUE(artgen.waitForFinished(-1));
    ASSERT_EQ(artgen.exitCode(), 0) << artgen.readAllStandardError().toStdString();

    const QStringList files = filesUnder(fresh.path());
    EXPECT_EQ(files, filesUnder(QStringLiteral(WH_ART_DIR)));
    // Without a fixed count, two empty directories would agree and the loop below would check
    // nothing.
    EXPECT_EQ(files.size(), 54);
    for (const QString& file : files) {
        QFile again(fresh.path() + '/' + file);
        ASSERT_TRUE(again.open(QIODevice::ReadOnly));
        // artBytes gives an empty array for a file it cannot open, so for a file with content that
        // shows as a difference too. Comparing inside EXPECT_TRUE keeps binary data out of the
        // failure message.
        EXPECT_TRUE(again.readAll() == artBytes(file)) << file.toStdString() << " differs between runs";
    }
}

TEST(ArtBuild, EveryPictureIsAResourceOfTheProgram)
{
    const QString root = QStringLiteral(WH_ART_DIR);
    int pictures = 0;
    for (const QString& file : filesUnder(root)) {
        if (file.startsWith("sounds/"))
            continue;
        QFile resource(":/pictures/" + file);
        ASSERT_TRUE(resource.open(QIODevice::ReadOnly)) << file.toStdString();
        EXPECT_TRUE(resource.readAll() == artBytes(file)) << file.toStdString();
        ++pictures;
    }
    EXPECT_EQ(pictures, 51);
    EXPECT_FALSE(QFile::exists(":/pictures/sounds/shoot1.wav")) << "sounds are played from files";
}
