// Property sheets: the sheet editor (Edit_Prop_Sheet), the wait for the
// user and how a press, a key, the wheel or a close answers the sheet.
#include "host/sheet/hostsheet.h"
#include "host/sheet/hostsheetint.h"

#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/px/hostpx.h"
#include "host/hostwin.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

using namespace hostsheet;

// --- the sheet editor ---

static int inside(const Element &e, int x, int y) { return x >= e.x1 && x <= e.x2 && y >= e.y1 && y <= e.y2; }

// Topmost active element of the current sheet under x, y of the given
// kinds (a bit per kind).
static Element *hit(int x, int y, unsigned kinds)
{
    std::vector<Element> &elements = sheet_state().elements;
    int depth = current_depth();
    for (size_t i = elements.size(); i-- > 0;) {
        Element &e = elements[i];
        if (e.depth != depth || e.active != 1 || !(kinds & (1u << e.kind)) || !inside(e, x, y))
            continue;
        if (e.kind == EL_MEMBER) {
            Element *r = find(e.reg);
            if (!r || r->active != 1)
                continue;
        }
        return &e;
    }
    return nullptr;
}

#define KIND(k) (1u << (k))

static int screenshot_count = 0;

void hostsheet::reset_screenshots(void) { screenshot_count = 0; }

// With STAHL_EC3_SCREENSHOTS naming a folder, the screen is saved there as
// screen-NNNN.png each time a sheet waits for the user.
void Host_Save_Wait_Screenshot(void)
{
    const char *dir = getenv("STAHL_EC3_SCREENSHOTS");
    if (!dir || !*dir)
        return;
    char path[4096];
    if (snprintf(path, sizeof path, "%s/screen-%04d.png", dir, ++screenshot_count) < (int)sizeof path)
        Host_Save_PNG(path);
}

// The close handler is asked; when it agrees, the run ends here (after
// last_words, when given, and with everything written out). Returns only
// when it refuses.
static void end_run_if_close_agreed(void (*last_words)(void) = nullptr)
{
    if (!Host_Request_Close())
        return;
    if (last_words)
        last_words();
    fflush(nullptr);
    exit(0);
}

// The wait finds no event and nobody is left to click: the window is
// closed (the run ends when the close handler agrees), else the sheet's
// break code or 0.
static int answer_nobody_there(void)
{
    Host_Note_Idle();
    M_LEFT = M_RIGHT = 0;
    if (Host_Get_Close_Fct())
        end_run_if_close_agreed([] {
            // Whoever started the run learns why it ended.
            fprintf(stderr, "host: nobody is at the screen (%s) - the run ends without saving\n",
                    Host_Window_Is_Open() ? "the wait for the user ran out" : Host_Window_Headless_Reason());
        });
    Sheet *s = current_sheet();
    return s && s->has_break ? s->break_code : 0;
}

// A click on an element of the sheet: its code, after a toggle has turned,
// a register shown its new choice or a field been edited; none for a help
// key (its topic is shown and the wait goes on).
static std::optional<int> answer_element_press(Element *e)
{
    switch (e->kind) {
    case EL_TOGGLE:
        if (e->state)
            *e->state = !*e->state;
        draw_element(*e);
        return e->code;
    case EL_HELP:
        Helpview(e->topic.c_str());
        return std::nullopt;
    case EL_MEMBER: {
        Element *r = find(e->reg);
        if (r) {
            r->reg = e->code;
            // Every tab of the register shows the new choice at once.
            for (const Element &m : sheet_state().elements)
                if (m.kind == EL_MEMBER && m.reg == r->handle)
                    draw_element(m);
            Host_Window_Present();
        }
        return e->code;
    }
    case EL_TEXT: {
        int code = e->code;
        edit_text_field(e, M_XPOS);
        return code;
    }
    case EL_FLOAT: {
        int code = e->code;
        edit_float_field(e);
        return code;
    }
    default:
        return e->code;
    }
}

