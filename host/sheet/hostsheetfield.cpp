// Property sheets: the editors of text and number fields (one line with its
// caret, selection and the clipboard, from the events that follow the click
// or Tab) and what an edit left out (characters the code page lacks, a paste
// or typing beyond the field's length).
#include "host/sheet/hostsheet.h"
#include "host/sheet/hostsheetint.h"

#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/hostnum.h"
#include "host/px/hostpx.h"
#include "host/hosttext.h"
#include "host/hostwin.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace hostsheet;

// --- field editors ---

// Where an edit shows its text: the field's frame, the text's baseline start
// and font, and where the click that opened it was (-1: no click).
struct EditBox {
    int x1, y1, x2, y2;
    int tx, ty, font;
    int click_x;
};

static int short_edit_scroll = 0;
static int short_edit_float_refused = 0;
static std::string short_edit_float_refused_text; // the text it refused
static int pasted_cut = 0; // characters a paste could not put into its field
static int typed_over = 0, said_typed = 0, full_limit = 0; // typed into a full field, of that size
static HostLeftOutFct left_out_fct = nullptr;
static int said_dropped = 0, said_cut = 0; // left out and said (or thrown away)
static HostPasteRest paste_rest{}; // a pasted table's values after the first, not said yet
static int next_box_set = 0;
static EditBox next_box{};

// The key that ended the last edit of a field (Host_Field_Exit_Key).
static int field_exit_key = 0;

void hostsheet::reset_field_editors(void)
{
    field_exit_key = 0;
    short_edit_scroll = 0;
    short_edit_float_refused = 0;
    short_edit_float_refused_text.clear();
    pasted_cut = 0;
    typed_over = said_typed = full_limit = 0;
    left_out_fct = nullptr;
    said_dropped = said_cut = 0;
    paste_rest = HostPasteRest{};
    next_box_set = 0;
    next_box = EditBox{};
}

void Set_Short_Edit_Box(int x1, int y1, int x2, int y2, int tx, int ty, int font, int click_x)
{
    next_box = {x1, y1, x2, y2, tx, ty, font, click_x};
    next_box_set = 1;
}

// The box of the edit starting now: the one set for it, else the default.
static EditBox take_box(const EditBox &fallback)
{
    EditBox b = next_box_set ? next_box : fallback;
    next_box_set = 0;
    return b;
}

// One line being edited: the text, the caret and the other end of the
// selection (the selection is the span between them), at most limit bytes.
struct LineEdit {
    std::string text;
    size_t caret = 0, anchor = 0;
    size_t limit = 0;
    int shift = 0; // pixels the text is moved left to keep the caret in view
};

static int text_width(const std::string &s, size_t n)
{
    if (n == 0)
        return 0;
    int x1, y1, x2, y2;
    pxQTxX(s.c_str(), (int)n, &x1, &y1, &x2, &y2);
    return x2 - x1;
}

// The caret position nearest to screen column x (the font current).
static size_t caret_at(const LineEdit &ed, const EditBox &b, int x)
{
    size_t best = 0;
    int best_d = 1 << 30;
    for (size_t k = 0; k <= ed.text.size(); k++) {
        int d = std::abs(b.tx - ed.shift + text_width(ed.text, k) - x);
        if (d < best_d) {
            best_d = d;
            best = k;
        }
    }
    return best;
}

