// Editing in a view area: the hover loop with cursor shapes, button
// highlights and tooltips, the short keys of an area, and the handling of a
// click on an item (toggles, options, labels, hot zones, sprite buttons, the
// host's field editors, drop-down lists and the multi-line text editor).
#include "kvixextr/widgets/vaedit.h"

#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/hostnum.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "kvixextr/widgets/vadraw.h"
#include "kvixextr/widgets/vadrop.h"
#include "kvixextr/widgets/vatext.h"
#include "kvixextr/widgets/viewarea.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

static int tip_shown = 0;
static int tip_x1, tip_y1, tip_x2, tip_y2;
static int tip_white = -1, tip_black = -1;

static int next_field_by_key = 0;

// The field handoff: the area that takes each changed field at once, and
// the screen point of the field to open after the caller took it (area -1:
// none waits).
static int handoff_area = -1;
static struct {
    int area = -1, x = 0, y = 0;
} handoff;
static int last_edit_changed = 0;
// The area whose caller takes Tab and Shift+Tab out of a field (-1: none),
// and the field the last edit of fields ended in.
static int own_tab_area = -1;
static const ViewAreaItem *last_field = nullptr;

void Set_View_Area_Own_Tab_Order(int area) { own_tab_area = area; }
const ViewAreaItem *View_Area_Last_Field(void) { return last_field; }

void Open_Next_View_Area_Field_By_Key(void) { next_field_by_key = 1; }
int Next_View_Area_Field_By_Key(void) { return next_field_by_key; }

void Set_View_Area_Field_Handoff(int area) { handoff_area = area; }
int View_Area_Field_Handoff(int area) { return area >= 0 && area == handoff_area; }
int View_Area_Edit_Changed(void) { return last_edit_changed; }

void Leave_View_Area_Field_Open(int area, int x, int y)
{
    handoff.area = area;
    handoff.x = x;
    handoff.y = y;
}

int Take_View_Area_Field_Left_Open(int area, int *x, int *y)
{
    if (area < 0 || handoff.area != area)
        return 0;
    handoff.area = -1;
    if (x)
        *x = handoff.x;
    if (y)
        *y = handoff.y;
    return 1;
}

void Reset_View_Area_Edit_State(void)
{
    next_field_by_key = 0;
    handoff_area = -1;
    handoff.area = -1;
    last_edit_changed = 0;
    own_tab_area = -1;
    last_field = nullptr;
    tip_shown = 0;
    tip_x1 = tip_y1 = tip_x2 = tip_y2 = 0;
    tip_white = tip_black = -1;
}

// Screen rectangle and the host's origin of a placed area.
struct AreaView {
    int X1, Y1, X2, Y2, ox, oy;
};

static AreaView area_view(int area, const ScrollableViewArea *s)
{
    AreaView v{};
    View_Area_Screen_Rect(area, &v.X1, &v.Y1, &v.X2, &v.Y2);
    Inquire_Scrollable_Area_PS(s->handle, &v.ox, &v.oy);
    return v;
}

static int item_sx(const AreaView &v, int x) { return v.X1 + x - v.ox; }
static int item_sy(const AreaView &v, int y) { return v.Y1 + y - v.oy; }

static int inside(int x, int y, int x1, int y1, int x2, int y2)
{
    return x >= std::min(x1, x2) && x <= std::max(x1, x2) && y >= std::min(y1, y2) && y <= std::max(y1, y2);
}

// --- tooltips ---

