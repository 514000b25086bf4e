// Multi-line text areas: wrapping and drawing, the caret and selection, and
// the modal editor that runs between a click in the box and one outside it.
#include "kvixextr/widgets/vatext.h"

#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "host/hosttext.h"
#include "kvixextr/widgets/viewarea.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

// The code wraps a caller's buffer into a table of line starts, draws the visible lines, and runs
// a modal loop that edits the buffer in place. run_editor copies the item's box, colours and text
// into its TextAreaState, makes that state the edited one, and sends mouse and keys to drag, the
// menu or Text_Area_Key. Draw_Text_Area_Text is the only place that rebuilds the line table, so
// after a change to the text a redraw has to come before code that looks up the caret's line.
// Functions given a null state work on the edited one.
static TextAreaState *edited = nullptr;
// The key that ended the last editing, for the sheet of the area.
static int exit_key = 0;
// The editor's runs in this run of the program (Text_Area_Runs).
static int runs = 0;
// Compared with what getkey returns; like Esc it ends the editing, while 13 (Enter) is inserted as
// a newline.
static const int CTRL_ENTER = 10;
static int caret_ci = -1, selection_ci = -1, fill_bar_ci = -1, line_bar_ci = -1;

enum { CLIPBOARD_LIMIT = 5000 };

// The four indices are looked up together, so caret_ci alone shows whether that has happened.
// Reset_View_Area_Text_State sets them back to -1 and the next drawing looks them up again.
static void look_up_colours(void)
{
    if (caret_ci >= 0)
        return;
    caret_ci = Nearest_RGB_Color(0, 0, 255);
    selection_ci = Nearest_RGB_Color(153, 180, 209);
    fill_bar_ci = Nearest_RGB_Color(255, 140, 140);
    line_bar_ci = Nearest_RGB_Color(88, 199, 143);
}

// Only forgets the edited state and does not free it; the state belongs to its item and goes with
// Free_Text_Area_State.
void Reset_View_Area_Text_State(void)
{
    edited = nullptr;
    exit_key = 0;
    runs = 0;
    caret_ci = selection_ci = fill_bar_ci = line_bar_ci = -1;
}

TextAreaState *Edited_Text_Area(void) { return edited; }

TextAreaState *New_Text_Area_State(char *buffer, int size)
{
    TextAreaState *st = new (std::nothrow) TextAreaState{};
    if (!st)
        return nullptr;
    st->lines = (char **)std::calloc(TEXT_AREA_LINES_START, sizeof(char *));
    if (!st->lines) {
        delete st;
        return nullptr;
    }
    st->capacity = TEXT_AREA_LINES_START;
    st->font = TEXT_AREA_DEFAULT_FONT;
    st->size = size;
    st->buffer = buffer;
    st->caret = buffer;
    st->length = buffer ? (int)std::strlen(buffer) : 0;
    return st;
}

// Frees the line table and the state but not the text buffer, which stays with the caller. The
// edited pointer is cleared first so that it cannot point to freed memory. Null is accepted.
void Free_Text_Area_State(TextAreaState *st)
{
    if (!st)
        return;
    if (st == edited)
        edited = nullptr;
    std::free(st->lines);
    delete st;
}

// Width of the first n characters of text in the current font; fixed pitch
// while a text area of font 0 is edited.
static int prefix_width(const char *text, int n)
{
    if (n <= 0)
        return 0;
    // The font looked at is that of the edited state, whichever text is being measured. Ten
    // characters give 8 * 10 - 3 = 77 pixels, the gap after the last one left out.
    if (edited && edited->font == 0)
        return 8 * n - 3;
    int x1, y1, x2, y2;
    pxQTxX(text, n, &x1, &y1, &x2, &y2);
    return x2 - x1;
}

// The order of the two ends does not matter here; a null end or two equal ends count as no
// selection.
static int has_selection(const TextAreaState *st)
{
    return st->sel_start && st->sel_end && st->sel_start != st->sel_end;
}

