// The host's window: SDL events translated into host events, the view of
// the screen with its scroll bars, and the window shown and fed.
#include "host/hostwin.h"
#include "host/hostcairoapi.h"

#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/px/hostpx.h"
#include "host/hostsdl.h"
#include "host/hostsdlapi.h"
#include "host/hosttext.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

// --- translation of SDL events -------------------------------------------------

HostSdlView Host_Sdl_Fit_View(int sw, int sh, int ww, int wh, int scroll_x, int scroll_y)
{
    HostSdlView v{};
    v.scale = 1.0;
    v.window_w = std::max(0, ww);
    v.window_h = std::max(0, wh);
    if (sw <= 0 || sh <= 0 || ww <= 0 || wh <= 0) {
        v.shown_w = v.window_w;
        v.shown_h = v.window_h;
        return v;
    }
    // A bar takes room from the other direction, which may then need one too.
    v.bar_h = sw > ww;
    v.bar_v = sh > wh - (v.bar_h ? HOST_SDL_BAR : 0);
    v.bar_h = sw > ww - (v.bar_v ? HOST_SDL_BAR : 0);
    v.shown_w = std::max(1, ww - (v.bar_v ? HOST_SDL_BAR : 0));
    v.shown_h = std::max(1, wh - (v.bar_h ? HOST_SDL_BAR : 0));
    if (sw <= v.shown_w)
        v.offset_x = (v.shown_w - sw) / 2;
    else
        v.offset_x = -std::clamp(scroll_x, 0, sw - v.shown_w);
    if (sh <= v.shown_h)
        v.offset_y = (v.shown_h - sh) / 2;
    else
        v.offset_y = -std::clamp(scroll_y, 0, sh - v.shown_h);
    return v;
}

static void refit(HostSdlInput *in)
{
    in->view = Host_Sdl_Fit_View(in->screen_w, in->screen_h, in->view.window_w, in->view.window_h, in->scroll_x,
                                 in->scroll_y);
    // The scroll position is what the view shows.
    in->scroll_x = in->view.offset_x < 0 ? -in->view.offset_x : 0;
    in->scroll_y = in->view.offset_y < 0 ? -in->view.offset_y : 0;
}

void Host_Sdl_Input_Init(HostSdlInput *in, int screen_w, int screen_h, int window_w, int window_h)
{
    if (!in)
        return;
    *in = HostSdlInput{};
    in->screen_w = screen_w;
    in->screen_h = screen_h;
    in->view.window_w = window_w;
    in->view.window_h = window_h;
    refit(in);
    in->mouse_x = in->mouse_y = -1;
}

void Host_Sdl_Resize(HostSdlInput *in, int window_w, int window_h)
{
    if (!in)
        return;
    in->view.window_w = window_w;
    in->view.window_h = window_h;
    in->drag = 0;
    refit(in);
}

int Host_Sdl_Show_Rect(HostSdlInput *in, int x1, int y1, int x2, int y2)
{
    if (!in)
        return 0;
    const int old_x = in->scroll_x, old_y = in->scroll_y;
    const HostSdlView &v = in->view;
    // Far enough to show the right and bottom edges, not so far that the
    // left and top edges go.
    if (x2 >= in->scroll_x + v.shown_w)
        in->scroll_x = x2 - v.shown_w + 1;
    if (x1 < in->scroll_x)
        in->scroll_x = x1;
    if (y2 >= in->scroll_y + v.shown_h)
        in->scroll_y = y2 - v.shown_h + 1;
    if (y1 < in->scroll_y)
        in->scroll_y = y1;
    refit(in);
    return in->scroll_x != old_x || in->scroll_y != old_y;
}

int Host_Sdl_Bar_Rect(const HostSdlInput *in, int which, SDL_Rect *track, SDL_Rect *thumb)
{
    if (!in)
        return 0;
    const HostSdlView &v = in->view;
    const int horizontal = which == 1;
    if (horizontal ? !v.bar_h : !v.bar_v)
        return 0;
    SDL_Rect t = horizontal ? SDL_Rect{0, v.shown_h, v.shown_w, HOST_SDL_BAR}
                            : SDL_Rect{v.shown_w, 0, HOST_SDL_BAR, v.shown_h};
    const int length = horizontal ? t.w : t.h;
    const int screen = std::max(1, horizontal ? in->screen_w : in->screen_h);
    const int shown = horizontal ? v.shown_w : v.shown_h;
    const int scroll = horizontal ? in->scroll_x : in->scroll_y;
    const int size = std::clamp((int)((long)length * shown / screen), std::min(20, length), length);
    const int room = screen - shown;
    const int pos = room > 0 ? (int)((long)(length - size) * scroll / room) : 0;
    SDL_Rect k = horizontal ? SDL_Rect{pos, t.y, size, t.h} : SDL_Rect{t.x, pos, t.w, size};
    if (track)
        *track = t;
    if (thumb)
        *thumb = k;
    return 1;
}

// The pinned screen rectangle (x2 < x1: none).
static HostScreenRect pin = {0, 0, -1, -1};

int Host_Sdl_Pin_Place(const HostScreenRect *pin, const HostSdlView *v, int *wx, int *wy)
{
    if (!pin || !v || pin->x2 < pin->x1 || pin->y2 < pin->y1)
        return 0;
    // Wholly in view at its own place (a window as large as the screen or
    // larger, a maximised one): shown there only, never a second time.
    if (pin->x1 + v->offset_x >= 0 && pin->y1 + v->offset_y >= 0 && pin->x2 + v->offset_x < v->shown_w &&
        pin->y2 + v->offset_y < v->shown_h)
        return 0;
    // A direction in which the window shows the whole screen (no bar for
    // it) keeps the rectangle's own column or row of the centred screen; in
    // one it scrolls, the rectangle stands at the window's right edge, or as
    // far below the window's top as below the screen's.
    const int w = pin->x2 - pin->x1 + 1;
    const int x = v->bar_h ? std::max(0, v->shown_w - w) : pin->x1 + v->offset_x;
    const int y = v->bar_v ? pin->y1 : pin->y1 + v->offset_y;
    if (x == pin->x1 + v->offset_x && y == pin->y1 + v->offset_y)
        return 0;
    if (wx)
        *wx = x;
    if (wy)
        *wy = y;
    return 1;
}
static int pin_place(const HostSdlView &v, int *wx, int *wy)
{
    return Host_Sdl_Pin_Place(&pin, &v, wx, wy);
}

