#include "platform/picture/FrameBuilder.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform {
namespace {

enum Disposal { keepInPlace = 1, clearToTransparent = 2, restorePrevious = 3 };

int disposalOf(const GifFrame& frame)
{
    // Methods beyond those defined act as a clear: nothing of an unknown
    // disposal is left behind to pile up.
    return frame.disposal >= 4 ? clearToTransparent : frame.disposal;
}

// A frame change compares at most this many points (256 KiB of them), so
// that a picture as large as the screen is not held twice: its whole touched
// rectangle is reported instead.
constexpr qsizetype kMostPointsCompared = qsizetype(1) << 16;

// The rows of `area` as they are, to tell afterwards which points changed.
// One buffer a thread serves every picture: a frame change lasts only a call.
const std::vector<QRgb>& rowsOf(const QImage& canvas, const QRect& area)
{
    thread_local std::vector<QRgb> rows;
    const auto width = static_cast<std::size_t>(area.width());
    rows.resize(width * static_cast<std::size_t>(area.height()));
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(canvas.constScanLine(y)) + area.left(), width,
                    &rows[static_cast<std::size_t>(y - area.top()) * width]);
    return rows;
}

// The smallest rectangle holding every point of `area` that differs from `before`.
QRect changedPoints(const QImage& canvas, const QRect& area, const std::vector<QRgb>& before)
{
    QRect changed;
    const auto width = static_cast<std::size_t>(area.width());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* now = reinterpret_cast<const QRgb*>(canvas.constScanLine(y)) + area.left();
        const QRgb* was = &before[static_cast<std::size_t>(y - area.top()) * width];
        const auto first = std::mismatch(now, now + width, was).first - now;
        if (first == static_cast<std::ptrdiff_t>(width))
            continue;
        std::ptrdiff_t last = static_cast<std::ptrdiff_t>(width) - 1;
        while (now[last] == was[last])
            --last;
        changed |= QRect(area.left() + static_cast<int>(first), y, static_cast<int>(last - first + 1), 1);
    }
    return changed;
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
    // A frame often draws much of what the canvas holds already (a figure
    // redrawn with its arm moved): only what really changes is reported, so
    // that a scaled view repaints no more than that.
    const QRect touched = disposedArea().united(clipped(gif_->frames[static_cast<std::size_t>(index)]));
    if (qsizetype(touched.width()) * touched.height() > kMostPointsCompared) {
        dispose();
        draw(index);
        return touched;
    }
    const std::vector<QRgb>& before = rowsOf(canvas_, touched);
    dispose();
    draw(index);
    return changedPoints(canvas_, touched, before);
}

QRect FrameBuilder::disposedArea() const
{
    const GifFrame& frame = gif_->frames[static_cast<std::size_t>(onShow_)];
    const int disposal = disposalOf(frame);
    return disposal == clearToTransparent || disposal == restorePrevious ? clipped(frame) : QRect();
}

void FrameBuilder::dispose()
{
    const GifFrame& frame = gif_->frames[static_cast<std::size_t>(onShow_)];
    switch (disposalOf(frame)) {
    case clearToTransparent: clear(clipped(frame)); return;
    case restorePrevious: restore(); return;
    default: return;
    }
}

void FrameBuilder::draw(int index)
{
    onShow_ = index;
    const GifFrame& frame = gif_->frames[static_cast<std::size_t>(index)];
    const QRect area = clipped(frame);
    if (disposalOf(frame) == restorePrevious) {
        beforeFrame_ = canvas_.copy(area);
        beforeFrameRect_ = area;
    }
    const int skipped = frame.transparentFlag ? frame.transparentIndex : -1;
    const int stride = frame.rect.width();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* target = reinterpret_cast<QRgb*>(canvas_.scanLine(y));
        const std::uint8_t* source = frame.indices.get()
            + static_cast<std::size_t>(y - frame.rect.top()) * stride
            + (area.left() - frame.rect.left());
        for (int x = area.left(); x <= area.right(); ++x, ++source) {
            if (*source != skipped)
                target[x] = frame.colours[*source];
        }
    }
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