void Draw_Tooltip_Box(const char *text, int margin, int white, int black, int *bx1, int *by1, int *bx2, int *by2)
{
    Pop_RFont(4096);
    int w = 0, n = 0;
    for (const char *p = text;;) {
        const char *e = std::strchr(p, '\n');
        int len = e ? (int)(e - p) : (int)std::strlen(p);
        int x1, y1, x2, y2;
        pxQTxX(p, len, &x1, &y1, &x2, &y2);
        w = std::max(w, x2 - x1);
        n++;
        if (!e)
            break;
        p = e + 1;
    }
    int h = RFONT_HEIGHT;
    int x1 = M_XPOS, y1 = M_YPOS + 20;
    int x2 = x1 + w + 10, y2 = y1 + n * h + 5;
    if (x2 >= NPIXEL_X - margin) {
        x2 = NPIXEL_X - margin - 1;
        x1 = x2 - w - 10;
    }
    if (y2 >= NPIXEL_Y - margin) {
        y2 = NPIXEL_Y - margin - 1;
        y1 = y2 - n * h - 5;
    }
    Save_Screen_Rectangle(x1, y1, x2, y2);
    int colour = pxQFgc();
    pxFgc(white);
    pxRect(x1, y1, x2, y2);
    pxFgc(black);
    pxLine(x1, y1, x2, y1);
    pxLine(x1, y2, x2, y2);
    pxLine(x1, y1, x1, y2);
    pxLine(x2, y1, x2, y2);
    int k = 1;
    for (const char *p = text;; k++) {
        const char *e = std::strchr(p, '\n');
        int len = e ? (int)(e - p) : (int)std::strlen(p);
        pxText(x1 + 5, y1 + k * h, p, len);
        if (!e)
            break;
        p = e + 1;
    }
    pxFgc(colour);
    Push_RFont();
    *bx1 = x1;
    *by1 = y1;
    *bx2 = x2;
    *by2 = y2;
}

void Show_Tooltip(const char *text)
{
    if (!text)
        return;
    Hide_Tooltip();
    if (tip_white < 0) {
        tip_white = Nearest_RGB_Color(255, 255, 255);
        tip_black = Nearest_RGB_Color(0, 0, 0);
    }
    Draw_Tooltip_Box(text, 8, tip_white, tip_black, &tip_x1, &tip_y1, &tip_x2, &tip_y2);
    tip_shown = 1;
}

void Hide_Tooltip(void)
{
    if (!tip_shown)
        return;
    Restore_Screen_Rectangle(tip_x1, tip_y1, tip_x2, tip_y2);
    tip_shown = 0;
}

int Tooltip_Shown(int *x1, int *y1, int *x2, int *y2)
{
    if (tip_shown) {
        if (x1)
            *x1 = tip_x1;
        if (y1)
            *y1 = tip_y1;
        if (x2)
            *x2 = tip_x2;
        if (y2)
            *y2 = tip_y2;
    }
    return tip_shown;
}

// --- hover loop ---

struct HoverCtx {
    const ScrollableViewArea *s;
    AreaView v;
    int zx1, zy1, zx2, zy2; // the zone that keeps the loop running
    int mask;
    VYRMessage rec;
    int sheet_input; // a key or a close request waits for the sheet editor
};

// 1 when a pending key ends the hover loop.
static int key_ends_hover(const ScrollableViewArea *s, int key)
{
    if (key == -1)
        return 0;
    if (s->key_breaks_hover)
        return 1;
    return (key == HOST_KEY_ESC && View_Area_Break_Setting()) || (key == HOST_KEY_ENTER && View_Area_Ok_Setting()) ||
           (key == HOST_KEY_F1 && View_Area_Help_Setting());
}

static int hover_ends(HoverCtx &c)
{
    if (c.sheet_input)
        return 1;
    if (M_LEFT || !inside(M_XPOS, M_YPOS, c.zx1, c.zy1, c.zx2, c.zy2) || M_SCROLL != 0 || getkeymask() == 1)
        return 1;
    if (M_RIGHT && c.s->right_breaks_hover)
        return 1;
    if ((c.mask & VYR_EV_KEY) && hitkey() != -1) {
        if (key_ends_hover(c.s, hitkey()))
            return 1;
        // A key that does not end the loop stays for the host; waiting on
        // keys would only see it again.
        c.mask &= ~VYR_EV_KEY;
    }
    return 0;
}

// A key that the loop does not take, or a close request, ends the loop and
// stays for the sheet editor: the sheet has the focus, not the mouse.
static void wait_event(HoverCtx &c)
{
    if (GetVYRMessage(c.mask | VYR_EV_SHEET_INPUT, &c.rec) == VYR_EV_SHEET_INPUT)
        c.sheet_input = 1;
}