int Host_Sdl_Show_Rect_Clear_Of_Pin(HostSdlInput *in, int x1, int y1, int x2, int y2, const HostScreenRect *pinned)
{
    if (!in)
        return 0;
    int moved = Host_Sdl_Show_Rect(in, x1, y1, x2, y2);
    int px, py;
    if (!Host_Sdl_Pin_Place(pinned, &in->view, &px, &py))
        return moved;
    // The pin covers the window's top right: a rectangle whose top it
    // covers comes down below it (a dialog's title stays readable) when the
    // rectangle and the pin fit one above the other, or when the rectangle
    // is taller than the window anyway; one that fits the window only where
    // the pin is stays whole.
    const HostSdlView &v = in->view;
    const int pin_right = px + pinned->x2 - pinned->x1, below = py + pinned->y2 - pinned->y1 + 1;
    const int wx1 = x1 + v.offset_x, wx2 = x2 + v.offset_x, wy1 = y1 + v.offset_y;
    if (wx2 < px || wx1 > pin_right || wy1 >= below)
        return moved;
    if (y2 - y1 + 1 <= v.shown_h - below || y2 - y1 + 1 > v.shown_h)
        moved = Host_Sdl_Show_Rect(in, x1, y1 - below, x2, y2) || moved;
    else if (x2 - x1 + 1 <= px)
        // It fits the window's height only where the pin is, but it fits
        // left of the pin: scrolled so that its right edge stands there.
        moved = Host_Sdl_Show_Rect(in, x1, y1, x2 + v.shown_w - px, y2) || moved;
    return moved;
}

static void to_screen(const HostSdlView &v, int wx, int wy, int *x, int *y)
{
    int px, py;
    if (pin_place(v, &px, &py) && wx >= px && wx <= px + pin.x2 - pin.x1 && wy >= py && wy <= py + pin.y2 - pin.y1 &&
        wx < v.shown_w && wy < v.shown_h) {
        *x = pin.x1 + wx - px;
        *y = pin.y1 + wy - py;
        return;
    }
    *x = wx - v.offset_x;
    *y = wy - v.offset_y;
}

