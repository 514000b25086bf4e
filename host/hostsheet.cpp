#include "host/hostsheet.h"

#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/hostpx.h"
#include "host/hosttext.h"
#include "host/hostwin.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

enum {
    EL_BUTTON = 1,
    EL_TOGGLE,
    EL_HELP,
    EL_ESCAPE,
    EL_REGISTER,
    EL_MEMBER,
    EL_TEXT,
    EL_FLOAT,
    EL_SCROLL,
    EL_SLIDER,
};

struct Element {
    int handle;
    int kind;
    int depth; // sheet it belongs to
    int x1, y1, x2, y2;
    int code;
    int active;       // 1 active, 0 inactive, -1 hidden
    int action_state; // pressed look on clicks
    int mouse_move;   // escape area reacts to movement
    const ButtonSymbol *symbol;
    std::string text, comment, topic;
    int reg;       // member: its register; register: selected member code
    char *buffer;  // text field
    int size, visible, max_length;
    double *value; // number field
    std::string format;
    double min, max, step;
    int has_range;
    int *state; // toggle button
    ScrollAreaDrawFct fct;
    int user;
    int ox, oy, ex, ey;
    int frame;
    int vslider, hslider;
    double speed;
};

struct Sheet {
    int x1, y1, x2, y2;
    int frame;
    int number;
    std::string title;
    int ok_code, break_code, outside_code;
    int has_ok, has_break, has_outside;
    int *dx, *dy;       // the caller's displacement, kept up to date
    int moved_x, moved_y; // displacement so far
    // A framed sheet: the screen under it, saved when it is defined (and
    // again at its new place after the user moved it), given back when it
    // closes or moves.
    std::vector<unsigned char> under;
    int under_x1, under_y1, under_x2, under_y2;
};

static std::vector<Sheet> sheets;
static std::vector<Element> elements;
static int next_handle = 1;
static int no_frame_next = 0;
static int base_x1 = 0, base_y1 = 0, base_x2 = -1, base_y2 = -1;
static PSCallFct call_sometimes = nullptr;
static PSCallFct call_always = nullptr;
static int call_always_on = 0;
static int float_auto_mode = 0;
static int short_edit_scroll = 0;
static int short_edit_float_refused = 0;
static std::string short_edit_float_refused_text; // the text it refused
static int pasted_cut = 0; // characters a paste could not put into its field
static int typed_over = 0, said_typed = 0, full_limit = 0; // typed into a full field, of that size
static HostLeftOutFct left_out_fct = nullptr;
static int said_dropped = 0, said_cut = 0; // left out and said (or thrown away)
// Where an edit shows its text: the field's frame, the text's baseline start
// and font, and where the click that opened it was (-1: no click).
struct EditBox {
    int x1, y1, x2, y2;
    int tx, ty, font;
    int click_x;
};

static int next_box_set = 0;
static EditBox next_box{};
static std::deque<std::pair<int, int>> menu_choices;
static std::deque<std::string> file_names;
static int screenshot_count = 0;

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

static Sheet *current_sheet(void) { return sheets.empty() ? nullptr : &sheets.back(); }

static Element *find(int handle)
{
    for (auto &e : elements)
        if (e.handle == handle)
            return &e;
    return nullptr;
}

static Element *add_element(int kind)
{
    if (sheets.empty())
        return nullptr;
    Element e{};
    e.handle = next_handle++;
    e.kind = kind;
    e.depth = (int)sheets.size() - 1;
    e.active = 1;
    e.action_state = 1;
    elements.push_back(e);
    return &elements.back();
}

// Stores the rectangle with its corners sorted.
static void set_rect(Element *e, int x1, int y1, int x2, int y2)
{
    e->x1 = std::min(x1, x2);
    e->y1 = std::min(y1, y2);
    e->x2 = std::max(x1, x2);
    e->y2 = std::max(y1, y2);
}

// --- drawing helpers ---

