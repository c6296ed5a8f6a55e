// Prints the pointer shape that the X server shows now, for the end-to-end
// runs: "name=NAME size=WxH hot=X,Y". NAME is the cursor's name where the
// cursor was loaded by name (as themed cursors are), else "-".

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdio>

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 2;
    }
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (!image) {
        std::fprintf(stderr, "the X server gives no cursor image\n");
        XCloseDisplay(display);
        return 2;
    }
    const char* name = image->name && image->name[0] ? image->name : "-";
    std::printf("name=%s size=%dx%d hot=%d,%d\n", name, image->width, image->height, image->xhot,
                image->yhot);
    XFree(image);
    XCloseDisplay(display);
    return 0;
}
