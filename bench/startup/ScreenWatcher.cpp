/*
 * Watches an X screen for drawing and copies its pixels. The server reports damage on the root
 * window, and waiting turns these reports into a moment in time, while a grab yields the picture
 * as plain RGB values that can be compared. Taking a report also re-arms it, so a caller that
 * waits first and grabs afterwards hears of anything drawn later.
 */
#include "ScreenWatcher.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <stdexcept>

struct ScreenWatcher::Connection {
    Display* display = nullptr;
    Window root = 0;
    Damage damage = 0;
    // The server hands out extension event numbers at run time, so a damage report is recognised
    // as this base plus XDamageNotify.
    int damageEventBase = 0;
};

ScreenWatcher::ScreenWatcher(const std::string& display) : x_(new Connection)
{
    x_->display = XOpenDisplay(display.c_str());
    if (x_->display == nullptr) {
        // The destructor does not run when a constructor throws, so each failure here releases
        // what was acquired up to that point.
        delete x_;
        throw std::runtime_error("cannot open the X display " + display);
    }
    int errorBase = 0;
    if (!XDamageQueryExtension(x_->display, &x_->damageEventBase, &errorBase)) {
        XCloseDisplay(x_->display);
        delete x_;
        throw std::runtime_error("the X server has no XDamage");
    }
    x_->root = DefaultRootWindow(x_->display);
    width_ = DisplayWidth(x_->display, DefaultScreen(x_->display));
    height_ = DisplayHeight(x_->display, DefaultScreen(x_->display));
    // Damage on the root window covers the drawing in every window on it.
    x_->damage = XDamageCreate(x_->display, x_->root, XDamageReportNonEmpty);
    // Waits until the server has handled the request, so that drawing from here on is reported.
    XSync(x_->display, False);
}

ScreenWatcher::~ScreenWatcher()
{
    XDamageDestroy(x_->display, x_->damage);
    XCloseDisplay(x_->display);
    delete x_;
}

std::optional<Clock::time_point> ScreenWatcher::waitForDrawing(Clock::time_point deadline)
{
    while (true) {
        // Comes before the deadline check and the poll: Xlib may already have read events into its
        // own queue, where polling the socket would not show them, and a report that is waiting
        // counts even when the deadline has passed.
        if (takePendingReports())
            return Clock::now();
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return std::nullopt;
        pollfd connection{ConnectionNumber(x_->display), POLLIN, 0};
        // The cast cuts off fractions, so 2.7 ms left would wait only 2; the added millisecond
        // makes it 3 and carries the wait past the deadline.
        poll(&connection, 1, static_cast<int>(left.count()) + 1);
    }
}

void ScreenWatcher::forgetDrawing()
{
    takePendingReports();
}

// A non-empty report comes once the damage turns non-empty; subtracting it
// all asks for the next one.
bool ScreenWatcher::takePendingReports()
{
    bool drawn = false;
    while (XPending(x_->display) > 0) {
        XEvent event;
        XNextEvent(x_->display, &event);
        drawn = drawn || event.type == x_->damageEventBase + XDamageNotify;
    }
    if (drawn) {
        XDamageSubtract(x_->display, x_->damage, None, None);
        // Requests gather in Xlib's buffer; without the flush the server might not re-arm the
        // report while the caller sleeps in poll.
        XFlush(x_->display);
    }
    return drawn;
}

Screenshot ScreenWatcher::grab() const
{
    XImage* image = XGetImage(x_->display, x_->root, 0, 0, static_cast<unsigned>(width_),
                              static_cast<unsigned>(height_), AllPlanes, ZPixmap);
    if (image == nullptr)
        throw std::runtime_error("cannot read the screen back");
    Screenshot shot{width_, height_, {}};
    shot.pixels.reserve(static_cast<std::size_t>(width_) * height_);
    // In this common layout a pixel can be read straight from memory; other layouts take the
    // slower call per pixel.
    const bool plainRgb = image->bits_per_pixel == 32 && image->red_mask == 0xff0000
        && image->byte_order == LSBFirst;
    for (int y = 0; y < height_; ++y) {
        // Rows are found by the image's own line length, which may include padding after the last
        // pixel.
        const auto* row = reinterpret_cast<const std::uint32_t*>(image->data + y * image->bytes_per_line);
        for (int x = 0; x < width_; ++x) {
            const auto pixel = plainRgb ? row[x] : static_cast<std::uint32_t>(XGetPixel(image, x, y));
            // Drops the unused top byte, so that 0xff102030 and 0x00102030 both become 0x102030
            // and equal pictures compare as equal.
            shot.pixels.push_back(pixel & 0xffffffu);
        }
    }
    XDestroyImage(image);
    return shot;
}