static void frame_rect(int x1, int y1, int x2, int y2, int light, int dark)
{
    pxFgc(light);
    pxLine(x1, y1, x2, y1);
    pxLine(x1, y1, x1, y2);
    pxFgc(dark);
    pxLine(x2, y1, x2, y2);
    pxLine(x1, y2, x2, y2);
}

void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int)
{
    int fg = pxQFgc();
    int light = WHITE_CI, dark = GetVYRColor(-15), darker = GetVYRColor(-2);
    switch (style) {
    case 1:
        frame_rect(x1, y1, x2, y2, light, dark);
        break;
    case 2:
        frame_rect(x1, y1, x2, y2, dark, light);
        break;
    case 3:
        frame_rect(x1, y1, x2, y2, light, darker);
        frame_rect(x1 + 1, y1 + 1, x2 - 1, y2 - 1, light, dark);
        break;
    case 4:
        frame_rect(x1, y1, x2, y2, dark, light);
        frame_rect(x1 + 1, y1 + 1, x2 - 1, y2 - 1, darker, GetVYRColor(-1));
        break;
    default:
        frame_rect(x1, y1, x2, y2, dark, dark);
        break;
    }
    pxFgc(fg);
}

void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2)
{
    int fg = pxQFgc();
    pxFgc(BUTTON_CI);
    pxRect(x1, y1, x2, y2);
    Draw_Funny_Area_to_PS(3, x1, y1, x2, y2, 0);
    pxFgc(fg);
}

void Draw_Funny_Line_to_PS(int, int x1, int y1, int x2, int y2)
{
    int fg = pxQFgc();
    pxFgc(GetVYRColor(-15));
    pxLine(x1, y1, x2, y2);
    pxFgc(WHITE_CI);
    if (y1 == y2)
        pxLine(x1, y1 + 1, x2, y2 + 1);
    else
        pxLine(x1 + 1, y1, x2 + 1, y2);
    pxFgc(fg);
}

void Draw_Funny_Text_to_PS(int x, int y, const char *text, int font, int)
{
    if (!text)
        return;
    int fg = pxQFgc();
    Pop_RFont(font);
    pxFgc(BLACK_CI);
    pxText(x, y, text, -1);
    Push_RFont();
    pxFgc(fg);
}

static void draw_symbol(const ButtonSymbol *s, int x, int y)
{
    if (!s || !s->raster || s->bytes_per_row <= 0)
        return;
    pxMask(x, y, x + s->width - 1, y + s->height - 1, s->raster, s->bytes_per_row);
}

static int text_width(const char *text, int font)
{
    int x1, y1, x2, y2;
    Pop_RFont(font);
    pxQTxX(text, -1, &x1, &y1, &x2, &y2);
    Push_RFont();
    return x2 - x1;
}

// --- sliders of scrollable areas ---
//
// A slider lies in the 17 pixels that the caller left beside its area: the
// vertical one right of the area's frame, the horizontal one below it. It has
// an arrow button at each end and a thumb whose length is the shown part of
// the content and whose place is the origin. A slider that is not active
// (the content fits) is not drawn and its strip is cleared.

enum { SLIDER_ARROW = 15 };

struct SliderGeometry {
    int x1, y1, x2, y2;   // the strip
    int t1, t2;           // the track between the arrows (along the slider)
    int k1, k2;           // the thumb (along the slider)
    int vertical;
    int shown, extent, origin;
};

