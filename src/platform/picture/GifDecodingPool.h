#pragma once
// Hands out one decoding per distinct animated picture: elements that show
// the same bytes (the start screen's two torches) share one decoded picture,
// while each element builds and plays its own. When decoding ahead, every new
// picture is queued on a background decoder as it is handed out, so that the
// pictures of screens not shown yet are mostly ready by their first showing;
// whatever is not is decoded when first needed. Used on the event thread.

#include "platform/picture/BackgroundDecoder.h"
#include "platform/picture/GifDecoding.h"

#include <QByteArray>
#include <map>
#include <memory>
#include <optional>

namespace platform {

class GifDecodingPool {
public:
    enum class When {
        Ahead,        // in the background, or when first needed if that comes first
        FirstNeeded,  // only when first needed
        AtOnce,       // as each picture is handed out
    };
    explicit GifDecodingPool(When when = When::Ahead);

    // Raises platform::Error when the bytes do not begin as a readable GIF
    // (decoding at once: when they are no readable GIF at all).
    std::shared_ptr<GifDecoding> decodingOf(const QByteArray& bytes);

private:
    const When when_;
    std::map<QByteArray, std::shared_ptr<GifDecoding>> decodings_;
    // Last, so that its thread has stopped before anything else goes.
    std::optional<BackgroundDecoder> background_;
};

}  // namespace platform
