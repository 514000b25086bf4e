// Translation of window events into host events, with made-up SDL events:
// no display is needed.
#include <gtest/gtest.h>

#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/px/hostpx.h"
#include "host/hostsdl.h"
#include "host/sheet/hostsheet.h"
#include "host/hosttext.h"
#include "host/hostwin.h"
#include "tests/testutil.h"
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace sdl_test { namespace {

namespace {

SDL_Event key_event(SDL_Keycode key, Uint16 mod)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event text_event(const char *utf8)
{
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    snprintf(e.text.text, sizeof e.text.text, "%s", utf8);
    return e;
}

SDL_Event button_event(Uint32 type, Uint8 button, int x, int y)
{
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// A screen shown 1:1 in a window of its size.
HostSdlInput plain_input()
{
    HostSdlInput in;
    Host_Sdl_Input_Init(&in, 1280, 1024, 1280, 1024);
    return in;
}

} // namespace

TEST(SdlTranslate, KeysGiveTheHostCodes)
{
    const Uint16 none = KMOD_NONE, ctrl = KMOD_LCTRL, shift = KMOD_LSHIFT, alt = KMOD_LALT;
    struct Case {
        SDL_Keycode key;
        Uint16 mod;
        int code;
    } cases[] = {
        {SDLK_F1, none, 0x13b},          {SDLK_F10, none, 0x144},        {SDLK_F11, none, 0x185},
        {SDLK_F12, none, 0x186},         {SDLK_F1, shift, 0x154},        {SDLK_F2, ctrl, 0x15f},
        {SDLK_F3, alt, 0x16a},           {SDLK_RETURN, none, 13},        {SDLK_KP_ENTER, none, 13},
        {SDLK_ESCAPE, none, 27},         {SDLK_TAB, none, 9},            {SDLK_TAB, shift, 0x10f},
        {SDLK_BACKSPACE, none, 8},       {SDLK_HOME, none, 0x147},       {SDLK_UP, none, 0x148},
        {SDLK_PAGEUP, none, 0x149},      {SDLK_LEFT, none, 0x14b},       {SDLK_RIGHT, none, 0x14d},
        {SDLK_END, none, 0x14f},         {SDLK_DOWN, none, 0x150},       {SDLK_PAGEDOWN, none, 0x151},
        {SDLK_DELETE, none, 0x153},      {SDLK_INSERT, none, 0x152},     {SDLK_END, ctrl, 0x175},
        {SDLK_HOME, ctrl, 0x177},        {SDLK_LEFT, ctrl, 0x173},       {SDLK_RIGHT, ctrl, 0x174},
        {SDLK_a, ctrl, 1},               {SDLK_c, ctrl, 3},              {SDLK_v, KMOD_RCTRL, 22},
        {SDLK_x, ctrl, 24},              {SDLK_z, ctrl, 26},
        // Every editing and moving key with Ctrl.
        {SDLK_RETURN, ctrl, 10},         {SDLK_KP_ENTER, ctrl, 10},      {SDLK_BACKSPACE, ctrl, 127},
        {SDLK_UP, ctrl, 0x18d},          {SDLK_DOWN, ctrl, 0x191},       {SDLK_PAGEUP, ctrl, 0x184},
        {SDLK_PAGEDOWN, ctrl, 0x176},    {SDLK_INSERT, ctrl, 0x192},     {SDLK_DELETE, ctrl, 0x193},
        {SDLK_TAB, ctrl, 0x194},         {SDLK_ESCAPE, ctrl, 27},
        // Printable keys come as text; AltGr (Ctrl and Alt) types a character.
        {SDLK_a, none, -1},              {SDLK_SPACE, none, -1},         {SDLK_q, ctrl | alt, -1},
        {SDLK_LSHIFT, shift, -1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Host_Sdl_Key_Code(c.key, c.mod), c.code) << SDL_GetKeyName(c.key) << " mod " << c.mod;
        HostSdlInput in = plain_input();
        SDL_Event e = key_event(c.key, c.mod);
        HostEvent out[4];
        int n = Host_Sdl_Translate(&in, &e, out, 4, nullptr);
        if (c.code < 0) {
            EXPECT_EQ(n, 0);
        } else {
            ASSERT_EQ(n, 1);
            EXPECT_EQ(out[0].kind, HOST_EV_KEY);
            EXPECT_EQ(out[0].value, c.code);
        }
    }
}

TEST(SdlTranslate, TextArrivesAsCodePage850)
{
    HostSdlInput in = plain_input();
    // ä ö ü ß Ä µ ½, a euro sign (not in CP850: the key that stands for it,
    // in its place, for the open field to refuse and count) and a plain
    // letter.
    SDL_Event e = text_event("\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC3\x84\xC2\xB5\xC2\xBD\xE2\x82\xAC" "x");
    HostEvent out[32];
    const int dropped = Host_Dropped_Character_Count();
    int n = Host_Sdl_Translate(&in, &e, out, 32, nullptr);
    EXPECT_EQ(Host_Dropped_Character_Count(), dropped) << "counted by the field that refuses it, not here";
    const int expected[] = {0x84, 0x94, 0x81, 0xE1, 0x8E, 0xE6, 0xAB, HOST_KEY_NOT_IN_CODE_PAGE, 'x'};
    ASSERT_EQ(n, 9);
    for (int i = 0; i < n; i++) {
        EXPECT_EQ(out[i].kind, HOST_EV_KEY);
        EXPECT_EQ(out[i].value, expected[i]) << i;
    }
    EXPECT_EQ(out[7].x, 0x20AC) << "the key carries the character it stands for";
    // The output is bounded by the caller's room.
    EXPECT_EQ(Host_Sdl_Translate(&in, &e, out, 3, nullptr), 3);
    // Malformed UTF-8 loses only the bad bytes.
    char cp[16];
    EXPECT_EQ(Host_UTF8_To_CP850("a\xC3" "b\x80\xC3\xBC", cp, sizeof cp), 3);
    EXPECT_STREQ(cp, "ab\x81");
}

// Every event carries the shift keys held when the person made it, in the
// order the person made them: Shift+Tab with Shift, the next typing and a
// click after Shift was let go without it, whenever the program gets to
// them; getkeymask says those of the last event taken.
TEST(SdlTranslate, EventsCarryTheShiftKeysHeldWhenTheyWereMade)
{
    HostSdlInput in = plain_input();
    SDL_Event shift_up = key_event(SDLK_LSHIFT, KMOD_NONE);
    shift_up.type = SDL_KEYUP;
    const struct {
        const char *what;
        SDL_Event event;
        int events, mask;
    } steps[] = {
        {"Shift pressed", key_event(SDLK_LSHIFT, KMOD_LSHIFT), 0, 1},
        {"Tab with it", key_event(SDLK_TAB, KMOD_LSHIFT), 1, 1},
        {"a capital", text_event("A"), 1, 1},
        {"a click with Shift", button_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10), 1, 1},
        {"Shift let go", shift_up, 0, 0},
        {"7", text_event("7"), 1, 0},
        {"a click", button_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 20, 10), 1, 0},
        {"Ctrl+A", key_event(SDLK_a, KMOD_LCTRL), 1, 4},
    };
    Host_Clear_Script();
    std::vector<int> masks;
    for (const auto &st : steps) {
        HostEvent out[4];
        SDL_Event e = st.event;
        const int n = Host_Sdl_Translate(&in, &e, out, 4, nullptr);
        ASSERT_EQ(n, st.events) << st.what;
        for (int i = 0; i < n; i++) {
            EXPECT_EQ(out[i].mask, st.mask) << st.what;
            Host_Queue_Input(&out[i]);
            masks.push_back(st.mask);
        }
    }
    // Taken later, one by one: the mask goes with each.
    Host_Set_Key_Mask(1); // what the window said last, long ago
    for (size_t i = 0; i < masks.size(); i++) {
        HostEvent ev;
        ASSERT_TRUE(Host_Next_Event(&ev));
        EXPECT_EQ(getkeymask(), masks[i]) << "event " << i;
    }
    Host_Clear_Script();
}

TEST(SdlTranslate, MouseButtonsWheelAndAWindowSmallerThanTheScreen)
{
    // A 1280 x 1024 screen in a window of 640 x 600 is not scaled (every glyph
    // stays as drawn): the window shows a part of it, with a scroll bar at the
    // right and at the bottom.
    HostSdlInput in;
    Host_Sdl_Input_Init(&in, 1280, 1024, 640, 600);
    EXPECT_DOUBLE_EQ(in.view.scale, 1.0);
    EXPECT_EQ(in.view.offset_x, 0);
    EXPECT_EQ(in.view.offset_y, 0);
    EXPECT_EQ(in.view.shown_w, 640 - HOST_SDL_BAR);
    EXPECT_EQ(in.view.shown_h, 600 - HOST_SDL_BAR);
    EXPECT_TRUE(in.view.bar_h && in.view.bar_v);

    HostEvent out[2];
    SDL_Event e = button_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 144);
    ASSERT_EQ(Host_Sdl_Translate(&in, &e, out, 2, nullptr), 1);
    EXPECT_EQ(out[0].kind, HOST_EV_PRESS);
    EXPECT_EQ(out[0].value, 2);
    EXPECT_EQ(out[0].x, 100);
    EXPECT_EQ(out[0].y, 144);
    // A click on the vertical track below the thumb moves the view down by
    // the shown height less 40 pixels; the screen's pixels move with it.
    SDL_Rect track, thumb;
    ASSERT_TRUE(Host_Sdl_Bar_Rect(&in, 2, &track, &thumb));
    EXPECT_EQ(track.x, 640 - HOST_SDL_BAR);
    EXPECT_EQ(thumb.y, 0);
    EXPECT_EQ(thumb.h, track.h * (600 - HOST_SDL_BAR) / 1024);
    int flags = 0;
    e = button_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, track.x + 5, track.h - 5);
    EXPECT_EQ(Host_Sdl_Translate(&in, &e, out, 2, &flags), 0) << "the bar's, not the screen's";
    EXPECT_TRUE(flags & HOST_SDL_SCROLLED);
    EXPECT_EQ(in.scroll_y, 1024 - (600 - HOST_SDL_BAR)) << "544 pixels, held at the screen's end";
    e = button_event(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 44);
    ASSERT_EQ(Host_Sdl_Translate(&in, &e, out, 2, nullptr), 1);
    EXPECT_EQ(out[0].kind, HOST_EV_RELEASE);
    EXPECT_EQ(out[0].value, 1);
    EXPECT_EQ(out[0].x, 10);
    EXPECT_EQ(out[0].y, 44 + in.scroll_y);
    // Dragging the horizontal thumb by half the free track scrolls half the way.
    ASSERT_TRUE(Host_Sdl_Bar_Rect(&in, 1, &track, &thumb));
    e = button_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, thumb.x + 3, thumb.y + 3);
    EXPECT_EQ(Host_Sdl_Translate(&in, &e, out, 2, nullptr), 0);
    SDL_Event drag{};
    drag.type = SDL_MOUSEMOTION;
    drag.motion.x = thumb.x + 3 + (track.w - thumb.w) / 2;
    drag.motion.y = 2; // far off the bar: the drag goes on
    EXPECT_EQ(Host_Sdl_Translate(&in, &drag, out, 2, &flags), 0);
    EXPECT_TRUE(flags & HOST_SDL_SCROLLED);
    EXPECT_NEAR(in.scroll_x, (1280 - (640 - HOST_SDL_BAR)) / 2, 2);
    e = button_event(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, drag.motion.x, 2);
    EXPECT_EQ(Host_Sdl_Translate(&in, &e, out, 2, nullptr), 0) << "the end of the drag";
    // Showing a rectangle scrolls just far enough; the top left wins.
    EXPECT_EQ(Host_Sdl_Show_Rect(&in, 0, 0, 10, 10), 1);
    EXPECT_EQ(in.scroll_x, 0);
    EXPECT_EQ(in.scroll_y, 0);
    EXPECT_EQ(Host_Sdl_Show_Rect(&in, 900, 500, 1000, 700), 1);
    EXPECT_EQ(in.scroll_x, 1000 - (640 - HOST_SDL_BAR) + 1);
    EXPECT_EQ(in.scroll_y, 700 - (600 - HOST_SDL_BAR) + 1);
    EXPECT_EQ(Host_Sdl_Show_Rect(&in, 900, 500, 1000, 700), 0) << "already in view";
    // A window as large as the screen, or larger, shows it whole and centred.
    Host_Sdl_Resize(&in, 1300, 1024);
    EXPECT_FALSE(in.view.bar_h || in.view.bar_v);
    EXPECT_EQ(in.view.offset_x, 10);
    EXPECT_EQ(in.view.offset_y, 0);
    Host_Sdl_Resize(&in, 640, 600);
    // A move over a bar is over nothing of the screen.
    SDL_Event over{};
    over.type = SDL_MOUSEMOTION;
    over.motion.x = 640 - 4;
    over.motion.y = 100;
    ASSERT_EQ(Host_Sdl_Translate(&in, &over, out, 2, nullptr), 1);
    EXPECT_EQ(out[0].x, -1);
    EXPECT_EQ(out[0].y, -1);
    // The middle button means nothing to the host.
    e = button_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 10, 10);
    EXPECT_EQ(Host_Sdl_Translate(&in, &e, out, 2, nullptr), 0);

    // The wheel reports at the last mouse position; a flipped wheel turns back.
    Host_Sdl_Show_Rect(&in, 0, 0, 0, 0);
    SDL_Event m{};
    m.type = SDL_MOUSEMOTION;
    m.motion.x = 300;
    m.motion.y = 20;
    ASSERT_EQ(Host_Sdl_Translate(&in, &m, out, 2, nullptr), 1);
    EXPECT_EQ(out[0].kind, HOST_EV_MOVE);
    EXPECT_EQ(out[0].x, 300);
    EXPECT_EQ(out[0].y, 20);
    SDL_Event w{};
    w.type = SDL_MOUSEWHEEL;
    w.wheel.y = -2;
    ASSERT_EQ(Host_Sdl_Translate(&in, &w, out, 2, nullptr), 1);
    EXPECT_EQ(out[0].kind, HOST_EV_WHEEL);
    EXPECT_EQ(out[0].value, -2);
    EXPECT_EQ(out[0].x, 300);
    EXPECT_EQ(out[0].y, 20);
    w.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    ASSERT_EQ(Host_Sdl_Translate(&in, &w, out, 2, nullptr), 1);
    EXPECT_EQ(out[0].value, 2);
    w.wheel.y = 0; // a sideways turn only
    EXPECT_EQ(Host_Sdl_Translate(&in, &w, out, 2, nullptr), 0);

    // Turned up with the view scrolled down (Tab opened a field low on the
    // screen), the wheel brings the view back up to the screen's top first;
    // down it stays the page's.
    Host_Sdl_Show_Rect(&in, 0, 900, 10, 1000);
    const int low = in.scroll_y;
    ASSERT_GT(low, HOST_SDL_WHEEL_STEP);
    w = SDL_Event{};
    w.type = SDL_MOUSEWHEEL;
    w.wheel.y = -1;
    ASSERT_EQ(Host_Sdl_Translate(&in, &w, out, 2, nullptr), 1);
    EXPECT_EQ(in.scroll_y, low);
    w.wheel.y = 1;
    flags = 0;
    EXPECT_EQ(Host_Sdl_Translate(&in, &w, out, 2, &flags), 0) << "the view's, not the page's";
    EXPECT_TRUE(flags & HOST_SDL_SCROLLED);
    EXPECT_EQ(in.scroll_y, low - HOST_SDL_WHEEL_STEP);
    w.wheel.y = 100;
    EXPECT_EQ(Host_Sdl_Translate(&in, &w, out, 2, nullptr), 0);
    EXPECT_EQ(in.scroll_y, 0) << "at the top, the tabs in view";
    ASSERT_EQ(Host_Sdl_Translate(&in, &w, out, 2, nullptr), 1) << "at the top the page scrolls";
    EXPECT_EQ(out[0].kind, HOST_EV_WHEEL);
}

