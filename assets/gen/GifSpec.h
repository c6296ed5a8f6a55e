#pragma once
// What a generator hands to the writers: a picture described frame by frame,
// with every block of the GIF file under the generator's control.

#include <QImage>
#include <QPoint>
#include <QSize>
#include <string>
#include <vector>

namespace artgen {

struct GifFrame {
    QImage image;          // ARGB32, the size of the frame's rectangle; alpha 0 marks
                           // transparent points (only meaningful with transparentFlag)
    QPoint offset;         // the rectangle's top-left corner in the logical screen
    int delay = 0;         // hundredths of a second, as stored
    int disposal = 0;      // 0..3
    bool transparentFlag = false;
    bool localColourTable = false;
    bool interlaced = false;
    bool hasControlBlock = true;  // false: no graphic control block at all
    bool dithered = false;        // colours between the table's entries are mixed from
                                  // the two nearest in a fixed 8x8 pattern
};

struct GifSpec {
    QSize size;                         // logical screen
    int loops = 0;                      // NETSCAPE2.0 loop count, 0 = without end
    std::vector<GifFrame> frames;
    std::vector<std::string> comments;  // comment blocks, written before the first frame
    bool extraApplicationExtension = false;  // an unrelated application block the readers skip
};

}  // namespace artgen
