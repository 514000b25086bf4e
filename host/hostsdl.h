// Translation of SDL events into host events (hostevent.h), apart from the
// window so that it can be checked with made-up events and no display.
#pragma once
#include "host/hostevent.h"

#include <SDL2/SDL.h>

// Where the screen lies in the window: a window pixel (wx, wy) is the screen
// pixel ((wx - offset_x) / scale, (wy - offset_y) / scale).
struct HostSdlView {
    double scale;
    int offset_x, offset_y;
};

// State the translation keeps between events: the last mouse position in
// screen pixels (the wheel reports none of its own).
struct HostSdlInput {
    HostSdlView view;
    int mouse_x, mouse_y;
};

void Host_Sdl_Input_Init(HostSdlInput *in, int screen_w, int screen_h, int window_w, int window_h);
// The view that shows a screen of sw x sh pixels whole and centred in a window
// of ww x wh pixels (scale 1 when it fits, else smaller).
HostSdlView Host_Sdl_Fit_View(int sw, int sh, int ww, int wh);

enum {
    HOST_SDL_EXPOSED = 1, // the window must be drawn again
    HOST_SDL_RESIZED = 2, // the window changed its size (view to be fitted again)
};

// Translates one SDL event into at most max host events in out; returns how
// many. Keys: the host codes (plain characters by their code, Ctrl with a
// letter 1 to 26, Enter 13, Esc 27, Tab 9, Backspace 8, extended keys 0x100
// plus their scan code, Shift+Tab 0x10f); printable characters come from the
// text input, converted to code page 850 (a character CP850 lacks is left
// out). Left and right buttons are buttons 1 and 2; the close button of the
// window is HOST_EV_CLOSE. *flags receives HOST_SDL_* bits (may be null).
int Host_Sdl_Translate(HostSdlInput *in, const SDL_Event *ev, HostEvent *out, int max, int *flags);

// Host code of a key with its modifiers (KMOD_*), -1 when the key gives none
// of its own (printable keys without Ctrl come as text).
int Host_Sdl_Key_Code(SDL_Keycode key, Uint16 mod);