// A window smaller than the screen shows the pinned toolbar at its top
// right: a dialog scrolled into view at its top comes down below the
// toolbar, so that its title is not covered, when both fit one above the
// other or the dialog is taller than the window anyway; one that fits the
// window only where the toolbar is stands left of the toolbar when it fits
// there, else it stays whole.
TEST(SdlTranslate, ShownRectangleComesBelowThePinnedToolbar)
{
    const HostScreenRect toolbar = {1280 - 428 - 4, 0, 1279, 48};
    const struct {
        const char *what;
        int window_w, window_h;
        HostScreenRect dialog;
        int scroll_y; // after showing it
        int beside;   // its right edge left of the toolbar
    } cases[] = {
        {"fits below the toolbar", 640, 600, {700, 400, 1000, 700}, 400 - 49, 0},
        {"fits the window only beside the toolbar", 640, 600, {700, 400, 1000, 400 + 560}, 400, 0},
        {"taller than the window (the print options)", 640, 600, {700, 400, 1000, 400 + 700}, 400 - 49, 0},
        {"clear of the toolbar's columns", 640, 600, {0, 400, 150, 700}, 400, 0},
        // 822 x 612 beside the bars: 390 pixels left of the toolbar, and the
        // print options (370 x 585, centred) fit there, not below it.
        {"the print options in an 839 x 629 window", 839, 629, {455, 220, 824, 804}, 220, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        HostSdlInput in;
        Host_Sdl_Input_Init(&in, 1280, 1024, c.window_w, c.window_h);
        Host_Sdl_Show_Rect(&in, 0, 1000, 10, 1023); // scrolled down
        Host_Sdl_Show_Rect_Clear_Of_Pin(&in, c.dialog.x1, c.dialog.y1, c.dialog.x2, c.dialog.y2, &toolbar);
        EXPECT_EQ(in.scroll_y, c.scroll_y);
        if (c.dialog.y2 - c.dialog.y1 < in.view.shown_h) {
            EXPECT_LE(c.dialog.y2 - in.scroll_y, in.view.shown_h - 1) << "the dialog's bottom stays in view";
        }
        EXPECT_GE(c.dialog.x1 - in.scroll_x, 0) << "its left edge in view";
        int px = 0, py = 0;
        if (c.beside && Host_Sdl_Pin_Place(&toolbar, &in.view, &px, &py)) {
            EXPECT_EQ(c.dialog.x2 - in.scroll_x, px - 1) << "its title clear of the toolbar, right beside it";
        } else if (c.beside) {
            ADD_FAILURE() << "the toolbar is pinned in such a window";
        }
    }
    // Without a pin it is shown as before.
    HostSdlInput in;
    Host_Sdl_Input_Init(&in, 1280, 1024, 640, 600);
    Host_Sdl_Show_Rect(&in, 0, 1000, 10, 1023);
    EXPECT_EQ(Host_Sdl_Show_Rect_Clear_Of_Pin(&in, 700, 400, 1000, 700, nullptr), 1);
    EXPECT_EQ(in.scroll_y, 400);
}

// The pinned toolbar (the top right 432 x 49 pixels of a 1280 x 1024 screen)
// stands where the window shows it: in a direction in which the window shows
// the whole screen, centred, in its own column or row; in one it scrolls, at
// the window's right edge or at the window's top. A click there is the
// toolbar's; below it the sheet's.
TEST(SdlTranslate, ThePinnedToolbarStandsInItsOwnColumnOfACentredScreen)
{
    const HostScreenRect toolbar = {848, 0, 1279, 48};
    const struct {
        const char *what;
        int window_w, window_h, scroll_x, scroll_y;
        int pinned, wx, wy; // where the window shows the toolbar's top left
    } cases[] = {
        // Maximised on a display less tall than the screen: 1904 pixels wide
        // beside the vertical bar, the screen centred 312 from the left.
        {"wider but less tall, scrolled down", 1920, 981, 0, 43, 1, 312 + 848, 0},
        {"wider but less tall, at the top", 1920, 981, 0, 0, 0, 0, 0},
        // 624 x 584 shown beside the bars: the right edge at 624 - 432.
        {"smaller, scrolled down", 640, 600, 0, 400, 1, 192, 0},
        {"smaller, scrolled down and right", 640, 600, 656, 400, 1, 192, 0},
        {"smaller, at the top right", 640, 600, 656, 0, 0, 0, 0},
        // 1084 rows beside the horizontal bar, the screen 30 from the top.
        {"taller but less wide", 1000, 1100, 0, 0, 1, 1000 - 432, 30},
        {"larger than the screen", 1400, 1100, 0, 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        HostSdlInput in;
        Host_Sdl_Input_Init(&in, 1280, 1024, c.window_w, c.window_h);
        in.scroll_x = c.scroll_x;
        in.scroll_y = c.scroll_y;
        Host_Sdl_Resize(&in, c.window_w, c.window_h);
        ASSERT_EQ(in.scroll_x, c.scroll_x);
        ASSERT_EQ(in.scroll_y, c.scroll_y);
        int wx = -1, wy = -1;
        ASSERT_EQ(Host_Sdl_Pin_Place(&toolbar, &in.view, &wx, &wy), c.pinned);
        if (!c.pinned)
            continue;
        EXPECT_EQ(wx, c.wx);
        EXPECT_EQ(wy, c.wy);
        // A click 100 pixels into the toolbar's copy is the toolbar's; one
        // below it is the sheet's, as the window shows it there.
        Host_Window_Pin_Rect(toolbar.x1, toolbar.y1, toolbar.x2, toolbar.y2);
        HostEvent out[2];
        SDL_Event e = button_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, c.wx + 100, c.wy + 10);
        ASSERT_EQ(Host_Sdl_Translate(&in, &e, out, 2, nullptr), 1);
        EXPECT_EQ(out[0].x, 948);
        EXPECT_EQ(out[0].y, 10);
        e = button_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, c.wx + 100, c.wy + 60);
        ASSERT_EQ(Host_Sdl_Translate(&in, &e, out, 2, nullptr), 1);
        EXPECT_EQ(out[0].x, c.wx + 100 - in.view.offset_x);
        EXPECT_EQ(out[0].y, c.wy + 60 - in.view.offset_y);
        Host_Window_Pin_Rect(0, 0, -1, -1);
    }
    EXPECT_EQ(Host_Sdl_Pin_Place(nullptr, nullptr, nullptr, nullptr), 0) << "no pin";
}

