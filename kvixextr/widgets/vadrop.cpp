// Drop-down lists of choice and picture fields: placement, drawing and the
// modal run that follows the mouse, the Up and Down keys and the scroll bar.
#include "kvixextr/widgets/vadrop.h"

#include "host/hostevent.h"
#include "host/px/hostpx.h"
#include "kvixextr/widgets/vadraw.h"
#include "kvixextr/widgets/viewarea.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Colour indices shared by the drawing functions of both kinds of list; -1 means not looked up
// yet.
static int black_ci = -1, list_ci = -1, highlight_ci = -1, track_ci = -1, white_ci = -1, red_ci = -1;

// Clearing black_ci is what makes the next look_up_colours fetch new indices.
void Reset_View_Area_Drop_State(void) { black_ci = list_ci = highlight_ci = track_ci = white_ci = red_ci = -1; }

// Cheap after the first time, so both the list drawing and run_popup call it; run_popup needs
// red_ci before the first list is drawn.
static void look_up_colours(void)
{
    if (black_ci >= 0)
        return;
    black_ci = Nearest_RGB_Color(0, 0, 0);
    list_ci = Nearest_RGB_Color(235, 255, 255);
    highlight_ci = Nearest_RGB_Color(0, 80, 150);
    track_ci = Nearest_RGB_Color(201, 237, 237);
    white_ci = Nearest_RGB_Color(255, 255, 255);
    red_ci = Nearest_RGB_Color(255, 0, 0);
}

static int round_up_even(int v) { return v + (v & 1); }

// Height in pixels of one row of a choice list; picture lists work out their own pitch from the
// picture.
enum { CHOICE_PITCH = 13 };

// The scroll bar's geometry for the rows shown, and the first row.
static void set_up_scroll(DropDownState *st, int index)
{
    // Keeps rows between 1 and count. When the list scrolls, count - rows is then at least 1, and
    // the division for step is possible.
    st->rows = std::clamp(st->rows, 1, std::max(st->count, 1));
    st->scroll = st->rows < st->count;
    st->first = 0;
    if (!st->scroll)
        return;
    // Top and bottom must be set by now. The 32 pixels are the two arrow parts of 16. Example: 40
    // entries in 10 choice rows are 136 high, so track is 104, thumb 26 and step 78 / 30 = 2.6
    // pixels a row.
    st->track = (st->bottom - st->top) - 32;
    st->thumb = std::max(6, st->track * st->rows / st->count);
    st->step = (double)(st->track - st->thumb) / (st->count - st->rows);
    // Puts the current entry near the middle, as far as the ends allow: index 20 with 10 rows
    // gives first row 15, and at a step of 2.6 the thumb stands at 39.
    st->first = std::clamp(index - st->rows / 2, 0, st->count - st->rows);
    st->thumb_pos = (int)std::lround(st->step * st->first);
}

// Looks for room on the screen: the whole list below the field, else the whole list above it, else
// a scrolling part on the larger side. The list has the same left and right edge as the field's
// frame, from sx - 7 to sx + w + 25.
void Place_Choice_List_Popup(DropDownState *st, int sx, int sy, const ViewAreaItem *item)
{
    *st = DropDownState{};
    st->item = item;
    st->count = std::max(item->aux, 1);
    st->pitch = CHOICE_PITCH;
    st->sx = sx;
    st->sy = sy;
    int lw = round_up_even(item->param) + 32;
    int below = NPIXEL_Y - sy;
    int h = st->count * CHOICE_PITCH + 6;
    if (h < below - 30) {
        st->rows = st->count;
        st->top = sy + 5;
    } else if (h < sy - 30) {
        st->rows = st->count;
        // The list ends at the upper edge of the field's frame. With sy 700 on a screen 800 high,
        // 10 entries (136 pixels) do not fit below and go from 551 to 687.
        st->top = sy - h - 13;
    } else if (sy <= below) {
        // Rows that fit with a margin, at least one: sy 400 of 800 leaves (400 - 48) / 13 = 27
        // rows.
        st->rows = std::max((below - 48) / CHOICE_PITCH, 1);
        st->top = sy + 5;
    } else {
        st->rows = std::max((sy - 48) / CHOICE_PITCH, 1);
        st->top = sy - (st->rows * CHOICE_PITCH + 6) - 13;
    }
    st->rows = std::min(st->rows, st->count);
    st->left = sx - 7;
    st->right = st->left + lw;
    // Has to be set before set_up_scroll, which measures the track from it.
    st->bottom = st->top + st->rows * CHOICE_PITCH + 6;
    set_up_scroll(st, item->value ? *item->value : 0);
    st->sel = item->value ? *item->value : 0;
}

