/*
 * Keeps one canvas up to date by changing only what differs between two frames. A change first
 * disposes of the frame on show, then draws the new one, and reports both areas united for
 * repainting. Disposal depends on what draw() left behind: the index of the frame on show and, for
 * a restoring frame, the pixels saved from under it.
 */
#include "platform/picture/FrameBuilder.h"

#include <cstring>

namespace platform {
namespace {

enum Disposal { keepInPlace = 1, clearToTransparent = 2, restorePrevious = 3 };

int disposalOf(const GifFrame& frame)
{
    // Methods beyond those defined act as a clear: nothing of an unknown
    // disposal is left behind to pile up.
    return frame.disposal >= 4 ? clearToTransparent : frame.disposal;
}

}  // namespace

// The canvas takes its size from gif_, which is declared first and therefore already set.
FrameBuilder::FrameBuilder(std::shared_ptr<const DecodedGif> gif)
    : gif_(std::move(gif)), canvas_(gif_->screen, QImage::Format_ARGB32_Premultiplied)
{
    canvas_.fill(Qt::transparent);
    draw(0);
}

QRect FrameBuilder::advance()
{
    return showFrame((onShow_ + 1) % frameCount());
}

QRect FrameBuilder::showFirst()
{
    return showFrame(0);
}

QRect FrameBuilder::showFrame(int index)
{
    // Must come before draw(), which overwrites onShow_ and may replace the saved pixels.
    const QRect disposed = dispose();
    return disposed.united(draw(index));
}

QRect FrameBuilder::dispose()
{
    const GifFrame& frame = gif_->frames[static_cast<std::size_t>(onShow_)];
    const QRect area = clipped(frame);
    switch (disposalOf(frame)) {
    case clearToTransparent: clear(area); return area;
    case restorePrevious: restore(); return area;
    // Disposal 0 and 1 both leave the canvas alone; the empty rectangle adds nothing to the united
    // area.
    default: return {};
    }
}

QRect FrameBuilder::draw(int index)
{
    onShow_ = index;
    const GifFrame& frame = gif_->frames[static_cast<std::size_t>(index)];
    const QRect area = clipped(frame);
    if (disposalOf(frame) == restorePrevious) {
        // Saved before any pixel is drawn, since restore() has no other source.
        beforeFrame_ = canvas_.copy(area);
        beforeFrameRect_ = area;
    }
    // -1 matches no index byte, so a frame without transparency draws every pixel.
    const int skipped = frame.transparentFlag ? frame.transparentIndex : -1;
    const int stride = frame.rect.width();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* target = reinterpret_cast<QRgb*>(canvas_.scanLine(y));
        // Steps by the frame's full width, not the clipped one: a 4-wide frame at x = 8 on a
        // 10-wide canvas shows 2 pixels a row, yet its second row starts at index 4.
        const std::uint8_t* source = frame.indices.get()
            + static_cast<std::size_t>(y - frame.rect.top()) * stride
            + (area.left() - frame.rect.left());
        for (int x = area.left(); x <= area.right(); ++x, ++source) {
            if (*source != skipped)
                target[x] = frame.colours[*source];
        }
    }
    return area;
}

void FrameBuilder::clear(const QRect& area)
{
    const std::size_t bytes = static_cast<std::size_t>(area.width()) * sizeof(QRgb);
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::memset(canvas_.scanLine(y) + area.left() * sizeof(QRgb), 0, bytes);
}

void FrameBuilder::restore()
{
    const std::size_t bytes = static_cast<std::size_t>(beforeFrameRect_.width()) * sizeof(QRgb);
    for (int row = 0; row < beforeFrameRect_.height(); ++row)
        std::memcpy(canvas_.scanLine(beforeFrameRect_.top() + row)
                        + beforeFrameRect_.left() * sizeof(QRgb),
                    beforeFrame_.constScanLine(row), bytes);
}

QRect FrameBuilder::clipped(const GifFrame& frame) const
{
    return frame.rect.intersected(canvas_.rect());
}

}  // namespace platform
