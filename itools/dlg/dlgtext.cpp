// Dialog kit: text items, labels, links, text fields, options, the density
// field, value colours, bound ints and the stored polygon.
#include "itools/dlg/dlgtext.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "host/px/hostpx.h"
#include "itools/dlg/dlgport.h"
#include "itools/dlg/dlgstate.h"
#include "itools/ubro/ubro.h"
#include "vyrlib/vyrtext.h"

// Builds the items of a dialog page in the kit's current area and measures the widths they take.
// Text items, labels and links go through put_text, which picks the colour, adds the item and
// returns its width, so a caller can place the next item behind it. Fields and options also keep
// their old value for a cancel, and density fields bind a range. With no area set nothing is
// added; the result is then 0 or, for some labels and links, the width alone. Value colours, bound
// ints and the stored polygon have their own functions at the end.
enum : unsigned char { MARKUP_BYTE = 0xCE };

static DialogKitState *kit(void)
{
    return Get_Dialog_Kit_State();
}

// --- settings ---

int Get_Dialog_Area(void)
{
    return kit()->area;
}
int Get_Dialog_Font(void)
{
    return kit()->font;
}
int Get_Dialog_Text_Colour(void)
{
    return kit()->text_colour;
}
int Get_Dialog_Fill_Colour(void)
{
    return kit()->fill_colour;
}
void Set_Dialog_Font(int font)
{
    kit()->font = font;
}
void Set_Dialog_Fill_Colour(int colour)
{
    kit()->fill_colour = colour;
}

int Set_Dialog_Text_Colour(int colour)
{
    kit()->text_colour = colour;
    return colour;
}

int Get_Dialog_Disabled_Colour(void)
{
    return Nearest_RGB_Color(198, 195, 198);
}

// The enable int the view area gets: the caller's, or the kit's always-enabled
// one when the caller gives none.
static int *enable_or_on(int *enable)
{
    return enable ? enable : &kit()->always_enabled;
}

static int colour_for(const int *enable)
{
    return (enable && *enable == 0) ? Get_Dialog_Disabled_Colour() : kit()->text_colour;
}

// --- widths ---

// Width of n bytes of text in the current font.
static int part_width(const char *text, int n)
{
    if (n <= 0)
        return 0;
    return Get_Text_Prefix_Width(text, n);
}

// Adds up plain stretches and the visible part of marked runs. A run stands between two
// MARKUP_BYTEs and starts with a code letter: after C the text behind the first blank counts,
// after B everything behind the letter, and other runs count nothing. With # for the byte, ab#Bxy#
// cd measures ab, xy and cd.
int Get_Markup_Text_Width(const char *text)
{
    if (!text)
        return 0;
    int sum = 0;
    const char *p = text;
    for (;;) {
        const char *open = std::strchr(p, (char)MARKUP_BYTE);
        if (!open) {
            sum += Get_Text_Width(p);
            return sum;
        }
        sum += part_width(p, (int)(open - p));
        const char *run = open + 1;
        const char *close = std::strchr(run, (char)MARKUP_BYTE);
        int run_len = close ? (int)(close - run) : (int)std::strlen(run);
        const char *next = nullptr;
        // One byte after the closing mark is skipped unmeasured. The order of the tests keeps
        // close[2] from being read when close[1] already ends the text.
        if (close && close[1] != '\0' && close[2] != '\0')
            next = close + 2;
        if (run_len > 0) {
            char code = run[0];
            if (code == 'C' || code == 'c') {
                const char *blank = (const char *)std::memchr(run + 1, ' ', run_len - 1);
                if (blank) {
                    int rest = run_len - (int)(blank + 1 - run);
                    if (rest > 0)
                        sum += part_width(blank + 1, rest);
                }
            } else if (code == 'B' || code == 'b') {
                if (run_len > 1)
                    sum += part_width(run + 1, run_len - 1);
            }
        }
        if (!next)
            return sum;
        p = next;
    }
}

