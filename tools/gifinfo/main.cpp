// gifinfo FILE.gif             prints the picture's frame table
// gifinfo --dump DIR FILE.gif  also writes each frame as built up, as PNG
// It reads pictures with the program's own decoder and frame builder, so what
// it shows is what the program shows.

#include "FrameDump.h"
#include "GifReport.h"
#include "platform/Error.h"
#include "platform/picture/GifDecoder.h"

#include <QFile>
#include <QString>
#include <iostream>
#include <memory>
#include <optional>

namespace {

struct Arguments {
    QString file;
    std::optional<QString> dumpFolder;
};

std::optional<Arguments> parse(int argc, char** argv)
{
    if (argc == 2 && QString(argv[1]) != "--dump")
        return Arguments{QString::fromLocal8Bit(argv[1]), std::nullopt};
    if (argc == 4 && QString(argv[1]) == "--dump")
        return Arguments{QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[2])};
    return std::nullopt;
}

QByteArray readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::Error("cannot open: " + file.errorString().toStdString());
    return file.readAll();
}

void run(const Arguments& arguments)
{
    auto gif = std::make_shared<const platform::DecodedGif>(
        platform::GifDecoder::decode(readWhole(arguments.file)));
    std::cout << GifReport::headerLine(*gif) << '\n';
    for (std::size_t i = 0; i < gif->frames.size(); ++i)
        std::cout << GifReport::frameLine(gif->frames[i], static_cast<int>(i + 1)) << '\n';
    if (arguments.dumpFolder)
        FrameDump::write(gif, *arguments.dumpFolder);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<Arguments> arguments = parse(argc, argv);
    if (!arguments) {
        std::cerr << "usage: gifinfo [--dump DIR] FILE.gif\n";
        return 2;
    }
    try {
        run(*arguments);
    } catch (const platform::Error& error) {
        std::cout.flush();
        std::cerr << "gifinfo: " << arguments->file.toStdString() << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
