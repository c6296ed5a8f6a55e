#include "platform/display/AnimatedSource.h"
#include "platform/display/PictureSource.h"
#include "platform/display/StillSource.h"
#include "platform/picture/GifDecodingPool.h"

namespace platform {

// Only still pictures have pixels to read and write; an animated one answers
// black and ignores text.
Colour PictureSource::pixel(int, int) const
{
    return kBlack;
}

void PictureSource::drawText(const std::string&, const Font&, int, Colour, int, int)
{
}

std::unique_ptr<PictureSource> PictureSource::load(const QByteArray& bytes, bool gif, Clock& clock,
                                                   GifDecodingPool& gifs, bool animate)
{
    if (gif)
        return std::make_unique<AnimatedSource>(gifs.decodingOf(bytes), clock, animate);
    return std::make_unique<StillSource>(bytes);
}

}  // namespace platform
