// A window manager on the display: whether it runs and shows a window, and
// what it leaves on the display's root window when it ends:
// read and cleared through a connection of its own (Xlib, whose macros stay
// out of the other test sources' unit).
#include <ctime>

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

// The window a property of window w names (None when it names none).
static Window window_property(Display *d, Window w, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long n = 0, after = 0;
    unsigned char *data = nullptr;
    Window named = None;
    if (XGetWindowProperty(d, w, property, 0, 1, False, XA_WINDOW, &type, &format, &n, &after, &data) == Success &&
        data && format == 32 && n == 1)
        named = (Window)((const long *)data)[0];
    if (data)
        XFree(data);
    return named;
}

static int ignore_error(Display *, XErrorEvent *) { return 0; }

// 1 when a window manager runs on the display: the root window names the
// manager's check window, and that window exists and names itself. A manager
// that was killed leaves the root's properties behind, naming a window that
// went with it.
int Manager_Running()
{
    Display *d = XOpenDisplay(nullptr);
    if (!d)
        return 0;
    int running = 0;
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
    const Window w = check != None ? window_property(d, DefaultRootWindow(d), check) : None;
    if (w != None) {
        XSync(d, False);
        XErrorHandler before = XSetErrorHandler(ignore_error);
        running = window_property(d, w, check) == w;
        XSync(d, False);
        XSetErrorHandler(before);
    }
    XCloseDisplay(d);
    return running;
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

// 1 when the window manager maps a window of its own: a probe window is
// mapped and the manager, which takes every map request while it runs, has to
// show it within 30 s (the request is made again every 2 s). A manager that
// names its check window can still be starting: a window mapped then can
// wait for a map that never comes (SDL waits for it without end).
int Manager_Maps_Windows()
{
    Display *d = XOpenDisplay(nullptr);
    if (!d)
        return 0;
    const Window probe = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 8, 8, 0, 0, 0);
    XSelectInput(d, probe, StructureNotifyMask);
    int shown = 0;
    for (int i = 0; i < 600 && !shown; i++) {
        if (i % 40 == 0)
            XMapWindow(d, probe);
        XSync(d, False);
        XWindowAttributes a;
        shown = XGetWindowAttributes(d, probe, &a) && a.map_state == IsViewable;
        if (!shown) {
            struct timespec pause = {0, 50 * 1000 * 1000};
            nanosleep(&pause, nullptr);
        }
    }
    XDestroyWindow(d, probe);
    XSync(d, False);
    XCloseDisplay(d);
    return shown;
}

} // namespace wintest

// The three above are the window tests' own (wintest.h); this file has no
// names of its own beyond them.
namespace winroot { namespace {
} } // namespace winroot
