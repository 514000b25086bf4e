// Dialog kit: input fields and framed labels.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/dlg/dlgfield.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "host/px/hostpx.h"
#include "itools/dlg/dlgdraw.h"
#include "itools/dlg/dlgport.h"
#include "itools/dlg/dlgstate.h"
#include "itools/dlg/dlgtext.h"
#include "itools/screen/scrutil.h"
#include "itools/ubro/ubromsg.h"
#include "itools/ubro/ubrosort.h"

// Adds input rows and framed labels to the area that is current in the shared dialog kit state.
// Each input maker turns the caller's state into a style, saves an editable value so that a cancel
// can put it back, adds the item and records its box as the kit's last item. Scaled doubles and
// integers also go through bindings, which tell the first build from a rebuild. The returned
// widths let a caller place the next item to the right.
static DialogKitState *kit(void)
{
    return Get_Dialog_Kit_State();
}

// Colour, enable int and grey box of an item by its state.
struct ItemStyle {
    int colour;
    int *enable;
    int fixed_box; // state -1: shown on a light grey box
    int editable;
};

// A null state counts as 1. State -1 keeps a check box in the plain text colour without a grey
// box, while a field gets a softer shade and the box. Any other value, 2 as well as 0, gives the
// disabled colour.
static ItemStyle style_of(const int *state, int check_box)
{
    DialogKitState *k = kit();
    int s = state ? *state : 1;
    if (s == 1)
        return {k->text_colour, &k->always_enabled, 0, 1};
    if (s == -1)
        return {check_box ? k->text_colour : Shade_Colour_Index(k->text_colour, 40), &k->fixed_disabled, !check_box, 0};
    return {Get_Dialog_Disabled_Colour(), &k->fixed_disabled, 0, 0};
}

static void set_last(int x, int y, int w, const int *state)
{
    DialogKitState *k = kit();
    k->last_x1 = x;
    k->last_y1 = y - 13;
    k->last_x2 = x + w;
    k->last_y2 = y + 5;
    k->last_enable = state ? *state : 1;
}

// The light grey box behind a fixed field; it becomes the fill colour.
static void fixed_box(int x, int y, int w)
{
    Set_Dialog_Fill_Colour(Nearest_RGB_Color(220, 220, 220));
    Dlg_Add_Filled_Rect(kit()->area, x, y + 5, x + w, y - 13, kit()->fill_colour);
}

// Builds a printf format from limited numbers: width 8 and decimals 3 give "%8.3f", decimals 20
// become 15. Width has no lower limit here; the field makers turn away widths below 1 first.
static void number_format(char *buf, int size, int width, int decimals)
{
    if (width > 40)
        width = 40;
    if (decimals < 0)
        decimals = 0;
    if (decimals > 15)
        decimals = 15;
    std::snprintf(buf, size, "%%%d.%df", width, decimals);
}

// --- check boxes ---

int Add_Check_Box_Item(int x, int y, const char *label, int *value, int *state)
{
    DialogKitState *k = kit();
    if (k->area < 0 || !value)
        return 0;
    ItemStyle st = style_of(state, 1);
    int s = state ? *state : 1;
    // On this one fill colour the square gets a white ground in states 1 and -1. The old fill
    // colour is put back afterwards, because it belongs to the whole kit.
    if (k->fill_colour == Nearest_RGB_Color(255, 251, 240) && (s == 1 || s == -1)) {
        int fill = k->fill_colour;
        Set_Dialog_Fill_Colour(Nearest_RGB_Color(255, 255, 255));
        Add_Dialog_Filled_Rect(x, y, x + 10, y - 10);
        Set_Dialog_Fill_Colour(fill);
    }
    if (st.editable)
        Save_Dialog_Value(value, sizeof *value);
    // A ticked box shows its label in bold unless the state is 0. The width below is measured
    // without that bit, so ticking does not shift what stands to the right.
    int font = k->font;
    if (*value && s != 0)
        font |= DIALOG_STYLE_BOLD;
    Dlg_Add_Toggle(k->area, x + 20, y, label, font, st.colour, value, st.enable);
    if (s == -1 && label)
        Dlg_Add_Text(k->area, x + 20, y, label, k->font, st.colour);
    int w = (label && *label) ? Get_Item_Text_Width(label, k->font) + 20 : 13;
    set_last(x, y, w, state);
    return w;
}

// --- choice lists ---

// The entry lists of the choice items, per area; a list lives until its area
// is built anew.
namespace {
struct ChoicePool {
    int area;
    int serial;
    std::vector<std::unique_ptr<DialogChoiceEntry[]>> lists;
};
} // namespace
static std::vector<ChoicePool> choice_pools;

