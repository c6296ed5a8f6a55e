#include "platform/picture/GifDecoder.h"

#include "platform/Error.h"

#include <gif_lib.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

// Canvases are allocated at the logical screen's size, and each frame's
// pixels at its rectangle's size; a damaged size field must not make either
// of them gigabytes.
constexpr int maxSide = 16384;
constexpr qint64 maxArea = qint64{1} << 24;

bool withinLimit(int width, int height)
{
    return width <= maxSide && height <= maxSide && qint64{width} * height <= maxArea;
}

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

// Reads the file block by block with giflib's own steps rather than all at
// once, so that every size is checked before memory is taken for it and
// every fault is named by what it is.
class GifReading {
public:
    GifReading(const std::uint8_t* data, std::size_t size) : source_{data, size, 0} {}

    DecodedGif read()
    {
        open();
        for (bool ended = false; !ended;)
            ended = readRecord();
        if (gif_.frames.empty())
            fail("the picture holds no frame");
        return std::move(gif_);
    }

    QSize readScreen()
    {
        open();
        return gif_.screen;
    }

private:
    void open()
    {
        int openError = 0;
        file_.reset(DGifOpen(&source_, readFromMemory, &openError));
        if (!file_)
            fail(giflibFault(source_.ranOut ? D_GIF_ERR_READ_FAILED : openError));
        gif_.screen = checkedScreen();
    }

    QSize checkedScreen() const
    {
        const QSize screen(file_->SWidth, file_->SHeight);
        if (screen.isEmpty())
            fail("the logical screen has no size");
        if (!withinLimit(screen.width(), screen.height()))
            fail("the logical screen of " + std::to_string(screen.width()) + " x "
                 + std::to_string(screen.height()) + " pixels is too large");
        return screen;
    }