static void show_edit(const EditBox *b, LineEdit &ed)
{
    if (!b || !Host_Window_Is_Open())
        return;
    int fg = pxQFgc();
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    Pop_RFont(b->font);
    const int inner = b->x2 - b->tx - 3;
    const int cx = text_width(ed.text, ed.caret);
    if (cx - ed.shift > inner)
        ed.shift = cx - inner;
    if (cx - ed.shift < 0)
        ed.shift = cx;
    pxView(b->x1, b->y1, b->x2, b->y2);
    pxFgc(WHITE_CI);
    pxRect(b->x1, b->y1, b->x2, b->y2);
    pxFgc(BLACK_CI);
    pxLine(b->x1, b->y1, b->x2, b->y1);
    pxLine(b->x1, b->y2, b->x2, b->y2);
    pxLine(b->x1, b->y1, b->x1, b->y2);
    pxLine(b->x2, b->y1, b->x2, b->y2);
    pxView(b->x1 + 1, b->y1 + 1, b->x2 - 1, b->y2 - 1);
    if (ed.anchor != ed.caret) {
        static int selection_ci = -1;
        if (selection_ci < 0)
            selection_ci = Nearest_RGB_Color(153, 201, 255);
        const size_t a = std::min(ed.anchor, ed.caret), e = std::max(ed.anchor, ed.caret);
        pxFgc(selection_ci);
        pxRect(b->tx - ed.shift + text_width(ed.text, a), b->y1 + 2, b->tx - ed.shift + text_width(ed.text, e),
               b->y2 - 2);
    }
    pxFgc(BLACK_CI);
    pxText(b->tx - ed.shift, b->ty, ed.text.c_str(), -1);
    pxLine(b->tx - ed.shift + cx, b->y1 + 2, b->tx - ed.shift + cx, b->y2 - 2);
    Push_RFont();
    pxView(vx1, vy1, vx2, vy2);
    pxFgc(fg);
    Host_Window_Present();
}

static void delete_selection(LineEdit &ed)
{
    const size_t a = std::min(ed.anchor, ed.caret), e = std::max(ed.anchor, ed.caret);
    ed.text.erase(a, e - a);
    ed.caret = ed.anchor = a;
}

static void insert_text(LineEdit &ed, const char *s, size_t n)
{
    delete_selection(ed);
    n = std::min(n, ed.limit > ed.text.size() ? ed.limit - ed.text.size() : 0);
    ed.text.insert(ed.caret, s, n);
    ed.caret += n;
    ed.anchor = ed.caret;
}

static void copy_selection(const LineEdit &ed)
{
    const size_t a = std::min(ed.anchor, ed.caret), e = std::max(ed.anchor, ed.caret);
    if (a != e)
        VYRSetClipboardText(ed.text.substr(a, e - a).c_str());
}

// The cells of a pasted table after the first (clip[0..len) is the first),
// noted to be said: one field takes one value.
static void note_paste_rest(const char *clip, size_t len)
{
    int cells = 0, lines = 0, line_has_value = 0, cell_has_value = 0, first_has_value = 0;
    for (const char *p = clip;; p++) {
        if (p == clip + len) // clip[0..len) lies within the first cell
            first_has_value = cell_has_value;
        const char c = *p;
        if (c == '\t' || c == '\n' || c == '\r' || c == 0) {
            cells += cell_has_value;
            line_has_value |= cell_has_value;
            cell_has_value = 0;
            if (c != '\t') {
                lines += line_has_value;
                line_has_value = 0;
            }
            if (c == 0)
                break;
        } else if (c != ' ') {
            cell_has_value = 1;
        }
    }
    const int values = cells - first_has_value;
    if (values <= 0)
        return;
    // values adds up what the edit's pastes left out (as the cut characters
    // do); lines and first describe the clipboard as last pasted.
    paste_rest.values += values;
    paste_rest.lines = lines;
    std::snprintf(paste_rest.first, sizeof paste_rest.first, "%.*s",
                  (int)std::min(len, sizeof paste_rest.first - 1), clip);
}