int Get_Item_Text_Width(const char *text, int font)
{
    // Widths depend on the current font, so the measuring has to stay between these two font
    // calls. A text measured at 40 gives 43, or 45 with a style flag; an empty one gives 0 or 2.
    Pop_RFont(font & 0xFFFF);
    int measured = Get_Markup_Text_Width(text);
    Push_RFont();
    int s = (font & DIALOG_STYLE_FLAGS) ? 2 : 0;
    return measured > 0 ? measured + s + 3 : s;
}

int Get_Choice_List_Width(const char *first, int stride, int count, int font)
{
    int widest = 0;
    if (first && stride > 0)
        for (int k = 0; k < count; k++) {
            int w = Get_Item_Text_Width(first + (long)k * stride, font);
            if (w > widest)
                widest = w;
        }
    // Rounds down to a multiple of 8 before adding 33: a widest entry of 45 gives 40 + 33 = 73. An
    // empty list gives 33.
    return widest / 8 * 8 + 33;
}

// --- texts ---

// One text item in the given font; the width rule of that font.
static int put_text(int x, int y, const char *text, int font, int *enable)
{
    if (!text)
        text = "";
    Dlg_Add_Text(kit()->area, x, y, text, font, colour_for(enable));
    return Get_Item_Text_Width(text, font);
}

int Add_Text_Item(int x, int y, const char *text, int *enable)
{
    if (kit()->area < 0)
        return 0;
    return put_text(x, y, text, kit()->font, enable);
}

// Gives the width even without an area, so a layout can be measured before it is built;
// Add_Text_Item returns 0 there.
int Add_Label_Item(int x, int y, const char *text, int *enable)
{
    if (kit()->area < 0)
        return Get_Item_Text_Width(text, kit()->font);
    return put_text(x, y, text, kit()->font, enable);
}

// The formatted text (at most 255 characters) into buf.
static void format_text(char (&buf)[256], const char *format, va_list ap)
{
    std::vsnprintf(buf, sizeof buf, format ? format : "", ap);
}

int Add_Text_Item_Format(int x, int y, const char *format, ...)
{
    char buf[256];
    va_list ap;
    va_start(ap, format);
    format_text(buf, format, ap);
    va_end(ap);
    return Add_Text_Item(x, y, buf, &kit()->format_enable[0]);
}

int Add_Bold_Text_Item(int x, int y, const char *text, int *enable)
{
    if (kit()->area < 0)
        return 0;
    return put_text(x, y, text, kit()->font | DIALOG_STYLE_SOFT, enable);
}

int Add_Bold_Text_Item_Format(int x, int y, const char *format, ...)
{
    char buf[256];
    va_list ap;
    va_start(ap, format);
    format_text(buf, format, ap);
    va_end(ap);
    return Add_Bold_Text_Item(x, y, buf, &kit()->format_enable[1]);
}

int Add_Small_Text_Item(int x, int y, const char *text, int *enable)
{
    if (kit()->area < 0)
        return 0;
    return put_text(x, y, text, kit()->font | 2, enable);
}

int Add_Small_Bold_Text_Item(int x, int y, const char *text, int *enable)
{
    if (kit()->area < 0)
        return 0;
    return put_text(x, y, text, (kit()->font | 2) | DIALOG_STYLE_BOLD, enable);
}

// x is the right end for halign 1, the middle for 4 and the left end otherwise: x 100 and w 45
// start at 55, 77 and 100.
static int align_x(int x, int w, int halign)
{
    if (halign == 1)
        return x - w;
    if (halign == 4)
        return x - (w + 1) / 2; // w / 2 rounded half away from zero (w >= 0)
    return x;
}

static int align_y(int y, int valign)
{
    if (valign == 0)
        return y + 9;
    if (valign == 4)
        return y + 5;
    return y;
}

int Add_Aligned_Text_Item(int x, int y, const char *text, int valign, int halign, int *enable)
{
    if (kit()->area < 0)
        return 0;
    int w = Get_Item_Text_Width(text, kit()->font);
    return put_text(align_x(x, w, halign), align_y(y, valign), text, kit()->font, enable);
}

