// Dialog kit: picture and text buttons, picture options and toggles, item
// tooltips and the ready-made load-case buttons.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/dlg/dlgbutton.h"

#include <cstdio>
#include <cstring>

#include "host/px/hostpx.h"
#include "itools/dlg/dlghover.h"
#include "itools/dlg/dlgport.h"
#include "itools/dlg/dlgstate.h"
#include "itools/dlg/dlgtext.h"
#include "vyrlib/vyrcut.h"
#include "vyrlib/vyrtext.h"

// Builds dialog buttons out of simpler Dlg_ items: bitmaps, hot zones, lines and text, placed at
// whole pixels worked out from a position, a size and an alignment. The shared kit state links the
// calls: picture and text buttons record their rectangle and enable flag there, and hover entries
// and tooltips are made from that record or the same numbers. A tooltip therefore has to be added
// right after its button, before another one overwrites the record. Hover entries and tooltips go
// into lists of fixed size; when one is full, the button itself still works and only the extra is
// left out.
enum { HAND_CURSOR = 18, LABEL_SIZE = 100 };

// Enable ints the bitmap buttons read after the call.
static int import_enable = 0;
static int file_import_enable = 0;

// Zeroes the ints in place, so their addresses stay valid and read as disabled until an import
// button is made again.
void Reset_Dialog_Button_State(void)
{
    import_enable = 0;
    file_import_enable = 0;
}

static DialogKitState *kit(void)
{
    return Get_Dialog_Kit_State();
}

// Rounds halves away from zero, since the cast alone cuts towards zero: 2.5 gives 3 and -2.5 gives
// -3.
static int round_px(double v)
{
    return (int)(v >= 0 ? v + 0.5 : v - 0.5);
}

// Left edge of a box w wide: x is its right edge for halign 1, its middle for 4, otherwise its
// left edge. With x = 100, w = 51 and halign 4, 74.5 is rounded to 75.
static int place_x(double x, double w, int halign)
{
    if (halign == 1)
        return round_px(x - w);
    if (halign == 4)
        return round_px(x - w / 2);
    return round_px(x);
}

// The same for the top edge: y is the bottom for valign 2, the middle for 4, otherwise the top.
static int place_y(double y, double h, int valign)
{
    if (valign == 2)
        return round_px(y - h);
    if (valign == 4)
        return round_px(y - h / 2);
    return round_px(y);
}

// Add_Hover_Picture_Button and Add_Last_Item_Tooltip read this record; an enable of 0 keeps the
// tooltip away.
static void set_last(int x1, int y1, int x2, int y2, int enable)
{
    DialogKitState *k = kit();
    k->last_x1 = x1;
    k->last_y1 = y1;
    k->last_x2 = x2;
    k->last_y2 = y2;
    k->last_enable = enable;
}

// A new hover entry of the kit's list, or null when the list is full.
static DialogHoverItem *new_hover_item(void)
{
    DialogKitState *k = kit();
    if (k->hover_count >= DIALOG_MAX_HOVER_ITEMS)
        return nullptr;
    // The slot is not taken yet. Until count_hover_item() runs, the next call clears and hands out
    // the same one, so a caller drops an entry simply by not counting it.
    DialogHoverItem *h = &k->hover[k->hover_count];
    std::memset(h, 0, sizeof *h);
    h->button = k->escape_area;
    return h;
}

static void count_hover_item(void)
{
    kit()->hover_count++;
}

void Add_Picture_Hot_Zone(int area, double x, double y, double h, double w, int valign, int halign, const char *picture,
                          const char *inactive_picture, int colour, int value, int *target, int enabled)
{
    int x1 = place_x(x, w, halign), y1 = place_y(y, h, valign);
    // The size is rounded apart from the corner, so a button keeps the same pixel size wherever it
    // is placed.
    int x2 = x1 + round_px(w), y2 = y1 + round_px(h);
    // A disabled button gets no hot zone, only its inactive picture if there is one.
    if (enabled) {
        if (picture)
            Dlg_Add_Bitmap(area, picture, x1, y1, x2, y2, colour);
        Dlg_Add_Hot_Zone(area, x1, y1, x2, y2, value, target);
        // Works on the item added last, so it has to follow the hot zone directly.
        Dlg_Set_Last_Item_Cursor(area, HAND_CURSOR);
    } else if (inactive_picture) {
        Dlg_Add_Bitmap(area, inactive_picture, x1, y1, x2, y2, colour);
    }
    set_last(x1, y1, x2, y2, enabled);
}

