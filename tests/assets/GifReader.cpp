/*
 * Turns GIF bytes into plain structures and replays them as the pictures a viewer would see.
 * readGif hands the bytes to giflib through a callback, lets it decode everything, then copies
 * screen, extension blocks and frames into a ReadGif before closing the decoder, so the result
 * holds nothing of giflib's memory. builtUpFrames works on that copy alone and lays the frames
 * over one canvas in file order. A caller should look at ok first, since a failed read leaves the
 * defaults in place.
 */
#include "GifReader.h"

#include <QFile>
#include <algorithm>
#include <cstring>

bool ReadFrame::usesIndex(int index) const
{
    return std::find(indexes.begin(), indexes.end(), index) != indexes.end();
}

bool ReadFrame::allTransparent() const
{
    return transparentIndex >= 0 &&
           std::all_of(indexes.begin(), indexes.end(), [this](int i) { return i == transparentIndex; });
}

namespace {

struct Source {
    const QByteArray* bytes;
    int position = 0;
};

// giflib calls this whenever it wants more data. At the end it returns fewer bytes than asked for:
// with 10 bytes and position 8, a request for 5 copies 2, and the next one gets 0. position never
// passes the size, so n does not turn negative.
int readBytes(GifFileType* gif, GifByteType* into, int length)
{
    auto* source = static_cast<Source*>(gif->UserData);
    const int n = std::min(length, static_cast<int>(source->bytes->size()) - source->position);
    std::memcpy(into, source->bytes->constData() + source->position, static_cast<std::size_t>(n));
    source->position += n;
    return n;
}

std::vector<QRgb> colours(const ColorMapObject* map)
{
    std::vector<QRgb> result;
    for (int i = 0; map && i < map->ColorCount; ++i)
        result.push_back(qRgb(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue));
    return result;
}

// Reads the blocks that come before a frame (or after the last one).
void readExtensions(ReadGif& gif, const ExtensionBlock* blocks, int count)
{
    for (int i = 0; i < count; ++i) {
        const ExtensionBlock& b = blocks[i];
        if (b.Function == COMMENT_EXT_FUNC_CODE)
            ++gif.comments;
        if (b.Function != APPLICATION_EXT_FUNC_CODE)
            continue;
        const bool netscape = b.ByteCount == 11 && std::memcmp(b.Bytes, "NETSCAPE2.0", 11) == 0;
        if (!netscape) {
            ++gif.otherApplications;
        } else if (i + 1 < count && blocks[i + 1].Function == CONTINUE_EXT_FUNC_CODE &&
                   blocks[i + 1].ByteCount == 3 && blocks[i + 1].Bytes[0] == 1) {
            // The count has its low byte first: 0xF8 and 0x7F give 248 + 127 * 256 = 32760.
            gif.loops = blocks[i + 1].Bytes[1] | (blocks[i + 1].Bytes[2] << 8);
        }
    }
}

ReadFrame readFrame(GifFileType* file, int index)
{
    const SavedImage& image = file->SavedImages[index];
    const GifImageDesc& desc = image.ImageDesc;
    ReadFrame frame;
    frame.rect = QRect(desc.Left, desc.Top, desc.Width, desc.Height);
    frame.interlaced = desc.Interlace;
    frame.localTable = desc.ColorMap != nullptr;
    frame.table = colours(desc.ColorMap ? desc.ColorMap : file->SColorMap);
    GraphicsControlBlock gcb{};
    frame.hasControlBlock = DGifSavedExtensionToGCB(file, index, &gcb) == GIF_OK;
    if (frame.hasControlBlock) {
        frame.delay = gcb.DelayTime;
        frame.disposal = gcb.DisposalMode;
        frame.transparentIndex = gcb.TransparentColor;
    }
    // DGifSlurp has already put the rows of an interlaced picture in order, so the raster can be
    // copied as it lies.
    frame.indexes.assign(image.RasterBits, image.RasterBits + desc.Width * desc.Height);
    return frame;
}

}  // namespace

ReadGif readGif(const QByteArray& bytes)
{
    ReadGif result;
    Source source{&bytes};
    int error = 0;
    GifFileType* file = DGifOpen(&source, readBytes, &error);
    if (!file)
        return result;
    if (DGifSlurp(file) == GIF_OK) {
        result.ok = true;
        result.version = bytes.left(6).toStdString();
        result.width = file->SWidth;
        result.height = file->SHeight;
        result.globalTable = file->SColorMap != nullptr;
        for (int i = 0; i < file->ImageCount; ++i) {
            readExtensions(result, file->SavedImages[i].ExtensionBlocks, file->SavedImages[i].ExtensionBlockCount);
            result.frames.push_back(readFrame(file, i));
        }
        // Blocks after the last frame belong to the file itself, not to a SavedImage.
        readExtensions(result, file->ExtensionBlocks, file->ExtensionBlockCount);
    }
    DGifCloseFile(file, &error);
    return result;
}

ReadGif readGifFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readGif(file.readAll());
}

std::vector<QImage> builtUpFrames(const ReadGif& gif)
{
    std::vector<QImage> shown;
    QImage canvas(gif.width, gif.height, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    for (const ReadFrame& f : gif.frames) {
        // Taken before the frame is drawn, because disposal 3 must bring back this state.
        const QImage before = canvas.copy();
        for (int y = 0; y < f.rect.height(); ++y)
            for (int x = 0; x < f.rect.width(); ++x) {
                const int index = f.indexAt(x, y);
                const QPoint at = f.rect.topLeft() + QPoint(x, y);
                // Without transparency transparentIndex is -1, which no decoded index equals, so
                // no point is held back. Points off the screen are skipped.
                if (index != f.transparentIndex && canvas.rect().contains(at))
                    canvas.setPixel(at, f.table.at(static_cast<std::size_t>(index)));
            }
        // Copied before the disposal, which only changes what the next frame is drawn on.
        shown.push_back(canvas.copy());
        const QRect cleared = f.rect.intersected(canvas.rect());
        if (f.disposal == 2)
            for (int y = cleared.top(); y <= cleared.bottom(); ++y)
                for (int x = cleared.left(); x <= cleared.right(); ++x)
                    canvas.setPixel(x, y, 0u);
        if (f.disposal == 3)
            canvas = before;
    }
    return shown;
}