// Width of a label with an index in the fonts for the style flags.
static int indexed_width(const char *text, const char *index, int flags)
{
    int w = Get_Item_Text_Width(text, DIALOG_FONT | flags);
    if (index && *index)
        w += Get_Item_Text_Width(index, DIALOG_FONT_SMALL | flags) + 1;
    return w;
}

// Adds a label with an index at x, y; the label width.
static int put_indexed(int x, int y, const char *text, const char *index, int flags, int *enable)
{
    int w1 = put_text(x, y, text, DIALOG_FONT | flags, enable);
    int w = w1;
    // The index starts one pixel after the label and one lower. That pixel counts in the width as
    // in indexed_width, so an alignment worked out beforehand fits: 40 and 12 give 53.
    if (index && *index)
        w += put_text(x + w1 + 1, y + 1, index, DIALOG_FONT_SMALL | flags, enable) + 1;
    return w;
}

static int aligned_indexed(int x, int y, const char *text, const char *index, int valign, int halign, int *enable)
{
    int flags = kit()->font & DIALOG_STYLE_FLAGS;
    int w = indexed_width(text, index, flags);
    if (kit()->area < 0)
        return w;
    return put_indexed(align_x(x, w, halign), align_y(y, valign), text, index, flags, enable);
}

int Add_Aligned_Styled_Label_Item(int x, int y, const char *text, const char *index, int valign, int halign,
                                  int *enable)
{
    if (kit()->area < 0)
        return 0;
    return aligned_indexed(x, y, text, index, valign, halign, enable);
}

int Add_Aligned_Indexed_Label_Item(int x, int y, const char *text, const char *index, int valign, int halign,
                                   int *enable)
{
    return aligned_indexed(x, y, text, index, valign, halign, enable);
}

int Add_Indexed_Label_Item(int x, int y, const char *text, const char *index, int *enable)
{
    int flags = kit()->font & DIALOG_STYLE_BOLD;
    if (kit()->area < 0)
        return indexed_width(text, index, flags);
    return put_indexed(x, y, text, index, flags, enable);
}

int Add_Indexed_Label_Item_If_Area(int x, int y, const char *text, const char *index, int *enable)
{
    if (kit()->area < 0)
        return 0;
    return Add_Indexed_Label_Item(x, y, text, index, enable);
}

int Add_Bold_Indexed_Label_Item(int x, int y, const char *text, const char *index, int *enable)
{
    int font = kit()->font;
    // Add_Indexed_Label_Item takes its style from the kit, so the flag is set there for the call
    // and the font put back for the items that follow.
    kit()->font = font | DIALOG_STYLE_BOLD;
    int w = Add_Indexed_Label_Item(x, y, text, index, enable);
    kit()->font = font;
    return w;
}

int Add_Indexed_Power_Label_Item(int x, int y, const char *text, const char *index, const char *exponent, int *enable)
{
    if (kit()->area < 0)
        return 0;
    int bold = kit()->font & DIALOG_STYLE_BOLD;
    int pos = x + put_text(x, y, text, DIALOG_FONT | bold, enable);
    if (index && *index) {
        pos += put_text(pos + 1, y + 1, index, DIALOG_FONT_SMALL | bold, enable) + 1;
        // Takes back the gap before the index, so the exponent starts one pixel before the index's
        // width ends: text 40 and index 12 at x 10 put the index at 51 and the exponent at 62.
        pos -= 1;
    }
    if (exponent && *exponent)
        pos += put_text(pos, y - 4, exponent, DIALOG_FONT_SMALL | bold, enable);
    else
        pos += Get_Item_Text_Width(exponent, DIALOG_FONT_SMALL | bold);
    return pos - x;
}

int Add_Centred_Text_Item(int y, const char *text, int *enable)
{
    if (kit()->area < 0)
        return 0;
    int w = Get_Item_Text_Width(text, kit()->font);
    int view_w = 0;
    if (!Dlg_Get_View_Area_Extent(kit()->area, nullptr, nullptr, &view_w, nullptr) || view_w <= 0) {
        const DialogKitState *k = kit();
        for (int i = k->area_count - 1; i >= 0; i--)
            if (k->areas[i].view_area == k->area) {
                view_w = k->areas[i].x2 - k->areas[i].x1;
                break;
            }
    }
    return put_text((view_w - w) / 2, y, text, kit()->font, enable);
}