// One key of the edit: the caret moves, Shift with a move selects, Ctrl+A
// selects all, Ctrl+C, Ctrl+X and Ctrl+V copy, cut and paste, Del and
// Backspace take the selection or one character, printable keys replace
// the selection. Returns 1 when the key was the edit's.
static int edit_key(LineEdit &ed, int k)
{
    const size_t end = ed.text.size();
    switch (k) {
    case HOST_KEY_LEFT:
    case HOST_KEY_RIGHT:
        if (ed.anchor != ed.caret) // a selection: the caret to its side
            ed.caret = k == HOST_KEY_LEFT ? std::min(ed.anchor, ed.caret) : std::max(ed.anchor, ed.caret);
        else if (k == HOST_KEY_LEFT)
            ed.caret -= ed.caret > 0;
        else
            ed.caret += ed.caret < end;
        ed.anchor = ed.caret;
        return 1;
    case HOST_KEY_HOME:
    case HOST_KEY_CTRL_HOME:
        ed.caret = ed.anchor = 0;
        return 1;
    case HOST_KEY_END:
    case HOST_KEY_CTRL_END:
        ed.caret = ed.anchor = end;
        return 1;
    case HOST_KEY_SHIFT_LEFT:
        ed.caret -= ed.caret > 0;
        return 1;
    case HOST_KEY_SHIFT_RIGHT:
        ed.caret += ed.caret < end;
        return 1;
    case HOST_KEY_SHIFT_HOME:
        ed.caret = 0;
        return 1;
    case HOST_KEY_SHIFT_END:
        ed.caret = end;
        return 1;
    case 1: // Ctrl+A
        ed.anchor = 0;
        ed.caret = end;
        return 1;
    case 3: // Ctrl+C
        copy_selection(ed);
        return 1;
    case 24: // Ctrl+X
        copy_selection(ed);
        delete_selection(ed);
        return 1;
    case 22: { // Ctrl+V: the clipboard's first line; an empty one changes nothing
        char clip[4096];
        int n = std::clamp(VYRGetClipboardText(clip, (int)sizeof clip), 0, (int)sizeof clip - 1);
        clip[n] = 0;
        size_t len = 0;
        while (clip[len] && clip[len] != '\n' && clip[len] != '\r' && (unsigned char)clip[len] >= 32)
            len++;
        note_paste_rest(clip, len);
        if (len == 0)
            return 1;
        const size_t selected = std::max(ed.anchor, ed.caret) - std::min(ed.anchor, ed.caret);
        const size_t room = ed.limit + selected > ed.text.size() ? ed.limit + selected - ed.text.size() : 0;
        if (len > room)
            pasted_cut += (int)(len - room); // the field takes no more: the sheet says so
        insert_text(ed, clip, len);
        return 1;
    }
    case HOST_KEY_BACKSPACE:
    case HOST_KEY_DEL:
        if (ed.anchor != ed.caret)
            delete_selection(ed);
        else if (k == HOST_KEY_BACKSPACE && ed.caret > 0)
            ed.text.erase(--ed.caret, 1);
        else if (k == HOST_KEY_DEL && ed.caret < end)
            ed.text.erase(ed.caret, 1);
        ed.anchor = ed.caret;
        return 1;
    case HOST_KEY_NOT_IN_CODE_PAGE: // refused, and said once the keys typed with it are in
        Host_Count_Dropped_Character();
        return 0;
    default:
        if (k >= 32 && k < 256 && k != 127) {
            if (ed.anchor == ed.caret && ed.text.size() >= ed.limit) {
                typed_over++; // the field is full: said, as a paste's end is
                full_limit = (int)ed.limit;
                return 0;
            }
            const char c = (char)k;
            insert_text(ed, &c, 1);
            return 1;
        }
        return 0;
    }
}

