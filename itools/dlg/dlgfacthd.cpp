// Dialog kit: the header rows and legend of a factor table and the
// program-hints panel.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/dlg/dlgfact.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/px/hostpx.h"
#include "itools/dlg/dlgbutton.h"
#include "itools/dlg/dlgdraw.h"
#include "itools/dlg/dlgtext.h"
#include "itools/dlg/dlgstate.h"
#include "itools/dlg/dlgport.h"
#include "itools/ubro/ubrotext.h"

namespace {

// The panel's button gets the address of this request and Get_Program_Hints_Request hands it out
// too, so it has to outlive each build of the page.
int g_reactivate = 0;

int round_half(double v)
{
    return (int)std::lround(v);
}

// Offset from the centre at which a symbol without index starts: half of
// its width with the style allowance, rounded.
int centring_offset(const char *text, int font)
{
    int styled = (font & 0x70000) != 0;
    // Without text there is nothing to measure; only a styled font still shifts the start by one
    // pixel.
    if (!text || !*text)
        return styled;
    // The width is measured with the style bits masked off, and the allowance below makes up for
    // them: a width of 20 gives 13 when styled and 12 when plain. The two font calls belong
    // together around the measuring.
    Pop_RFont(font & 0xFFFF);
    int w = Get_Markup_Text_Width(text);
    Push_RFont();
    return round_half((w + (styled ? 5 : 3)) / 2.0);
}

void add_centred_symbol(int c, int y, const char *symbol, const char *index)
{
    if (index && *index)
        Add_Aligned_Indexed_Label_Item(c, y, symbol, index, 2, 4, nullptr);
    else
        Add_Text_Item(c - centring_offset(symbol, Get_Dialog_Font()), y, symbol, nullptr);
}

int column_centre(int x, const FactorColumn &c)
{
    // The gap after the column is left out of the centring. With the table at 10, a column at 68
    // of width 63 has its centre at 10 + 68 + 32 = 110.
    return x + c.x + round_half(c.width / 2.0);
}

// The header rows of n columns; shift moves every centre, symbol_y and
// unit_y are the base lines (no unit row when unit_y is 0).
void add_headers(int x, int n, const FactorColumn *columns, int shift, int symbol_y, int unit_y)
{
    // The font must be set before the symbols are added, since centring_offset reads it. The same
    // goes for the plain font of the units. Font 0x1000 and black stay set on return.
    Set_Dialog_Font(0x11000);
    Set_Dialog_Text_Colour(BLACK_CI);
    for (int i = 0; i < n; ++i)
        add_centred_symbol(column_centre(x, columns[i]) - shift, symbol_y, columns[i].symbol, columns[i].index);
    Set_Dialog_Font(0x1000);
    if (unit_y) {
        Set_Dialog_Text_Colour(Nearest_Color_Index(160, 160, 164));
        for (int i = 0; i < n; ++i)
            add_centred_symbol(column_centre(x, columns[i]) - shift, unit_y, columns[i].unit, nullptr);
    }
    Set_Dialog_Text_Colour(BLACK_CI);
}

} // namespace

void Add_Factor_Column_Headers(int x, int y, int, int n, const FactorColumn *columns)
{
    if (n <= 0 || !columns) {
        // Leaves the same font behind as the normal path does.
        Set_Dialog_Font(0x1000);
        return;
    }
    add_headers(x, n, columns, 0, y - 31, y - 15);
    // Without this a switch left off would swallow the rule line. The switch stays on afterwards.
    Set_Dialog_Drawing(1);
    const FactorColumn &last = columns[n - 1];
    Add_Dialog_Line(x, y - 9, x + last.x + last.width + last.gap, y - 9);
}

void Add_Factor_Table_Header(int x, int y, const FactorColumnTable *t)
{
    if (!t || t->count <= 0 || !t->columns)
        return;
    // add_headers changes both, so they are kept here and put back at the end.
    int font = Get_Dialog_Font();
    int colour = Get_Dialog_Text_Colour();
    // One column with a unit is enough for the two-row header. With none, the symbols move down
    // from y - 31 to y - 16, next to the rule.
    bool units = false;
    for (int i = 0; i < t->count; ++i)
        units = units || t->columns[i].unit[0] != '\0';
    if (units)
        add_headers(x, t->count, t->columns, 4, y - 31, y - 15);
    else
        add_headers(x, t->count, t->columns, 4, y - 16, 0);
    Set_Dialog_Drawing(1);
    int end = x + Get_Factor_Table_Width(t);
    // rule_end is compared with an end that already contains x, so it counts from the same origin
    // as x. It can only lengthen the rule: an end of 154 becomes 200 for rule_end 200 but stays
    // for 100.
    if (t->rule_end > 0 && t->rule_end > end)
        end = t->rule_end;
    Add_Dialog_Line(x, y - 9, end, y - 9);
    Set_Dialog_Font(font);
    Set_Dialog_Text_Colour(colour);
}