// Appends a line start; the table grows fourfold when full. 0 when memory is
// short (the text is then drawn only as far as the table reaches).
static int add_line(TextAreaState *st, char *q)
{
    if (st->count >= st->capacity) {
        // The result goes to a separate pointer first, so a failed realloc leaves the old table in
        // use. From 50 entries the table goes to 200, then 800.
        char **t = (char **)std::realloc(st->lines, sizeof(char *) * (size_t)st->capacity * 4);
        if (!t)
            return 0;
        st->lines = t;
        st->capacity *= 4;
    }
    st->lines[st->count++] = q;
    return 1;
}

// Length of the line starting at q (with its newline) wrapped at width w.
static int wrap_line(const char *q, int w)
{
    // The first three tests handle lines of one character, since the loop below looks at q[t + 1]
    // from t = 1 on. An empty text must be caught by the caller. Each return is at least 1, which
    // keeps the caller's loop moving.
    if (*q == '\n')
        return 1;
    if (q[1] == '\n')
        return 2;
    if (q[1] == 0)
        return 1;
    for (int t = 1;; t++) {
        // With room for five characters, "ab cdef" gets too wide at t = 6. The search back finds
        // the space at index 2 and returns 3, so the line is "ab " and the space stays at its end.
        // A word without a space is cut after t characters.
        if (prefix_width(q, t) > w) {
            for (int j = t; j >= 1; j--)
                if (q[j] == ' ')
                    return j + 1;
            return t;
        }
        // The look one character ahead takes a final character together with its newline, or with
        // the end of the text, without measuring it. Such a line can be one character wider than
        // w.
        if (q[t + 1] == '\n')
            return t + 2;
        if (q[t + 1] == 0)
            return t + 1;
    }
}

// The new clipping is the overlap with the one in force, so drawing can only be narrowed, not
// extended beyond the area's view.
static void intersect_view(int x1, int y1, int x2, int y2)
{
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(std::max(x1, vx1), std::max(y1, vy1), std::min(x2, vx2), std::min(y2, vy2));
}