static int picture_choice(int area, double x, double y, int selected, int *enable, const char *on, const char *off,
                          const char *on_off, const char *off_off)
{
    int en = enable ? *enable : 1;
    const char *pic = en ? (selected ? on : off) : (selected ? on_off : off_off);
    // A box of 12 by 12 pixels reaching from 10 above y to 2 below it: x = 50, y = 100 gives
    // 50..62 and 90..102.
    int x1 = round_px(x), y1 = round_px(y) - 10, x2 = round_px(x) + 12, y2 = round_px(y) + 2;
    if (pic)
        Dlg_Add_Bitmap(area, pic, x1, y1, x2, y2, WHITE_CI);
    set_last(x1, y1, x2, y2, en);
    return en;
}

int Add_Picture_Option(int area, double x, double y, int value, int *target, const char *pic_selected,
                       const char *pic_unselected, const char *pic_selected_off, const char *pic_unselected_off,
                       int *enable)
{
    // Without a target nothing is added, but the caller still gets the enable value.
    if (!target)
        return enable ? *enable : 1;
    // The value is saved only while the option is enabled, and before the option that can change
    // it is added.
    if (!enable || *enable)
        Save_Dialog_Value(target, sizeof *target);
    // The option starts 20 pixels right of x, clear of the 12 pixel picture. A null enable is
    // replaced by the address of the kit's own flag, which outlives this call as a local would
    // not.
    Dlg_Add_Option(area, round_px(x) + 20, round_px(y), "", kit()->font, kit()->text_colour, value, target,
                   enable ? enable : &kit()->always_enabled);
    return picture_choice(area, x, y, *target == value, enable, pic_selected, pic_unselected, pic_selected_off,
                          pic_unselected_off);
}

int Add_Picture_Toggle(int area, double x, double y, int *value, const char *pic_on, const char *pic_off,
                       const char *pic_on_off, const char *pic_off_off, int *enable)
{
    if (!value)
        return enable ? *enable : 1;
    if (!enable || *enable)
        Save_Dialog_Value(value, sizeof *value);
    Dlg_Add_Toggle(area, round_px(x) + 20, round_px(y), nullptr, kit()->font, kit()->text_colour, value,
                   enable ? enable : &kit()->always_enabled);
    // Any non-zero value shows the "on" picture, not just 1.
    return picture_choice(area, x, y, *value != 0, enable, pic_on, pic_off, pic_on_off, pic_off_off);
}

const char *Add_Hover_Picture_Button(int area, double x, double y, double h, double w, int valign, int halign,
                                     const char *picture, const char *inactive_picture, const char *hover_picture,
                                     const char *inactive_hover_picture, int colour, int value, int *target,
                                     int enabled)
{
    // Without the hover support not even the plain picture is added, and null is returned.
    if (!Get_Dialog_Hover_Installed())
        return nullptr;
    Add_Picture_Hot_Zone(area, x, y, h, w, valign, halign, picture, inactive_picture, colour, value, target, enabled);
    const char *hover = enabled ? hover_picture : inactive_hover_picture;
    DialogHoverItem *item = new_hover_item();
    if (!item)
        return hover;
    const DialogKitState *k = kit();
    // Only the pointers are stored, so the strings must live as long as the hover entry.
    item->normal_picture = enabled ? picture : inactive_picture;
    item->hover_picture = hover;
    // These are the edges that Add_Picture_Hot_Zone has just recorded; another item added in
    // between would put the hover on the wrong place.
    item->x1 = k->last_x1;
    item->x2 = k->last_x2;
    item->y1 = k->last_y1;
    item->y2 = k->last_y2;
    item->transparent_colour = colour;
    if (hover)
        count_hover_item();
    return hover;
}

// The framed text button of both makers: box, frame, label, hover entry.
struct TextButtonLook {
    int text_colour, frame_colour, hover_font;
    const char *background;              // fills the box, or null
    const char *normal_hover, *hover_on; // pictures of the hover entry
};