// Reacts to the mouse over a sprite button or a hot zone until it leaves the
// item; 1 when the loop must end (wheel or key mask), else 0.
static int hover_item(int area, HoverCtx &c, const ViewAreaItem *it)
{
    int sx1 = item_sx(c.v, it->x1), sy1 = item_sy(c.v, it->y1);
    int sx2 = item_sx(c.v, it->x2), sy2 = item_sy(c.v, it->y2);
    if (!inside(M_XPOS, M_YPOS, sx1, sy1, sx2, sy2))
        return 0;
    int vx1, vy1, vx2, vy2;
    const char *tip;
    int cursor;
    if (it->kind == VA_SPRITE_BUTTON) {
        pxQVwp(&vx1, &vy1, &vx2, &vy2);
        pxView(c.v.X1, c.v.Y1, c.v.X2, c.v.Y2);
        Draw_Sprite_Button_Frame(it, 2, sx1, sy1, sx2, sy2);
        pxView(vx1, vy1, vx2, vy2);
        cursor = it->colour;
        tip = it->text2;
    } else {
        cursor = it->param;
        tip = it->text;
    }
    if (cursor)
        setMouseCursor(cursor);
    if (tip)
        Show_Tooltip(tip);
    for (;;) {
        wait_event(c);
        if (hover_ends(c) || !inside(M_XPOS, M_YPOS, sx1, sy1, sx2, sy2) ||
            !inside(M_XPOS, M_YPOS, c.v.X1, c.v.Y1, c.v.X2, c.v.Y2))
            break;
    }
    Hide_Tooltip();
    if (it->kind == VA_SPRITE_BUTTON) {
        pxQVwp(&vx1, &vy1, &vx2, &vy2);
        pxView(c.v.X1, c.v.Y1, c.v.X2, c.v.Y2);
        Draw_Sprite_Button_Frame(it, 1, sx1, sy1, sx2, sy2);
        pxView(vx1, vy1, vx2, vy2);
    }
    if (cursor)
        setMouseCursor(0);
    (void)area;
    return M_SCROLL != 0 || getkeymask() == 1 || c.sheet_input;
}

static void track_hover(int area, const ScrollableViewArea *s)
{
    HoverCtx c{};
    c.s = s;
    InitVYRMessage(&c.rec);
    if (s->hover_stop)
        c.rec.wait = 100;
    c.v = area_view(area, s);
    if (s->hover_zone) {
        c.zx1 = item_sx(c.v, s->zone_x1);
        c.zy1 = item_sy(c.v, s->zone_y1);
        c.zx2 = item_sx(c.v, s->zone_x2);
        c.zy2 = item_sy(c.v, s->zone_y2);
    } else {
        c.zx1 = c.v.X1;
        c.zy1 = c.v.Y1;
        c.zx2 = c.v.X2;
        c.zy2 = c.v.Y2;
    }
    c.mask = 0x84022;
    if (View_Area_Any_Short_Key() || s->key_breaks_hover)
        c.mask |= VYR_EV_KEY;
    if (s->right_breaks_hover)
        c.mask |= VYR_EV_RIGHT_DOWN;
    if (s->hover_stop)
        c.mask |= VYR_EV_TIMEOUT;
    // The mouse is not over the zone (a key brought the caller here): the
    // next event is not the hover's, it is the sheet's (a click elsewhere).
    if (!inside(M_XPOS, M_YPOS, c.zx1, c.zy1, c.zx2, c.zy2))
        return;
    for (;;) {
        if (s->hover_stop && *s->hover_stop)
            return;
        wait_event(c);
        if (hover_ends(c))
            return;
        for (const ViewAreaItem *it = s->head; it; it = it->next) {
            int reacts = (it->kind == VA_SPRITE_BUTTON && View_Area_Item_Enabled(it)) ||
                         (it->kind == VA_HOT_ZONE && (it->param || it->text));
            if (reacts && hover_item(area, c, it))
                return;
            // The event that ended the hover over the item (a press on
            // it) is the caller's: never wait past it.
            if (reacts && hover_ends(c))
                return;
        }
    }
}

// A placed area (not reserved) in use.
static const ScrollableViewArea *edit_slot(int area)
{
    const ScrollableViewArea *s = View_Area_Slot(area);
    return s && s->handle >= 0 && s->handle != VIEW_AREA_RESERVED ? s : nullptr;
}

void Track_View_Area_Hover(int area)
{
    if (const ScrollableViewArea *s = edit_slot(area))
        track_hover(area, s);
}

