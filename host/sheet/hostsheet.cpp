// Property sheets of the host (hostsheet.h): the stack of sheets and the
// elements the callers put on them (buttons, help keys, escape areas,
// registers, text and number fields), a sheet moved by the user, string
// lists, and the record of the sheets that the sheet files share
// (hostsheetint.h).
#include "host/sheet/hostsheet.h"
#include "host/sheet/hostsheetint.h"

#include "host/hostevent.h"
#include "host/px/hostpx.h"
#include "host/hostwin.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

using namespace hostsheet;

static SheetState sheet_data;
static int no_frame_next = 0;
static int base_x1 = 0, base_y1 = 0, base_x2 = -1, base_y2 = -1;
static int float_auto_mode = 0;

enum { MAX_SHEETS = 32 };

static unsigned char ok_bits[16 * 3], break_bits[16 * 3], more_bits[16 * 3];
static ButtonSymbol ok_symbol = {24, 16, 3, ok_bits};
static ButtonSymbol break_symbol = {24, 16, 3, break_bits};
static ButtonSymbol more_symbol = {24, 16, 3, more_bits};
ButtonSymbol *SYMBOLIC_OK_RASTER = &ok_symbol;
ButtonSymbol *SYMBOLIC_BREAK_RASTER = &break_symbol;
ButtonSymbol *SYMBOLIC_MORE_RASTER = &more_symbol;

static void set_bit(unsigned char *bits, int x, int y)
{
    if (x >= 0 && x < 24 && y >= 0 && y < 16)
        bits[y * 3 + x / 8] |= (unsigned char)(0x80 >> (x % 8));
}

static void make_symbols(void)
{
    static int done = 0;
    if (done)
        return;
    done = 1;
    // A tick, a cross and three dots.
    for (int i = 0; i < 5; i++)
        for (int t = 0; t < 2; t++)
            set_bit(ok_bits, 6 + i, 7 + i + t);
    for (int i = 0; i < 9; i++)
        for (int t = 0; t < 2; t++)
            set_bit(ok_bits, 11 + i, 11 - i + t);
    for (int i = 0; i < 10; i++)
        for (int t = 0; t < 2; t++) {
            set_bit(break_bits, 7 + i + t, 3 + i);
            set_bit(break_bits, 16 - i + t, 3 + i);
        }
    for (int k = 0; k < 3; k++)
        for (int dy = 0; dy < 2; dy++)
            for (int dx = 0; dx < 2; dx++)
                set_bit(more_bits, 6 + 5 * k + dx, 10 + dy);
}

SheetState &hostsheet::sheet_state(void) { return sheet_data; }

Sheet *hostsheet::current_sheet(void) { return sheet_data.sheets.empty() ? nullptr : &sheet_data.sheets.back(); }

int hostsheet::current_depth(void) { return (int)sheet_data.sheets.size() - 1; }

Element *hostsheet::find(int handle)
{
    for (auto &e : sheet_data.elements)
        if (e.handle == handle)
            return &e;
    return nullptr;
}

Element *hostsheet::add_element(int kind)
{
    if (sheet_data.sheets.empty())
        return nullptr;
    Element e{};
    e.handle = sheet_data.next_handle++;
    e.kind = kind;
    e.depth = current_depth();
    e.active = 1;
    e.action_state = 1;
    sheet_data.elements.push_back(e);
    return &sheet_data.elements.back();
}

// Stores the rectangle with its corners sorted.
void hostsheet::set_rect(Element *e, int x1, int y1, int x2, int y2)
{
    e->x1 = std::min(x1, x2);
    e->y1 = std::min(y1, y2);
    e->x2 = std::max(x1, x2);
    e->y2 = std::max(y1, y2);
}

// --- sheets ---

int Init_Prop_Sheets(void)
{
    make_symbols();
    sheet_data.sheets.clear();
    sheet_data.elements.clear();
    return 1;
}

void Exit_Prop_Sheets(void)
{
    sheet_data.sheets.clear();
    sheet_data.elements.clear();
}

