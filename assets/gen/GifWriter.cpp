/*
 * Turns a GifSpec into a GIF in memory through giflib. The spec is checked before anything is
 * written. Frames without a local colour table share one global table, chosen from all of them
 * together, because it has to go out with the screen descriptor ahead of the first frame. The
 * leading extension blocks follow, then the frames in order, and finish closes the stream. Failed
 * steps throw, and the Encoder then releases the giflib handle.
 */
#include "GifWriter.h"

#include "GifColourTable.h"

#include <QRect>
#include <gif_lib.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace artgen {

namespace {

// Rows in the order an interlaced image stores them: every 8th from 0, every 8th from 4,
// every 4th from 2, every 2nd from 1.
std::vector<int> rowOrder(int height, bool interlaced)
{
    std::vector<int> rows;
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            rows.push_back(y);
        return rows;
    }
    // Ten rows come out as 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
    const int starts[] = {0, 4, 2, 1}, steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = starts[pass]; y < height; y += steps[pass])
            rows.push_back(y);
    return rows;
}

void validate(const GifSpec& spec)
{
    const QRect screen(QPoint(0, 0), spec.size);
    // Width and height, like the loop count and the delay below, are stored in 16 bits, hence the
    // limit of 65535.
    if (screen.isEmpty() || spec.size.width() > 65535 || spec.size.height() > 65535)
        throw std::runtime_error("bad logical screen size");
    if (spec.frames.empty())
        throw std::runtime_error("a picture needs at least one frame");
    if (spec.loops < 0 || spec.loops > 65535)
        throw std::runtime_error("loop count out of range");
    for (std::size_t i = 0; i < spec.frames.size(); ++i) {
        const GifFrame& f = spec.frames[i];
        const std::string which = "frame " + std::to_string(i + 1) + ": ";
        // The whole rectangle has to fit: on a screen 100 wide, a frame 40 wide may start at 60
        // but not at 61.
        if (f.image.isNull() || !screen.contains(QRect(f.offset, f.image.size())))
            throw std::runtime_error(which + "empty or outside the logical screen");
        // Disposal is a three-bit field in the control block, so 7 is the largest value it can
        // hold.
        if (f.delay < 0 || f.delay > 65535 || f.disposal < 0 || f.disposal > 7)
            throw std::runtime_error(which + "delay or disposal out of range");
    }
}

// Owns the giflib handle and sends its output to a QByteArray. The array is held by address only,
// so it must outlive the Encoder.
class Encoder {
public:
    explicit Encoder(QByteArray& out)
    {
        int error = 0;
        gif_ = EGifOpen(&out, &Encoder::append, &error);
        if (!gif_)
            throw std::runtime_error(std::string("cannot start a GIF: ") + GifErrorString(error));
        // Selects the GIF89a signature, which must be settled before the screen descriptor is
        // written because the signature goes out with it.
        EGifSetGifVersion(gif_, true);
    }
    ~Encoder()
    {
        // Still open only when finish was not reached, as when an exception is on its way out. A
        // close error is ignored here because a destructor must not throw.
        if (gif_)
            EGifCloseFile(gif_, nullptr);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    void check(int result) const
    {
        // Reads the error from the handle, so it may not be used after finish.
        if (result == GIF_ERROR)
            throw std::runtime_error(std::string("GIF encoder: ") + GifErrorString(gif_->Error));
    }
    void finish()
    {
        int error = 0;
        GifFileType* gif = gif_;
        // Cleared before closing, since EGifCloseFile frees the handle even when it fails and the
        // destructor would otherwise close it again. For the same reason the error comes back
        // through a local variable.
        gif_ = nullptr;
        if (EGifCloseFile(gif, &error) == GIF_ERROR)
            throw std::runtime_error(std::string("GIF encoder: ") + GifErrorString(error));
    }
    GifFileType* gif() const { return gif_; }

private:
    static int append(GifFileType* gif, const GifByteType* bytes, int length)
    {
        static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
        // giflib compares this with the length it asked for and takes anything less as a write
        // error.
        return length;
    }

    GifFileType* gif_ = nullptr;
};

struct MapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColourMap = std::unique_ptr<ColorMapObject, MapDeleter>;

void putApplicationBlock(Encoder& enc, const char* identifier, const std::vector<GifByteType>& data)
{
    GifFileType* gif = enc.gif();
    enc.check(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE));
    // The identifier must have exactly 11 characters, eight for the application and three for its
    // code: NETSCAPE and 2.0.
    enc.check(EGifPutExtensionBlock(gif, 11, identifier));
    enc.check(EGifPutExtensionBlock(gif, static_cast<int>(data.size()), data.data()));
    enc.check(EGifPutExtensionTrailer(gif));
}