static int link_item(int x, int y, const char *text, int value, int *target, int *enable)
{
    int w = put_text(x, y, text, kit()->font, enable);
    // A link that is off at build time is plain text: it gets no hot zone, and switching *enable
    // on later adds none.
    if (!enable || *enable) {
        Dlg_Add_Hot_Zone(kit()->area, x, y - 10, x + w, y, value, target);
        Dlg_Set_Last_Item_Cursor(kit()->area, 18);
    }
    return w;
}

int Add_Link_Item(int x, int y, const char *text, int value, int *target, int *enable)
{
    if (kit()->area < 0)
        return Get_Item_Text_Width(text, kit()->font);
    return link_item(x, y, text, value, target, enable);
}

int Add_Link_Item_If_Area(int x, int y, const char *text, int value, int *target, int *enable)
{
    if (kit()->area < 0)
        return 0;
    return link_item(x, y, text, value, target, enable);
}

// --- fields and options ---

static void set_last_box(int x, int y, int w)
{
    DialogKitState *k = kit();
    k->last_x1 = x;
    k->last_y1 = y - 13;
    k->last_x2 = x + w;
    k->last_y2 = y + 5;
}

int Add_Text_Field_Item(int x, int y, char *buffer, int *mode)
{
    DialogKitState *k = kit();
    if (k->area < 0 || !buffer)
        return 0;
    // Mode 1, also assumed for null, is editable; -1 is switched off but keeps the normal text
    // colour; other values are switched off in the disabled colour. The host gets a kit int as
    // enable, not the caller's mode, so changing *mode later does not reach it.
    int m = mode ? *mode : 1;
    int colour = (m == 1 || m == -1) ? k->text_colour : Get_Dialog_Disabled_Colour();
    int *enable = m == 1 ? &k->always_enabled : &k->fixed_disabled;
    if (m == 1)
        Save_Dialog_Value(buffer, (int)std::strlen(buffer) + 1);
    Dlg_Add_Text_Field(k->area, x + 7, y, buffer, 0, colour, enable);
    int w = *buffer ? Get_Text_Width_In_Font(buffer, 0) + 16 : 13;
    set_last_box(x, y, w);
    return w;
}

// With the terminator this is 267 bytes, within DIALOG_SAVED_SIZE, so a fixed field is not refused
// for its size.
enum { FIXED_FIELD_MAX = 266 };

// For n = 10 the built format is %-10.10s, which fills shorter text with blanks and cuts longer
// text. The result goes through tmp because snprintf must not read and write the same buffer. n +
// 1 bytes are written back, so the buffer must hold that many.
static void pad_or_cut(char *buffer, int n)
{
    char format[32], tmp[FIXED_FIELD_MAX + 1];
    std::snprintf(format, sizeof format, "%%-%d.%ds", n, n);
    std::snprintf(tmp, sizeof tmp, format, buffer);
    std::memcpy(buffer, tmp, (size_t)n + 1);
}

int Add_Fixed_Text_Field_Item(int x, int y, char *buffer, int n, int *mode)
{
    if (kit()->area < 0 || !buffer)
        return 0;
    if (n < 0)
        n = 0;
    if (n > FIXED_FIELD_MAX)
        n = FIXED_FIELD_MAX;
    if (!mode || *mode == 1) // a cancel gives the text back as the caller had it, unpadded
        Save_Dialog_Value(buffer, (int)strnlen(buffer, FIXED_FIELD_MAX) + 1);
    pad_or_cut(buffer, n);
    // Its own save finds the address already kept for this level and leaves the unpadded copy
    // alone.
    return Add_Text_Field_Item(x, y, buffer, mode);
}