static int slider_geometry(const Element &a, int vertical, SliderGeometry *g)
{
    const Element *sl = find(vertical ? a.vslider : a.hslider);
    if (!sl || sl->kind != EL_SLIDER)
        return 0;
    g->vertical = vertical;
    // Along the slider (y of the vertical one, x of the horizontal one) it
    // spans the area with its frame; across it lies beside the frame.
    const int along1 = (vertical ? a.y1 : a.x1) - 2, along2 = (vertical ? a.y2 : a.x2) + 2;
    const int across1 = (vertical ? a.x2 : a.y2) + 3, across2 = across1 + 14;
    g->x1 = vertical ? across1 : along1;
    g->x2 = vertical ? across2 : along2;
    g->y1 = vertical ? along1 : across1;
    g->y2 = vertical ? along2 : across2;
    g->t1 = along1 + SLIDER_ARROW;
    g->t2 = along2 - SLIDER_ARROW;
    g->shown = vertical ? a.y2 - a.y1 : a.x2 - a.x1;
    g->extent = vertical ? a.ey : a.ex;
    g->origin = vertical ? a.oy : a.ox;
    const int track = std::max(1, g->t2 - g->t1 + 1);
    const int room = std::max(0, g->extent - g->shown);
    const int size = room > 0 ? std::clamp((int)((long)track * g->shown / std::max(1, g->extent)), 12, track) : track;
    const int pos = room > 0 ? (int)((long)(track - size) * std::clamp(g->origin, 0, room) / room) : 0;
    g->k1 = g->t1 + pos;
    g->k2 = g->k1 + size - 1;
    return 1;
}

static int slider_active(const Element &a, int vertical)
{
    const Element *sl = find(vertical ? a.vslider : a.hslider);
    return sl && sl->active == 1;
}

static void draw_arrow_button(int x1, int y1, int x2, int y2, int direction)
{
    pxFgc(BUTTON_CI);
    pxRect(x1, y1, x2, y2);
    Draw_Funny_Area_to_PS(1, x1, y1, x2, y2, 0);
    pxFgc(BLACK_CI);
    const int cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    for (int i = 0; i < 4; i++) // a small triangle pointing its way
        switch (direction) {
        case 0: pxLine(cx - i, cy - 2 + i, cx + i, cy - 2 + i); break; // up
        case 1: pxLine(cx - i, cy + 2 - i, cx + i, cy + 2 - i); break; // down
        case 2: pxLine(cx - 2 + i, cy - i, cx - 2 + i, cy + i); break; // left
        default: pxLine(cx + 2 - i, cy - i, cx + 2 - i, cy + i); break; // right
        }
}

static void draw_slider(const Element &a, int vertical)
{
    SliderGeometry g;
    if (!slider_geometry(a, vertical, &g))
        return;
    const int fg = pxQFgc();
    if (!slider_active(a, vertical) || a.active != 1) {
        const Sheet *s = a.depth < (int)sheets.size() ? &sheets[(size_t)a.depth] : nullptr;
        pxFgc(s && s->frame ? BUTTON_CI : GetVYRColor(-1));
        pxRect(g.x1, g.y1, g.x2, g.y2);
        pxFgc(fg);
        return;
    }
    pxFgc(MENUE_CI);
    pxRect(g.x1, g.y1, g.x2, g.y2);
    if (vertical) {
        draw_arrow_button(g.x1, g.y1, g.x2, g.t1 - 1, 0);
        draw_arrow_button(g.x1, g.t2 + 1, g.x2, g.y2, 1);
        pxFgc(BUTTON_CI);
        pxRect(g.x1, g.k1, g.x2, g.k2);
        Draw_Funny_Area_to_PS(1, g.x1, g.k1, g.x2, g.k2, 0);
    } else {
        draw_arrow_button(g.x1, g.y1, g.t1 - 1, g.y2, 2);
        draw_arrow_button(g.t2 + 1, g.y1, g.x2, g.y2, 3);
        pxFgc(BUTTON_CI);
        pxRect(g.k1, g.y1, g.k2, g.y2);
        Draw_Funny_Area_to_PS(1, g.k1, g.y1, g.k2, g.y2, 0);
    }
    pxFgc(fg);
}

// The button Enter answers with: its sheet's ok code.
static int is_default_button(const Element &e)
{
    return e.kind == EL_BUTTON && e.active == 1 && e.depth >= 0 && e.depth < (int)sheets.size() &&
           sheets[(size_t)e.depth].has_ok && sheets[(size_t)e.depth].ok_code == e.code;
}