// --- clicks ---

static void wait_release(void)
{
    while (M_LEFT && Get_Mouse_Event()) {
    }
    M_LEFT = 0;
}

// Waits for the release; keys typed while the button is down are dropped.
static void wait_release_dropping_keys(void)
{
    while (M_LEFT) {
        if (hitkey() != -1)
            (void)getkey();
        else if (!Get_Mouse_Event())
            break;
    }
    M_LEFT = 0;
}

static int label_width(const ViewAreaItem *it) { return View_Area_Text_Width_In_Font(it->text, it->font); }

// Width of the text a number field shows now, in pixels.
static int number_width(const ViewAreaItem *it)
{
    char buf[512];
    (void)View_Area_Number_Text(it, buf);
    return View_Area_Text_Width_In_Font(buf, it->font);
}

static int text_field_width(const ViewAreaItem *it) { return it->y2 * (View_Area_Text_Width_In_Font("X", it->font) + 1); }

static int is_field(const ViewAreaItem *it)
{
    return it->kind == VA_NUMBER_FIELD || it->kind == VA_TEXT_FIELD || it->kind == VA_CHOICE_LIST ||
           it->kind == VA_PICTURE_LIST;
}

// Width of the box a field is drawn in, from its text's start: a number or
// text field as wide as the text it shows, a text field at least as wide as
// five characters so that an empty one can be typed into.
static int field_box_width(const ViewAreaItem *it)
{
    if (it->kind == VA_NUMBER_FIELD)
        return number_width(it);
    char buf[512];
    const int w = View_Area_Field_Text(it, buf);
    return std::max(w, std::min(text_field_width(it), 5 * View_Area_Text_Width_In_Font("X", it->font)));
}

// The box refusing a text typed into a number field: it names the field's
// own limit where its area gives one (field_limit), else the limit of every
// field.
static void refuse_number_text(const ViewAreaItem *it, ViewAreaNumberLimitFct field_limit)
{
    // Every way below ends in one box, under this title.
    Set_Message_Title(VIEW_AREA_REFUSED_TITLE);
    // A number with its unit ("52,75 kN", pasted from a list): the field
    // takes the number alone.
    const char *typed = Host_Short_Edit_Float_Refused_Text();
    std::string number = typed;
    std::replace(number.begin(), number.end(), ',', '.');
    char *end = nullptr;
    (void)std::strtod(number.c_str(), &end); // end is always set
    const char *rest = end;
    while (*rest == ' ')
        rest++;
    if (end != number.c_str() && std::isalpha((unsigned char)*rest) &&
        Is_Decimal_Number_Word(std::string(typed, (size_t)(end - number.c_str())).c_str(), 1)) {
        PrintMessage("Das Feld nimmt nur eine Zahl, ohne Einheit: «%s» wird nicht übernommen.\n"
                     "Bitte nur die Zahl eingeben (%.*s). Der bisherige Wert bleibt.",
                     typed, (int)(end - number.c_str()), typed);
        return;
    }
    if (Host_Short_Edit_Float_Refused() == HOST_FLOAT_NO_NUMBER) {
        // Digit groups, a second separator, hexadecimal: no number at all,
        // whatever the field's range.
        PrintMessage("Die Eingabe «%s» ist keine gültige Zahl.\n"
                     "Das Feld nimmt Ziffern mit höchstens einem Dezimalkomma oder -punkt (1234,5),\n"
                     "wahlweise mit Exponent (1,2e3), ohne Tausendertrennzeichen. Der bisherige Wert bleibt.",
                     typed);
        return;
    }
    if (Host_Short_Edit_Float_Refused() == HOST_FLOAT_TOO_SMALL) {
        // A number, but nearer to 0 than any a double holds: refused, not
        // made 0 unseen.
        PrintMessage("Die Eingabe «%s» liegt zu nahe an 0, um als Zahl gelesen zu werden.\n"
                     "Für 0 bitte 0 eingeben. Der bisherige Wert bleibt.",
                     typed);
        return;
    }
    // A number beyond what the field takes: its limit.
    char limit[200];
    if (field_limit && field_limit(it, limit, (int)sizeof limit))
        PrintMessage("Die Eingabe «%s» liegt außerhalb des Bereichs: %s.\nDer bisherige Wert bleibt.", typed, limit);
    else
        PrintMessage("Die Eingabe «%s» liegt außerhalb des Bereichs des Feldes (Betrag höchstens %.0f).\n"
                     "Der bisherige Wert bleibt.",
                     typed, HOST_FIELD_NUMBER_LIMIT);
}