// Like the choice list, but sy is the top of the field here, not its text line, and the room is
// that between area_top and area_bottom rather than the whole screen.
void Place_Picture_List_Popup(DropDownState *st, int area_top, int area_bottom, int sx, int sy,
                              const ViewAreaItem *item)
{
    *st = DropDownState{};
    st->item = item;
    st->count = std::max(item->aux, 1);
    int pw = item->x2, ph = item->y2;
    // At least 1, because the row counts below are divided by it.
    int pitch = std::max(ph + 4, 1);
    st->pitch = pitch;
    st->sx = sx;
    st->sy = sy;
    int lw = round_up_even(pw + 20);
    int bh = round_up_even(ph + 5);
    // The field's own height bh is taken off, since the list opens under it.
    int below = area_bottom - sy - bh;
    int above = sy - area_top;
    int h = st->count * pitch + 6;
    if (h < below - 7) {
        st->rows = st->count;
        st->top = sy + bh;
    } else if (h < above - 15) {
        st->rows = st->count;
        st->top = sy - h;
    } else if (below >= above - 8) {
        st->rows = std::max((below - 25) / pitch, 1);
        st->top = sy + bh;
    } else {
        st->rows = std::max((above - 33) / pitch, 1);
        st->top = sy - (st->rows * pitch + 6);
    }
    // If less than a third of the pictures would show, the room down to the screen's bottom is
    // tried instead. With 40 pictures, 4 rows, pitch 36 and sy 200 of 800, alt is 554 / 36 = 15;
    // the list then opens below with 15 rows, at most half the count.
    if (st->count > 3 * st->rows) {
        int alt = (NPIXEL_Y - sy - pitch - 10) / pitch;
        if (st->rows < alt) {
            st->rows = std::min(alt, st->count / 2);
            st->top = sy + bh;
        }
    }
    st->rows = std::clamp(st->rows, 1, st->count);
    st->left = sx;
    st->right = st->left + lw;
    st->bottom = st->top + st->rows * pitch + 6;
    set_up_scroll(st, item->value ? *item->value : 0);
    st->sel = item->value ? *item->value : 0;
}

static void outline(int x1, int y1, int x2, int y2)
{
    pxLine(x1, y1, x2, y1);
    pxLine(x1, y2, x2, y2);
    pxLine(x1, y1, x1, y2);
    pxLine(x2, y1, x2, y2);
}

// The scroll bar: column and thumb in the fill colour, black arrows and frame.
static void draw_scroll_bar(const DropDownState *st, int fill)
{
    if (!st->scroll)
        return;
    int r = st->right, t = st->top, b = st->bottom;
    // The whole column is painted over first, so nothing of the thumb's former place or of a long
    // row text remains in it.
    pxFgc(fill);
    pxRect(r - 15, t + 1, r - 1, b - 1);
    pxFgc(black_ci);
    outline(r - 15, t + 3, r - 3, t + 15);
    pxTri(r - 12, t + 12, r - 6, t + 12, r - 9, t + 6);
    outline(r - 15, b - 15, r - 3, b - 3);
    pxTri(r - 12, b - 12, r - 6, b - 12, r - 9, b - 6);
    pxFgc(track_ci);
    pxRect(r - 13, t + 16, r - 5, b - 16);
    // thumb_pos counts from the start of the track, 16 pixels below the list's top.
    int y1 = t + 16 + st->thumb_pos;
    pxFgc(fill);
    pxRect(r - 15, y1, r - 3, y1 + st->thumb);
    pxFgc(black_ci);
    outline(r - 15, y1, r - 3, y1 + st->thumb);
}

// Buffered drawing on, the list's background and its dotted frame; the
// previous buffering mode.
static int begin_list(const DropDownState *st)
{
    int buffering = pxBuff(-1);
    pxFgc(list_ci);
    pxRect(st->left, st->top, st->right, st->bottom);
    pxFgc(black_ci);
    Draw_Dotted_Frame(st->left, st->top, st->right, st->bottom);
    return buffering;
}