TEST(SdlTranslate, WindowEvents)
{
    HostSdlInput in = plain_input();
    HostEvent out[2];
    int flags = 0;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    ASSERT_EQ(Host_Sdl_Translate(&in, &e, out, 2, &flags), 1);
    EXPECT_EQ(out[0].kind, HOST_EV_CLOSE);
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    EXPECT_EQ(Host_Sdl_Translate(&in, &e, out, 2, &flags), 0);
    EXPECT_EQ(flags, HOST_SDL_EXPOSED);
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    EXPECT_EQ(Host_Sdl_Translate(&in, &e, out, 2, &flags), 0);
    EXPECT_TRUE(flags & HOST_SDL_RESIZED);
    // The mouse leaving the window is over nothing of the screen.
    e.window.event = SDL_WINDOWEVENT_LEAVE;
    ASSERT_EQ(Host_Sdl_Translate(&in, &e, out, 2, &flags), 1);
    EXPECT_EQ(out[0].kind, HOST_EV_MOVE);
    EXPECT_EQ(out[0].x, -1);
    EXPECT_EQ(out[0].y, -1);
    // Alt+F4 closes the window as on every desktop; F4 alone is a key.
    SDL_Event alt_f4 = key_event(SDLK_F4, KMOD_LALT);
    ASSERT_EQ(Host_Sdl_Translate(&in, &alt_f4, out, 2, &flags), 1);
    EXPECT_EQ(out[0].kind, HOST_EV_CLOSE);
    SDL_Event f4 = key_event(SDLK_F4, KMOD_NONE);
    ASSERT_EQ(Host_Sdl_Translate(&in, &f4, out, 2, &flags), 1);
    EXPECT_EQ(out[0].kind, HOST_EV_KEY);
    EXPECT_EQ(out[0].value, 0x13e);
    SDL_Event q{};
    q.type = SDL_QUIT;
    ASSERT_EQ(Host_Sdl_Translate(&in, &q, out, 2, &flags), 1);
    EXPECT_EQ(out[0].kind, HOST_EV_CLOSE);
}