// The buffer is padded to the larger of length and limit, at most 266, and needs one byte more.
// The result follows from limit alone: 10 gives 99.
int Add_Limited_Text_Field_Item(int x, int y, char *buffer, int length, int limit, int *mode)
{
    if (kit()->area < 0 || !buffer)
        return 0;
    Add_Fixed_Text_Field_Item(x, y, buffer, length > limit ? length : limit, mode);
    Dlg_Set_Last_Item_Text_Length(kit()->area, limit);
    return limit * 8 + 19;
}

int Add_Option_Item(int x, int y, const char *label, int value, int *selected, int *enable)
{
    DialogKitState *k = kit();
    if (k->area < 0)
        return 0;
    if (!label)
        label = "";
    int on = !enable || *enable;
    int font = k->font;
    // The chosen option is bold as of this build, which also widens it: with no other style set, a
    // label measured at 40 returns 65 instead of 63.
    if (selected && *selected == value && on)
        font |= DIALOG_STYLE_BOLD;
    if (selected && on)
        Save_Dialog_Value(selected, sizeof *selected);
    Dlg_Add_Option(k->area, x + 20, y, label, font, colour_for(enable), value, selected, enable_or_on(enable));
    int w = *label ? Get_Item_Text_Width(label, font) + 20 : 13;
    set_last_box(x, y, w);
    k->last_enable = enable ? *enable : 1;
    return w;
}

enum { DENSITY_MIN = 500, DENSITY_MAX = 2200 };

int Add_Density_Item(int x, int y, double *value, int *enable)
{
    DialogKitState *k = kit();
    if (k->area < 0 || !value)
        return 0;
    char format[] = "%8.1f";
    if (!Find_Dialog_Range_Binding(value))
        (void)Add_Dialog_Range_Binding(value, DENSITY_MIN, DENSITY_MAX); // a full table says so itself
    if (!enable || *enable)
        Save_Dialog_Value(value, sizeof *value);
    Dlg_Add_Float(k->area, x + 7, y, value, format, k->font & DIALOG_STYLE_FLAGS, colour_for(enable),
                  enable_or_on(enable));
    // Clamp_Density_Value looks the range up again by the value's address; if the table was full,
    // it finds nothing and the value stays unclamped.
    Dlg_Set_Last_Item_Float_Callback(k->area, Clamp_Density_Value);
    return 79;
}

// Looks at the current level only, so the range holds while the dialog that registered it is the
// innermost. With 500 to 2200, 300 becomes 500 and 2500 becomes 2200.
void Clamp_Density_Value(double *value)
{
    if (!value)
        return;
    const DialogRangeBinding *b = Find_Dialog_Range_Binding(value);
    if (!b)
        return;
    if (*value < b->min)
        *value = b->min;
    if (*value > b->max)
        *value = b->max;
}

// --- value colours ---

static double colour_base = 10, colour_step = 20;
static int colour_a[3] = {-1, -1, -1};
static int colour_b[3] = {-1, -1, -1};

void Reset_Value_Colour_Scale(void)
{
    colour_base = 10;
    colour_step = 20;
}

void Set_Value_Colour_Base(double base)
{
    colour_base = base;
}
void Set_Value_Colour_Step(double step)
{
    colour_step = step;
}

int Get_Value_Colour_Bound(int n)
{
    return (int)(n * colour_step + colour_base);
}

void Init_Value_Colours(void)
{
    colour_a[0] = BLACK_CI;
    colour_a[1] = Nearest_Color_Index(132, 97, 66);
    colour_a[2] = Nearest_Color_Index(64, 128, 192);
    colour_b[0] = BLACK_CI;
    colour_b[1] = Nearest_Color_Index(100, 72, 49);
    colour_b[2] = Nearest_Color_Index(0, 0, 150);
}

static int set_value_colour(int *set, int index, int colour)
{
    // -1 in the first slot means the sets are not filled yet, so it cannot be kept as a colour
    // there: the next access would refill both sets.
    if (set[0] == -1)
        Init_Value_Colours();
    if (index > 2) {
        set[2] = colour;
        return colour;
    }
    if (index >= 0)
        set[index] = colour;
    return index;
}