// A left press in the box: the caret to it, and while the button is held
// the selection follows the mouse.
static void edit_press(LineEdit &ed, const EditBox *b)
{
    Pop_RFont(b->font);
    ed.caret = ed.anchor = caret_at(ed, *b, M_XPOS);
    Push_RFont();
    show_edit(b, ed);
    while (M_LEFT) {
        HostEvent ev;
        Host_Wait_Event(-1);
        if (!Host_Peek_Event(&ev)) {
            M_LEFT = 0;
            break;
        }
        if (ev.kind != HOST_EV_MOVE && ev.kind != HOST_EV_RELEASE) {
            if (ev.kind == HOST_EV_KEY) { // keys wait until the button is up
                Host_Next_Event(&ev);
                Host_Apply_Event(&ev);
                continue;
            }
            break;
        }
        Host_Next_Event(&ev);
        Host_Apply_Event(&ev);
        Pop_RFont(b->font);
        ed.caret = caret_at(ed, *b, M_XPOS);
        Push_RFont();
        show_edit(b, ed);
    }
}

enum { EDIT_ENTER = 0, EDIT_TAB = 1, EDIT_BACK_TAB = 2 };

// What an edit left out (typed characters the code page lacks, the end of a
// paste too long for the field) and has not said yet: the edit says it as
// soon as it has taken what was typed or pasted with it (no input waiting),
// or when it ends and keeps its text; an edit left with Esc says nothing.
struct LeftOut {
    const EditBox *b;
    LineEdit *ed;

    void tell()
    {
        if (Host_Tell_Left_Out())
            show_edit(b, *ed); // the box is gone: the edit is shown again
    }
};

// Runs the edit of ed from the events that follow; returns EDIT_TAB for
// Tab, EDIT_BACK_TAB for Shift+Tab, else EDIT_ENTER; *cancel is set for Esc.
// A left press outside the box, or any other event, ends it as Enter does
// and stays for the caller.
static int run_edit_events(LineEdit &ed, int *cancel, const EditBox *b, LeftOut &left_out)
{
    *cancel = 0;
    // A field opened by Tab below the window's edge comes into view.
    if (b)
        Host_Window_Show_Rect(b->x1, b->y1, b->x2, b->y2);
    show_edit(b, ed);
    for (;;) {
        if (!Host_Wait_Event(0))
            left_out.tell(); // all that came with it is in the field
        Host_Wait_Event(-1);
        HostEvent ev;
        if (Host_Peek_Event(&ev) && (ev.kind == HOST_EV_RELEASE || ev.kind == HOST_EV_MOVE)) {
            // The release of the click that opened the field comes first.
            Host_Next_Event(&ev);
            Host_Apply_Event(&ev);
            continue;
        }
        if (b && Host_Peek_Event(&ev) && ev.kind == HOST_EV_PRESS && ev.value == 1 && ev.x >= b->x1 &&
            ev.x <= b->x2 && ev.y >= b->y1 && ev.y <= b->y2) {
            Host_Next_Event(&ev);
            Host_Apply_Event(&ev);
            edit_press(ed, b);
            continue;
        }
        int k = hitkey();
        if (k < 0)
            return (field_exit_key = 0), EDIT_ENTER;
        // The page keys end the edit as a click elsewhere does and stay for
        // the sheet, which turns the page once the value is taken.
        if (k == HOST_KEY_CTRL_PGDN || k == HOST_KEY_CTRL_PGUP)
            return (field_exit_key = k), EDIT_ENTER;
        getkey();
        if (k == HOST_KEY_ENTER || k == HOST_KEY_TAB || k == HOST_KEY_SHIFT_TAB || k == HOST_KEY_UP ||
            k == HOST_KEY_DOWN || k == HOST_KEY_ESC)
            field_exit_key = k;
        if (k == HOST_KEY_ENTER)
            return EDIT_ENTER;
        if (k == HOST_KEY_TAB)
            return EDIT_TAB;
        if (k == HOST_KEY_SHIFT_TAB)
            return EDIT_BACK_TAB;
        if (k == HOST_KEY_UP || k == HOST_KEY_DOWN) // ends the edit; the caller reads the key
            return (LAST_SHEET_EDIT_KEY = k), EDIT_ENTER;
        if (k == HOST_KEY_ESC) {
            *cancel = 1;
            return EDIT_ENTER;
        }
        if (edit_key(ed, k))
            show_edit(b, ed);
    }
}