TEST(HostWindow, StaysHeadlessUnlessAskedAndAllowed)
{
    // Not asked for: no window, whatever the display.
    EXPECT_EQ(Host_Window_Open(), 0);
    EXPECT_STREQ(Host_Window_Headless_Reason(), "no window asked for");
    Host_Window_Enable(1);
    Host_Set_Refresh_Mode(1);
    EXPECT_EQ(Init_Grafik_Mode(), 1); // the screen, without a window
    EXPECT_FALSE(Host_Window_Is_Open());
    EXPECT_STREQ(Host_Window_Headless_Reason(), "refresh mode");
    Host_Set_Refresh_Mode(0);
    {
        testutil::EnvGuard headless("STAHL_EC3_HEADLESS", "1");
        EXPECT_EQ(Host_Window_Open(), 0);
        EXPECT_STREQ(Host_Window_Headless_Reason(), "STAHL_EC3_HEADLESS is set");
    }
    {
        testutil::EnvGuard x11("DISPLAY", nullptr);
        testutil::EnvGuard wayland("WAYLAND_DISPLAY", nullptr);
        EXPECT_EQ(Host_Window_Open(), 0);
        EXPECT_STREQ(Host_Window_Headless_Reason(), "no display (DISPLAY is not set)");
    }
    // Without a window the waits return at once and nothing is shown.
    EXPECT_EQ(Host_Wait_Event(-1), 0);
    EXPECT_EQ(Host_Window_Pump(-1), 0);
    Host_Window_Present();
    EXPECT_EQ(Host_Window_Present_Count(), 0);
}