void Host_Reset_Sheet_State(void)
{
    sheet_data = SheetState{};
    no_frame_next = 0;
    base_x1 = base_y1 = 0;
    base_x2 = base_y2 = -1;
    float_auto_mode = 0;
    reset_field_editors();
    reset_menu_script();
    reset_screenshots();
}

void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2)
{
    base_x1 = x1;
    base_y1 = y1;
    base_x2 = x2;
    base_y2 = y2;
}

void Set_NoFrameFlag_to_Next_PropSheet(void) { no_frame_next = 1; }

void Check_Prop_Sheet_Frames(int *x1, int *y1, int *x2, int *y2)
{
    if (!x1 || !y1 || !x2 || !y2)
        return;
    int w = *x2 - *x1, h = *y2 - *y1;
    if (*x2 > NPIXEL_X - 1) {
        *x2 = NPIXEL_X - 1;
        *x1 = *x2 - w;
    }
    if (*y2 > NPIXEL_Y - 1) {
        *y2 = NPIXEL_Y - 1;
        *y1 = *y2 - h;
    }
    if (*x1 < 0) {
        *x1 = 0;
        *x2 = std::min(w, NPIXEL_X - 1);
    }
    if (*y1 < 0) {
        *y1 = 0;
        *y2 = std::min(h, NPIXEL_Y - 1);
    }
}

// Saves the screen under a framed sheet that has none saved (a frameless
// sheet is the page itself and gives nothing back).
static void save_under(Sheet *s)
{
    if (!s->frame || !s->under.empty())
        return;
    const int size = pxQSvR(s->x1, s->y1, s->x2, s->y2);
    if (size <= 0)
        return;
    s->under.resize((size_t)size);
    pxSvRc(s->x1, s->y1, s->x2, s->y2, s->under.data());
    s->under_x1 = s->x1;
    s->under_y1 = s->y1;
    s->under_x2 = s->x2;
    s->under_y2 = s->y2;
}

int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int frame, int, const char *title, int number, int)
{
    make_symbols();
    if (sheet_data.sheets.size() >= MAX_SHEETS)
        return -1;
    Sheet s{};
    s.x1 = std::min(x1, x2);
    s.y1 = std::min(y1, y2);
    s.x2 = std::max(x1, x2);
    s.y2 = std::max(y1, y2);
    s.frame = no_frame_next ? 0 : frame;
    no_frame_next = 0;
    s.number = number;
    s.title = title ? title : "";
    // The screen under a framed sheet is taken now, before any of its parts
    // is drawn (its view areas draw themselves as they are filled, before the
    // sheet is activated): closing the sheet gives back the screen as it was
    // before it, with nothing of the sheet in it.
    save_under(&s);
    sheet_data.sheets.push_back(std::move(s));
    return current_depth();
}

void Activate_Prop_Sheet(void)
{
    Sheet *s = current_sheet();
    if (!s)
        return;
    // A dialog comes into view in a window smaller than the screen.
    if (s->frame)
        Host_Window_Show_Rect(s->x1, s->y1, s->x2, s->y2);
    // Taken when the sheet was defined; again here only after the user moved
    // it (its old place was given back).
    save_under(s);
    if (s->frame) {
        Draw_Prop_Sheet_Box(s->x1, s->y1, s->x2, s->y2);
        if (!s->title.empty()) {
            int fg = pxQFgc();
            pxFgc(BLACK_CI);
            Pop_RFont(0x1000);
            pxText(s->x1 + 8, s->y1 + 18, s->title.c_str(), -1);
            Push_RFont();
            pxFgc(fg);
        }
    }
    int depth = current_depth();
    for (size_t i = 0; i < sheet_data.elements.size(); i++)
        if (sheet_data.elements[i].depth == depth)
            draw_element(sheet_data.elements[i]);
    Host_Window_Present();
}

void Undefine_Prop_Sheet(void)
{
    if (sheet_data.sheets.empty())
        return;
    int depth = current_depth();
    sheet_data.elements.erase(std::remove_if(sheet_data.elements.begin(), sheet_data.elements.end(), [depth](const Element &e) { return e.depth == depth; }),
                   sheet_data.elements.end());
    // A framed sheet gives the screen under it back: nothing of it stays
    // drawn around the sheet below.
    Sheet &s = sheet_data.sheets.back();
    if (!s.under.empty()) {
        pxStRc(s.under_x1, s.under_y1, s.under_x2, s.under_y2, s.under.data());
        Host_Window_Present();
    }
    sheet_data.sheets.pop_back();
}

