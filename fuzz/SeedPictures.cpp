// Writes the picture seeds of the fuzz corpus: small GIF and BMP files, each
// showing one thing the decoders must handle, made with the test writers.
// Usage: fuzz_seeds CORPUS_DIR (writes CORPUS_DIR/gif/... and CORPUS_DIR/bmp/...)

#include "BmpWriter.h"
#include "GifWriter.h"
#include "PixelText.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <iostream>

using testing_support::BmpWriter;
using testing_support::GifWriter;
using testing_support::PixelText;
using testing_support::TestFrame;
using testing_support::TestGif;

namespace {

void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
    std::cout << path.toStdString() << '\n';
}

// Every disposal method, a local table, interlacing, a loop count, a comment
// and a foreign application block.
TestGif everyKindOfFrame()
{
    TestGif gif{QSize(5, 4), PixelText::colours(), 3, true, true, {}};
    gif.frames.push_back(PixelText::frame(QRect(0, 0, 5, 4), "RRRRR/GGGGG/BBBBB/WWWWW", 1, 0, 7));
    TestFrame second = PixelText::frame(QRect(1, 1, 3, 3), "RGB/BWR/GGW", 3, 'W', 20);
    second.localColours = {qRgb(9, 9, 9), qRgb(1, 2, 3), qRgb(4, 5, 6), qRgb(7, 8, 9), qRgb(10, 11, 12)};
    second.interlaced = true;
    gif.frames.push_back(second);
    gif.frames.push_back(PixelText::frame(QRect(2, 0, 2, 2), "BB/WB", 2, 'B', 1));
    TestFrame last = PixelText::frame(QRect(4, 3, 1, 1), "G");
    last.hasControlBlock = false;
    gif.frames.push_back(last);
    return gif;
}

// Two control blocks before one frame, and a frame reaching beyond the screen.
TestGif awkwardButReadable()
{
    TestGif gif{QSize(3, 2), PixelText::colours(), 0, false, false, {}};
    TestFrame first = PixelText::frame(QRect(0, 0, 3, 2), "RGB/WRG", 0, 0, 30);
    first.earlierControlBlocks = {{3, 20, 1}};
    gif.frames.push_back(first);
    gif.frames.push_back(PixelText::frame(QRect(2, 1, 2, 2), "GW/BR", 5, 'R', 10));
    return gif;
}

void writeGifs(const QString& folder)
{
    const QByteArray every = GifWriter::write(everyKindOfFrame());
    put(folder + "/every-kind-of-frame.gif", every);
    put(folder + "/awkward-but-readable.gif", GifWriter::write(awkwardButReadable()));
    put(folder + "/cut-short.gif", every.first(every.size() * 2 / 3));
    QByteArray codeSize = GifWriter::write({QSize(1, 1), PixelText::colours(), std::nullopt, false, false,
                                            {PixelText::frame(QRect(0, 0, 1, 1), "G")}});
    codeSize[13 + 12 + 8 + 10] = 12;  // after the table, the control block and the image descriptor
    put(folder + "/code-size-12.gif", codeSize);
}

void writeBmps(const QString& folder)
{
    const std::vector<QRgb> colours = PixelText::colours();
    put(folder + "/32-bits.bmp", BmpWriter::write32(3, 2, {colours[0], colours[1], colours[2], colours[3],
                                                          colours[2], colours[1]}));
    const QByteArray paletted = BmpWriter::write8(5, 3, colours, {0, 1, 2, 3, 0, 3, 2, 1, 0, 3, 1, 1, 2, 2, 3});
    put(folder + "/8-bits.bmp", paletted);
    QByteArray topDown = paletted;
    qToLittleEndian<qint32>(-3, topDown.data() + 22);
    put(folder + "/8-bits-top-down.bmp", topDown);
    put(folder + "/cut-short.bmp", paletted.first(paletted.size() - 7));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: fuzz_seeds CORPUS_DIR\n";
        return 2;
    }
    try {
        writeGifs(QString::fromLocal8Bit(argv[1]) + "/gif");
        writeBmps(QString::fromLocal8Bit(argv[1]) + "/bmp");
    } catch (const std::exception& error) {
        std::cerr << "fuzz_seeds: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