// Hands out a new array owned by the pool of the area. Growing either vector moves only the owning
// pointers, so arrays handed out earlier in the same build stay where they are. The first list of
// a new build frees those of the last one.
static DialogChoiceEntry *choice_list(int area, int count)
{
    // A new build of the area (the kit begun on it again) drops its old lists.
    ChoicePool *pool = nullptr;
    for (ChoicePool &p : choice_pools)
        if (p.area == area)
            pool = &p;
    if (!pool) {
        choice_pools.push_back(ChoicePool{area, -1, {}});
        pool = &choice_pools.back();
    }
    int serial = Get_Dialog_Area_Serial();
    if (pool->serial != serial) {
        pool->lists.clear();
        pool->serial = serial;
    }
    pool->lists.emplace_back(new DialogChoiceEntry[count]);
    return pool->lists.back().get();
}

int Add_Choice_List_Item(int x, int y, const char *texts, const int *colours, int stride, int count, int *selected,
                         int *state)
{
    DialogKitState *k = kit();
    if (k->area < 0 || count < 1 || stride < 2 || !texts || !selected)
        return 0;
    ItemStyle st = style_of(state, 0);
    int widest = 0;
    for (int i = 0; i < count; i++) {
        int w = Get_Item_Text_Width(texts + (long)i * stride, k->font);
        if (w > widest)
            widest = w;
    }
    // The text width is counted in whole units of 8 pixels, rounded down: a widest text of 75
    // gives c = 9 and an item width of 8 * 9 + 33 = 105.
    int c = widest / 8;
    int w = 8 * c + 33;
    if (st.fixed_box)
        fixed_box(x, y, w);
    DialogChoiceEntry *list = choice_list(k->area, count);
    for (int i = 0; i < count; i++) {
        list[i].colour = colours ? colours[i] : st.colour;
        list[i].text = texts + (long)i * stride;
    }
    if (st.editable)
        Save_Dialog_Value(selected, sizeof *selected);
    Dlg_Add_Choice_List(k->area, x + 7, y, list, k->font, c, count, selected, st.enable);
    set_last(x, y, w, state);
    return w;
}

// --- number fields ---

int Add_Scaled_Number_Item(int x, int y, double *value, double factor, int width, int decimals, int *state)
{
    DialogKitState *k = kit();
    if (k->area < 0 || width < 1 || !value)
        return 0;
    ItemStyle st = style_of(state, 0);
    if (st.fixed_box)
        fixed_box(x, y, 8 * width + 14);
    char format[32];
    number_format(format, sizeof format, width, decimals);
    // This has to come before the multiplication below, so that a cancel brings back the value in
    // the caller's own unit.
    if (st.editable)
        Save_Dialog_Value(value, sizeof *value);
    // A factor that cannot be divided back is not applied; no dialog open: no
    // confirmation would divide it back either.
    if (factor != 1 && std::isfinite(factor) && factor != 0 && Get_Dialog_Level() >= 0 &&
        !Find_Dialog_Scale_Binding(value)) {
        // The value is multiplied only when the binding was stored, since the binding is what
        // divides it back. With factor 0.001, 25000 becomes 25 at the first build; later builds
        // find the binding and leave the 25 alone.
        if (Add_Dialog_Scale_Binding(value, factor))
            *value *= factor;
    }
    Dlg_Add_Float(k->area, x + 7, y, value, format, k->font & DIALOG_STYLE_FLAGS, st.colour, st.enable);
    int w = 8 * width + 15;
    set_last(x, y, w, state);
    return w;
}

int Add_Number_Item(int x, int y, double *value, int width, int decimals, int *state)
{
    return Add_Scaled_Number_Item(x, y, value, 1, width, decimals, state);
}

int Add_Coloured_Number_Item(int x, int y, double *value, int width, int decimals, int colour, int *state)
{
    int old = Get_Dialog_Text_Colour();
    Set_Dialog_Text_Colour(colour);
    int w = Add_Number_Item(x, y, value, width, decimals, state);
    Set_Dialog_Text_Colour(old);
    return w;
}

// The result counts the gaps of 3 pixels between the pieces: a label 40 wide, a field of width 8
// and a unit 20 wide give 40 + 3 + 79 + 3 + 20 = 145.
int Add_Labelled_Number_Item(int x, int y, const char *label, double *value, int width, int decimals, const char *unit,
                             int *state)
{
    if (kit()->area < 0)
        return 0;
    int pos = x;
    if (label && *label)
        pos += Add_Label_Item(pos, y, label, state) + 3;
    pos += Add_Number_Item(pos, y, value, width, decimals, state);
    if (unit && *unit)
        pos += 3 + Add_Label_Item(pos + 3, y, unit, state);
    return pos - x;
}

int Add_Indexed_Number_Item(int x, int y, const char *symbol, const char *index, double *value, double factor,
                            int width, int decimals, const char *unit, int *state)
{
    if (kit()->area < 0)
        return 0;
    int pos = x + Add_Indexed_Label_Item(x, y, symbol, index, state) + 3;
    pos += Add_Scaled_Number_Item(pos, y, value, factor, width, decimals, state);
    if (unit && *unit)
        pos += 3 + Add_Label_Item(pos + 3, y, unit, state);
    return pos - x;
}

