/*
 * Keeps one decoding per distinct byte content and, by mode, decodes a new one here, queues it or
 * leaves it.
 */
#include "platform/picture/GifDecodingPool.h"

namespace platform {

GifDecodingPool::GifDecodingPool(When when) : when_(when)
{
    if (when == When::Ahead)
        background_.emplace();
}

std::shared_ptr<GifDecoding> GifDecodingPool::decodingOf(const QByteArray& bytes)
{
    if (const auto found = decodings_.find(bytes); found != decodings_.end())
        return found->second;
    auto decoding = std::make_shared<GifDecoding>(bytes);
    if (when_ == When::AtOnce)
        decoding->decoded();
    // Reached only if decoded() did not throw, so a failing picture is tried afresh next time.
    decodings_.emplace(bytes, decoding);
    if (background_)
        background_->add(decoding);
    return decoding;
}

}  // namespace platform