void Prop_Sheet_Displacement(int *dx, int *dy)
{
    Sheet *s = current_sheet();
    if (s) {
        s->dx = dx;
        s->dy = dy;
    }
    Inquire_Prop_Sheet_Displacement(dx, dy);
}

void Inquire_Prop_Sheet_Displacement(int *dx, int *dy)
{
    Sheet *s = current_sheet();
    if (dx)
        *dx = s ? s->moved_x : 0;
    if (dy)
        *dy = s ? s->moved_y : 0;
}

// The user dragged the current sheet: it and its elements move.
static void move_sheet(Sheet *s, int dx, int dy)
{
    s->x1 += dx;
    s->x2 += dx;
    s->y1 += dy;
    s->y2 += dy;
    s->moved_x += dx;
    s->moved_y += dy;
    int depth = current_depth();
    for (auto &e : sheet_data.elements)
        if (e.depth == depth) {
            e.x1 += dx;
            e.x2 += dx;
            e.y1 += dy;
            e.y2 += dy;
        }
    if (s->dx)
        *s->dx = s->moved_x;
    if (s->dy)
        *s->dy = s->moved_y;
}

// Waits for the next mouse event of a drag: 1 while the left button stays
// down, 0 once it is released (headless: when the script has no more).
int hostsheet::drag_goes_on(void)
{
    while (M_LEFT) {
        if (Get_Mouse_Event())
            return M_LEFT;
        if (!Host_Window_Is_Open())
            return 0;
    }
    return 0;
}

// The user moved the current sheet by dx, dy: a framed sheet gives the
// screen under it back and is drawn at its new place.
void hostsheet::relocate_sheet(Sheet *s, int dx, int dy)
{
    if (!dx && !dy)
        return;
    const int shown = !s->under.empty();
    if (shown) {
        pxStRc(s->under_x1, s->under_y1, s->under_x2, s->under_y2, s->under.data());
        s->under.clear();
    }
    move_sheet(s, dx, dy);
    if (shown)
        Activate_Prop_Sheet();
}

// A left press at x, y in the title band of a framed sheet that hits none of
// its elements drags the sheet: it follows the mouse until the button is
// released (and is kept on the screen). 1 when the press was such a drag.
int hostsheet::drag_sheet(Sheet *s, int x, int y)
{
    enum { TITLE_BAND = 30 };
    if (!s->frame || y > s->y1 + TITLE_BAND)
        return 0;
    while (drag_goes_on()) {
    }
    M_LEFT = 0;
    if (M_XPOS < 0 || M_YPOS < 0)
        return 1; // let go off the window: the sheet stays
    const int dx = std::clamp(M_XPOS - x, -s->x1, NPIXEL_X - 1 - s->x2);
    const int dy = std::clamp(M_YPOS - y, -s->y1, NPIXEL_Y - 1 - s->y2);
    relocate_sheet(s, dx, dy);
    Host_Window_Present();
    return 1;
}

void Set_Windows_OK_Button(int code)
{
    if (Sheet *s = current_sheet()) {
        s->ok_code = code;
        s->has_ok = 1;
    }
}

void Set_Windows_Break_Button(int code)
{
    if (Sheet *s = current_sheet()) {
        s->break_code = code;
        s->has_break = 1;
    }
}

void Set_Windows_Help_Button(int code)
{
    if (Sheet *s = current_sheet()) {
        s->help_code = code;
        s->has_help = 1;
    }
}

void Set_ClickOutsideEvent_to_PS(int code)
{
    if (Sheet *s = current_sheet()) {
        s->outside_code = code;
        s->has_outside = 1;
    }
}

