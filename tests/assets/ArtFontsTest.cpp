// The lettering of the pictures comes from four known font files: whatever other
// fonts the machine has, even under the same family names, artgen draws the
// build's bytes, and without one of the files it stops before drawing anything.

#include "ArtgenRun.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

namespace {

const QString kSystemFonts = QStringLiteral("/usr/share/fonts");

struct FaceFile {
    const char* path;  // under the font folder
    const char* package;
};

const FaceFile kFaceFiles[] = {
    {"truetype/liberation2/LiberationSerif-Bold.ttf", "fonts-liberation2"},
    {"truetype/liberation2/LiberationSans-Bold.ttf", "fonts-liberation2"},
    {"truetype/dejavu/DejaVuSansCondensed-Bold.ttf", "fonts-dejavu-extra"},
    {"opentype/urw-base35/C059-Bold.otf", "fonts-urw-base35"},
};

// Every font of the machine, but the lettering's families are worn by other
// fonts while the real ones go by other names: a family name alone finds the
// wrong file, as it did with a second version of a font installed.
QString impostorRules()
{
    const char* impostors[][2] = {
        {"Liberation Serif", "Nimbus Roman"},
        {"Liberation Sans", "Nimbus Sans"},
        {"DejaVu Sans", "URW Gothic"},
        {"C059", "P052"},
    };
    QString rules;
    const auto rename = [&rules](const QString& from, const QString& to) {
        rules += QStringLiteral("<match target=\"scan\"><test name=\"family\"><string>%1</string></test>"
                                "<edit name=\"family\" mode=\"assign\"><string>%2</string></edit></match>\n")
                     .arg(from, to);
    };
    for (const auto& [family, impostor] : impostors)
        rename(QLatin1String(family), QStringLiteral("Hidden ") + QLatin1String(family));
    for (const auto& [family, impostor] : impostors)
        rename(QLatin1String(impostor), QLatin1String(family));
    return rules;
}

struct FontSetting {
    const char* name;
    QString (*configuration)();
};

const FontSetting kFontSettings[] = {
    {"ImpostorsUnderTheLetteringsFamilies",
     [] { return QStringLiteral("<dir>/usr/share/fonts</dir>\n") + impostorRules(); }},
    {"NoFontsAtAll", [] { return QString(); }},
};

void PrintTo(const FontSetting& setting, std::ostream* out)
{
    *out << setting.name;
}

class ArtFontsUnder : public testing::TestWithParam<FontSetting> {};

TEST_P(ArtFontsUnder, ArtgenDrawsTheBuildsBytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile config(dir.filePath("fonts.conf"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    // A cache of its own, or the rules would never be applied to fonts already cached.
    config.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n%1<cachedir>%2</cachedir>\n</fontconfig>\n")
                     .arg(GetParam().configuration(), dir.filePath("cache"))
                     .toUtf8());
    config.close();
    QProcessEnvironment env = offscreenEnvironment();
    env.insert("FONTCONFIG_FILE", config.fileName());

    const ArtgenRun run = runArtgen({dir.filePath("art")}, env);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(filesUnder(dir.filePath("art")), filesUnder(QStringLiteral(WH_ART_DIR)));
    EXPECT_EQ(filesDifferingFromTheBuild(dir.filePath("art")), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(FontSettings, ArtFontsUnder, testing::ValuesIn(kFontSettings),
                         [](const auto& info) { return std::string(info.param.name); });

// A font folder holding the lettering's files, less `leftOut` if given.
bool copyFaceFiles(const QString& root, const FaceFile* leftOut)
{
    for (const FaceFile& file : kFaceFiles) {
        const QString target = root + '/' + QLatin1String(file.path);
        if (&file == leftOut)
            continue;
        if (!QDir().mkpath(QFileInfo(target).path())
            || !QFile::copy(kSystemFonts + '/' + QLatin1String(file.path), target))
            return false;
    }
    return true;
}

TEST(ArtFonts, TheFourFilesAreAllTheLetteringNeeds)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(copyFaceFiles(dir.filePath("fonts"), nullptr));

    const ArtgenRun run = runArtgen({"--fonts", dir.filePath("fonts"), dir.filePath("art")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(filesUnder(dir.filePath("art")).size(), 54);
    EXPECT_EQ(filesDifferingFromTheBuild(dir.filePath("art")), std::vector<std::string>{});
}

TEST(ArtFonts, AMissingFileStopsArtgenNamingItsPackage)
{
    for (const FaceFile& missing : kFaceFiles) {
        SCOPED_TRACE(missing.path);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(copyFaceFiles(dir.filePath("fonts"), &missing));

        const ArtgenRun run = runArtgen({"--fonts", dir.filePath("fonts"), dir.filePath("art")});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.errors.contains(dir.filePath("fonts") + '/' + QLatin1String(missing.path)))
            << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QStringLiteral("package ") + QLatin1String(missing.package)))
            << run.errors.toStdString();
        EXPECT_EQ(filesUnder(dir.filePath("art")), QStringList{}) << "nothing is drawn without its font";
    }
}

TEST(ArtFonts, AFileThatIsNoFontStopsArtgen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(copyFaceFiles(dir.filePath("fonts"), &kFaceFiles[2]));
    QFile notAFont(dir.filePath("fonts") + '/' + QLatin1String(kFaceFiles[2].path));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(notAFont).path()));
    ASSERT_TRUE(notAFont.open(QIODevice::WriteOnly));
    notAFont.write("not a font");
    notAFont.close();

    const ArtgenRun run = runArtgen({"--fonts", dir.filePath("fonts"), dir.filePath("art")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("cannot read the font file"))) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QLatin1String(kFaceFiles[2].package))) << run.errors.toStdString();
}

}  // namespace