// Runs the editor of a field at its screen position, the caret where the
// user clicked (click_x < 0: opened by Tab); its result (1: go on to the
// next field, 2: back to the previous one, 0: the edit is over). A number
// field names field_limit when it refuses a text.
static int edit_field(const AreaView &v, ViewAreaItem *it, int click_x, ViewAreaNumberLimitFct field_limit,
                      int *changed)
{
    int sx = item_sx(v, it->x1), sy = item_sy(v, it->y1);
    char work[512];
    std::string text_before;
    if (it->kind == VA_TEXT_FIELD) {
        int n = std::clamp(it->param, 0, (int)sizeof work - 1);
        std::strncpy(work, it->text, (size_t)n);
        work[n] = 0;
        text_before = work;
    }
    const double number_before = it->kind == VA_NUMBER_FIELD && it->number ? *it->number : 0.0;
    // A field reached by a key has no button to wait for, and the keys
    // typed ahead are meant for it.
    if (click_x < 0)
        M_LEFT = 0;
    else
        wait_release_dropping_keys();
    // The edit box lies on the field's frame, within the area.
    auto set_box = [&] {
        const int x2 = std::min(sx + field_box_width(it) + 7, v.X2);
        // A number is edited without the blanks its format puts before it:
        // its digits stay where the field shows them.
        int tx = sx;
        if (it->kind == VA_NUMBER_FIELD) {
            char shown[512];
            (void)View_Area_Number_Text(it, shown);
            size_t lead = 0;
            while (shown[lead] == ' ')
                lead++;
            shown[lead] = 0;
            tx += View_Area_Text_Width_In_Font(shown, it->font);
        }
        Set_Short_Edit_Box(std::max(sx - 7, v.X1), sy - 13, std::max(x2, sx), sy + 5, tx, sy, it->font, click_x);
    };
    int result = 0;
    // A list's choice, by Enter or by a click, ends the edit: the page takes
    // it at once (no next field opens).
    int chosen = 0;
    switch (it->kind) {
    case VA_PICTURE_LIST:
        (void)Run_Picture_List_Popup(v.Y1, v.Y2, sx, sy, it, &chosen);
        break;
    case VA_CHOICE_LIST:
        (void)Run_Choice_List_Popup(sx, sy, it, &chosen);
        break;
    case VA_NUMBER_FIELD: {
        double old = *it->number;
        set_box();
        result = Short_Edit_Float(sx - 8, sy - 14, it->text, it->number);
        if (!std::isfinite(*it->number)) // never keep a value that cannot be judged
            *it->number = old;
        if (Host_Short_Edit_Float_Refused())
            refuse_number_text(it, field_limit);
        break;
    }
    case VA_TEXT_FIELD: {
        int max_length = std::clamp(it->param, 0, (int)sizeof work - 1);
        if (it->y2 < max_length)
            Set_Short_Edit_Text_Scrollmode(max_length);
        set_box();
        // A text padded with blanks to its field's width is edited without
        // them (End goes behind its last character) and padded again.
        const size_t padded = std::strlen(work);
        size_t text_end = padded;
        while (text_end > 0 && work[text_end - 1] == ' ')
            text_end--;
        work[text_end] = 0;
        result = Short_Edit_Text(sx - 8, sy - 14, work, it->y2, 0);
        if (text_end < padded)
            for (size_t k = std::strlen(work); k < padded; k++)
                work[k] = ' ', work[k + 1] = 0;
        // Never more than the buffer held when the field was made.
        size_t n = std::min(std::strlen(work), (size_t)max_length);
        std::memcpy(it->text, work, n);
        it->text[n] = 0;
        break;
    }
    default:
        break;
    }
    if (changed)
        *changed = it->kind == VA_NUMBER_FIELD ? (it->number && *it->number != number_before)
                   : it->kind == VA_TEXT_FIELD ? text_before != it->text
                                               : chosen;
    if (it->callback) {
        if (it->kind == VA_NUMBER_FIELD)
            it->callback(0, it->number);
        else if ((it->kind == VA_CHOICE_LIST || it->kind == VA_PICTURE_LIST) && chosen)
            it->callback(it->value ? *it->value : 0, nullptr); // a list reports a choice only
    }
    M_XPOS = sx;
    M_YPOS = sy - 8;
    return result;
}