static int in_sdl_rect(const SDL_Rect &r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

// A mouse event of the scroll bars: 1 when it was theirs (the view may have
// moved: *scrolled), 0 when it belongs to the screen.
static int bar_event(HostSdlInput *in, const SDL_Event *ev, int *scrolled)
{
    *scrolled = 0;
    const int old_x = in->scroll_x, old_y = in->scroll_y;
    if (ev->type == SDL_MOUSEMOTION && in->drag) {
        const int horizontal = in->drag == 1;
        SDL_Rect track, thumb;
        if (Host_Sdl_Bar_Rect(in, in->drag, &track, &thumb)) {
            const int length = horizontal ? track.w - thumb.w : track.h - thumb.h;
            const int room = horizontal ? in->screen_w - in->view.shown_w : in->screen_h - in->view.shown_h;
            const int moved = (horizontal ? ev->motion.x : ev->motion.y) - in->drag_from;
            const int to = in->drag_scroll + (length > 0 ? (int)((long)moved * room / length) : 0);
            (horizontal ? in->scroll_x : in->scroll_y) = to;
            refit(in);
        }
        *scrolled = in->scroll_x != old_x || in->scroll_y != old_y;
        return 1;
    }
    if (ev->type == SDL_MOUSEBUTTONUP && in->drag && ev->button.button == SDL_BUTTON_LEFT) {
        in->drag = 0;
        return 1;
    }
    if (ev->type != SDL_MOUSEBUTTONDOWN && ev->type != SDL_MOUSEBUTTONUP)
        return 0;
    const int wx = ev->button.x, wy = ev->button.y;
    for (int which = 1; which <= 2; which++) {
        SDL_Rect track, thumb;
        if (!Host_Sdl_Bar_Rect(in, which, &track, &thumb) || !in_sdl_rect(track, wx, wy))
            continue;
        if (ev->type == SDL_MOUSEBUTTONDOWN && ev->button.button == SDL_BUTTON_LEFT) {
            const int horizontal = which == 1;
            const int at = horizontal ? wx : wy;
            if (in_sdl_rect(thumb, wx, wy)) {
                in->drag = which;
                in->drag_from = at;
                in->drag_scroll = horizontal ? in->scroll_x : in->scroll_y;
            } else {
                const int page = std::max(1, (horizontal ? in->view.shown_w : in->view.shown_h) - 40);
                const int before = at < (horizontal ? thumb.x : thumb.y);
                (horizontal ? in->scroll_x : in->scroll_y) += before ? -page : page;
                refit(in);
            }
        }
        *scrolled = in->scroll_x != old_x || in->scroll_y != old_y;
        return 1;
    }
    // The corner between the two bars belongs to neither the screen nor them.
    return (in->view.bar_v && wx >= in->view.shown_w) || (in->view.bar_h && wy >= in->view.shown_h);
}

int Host_Sdl_Key_Code(SDL_Keycode key, Uint16 mod)
{
    const int ctrl = (mod & KMOD_CTRL) != 0, shift = (mod & KMOD_SHIFT) != 0, alt = (mod & KMOD_ALT) != 0;
    if (key >= SDLK_F1 && key <= SDLK_F10) {
        int base = ctrl ? 0x5e : shift ? 0x54 : alt ? 0x68 : 0x3b;
        return 0x100 + base + (int)(key - SDLK_F1);
    }
    if (key == SDLK_F11 || key == SDLK_F12) {
        int base = ctrl ? 0x89 : shift ? 0x87 : alt ? 0x8b : 0x85;
        return 0x100 + base + (key == SDLK_F12 ? 1 : 0);
    }
    if (key == SDLK_ESCAPE)
        return HOST_KEY_ESC;
    if (key == SDLK_TAB)
        return ctrl ? 0x194 : shift ? HOST_KEY_SHIFT_TAB : HOST_KEY_TAB;
    // The editing and moving keys: their codes alone and with Ctrl.
    static const struct {
        SDL_Keycode key;
        int alone, with_ctrl;
    } keys[] = {
        {SDLK_RETURN, HOST_KEY_ENTER, 10},
        {SDLK_KP_ENTER, HOST_KEY_ENTER, 10},
        {SDLK_BACKSPACE, HOST_KEY_BACKSPACE, 127},
        {SDLK_HOME, HOST_KEY_HOME, HOST_KEY_CTRL_HOME},
        {SDLK_END, HOST_KEY_END, HOST_KEY_CTRL_END},
        {SDLK_UP, HOST_KEY_UP, 0x18d},
        {SDLK_DOWN, HOST_KEY_DOWN, 0x191},
        {SDLK_LEFT, HOST_KEY_LEFT, HOST_KEY_CTRL_LEFT},
        {SDLK_RIGHT, HOST_KEY_RIGHT, HOST_KEY_CTRL_RIGHT},
        {SDLK_PAGEUP, HOST_KEY_PGUP, HOST_KEY_CTRL_PGUP},
        {SDLK_PAGEDOWN, HOST_KEY_PGDN, HOST_KEY_CTRL_PGDN},
        {SDLK_INSERT, HOST_KEY_INS, 0x192},
        {SDLK_DELETE, HOST_KEY_DEL, 0x193},
    };
    if (shift && !ctrl && !alt) {
        switch (key) {
        case SDLK_HOME:
            return HOST_KEY_SHIFT_HOME;
        case SDLK_END:
            return HOST_KEY_SHIFT_END;
        case SDLK_LEFT:
            return HOST_KEY_SHIFT_LEFT;
        case SDLK_RIGHT:
            return HOST_KEY_SHIFT_RIGHT;
        default:
            break;
        }
    }
    for (const auto &k : keys)
        if (k.key == key)
            return ctrl ? k.with_ctrl : k.alone;
    // Ctrl with a letter: 1 (A) to 26 (Z); AltGr, which some desktops report
    // as Ctrl and Alt, types its character through the text input instead.
    if (ctrl && !alt && key >= SDLK_a && key <= SDLK_z)
        return (int)(key - SDLK_a) + 1;
    return -1;
}

static int put(HostEvent *out, int max, int n, int kind, int x, int y, int value)
{
    if (n >= max)
        return n;
    out[n].kind = kind;
    out[n].x = x;
    out[n].y = y;
    out[n].value = value;
    out[n].mask = 0;
    return n + 1;
}

static int mask_of(Uint16 mod)
{
    return ((mod & KMOD_SHIFT) ? 1 : 0) | ((mod & KMOD_CTRL) ? 4 : 0) | ((mod & KMOD_ALT) ? 8 : 0);
}

static int translate(HostSdlInput *in, const SDL_Event *ev, HostEvent *out, int max, int *flags);

int Host_Sdl_Translate(HostSdlInput *in, const SDL_Event *ev, HostEvent *out, int max, int *flags)
{
    if (flags)
        *flags = 0;
    if (!in || !ev || !out || max <= 0)
        return 0;
    // The shift keys as the person holds them at this event (a key event
    // says them itself; a modifier's own press or release gives no host event).
    if (ev->type == SDL_KEYDOWN || ev->type == SDL_KEYUP)
        in->key_mask = mask_of(ev->key.keysym.mod);
    const int n = translate(in, ev, out, max, flags);
    for (int i = 0; i < n; i++)
        out[i].mask = in->key_mask;
    return n;
}

static int translate(HostSdlInput *in, const SDL_Event *ev, HostEvent *out, int max, int *flags)
{
    if (flags)
        *flags = 0;
    if (!in || !ev || !out || max <= 0)
        return 0;
    int x, y;
    int scrolled = 0;
    if (bar_event(in, ev, &scrolled)) {
        if (flags && scrolled)
            *flags = HOST_SDL_SCROLLED | HOST_SDL_EXPOSED;
        return 0;
    }
    switch (ev->type) {
    case SDL_MOUSEMOTION:
        to_screen(in->view, ev->motion.x, ev->motion.y, &x, &y);
        if (ev->motion.x >= in->view.shown_w || ev->motion.y >= in->view.shown_h)
            x = y = -1; // on the scroll bars: over nothing of the screen
        in->mouse_x = x;
        in->mouse_y = y;
        return put(out, max, 0, HOST_EV_MOVE, x, y, 0);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        int button = ev->button.button == SDL_BUTTON_LEFT ? 1 : ev->button.button == SDL_BUTTON_RIGHT ? 2 : 0;
        if (!button)
            return 0;
        to_screen(in->view, ev->button.x, ev->button.y, &x, &y);
        in->mouse_x = x;
        in->mouse_y = y;
        return put(out, max, 0, ev->type == SDL_MOUSEBUTTONDOWN ? HOST_EV_PRESS : HOST_EV_RELEASE, x, y, button);
    }
    case SDL_MOUSEWHEEL: {
        int notches = ev->wheel.y;
        if (ev->wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
            notches = -notches;
        if (!notches)
            return 0;
        // Turned up with the window scrolled down from the sheet's top (a
        // field that Tab opened low, a dialog shown in a smaller window):
        // the window goes back up to the top first, tabs and all.
        if (notches > 0 && in->scroll_y > 0) {
            in->scroll_y = std::max(0, in->scroll_y - notches * HOST_SDL_WHEEL_STEP);
            refit(in);
            if (flags)
                *flags = HOST_SDL_SCROLLED | HOST_SDL_EXPOSED;
            return 0;
        }
        return put(out, max, 0, HOST_EV_WHEEL, in->mouse_x, in->mouse_y, notches);
    }
    case SDL_KEYDOWN: {
        // Alt+F4 closes the window, as on every desktop (a window manager
        // that takes it itself sends the close instead).
        if (ev->key.keysym.sym == SDLK_F4 && (ev->key.keysym.mod & KMOD_ALT) && !(ev->key.keysym.mod & KMOD_CTRL))
            return put(out, max, 0, HOST_EV_CLOSE, 0, 0, 0);
        int code = Host_Sdl_Key_Code(ev->key.keysym.sym, ev->key.keysym.mod);
        return code < 0 ? 0 : put(out, max, 0, HOST_EV_KEY, 0, 0, code);
    }
    case SDL_TEXTINPUT: {
        char text[sizeof ev->text.text + 1];
        memcpy(text, ev->text.text, sizeof ev->text.text);
        text[sizeof ev->text.text] = 0;
        // Each character a key; one that the code page lacks comes as the
        // key that stands for it, for the open field to refuse and say.
        int n = 0;
        const unsigned char *p = (const unsigned char *)text, *end = p + strlen(text);
        while (p < end) {
            const unsigned char *prev = p;
            const int b = Host_Next_UTF8_As_CP850(&p, end);
            if (b < 0) // the character in x, for the box that names it
                n = put(out, max, n, HOST_EV_KEY, (int)Host_Read_UTF8(prev, end).cp, 0, HOST_KEY_NOT_IN_CODE_PAGE);
            else if (b >= 32 && b != 127)
                n = put(out, max, n, HOST_EV_KEY, 0, 0, b);
        }
        return n;
    }
    case SDL_QUIT:
        return put(out, max, 0, HOST_EV_CLOSE, 0, 0, 0);
    case SDL_WINDOWEVENT:
        switch (ev->window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            return put(out, max, 0, HOST_EV_CLOSE, 0, 0, 0);
        case SDL_WINDOWEVENT_EXPOSED:
            if (flags)
                *flags = HOST_SDL_EXPOSED;
            return 0;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            if (flags)
                *flags = HOST_SDL_RESIZED | HOST_SDL_EXPOSED;
            return 0;
        case SDL_WINDOWEVENT_LEAVE:
            // The mouse is over nothing of ours, as with a user gone.
            in->mouse_x = in->mouse_y = -1;
            return put(out, max, 0, HOST_EV_MOVE, -1, -1, 0);
        default:
            return 0;
        }
    default:
        return 0;
    }
}

// --- the window ------------------------------------------------------------------

static int enabled = 0;
static const HostSdlApi *sdl = nullptr; // loaded when the first window opens
static SDL_Window *window = nullptr;
// The window's own pixels, which the screen is copied into; the window is
// drawn from them. shown_surface is the one last drawn whole: a new one (a
// resize makes one) and a moved view are drawn whole again, otherwise only
// what the screen changed is copied and shown.
static SDL_Surface *shown_surface = nullptr;
static int shown_w = 0, shown_h = 0;
static int redraw_whole = 1;
static HostSdlInput input;
static std::thread::id window_thread;
// Read by other threads (the busy animation's flushes): set once the window
// and its thread are known, cleared before it goes.
static std::atomic<int> window_open{0};
static long shown_serial = -1;
static long present_count = 0;
static int wait_limit_ms = 0;
static int wait_expired = 0;
static char headless_reason[160] = "no window asked for";
static char shown_title[512];

void Host_Window_Enable(int on) { enabled = on ? 1 : 0; }
int Host_Window_Enabled(void) { return enabled; }
int Host_Window_Is_Open(void) { return window_open.load(); }
const char *Host_Window_Headless_Reason(void) { return window ? "" : headless_reason; }
long Host_Window_Present_Count(void) { return present_count; }
void Host_Window_Set_Wait_Limit(int ms) { wait_limit_ms = ms > 0 ? ms : 0; }
int Host_Window_Wait_Expired(void) { return wait_expired; }

static void stay_headless(const char *why)
{
    snprintf(headless_reason, sizeof headless_reason, "%s", why);
}

// The view of the screen in the window as it now is, scrolled as before.
static void fit_view(void)
{
    int ww = 0, wh = 0;
    sdl->GetWindowSize(window, &ww, &wh);
    if (input.screen_w != NPIXEL_X || input.screen_h != NPIXEL_Y)
        Host_Sdl_Input_Init(&input, NPIXEL_X, NPIXEL_Y, ww, wh);
    else
        Host_Sdl_Resize(&input, ww, wh);
    redraw_whole = 1;
}

// Calls into the display's library under way (on the window's thread).
// The window's frame (title bar and edges) fits on the screen: a window
// whose frame is larger than the usable screen is made smaller, and one whose
// title bar lies above the screen's top comes down. The frame is known only
// once a window manager has put it round the window, which may be after the
// window opened: this runs when it opens and whenever it is shown, exposed or
// moved. A maximised or full-screen window has the size and place the window
// manager gave it and is never asked to another (asked, it would stop being
// maximised, or stand with its old size under the new one).
static void fit_frame(void)
{
    SDL_Rect usable;
    int top = 0, left = 0, bottom = 0, right = 0;
    const Uint32 managed = SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (!window || (sdl->GetWindowFlags(window) & managed) || sdl->GetDisplayUsableBounds(0, &usable) != 0 ||
        usable.w <= 0 || usable.h <= 0 || sdl->GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0)
        return;
    int w = 0, h = 0, x = 0, y = 0;
    sdl->GetWindowSize(window, &w, &h);
    sdl->GetWindowPosition(window, &x, &y);
    const int fw = std::max(100, std::min(w, usable.w - left - right));
    const int fh = std::max(100, std::min(h, usable.h - top - bottom));
    if (fw == w && fh == h && y - top >= usable.y)
        return;
    if (fw != w || fh != h)
        sdl->SetWindowSize(window, fw, fh);
    const int nx = fw != w ? usable.x + left + std::max(0, (usable.w - left - right - fw) / 2) : x;
    const int ny = std::max(usable.y + top, std::min(y, usable.y + usable.h - bottom - fh));
    sdl->SetWindowPosition(window, nx, ny);
}

// The smallest size the window may be given (0, 0: none).
static int min_w = 0, min_h = 0;

static int in_display_call = 0;
static void (*display_lost_fct)(void) = nullptr;

void Host_Window_On_Display_Lost(void (*fct)(void))
{
    display_lost_fct = fct;
}
struct DisplayCall {
    DisplayCall() { in_display_call++; }
    ~DisplayCall() { in_display_call--; }
};

// The end of the process. When it comes from within a call into the
// display's library, the display went away (the X library ends the process
// when its connection breaks): the run ends as a close without saving does,
// with 0 and without touching a file, and nothing is drawn any more.
static void close_at_exit(void)
{
    if (in_display_call > 0 && window_open.load()) {
        window_open.store(0);
        fprintf(stderr, "host: the display went away - ending without saving\n");
        if (display_lost_fct)
            display_lost_fct();
        fflush(nullptr);
        _Exit(0);
    }
    Host_Window_Close();
}



int Host_Window_Open(void)
{
    if (window)
        return 1;
    if (!enabled) {
        stay_headless("no window asked for");
        return 0;
    }
    if (Host_Get_Refresh_Mode()) {
        stay_headless("refresh mode");
        return 0;
    }
    const char *headless = getenv("STAHL_EC3_HEADLESS");
    if (headless && *headless) {
        stay_headless("STAHL_EC3_HEADLESS is set");
        return 0;
    }
    const char *x11 = getenv("DISPLAY"), *wayland = getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland)) {
        stay_headless("no display (DISPLAY is not set)");
        return 0;
    }
    char no_sdl[sizeof headless_reason];
    sdl = Host_Sdl_Api(no_sdl, sizeof no_sdl);
    if (!sdl) {
        stay_headless(no_sdl);
        fprintf(stderr, "host: %s - running without a window\n", no_sdl);
        return 0;
    }
    // Ctrl+C in the terminal ends the program as always; closing the window is
    // a close request of its own, not the end of SDL.
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl->SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // The click that brings the window to the front (the window manager
    // gives it the focus) acts as every other click does.
    sdl->SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL's video stays up once started (closing a window keeps it, the end
    // of the process ends it), so that a window opened again finds it, and
    // the libraries it loads stay loaded.
    if (!sdl->WasInit(SDL_INIT_VIDEO) && sdl->InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        char why[160];
        snprintf(why, sizeof why, "no display: %s", sdl->GetError());
        stay_headless(why);
        fprintf(stderr, "host: %s - running without a window\n", why);
        return 0;
    }
    // A driver that shows nothing is no window for a person.
    const char *driver = sdl->GetCurrentVideoDriver();
    if (!driver || !strcmp(driver, "offscreen") || !strcmp(driver, "dummy") || !strcmp(driver, "evdev")) {
        char why[160];
        snprintf(why, sizeof why, "no display: SDL found only the video driver %s", driver ? driver : "(none)");
        sdl->QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        stay_headless(why);
        fprintf(stderr, "host: %s - running without a window\n", why);
        return 0;
    }
    // X11 takes the changed rectangles of the window's pixels straight from
    // shared memory. Through a 3D renderer (SDL's choice where it finds one)
    // every change would draw the whole window again, on a machine without
    // graphics hardware all of it in software. Drivers without pixels of
    // their own (Wayland) keep SDL's choice.
    if (!strcmp(driver, "x11"))
        sdl->SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    int w = NPIXEL_X, h = NPIXEL_Y;
    SDL_Rect usable;
    const int has_usable = sdl->GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0;
    if (has_usable) {
        // The window shows the whole screen; a smaller display shows a part
        // of it unscaled, with scroll bars.
        w = std::min(w, usable.w);
        h = std::min(h, usable.h);
    }
    window = sdl->CreateWindow("stahl_ec3", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                              SDL_WINDOW_RESIZABLE);
    if (!window || !sdl->GetWindowSurface(window)) {
        char why[160];
        snprintf(why, sizeof why, "no window: %s", sdl->GetError());
        if (window)
            sdl->DestroyWindow(window);
        window = nullptr;
        stay_headless(why);
        fprintf(stderr, "host: %s - running without a window\n", why);
        return 0;
    }
    if (min_w > 0 || min_h > 0)
        sdl->SetWindowMinimumSize(window, std::max(1, min_w), std::max(1, min_h));
    fit_frame();
    window_thread = std::this_thread::get_id();
    window_open.store(1);
    input = HostSdlInput{};
    shown_surface = nullptr;
    redraw_whole = 1;
    shown_serial = -1;
    shown_title[0] = 0;
    headless_reason[0] = 0;
    fit_view();
    sdl->StartTextInput();
    static int exit_hook = 0;
    if (!exit_hook && atexit(close_at_exit) == 0)
        exit_hook = 1;
    Host_Window_Present();
    return 1;
}

