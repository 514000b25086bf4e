// What a window manager leaves on the display's root window when it ends:
// read and cleared through a connection of its own (Xlib, whose macros stay
// out of the other test sources' unit).
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace wintest {

// Removes the work area a window manager announced (_NET_WORKAREA) from the
// root window; 1 when none is left there, 0 when the display cannot be
// reached. A manager ended with TERM does not take it away itself, and
// SDL's usable bounds, which size a new window, keep reading it.
int Clear_Work_Area()
{
    Display *d = XOpenDisplay(nullptr);
    if (!d)
        return 0;
    const Atom area = XInternAtom(d, "_NET_WORKAREA", True);
    if (area != None)
        XDeleteProperty(d, DefaultRootWindow(d), area);
    XSync(d, False);
    XCloseDisplay(d);
    return 1;
}

// The height of the announced work area, 0 when none is announced.
int Work_Area_Height()
{
    Display *d = XOpenDisplay(nullptr);
    if (!d)
        return 0;
    int h = 0;
    const Atom area = XInternAtom(d, "_NET_WORKAREA", True);
    Atom type = None;
    int format = 0;
    unsigned long n = 0, after = 0;
    unsigned char *data = nullptr;
    if (area != None &&
        XGetWindowProperty(d, DefaultRootWindow(d), area, 0, 4, False, XA_CARDINAL, &type, &format, &n, &after,
                           &data) == Success &&
        data && format == 32 && n >= 4)
        h = (int)((const long *)data)[3];
    if (data)
        XFree(data);
    XCloseDisplay(d);
    return h;
}

} // namespace wintest

// The two above are the window tests' own (wintest.h); this file has no
// names of its own beyond them.
namespace winroot { namespace {
} } // namespace winroot