static int run_edit(LineEdit &ed, int *cancel, const EditBox *b)
{
    LeftOut left_out{b, &ed};
    const int r = run_edit_events(ed, cancel, b, left_out);
    if (*cancel)
        Host_Forget_Left_Out(); // thrown away with the edit
    else
        left_out.tell();
    return r;
}

// The edit of a text: it starts with the text, the caret where the user
// clicked or, without a click, at the end with the whole text selected.
static LineEdit start_edit(const std::string &text, size_t limit, const EditBox &b)
{
    LineEdit ed;
    ed.text = text.substr(0, limit);
    ed.limit = limit;
    ed.caret = ed.anchor = ed.text.size();
    if (b.click_x >= 0) {
        Pop_RFont(b.font);
        ed.caret = ed.anchor = caret_at(ed, b, b.click_x);
        Push_RFont();
    } else {
        ed.anchor = 0;
    }
    return ed;
}

int Short_Edit_Text(int x, int y, char *buffer, int visible, int)
{
    EditBox box = take_box({x, y, x + std::max(1, visible) * 8 + 6, y + 19, x + 3, y + 15, 0, -1});
    // The buffer holds the visible width, or the length given for scrolling.
    int limit = short_edit_scroll > 0 ? short_edit_scroll : visible;
    short_edit_scroll = 0;
    std::string old = buffer ? std::string(buffer, strnlen(buffer, (size_t)std::max(limit, 0))) : std::string();
    LineEdit ed = start_edit(old, (size_t)std::max(limit, 0), box);
    int cancel;
    int r = run_edit(ed, &cancel, &box);
    if (buffer && !cancel && limit >= 0 && ed.text != old)
        memcpy(buffer, ed.text.c_str(), ed.text.size() + 1);
    return r;
}

// With a window the field shows its value again once the edit is over.
static void redraw_field(const Element *e)
{
    if (!Host_Window_Is_Open())
        return;
    draw_element(*e);
    Host_Window_Present();
}

int Host_Field_Exit_Key(void)
{
    return field_exit_key;
}

int Host_Open_Text_Field(int handle)
{
    Element *e = find(handle);
    if (!e || e->kind != EL_TEXT || e->depth != current_depth() || e->active != 1)
        return -1;
    (void)edit_text_field(e, -1);
    return e->code;
}

int hostsheet::edit_text_field(Element *e, int click_x)
{
    EditBox box = {e->x1, e->y1, e->x2, e->y2, e->x1 + 3, e->y2 - 4, 0, click_x};
    const int limit = std::max(0, e->max_length);
    std::string old = e->buffer ? std::string(e->buffer, strnlen(e->buffer, (size_t)limit)) : std::string();
    LineEdit ed = start_edit(old, (size_t)limit, box);
    int cancel;
    int r = run_edit(ed, &cancel, &box);
    if (e->buffer && e->size > 0 && !cancel && ed.text != old)
        Host_Copy_Text(e->buffer, ed.text.c_str(), e->size);
    redraw_field(e);
    return r;
}

// The text of a number field as a value: the blanks around it ignored, one
// decimal point or comma, at most an exponent (Is_Decimal_Number_Word).
// HOST_FLOAT_TAKEN with *v set, HOST_FLOAT_NO_NUMBER for a text that is no
// number, HOST_FLOAT_OUT_OF_RANGE for one beyond ±HOST_FIELD_NUMBER_LIMIT,
// HOST_FLOAT_TOO_SMALL for one too close to 0 for a double.
static int parse_number(const std::string &s, double *v)
{
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return HOST_FLOAT_NO_NUMBER;
    const std::string t = s.substr(first, s.find_last_not_of(' ') - first + 1);
    double d = 0.0;
    switch (Read_Decimal_Number_Word(t.c_str(), 1, &d)) {
    case DECIMAL_WORD_NONE:
        return HOST_FLOAT_NO_NUMBER;
    case DECIMAL_WORD_TOO_LARGE:
        return HOST_FLOAT_OUT_OF_RANGE; // digits beyond a double's range are out of the field's too
    case DECIMAL_WORD_TOO_SMALL:
        return HOST_FLOAT_TOO_SMALL;
    default:
        break;
    }
    if (std::fabs(d) > HOST_FIELD_NUMBER_LIMIT)
        return HOST_FLOAT_OUT_OF_RANGE;
    // "-0" is zero: the field shows 0.00, never "-0.00".
    *v = d == 0.0 ? 0.0 : d;
    return HOST_FLOAT_TAKEN;
}