void putLeadingBlocks(Encoder& enc, const GifSpec& spec)
{
    // The count is stored low byte first after the sub-block number 1, so 300 loops give the data
    // 1, 44, 1.
    const auto loops = static_cast<unsigned>(spec.loops);
    putApplicationBlock(enc, "NETSCAPE2.0",
                        {1, static_cast<GifByteType>(loops & 0xff), static_cast<GifByteType>(loops >> 8)});
    for (const std::string& comment : spec.comments)
        enc.check(EGifPutComment(enc.gif(), comment.c_str()));
    // Our own marker: readers must step over application blocks they do not know.
    if (spec.extraApplicationExtension)
        putApplicationBlock(enc, "WBHALLOW1.0", {'a', 'r', 't', 'g', 'e', 'n'});
}

void putControlBlock(Encoder& enc, const GifFrame& frame, int transparentIndex)
{
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = frame.disposal;
    gcb.UserInputFlag = false;
    gcb.DelayTime = frame.delay;
    // The table may have a transparent slot because of another frame that shares it, so the
    // frame's own flag decides whether the slot is named here.
    gcb.TransparentColor = frame.transparentFlag ? transparentIndex : NO_TRANSPARENT_COLOR;
    GifByteType bytes[4];
    const auto length = EGifGCBToExtension(&gcb, bytes);
    enc.check(EGifPutExtension(enc.gif(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), bytes));
}

void putFrame(Encoder& enc, const GifFrame& frame, GifColourTable& table, bool local)
{
    // A control block applies to the image that follows it, so it has to come before the image
    // descriptor.
    if (frame.hasControlBlock)
        putControlBlock(enc, frame, table.transparentIndex());
    const int width = frame.image.width(), height = frame.image.height();
    const ColourMap map(local ? table.makeColourMap() : nullptr);
    // giflib forgets, without freeing, the previous frame's local table when a frame
    // without one follows; let go of it here.
    GifFileType* gif = enc.gif();
    if (!local && gif->Image.ColorMap) {
        GifFreeMapObject(gif->Image.ColorMap);
        gif->Image.ColorMap = nullptr;
    }
    enc.check(EGifPutImageDesc(gif, frame.offset.x(), frame.offset.y(), width, height,
                               frame.interlaced, map.get()));
    // The indexes lie top to bottom whatever the storage order. giflib writes rows as they arrive,
    // so rowOrder does the interlacing and the descriptor's flag only announces it.
    std::vector<GifPixelType> pixels = table.indexes(frame);
    for (int y : rowOrder(height, frame.interlaced))
        enc.check(EGifPutLine(gif, pixels.data() + static_cast<std::ptrdiff_t>(y) * width, width));
}

}  // namespace

QByteArray GifWriter::encode(const GifSpec& spec)
{
    validate(spec);
    std::vector<const GifFrame*> sharing;
    for (const GifFrame& frame : spec.frames)
        if (!frame.localColourTable)
            sharing.push_back(&frame);
    std::optional<GifColourTable> global;
    if (!sharing.empty())
        global.emplace(sharing);

    // Declared before the Encoder so that it is destroyed after it: closing in the destructor can
    // still append bytes.
    QByteArray out;
    Encoder enc(out);
    const ColourMap globalMap(global ? global->makeColourMap() : nullptr);
    enc.check(EGifPutScreenDesc(enc.gif(), spec.size.width(), spec.size.height(), 8, 0, globalMap.get()));
    putLeadingBlocks(enc, spec);
    for (const GifFrame& frame : spec.frames) {
        if (frame.localColourTable) {
            GifColourTable local({&frame});
            putFrame(enc, frame, local, true);
        } else {
            // A frame that gets here was put into sharing above, so the global table exists.
            putFrame(enc, frame, *global, false);
        }
    }
    enc.finish();
    return out;
}

}  // namespace artgen