void Draw_Choice_List_Popup(const DropDownState *st)
{
    look_up_colours();
    const ViewAreaItem *it = st->item;
    int colour = pxQFgc();
    int buffering = begin_list(st);
    Pop_RFont(it->font);
    for (int i = 0; i < st->rows && st->first + i < st->count; i++) {
        int e = st->first + i;
        const ChoiceListEntry &entry = it->entries[e];
        int y = st->top + i * CHOICE_PITCH;
        // With sel at -1, the mouse being outside, no row is marked.
        if (e == st->sel) {
            pxFgc(highlight_ci);
            // The bar is 2 to 16 pixels below y and so reaches into the next row, 13 pixels on.
            // Drawing from top to bottom puts that row's text over it.
            pxRect(st->left + 2, y + 2, st->right - 2, y + 16);
            pxFgc(list_ci);
        } else {
            pxFgc(entry.colour);
        }
        pxText(st->sx, y + 13, entry.text ? entry.text : "", -1);
    }
    Push_RFont();
    // Comes after the rows so that it covers texts that run into its column.
    draw_scroll_bar(st, list_ci);
    pxFgc(colour);
    (void)pxBuff(buffering);
}

void Draw_Picture_List_Popup(const DropDownState *st)
{
    look_up_colours();
    const ViewAreaItem *it = st->item;
    int pw = it->x2, ph = it->y2;
    int colour = pxQFgc();
    int buffering = begin_list(st);
    int l = st->left;
    for (int i = 0; i < st->rows && st->first + i < st->count; i++) {
        int e = st->first + i;
        int y = st->top + i * st->pitch;
        if (e == st->sel) {
            pxFgc(white_ci);
            // A white ground under the marked picture, laid before the picture, which would
            // otherwise be hidden by it.
            pxRect(l + 3, y + 3, l + pw + 3, y + ph + 3);
        }
        (void)pxDrawPartialTransparentDIB(it->text, 0, e * ph, pw, e * ph + ph, l + 3, y + 3, l + pw + 2, y + ph + 2,
                                          201, -1, 255, 255, 255);
        if (e == st->sel) {
            // A border two pixels thick around the picture, in the gap the pitch of ph + 4 leaves.
            // Its lowest line falls on the first pixel line of the next row, whose picture starts
            // 3 pixels further down.
            pxFgc(highlight_ci);
            for (int d : {1, 2})
                pxLine(l + 1, y + d, l + pw + 4, y + d);
            for (int d : {3, 4})
                pxLine(l + 1, y + ph + d, l + pw + 4, y + ph + d);
            for (int d : {1, 2})
                pxLine(l + d, y + 1, l + d, y + ph + 4);
            for (int d : {3, 4})
                pxLine(l + pw + d, y + 1, l + pw + d, y + ph + 4);
        }
    }
    draw_scroll_bar(st, white_ci);
    pxFgc(colour);
    (void)pxBuff(buffering);
}

static void draw_list(const DropDownState *st, int picture)
{
    if (picture)
        Draw_Picture_List_Popup(st);
    else
        Draw_Choice_List_Popup(st);
}

// The red dot over the field's arrow while the list is open.
static void draw_red_dot(int x1, int y1)
{
    static const unsigned char disc[18] = {0x3e, 0x00, 0x7f, 0x00, 0xff, 0x80, 0xff, 0x80, 0xff,
                                           0x80, 0xff, 0x80, 0xff, 0x80, 0x7f, 0x00, 0x3e, 0x00};
    int colour = pxQFgc();
    pxFgc(red_ci);
    pxMask(x1 + 1, y1 + 1, x1 + 9, y1 + 9, disc, 2);
    pxFgc(colour);
}

// To be called after each change of first, so that the drawn thumb agrees with the rows.
static void set_thumb(DropDownState *st) { st->thumb_pos = st->scroll ? (int)std::lround(st->step * st->first) : 0; }

// Moves the first row to f (limited); the selection moves with the rows.
static void move_first(DropDownState *st, int f)
{
    f = std::clamp(f, 0, st->count - st->rows);
    // The selection moves by as many rows as the list and so stays at the same place on the
    // screen: first 5 and sel 7 become 6 and 8. This needs the old first, so it comes before the
    // assignment. A selection of -1 stays.
    if (st->sel >= 0)
        st->sel = std::clamp(st->sel + f - st->first, 0, st->count - 1);
    st->first = f;
    set_thumb(st);
}