// Width of a field for scrolling it into view.
static int chain_width(const ViewAreaItem *it)
{
    switch (it->kind) {
    case VA_CHOICE_LIST:
        return it->param + 18;
    case VA_PICTURE_LIST:
        return it->x2 + 20;
    case VA_TEXT_FIELD:
        return text_field_width(it);
    default: {
        int w = number_width(it) + 2;
        return w + (w & 1);
    }
    }
}

// Scrolls the field into view (9 pixels left, 13 above it).
static void scroll_field_into_view(int area, ScrollableViewArea *s, AreaView &v, const ViewAreaItem *it)
{
    int w = chain_width(it);
    int ox = v.ox, oy = v.oy;
    if (it->x1 - ox < 9)
        ox = it->x1 - 9;
    if (it->y1 - oy < 13)
        oy = it->y1 - 13;
    if (v.X1 + it->x1 - ox + w + 5 >= v.X2)
        ox = it->x1 + v.X1 + 6 + w - v.X2;
    if (v.Y1 + it->y1 - oy + 4 >= v.Y2)
        oy = it->y1 + v.Y1 + 5 - v.Y2;
    ox = std::max(ox, 0);
    oy = std::max(oy, 0);
    if (ox == v.ox && oy == v.oy)
        return;
    s->origin_x = ox;
    s->origin_y = oy;
    Set_Scrollable_Area_PS(s->handle, ox, oy);
    if (s->vslider)
        (void)Change_Activity_PS(s->vslider, s->y2 - s->y1 < s->extent_y ? 1 : -1);
    if (s->hslider)
        (void)Change_Activity_PS(s->hslider, s->x2 - s->x1 < s->extent_x ? 1 : -1);
    v = area_view(area, s);
}

static int editable(const ViewAreaItem *it) { return is_field(it) && View_Area_Item_Enabled(it); }

// The field after it (forward) or before it, null when none.
static ViewAreaItem *neighbour_field(ScrollableViewArea *s, ViewAreaItem *it, int forward)
{
    if (forward) {
        for (ViewAreaItem *n = it->next; n; n = n->next)
            if (editable(n))
                return n;
        return nullptr;
    }
    ViewAreaItem *before = nullptr;
    for (ViewAreaItem *n = s->head; n && n != it; n = n->next)
        if (editable(n))
            before = n;
    return before;
}

// The screen point a click opens the field at.
static void field_click_point(const AreaView &v, const ViewAreaItem *it, int *x, int *y)
{
    *x = item_sx(v, it->x1) + 1;
    *y = item_sy(v, it->y1) + (it->kind == VA_PICTURE_LIST ? 1 : -4);
}

// Edits the clicked field, then, for Tab and Shift+Tab, the next or the
// previous one, scrolled into view. In an area with the field handoff, a
// changed field ends the edit there: the next one is left open for the
// caller (Take_View_Area_Field_Left_Open) once it has taken the change.
static int field_chain(int area, ScrollableViewArea *s, AreaView &v, ViewAreaItem *first, int click_x)
{
    const ViewAreaNumberLimitFct limit = s->number_limit;
    int changed = 0;
    int result = edit_field(v, first, click_x, limit, &changed);
    last_edit_changed = changed;
    last_field = first;
    Redraw_View_Area(area);
    for (ViewAreaItem *it = first; result == 1 || result == 2;) {
        if (area == own_tab_area)
            break; // the key is the caller's (Host_Field_Exit_Key)
        it = neighbour_field(s, it, result == 1);
        if (!it)
            break;
        scroll_field_into_view(area, s, v, it);
        if (changed && View_Area_Field_Handoff(area)) {
            int x = 0, y = 0;
            field_click_point(v, it, &x, &y);
            Leave_View_Area_Field_Open(area, x, y);
            break;
        }
        Redraw_View_Area(area);
        result = edit_field(v, it, -1, limit, &changed);
        last_edit_changed |= changed;
        last_field = it;
    }
    Redraw_View_Area(area);
    return 1;
}