TEST(HostWindow, CloseRequestAsksTheCloseHandler)
{
    // A close that the handler refuses: the sheet goes on and returns the
    // next click; nothing of the script is lost.
    static int asked = 0;
    asked = 0;
    VYRSetCloseFct([]() -> int {
        asked++;
        return 0;
    });
    Init_Prop_Sheets();
    Define_Prop_Sheet(0, 0, 400, 300, 1, 0, "", 1, 1);
    int b = Add_Single_Button_to_PS(10, 10, 0, 7, "Knopf", nullptr, 0);
    int x1, y1, x2, y2;
    ASSERT_TRUE(Host_Element_Rect(b, &x1, &y1, &x2, &y2));
    Host_Script_Close();
    Host_Script_Press(x1 + 2, y1 + 2, 1);
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    EXPECT_EQ(asked, 1);

    // A close seen by a call that waits only for the mouse is kept for the
    // sheet: Get_Mouse_Event takes the move behind it.
    Host_Script_Close();
    Host_Script_Move(5, 6);
    EXPECT_EQ(Get_Mouse_Event(), 1);
    EXPECT_EQ(M_XPOS, 5);
    Host_Script_Press(x1 + 2, y1 + 2, 1);
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    EXPECT_EQ(asked, 2);
}

TEST(HostMessageBox, WaitsForTheUsersAnswer)
{
    Host_Set_Message_Echo(0);
    Host_Set_Message_Wait(1);
    Init_Grafik_Mode();
    int r0, g0, b0;
    Host_Get_Pixel(640, 512, &r0, &g0, &b0);

    // Keys: Enter takes the default, Esc says no, j and N answer; a key
    // without a meaning leaves the box waiting.
    const struct {
        int key, default_answer, answer;
    } keys[] = {{HOST_KEY_ENTER, 1, 1}, {HOST_KEY_ENTER, 0, 0}, {HOST_KEY_ESC, 1, 0}, {'j', 0, 1}, {'N', 1, 0}};
    for (const auto &k : keys) {
        Init_Message();
        Set_Message_Title("Frage");
        Fill_Message("Daten speichern?");
        Host_Script_Key('x');
        Host_Script_Key(k.key);
        EXPECT_EQ(Answer_is_Yes(k.default_answer), k.answer) << k.key;
        EXPECT_EQ(Host_Script_Pending(), 0);
    }
    // The screen under the box is back.
    int r, g, b;
    Host_Get_Pixel(640, 512, &r, &g, &b);
    EXPECT_EQ(r, r0);
    EXPECT_EQ(g, g0);
    EXPECT_EQ(b, b0);

    // Clicks on the buttons of the same box: a press on "Ja" released beside
    // it counts for nothing, "Nein" pressed and released answers no.
    int jx1, jy1, jx2, jy2, nx1, ny1, nx2, ny2;
    ASSERT_TRUE(Host_Message_Button_Rect(0, &jx1, &jy1, &jx2, &jy2));
    ASSERT_TRUE(Host_Message_Button_Rect(1, &nx1, &ny1, &nx2, &ny2));
    EXPECT_LT(jx2, nx1);
    Host_Script_Press(jx1 + 5, jy1 + 5, 1);
    Host_Script_Release(jx1 - 50, jy1 + 5, 1);
    Host_Script_Click(nx1 + 5, ny1 + 5);
    Init_Message();
    Set_Message_Title("Frage");
    Fill_Message("Daten speichern?");
    EXPECT_EQ(Answer_is_Yes(1), 0);
    EXPECT_EQ(Host_Script_Pending(), 0);

    // A plain box waits for its OK; a user gone takes the defaults.
    Init_Message();
    Fill_Message("Lesefehler");
    EXPECT_EQ(Draw_Message(), 1);
    Init_Message();
    Fill_Message("Daten speichern?");
    EXPECT_EQ(Answer_is_Yes(1), 1);
    EXPECT_EQ(Host_Message_Count(), 8);

    // Refresh mode never waits: the scripted key stays.
    Host_Set_Refresh_Mode(1);
    Host_Script_Key(HOST_KEY_ESC);
    Init_Message();
    Fill_Message("Daten speichern?");
    EXPECT_EQ(Answer_is_Yes(1), 1);
    EXPECT_EQ(Host_Script_Pending(), 1);
}

} } // namespace sdl_test