void Host_Window_Close(void)
{
    if (!window_open.load() || std::this_thread::get_id() != window_thread)
        return;
    window_open.store(0);
    sdl->StopTextInput();
    shown_surface = nullptr; // the window's, freed with it
    sdl->DestroyWindow(window);
    window = nullptr;
    // Events still pending belong to the window that is gone.
    sdl->FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    stay_headless("window closed");
}

// The frame title of the program (CP850) as the window's title.
static void update_title(void)
{
    const char *title = Host_Get_Frame_Title();
    if (!title || !*title || !strcmp(title, shown_title))
        return;
    Host_Copy_Text(shown_title, title, (int)sizeof shown_title);
    char utf8[sizeof shown_title * 3];
    Host_CP850_To_UTF8(title, -1, utf8, (int)sizeof utf8);
    sdl->SetWindowTitle(window, utf8);
}

static void fill_rect(SDL_Surface *surface, int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b)
{
    SDL_Rect rect = {x, y, w, h};
    sdl->FillRect(surface, &rect, sdl->MapRGB(surface->format, r, g, b));
}

// The window's scroll bars: a light track and a dark thumb on it, so that
// the thumb stands out.
static void draw_bars(SDL_Surface *surface)
{
    for (int which = 1; which <= 2; which++) {
        SDL_Rect track, thumb;
        if (!Host_Sdl_Bar_Rect(&input, which, &track, &thumb))
            continue;
        fill_rect(surface, track.x, track.y, track.w, track.h, 236, 236, 236);
        // The track's outline.
        fill_rect(surface, track.x, track.y, track.w, 1, 160, 160, 160);
        fill_rect(surface, track.x, track.y + track.h - 1, track.w, 1, 160, 160, 160);
        fill_rect(surface, track.x, track.y, 1, track.h, 160, 160, 160);
        fill_rect(surface, track.x + track.w - 1, track.y, 1, track.h, 160, 160, 160);
        // The thumb, a little inside the track.
        fill_rect(surface, thumb.x + 2, thumb.y + 2, std::max(thumb.w - 4, 1), std::max(thumb.h - 4, 1), 112, 112,
                  112);
    }
    if (input.view.bar_h && input.view.bar_v)
        fill_rect(surface, input.view.shown_w, input.view.shown_h, HOST_SDL_BAR, HOST_SDL_BAR, 212, 208, 200);
}

