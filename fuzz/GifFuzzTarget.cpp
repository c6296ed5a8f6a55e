// Any bytes at all, as a GIF picture: the decoder either refuses them with
// platform::Error or hands over a picture that the frame builder builds up
// through two whole passes, every frame change inside the canvas.

#include "platform/Error.h"
#include "platform/picture/FrameBuilder.h"
#include "platform/picture/GifDecoder.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::shared_ptr<const platform::DecodedGif> gif;
    try {
        gif = std::make_shared<const platform::DecodedGif>(platform::GifDecoder::decode(data, size));
    } catch (const platform::Error&) {
        return 0;
    }
    platform::FrameBuilder builder(gif);
    if (builder.canvas().size() != gif->screen)
        __builtin_trap();
    for (int change = 0; change < 2 * builder.frameCount(); ++change) {
        const QRect changed = builder.advance();
        if (!changed.isEmpty() && !builder.canvas().rect().contains(changed))
            __builtin_trap();
    }
    return 0;
}