void Host_Mark_Default_Button(int x1, int y1, int x2, int y2)
{
    int fg = pxQFgc();
    pxFgc(BLACK_CI);
    for (int d = 2; d <= 3; d++) {
        pxLine(x1 - d, y1 - d, x2 + d, y1 - d);
        pxLine(x1 - d, y2 + d, x2 + d, y2 + d);
        pxLine(x1 - d, y1 - d, x1 - d, y2 + d);
        pxLine(x2 + d, y1 - d, x2 + d, y2 + d);
    }
    pxFgc(fg);
}

static void draw_element(const Element &e)
{
    if (e.active < 0)
        return;
    int fg = pxQFgc();
    switch (e.kind) {
    case EL_BUTTON:
    case EL_TOGGLE:
        pxFgc(BUTTON_CI);
        pxRect(e.x1, e.y1, e.x2, e.y2);
        Draw_Funny_Area_to_PS(e.kind == EL_TOGGLE && e.state && *e.state ? 2 : 1, e.x1, e.y1, e.x2, e.y2, 0);
        if (is_default_button(e))
            Host_Mark_Default_Button(e.x1, e.y1, e.x2, e.y2);
        pxFgc(e.active ? BLACK_CI : GetVYRColor(-15));
        if (e.symbol)
            draw_symbol(e.symbol, (e.x1 + e.x2 + 1 - e.symbol->width) / 2, (e.y1 + e.y2 + 1 - e.symbol->height) / 2);
        else if (!e.text.empty()) {
            Pop_RFont(0x1000);
            pxBTxt(e.x1, e.y1, e.x2, e.y2, e.text.c_str(), -1, HOST_TEXT_CENTRED);
            Push_RFont();
        }
        break;
    case EL_HELP:
        pxFgc(BUTTON_CI);
        pxRect(e.x1, e.y1, e.x2, e.y2);
        Draw_Funny_Area_to_PS(1, e.x1, e.y1, e.x2, e.y2, 0);
        pxFgc(BLACK_CI);
        Pop_RFont(0x1000);
        pxBTxt(e.x1, e.y1, e.x2, e.y2, "?", 1, HOST_TEXT_CENTRED);
        Push_RFont();
        break;
    case EL_MEMBER: {
        // The tab's caption and picture are the program's (drawn before the
        // register, as the sheet's bitmap): the tab draws only its edge and
        // is not filled. The chosen tab stands raised with a coloured band
        // along its top; the others have a flat grey edge.
        const Element *reg = find(e.reg);
        const int selected = reg && reg->reg == e.code;
        const int bg = GetVYRColor(-1), grey = GetVYRColor(-15);
        if (selected) {
            frame_rect(e.x1, e.y1, e.x2, e.y2, WHITE_CI, GetVYRColor(-2));
            frame_rect(e.x1 + 1, e.y1 + 1, e.x2 - 1, e.y2 - 1, WHITE_CI, grey);
            pxFgc(Nearest_RGB_Color(255, 160, 0));
        } else {
            frame_rect(e.x1, e.y1, e.x2, e.y2, grey, grey);
            frame_rect(e.x1 + 1, e.y1 + 1, e.x2 - 1, e.y2 - 1, bg, bg);
            pxFgc(bg);
        }
        pxRect(e.x1 + 2, e.y1 + 2, e.x2 - 2, e.y1 + 4);
        break;
    }
    case EL_TEXT:
    case EL_FLOAT: {
        pxFgc(WHITE_CI);
        pxRect(e.x1, e.y1, e.x2, e.y2);
        Draw_Funny_Area_to_PS(2, e.x1, e.y1, e.x2, e.y2, 0);
        char shown[512];
        if (e.kind == EL_TEXT) {
            Host_Copy_Text(shown, e.buffer, std::min((int)sizeof shown, e.visible + 1));
        } else if (e.value) {
            snprintf(shown, sizeof shown, e.format.c_str(), *e.value);
        } else {
            shown[0] = 0;
        }
        pxFgc(e.active ? BLACK_CI : GetVYRColor(-15));
        Pop_RFont(0);
        pxText(e.x1 + 3, e.y2 - 4, shown, -1);
        Push_RFont();
        break;
    }
    case EL_SCROLL:
        if (e.frame)
            Draw_Funny_Area_to_PS(4, e.x1 - 2, e.y1 - 2, e.x2 + 2, e.y2 + 2, 0);
        if (e.active == 1 && e.fct)
            e.fct(e.handle, e.ox, e.oy, e.x1, e.y1, e.x2, e.y2, e.user);
        draw_slider(e, 1);
        draw_slider(e, 0);
        break;
    default:
        break;
    }
    pxFgc(fg);
}

