/*
 * Picks the picture class by the caller's `gif` flag alone, without looking at the bytes; only the
 * animated one gets the clock and `animate`.
 */
#include "platform/qt/AnimatedSource.h"
#include "platform/qt/PictureSource.h"
#include "platform/qt/StillSource.h"

namespace platform {

std::unique_ptr<PictureSource> PictureSource::load(const QByteArray& bytes, bool gif, Clock& clock,
                                                   bool animate)
{
    if (gif)
        return std::make_unique<AnimatedSource>(bytes, clock, animate);
    return std::make_unique<StillSource>(bytes);
}

}  // namespace platform