// A mouse button pressed: the code it answers the sheet with, or none when
// the wait goes on (a slider moved, the sheet dragged, a click outside a
// sheet that takes none).
static std::optional<int> answer_press(Sheet *s, const HostEvent &ev)
{
    int x = ev.x, y = ev.y;
    if (x < s->x1 || x > s->x2 || y < s->y1 || y > s->y2) {
        if (s->has_outside)
            return s->outside_code;
        return std::nullopt;
    }
    if (ev.value == 1 && press_on_slider(x, y))
        return std::nullopt;
    if (ev.value == 2) {
        Element *e = hit(x, y, KIND(EL_ESCAPE));
        if (e)
            return e->code;
        return std::nullopt;
    }
    Element *e = hit(x, y,
                     KIND(EL_BUTTON) | KIND(EL_TOGGLE) | KIND(EL_HELP) | KIND(EL_MEMBER) | KIND(EL_TEXT) |
                         KIND(EL_FLOAT) | KIND(EL_ESCAPE));
    if (!e) {
        (void)drag_sheet(s, x, y); // the title band moves the sheet
        return std::nullopt;
    }
    return answer_element_press(e);
}

// Ctrl+PgDn or Ctrl+PgUp: the next or the previous tab of the sheet's first
// active register chosen, as a click on it does (from the last to the first
// and back round); none without a register.
static std::optional<int> answer_page_key(int key)
{
    std::vector<Element> &elements = sheet_state().elements;
    const int depth = current_depth();
    for (Element &r : elements) {
        if (r.depth != depth || r.kind != EL_REGISTER || r.active != 1)
            continue;
        std::vector<Element *> tabs;
        for (Element &m : elements)
            if (m.kind == EL_MEMBER && m.reg == r.handle && m.active == 1)
                tabs.push_back(&m);
        if (tabs.empty())
            return std::nullopt;
        std::sort(tabs.begin(), tabs.end(), [](const Element *a, const Element *b) { return a->x1 < b->x1; });
        size_t at = 0;
        while (at < tabs.size() && tabs[at]->code != r.reg)
            at++;
        const size_t n = tabs.size();
        const size_t to = at == n ? 0 : key == HOST_KEY_CTRL_PGDN ? (at + 1) % n : (at + n - 1) % n;
        getkey();
        return answer_element_press(tabs[to]);
    }
    return std::nullopt;
}

// A key pressed: Enter and Esc answer with the sheet's ok and break codes,
// F1 shows the sheet's first help topic (without one, it answers with the
// sheet's help code), an escape region under the mouse takes any other key;
// none when the wait goes on.
static std::optional<int> answer_key(Sheet *s, const HostEvent &ev)
{
    LAST_SHEET_EDIT_KEY = ev.value;
    if (ev.value == HOST_KEY_ENTER && s->has_ok) {
        getkey();
        return s->ok_code;
    }
    if (ev.value == HOST_KEY_ESC && s->has_break) {
        getkey();
        return s->break_code;
    }
    if (ev.value == HOST_KEY_CTRL_HOME) { // the window back at the sheet's top, the tabs in view
        (void)Host_Window_Show_Rect(0, 0, 0, 0);
        // and every scrolled area of the sheet back at its own top
        const int depth = current_depth();
        for (Element &a : sheet_state().elements)
            if (a.kind == EL_SCROLL && a.depth == depth && a.active == 1 && (a.ox != 0 || a.oy != 0))
                scroll_area_home(&a);
    }
    if (ev.value == HOST_KEY_CTRL_PGDN || ev.value == HOST_KEY_CTRL_PGUP)
        if (const std::optional<int> code = answer_page_key(ev.value))
            return code;
    if (ev.value == HOST_KEY_F1) {
        // F1 shows the topic of the sheet's first help key.
        int depth = current_depth();
        const Element *help = nullptr;
        for (const Element &h : sheet_state().elements)
            if (h.depth == depth && h.kind == EL_HELP && h.active == 1) {
                help = &h;
                break;
            }
        if (help) {
            getkey();
            Helpview(help->topic.c_str());
            return std::nullopt;
        }
        if (s->has_help) { // the caller's help for what the sheet shows
            getkey();
            return s->help_code;
        }
    }
    Element *e = hit(M_XPOS, M_YPOS, KIND(EL_ESCAPE));
    if (e)
        return e->code;
    const int depth = current_depth();
    for (const Element &a : sheet_state().elements)
        if (a.kind == EL_ESCAPE && a.depth == depth && a.active == 1 && a.takes_keys)
            return a.code;
    getkey(); // nobody takes it
    return std::nullopt;
}