// Copies the screen rectangle (edges included) into the window where it is
// shown; adds the window rectangle it took to rects (0 when none of it is
// shown).
static int copy_to_window(SDL_Surface *surface, const unsigned char *data, int stride, const HostScreenRect &r,
                          SDL_Rect *rects, int n)
{
    const HostSdlView &v = input.view;
    const int wx1 = std::max(r.x1 + v.offset_x, 0), wy1 = std::max(r.y1 + v.offset_y, 0);
    const int wx2 = std::min(r.x2 + v.offset_x, std::min(v.shown_w, surface->w) - 1);
    const int wy2 = std::min(r.y2 + v.offset_y, std::min(v.shown_h, surface->h) - 1);
    if (wx1 > wx2 || wy1 > wy2)
        return n;
    const unsigned char *from = data + (size_t)(wy1 - v.offset_y) * stride + (size_t)(wx1 - v.offset_x) * 4;
    unsigned char *to =
        (unsigned char *)surface->pixels + (size_t)wy1 * surface->pitch + (size_t)wx1 * surface->format->BytesPerPixel;
    if (sdl->ConvertPixels(wx2 - wx1 + 1, wy2 - wy1 + 1, SDL_PIXELFORMAT_RGB888, from, stride, surface->format->format,
                           to, surface->pitch) != 0)
        return n;
    rects[n] = SDL_Rect{wx1, wy1, wx2 - wx1 + 1, wy2 - wy1 + 1};
    return n + 1;
}