// Fills the box, then wraps the whole text from the buffer start, because caret and scrolling need
// the starts of hidden lines too. Only lines first to first + span are drawn. Colour and view are
// put back at the end.
void Draw_Text_Area_Text(ViewAreaItem *item, int x1, int y1, int x2, int y2)
{
    TextAreaState *st = item ? item->text_area : nullptr;
    if (!st || !st->buffer)
        return;
    look_up_colours();
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    int colour = pxQFgc();
    intersect_view(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    pxFgc(item->aux);
    pxRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    // Number of further lines below the first visible one: a box 162 pixels high gives (162 - 22)
    // / 14 = 10, so eleven lines are shown.
    st->span = (y2 - y1 - 22) / TEXT_AREA_PITCH;
    Pop_RFont(st->font);
    int w = x2 - x1 - 20;
    int base = y1 + 16;
    st->count = 0;
    char *q = st->buffer;
    for (int k = 0;; k++) {
        // The entry is added before the test for the end, so the table closes with the position of
        // the terminator. "ab\n" gives starts 0 and 3 and a count of 2; the last real line is
        // therefore count - 2.
        if (!add_line(st, q))
            break;
        if (*q == 0)
            break;
        int len = wrap_line(q, w);
        char *end = q + len;
        if (k >= st->first && k <= st->first + st->span) {
            // The selection is cut to the part lying on this line. Its bar is painted before the
            // text, which would otherwise be covered.
            if (has_selection(st) && st->sel_start < end && st->sel_end > q) {
                char *a = std::max(st->sel_start, q), *b = std::min(st->sel_end, end);
                pxFgc(selection_ci);
                pxRect(x1 + 7 + prefix_width(q, (int)(a - q)) + 1, base - 10, x1 + 7 + prefix_width(q, (int)(b - q)) + 1,
                       base + 2);
            }
            pxFgc(item->colour);
            // The newline belongs to the line's length but is not drawn.
            int shown = len - (end[-1] == '\n' ? 1 : 0);
            if (shown > 0)
                pxText(x1 + 7, base, q, shown);
            base += TEXT_AREA_PITCH;
        }
        q = end;
    }
    // Filling the box wiped the caret, so it is noted as not drawn. Otherwise the next erase would
    // paint a background line through the fresh text.
    st->caret_x = 0;
    Push_RFont();
    pxFgc(colour);
    pxView(vx1, vy1, vx2, vy2);
}

// The starts rise through the table, so the last one not beyond the caret wins. A caret exactly on
// a wrapped line's start belongs to that line, not to the one before. An empty table gives 0.
int Text_Area_Caret_Line(const TextAreaState *st)
{
    int k = 0;
    for (int i = 0; i < st->count; i++)
        if (st->lines[i] <= st->caret)
            k = i;
    return k;
}

static TextAreaState *or_edited(TextAreaState *st) { return st ? st : edited; }

// Item and box are the ones run_editor stored in the state; before the first editing the item is
// null and nothing is drawn.
static void redraw_text(TextAreaState *st)
{
    Draw_Text_Area_Text(st->item, st->bx1, st->by1, st->bx2, st->by2);
}

// Paints over the caret at the position remembered from drawing it, so it still hits the right
// place after the caret pointer has moved. It uses the background colour and does not redraw text
// beneath.
void Erase_Text_Area_Caret(TextAreaState *st)
{
    st = or_edited(st);
    if (!st || !st->caret_x)
        return;
    int colour = pxQFgc();
    pxFgc(st->background);
    pxLine(st->caret_x, st->caret_y - 10, st->caret_x, st->caret_y + 4);
    pxFgc(colour);
    st->caret_x = 0;
}

// Takes the old caret away first, so at most one is on the screen. A caret on a line outside the
// visible span is left undrawn, with caret_x at 0.
void Draw_Text_Area_Caret(TextAreaState *st)
{
    st = or_edited(st);
    if (!st)
        return;
    look_up_colours();
    Erase_Text_Area_Caret(st);
    int k = Text_Area_Caret_Line(st);
    if (st->count == 0 || k < st->first || k > st->first + st->span)
        return;
    int before = (int)(st->caret - st->lines[k]);
    Pop_RFont(st->font);
    int x = st->bx1 + 7 + (before > 0 ? prefix_width(st->lines[k], before) + 2 : 0);
    Push_RFont();
    int y = st->by1 + (k - st->first) * TEXT_AREA_PITCH + 16;
    int colour = pxQFgc();
    pxFgc(caret_ci);
    pxLine(x, y - 10, x, y + 4);
    pxFgc(colour);
    st->caret_x = x;
    st->caret_y = y;
}

void Scroll_Text_Area_to_Caret(TextAreaState *st)
{
    st = or_edited(st);
    if (!st)
        return;
    int k = Text_Area_Caret_Line(st);
    if (k < st->first) {
        st->first = k;
        redraw_text(st);
    }
    if (k - st->span > st->first) {
        st->first = k - st->span;
        redraw_text(st);
    }
}

// The last character of the text (its end mark), or the buffer start for an
// empty text.
static char *last_char(const TextAreaState *st) { return st->buffer + std::max(st->length - 1, 0); }

void Place_Text_Area_Caret_at_Mouse(TextAreaState *st)
{
    st = or_edited(st);
    if (!st || st->count == 0)
        return;
    // Line bands begin 7 pixels below the top of the box. With by1 = 100 and the mouse at 135 this
    // is 28 / 14 = 2 lines below the first visible one. The clamp takes in points above and below
    // the text.
    int line = (M_YPOS - st->by1 - 7) / TEXT_AREA_PITCH + st->first;
    line = std::clamp(line, 0, st->count - 1);
    // The last table entry is the end of the text and has no characters of its own, so a click
    // there goes to the end mark.
    if (line == st->count - 1) {
        st->caret = last_char(st);
        return;
    }
    char *q = st->lines[line];
    int len = (int)(st->lines[line + 1] - q);
    Pop_RFont(st->font);
    // Screen x of the gap after k characters, at the offset the caret is drawn with.
    auto bound = [&](int k) { return st->bx1 + 7 + prefix_width(q, k) + 2; };
    int k = 0;
    while (k < len && q[k] != '\n' && q[k] != 0 && bound(k) <= M_XPOS)
        k++;
    // The loop stopped at the first gap to the right of the mouse; the gap before it is taken when
    // it is nearer. With gaps at 40 and 48 and the mouse at 43, 3 < 5 moves back to 40.
    if (k > 0 && bound(k) > M_XPOS && M_XPOS - bound(k - 1) < bound(k) - M_XPOS)
        k--;
    Push_RFont();
    // A position of len would already be the start of the next line, so the caret is held on the
    // line that was clicked.
    k = std::min(k, len - 1);
    st->caret = q + std::max(k, 0);
}

void Clear_Text_Area_Selection(TextAreaState *st)
{
    st = or_edited(st);
    if (!st)
        return;
    st->sel_start = st->sel_end = nullptr;
    Erase_Text_Area_Caret(st);
    redraw_text(st);
    Draw_Text_Area_Caret(st);
}

// The caret kept within the buffer start and the text's last character.
static void keep_caret(TextAreaState *st) { st->caret = std::clamp(st->caret, st->buffer, last_char(st)); }

static void show_caret(TextAreaState *st)
{
    Erase_Text_Area_Caret(st);
    Scroll_Text_Area_to_Caret(st);
    Draw_Text_Area_Caret(st);
}

// Drops the selection, moves by characters, then by lines from the place reached. The line move
// aims for the same pixel column, not the same character index.
void Move_Text_Area_Caret(TextAreaState *st, int chars, int lines)
{
    st = or_edited(st);
    if (!st)
        return;
    Clear_Text_Area_Selection(st);
    st->caret += chars;
    keep_caret(st);
    if (lines != 0 && st->count > 0) {
        int i = Text_Area_Caret_Line(st);
        if (!((i == 0 && lines < 0) || (i >= st->count - 2 && lines > 0))) {
            Pop_RFont(st->font);
            int c = prefix_width(st->lines[i], (int)(st->caret - st->lines[i]));
            int t = std::clamp(i + lines, 0, st->count - 1);
            char *start = st->lines[t];
            char *p = start;
            // Within line t: a wrapped line ends before the next one's start.
            char *limit = t < st->count - 1 ? st->lines[t + 1] - 1 : nullptr;
            while (*p != 0 && *p != '\n' && !(limit && p >= limit) && prefix_width(start, (int)(p - start)) + 2 < c)
                p++;
            Push_RFont();
            st->caret = p;
        }
    }
    keep_caret(st);
    show_caret(st);
}

// Closes the gap and puts the caret where the selection began. Taking out two characters at index
// 1 of "abcdef" leaves "adef".
void Delete_Text_Area_Selection(TextAreaState *st)
{
    st = or_edited(st);
    if (!st || !has_selection(st))
        return;
    char *a = std::min(st->sel_start, st->sel_end), *b = std::max(st->sel_start, st->sel_end);
    int tail = (int)std::strlen(b);
    std::memmove(a, b, (size_t)tail + 1);
    // Clears the bytes the shorter text no longer uses, keeping the buffer filled with zeros
    // behind its terminator.
    std::memset(a + tail + 1, 0, (size_t)(b - a));
    st->sel_start = st->sel_end = nullptr;
    st->caret = a;
    st->length = (int)std::strlen(st->buffer);
    st->changed = 1;
    // The redraw must come before the scrolling: the line table still holds the starts of the
    // longer text until then.
    Erase_Text_Area_Caret(st);
    redraw_text(st);
    Scroll_Text_Area_to_Caret(st);
    Draw_Text_Area_Caret(st);
}

// Replaces a selection, then inserts at the caret. Deleting first makes room in a full buffer;
// without room the character is refused. Nothing is redrawn after the insertion, so the caller has
// to redraw before the line table is used again.
void Insert_Text_Area_Char(int c, TextAreaState *st)
{
    st = or_edited(st);
    if (!st)
        return;
    Delete_Text_Area_Selection(st);
    if (st->length >= st->size)
        return;
    int at = (int)(st->caret - st->buffer);
    // Moves the rest of the text together with its terminator, hence the extra byte; the buffer
    // needs size + 1 bytes for this.
    std::memmove(st->caret + 1, st->caret, (size_t)(st->length - at) + 1);
    *st->caret = c == 13 ? '\n' : (char)c;
    st->caret++;
    st->length++;
    st->changed = 1;
}

void Copy_Text_Area_Selection(const char *start, const char *end)
{
    if (!start || !end || start == end)
        return;
    // The ends may come in either order. A zero-terminated copy is made because the selection ends
    // in the middle of the buffer.
    if (start > end)
        std::swap(start, end);
    size_t n = (size_t)(end - start);
    char *copy = (char *)std::malloc(n + 1);
    if (!copy)
        return;
    std::memcpy(copy, start, n);
    copy[n] = 0;
    VYRSetClipboardText(copy);
    std::free(copy);
}

// Runs as a menu callback without arguments and so finds its text through the edited state. A
// negative choice inserts nothing; the redraw is done by run_editor after the menu returns.
void Insert_Special_Character(void)
{
    if (!edited)
        return;
    int c = Get_UserSelected_SpecialCharacter();
    if (c < 0)
        return;
    Insert_Text_Area_Char(c & 0xff, edited);
}

void Draw_Text_Area_Bars(TextAreaState *st)
{
    st = or_edited(st);
    if (!st || st->size <= 0)
        return;
    look_up_colours();
    int colour = pxQFgc();
    pxFgc(fill_bar_ci);
    // The bar's length shows how full the buffer is: 50 of 200 characters on a usable width of 400
    // pixels give 100.
    pxRect(st->bx1 + 2, st->by2 - 3, st->bx1 + 2 + st->length * (st->bx2 - st->bx1 - 7) / st->size, st->by2 - 2);
    // Drawn only with more entries than the span; the test for more than one also keeps the
    // divisor above 0. With 41 entries, h = 200, first = 10 and span = 9 the bar runs from 50 to
    // 100 below its start.
    if (st->count > st->span && st->count > 1) {
        int h = st->by2 - st->by1 - 4;
        pxFgc(line_bar_ci);
        pxRect(st->bx2 - 3, st->by1 + 2 + h * st->first / (st->count - 1), st->bx2 - 2,
               st->by1 + 2 + h * (st->first + st->span + 1) / (st->count - 1));
    }
    pxFgc(colour);
}

// What the area left out (characters the code page lacks, the end of a
// paste it had no room for) said at once, in the dialog of the area; the
// area is shown again over the box.
static void tell_left_out(TextAreaState *st)
{
    if (Host_Tell_Left_Out()) {
        redraw_text(st);
        Draw_Text_Area_Caret(st);
    }
}

static void paste(TextAreaState *st)
{
    Delete_Text_Area_Selection(st);
    char *clip = (char *)std::malloc(CLIPBOARD_LIMIT + 1);
    if (!clip)
        return;
    int n = VYRGetClipboardText(clip, CLIPBOARD_LIMIT + 1);
    n = std::clamp(n, 0, (int)CLIPBOARD_LIMIT);
    clip[n] = 0;
    int i = 0;
    // Stops when the text is full; what remains in clip from i on is counted as cut off, so clip
    // may only be freed after that.
    for (; i < n && clip[i] && st->length < st->size; i++)
        Insert_Text_Area_Char((unsigned char)clip[i], st);
    Host_Count_Pasted_Cut((int)strnlen(clip + i, (size_t)(n - i))); // the area is full
    std::free(clip);
    show_caret(st);
    redraw_text(st);
    Draw_Text_Area_Caret(st);
    tell_left_out(st);
}

// Keys whose helper does the redrawing return at once; those that change the text directly break
// out of the switch to the common redraw at the end.
void Text_Area_Key(TextAreaState *st, int key)
{
    st = or_edited(st);
    if (!st)
        return;
    switch (key) {
    case 3:
        Copy_Text_Area_Selection(st->sel_start, st->sel_end);
        return;
    case 22:
        paste(st);
        return;
    // The copy must come first, since deleting clears both ends of the selection.
    case 24:
        Copy_Text_Area_Selection(st->sel_start, st->sel_end);
        Delete_Text_Area_Selection(st);
        return;
    case 1:
        // The selection stops before the end mark, so cutting or deleting everything still leaves
        // that character in the buffer.
        st->sel_start = st->buffer;
        st->sel_end = last_char(st);
        st->caret = st->sel_end;
        Erase_Text_Area_Caret(st);
        Scroll_Text_Area_to_Caret(st);
        redraw_text(st);
        Draw_Text_Area_Caret(st);
        return;
    case HOST_KEY_LEFT:
        Move_Text_Area_Caret(st, -1, 0);
        return;
    case HOST_KEY_RIGHT:
        Move_Text_Area_Caret(st, 1, 0);
        return;
    case HOST_KEY_UP:
        Move_Text_Area_Caret(st, 0, -1);
        return;
    case HOST_KEY_DOWN:
        Move_Text_Area_Caret(st, 0, 1);
        return;
    case HOST_KEY_PGUP:
        Move_Text_Area_Caret(st, 0, -st->span);
        return;
    case HOST_KEY_PGDN:
        Move_Text_Area_Caret(st, 0, st->span);
        return;
    case HOST_KEY_HOME:
    case HOST_KEY_END:
    case HOST_KEY_CTRL_HOME:
    case HOST_KEY_CTRL_END: {
        st->sel_start = st->sel_end = nullptr;
        // The line is taken before the caret moves. End goes to the character just before the next
        // line's start: the newline, or the last character of a wrapped line.
        int k = Text_Area_Caret_Line(st);
        if (key == HOST_KEY_CTRL_HOME)
            st->caret = st->buffer;
        else if (key == HOST_KEY_CTRL_END)
            st->caret = last_char(st);
        else if (st->count > 0 && key == HOST_KEY_HOME)
            st->caret = st->lines[k];
        else if (k + 1 < st->count)
            st->caret = st->lines[k + 1] - 1;
        keep_caret(st);
        redraw_text(st); // the selection is gone
        show_caret(st);
        return;
    }
    case HOST_KEY_BACKSPACE:
    case HOST_KEY_DEL:
        if (has_selection(st)) {
            Delete_Text_Area_Selection(st);
        } else if (key == HOST_KEY_BACKSPACE && st->caret > st->buffer) {
            // strlen + 1 moves the terminator along, and the old terminator stays behind as a
            // zero.
            std::memmove(st->caret - 1, st->caret, std::strlen(st->caret) + 1);
            st->caret--;
            st->length--;
            st->changed = 1;
        } else if (key == HOST_KEY_DEL && st->caret < last_char(st)) {
            std::memmove(st->caret, st->caret + 1, std::strlen(st->caret + 1) + 1);
            st->length--;
            st->changed = 1;
        }
        break;
    case HOST_KEY_NOT_IN_CODE_PAGE: // refused; the edit says so once the keys typed with it are in
        Host_Count_Dropped_Character();
        return;
    default:
        if (key == 13 || (key >= 32 && key <= 255))
            Insert_Text_Area_Char(key, st);
        break;
    }
    // The table is rebuilt first, then the caret's line is found and scrolled to, and the caret is
    // drawn last because both redraws wipe it.
    Erase_Text_Area_Caret(st);
    redraw_text(st);
    Scroll_Text_Area_to_Caret(st);
    Draw_Text_Area_Caret(st);
}

static int inside_box(const TextAreaState *st, int x, int y)
{
    return x >= st->bx1 && x <= st->bx2 && y >= st->by1 && y <= st->by2;
}

// Sets the caret at the press and selects from there while the button is held. The anchor is a
// pointer into the buffer, so it stays right when the view scrolls during the drag.
static void drag(TextAreaState *st)
{
    Erase_Text_Area_Caret(st);
    Place_Text_Area_Caret_at_Mouse(st);
    Draw_Text_Area_Caret(st);
    char *anchor = st->caret;
    int px = M_XPOS, py = M_YPOS;
    int dragging = 0;
    VYRMessage rec;
    InitVYRMessage(&rec);
    // The wait also ends by timeout, so that a mouse held still outside the box goes on scrolling.
    rec.wait = 50;
    while (M_LEFT) {
        (void)GetVYRMessage(VYR_EV_TIMEOUT | VYR_EV_MOVE | VYR_EV_LEFT_UP, &rec);
        if (!M_LEFT)
            break;
        // Up to 5 pixels of movement still count as a click. Once that is passed, dragging stays
        // set and the mouse may come back near the start.
        if (!dragging && std::abs(M_XPOS - px) <= 5 && std::abs(M_YPOS - py) <= 5)
            continue;
        dragging = 1;
        if (M_YPOS >= st->by2 && st->first + st->span < st->count - 2) {
            st->first++;
            redraw_text(st);
            VYRSleep(50);
        } else if (M_YPOS <= st->by1 && st->first > 0) {
            st->first--;
            redraw_text(st);
            VYRSleep(50);
        }
        Place_Text_Area_Caret_at_Mouse(st);
        if (st->caret != anchor) {
            st->sel_start = std::min(anchor, st->caret);
            st->sel_end = std::max(anchor, st->caret);
            redraw_text(st);
        }
        Draw_Text_Area_Caret(st);
    }
    // A plain click takes away a selection left from before.
    if (!dragging || !has_selection(st))
        Clear_Text_Area_Selection(st);
}

static const HostMenuEntry special_entry = {"Sonderzeichen", 1, Insert_Special_Character, nullptr, 0};
static const HostMenu special_menu = {1, &special_entry};

int Take_Text_Area_Exit_Key(void)
{
    const int key = exit_key;
    exit_key = 0;
    return key;
}

int Text_Area_Runs(void) { return runs; }

// The editor of the item; resume: the caret where the last editing left it
// and no click to wait for, else the caret at the click.
static int run_editor(int area, ViewAreaItem *item, int resume)
{
    // A key left from an earlier run must not be taken for the end of this one.
    exit_key = 0;
    ScrollableViewArea *s = View_Area_Slot(area);
    TextAreaState *st = item ? item->text_area : nullptr;
    if (!s || s->handle < 0 || !st || !item->text)
        return 0;
    look_up_colours();
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    int X1, Y1, X2, Y2, ox = 0, oy = 0;
    View_Area_Screen_Rect(area, &X1, &Y1, &X2, &Y2);
    // A reserved area has no host area to ask, so its origin stays 0, 0.
    if (s->handle != VIEW_AREA_RESERVED)
        Inquire_Scrollable_Area_PS(s->handle, &ox, &oy);
    pxView(X1, Y1, X2, Y2);
    // From item to screen coordinates: with the area at 200, the item at 30 and the area scrolled
    // by 10, the box starts at 220.
    st->bx1 = X1 + item->x1 - ox;
    st->by1 = Y1 + item->y1 - oy;
    st->bx2 = X1 + item->x2 - ox;
    st->by2 = Y1 + item->y2 - oy;
    intersect_view(st->bx1, st->by1, st->bx2, st->by2);
    st->background = item->aux;
    st->text_colour = item->colour;
    st->item = item;
    // Text and length are read afresh each time, as the caller may have changed the buffer since
    // the last editing.
    st->buffer = item->text;
    st->length = (int)std::strlen(st->buffer);
    st->changed = 0;
    // Must be set before the redraw: prefix_width looks at the edited state to choose fixed pitch
    // for font 0.
    edited = st;
    runs++;
    redraw_text(st); // the line table of the text as it is now
    if (resume) {
        // No click opened the editor here; a button still noted as down would start a drag or end
        // the editing.
        M_LEFT = 0;
        if (!st->caret)
            st->caret = last_char(st);
        // The text may have become shorter since the caret was left in it.
        keep_caret(st);
        Scroll_Text_Area_to_Caret(st);
    } else {
        // Keys typed before the click were typed while no text was open:
        // they go nowhere, never into this one.
        Host_Drop_Pending_Keys();
        Place_Text_Area_Caret_at_Mouse(st);
    }
    Draw_Text_Area_Caret(st);
    Draw_Text_Area_Bars(st);
    if (!resume)
        (void)GetVYRMessage(VYR_EV_LEFT_UP, nullptr);
    for (;;) {
        // The window's close is the program's question, also while a text
        // is typed (VYR_EV_SHEET_INPUT: a close request wakes the wait).
        (void)GetVYRMessage(0x1400a | VYR_EV_SHEET_INPUT, nullptr);
        const int close = Host_Answer_Close_Request();
        if (close == 1) { // refused: the text goes on being typed
            redraw_text(st);
            Draw_Text_Area_Caret(st);
            Draw_Text_Area_Bars(st);
            continue;
        }
        // A close without a handler ends the edit: the sheet takes it.
        if (M_SCROLL != 0) {
            // The view and the caret move together, so the caret stays in sight; the move also
            // drops the selection.
            if (M_SCROLL < 0 && st->first + st->span < st->count - 2) {
                st->first++;
                Move_Text_Area_Caret(st, 0, 1);
            } else if (M_SCROLL > 0 && st->first > 0) {
                st->first--;
                Move_Text_Area_Caret(st, 0, -1);
            }
            redraw_text(st);
            Draw_Text_Area_Caret(st);
            M_SCROLL = 0;
        }
        int key = -1;
        // Keys wait in the queue while a button is down. Esc and Ctrl+Enter only set exit_key
        // here.
        if (!M_LEFT && !M_RIGHT && hitkey() != -1) {
            key = getkey();
            if (key == HOST_KEY_ESC || key == CTRL_ENTER)
                exit_key = key;
        }
        // Leaving by Esc keeps what was typed, because the buffer is edited in place. A click
        // outside leaves M_LEFT set for the caller.
        if (exit_key || close == 2 || (M_LEFT && !inside_box(st, M_XPOS, M_YPOS))) {
            Erase_Text_Area_Caret(st);
            // The view goes back to the top, but the caret pointer stays for a later resume. The
            // last redraw needs the clipping to the box and the edited state, so both are given up
            // only after it.
            st->first = 0;
            st->sel_start = st->sel_end = nullptr;
            redraw_text(st);
            pxView(vx1, vy1, vx2, vy2);
            edited = nullptr;
            return st->changed;
        }
        if (M_LEFT) {
            drag(st);
        } else if (M_RIGHT) {
            (void)Menue_Manager(&special_menu); // nothing to do when no entry was chosen
            Erase_Text_Area_Caret(st);
            redraw_text(st);
            Scroll_Text_Area_to_Caret(st);
            Draw_Text_Area_Caret(st);
            // Waits for the right button to be released, so that the menu does not open again at
            // once.
            while (M_RIGHT && Get_Mouse_Event()) {
            }
            M_RIGHT = 0;
        } else if (key != -1) {
            Text_Area_Key(st, key);
            if (!Host_Wait_Event(0)) // all that was typed with it is in
                tell_left_out(st);
        }
        Draw_Text_Area_Bars(st);
    }
}

int Edit_Text_Area(int area, ViewAreaItem *item) { return run_editor(area, item, 0); }

int Resume_Text_Area(int area, ViewAreaItem *item) { return run_editor(area, item, 1); }