// The mouse wheel turned: an escape region under the mouse answers with its
// code, a scrolled area scrolls and the wait goes on.
static std::optional<int> answer_wheel(const HostEvent &ev)
{
    Element *e = hit(ev.x, ev.y, KIND(EL_ESCAPE));
    if (e)
        return e->code;
    Element *a = hit(ev.x, ev.y, KIND(EL_SCROLL));
    if (a && a->vslider) {
        scroll_area(a, ev.value);
        M_SCROLL = 0;
    }
    return std::nullopt;
}

// One event for the sheet: the code it answers with, or none when the wait
// goes on.
static std::optional<int> answer_event(Sheet *s, const HostEvent &ev)
{
    switch (ev.kind) {
    case HOST_EV_PRESS:
        return answer_press(s, ev);
    case HOST_EV_MOVE: {
        Element *e = hit(ev.x, ev.y, KIND(EL_ESCAPE));
        if (e && e->mouse_move)
            return e->code;
        return std::nullopt;
    }
    case HOST_EV_KEY:
        return answer_key(s, ev);
    case HOST_EV_SHEET_MOVE:
        relocate_sheet(s, ev.x, ev.y);
        return std::nullopt;
    case HOST_EV_CLOSE:
        return std::nullopt; // a close request now, answered at the top of the loop
    case HOST_EV_WHEEL:
        return answer_wheel(ev);
    default:
        return std::nullopt;
    }
}

int Host_Answer_Close_Request(void)
{
    (void)Host_Peek_Event(nullptr); // a close at the head of the queue becomes the request
    if (!Host_Get_Close_Fct()) // the request stays for the sheet editor
        return Host_Close_Requested() ? 2 : 0;
    if (!Host_Take_Close_Request())
        return 0;
    end_run_if_close_agreed();
    Host_Window_Present();
    return 1;
}

int Edit_Prop_Sheet(void)
{
    Sheet *s = current_sheet();
    if (!s)
        return 0;
    Host_Save_Wait_Screenshot();
    // Keys pressed before this wait that nobody took are gone: they belonged
    // to what had the focus then.
    Host_Drop_Pending_Keys();
    Host_Note_Sheet_Waiting(); // a press from now on is the person's next
    for (;;) {
        const SheetState &st = sheet_state();
        if (st.call_always && st.call_always_on)
            st.call_always();
        if (st.call_sometimes)
            st.call_sometimes();
        s = current_sheet();
        if (!s)
            return 0;
        if (Host_Take_Close_Request()) {
            // The user closed the window: the close handler decides.
            if (Host_Get_Close_Fct()) {
                end_run_if_close_agreed();
                s = current_sheet();
                if (!s)
                    return 0;
                Host_Window_Present();
                continue; // not closed: the work goes on
            }
            return s->has_break ? s->break_code : 0;
        }
        HostEvent ev;
        Host_Wait_Event(-1);
        if (!Host_Next_Event(&ev))
            return answer_nobody_there();
        Host_Apply_Event(&ev);
        if (const std::optional<int> code = answer_event(s, ev))
            return *code;
    }
}
