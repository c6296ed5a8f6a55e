/*
 * Gives the artwork code a font database under its own control and maps each face to the family
 * name Qt reports for it. Constructing OwnFontsOnly points fontconfig at a private configuration,
 * loadFaces() then registers the font files, and family() answers from the map they filled. That
 * map is shared by the whole process, so lookups before loading fail.
 */
#include "ArtFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <array>
#include <map>
#include <stdexcept>

namespace artgen {
namespace {

struct FaceFile {
    Face face;
    const char* path;  // under the font root
    const char* package;
};

// A face without a row here is never loaded, so family() throws for it.
constexpr std::array<FaceFile, 4> kFaceFiles{{
    {Face::LiberationSerifBold, "truetype/liberation2/LiberationSerif-Bold.ttf", "fonts-liberation2"},
    {Face::LiberationSansBold, "truetype/liberation2/LiberationSans-Bold.ttf", "fonts-liberation2"},
    {Face::DejaVuSansCondensedBold, "truetype/dejavu/DejaVuSansCondensed-Bold.ttf", "fonts-dejavu-extra"},
    {Face::C059Bold, "opentype/urw-base35/C059-Bold.otf", "fonts-urw-base35"},
}};

// Grey smoothing with light hinting, as a Debian desktop sets it by default.
constexpr char kFontConfig[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="pattern">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="rgba" mode="assign"><const>none</const></edit>
    <edit name="embeddedbitmap" mode="assign"><bool>false</bool></edit>
  </match>
</fontconfig>
)";

std::map<Face, QString>& loadedFamilies()
{
    static std::map<Face, QString> families;
    return families;
}

QString loadFace(const QString& path, const char* package)
{
    const std::string where = path.toStdString() + " (from the Debian package " + package + ")";
    if (!QFile::exists(path))
        throw std::runtime_error("missing font file " + where + "; scripts/setup.sh installs it");
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // A file Qt cannot read gives id -1, whose family list is empty, so asking for the families
    // before this test does no harm.
    if (id < 0 || families.isEmpty())
        throw std::runtime_error("cannot read the font file " + where);
    return families.first();
}

}  // namespace

OwnFontsOnly::OwnFontsOnly()
{
    const QString path = configDir_.filePath(QStringLiteral("fonts.conf"));
    QFile file(path);
    if (!configDir_.isValid() || !file.open(QIODevice::WriteOnly) || file.write(kFontConfig) < 0)
        throw std::runtime_error("cannot write the font configuration " + path.toStdString());
    // The temporary folder goes when this object is destroyed, so the object must outlive any
    // reading of the configuration.
    qputenv("FONTCONFIG_FILE", QFile::encodeName(path));
}

void loadFaces(const QString& fontRoot)
{
    // A throw midway leaves the faces already loaded in the map.
    for (const FaceFile& file : kFaceFiles)
        loadedFamilies()[file.face] = loadFace(fontRoot + '/' + QLatin1String(file.path), file.package);
}

QString family(Face face)
{
    // Using find() rather than [] keeps an unloaded face from being inserted with an empty name.
    const auto found = loadedFamilies().find(face);
    if (found == loadedFamilies().end())
        throw std::logic_error("a face was asked for before loadFaces()");
    return found->second;
}

}  // namespace artgen
