#pragma once
// Temporary stand-in while a generator is being written: a picture of the
// right size and frame count, plain magenta blocks. Remove once all are real.
#include "GifSpec.h"
namespace artgen {
inline GifSpec placeholderGif(int w, int h, int frames, int delay, int loops)
{
    GifSpec s;
    s.size = {w, h};
    s.loops = loops;
    for (int i = 0; i < frames; ++i) {
        GifFrame f;
        f.image = QImage(w, h, QImage::Format_ARGB32);
        f.image.fill(i % 2 ? 0xffff00ff : 0xff800080);
        f.delay = delay;
        f.disposal = 2;
        f.transparentFlag = true;
        s.frames.push_back(f);
    }
    return s;
}
}
