// contactsheet ARTDIR OUTDIR
// Writes one PNG sheet per picture found under ARTDIR (GIF, BMP, PNG) into OUTDIR, named
// after its folder and file (start_GIFImage1.png, ...). Pictures are read with the program's
// own decoders, so the sheet shows the frames as the program builds them up.
//
// contactsheet --calendar-composite ARTDIR OUT.png [MS]
// Writes the calendar with all nineteen day pictures at their places, each at a moment
// where its figure is in view, or all at MS milliseconds after the calendar first showed.

#include "CalendarComposite.h"
#include "ContactSheet.h"
#include "platform/Error.h"
#include "platform/picture/BmpDecoder.h"
#include "platform/picture/GifDecoder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <iostream>

namespace {

QByteArray readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::Error("cannot open " + path.toStdString());
    return file.readAll();
}

QImage readSheet(const QString& path, const QString& title)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "gif")
        return ContactSheet::ofAnimation(
            title, std::make_shared<const platform::DecodedGif>(platform::GifDecoder::decode(readWhole(path))));
    if (suffix == "bmp")
        return ContactSheet::ofStill(title, platform::BmpDecoder::decode(readWhole(path)));
    return ContactSheet::ofStill(title, QImage(path));
}

// In a folder of many pictures, the one that cannot be read is named.
QImage sheetFor(const QString& path, const QString& title)
{
    try {
        return readSheet(path, title);
    } catch (const platform::Error& error) {
        throw platform::Error(path.toStdString() + ": " + error.what());
    }
}

int writeSheets(const QString& artFolder, const QString& outDir)
{
    QDir().mkpath(outDir);
    const QString artDir = QDir(artFolder).absolutePath();
    QStringList pictures;
    QDirIterator it(artDir, {"*.gif", "*.bmp", "*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        pictures << it.next();
    pictures.sort();
    for (const QString& path : pictures) {
        const QString relative = QDir(artDir).relativeFilePath(path);
        const QString name = QFileInfo(relative).completeBaseName();
        const QString folder = QFileInfo(relative).path();
        const QString target = outDir + '/' + (folder == "." ? name : folder + '_' + name) + ".png";
        if (!sheetFor(path, relative).save(target))
            throw platform::Error("cannot write " + target.toStdString());
        std::cout << target.toStdString() << '\n';
    }
    return pictures.isEmpty() ? 1 : 0;
}

int writeComposite(const QStringList& args)
{
    std::optional<platform::Millis> at;
    if (args.size() == 5) {
        bool number = false;
        at = args[4].toLongLong(&number);
        if (!number || *at < 0)
            throw platform::Error("the moment must be a whole number of milliseconds, 0 or more");
    }
    const QString target = args[3];
    if (!CalendarComposite::render(args[2], at).save(target))
        throw platform::Error("cannot write " + target.toStdString());
    std::cout << target.toStdString() << '\n';
    return 0;
}

const char* const kUsage = "usage: contactsheet ARTDIR OUTDIR\n"
                           "       contactsheet --calendar-composite ARTDIR OUT.png [MS]\n";

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");  // a tool for the command line: no window needed
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    const bool composite = args.size() >= 2 && args[1] == "--calendar-composite";
    if (composite ? args.size() != 4 && args.size() != 5 : args.size() != 3) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        return composite ? writeComposite(args) : writeSheets(args[1], args[2]);
    } catch (const std::exception& error) {
        std::cerr << "contactsheet: " << error.what() << '\n';
        return 1;
    }
}