void Set_Prop_Sheet_Edit_Float_Auto_Mode(int on) { float_auto_mode = on; }
void Set_CallSometimesFunc_to_PS(PSCallFct fct) { sheet_data.call_sometimes = fct; }
void Define_Call_Allways_Function(PSCallFct fct) { sheet_data.call_always = fct; }
void Activate_Call_Allways_Function(int on) { sheet_data.call_always_on = on; }

// --- elements ---

static void button_size(const char *text, const ButtonSymbol *symbol, int *w, int *h)
{
    if (symbol) {
        *w = symbol->width + 8;
        *h = symbol->height + 6;
    } else if (text && *text) {
        *w = text_width(text, 0x1000) + 16;
        *h = 22;
    } else {
        *w = 24;
        *h = 20;
    }
}

int Add_Single_Button_to_PS(int x, int y, int, int code, const char *text, const ButtonSymbol *symbol, int)
{
    Element *e = add_element(EL_BUTTON);
    if (!e)
        return -1;
    int w, h;
    button_size(text, symbol, &w, &h);
    e->x1 = x;
    e->y1 = y;
    e->x2 = x + w - 1;
    e->y2 = y + h - 1;
    e->code = code;
    e->symbol = symbol;
    e->text = text ? text : "";
    return e->handle;
}

int Add_Alternativ_Button_to_PS(int x, int y, int size, int code, const char *text, const ButtonSymbol *symbol,
                                int *state)
{
    int h = Add_Single_Button_to_PS(x, y, size, code, text, symbol, 0);
    if (Element *e = find(h)) {
        e->kind = EL_TOGGLE;
        e->state = state;
    }
    return h;
}

void Add_Aligned_Connected_Text_to_Button_of_PS(int button, const char *text, int)
{
    if (Element *e = find(button))
        e->comment = text ? text : "";
}

int Add_Help_to_PS(int x, int y, int, int, int, const char *topic)
{
    Element *e = add_element(EL_HELP);
    if (!e)
        return -1;
    e->x1 = x;
    e->y1 = y;
    e->x2 = x + 19;
    e->y2 = y + 19;
    e->topic = topic ? topic : "";
    return e->handle;
}

int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int, int code)
{
    Element *e = add_element(EL_ESCAPE);
    if (!e)
        return -1;
    set_rect(e, x1, y1, x2, y2);
    e->code = code;
    return e->handle;
}

void Set_Escape_Area_to_MouseMoveEvent(int handle, int on)
{
    if (Element *e = find(handle))
        e->mouse_move = on;
}

void Set_Escape_Area_to_KeyEvent(int handle, int on)
{
    if (Element *e = find(handle))
        e->takes_keys = on;
}

int Add_Register_to_PS(int x1, int y1, int x2, int y2, int tab_height)
{
    Element *e = add_element(EL_REGISTER);
    if (!e)
        return -1;
    e->x1 = x1;
    e->y1 = y1;
    e->x2 = x2;
    e->y2 = y2;
    e->size = tab_height > 0 ? tab_height : 20;
    e->reg = 0;
    return e->handle;
}

int Add_Member_to_Register(int reg, int x1, int x2, int, int code)
{
    Element *r = find(reg);
    if (!r || r->kind != EL_REGISTER)
        return -1;
    int ry1 = r->y1, tab = r->size;
    Element *e = add_element(EL_MEMBER);
    if (!e)
        return -1;
    e->x1 = std::min(x1, x2);
    e->x2 = std::max(x1, x2);
    e->y1 = ry1;
    e->y2 = ry1 + tab - 1;
    e->code = code;
    e->reg = reg;
    return e->handle;
}

void Set_Selected_Register_Member(int reg, int code)
{
    Element *r = find(reg);
    if (r && r->kind == EL_REGISTER)
        r->reg = code;
}

int Host_Selected_Register_Member(int reg)
{
    Element *r = find(reg);
    return r && r->kind == EL_REGISTER ? r->reg : 0;
}

int Add_Text_to_PS(int x, int y, char *buffer, int size, int visible, int code)
{
    Element *e = add_element(EL_TEXT);
    if (!e)
        return -1;
    if (visible < 1)
        visible = 1;
    e->x1 = x;
    e->y1 = y;
    e->x2 = x + visible * 8 + 6;
    e->y2 = y + 19;
    e->buffer = buffer;
    e->size = size;
    e->visible = visible;
    e->max_length = size > 0 ? size - 1 : 0;
    e->code = code;
    return e->handle;
}

