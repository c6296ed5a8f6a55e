// artgen [--fonts FONTDIR] OUTDIR: draws every picture and sound of the program into
// OUTDIR. The lettering's font files are read from under FONTDIR, /usr/share/fonts
// unless given.
#include "ArtFonts.h"
#include "ArtTree.h"

#include <QGuiApplication>
#include <exception>
#include <iostream>

namespace {

int drawAll(const QStringList& args)
{
    const bool fontsGiven = args.size() == 4 && args[1] == QLatin1String("--fonts");
    if (args.size() != 2 && !fontsGiven) {
        std::cerr << "usage: artgen [--fonts FONTDIR] OUTDIR\n";
        return 2;
    }
    artgen::loadFaces(fontsGiven ? args[2] : artgen::kSystemFontRoot);
    artgen::ArtTree(args.last()).writeAll();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        // Before the application exists, whose font database is made at its start.
        const artgen::OwnFontsOnly ownFontsOnly;
        // Text is drawn with QPainter, which needs a GUI application; no window is ever shown.
        QGuiApplication app(argc, argv);
        return drawAll(QGuiApplication::arguments());
    } catch (const std::exception& error) {
        std::cerr << "artgen: " << error.what() << '\n';
        return 1;
    }
}