static void text_button(int area, double x, double y, double w, int valign, int halign, const TextButtonLook &look,
                        const char *label, int value, int *target, int enabled)
{
    int iw = round_px(w);
    // iw - 1 is the distance between the edges, so the box covers iw columns with both edges
    // counted. x = 200, w = 80 and halign 4 give x1 = 161 (160.5 rounded) and x2 = 240.
    int x1 = place_x(x, iw - 1, halign);
    // The height is fixed at 18, hence 18 or its half 9 instead of place_y().
    int y1 = valign == 2 ? round_px(y) - 18 : (valign == 4 ? round_px(y) - 9 : round_px(y));
    int x2 = x1 + iw - 1, y2 = y1 + 18;
    if (look.background)
        Dlg_Add_Bitmap(area, look.background, x1, y1, x2, y2, WHITE_CI);
    if (enabled) {
        Dlg_Add_Hot_Zone(area, x1, y1, x2, y2, value, target);
        Dlg_Set_Last_Item_Cursor(area, HAND_CURSOR);
    }
    Dlg_Add_Line(area, x1, y1, x2, y1, look.frame_colour);
    Dlg_Add_Line(area, x2, y1, x2, y2, look.frame_colour);
    Dlg_Add_Line(area, x2, y2, x1, y2, look.frame_colour);
    Dlg_Add_Line(area, x1, y2, x1, y1, look.frame_colour);
    // Centres the label, counted 3 pixels wider than measured: with iw = 80 and a width of 36 it
    // starts (79 - 39) / 2 = 20 pixels right of x1.
    int tx = (label && *label) ? x1 + ((iw - 1) - (Get_Text_Width_In_Font(label, 0) + 3)) / 2 : x1 + (iw - 1) / 2;
    int ty = y1 + 14;
    if (label && *label)
        Dlg_Add_Text(area, tx, ty, label, 0, look.text_colour);
    set_last(x1, y1, x2, y2, enabled);
    DialogHoverItem *item = new_hover_item();
    if (!item)
        return;
    item->normal_picture = look.normal_hover;
    item->hover_picture = look.hover_on;
    item->x1 = x1;
    item->x2 = x2;
    item->y1 = y1;
    item->y2 = y2;
    item->transparent_colour = WHITE_CI;
    // The label is kept by pointer too, and the caller must keep it alive. An empty one becomes
    // null for the test below.
    item->text = (label && *label) ? label : nullptr;
    item->font = look.hover_font;
    item->text_x = tx;
    item->text_y = ty;
    item->text_colour = look.text_colour;
    // An entry with neither text nor hover picture would change nothing, so its slot is left for
    // the next button.
    if (item->text || item->hover_picture)
        count_hover_item();
}

void Add_Framed_Text_Button(int area, double x, double y, double w, int valign, int halign, int text_colour,
                            int frame_colour, int, const char *label, int value, int *target, int enabled)
{
    if (!Get_Dialog_Hover_Installed())
        return;
    TextButtonLook look;
    // With no pictures in either look, the hover effect rests on the label alone; a button without
    // one gets no hover entry.
    if (enabled)
        look = {text_colour, frame_colour, DIALOG_STYLE_BOLD, nullptr, nullptr, nullptr};
    else
        look = {Nearest_RGB_Color(198, 195, 198), Nearest_RGB_Color(196, 196, 196), 0, nullptr, nullptr, nullptr};
    text_button(area, x, y, w, valign, halign, look, label, value, target, enabled);
}

void Add_Picture_Text_Button(int area, double x, double y, double w, int valign, int halign, const char *label,
                             int value, int *target, int enabled)
{
    if (!Get_Dialog_Hover_Installed())
        return;
    TextButtonLook look;
    // The disabled look has a hover picture as well, so its entry is counted even without a label,
    // though the button has no hot zone.
    if (enabled)
        look = {BLACK_CI,           Nearest_RGB_Color(144, 144, 144),
                DIALOG_STYLE_BOLD,  "textbuttonbg.bmp",
                "TextButtonBg.bmp", "TextButtonBg_ro.bmp"};
    else
        look = {Nearest_RGB_Color(198, 195, 198), Nearest_RGB_Color(196, 196, 196), 0,
                "TextButtonBgInaktive.bmp",       "TextButtonBgInaktive.bmp",       "TextButtonBgInaktive_ro.bmp"};
    text_button(area, x, y, w, valign, halign, look, label, value, target, enabled);
}

void Add_Last_Item_Tooltip(const char *lines, int placement, int alignment)
{
    DialogKitState *k = kit();
    // last_enable belongs to the item recorded last; a disabled one gets no tooltip.
    if (!Get_Dialog_Hover_Installed() || k->last_enable == 0 || !lines)
        return;
    if (k->tooltip_count >= DIALOG_MAX_TOOLTIPS)
        return;
    DialogTooltip *t = &k->tooltips[k->tooltip_count];
    std::memset(t, 0, sizeof *t);
    // n is the index of the line being filled and len its length so far; the cleared struct
    // supplies each line's closing zero.
    int n = 0, len = 0;
    for (const char *p = lines; *p && n < DIALOG_TOOLTIP_LINES; p++) {
        // Tested before the full-line case, so a newline right after an exactly full line does not
        // add a blank one.
        if (*p == '\n') {
            n++;
            len = 0;
            continue;
        }
        if (len == DIALOG_TOOLTIP_LINE_SIZE - 1) { // a full line goes on in the next one
            n++;
            len = 0;
            if (n >= DIALOG_TOOLTIP_LINES)
                break;
        }
        t->lines[n][len++] = *p;
    }
    // "ab\ncd" leaves the loop with n = 1 and counts 2 lines. If the loop stopped at the limit, n
    // is the count already and the rest of the text is dropped.
    if (n < DIALOG_TOOLTIP_LINES)
        n++; // the last line, ended by the text's end
    t->line_count = n;
    int widest = 0;
    // The widths are measured between this call and Push_RFont(); the two form a pair, so do not
    // return in between.
    Pop_RFont(DIALOG_FONT);
    for (int i = 0; i < n; i++) {
        int w = Get_Text_Width(t->lines[i]);
        if (w > 0)
            w += 3;
        if (w > widest)
            widest = w;
    }
    Push_RFont();
    t->button = k->escape_area;
    t->x1 = k->last_x1;
    t->x2 = k->last_x2;
    t->y1 = k->last_y1;
    t->y2 = k->last_y2;
    t->width = widest + 6;
    // 12 pixels a line and 6 for the margin: three lines give 42.
    t->height = 12 * n + 6;
    t->below = placement;
    t->alignment = alignment;
    k->tooltip_count++;
}

