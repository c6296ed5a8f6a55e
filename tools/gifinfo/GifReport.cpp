/*
 * Formats a decoded picture and its frames as single lines of space-separated key=value text,
 * returned without a line end, which the caller adds.
 */
#include "GifReport.h"

#include <sstream>

namespace {

const char* yesNo(bool value)
{
    return value ? "yes" : "no";
}

}  // namespace

std::string GifReport::headerLine(const platform::DecodedGif& gif)
{
    std::ostringstream line;
    // A missing loop count prints as loops=none, which keeps it apart from a stored count of 0,
    // printed as loops=0.
    line << "picture width=" << gif.screen.width() << " height=" << gif.screen.height()
         << " frames=" << gif.frames.size() << " loops="
         << (gif.loopCount ? std::to_string(*gif.loopCount) : std::string("none"))
         << " one_pass_ms=" << gif.onePassMs();
    return line.str();
}

std::string GifReport::frameLine(const platform::GifFrame& frame, int index)
{
    std::ostringstream line;
    // The key index comes twice: first the frame's number, then, after transparent=, the
    // transparent colour's index, or - when the flag is off.
    line << "frame index=" << index << " left=" << frame.rect.x() << " top=" << frame.rect.y()
         << " width=" << frame.rect.width() << " height=" << frame.rect.height()
         << " delay=" << frame.delay << " duration_ms=" << frame.durationMs()
         << " disposal=" << frame.disposal << " transparent=" << yesNo(frame.transparentFlag)
         << " index="
         << (frame.transparentFlag ? std::to_string(frame.transparentIndex) : std::string("-"))
         << " interlaced=" << yesNo(frame.interlaced)
         << " colours=" << (frame.localColourTable ? "local:" : "global:") << frame.colourCount;
    return line.str();
}