// --- sheets ---

int Init_Prop_Sheets(void)
{
    make_symbols();
    sheets.clear();
    elements.clear();
    return 1;
}

void Exit_Prop_Sheets(void)
{
    sheets.clear();
    elements.clear();
}

void Host_Reset_Sheet_State(void)
{
    sheets.clear();
    elements.clear();
    next_handle = 1;
    no_frame_next = 0;
    base_x1 = base_y1 = 0;
    base_x2 = base_y2 = -1;
    call_sometimes = nullptr;
    call_always = nullptr;
    call_always_on = 0;
    float_auto_mode = 0;
    short_edit_scroll = 0;
    short_edit_float_refused = 0;
    short_edit_float_refused_text.clear();
    pasted_cut = 0;
    typed_over = said_typed = full_limit = 0;
    left_out_fct = nullptr;
    said_dropped = said_cut = 0;
    next_box_set = 0;
    menu_choices.clear();
    file_names.clear();
    screenshot_count = 0;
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
    if (sheets.size() >= MAX_SHEETS)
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
    sheets.push_back(std::move(s));
    return (int)sheets.size() - 1;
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
    int depth = (int)sheets.size() - 1;
    for (size_t i = 0; i < elements.size(); i++)
        if (elements[i].depth == depth)
            draw_element(elements[i]);
    Host_Window_Present();
}

void Undefine_Prop_Sheet(void)
{
    if (sheets.empty())
        return;
    int depth = (int)sheets.size() - 1;
    elements.erase(std::remove_if(elements.begin(), elements.end(), [depth](const Element &e) { return e.depth == depth; }),
                   elements.end());
    // A framed sheet gives the screen under it back: nothing of it stays
    // drawn around the sheet below.
    Sheet &s = sheets.back();
    if (!s.under.empty()) {
        pxStRc(s.under_x1, s.under_y1, s.under_x2, s.under_y2, s.under.data());
        Host_Window_Present();
    }
    sheets.pop_back();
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
    int depth = (int)sheets.size() - 1;
    for (auto &e : elements)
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
static int drag_goes_on(void)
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
static void relocate_sheet(Sheet *s, int dx, int dy)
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
static int drag_sheet(Sheet *s, int x, int y)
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

void Set_ClickOutsideEvent_to_PS(int code)
{
    if (Sheet *s = current_sheet()) {
        s->outside_code = code;
        s->has_outside = 1;
    }
}

void Set_Prop_Sheet_Edit_Float_Auto_Mode(int on) { float_auto_mode = on; }
void Set_CallSometimesFunc_to_PS(PSCallFct fct) { call_sometimes = fct; }
void Define_Call_Allways_Function(PSCallFct fct) { call_always = fct; }
void Activate_Call_Allways_Function(int on) { call_always_on = on; }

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

// --- scrollable areas ---

static void clamp_origin(Element *e)
{
    int maxx = std::max(0, e->ex - (e->x2 - e->x1));
    int maxy = std::max(0, e->ey - (e->y2 - e->y1));
    e->ox = std::clamp(e->ox, 0, maxx);
    e->oy = std::clamp(e->oy, 0, maxy);
}

int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int, int, int, int, ScrollAreaDrawFct fct,
                              int user, int)
{
    Element *e = add_element(EL_SCROLL);
    if (!e)
        return -1;
    set_rect(e, x1, y1, x2, y2);
    e->fct = fct;
    e->user = user;
    e->frame = 1;
    return e->handle;
}