int Add_Ranged_Number_Item(int x, int y, double *value, double factor, int width, int decimals, double min, double max,
                           const char *name, int *state)
{
    int w = Add_Scaled_Number_Item(x, y, value, factor, width, decimals, state);
    // Width 0 means that no field was added, possibly because value is null, so nothing below may
    // read it then.
    if (w == 0)
        return 0;
    if (name) {
        char format[16], number[64];
        std::snprintf(format, sizeof format, "%%.%df", decimals < 0 ? 0 : (decimals > 15 ? 15 : decimals));
        // The excess is rounded to the shown decimals before it counts for the hint. With max 10
        // and 2 decimals, 10.001 is clamped without a message, while 10.02 brings one.
        if (Round_To_Decimals(*value - max, decimals) > 0) {
            std::snprintf(number, sizeof number, format, max);
            Show_Hint_Message_In_Mode(0, "%s darf den Wert %s nicht überschreiten", name, number);
        } else if (Round_To_Decimals(*value - min, decimals) < 0) {
            std::snprintf(number, sizeof number, format, min);
            Show_Hint_Message_In_Mode(0, "%s darf den Wert %s nicht unterschreiten", name, number);
        }
    }
    // Not-a-number goes to the minimum.
    if (!(*value >= min))
        *value = min;
    if (*value > max)
        *value = max;
    return w;
}

// --- integer fields ---

static int int_item(int x, int y, int *value, int width, int bounded, int min, int max, int *state)
{
    DialogKitState *k = kit();
    if (k->area < 0 || width < 1 || !value)
        return 0;
    ItemStyle st = style_of(state, 0);
    int w = 8 * width + 15;
    if (st.fixed_box)
        fixed_box(x, y, w);
    char format[32];
    number_format(format, sizeof format, width, 0);
    // The field edits a double shadow held by the binding, not the int. Once the binding exists
    // the shadow leads: each build rounds it into *value, so 7.6 gives 8, and a number the caller
    // wrote into the int in between is lost. A shadow that is not finite is refilled from the int
    // instead.
    DialogIntBinding *b = Find_Dialog_Int_Binding(value);
    if (b) {
        if (std::isfinite(b->shadow))
            *value = Round_Dialog_Shadow(b->shadow);
        else
            b->shadow = *value;
    } else {
        if (st.editable)
            Save_Dialog_Value(value, sizeof *value);
        b = Add_Dialog_Int_Binding(value);
        if (!b)
            return 0; // the full table has said so
    }
    // The limits act on the shadow; the int takes them over when the shadow is next rounded into
    // it. If min is above max, max wins.
    if (bounded) {
        if (b->shadow < min)
            b->shadow = min;
        if (b->shadow > max)
            b->shadow = max;
    }
    Dlg_Add_Float(k->area, x + 7, y, &b->shadow, format, k->font & DIALOG_STYLE_FLAGS, st.colour, st.enable);
    set_last(x, y, w, state);
    return w;
}

int Add_Int_Item(int x, int y, int *value, int width, int *state)
{
    return int_item(x, y, value, width, 0, 0, 0, state);
}

int Add_Bounded_Int_Item(int x, int y, int *value, int width, int min, int max, int *state)
{
    return int_item(x, y, value, width, 1, min, max, state);
}

// Frees the entry lists of every area, so no area may still show a choice item when this is
// called.
void Reset_Dialog_Field_State(void)
{
    choice_pools.clear();
}

// --- framed labels ---

int Add_Underlined_Label_Item(int x, int y, const char *label, int *enable)
{
    if (kit()->area < 0)
        return 0;
    int w = Get_Item_Text_Width(label, kit()->font);
    Add_Label_Item(x, y, label, enable);
    Add_Dialog_Line(x - 2, y + 3, x + w + 2, y + 3);
    return w + 4;
}

int Add_Boxed_Label_Item(int x, int y, const char *label, int *enable)
{
    if (kit()->area < 0)
        return 0;
    int w = Get_Item_Text_Width(label, kit()->font);
    Add_Dialog_Filled_Rect(x - 3, y + 5, x + w + 3, y - 12);
    Add_Label_Item(x, y, label, enable);
    return w + 6;
}

int Add_Boxed_Bold_Label_Item(int x, int y, const char *label, int *enable)
{
    DialogKitState *k = kit();
    if (k->area < 0)
        return 0;
    int w = Get_Item_Text_Width(label, k->font);
    Add_Dialog_Filled_Rect(x - 3, y + 5, x + w + 3, y - 12);
    if (!label || !*label)
        return 8;
    // Only 0 turns the text grey; a null enable or state -1 keeps the text colour. The choice is
    // made at build time, as the pointer is not passed on.
    int colour = (enable && *enable == 0) ? Get_Dialog_Disabled_Colour() : k->text_colour;
    Dlg_Add_Text(k->area, x, y, label, k->font | DIALOG_STYLE_SOFT, colour);
    return w + 11;
}