// The value as its field shows it, without the blanks a width puts before it.
static std::string number_text(const char *format, double value)
{
    char shown[128];
    if (snprintf(shown, sizeof shown, format && *format ? format : "%g", value) < 0)
        shown[0] = 0;
    const char *p = shown;
    while (*p == ' ')
        p++;
    return p;
}

enum { NUMBER_EDIT_LIMIT = 40 };

// Edits a number; the value changes only when the text was changed and
// reads as a number (else *refused is set).
static int edit_number(const EditBox &box, const char *format, double *value, int *refused)
{
    *refused = 0;
    const std::string old = value ? number_text(format, *value) : std::string();
    LineEdit ed = start_edit(old, NUMBER_EDIT_LIMIT, box);
    int cancel;
    int r = run_edit(ed, &cancel, &box);
    double v;
    if (value && !cancel && ed.text != old) {
        *refused = parse_number(ed.text, &v);
        if (*refused == HOST_FLOAT_TAKEN)
            *value = v;
        else
            short_edit_float_refused_text = ed.text;
    }
    return r;
}

int Short_Edit_Float(int x, int y, const char *format, double *value)
{
    EditBox box = take_box({x, y, x + 88, y + 19, x + 3, y + 15, 0, -1});
    return edit_number(box, format, value, &short_edit_float_refused);
}

int Host_Short_Edit_Float_Refused(void) { return short_edit_float_refused; }
const char *Host_Short_Edit_Float_Refused_Text(void)
{
    return short_edit_float_refused ? short_edit_float_refused_text.c_str() : "";
}
void Host_Set_Left_Out_Fct(HostLeftOutFct fct) { left_out_fct = fct; }
void Host_Count_Pasted_Cut(int n) { pasted_cut += n > 0 ? n : 0; }

int Host_Tell_Left_Out(void)
{
    const int d = Host_Dropped_Character_Count() - said_dropped, c = pasted_cut - said_cut,
              t = typed_over - said_typed;
    const HostPasteRest rest = paste_rest;
    Host_Forget_Left_Out();
    if ((d <= 0 && c <= 0 && t <= 0 && rest.values <= 0) || !left_out_fct)
        return 0;
    left_out_fct(d > 0 ? d : 0, c > 0 ? c : 0, t > 0 ? t : 0, full_limit, &rest);
    return 1;
}

void Host_Forget_Left_Out(void)
{
    said_dropped = Host_Dropped_Character_Count();
    said_cut = pasted_cut;
    said_typed = typed_over;
    paste_rest = HostPasteRest{};
}

void Set_Short_Edit_Text_Scrollmode(int max_length) { short_edit_scroll = max_length; }

void hostsheet::edit_float_field(Element *e)
{
    EditBox box = {e->x1, e->y1, e->x2, e->y2, e->x1 + 3, e->y2 - 4, 0, M_XPOS};
    double v = e->value ? *e->value : 0.0;
    int refused;
    (void)edit_number(box, e->format.c_str(), &v, &refused);
    if (e->value && v != *e->value) {
        if (e->has_range)
            v = std::clamp(v, e->min, e->max);
        *e->value = v;
    }
    redraw_field(e);
}
