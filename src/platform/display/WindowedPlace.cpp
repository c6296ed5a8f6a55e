/*
 * Takes the frame off the available area, sizes the window to the room left, and centres window
 * and frame together.
 */
#include "platform/display/WindowedPlace.h"

#include <algorithm>

namespace platform {
namespace {

QSize windowSize(const QSize& room, const QSize& display)
{
    // Whole division: room 1912 x 1048 and display 640 x 480 give 2 both ways, so 1280 x 960.
    const int multiple = std::min(room.width() / display.width(), room.height() / display.height());
    if (multiple >= 1)
        return display * multiple;
    return display.scaled(room, Qt::KeepAspectRatio);
}

}  // namespace

QRect firstWindowedPlace(const QRect& available, const QMargins& frame, const QSize& display)
{
    const QSize room = available.size().shrunkBy(frame);
    // Also keeps zero sizes out of windowSize's divisions.
    if (display.isEmpty() || room.isEmpty())
        return available.marginsRemoved(frame);
    const QSize size = windowSize(room, display);
    const QSize withFrame = size.grownBy(frame);
    const QPoint corner(available.left() + (available.width() - withFrame.width()) / 2,
                        available.top() + (available.height() - withFrame.height()) / 2);
    return {corner + QPoint(frame.left(), frame.top()), size};
}

}  // namespace platform