    // Returns true at the trailer that ends the picture.
    bool readRecord()
    {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(file_.get(), &type) == GIF_ERROR)
            failRead();
        switch (type) {
        case IMAGE_DESC_RECORD_TYPE: readFrame(); return false;
        case EXTENSION_RECORD_TYPE: readExtension(); return false;
        case TERMINATE_RECORD_TYPE: return true;
        default: fail(giflibFault(D_GIF_ERR_WRONG_RECORD) + whereItFailed());
        }
    }

    void readExtension()
    {
        int code = 0;
        GifByteType* block = nullptr;
        if (DGifGetExtension(file_.get(), &code, &block) == GIF_ERROR)
            failRead();
        // Some encoders write several control blocks before one image; as
        // everywhere else, the last one before the image counts.
        if (code == GRAPHICS_EXT_FUNC_CODE && block)
            pendingControl_ = std::vector<GifByteType>(block + 1, block + 1 + block[0]);
        const bool loopBlock = code == APPLICATION_EXT_FUNC_CODE && block && block[0] == 11
            && std::memcmp(block + 1, "NETSCAPE2.0", 11) == 0;
        nextSubBlock(block);
        // The loop count is the first sub-block (id 1) after the NETSCAPE2.0
        // header; other application blocks and comments are passed over.
        if (loopBlock && block && block[0] >= 3 && block[1] == 1 && !gif_.loopCount)
            gif_.loopCount = block[2] | (block[3] << 8);
        while (block)
            nextSubBlock(block);
    }

    void nextSubBlock(GifByteType*& block)
    {
        if (DGifGetExtensionNext(file_.get(), &block) == GIF_ERROR)
            failRead();
    }

    void readFrame()
    {
        if (DGifGetImageDesc(file_.get()) == GIF_ERROR)
            failImageDescriptor();
        const int number = static_cast<int>(gif_.frames.size()) + 1;
        const GifImageDesc& desc = file_->Image;
        GifFrame frame;
        frame.rect = QRect(desc.Left, desc.Top, desc.Width, desc.Height);
        frame.interlaced = desc.Interlace;
        if (frame.rect.isEmpty())
            fail("frame " + std::to_string(number) + " has an empty rectangle");
        if (!withinLimit(desc.Width, desc.Height))
            fail("frame " + std::to_string(number) + " of " + std::to_string(desc.Width) + " x "
                 + std::to_string(desc.Height) + " pixels is too large");
        takeColours(desc, number, frame);
        takeControlBlock(number, frame);
        frame.indices = readPixels(desc);
        gif_.frames.push_back(std::move(frame));
    }

    void takeColours(const GifImageDesc& desc, int number, GifFrame& frame) const
    {
        const ColorMapObject* table = desc.ColorMap;
        frame.localColourTable = table != nullptr;
        if (!table)
            table = file_->SColorMap;
        if (!table)
            fail("frame " + std::to_string(number) + " has no colour table");
        frame.colourCount = std::clamp(table->ColorCount, 0, 256);
        frame.colours.fill(qRgb(0, 0, 0));
        for (int i = 0; i < frame.colourCount; ++i) {
            const GifColorType& entry = table->Colors[i];
            frame.colours[i] = qRgb(entry.Red, entry.Green, entry.Blue);
        }
    }

    // A frame without a control block shows at once, without transparency,
    // and is left in place.
    void takeControlBlock(int number, GifFrame& frame)
    {
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
        if (pendingControl_
            && DGifExtensionToGCB(pendingControl_->size(), pendingControl_->data(), &control) == GIF_ERROR)
            fail("frame " + std::to_string(number) + " has a damaged graphic control block");
        pendingControl_.reset();
        frame.disposal = control.DisposalMode;
        frame.delay = control.DelayTime;
        frame.transparentFlag = control.TransparentColor != NO_TRANSPARENT_COLOR;
        frame.transparentIndex = frame.transparentFlag ? control.TransparentColor : -1;
    }

    // Rows are put in their place as they are read, so interlaced frames
    // come out top to bottom like all others.
    std::shared_ptr<const std::uint8_t> readPixels(const GifImageDesc& desc)
    {
        const int width = desc.Width;
        const int height = desc.Height;
        auto pixels = std::make_unique_for_overwrite<std::uint8_t[]>(std::size_t(width) * height);
        if (desc.Interlace) {
            const int starts[] = {0, 4, 2, 1};
            const int steps[] = {8, 8, 4, 2};
            for (int pass = 0; pass < 4; ++pass)
                for (int y = starts[pass]; y < height; y += steps[pass])
                    readLine(pixels.get() + std::size_t(y) * width, width);
        } else {
            readLine(pixels.get(), width * height);
        }
        return {pixels.release(), std::default_delete<const std::uint8_t[]>()};
    }

    void readLine(std::uint8_t* into, int count)
    {
        if (DGifGetLine(file_.get(), into, count) == GIF_ERROR)
            failRead();
    }

    std::string whereItFailed() const
    {
        std::string where = " at byte " + std::to_string(source_.position) + " of "
            + std::to_string(source_.size);
        if (file_->ImageCount > 0)
            where += ", after frame " + std::to_string(file_->ImageCount) + " began";
        return where;
    }

    [[noreturn]] void failRead() const
    {
        // Whatever giflib makes of a file that stops short, the cause is the cut.
        if (source_.ranOut)
            fail(giflibFault(D_GIF_ERR_READ_FAILED) + whereItFailed());
        // giflib also says "read failed" for faults of data that is all there.
        if (file_->Error == D_GIF_ERR_READ_FAILED)
            fail("corrupt image data" + whereItFailed());
        fail(giflibFault(file_->Error) + whereItFailed());
    }

    // The one fault giflib finds in a complete image descriptor is the code
    // size that follows it, the last byte it read.
    [[noreturn]] void failImageDescriptor() const
    {
        if (!source_.ranOut && file_->Error == D_GIF_ERR_READ_FAILED && source_.position > 0)
            fail("the picture's code size " + std::to_string(source_.data[source_.position - 1])
                 + " is not allowed (frame " + std::to_string(gif_.frames.size() + 1) + ", byte "
                 + std::to_string(source_.position) + " of " + std::to_string(source_.size) + ")");
        failRead();
    }

    MemorySource source_;
    GifHandle file_;
    DecodedGif gif_;
    std::optional<std::vector<GifByteType>> pendingControl_;
};

}  // namespace

DecodedGif GifDecoder::decode(const QByteArray& bytes)
{
    return decode(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                  static_cast<std::size_t>(bytes.size()));
}

DecodedGif GifDecoder::decode(const std::uint8_t* data, std::size_t size)
{
    return GifReading(data, size).read();
}

QSize GifDecoder::screenSize(const QByteArray& bytes)
{
    return GifReading(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                      static_cast<std::size_t>(bytes.size()))
        .readScreen();
}

}  // namespace platform