static Element *area(int handle)
{
    Element *e = find(handle);
    return e && e->kind == EL_SCROLL ? e : nullptr;
}

void Set_Scrollable_Area_PS(int handle, int ox, int oy)
{
    if (Element *e = area(handle)) {
        e->ox = ox;
        e->oy = oy;
        clamp_origin(e);
    }
}

void Inquire_Scrollable_Area_PS(int handle, int *ox, int *oy)
{
    Element *e = area(handle);
    if (ox)
        *ox = e ? e->ox : 0;
    if (oy)
        *oy = e ? e->oy : 0;
}

void Resize_Origin_of_Scrollable_Area_PS(int handle, int extent_x, int extent_y)
{
    if (Element *e = area(handle)) {
        e->ex = std::max(0, extent_x);
        e->ey = std::max(0, extent_y);
        clamp_origin(e);
    }
}

void Reshape_Scrollable_Area_PS(int handle, int x1, int y1, int x2, int y2, int, int, int, int)
{
    if (Element *e = area(handle)) {
        set_rect(e, x1, y1, x2, y2);
        clamp_origin(e);
    }
}

void Set_Scrollable_Area_PS_Frameflag(int handle, int flag)
{
    if (Element *e = area(handle))
        e->frame = flag;
}

static int add_slider(int handle, int vertical)
{
    Element *a = area(handle);
    if (!a)
        return -1;
    int depth = a->depth;
    int ah = a->handle;
    Element e{};
    e.handle = next_handle++;
    e.kind = EL_SLIDER;
    e.depth = depth;
    e.active = 1;
    e.reg = ah;
    e.speed = 0.1;
    elements.push_back(e);
    int sh = e.handle;
    if ((a = area(ah)) != nullptr) {
        if (vertical)
            a->vslider = sh;
        else
            a->hslider = sh;
    }
    return sh;
}

int Add_HSlider_to_Scrollable_Area(int handle, int, int, int, int) { return add_slider(handle, 0); }
int Add_VSlider_to_Scrollable_Area(int handle, int, int, int, int) { return add_slider(handle, 1); }

static void slider_speed(int slider, double speed)
{
    Element *e = find(slider);
    if (e && e->kind == EL_SLIDER && speed > 0)
        e->speed = speed;
}

void Set_HSlider_Speed(int slider, double speed, double) { slider_speed(slider, speed); }
void Set_VSlider_Speed(int slider, double speed, double) { slider_speed(slider, speed); }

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

// --- field editors ---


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
            return EDIT_ENTER;
        getkey();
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