// Brings the window's pixels up to date with the screen and shows what
// changed: only what was drawn since, or all of it after the window or its
// view changed. 0 without a screen or when the window has no pixels.
static int render_screen(void)
{
    SDL_Surface *surface = sdl->GetWindowSurface(window);
    if (!surface || !surface->pixels)
        return 0;
    int w = 0, h = 0, stride = 0;
    long serial = Host_Screen_Serial();
    const unsigned char *data = Host_Lock_Screen(&w, &h, &stride);
    if (!data) {
        Host_Unlock_Screen();
        return 0;
    }
    if (w != input.screen_w || h != input.screen_h)
        fit_view();
    if (surface != shown_surface || surface->w != shown_w || surface->h != shown_h)
        redraw_whole = 1;
    HostScreenRect changed[HOST_SCREEN_CHANGES_MAX];
    int count = Host_Take_Screen_Changes(changed, HOST_SCREEN_CHANGES_MAX);
    SDL_Rect rects[HOST_SCREEN_CHANGES_MAX];
    int n = 0;
    const int whole = redraw_whole;
    if (whole) {
        // Grey around a screen smaller than the window.
        const HostSdlView &v = input.view;
        if (v.offset_x > 0 || v.offset_y > 0 || v.offset_x + w < std::min(v.shown_w, surface->w) ||
            v.offset_y + h < std::min(v.shown_h, surface->h))
            fill_rect(surface, 0, 0, surface->w, surface->h, 96, 96, 96);
        n = copy_to_window(surface, data, stride, HostScreenRect{0, 0, w - 1, h - 1}, rects, 0);
    } else {
        for (int i = 0; i < count; i++)
            n = copy_to_window(surface, data, stride, changed[i], rects, n);
    }
    // The pinned rectangle at its place in the window, over what the
    // copies above put there.
    int px, py;
    if (pin_place(input.view, &px, &py)) {
        const HostSdlView &v = input.view;
        const int x1 = std::max(pin.x1, 0), y1 = std::max(pin.y1, 0);
        const int x2 = std::min({pin.x2, w - 1, x1 + v.shown_w - px - 1});
        const int y2 = std::min({pin.y2, h - 1, y1 + v.shown_h - py - 1});
        if (x1 <= x2 && y1 <= y2 && n < HOST_SCREEN_CHANGES_MAX) {
            const unsigned char *from = data + (size_t)y1 * stride + (size_t)x1 * 4;
            unsigned char *to = (unsigned char *)surface->pixels + (size_t)py * surface->pitch +
                                (size_t)px * surface->format->BytesPerPixel;
            if (sdl->ConvertPixels(x2 - x1 + 1, y2 - y1 + 1, SDL_PIXELFORMAT_RGB888, from, stride,
                                   surface->format->format, to, surface->pitch) == 0)
                rects[n++] = SDL_Rect{px, py, x2 - x1 + 1, y2 - y1 + 1};
        }
    }
    Host_Unlock_Screen();
    shown_serial = serial;
    if (whole) {
        draw_bars(surface);
        shown_surface = surface;
        shown_w = surface->w;
        shown_h = surface->h;
        redraw_whole = 0;
        return sdl->UpdateWindowSurface(window) == 0;
    }
    return n == 0 || sdl->UpdateWindowSurfaceRects(window, rects, n) == 0;
}