static int short_keys(ScrollableViewArea *s)
{
    if (!View_Area_Any_Short_Key())
        return 0;
    int key = hitkey();
    if (key == -1)
        return 0;
    const ViewAreaKeyBinding *b = nullptr;
    if (key == HOST_KEY_ESC && View_Area_Break_Setting() && s->break_key.target)
        b = &s->break_key;
    else if (key == HOST_KEY_ENTER && View_Area_Ok_Setting()) {
        if (!s->ok_key.target)
            return 0; // the key stays for the host
        b = &s->ok_key;
    } else if (key == HOST_KEY_F1 && View_Area_Help_Setting() && s->help_key.target)
        b = &s->help_key;
    if (!b)
        return 0;
    *b->target = b->value;
    (void)getkey();
    return 1;
}

// A wheel turn that ended the hover scrolls an area with a vertical slider
// by a tenth of its height a notch, as the host scrolls its own areas.
static void wheel_scroll(int area, ScrollableViewArea *s)
{
    int notches = M_SCROLL;
    M_SCROLL = 0;
    if (!s->vslider || notches == 0)
        return;
    int dx = 0, dy = -notches * std::max(1, (s->y2 - s->y1) / 10);
    Scroll_View_Area_By(area, &dx, &dy);
    Update_View_Area(area);
}

// Opens the field at the mouse point for a key (Tab, Shift+Tab or an arrow
// that went there): no button is down, none is waited for, and only a field
// opens there (no button, toggle or zone under the point acts for a key).
static int open_field_by_key(int area, ScrollableViewArea *s)
{
    M_LEFT = 0;
    AreaView v = area_view(area, s);
    const int mx = M_XPOS, my = M_YPOS;
    for (ViewAreaItem *it = s->head; it; it = it->next) {
        if (!editable(it))
            continue;
        const int sx = item_sx(v, it->x1), sy = item_sy(v, it->y1);
        if (it->kind == VA_PICTURE_LIST) {
            if (mx < sx || mx > sx + it->x2 + 20 || my < sy || my > sy + it->y2 + 5)
                continue;
        } else {
            const int w = it->kind == VA_CHOICE_LIST  ? it->param + 18
                          : it->kind == VA_TEXT_FIELD ? text_field_width(it)
                                                      : number_width(it);
            if (mx < sx - 6 || my < sy - 13 || my > sy + 5 || sy + 2 >= v.Y2 || mx > sx + w + 6)
                continue;
        }
        return field_chain(area, s, v, it, -1);
    }
    return 0;
}

// After the editor of a text area (changed: its text changed): the click
// that ended it outside its box is the click of whatever of the area it hit
// (a confirming button takes the text with one click).
static int text_area_then_click(int area, const AreaView &v, const ViewAreaItem *it, int changed)
{
    const int ex = M_XPOS, ey = M_YPOS;
    if (M_LEFT && inside(ex, ey, v.X1, v.Y1, v.X2, v.Y2) &&
        !inside(ex, ey, item_sx(v, it->x1), item_sy(v, it->y1), item_sx(v, it->x2), item_sy(v, it->y2)))
        return Edit_View_Area(area) || changed;
    return changed;
}

int Resume_View_Area_Text(int area)
{
    ScrollableViewArea *s = const_cast<ScrollableViewArea *>(edit_slot(area));
    if (!s)
        return 0;
    for (ViewAreaItem *it = s->head; it; it = it->next)
        if (it->kind == VA_TEXT_AREA && View_Area_Item_Enabled(it)) {
            AreaView v = area_view(area, s);
            return text_area_then_click(area, v, it, Resume_Text_Area(area, it));
        }
    return 0;
}