static int inside_list(const DropDownState *st, int x, int y)
{
    return x >= st->left && x <= st->right && y >= st->top && y <= st->bottom;
}

static int row_under_mouse(const DropDownState *st)
{
    // The rows start 2 pixels below the top edge; positions above count as the first row shown,
    // those past the end as the last entry. With top 100, pitch 13 and first 5, a mouse at y 130
    // is on 5 + 28 / 13 = 7.
    return std::min(st->first + std::max(M_YPOS - st->top - 2, 0) / st->pitch, st->count - 1);
}

// The left button went down in the scroll-bar column: arrows, track, thumb.
static void scroll_bar_press(DropDownState *st, int picture)
{
    int y = M_YPOS;
    if (y <= st->top + 14 || (y >= st->bottom - 14 && y < st->bottom - 3)) {
        int d = y <= st->top + 14 ? -1 : 1;
        // The first step is made before the button is looked at, so a short click moves one row
        // too; held down, the button repeats the step about every 100 ms.
        do {
            move_first(st, st->first + d);
            draw_list(st, picture);
            VYRSleep(100);
            (void)Get_Mouse_Event(); // the button's state: no event means released
        } while (M_LEFT);
    } else {
        int thumb_top = st->top + 16 + st->thumb_pos;
        // A press beside the thumb goes straight to the start or the end of the list.
        if (y < thumb_top) {
            move_first(st, 0);
        } else if (y > thumb_top + st->thumb) {
            move_first(st, st->count - st->rows);
        } else {
            // While dragging, the place is worked out from the press and not from the last event,
            // so rounding does not add up.
            int press = y, start = st->thumb_pos;
            while (M_LEFT) {
                // A choice list of one row is 19 pixels high, too low for a track: step is then
                // negative and must not be used to find a row.
                if (st->step > 0)
                    move_first(st, (int)(((start + M_YPOS - press) - 0.5) / st->step));
                draw_list(st, picture);
                (void)Get_Mouse_Event();
            }
        }
        draw_list(st, picture);
    }
    // Waits for the release, so that the same press is not taken by run_popup as a choice of an
    // entry.
    while (M_LEFT && Get_Mouse_Event()) {
    }
    M_LEFT = 0;
}