void Add_Factor_Legend(int x, int y, int n, const FactorColumn *columns)
{
    if (n <= 0 || !columns)
        return;
    // All titles start at one common offset, estimated from the text lengths with 50 as the least:
    // a symbol of 6 and an index of 2 characters need 48 + 12 + 5 = 65.
    int d = 50;
    for (int i = 0; i < n; ++i)
        if (columns[i].title[0])
            d = std::max(d, 8 * (int)std::strlen(columns[i].symbol) + 6 * (int)std::strlen(columns[i].index) + 5);
    Set_Dialog_Font(0x1000);
    Set_Dialog_Text_Colour(Nearest_Color_Index(128, 128, 128));
    for (int i = 0; i < n; ++i) {
        const FactorColumn &c = columns[i];
        // A column without a title takes no row, as y advances only after an entry is written.
        if (!c.title[0])
            continue;
        if (c.index[0])
            Add_Indexed_Label_Item(x, y, c.symbol, c.index, nullptr);
        else
            Add_Text_Item(x, y, c.symbol, nullptr);
        Add_Text_Item(x + d, y, c.title, nullptr);
        y += 18;
    }
}

void Add_Program_Hints_Panel(int area, int *flags, int width)
{
    Begin_Dialog_Area(area);
    // The area has been begun by now, so it stays empty, and a pending request is kept for a later
    // build.
    if (!flags)
        return;
    // Applied before the count, so the page shows the hints as switched on in this same build.
    // Clearing the request afterwards keeps later builds from overriding the caller's switches.
    if (g_reactivate == 1)
        for (int i = 0; i < PROGRAM_HINT_COUNT; ++i)
            flags[i] = 1;
    g_reactivate = 0;
    int off = 0;
    for (int i = 0; i < PROGRAM_HINT_COUNT; ++i)
        off += flags[i] == 0;

    Set_Dialog_Font(0x1000);
    Set_Dialog_Text_Colour(BLACK_CI);
    char line[200];
    // The 4 has to follow PROGRAM_HINT_COUNT if that changes.
    std::snprintf(line, sizeof line, "Von insgesamt %s möglichen Programmhinweisen %s", Get_Count_Word(4),
                  off > 1 ? "sind" : "ist");
    Add_Aligned_Text_Item(width / 2, 50, line, 1, 4, nullptr);
    int green = Nearest_Color_Index(0, 95, 0);
    Set_Dialog_Text_Colour(green);
    const char *count = Get_Count_Word(off);
    // Measured with a style bit added because the word is added in bold; the start is then centred
    // by hand, e.g. at 180 for a page of 400 and a word of 40.
    int w = Get_Item_Text_Width(count, Get_Dialog_Font() | 0x20000);
    Add_Bold_Text_Item(round_half((width - w) / 2.0), 75, count, nullptr);
    Set_Dialog_Text_Colour(BLACK_CI);
    Add_Aligned_Text_Item(width / 2, 100, "deaktiviert.", 1, 4, nullptr);

    char tooltip[100];
    std::snprintf(tooltip, sizeof tooltip, "%d %s wieder aktivieren", off, off > 1 ? "Hinweise" : "Hinweis");
    // Static because the button is given its address; it is set anew at each build, and is 0 when
    // no hint is off.
    static int enabled;
    enabled = off >= 1;
    Dlg_Add_Bitmap_Button(Get_Dialog_Area(), round_half((width - 212) / 2.0), 130, 212, 21,
                                   "but_hinweise_reaktivieren.bmp", 0, Nearest_Color_Index(255, 251, 240), 18,
                                   tooltip, 1, &g_reactivate, &enabled);

    // Centres the box of 365 pixels, which runs from F - 3 to F + 362: a page of 400 gives F = 18
    // and a box from 15 to 380.
    int F = round_half((width - 365) / 2.0);
    int fill = Get_Dialog_Fill_Colour();
    Set_Dialog_Fill_Colour(Nearest_Color_Index(240, 240, 240));
    Add_Dialog_Filled_Rect(F - 3, 202, F + 362, 262);
    // The outline takes the text colour, hence green here and black again before the heading.
    Set_Dialog_Text_Colour(green);
    Add_Dialog_Rect_Outline(F - 3, 202, F + 362, 262);
    Set_Dialog_Fill_Colour(Nearest_Color_Index(255, 251, 240));
    // This patch reaches from 193 to 210 across the top border at 202 and is added after the
    // outline, so the heading stands in a gap of the frame. Its width follows the measured
    // heading.
    Add_Dialog_Filled_Rect(F + 2, 210, F + 8 + Get_Item_Text_Width("Programmhinweise", 0x1000), 193);
    Set_Dialog_Fill_Colour(fill);
    Set_Dialog_Text_Colour(BLACK_CI);
    Add_Bold_Text_Item(F + 5, 205, "Programmhinweise", nullptr);
    static const char *const lines[] = {
        "Programmhinweise machen den Anwender darauf aufmerksam, dass die",
        "aktuellen Einstellungen entweder den Anwendungsvoraussetzungen nicht",
        "entsprechen oder zu ungültigen bzw. außergewöhnlichen Ergebnissen",
        "führen.",
    };
    // The rows lie at 221, 231, 241 and 251, within the box that ends at 262.
    for (int i = 0; i < 4; ++i)
        Add_Small_Text_Item(F + 5, 221 + 10 * i, lines[i], nullptr);
}

void Program_Hints_Panel_Idle(void) {}

int *Get_Program_Hints_Request(void)
{
    return &g_reactivate;
}

// Drops only a click not yet acted on; the hint switches belong to the caller.
void Reset_Factor_Table_State(void)
{
    g_reactivate = 0;
}
