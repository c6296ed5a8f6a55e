// The build's art must be what artgen draws at any run, and must be inside the program.

#include "ArtgenRun.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Artgen runs into an empty temporary folder, so any file found there comes from this run.
TEST(ArtBuild, ArtgenDrawsTheSameBytesAtEveryRun)
{
    QTemporaryDir fresh;
    ASSERT_TRUE(fresh.isValid());
    const ArtgenRun run = runArtgen({fresh.path()});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();

    const QStringList files = filesUnder(fresh.path());
    // The names are compared apart from the bytes: filesDifferingFromTheBuild walks the fresh
    // folder only and would not notice a file that just the build has.
    EXPECT_EQ(files, filesUnder(QStringLiteral(WH_ART_DIR)));
    EXPECT_EQ(files.size(), 54);
    EXPECT_EQ(filesDifferingFromTheBuild(fresh.path()), std::vector<std::string>{});
}

TEST(ArtBuild, EveryPictureIsAResourceOfTheProgram)
{
    const QString root = QStringLiteral(WH_ART_DIR);
    int pictures = 0;
    for (const QString& file : filesUnder(root)) {
        // With 54 files in all and 51 pictures, 3 files are left under sounds/.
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
