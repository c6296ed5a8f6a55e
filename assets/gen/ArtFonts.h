#pragma once
// The typefaces of the pictures' lettering. Each is one font file of a Debian
// package that scripts/setup.sh installs by name, and artgen's font database
// holds these files and nothing else, so what it draws does not depend on
// what other fonts the machine has or how its font configuration reads.

#include <QString>
#include <QTemporaryDir>

namespace artgen {

enum class Face { LiberationSerifBold, LiberationSansBold, DejaVuSansCondensedBold, C059Bold };

// The folder the Debian packages put their fonts in.
inline const QString kSystemFontRoot = QStringLiteral("/usr/share/fonts");

// Made before the application object: from then on the font configuration
// the toolkit reads knows no font folder at all, and fixes how glyphs are
// smoothed and hinted instead of taking the machine's settings.
class OwnFontsOnly {
public:
    OwnFontsOnly();

private:
    QTemporaryDir configDir_;
};

// Loads every face from its file under `fontRoot`. Throws, naming the file
// and the package it comes with, when one is missing or unreadable.
void loadFaces(const QString& fontRoot);

// The family to ask for to draw in `face`; only that face carries it.
QString family(Face face);

}  // namespace artgen
