// Translation of SDL events into host events (hostevent.h), apart from the
// window so that it can be checked with made-up events and no display.
#pragma once
#include "host/hostevent.h"
#include "host/px/hostpx.h"

#include <SDL2/SDL.h>

// Where the screen lies in the window. The screen is never scaled, so that
// every glyph is shown as it was drawn: a screen smaller than the window is
// centred; of a larger one the window shows a part, and scroll bars of
// HOST_SDL_BAR pixels at its right and bottom edges move that part. A window
// pixel (wx, wy) left of and above the bars is the screen pixel
// (wx - offset_x, wy - offset_y).
enum { HOST_SDL_BAR = 16 };
// The pixels a notch of the wheel moves a window scrolled down from the top.
enum { HOST_SDL_WHEEL_STEP = 60 };
struct HostSdlView {
    double scale; // always 1
    int offset_x, offset_y;
    int shown_w, shown_h; // window pixels that show the screen (the bars excluded)
    int bar_h, bar_v;     // 1 when the horizontal (bottom) or vertical (right) bar is there
    int window_w, window_h;
};

// State the translation keeps between events: the last mouse position in
// screen pixels (the wheel reports none of its own), the screen's size, the
// scroll position (screen pixel at the top left of the shown part), a
// drag of a scroll bar's thumb and the shift keys held.
struct HostSdlInput {
    HostSdlView view;
    int mouse_x, mouse_y;
    int screen_w, screen_h;
    int scroll_x, scroll_y;
    int drag;        // 0 none, 1 the horizontal thumb, 2 the vertical thumb
    int drag_from;   // window coordinate where the drag started
    int drag_scroll; // scroll position then
    int key_mask;    // the shift keys held after the last key event (getkeymask's bits)
};

// Sets up the view of a screen of screen_w x screen_h pixels in a window of
// window_w x window_h pixels, scrolled to the top left.
void Host_Sdl_Input_Init(HostSdlInput *in, int screen_w, int screen_h, int window_w, int window_h);
// The view of a screen of sw x sh pixels in a window of ww x wh pixels
// scrolled to (scroll_x, scroll_y) (kept within the screen).
HostSdlView Host_Sdl_Fit_View(int sw, int sh, int ww, int wh, int scroll_x, int scroll_y);
// The window got a new size: the view is fitted again, the scroll position kept
// where it can be.
void Host_Sdl_Resize(HostSdlInput *in, int window_w, int window_h);
// Scrolls so that the screen rectangle is shown (as much of it as fits, its
// top left first); 1 when the view moved.
int Host_Sdl_Show_Rect(HostSdlInput *in, int x1, int y1, int x2, int y2);
// Where the view shows a pinned screen rectangle (a toolbar,
// Host_Window_Pin_Rect): 0 when it is wholly in view at its own place (it is
// shown there only) or pin is null or empty; else 1 with the window pixel of
// its top left in *wx, *wy. A direction in which the window shows the whole
// screen keeps the rectangle's own column (row) of the centred screen; in a
// direction the window scrolls, it stands at the window's right edge (at its
// own distance from the window's top). The window draws it there, over the
// screen, takes clicks there for it, and Host_Window_From_Screen gives that
// place for its points.
int Host_Sdl_Pin_Place(const HostScreenRect *pin, const HostSdlView *v, int *wx, int *wy);
// The same, and where a pinned screen rectangle (a toolbar,
// Host_Window_Pin_Rect) is shown at the window's top over the rectangle's
// top, further up so that the rectangle's top comes below it, when both fit
// one above the other or the rectangle is taller than the window anyway
// (its top first); 1 when the view moved.
int Host_Sdl_Show_Rect_Clear_Of_Pin(HostSdlInput *in, int x1, int y1, int x2, int y2, const HostScreenRect *pinned);
// The track and the thumb of a scroll bar in window pixels (which: 1 the
// horizontal bar, 2 the vertical one); 0 when the view has no such bar.
int Host_Sdl_Bar_Rect(const HostSdlInput *in, int which, SDL_Rect *track, SDL_Rect *thumb);

enum {
    HOST_SDL_EXPOSED = 1, // the window must be drawn again
    HOST_SDL_RESIZED = 2, // the window changed its size (view to be fitted again)
    HOST_SDL_SCROLLED = 4, // a scroll bar moved the view (drawn again)
};

// Translates one SDL event into at most max host events in out; returns how
// many. Keys: the host codes (plain characters by their code, Ctrl with a
// letter 1 to 26, Enter 13, Esc 27, Tab 9, Backspace 8, extended keys 0x100
// plus their scan code, Shift+Tab 0x10f); printable characters come from the
// text input, converted to code page 850 (a character CP850 lacks is left
// out). Left and right buttons are buttons 1 and 2; the close button of the
// window, and Alt+F4, are HOST_EV_CLOSE. Mouse buttons and moves on the
// scroll bars (and moves while a thumb is dragged) scroll the view and give no
// host event: a click on a thumb drags it, a click on the track beside it
// moves the view by the shown size less 40 pixels. The wheel turned up while
// the view is scrolled down from the screen's top moves the view up
// (HOST_SDL_WHEEL_STEP a notch) and gives no host event; at the top it is a
// host event. Every host event carries the shift keys held with it (its
// mask: a key event's own, else those of the last key pressed or released
// before it, in the order the person made them). *flags receives HOST_SDL_*
// bits (may be null).
int Host_Sdl_Translate(HostSdlInput *in, const SDL_Event *ev, HostEvent *out, int max, int *flags);

// Host code of a key with its modifiers (KMOD_*), -1 when the key gives none
// of its own (printable keys without Ctrl come as text).
int Host_Sdl_Key_Code(SDL_Keycode key, Uint16 mod);
