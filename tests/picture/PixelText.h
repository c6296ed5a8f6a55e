#pragma once
// Small pictures written and read as text, so that a test's table shows them:
// R, G, B and W are the entries 0..3 of a four-colour table, "." a transparent
// point, "/" starts the next row. Reading a canvas back, K is opaque black
// and ? any other colour.

#include "GifWriter.h"

#include <QImage>
#include <QRect>
#include <string>
#include <vector>

namespace testing_support {

class PixelText {
public:
    static std::vector<QRgb> colours();

    // A frame whose pixels are `rows`; `transparent` is the letter of its
    // transparent index, or 0 for no transparency flag.
    static TestFrame frame(QRect rect, const std::string& rows, int disposal = 0,
                           char transparent = 0, int delay = 0);

    static std::string of(const QImage& canvas);
};

}  // namespace testing_support
