/*
 * Decodes a picture with the mutex free and locks it only to copy or settle the kept result, so
 * two threads may decode the same bytes at once. A fault is stored as text beside the picture, and
 * decoded() turns it back into an exception.
 */
#include "platform/picture/GifDecoding.h"

#include "platform/Error.h"
#include "platform/picture/GifDecoder.h"

namespace platform {

// size_ reads the member, since the parameter has been moved from; this needs bytes_ declared
// before size_.
GifDecoding::GifDecoding(QByteArray bytes)
    : bytes_(std::move(bytes)), size_(GifDecoder::screenSize(bytes_))
{
}

std::shared_ptr<const DecodedGif> GifDecoding::decoded()
{
    Result result;
    {
        const std::lock_guard lock(mutex_);
        result = kept_;
    }
    if (!result.picture && !result.fault)
        result = keep(decodeHere());
    if (result.fault)
        throw Error(*result.fault);
    return result.picture;
}

void GifDecoding::decodeAhead()
{
    if (!isDecoded())
        keep(decodeHere());
}

bool GifDecoding::isDecoded() const
{
    const std::lock_guard lock(mutex_);
    return kept_.picture || kept_.fault;
}

GifDecoding::Result GifDecoding::decodeHere() const
{
    try {
        return {std::make_shared<const DecodedGif>(GifDecoder::decode(bytes_)), std::nullopt};
    } catch (const Error& error) {
        return {nullptr, std::string(error.what())};
    }
}

GifDecoding::Result GifDecoding::keep(Result result)
{
    const std::lock_guard lock(mutex_);
    // Checked again under the lock, as another thread may have finished during this decoding.
    if (!kept_.picture && !kept_.fault)
        kept_ = std::move(result);
    return kept_;
}

}  // namespace platform