static int get_value_colour(int *set, int value)
{
    if (set[0] == -1)
        Init_Value_Colours();
    // Compares with the uncut bounds: at base 10 and step 20.5 Get_Value_Colour_Bound(1) is 30,
    // but 30 still gets the first colour, as the bound is 30.5. Values below the base get it too.
    if (value >= colour_base + 2 * colour_step)
        return set[2];
    if (value >= colour_base + colour_step)
        return set[1];
    return set[0];
}

int Set_Value_Colour_A(int index, int colour)
{
    return set_value_colour(colour_a, index, colour);
}
int Set_Value_Colour_B(int index, int colour)
{
    return set_value_colour(colour_b, index, colour);
}
int Get_Value_Colour_A(int value)
{
    return get_value_colour(colour_a, value);
}
int Get_Value_Colour_B(int value)
{
    return get_value_colour(colour_b, value);
}

// --- bound ints ---

static DialogIntBinding *any_int_binding(const int *value)
{
    // Searches all levels, unlike Find_Dialog_Int_Binding, so an int bound by an outer dialog is
    // found from an inner one; with entries on several levels the innermost wins.
    DialogKitState *k = kit();
    for (int i = k->ints.count - 1; i >= 0; i--)
        if (k->ints.entries[i].value == value)
            return &k->ints.entries[i];
    return nullptr;
}

// The shadow must change with the int, or the write-back at confirmation would bring the old
// number back.
void Set_Bound_Int(int *value, int v)
{
    DialogIntBinding *b = any_int_binding(value);
    if (!b)
        return;
    *value = v;
    b->shadow = v;
}

// Returns the int itself, not the shadow, so an edit not yet written back does not show. -99999999
// stands for an int without a binding.
int Get_Bound_Int(const int *value)
{
    return any_int_binding(value) ? *value : -99999999;
}

// --- stored polygon ---

static int poly_n = 0;
static int *poly_x = nullptr;
static int *poly_y = nullptr;

void Set_Dialog_Stored_Polygon(int n, const int *x, const int *y)
{
    if (n <= 0 || !x || !y) {
        poly_n = 0;
        return;
    }
    poly_x = (int *)Realloc_Mem(poly_x, n * (int)sizeof(int), 0);
    poly_y = (int *)Realloc_Mem(poly_y, n * (int)sizeof(int), 0);
    std::memcpy(poly_x, x, n * sizeof(int));
    std::memcpy(poly_y, y, n * sizeof(int));
    poly_n = n;
}

// Hands out the stored arrays themselves, valid until the next Set_Dialog_Stored_Polygon or
// Reset_Dialog_Text_State. With a count of 0 they must not be read.
int Get_Dialog_Stored_Polygon(const int **x, const int **y)
{
    if (x)
        *x = poly_x;
    if (y)
        *y = poly_y;
    return poly_n;
}

void Draw_Stored_Polygon_Box(int x1, int y1, int x2, int y2)
{
    pxFgc(kit()->fill_colour);
    if (poly_n > 0) {
        // The stored points are offsets from x1, y1; shifting copies lets the same polygon be
        // drawn at several places.
        int *mx = (int *)Realloc_Mem(nullptr, poly_n * (int)sizeof(int), 0);
        int *my = (int *)Realloc_Mem(nullptr, poly_n * (int)sizeof(int), 0);
        for (int i = 0; i < poly_n; i++) {
            mx[i] = poly_x[i] + x1;
            my[i] = poly_y[i] + y1;
        }
        pxFill(poly_n, mx, my);
        Free_Mem(&mx);
        Free_Mem(&my);
    }
    pxLine(x1, y1, x2, y2);
}

// Setting the colours to -1 makes the next use look them up afresh. The count goes to 0 with the
// freed arrays, so later drawing does not touch them.
void Reset_Dialog_Text_State(void)
{
    Reset_Value_Colour_Scale();
    for (int i = 0; i < 3; i++)
        colour_a[i] = colour_b[i] = -1;
    Free_Mem(&poly_x);
    Free_Mem(&poly_y);
    poly_n = 0;
}