void Set_Text_Button_to_ScrollMode(int handle, int max_length)
{
    Element *e = find(handle);
    if (e && e->kind == EL_TEXT && max_length >= 0)
        e->max_length = std::min(max_length, e->size > 0 ? e->size - 1 : 0);
}

int Add_Float_to_PS(int x, int y, const char *format, double *value, int code)
{
    Element *e = add_element(EL_FLOAT);
    if (!e)
        return -1;
    e->format = format ? format : "%g";
    char shown[64];
    snprintf(shown, sizeof shown, e->format.c_str(), value ? *value : 0.0);
    e->x1 = x;
    e->y1 = y;
    e->x2 = x + std::max(40, (int)strlen(shown) * 8 + 8);
    e->y2 = y + 19;
    e->value = value;
    e->code = code;
    return e->handle;
}

void Add_SingleStep_to_Float(int handle, double min, double max, double step)
{
    Element *e = find(handle);
    if (!e || e->kind != EL_FLOAT)
        return;
    e->min = std::min(min, max);
    e->max = std::max(min, max);
    e->step = step;
    e->has_range = 1;
}

int Change_Activity_PS(int handle, int flag)
{
    Element *e = find(handle);
    if (!e)
        return 0;
    int old = e->active;
    e->active = flag;
    if (e->kind == EL_SCROLL && flag == 1)
        draw_element(*e);
    return old;
}

int ActivState_of_Button_PS(int handle)
{
    Element *e = find(handle);
    return e && e->active == 1 ? 1 : 0;
}

int Change_Action_State_PS(int handle, int state)
{
    Element *e = find(handle);
    if (!e)
        return 0;
    int old = e->action_state;
    e->action_state = state;
    return old;
}

void Reset_Button_Frame(int) {}

void Snap_Colored_Layout_of_Single_Button(int handle)
{
    if (Element *e = find(handle))
        draw_element(*e);
}

void Set_Comment_to_Button_PS(int handle, const char *comment)
{
    if (Element *e = find(handle))
        e->comment = comment ? comment : "";
}

const char *Host_Button_Comment(int handle)
{
    Element *e = find(handle);
    return e && !e->comment.empty() ? e->comment.c_str() : nullptr;
}

void Move_Mouse_Cursor_to_Button_of_PS(int handle, int dx, int dy)
{
    if (Element *e = find(handle)) {
        M_XPOS = e->x1 + dx;
        M_YPOS = e->y1 + dy;
        Host_Window_Warp_Pointer(M_XPOS, M_YPOS); // the real pointer too, in a window
    }
}

int Host_Element_Rect(int handle, int *x1, int *y1, int *x2, int *y2)
{
    Element *e = find(handle);
    if (!e)
        return 0;
    if (x1)
        *x1 = e->x1;
    if (y1)
        *y1 = e->y1;
    if (x2)
        *x2 = e->x2;
    if (y2)
        *y2 = e->y2;
    return 1;
}

// --- string lists ---

void Fill_Stringlist_of_PS(PSStringList *list, int colour, const char *text)
{
    if (!list)
        return;
    char **t = (char **)realloc(list->text, sizeof(char *) * (size_t)(list->count + 1));
    if (!t)
        return;
    list->text = t;
    int *c = (int *)realloc(list->colour, sizeof(int) * (size_t)(list->count + 1));
    if (!c)
        return;
    list->colour = c;
    char *copy = strdup(text ? text : "");
    if (!copy)
        return;
    list->text[list->count] = copy;
    list->colour[list->count] = colour;
    list->count++;
}

void Free_Stringlist_of_PS(PSStringList *list)
{
    if (!list)
        return;
    for (int i = 0; i < list->count; i++)
        free(list->text[i]);
    free(list->text);
    free(list->colour);
    list->text = nullptr;
    list->colour = nullptr;
    list->count = 0;
}