static int edit_text_field(Element *e)
{
    EditBox box = {e->x1, e->y1, e->x2, e->y2, e->x1 + 3, e->y2 - 4, 0, M_XPOS};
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

static int parse_number(const std::string &s, double *v)
{
    std::string t = s;
    std::replace(t.begin(), t.end(), ',', '.');
    char *end = nullptr;
    double d = strtod(t.c_str(), &end);
    if (end == t.c_str() || !std::isfinite(d) || std::fabs(d) > HOST_FIELD_NUMBER_LIMIT)
        return 0;
    while (*end == ' ')
        end++;
    if (*end)
        return 0;
    // "-0" is zero: the field shows 0.00, never "-0.00".
    *v = d == 0.0 ? 0.0 : d;
    return 1;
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
        if (parse_number(ed.text, &v))
            *value = v;
        else {
            *refused = 1;
            short_edit_float_refused_text = ed.text;
        }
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
    Host_Forget_Left_Out();
    if ((d <= 0 && c <= 0 && t <= 0) || !left_out_fct)
        return 0;
    left_out_fct(d > 0 ? d : 0, c > 0 ? c : 0, t > 0 ? t : 0, full_limit);
    return 1;
}

void Host_Forget_Left_Out(void)
{
    said_dropped = Host_Dropped_Character_Count();
    said_cut = pasted_cut;
    said_typed = typed_over;
}

void Set_Short_Edit_Text_Scrollmode(int max_length) { short_edit_scroll = max_length; }

static void edit_float_field(Element *e)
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

// --- menus and the file dialog ---

void Host_Script_Menu_Choice(int entry, int sub) { menu_choices.push_back({entry, sub}); }

int Menue_Manager(const HostMenu *menu)
{
    if (!menu || menu_choices.empty())
        return 0;
    auto choice = menu_choices.front();
    menu_choices.pop_front();
    if (choice.first < 0 || choice.first >= menu->count || !menu->entry)
        return 0;
    const HostMenuEntry &e = menu->entry[choice.first];
    if (!e.enabled)
        return 0;
    if (e.sub && e.sub_count > 0) {
        if (choice.second < 0 || choice.second >= e.sub_count)
            return 0;
        const HostMenuEntry &s = e.sub[choice.second];
        if (!s.enabled || !s.handler)
            return 0;
        s.handler();
        return 1;
    }
    if (!e.handler)
        return 0;
    e.handler();
    return 1;
}

int Get_UserSelected_SpecialCharacter(void)
{
    if (hitkey() < 0)
        return -1;
    return getkey();
}

void InitVEZGetFileNameEx(VEZFileBlock *block, int flags, const char *title, const char *start,
                          const char *filter, int, int, int, int size)
{
    if (!block)
        return;
    memset(block, 0, sizeof *block);
    block->flags = flags;
    block->size = size;
    Host_Copy_Text(block->title, title, (int)sizeof block->title);
    Host_Copy_Text(block->start, start, (int)sizeof block->start);
    Host_Copy_Text(block->filter, filter, (int)sizeof block->filter);
}

void Host_Script_File_Name(const char *name) { file_names.push_back(name ? name : ""); }

int VEZGetFileNameEx(VEZFileBlock *block)
{
    if (!block || file_names.empty())
        return 1;
    int size = block->size > 0 ? std::min(block->size, (int)sizeof block->result) : (int)sizeof block->result;
    Host_Copy_Text(block->result, file_names.front().c_str(), size);
    file_names.pop_front();
    return 0;
}

// --- the sheet editor ---

static int inside(const Element &e, int x, int y) { return x >= e.x1 && x <= e.x2 && y >= e.y1 && y <= e.y2; }

// Topmost active element of the current sheet under x, y of the given
// kinds (a bit per kind).
static Element *hit(int x, int y, unsigned kinds)
{
    int depth = (int)sheets.size() - 1;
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

// The area's origin along a slider moved to v (kept within the content) and
// the area drawn again with its sliders.
static void set_origin_along(Element *a, int vertical, int v)
{
    (vertical ? a->oy : a->ox) = v;
    clamp_origin(a);
    draw_element(*a);
    Host_Window_Present();
}

// A left press at x, y on a slider of an area of the current sheet: the
// arrows scroll by the slider's step, the track beside the thumb by the
// shown size, and the thumb follows the mouse until the button is released.
// 1 when the press was a slider's.
static int press_on_slider(int x, int y)
{
    const int depth = (int)sheets.size() - 1;
    for (size_t i = elements.size(); i-- > 0;) {
        if (elements[i].kind != EL_SCROLL || elements[i].depth != depth || elements[i].active != 1)
            continue;
        for (int vertical = 1; vertical >= 0; vertical--) {
            const int handle = elements[i].handle;
            SliderGeometry g;
            if (!slider_active(elements[i], vertical) || !slider_geometry(elements[i], vertical, &g) ||
                x < g.x1 || x > g.x2 || y < g.y1 || y > g.y2)
                continue;
            const Element *sl = find(vertical ? elements[i].vslider : elements[i].hslider);
            const int step = std::max(1, (int)(g.shown * (sl ? sl->speed : 0.1)));
            const int at = vertical ? y : x;
            if (at < g.t1) {
                set_origin_along(&elements[i], vertical, g.origin - step);
            } else if (at > g.t2) {
                set_origin_along(&elements[i], vertical, g.origin + step);
            } else if (at < g.k1) {
                set_origin_along(&elements[i], vertical, g.origin - g.shown);
            } else if (at > g.k2) {
                set_origin_along(&elements[i], vertical, g.origin + g.shown);
            } else {
                const int room = std::max(0, g.extent - g.shown), free = (g.t2 - g.t1 + 1) - (g.k2 - g.k1 + 1);
                for (;;) {
                    const int more = drag_goes_on();
                    Element *a = find(handle);
                    if (a && free > 0 && M_XPOS >= 0 && M_YPOS >= 0) {
                        const int moved = (vertical ? M_YPOS : M_XPOS) - at;
                        const int v = g.origin + (int)((long)moved * room / free);
                        if (v != (vertical ? a->oy : a->ox))
                            set_origin_along(a, vertical, v);
                    }
                    if (!more)
                        break;
                }
            }
            return 1;
        }
    }
    return 0;
}

static void scroll_area(Element *a, int notches)
{
    Element *slider = find(a->vslider);
    int step = slider ? std::max(1, (int)((a->y2 - a->y1) * slider->speed)) : 30;
    set_origin_along(a, 1, a->oy - notches * step);
}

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

// The wait finds no event and nobody is left to click: the window is
// closed (the run ends when the close handler agrees), else the sheet's
// break code or 0.
static int answer_nobody_there(void)
{
    Host_Note_Idle();
    M_LEFT = M_RIGHT = 0;
    if (Host_Get_Close_Fct()) {
        if (Host_Request_Close()) {
            // Whoever started the run learns why it ended.
            fprintf(stderr, "host: nobody is at the screen (%s) - the run ends without saving\n",
                    Host_Window_Is_Open() ? "the wait for the user ran out" : Host_Window_Headless_Reason());
            fflush(nullptr);
            exit(0);
        }
    }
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
            for (const Element &m : elements)
                if (m.kind == EL_MEMBER && m.reg == r->handle)
                    draw_element(m);
            Host_Window_Present();
        }
        return e->code;
    }
    case EL_TEXT: {
        int code = e->code;
        edit_text_field(e);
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

// A key pressed: Enter and Esc answer with the sheet's ok and break codes,
// F1 shows the sheet's first help topic, an escape region under the mouse
// takes any other key; none when the wait goes on.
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
    if (ev.value == HOST_KEY_CTRL_HOME) // the window back at the sheet's top, the tabs in view
        (void)Host_Window_Show_Rect(0, 0, 0, 0);
    if (ev.value == HOST_KEY_F1) {
        // F1 shows the topic of the sheet's first help key.
        int depth = (int)sheets.size() - 1;
        const Element *help = nullptr;
        for (const Element &h : elements)
            if (h.depth == depth && h.kind == EL_HELP && h.active == 1) {
                help = &h;
                break;
            }
        if (help) {
            getkey();
            Helpview(help->topic.c_str());
            return std::nullopt;
        }
    }
    Element *e = hit(M_XPOS, M_YPOS, KIND(EL_ESCAPE));
    if (e)
        return e->code;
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

int Edit_Prop_Sheet(void)
{
    Sheet *s = current_sheet();
    if (!s)
        return 0;
    Host_Save_Wait_Screenshot();
    // Keys pressed before this wait that nobody took are gone: they belonged
    // to what had the focus then.
    Host_Drop_Pending_Keys();
    for (;;) {
        if (call_always && call_always_on)
            call_always();
        if (call_sometimes)
            call_sometimes();
        s = current_sheet();
        if (!s)
            return 0;
        if (Host_Take_Close_Request()) {
            // The user closed the window: the close handler decides.
            if (Host_Get_Close_Fct()) {
                if (Host_Request_Close()) {
                    fflush(nullptr);
                    exit(0);
                }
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