void Host_Window_Present(void)
{
    if (!window_open.load() || std::this_thread::get_id() != window_thread)
        return; // another thread: the next wait shows its drawing (serial)
    DisplayCall call;
    update_title();
    if (render_screen())
        present_count++;
}

int Host_Window_Read_Pixels(unsigned char *rgb, int width, int height)
{
    if (width != NPIXEL_X || height != NPIXEL_Y)
        return 0;
    return Host_Window_Read_Screen_Rect(0, 0, width - 1, height - 1, rgb);
}

int Host_Window_Read_Screen_Rect(int x1, int y1, int x2, int y2, unsigned char *rgb)
{
    if (!window_open.load() || !rgb || std::this_thread::get_id() != window_thread || x2 < x1 || y2 < y1)
        return 0;
    if (!render_screen())
        return 0;
    SDL_Surface *surface = sdl->GetWindowSurface(window);
    const int width = x2 - x1 + 1, height = y2 - y1 + 1;
    // Where the window shows the rectangle's corner (a pinned one: at its pin).
    int wx = input.view.offset_x + x1, wy = input.view.offset_y + y1;
    (void)Host_Window_From_Screen(x1, y1, &wx, &wy);
    SDL_Rect r = {wx, wy, width, height};
    if (r.x < 0 || r.y < 0 || r.x + r.w > input.view.shown_w || r.y + r.h > input.view.shown_h ||
        r.x + r.w > surface->w || r.y + r.h > surface->h)
        return 0; // not all of it is shown
    std::vector<uint32_t> px((size_t)width * height);
    const unsigned char *from = (const unsigned char *)surface->pixels + (size_t)r.y * surface->pitch +
                                (size_t)r.x * surface->format->BytesPerPixel;
    if (sdl->ConvertPixels(width, height, surface->format->format, from, surface->pitch, SDL_PIXELFORMAT_RGB888,
                           px.data(), width * 4) != 0)
        return 0;
    for (size_t i = 0; i < px.size(); i++) {
        rgb[3 * i] = (unsigned char)(px[i] >> 16);
        rgb[3 * i + 1] = (unsigned char)(px[i] >> 8);
        rgb[3 * i + 2] = (unsigned char)px[i];
    }
    return 1;
}

int Host_Window_Save_PNG(const char *path)
{
    if (!window_open.load() || !path || std::this_thread::get_id() != window_thread)
        return 0;
    if (!render_screen())
        return 0;
    SDL_Surface *surface = sdl->GetWindowSurface(window);
    const int w = surface->w, h = surface->h;
    if (w <= 0 || h <= 0)
        return 0;
    cairo_surface_t *png = Host_Cairo().image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    if (Host_Cairo().surface_status(png) != CAIRO_STATUS_SUCCESS) {
        Host_Cairo().surface_destroy(png);
        return 0;
    }
    Host_Cairo().surface_flush(png);
    // Cairo's 32-bit pixels are SDL's ARGB8888 in the machine's order.
    int ok =
        sdl->ConvertPixels(w, h, surface->format->format, surface->pixels, surface->pitch, SDL_PIXELFORMAT_ARGB8888,
                           Host_Cairo().image_surface_get_data(png), Host_Cairo().image_surface_get_stride(png)) == 0;
    Host_Cairo().surface_mark_dirty(png);
    ok = ok && Host_Cairo().surface_write_to_png(png, path) == CAIRO_STATUS_SUCCESS;
    Host_Cairo().surface_destroy(png);
    return ok;
}

int Host_Window_Show_Rect(int x1, int y1, int x2, int y2)
{
    if (!window_open.load() || std::this_thread::get_id() != window_thread)
        return 0;
    if (Host_Sdl_Show_Rect_Clear_Of_Pin(&input, x1, y1, x2, y2, &pin)) {
        redraw_whole = 1;
        Host_Window_Present();
    }
    return 1;
}

int Host_Window_Set_Size(int width, int height)
{
    if (!window_open.load() || std::this_thread::get_id() != window_thread || width <= 0 || height <= 0)
        return 0;
    sdl->SetWindowSize(window, std::max(width, min_w), std::max(height, min_h));
    fit_view();
    Host_Window_Present();
    return 1;
}

void Host_Window_Warp_Pointer(int x, int y)
{
    if (!window_open.load() || std::this_thread::get_id() != window_thread)
        return;
    Host_Window_Show_Rect(x, y, x, y);
    int wx, wy;
    if (!Host_Window_From_Screen(x, y, &wx, &wy))
        return;
    sdl->WarpMouseInWindow(window, wx, wy);
    // The wheel reports at the new place until the motion of the warp comes.
    input.mouse_x = x;
    input.mouse_y = y;
}

