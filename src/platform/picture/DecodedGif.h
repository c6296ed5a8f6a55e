#pragma once
// An animated picture as decoded from its file: what the frame builder and the
// player need, nothing of the file's layout beyond that.

#include "platform/picture/GifFrame.h"

#include <QSize>
#include <optional>
#include <vector>

namespace platform {

struct DecodedGif {
    QSize screen;                   // the logical screen: the picture's size
    std::optional<int> loopCount;   // NETSCAPE2.0 loop count; 0 = without end
    std::vector<GifFrame> frames;   // at least one

    bool anyTransparencyFlag() const
    {
        return std::any_of(frames.begin(), frames.end(),
                           [](const GifFrame& frame) { return frame.transparentFlag; });
    }

    // A first frame without the transparency flag makes the whole picture
    // opaque as it is drawn, whatever later frames carry: black where no
    // frame has drawn.
    bool drawnOpaque() const { return !frames.front().transparentFlag; }

    Millis onePassMs() const
    {
        Millis total = 0;
        for (const GifFrame& frame : frames)
            total += frame.durationMs();
        return total;
    }
};

}  // namespace platform
