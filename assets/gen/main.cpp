// artgen OUTDIR: draws every picture and sound of the program into OUTDIR.
#include "ArtTree.h"

#include <QGuiApplication>
#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    // Text is drawn with QPainter, which needs a GUI application; no window is ever shown.
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        std::cerr << "usage: artgen OUTDIR\n";
        return 2;
    }
    try {
        artgen::ArtTree(args[1]).writeAll();
    } catch (const std::exception& error) {
        std::cerr << "artgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