// Translates and queues one event; returns the number of host events queued.
static int take_event(const SDL_Event *e)
{
    if (e->type == SDL_WINDOWEVENT && (e->window.event == SDL_WINDOWEVENT_SHOWN ||
                                       e->window.event == SDL_WINDOWEVENT_EXPOSED ||
                                       e->window.event == SDL_WINDOWEVENT_MOVED))
        fit_frame();
    HostEvent out[sizeof e->text.text];
    int flags = 0;
    int n = Host_Sdl_Translate(&input, e, out, (int)(sizeof out / sizeof out[0]), &flags);
    if (flags & HOST_SDL_RESIZED)
        fit_view();
    if (flags & HOST_SDL_EXPOSED) {
        // Uncovered or scrolled: all of it drawn again.
        redraw_whole = 1;
        Host_Window_Present();
    }
    for (int i = 0; i < n; i++)
        Host_Queue_Input(&out[i]);
    return n;
}

int Host_Window_Pump(int timeout_ms)
{
    if (!window_open.load() || std::this_thread::get_id() != window_thread)
        return 0;
    DisplayCall call;
    wait_expired = 0;
    // A poll (timeout 0) in a busy loop shows changes at most every 15 ms.
    static long last_shown = 0;
    if (Host_Screen_Serial() != shown_serial && (timeout_ms != 0 || Host_Clock_Ms() - last_shown >= 15)) {
        Host_Window_Present();
        last_shown = Host_Clock_Ms();
    }
    int queued = 0;
    SDL_Event e;
    while (sdl->PollEvent(&e))
        queued += take_event(&e);
    if (queued || timeout_ms == 0)
        return queued;
    const long start = Host_Clock_Ms();
    for (;;) {
        long waited = Host_Clock_Ms() - start;
        long left = timeout_ms > 0 ? timeout_ms - waited : 50;
        if (timeout_ms < 0 && wait_limit_ms > 0 && waited >= wait_limit_ms) {
            wait_expired = 1;
            return queued;
        }
        if (left <= 0)
            return queued;
        // In slices, so that drawing of other threads shows while we wait.
        if (sdl->WaitEventTimeout(&e, (int)std::min(left, 50L))) {
            queued += take_event(&e);
            while (sdl->PollEvent(&e))
                queued += take_event(&e);
            if (queued)
                return queued;
        }
        if (Host_Screen_Serial() != shown_serial)
            Host_Window_Present();
    }
}

int Host_Window_Shown_Size(int *w, int *h)
{
    if (!window_open.load() || std::this_thread::get_id() != window_thread)
        return 0;
    *w = std::min(input.view.shown_w, NPIXEL_X);
    *h = std::min(input.view.shown_h, NPIXEL_Y);
    return 1;
}

int Host_Window_Frame(int *x, int *y, int *w, int *h)
{
    if (!window_open.load() || std::this_thread::get_id() != window_thread)
        return 0;
    sdl->GetWindowPosition(window, x, y);
    sdl->GetWindowSize(window, w, h);
    return 1;
}

int Host_Window_Set_Clipboard(const char *utf8)
{
    if (!window_open.load() || std::this_thread::get_id() != window_thread)
        return 0;
    return sdl->SetClipboardText(utf8 ? utf8 : "") == 0;
}

int Host_Window_Get_Clipboard(std::string *utf8)
{
    if (!utf8 || !window_open.load() || std::this_thread::get_id() != window_thread)
        return 0;
    char *text = sdl->GetClipboardText(); // "" when it holds no text
    if (!text)
        return 0;
    *utf8 = text;
    sdl->free(text);
    return 1;
}

void Host_Window_Set_Minimum_Size(int width, int height)
{
    min_w = std::max(0, width);
    min_h = std::max(0, height);
    if (window_open.load() && std::this_thread::get_id() == window_thread) {
        sdl->SetWindowMinimumSize(window, std::max(1, min_w), std::max(1, min_h));
        int w = 0, h = 0;
        sdl->GetWindowSize(window, &w, &h);
        if (w < min_w || h < min_h) {
            sdl->SetWindowSize(window, std::max(w, min_w), std::max(h, min_h));
            fit_view();
            Host_Window_Present();
        }
    }
}

int Host_Window_Scroll_Bar_Width(void) { return HOST_SDL_BAR; }

void Host_Window_Minimum_Size(int *width, int *height)
{
    *width = min_w;
    *height = min_h;
}

void Host_Window_Pin_Rect(int x1, int y1, int x2, int y2)
{
    pin = HostScreenRect{x1, y1, x2, y2};
    redraw_whole = 1;
}

int Host_Window_Pinned_Rect(int *x1, int *y1, int *x2, int *y2)
{
    if (pin.x2 < pin.x1 || pin.y2 < pin.y1)
        return 0;
    *x1 = pin.x1;
    *y1 = pin.y1;
    *x2 = pin.x2;
    *y2 = pin.y2;
    return 1;
}

int Host_Window_From_Screen(int x, int y, int *wx, int *wy)
{
    if (!window)
        return 0;
    int pin_x, pin_y;
    if (pin_place(input.view, &pin_x, &pin_y) && x >= pin.x1 && x <= pin.x2 && y >= pin.y1 && y <= pin.y2) {
        if (wx)
            *wx = pin_x + x - pin.x1;
        if (wy)
            *wy = pin_y + y - pin.y1;
        return 1;
    }
    const int px = input.view.offset_x + x, py = input.view.offset_y + y;
    if (px < 0 || py < 0 || px >= input.view.shown_w || py >= input.view.shown_h)
        return 0; // scrolled out of the window
    if (wx)
        *wx = px;
    if (wy)
        *wy = py;
    return 1;
}

void Host_Reset_Window_State(void)
{
    Host_Window_Close();
    pin = HostScreenRect{0, 0, -1, -1};
    min_w = min_h = 0;
    enabled = 0;
    wait_limit_ms = 0;
    wait_expired = 0;
    present_count = 0;
    display_lost_fct = nullptr;
    stay_headless("no window asked for");
}