int Edit_View_Area(int area)
{
    // A field reached by a key is opened now or never: the request never
    // waits for a later call, where it would turn a person's click into a
    // key's (no button waited for, the keys typed before it taken).
    const int by_key = next_field_by_key;
    next_field_by_key = 0;
    last_field = nullptr;
    ScrollableViewArea *s = const_cast<ScrollableViewArea *>(edit_slot(area));
    if (!s) {
        if (by_key)
            M_LEFT = 0;
        return 0;
    }
    // The shift keys held with Shift+Tab are no Shift+click: the key's field
    // opens whatever they are.
    if (by_key)
        return open_field_by_key(area, s);
    if (!M_LEFT)
        track_hover(area, s);
    if (!M_LEFT && M_SCROLL != 0) {
        wheel_scroll(area, s);
        return 0;
    }
    if (getkeymask() == 1)
        return 0;
    if (!M_LEFT)
        return short_keys(s);
    AreaView v = area_view(area, s);
    int cleared = 0;
    for (ViewAreaItem *it = s->head; it; it = it->next)
        if (it->kind == VA_SELECTABLE_LABEL && it->data_target && *it->data_target != 0) {
            *it->data_target = 0;
            cleared = 1;
        }
    int mx = M_XPOS, my = M_YPOS;
    const int click_x = mx;
    for (ViewAreaItem *it = s->head; it; it = it->next) {
        int sx = item_sx(v, it->x1), sy = item_sy(v, it->y1);
        int enabled = View_Area_Item_Enabled(it);
        switch (it->kind) {
        case VA_TOGGLE:
        case VA_OPTION: {
            int w = it->text ? label_width(it) : -9;
            if (!enabled || !it->value || mx < sx - 20 || my < sy - 10 || my > sy + 2 || mx > sx + w)
                continue;
            if (it->kind == VA_TOGGLE)
                *it->value = *it->value == 0 ? 1 : 0;
            else
                *it->value = it->param;
            if (it->callback)
                it->callback(*it->value, nullptr);
            break;
        }
        case VA_SPRITE_BUTTON: {
            int sx2 = item_sx(v, it->x2), sy2 = item_sy(v, it->y2);
            if (!enabled || !inside(mx, my, sx, sy, sx2, sy2))
                continue;
            int vx1, vy1, vx2, vy2;
            pxQVwp(&vx1, &vy1, &vx2, &vy2);
            pxView(v.X1, v.Y1, v.X2, v.Y2);
            Draw_Sprite_Button_Frame(it, 3, sx, sy, sx2, sy2);
            wait_release();
            Draw_Sprite_Button_Frame(it, 1, sx, sy, sx2, sy2);
            pxView(vx1, vy1, vx2, vy2);
            if (it->value)
                *it->value = it->font;
            break;
        }
        case VA_SELECTABLE_LABEL: {
            int w = label_width(it);
            if (mx < sx - 2 || my < sy - 9 || my > sy + 2 || mx > sx + w + 2)
                continue;
            if (it->data_target)
                *it->data_target = it->data_value;
            break;
        }
        case VA_HOT_ZONE:
            if (!inside(mx, my, sx, sy, item_sx(v, it->x2), item_sy(v, it->y2)))
                continue;
            if (it->data_target)
                *it->data_target = it->data_value;
            break;
        case VA_TEXT_AREA:
            if (!inside(mx, my, sx, sy, item_sx(v, it->x2), item_sy(v, it->y2)))
                continue;
            return text_area_then_click(area, v, it, Edit_Text_Area(area, it));
        case VA_NUMBER_FIELD:
        case VA_TEXT_FIELD:
        case VA_CHOICE_LIST: {
            if (!enabled)
                continue;
            int w = it->kind == VA_CHOICE_LIST ? it->param + 18
                    : it->kind == VA_TEXT_FIELD ? text_field_width(it)
                                                : number_width(it);
            if (mx < sx - 6 || my < sy - 13 || my > sy + 5 || it->y1 - v.oy <= 11 || sy + 2 >= v.Y2 || mx > sx + w + 6)
                continue;
            return field_chain(area, s, v, it, click_x);
        }
        case VA_PICTURE_LIST:
            if (!enabled || mx < sx || mx > sx + it->x2 + 20 || my < sy || my > sy + it->y2 + 5)
                continue;
            return field_chain(area, s, v, it, click_x);
        default:
            continue;
        }
        // A toggle, option, button, label or hot zone was hit.
        Redraw_View_Area(area);
        wait_release();
        return 1;
    }
    wait_release();
    return cleared;
}