// Shows the list and handles events until a key or a click ends it. The result is 1 only when
// Enter confirmed an entry; *chosen is 1 also after a click on one. Otherwise the bound value
// stays as it was.
static int run_popup(DropDownState *st, int picture, int dot_x, int dot_y, int *chosen)
{
    int chose = 0;
    look_up_colours();
    ViewAreaItem *item = const_cast<ViewAreaItem *>(st->item);
    // Has to come before the viewport is narrowed to the list, because the arrow lies in the
    // field.
    draw_red_dot(dot_x, dot_y);
    // A stored value outside the entries is brought into range for the display; the item itself is
    // not changed by this.
    int index = std::clamp(item->value ? *item->value : 0, 0, st->count - 1);
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(st->left, st->top, st->right, st->bottom);
    // The screen under the list is kept before the first drawing and put back at the end.
    Save_Screen_Rectangle(st->left, st->top, st->right, st->bottom);
    Save_Mouse_Position();
    Pop_Mouse_Move_Restriction(st->left, st->top, st->right, st->bottom);
    int mid = picture ? st->top + (index - st->first) * st->pitch + st->pitch / 2
                      : st->top + (index - st->first) * CHOICE_PITCH + 6;
    // The mouse is set on the row of the current entry, since the selection follows it. In a
    // picture list with top 100, pitch 36, first 0 and index 3, that is y 100 + 108 + 18 = 226.
    msStCu(st->left + (st->right - st->left) / 2, mid);
    st->sel = index;
    draw_list(st, picture);
    int result = 0, ended = 0;
    VYRMessage rec;
    InitVYRMessage(&rec);
    while (!ended) {
        int ev = GetVYRMessage(VYR_EV_KEY | VYR_EV_WHEEL | VYR_EV_MOVE | VYR_EV_LEFT_DOWN | VYR_EV_SHEET_INPUT, &rec);
        // The window's close: the list closes unchanged and the request
        // stays for the sheet, which asks at once.
        if (ev == VYR_EV_SHEET_INPUT && hitkey() == -1)
            break;
        if ((ev & VYR_EV_KEY) || hitkey() != -1) {
            int key = getkey();
            if (key == HOST_KEY_UP || key == HOST_KEY_DOWN) {
                int d = key == HOST_KEY_UP ? -1 : 1;
                // With the mouse outside the list nothing is selected; the keys then go on from
                // the entry that was current at opening.
                if (st->sel < 0)
                    st->sel = index;
                st->sel = std::clamp(st->sel + d, 0, st->count - 1);
                // When the selection leaves the visible rows, the list follows by one row.
                if (st->sel < st->first || st->sel >= st->first + st->rows) {
                    st->first = std::clamp(st->first + d, 0, st->count - st->rows);
                    set_thumb(st);
                }
                draw_list(st, picture);
                continue;
            }
            if (key == HOST_KEY_ENTER && st->sel >= 0) {
                if (item->value)
                    *item->value = st->sel;
                result = 1;
                chose = 1;
            }
            break; // any other key closes the list
        }
        if (inside_list(st, M_XPOS, M_YPOS)) {
            if (M_SCROLL != 0 && st->scroll) {
                if (M_SCROLL < 0 && st->first < st->count - st->rows)
                    move_first(st, st->first + 1);
                else if (M_SCROLL > 0 && st->first > 0)
                    move_first(st, st->first - 1);
                // The wheel movement is used up here; left standing, it would scroll again at the
                // next event.
                M_SCROLL = 0;
                draw_list(st, picture);
                continue;
            }
            M_SCROLL = 0;
            // Events over the scroll bar end here with continue, so a press on it neither selects
            // an entry nor closes the list.
            if (st->scroll && M_XPOS >= st->right - 14) {
                if (M_LEFT && M_XPOS < st->right - 3)
                    scroll_bar_press(st, picture);
                else if (M_LEFT)
                    M_LEFT = 0; // the bar's edge: nothing
                continue;
            }
            st->sel = row_under_mouse(st);
        } else {
            M_SCROLL = 0;
            // No row is marked outside, and a click there closes the list without a choice.
            st->sel = -1;
        }
        if (M_LEFT) {
            // The place of the press decides: it is noted before the wait for the release, during
            // which the mouse may move.
            int in = inside_list(st, M_XPOS, M_YPOS);
            while (M_LEFT && Get_Mouse_Event()) {
            }
            M_LEFT = 0;
            if (in && st->sel >= 0 && item->value) {
                *item->value = st->sel;
                chose = 1;
            }
            ended = 1;
        }
        draw_list(st, picture);
    }
    // The saved screen goes back while the viewport is still that of the list; then the caller's
    // viewport and the mouse position follow.
    Restore_Screen_Rectangle(st->left, st->top, st->right, st->bottom);
    pxView(vx1, vy1, vx2, vy2);
    Push_Mouse_Move_Restriction();
    Restore_Mouse_Position();
    if (chosen)
        *chosen = chose;
    return result;
}

int Run_Choice_List_Popup(int sx, int sy, ViewAreaItem *item, int *chosen)
{
    // Without entries no list opens, and *chosen is not written, so the caller should give it a
    // value beforehand.
    if (!item || !item->entries || item->aux <= 0)
        return 0;
    DropDownState st;
    Place_Choice_List_Popup(&st, sx, sy, item);
    int lw = st.right - st.left;
    // The dot is given relative to the list's right edge, which is also the field's: it covers sx
    // + w + 12 to sx + w + 20, in the middle of the arrow box from + 10 to + 22.
    return run_popup(&st, 0, sx - 7 + lw - 14, sy - 9, chosen);
}

int Run_Picture_List_Popup(int area_top, int area_bottom, int sx, int sy, ViewAreaItem *item, int *chosen)
{
    // Pictures without a height are turned away here, as they would give no rows to choose from.
    if (!item || item->aux <= 0 || item->y2 <= 0)
        return 0;
    DropDownState st;
    Place_Picture_List_Popup(&st, area_top, area_bottom, sx, sy, item);
    int lw = st.right - st.left;
    return run_popup(&st, 1, sx + lw - 14, sy + 4, chosen);
}
