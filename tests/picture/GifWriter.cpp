/*
 * Builds a GIF in memory by driving giflib's encoder, whose output callback appends to a
 * QByteArray. The encoder emits bytes in the order it is called, so the sequence of calls is the
 * layout of the picture: screen descriptor, optional header blocks, then for each frame its
 * control blocks, descriptor and rows. A result of GIF_ERROR passed to check() becomes an
 * exception. Colour tables made here stay owned here, while the encoder keeps copies of its own.
 */
#include "GifWriter.h"

#include <gif_lib.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace testing_support {
namespace {

// UserData is the array given to EGifOpen. The encoder treats a return value other than the
// requested count as a failed write.
int appendToArray(GifFileType* file, const GifByteType* bytes, int count)
{
    static_cast<QByteArray*>(file->UserData)->append(reinterpret_cast<const char*>(bytes), count);
    return count;
}

void check(int result, const char* step)
{
    if (result == GIF_ERROR)
        throw std::runtime_error(std::string("GifWriter: ") + step + " failed");
}

struct MapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColourMap = std::unique_ptr<ColorMapObject, MapDeleter>;

// An empty list gives a null map, which the callers pass on to mean "no table".
ColourMap makeMap(const std::vector<QRgb>& colours)
{
    if (colours.empty())
        return nullptr;
    // giflib makes maps only with a power of two as their size: 1 colour gives 2 entries, 4 give
    // 4, 5 give 8.
    int size = 2;
    while (size < static_cast<int>(colours.size()))
        size *= 2;
    ColourMap map(GifMakeMapObject(size, nullptr));
    for (std::size_t i = 0; i < colours.size(); ++i)
        map->Colors[i] = GifColorType{static_cast<GifByteType>(qRed(colours[i])),
                                      static_cast<GifByteType>(qGreen(colours[i])),
                                      static_cast<GifByteType>(qBlue(colours[i]))};
    return map;
}

// The id must have exactly 11 characters, as that many are written. The data goes out as a single
// sub-block, which can hold at most 255 bytes.
void putApplicationBlock(GifFileType* file, const char* id, std::vector<GifByteType> data)
{
    check(EGifPutExtensionLeader(file, APPLICATION_EXT_FUNC_CODE), "application leader");
    check(EGifPutExtensionBlock(file, 11, id), "application id");
    check(EGifPutExtensionBlock(file, static_cast<int>(data.size()), data.data()), "application data");
    check(EGifPutExtensionTrailer(file), "application trailer");
}

void putHeaderBlocks(GifFileType* file, const TestGif& gif)
{
    if (gif.withComment)
        check(EGifPutComment(file, "made by a test"), "comment");
    // The data starts with 1 just as the loop block's does, so a reader that ignored the id would
    // take 9 + 9 * 256 = 2313 as the loop count.
    if (gif.withForeignApplicationBlock)
        putApplicationBlock(file, "WHTESTER1.0", {1, 9, 9, 9});
    if (gif.loopCount) {
        // The count is stored low byte first in 16 bits: 5 becomes 5, 0 and 300 becomes 44, 1.
        const auto loops = static_cast<unsigned>(*gif.loopCount);
        putApplicationBlock(file, "NETSCAPE2.0",
                            {1, static_cast<GifByteType>(loops & 0xff),
                             static_cast<GifByteType>(loops >> 8)});
    }
}

// Interlaced frames store rows 0, 8, 16..., then 4, 12..., then 2, 6..., then 1, 3...
std::vector<int> rowOrder(int height, bool interlaced)
{
    std::vector<int> rows;
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            rows.push_back(y);
        return rows;
    }
    // Ten rows come out as 0, 8, 4, 2, 6, 1, 3, 5, 7, 9. A pass that starts below the last row
    // adds nothing, so short frames need no special case.
    const int starts[] = {0, 4, 2, 1};
    const int steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = starts[pass]; y < height; y += steps[pass])
            rows.push_back(y);
    return rows;
}

void putControlBlock(GifFileType* file, const TestControlBlock& block)
{
    // A transparent index of -1 is giflib's value for none and leaves the transparency flag clear.
    GraphicsControlBlock control{block.disposal, false, block.delay, block.transparentIndex};
    GifByteType bytes[4];
    EGifGCBToExtension(&control, bytes);
    check(EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, 4, bytes), "control block");
}

void putFrame(GifFileType* file, const TestFrame& frame)
{
    for (const TestControlBlock& earlier : frame.earlierControlBlocks)
        putControlBlock(file, earlier);
    // Turning this off does not suppress the earlier blocks; a frame with no control block at all
    // needs that list empty too.
    if (frame.hasControlBlock)
        putControlBlock(file, {frame.disposal, frame.delay, frame.transparentIndex});
    const ColourMap local = makeMap(frame.localColours);
    // The encoder forgets, without freeing, the previous frame's table when a
    // frame comes without one of its own.
    if (!local && file->Image.ColorMap) {
        GifFreeMapObject(file->Image.ColorMap);
        // Clearing the pointer keeps the encoder from freeing the same table again.
        file->Image.ColorMap = nullptr;
    }
    const QRect& r = frame.rect;
    check(EGifPutImageDesc(file, r.x(), r.y(), r.width(), r.height(), frame.interlaced, local.get()),
          "image descriptor");
    std::vector<GifPixelType> row(static_cast<std::size_t>(r.width()));
    // The descriptor's flag only announces interlacing. The encoder stores rows as they arrive, so
    // the reordering has to happen here.
    for (const int y : rowOrder(r.height(), frame.interlaced)) {
        const auto* start = frame.pixels.data() + static_cast<std::size_t>(y) * r.width();
        // EGifPutLine wants a writable row, so each one is copied and the caller's const frame
        // stays untouched.
        std::copy(start, start + r.width(), row.begin());
        check(EGifPutLine(file, row.data(), r.width()), "pixel row");
    }
}

}  // namespace

QByteArray GifWriter::write(const TestGif& gif)
{
    QByteArray bytes;
    int error = 0;
    GifFileType* file = EGifOpen(&bytes, appendToArray, &error);
    if (!file)
        throw std::runtime_error("GifWriter: cannot open the encoder");
    // The version goes out with the screen descriptor, so it must be chosen before that call; the
    // extension blocks belong to GIF89a.
    EGifSetGifVersion(file, true);
    const ColourMap global = makeMap(gif.globalColours);
    const int depth = global ? global->BitsPerPixel : 1;
    check(EGifPutScreenDesc(file, gif.screen.width(), gif.screen.height(), depth, 0, global.get()),
          "screen descriptor");
    putHeaderBlocks(file, gif);
    for (const TestFrame& frame : gif.frames)
        putFrame(file, frame);
    // Closing writes the trailer and releases the encoder, so the array is complete only after
    // this call.
    check(EGifCloseFile(file, &error), "closing");
    return bytes;
}

}  // namespace testing_support
