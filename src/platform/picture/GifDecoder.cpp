#include "platform/picture/GifDecoder.h"

#include "platform/Error.h"

#include <gif_lib.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace platform {
namespace {

// Canvases are allocated at the logical screen's size; a damaged size field
// must not make one of gigabytes.
constexpr int maxSide = 16384;
constexpr qint64 maxArea = qint64{1} << 24;

struct MemorySource {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t position = 0;
    bool ranOut = false;  // a read wanted more than was left
};

int readFromMemory(GifFileType* file, GifByteType* into, int wanted)
{
    auto* source = static_cast<MemorySource*>(file->UserData);
    const std::size_t left = source->size - source->position;
    const std::size_t want = wanted > 0 ? static_cast<std::size_t>(wanted) : 0;
    const std::size_t count = std::min(left, want);
    source->ranOut = source->ranOut || count < want;
    if (count > 0)
        std::memcpy(into, source->data + source->position, count);
    source->position += count;
    return static_cast<int>(count);
}

struct GifCloser {
    void operator()(GifFileType* file) const
    {
        int ignored = 0;
        DGifCloseFile(file, &ignored);
    }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

[[noreturn]] void fail(const std::string& what)
{
    throw Error("Cannot read the GIF picture: " + what);
}

std::string giflibFault(int code)
{
    switch (code) {
    case D_GIF_ERR_READ_FAILED: return "the data ends too early (truncated)";
    case D_GIF_ERR_EOF_TOO_SOON: return "the compressed pixel data of a frame ends before its last pixel";
    case D_GIF_ERR_NOT_GIF_FILE: return "not a GIF file (no GIF87a/GIF89a signature)";
    case D_GIF_ERR_NO_SCRN_DSCR: return "the logical screen descriptor is missing";
    case D_GIF_ERR_NO_IMAG_DSCR: return "an image descriptor is missing";
    case D_GIF_ERR_NO_COLOR_MAP: return "a frame has no colour table";
    case D_GIF_ERR_WRONG_RECORD: return "an unknown block type";
    case D_GIF_ERR_DATA_TOO_BIG: return "a frame holds more pixels than its rectangle";
    case D_GIF_ERR_NOT_ENOUGH_MEM: return "not enough memory for a frame";
    case D_GIF_ERR_IMAGE_DEFECT: return "the compressed pixel data of a frame is damaged";
    default: return "the data is damaged (giflib error " + std::to_string(code) + ")";
    }
}

std::string whereItFailed(const GifFileType& file, const MemorySource& source)
{
    std::string where = " at byte " + std::to_string(source.position) + " of "
        + std::to_string(source.size);
    if (file.ImageCount > 0)
        where += ", after frame " + std::to_string(file.ImageCount) + " began";
    return where;
}

[[noreturn]] void failSlurp(const GifFileType& file, const MemorySource& source)
{
    // Whatever giflib makes of a file that stops short, the cause is the cut.
    if (source.ranOut)
        fail(giflibFault(D_GIF_ERR_READ_FAILED) + whereItFailed(file, source));
    if (file.Error == D_GIF_ERR_NO_IMAG_DSCR && file.ImageCount == 0)
        fail("the picture holds no frame");
    // giflib refuses a frame of no size without naming a fault.
    if (file.Error == 0 && file.ImageCount > 0) {
        const GifImageDesc& last = file.SavedImages[file.ImageCount - 1].ImageDesc;
        if (last.Width <= 0 || last.Height <= 0)
            fail("frame " + std::to_string(file.ImageCount) + " has an empty rectangle");
    }
    fail(giflibFault(file.Error) + whereItFailed(file, source));
}

QSize checkedScreen(const GifFileType& file)
{
    const QSize screen(file.SWidth, file.SHeight);
    if (screen.isEmpty())
        fail("the logical screen has no size");
    if (screen.width() > maxSide || screen.height() > maxSide
        || qint64{screen.width()} * screen.height() > maxArea)
        fail("the logical screen of " + std::to_string(screen.width()) + " x "
             + std::to_string(screen.height()) + " pixels is too large");
    return screen;
}

void takeColours(const GifFileType& file, const SavedImage& image, int number, GifFrame& frame)
{
    const ColorMapObject* table = image.ImageDesc.ColorMap;
    frame.localColourTable = table != nullptr;
    if (!table)
        table = file.SColorMap;
    if (!table)
        fail("frame " + std::to_string(number) + " has no colour table");
    frame.colourCount = std::clamp(table->ColorCount, 0, 256);
    frame.colours.fill(qRgb(0, 0, 0));
    for (int i = 0; i < frame.colourCount; ++i) {
        const GifColorType& entry = table->Colors[i];
        frame.colours[i] = qRgb(entry.Red, entry.Green, entry.Blue);
    }
}

// A frame without a control block shows at once, without transparency, and
// is left in place.
void takeControlBlock(const SavedImage& image, int number, GifFrame& frame)
{
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    for (int i = 0; i < image.ExtensionBlockCount; ++i) {
        const ExtensionBlock& block = image.ExtensionBlocks[i];
        if (block.Function != GRAPHICS_EXT_FUNC_CODE)
            continue;
        if (DGifExtensionToGCB(static_cast<std::size_t>(block.ByteCount), block.Bytes, &control)
            == GIF_ERROR)
            fail("frame " + std::to_string(number) + " has a damaged graphic control block");
        break;
    }
    frame.disposal = control.DisposalMode;
    frame.delay = control.DelayTime;
    frame.transparentFlag = control.TransparentColor != NO_TRANSPARENT_COLOR;
    frame.transparentIndex = frame.transparentFlag ? control.TransparentColor : -1;
}

GifFrame takeFrame(GifFileType& file, int index)
{
    SavedImage& image = file.SavedImages[index];
    const GifImageDesc& desc = image.ImageDesc;
    GifFrame frame;
    frame.rect = QRect(desc.Left, desc.Top, desc.Width, desc.Height);
    frame.interlaced = desc.Interlace;
    takeColours(file, image, index + 1, frame);
    takeControlBlock(image, index + 1, frame);
    // giflib allocated the pixels with malloc; taking them over spares a copy
    // of every frame, which for large pictures costs as much as decoding.
    std::uint8_t* pixels = image.RasterBits;
    image.RasterBits = nullptr;
    frame.indices = std::shared_ptr<const std::uint8_t>(
        pixels, [](const std::uint8_t* owned) { std::free(const_cast<std::uint8_t*>(owned)); });
    return frame;
}

bool isLoopBlock(const ExtensionBlock& block)
{
    return block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11
        && std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0;
}

// The loop count is the first sub-block (id 1) after the NETSCAPE2.0 header;
// other application blocks and comments are passed over.
std::optional<int> findLoopCount(const ExtensionBlock* blocks, int count)
{
    for (int i = 0; i + 1 < count; ++i) {
        const ExtensionBlock& next = blocks[i + 1];
        if (isLoopBlock(blocks[i]) && next.Function == CONTINUE_EXT_FUNC_CODE
            && next.ByteCount >= 3 && next.Bytes[0] == 1)
            return next.Bytes[1] | (next.Bytes[2] << 8);
    }
    return std::nullopt;
}

std::optional<int> findLoopCount(const GifFileType& file)
{
    for (int i = 0; i < file.ImageCount; ++i) {
        const SavedImage& image = file.SavedImages[i];
        if (auto loops = findLoopCount(image.ExtensionBlocks, image.ExtensionBlockCount))
            return loops;
    }
    return findLoopCount(file.ExtensionBlocks, file.ExtensionBlockCount);
}

}  // namespace

DecodedGif GifDecoder::decode(const QByteArray& bytes)
{
    return decode(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                  static_cast<std::size_t>(bytes.size()));
}

DecodedGif GifDecoder::decode(const std::uint8_t* data, std::size_t size)
{
    MemorySource source{data, size, 0};
    int openError = 0;
    GifHandle file(DGifOpen(&source, readFromMemory, &openError));
    if (!file)
        fail(giflibFault(source.ranOut ? D_GIF_ERR_READ_FAILED : openError));
    if (DGifSlurp(file.get()) == GIF_ERROR)
        failSlurp(*file, source);

    DecodedGif gif;
    gif.screen = checkedScreen(*file);
    if (file->ImageCount < 1)
        fail("the picture holds no frame");
    gif.frames.reserve(static_cast<std::size_t>(file->ImageCount));
    for (int i = 0; i < file->ImageCount; ++i)
        gif.frames.push_back(takeFrame(*file, i));
    gif.loopCount = findLoopCount(*file);
    return gif;
}

}  // namespace platform