int Add_Delete_Loads_Button(int x, int y, const char *tooltip, int value, int *target, int *enable)
{
    DialogKitState *k = kit();
    if (k->area < 0)
        return 0;
    Dlg_Add_Bitmap_Button(k->area, x, y, 51, 36, "SniGrImportButton.bmp", 36, Nearest_RGB_Color(198, 222, 228),
                          HAND_CURSOR, tooltip, value, target, enable ? enable : &k->always_enabled);
    return Add_Text_Item(x + 51, y + 12, ".... alle Lastkollektive löschen", enable);
}

// The caller's label or the default, cut to fit the label buffer.
static void label_or_default(char *buf, int size, const char *label, const char *fallback)
{
    std::snprintf(buf, size, "%s", (label && *label) ? label : fallback);
}

int Add_Component_Import_Button(int x, int y, const char *label, int value, int *target, int *enable)
{
    DialogKitState *k = kit();
    if (k->area < 0)
        return 0;
    int on = enable ? *enable : 1;
    // The button needs both conditions, while the texts follow enable alone; the label can thus
    // look enabled beside a disabled button.
    import_enable = Check_Force_Selection_Tool() && on ? 1 : 0;
    char text[LABEL_SIZE];
    label_or_default(text, sizeof text, label, "Lagergrößen importieren aus ");
    // Add_Text_Item returns the width it used, and each piece is placed from the end of the one
    // before.
    int end = x + Add_Text_Item(x, y, text, enable);
    if (on)
        Dlg_Add_Bitmap(k->area, "Sni7K.bmp", end, y - 12, end + 55, y + 2, WHITE_CI);
    else
        Add_Text_Item(end, y, "7K-", enable);
    int after = end + 21;
    after += Add_Text_Item(after, y, "Programmen ...", enable);
    int bx = after + 3;
    Dlg_Add_Bitmap_Button(k->area, bx, y - 23, 51, 33, "SniGrImportButton.bmp", 0, Nearest_RGB_Color(255, 255, 255),
                          HAND_CURSOR, "Werte aus VYR-Bauteil\nimportieren", value, target, &import_enable);
    // Total width from x to the button's right edge: x = 10 and bx = 200 give 241.
    return bx + 51 - x;
}

int Add_File_Import_Button(int x, int y, const char *label, int value, int *target, int *enable)
{
    DialogKitState *k = kit();
    if (k->area < 0)
        return 0;
    char text[LABEL_SIZE], line[LABEL_SIZE + 16];
    // Limited to 90, not the full buffer: 89 characters and the 10 of " Datei ..." make 99, which
    // fits into line.
    label_or_default(text, 90, label, "Lastkollektive importieren aus");
    std::snprintf(line, sizeof line, "%s Datei ...", text);
    // A copy taken now: the button does not see a later change of *enable until this function runs
    // again.
    file_import_enable = enable ? *enable : 1;
    int w = Add_Text_Item(x, y, line, enable);
    Dlg_Add_Bitmap_Button(k->area, x + w + 3, y - 16, 51, 36, "SniGrImportButton.bmp", 76,
                          Nearest_RGB_Color(255, 255, 255), HAND_CURSOR, "Werte aus ASCII-Datei\nimportieren", value,
                          target, &file_import_enable);
    // The text, a gap of 3 and the button's 51 pixels.
    return w + 54;
}

int Add_Find_File_Button(int x, int y, int value, int *target, int *enable)
{
    DialogKitState *k = kit();
    if (k->area < 0)
        return 0;
    Dlg_Add_Bitmap_Button(k->area, x, y, 38, 38, "deskbuts.bmp", 250, Nearest_RGB_Color(255, 251, 240), HAND_CURSOR,
                          "Aufruf Eplorer um Datei zu finden", value, target, enable ? enable : &k->always_enabled);
    return 38;
}
