// The input block and the result table of the typed-connection page.
#include "host/consts.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ubro/ubrosafe.h"
#include "stahl_ec3/gelenkanschl/gelenklast.h"
#include "stahl_ec3/typverb/typnotes.h"
#include "stahl_ec3/typverb/typsel.h"
#include "stahl_ec3/typverb/typsheet.h"

#include "itools/screen/scrpal.h"
#include "material/stprof/stprof.h"
#include "stahl_ec3/shelldlg.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

enum { TYPE_COUNT = 4, CANDIDATE_CELLS = 12 };

// A dimension head: its symbol, its index (none: by type) and its column
// per type (-1: not shown for that type).
struct DimHead {
    const char *symbol;
    const char *index;
    int layout;        // TV_* of the value under it, -1 the first, -2 the second dimension
    int x[TYPE_COUNT]; // IS, IW, IG, IK
};

const DimHead dim_heads[] = {
    {"w", "", -1, {334, -1, -1, -1}},
    {"w", "t", -1, {-1, 328, -1, -1}},
    {"h", nullptr, -2, {386, 364, 328, 336}},
    {"e", "z,HT", TV_EZ_HT, {433, 411, 375, -1}},
    {"p", "z,HT", TV_PZ_HT, {469, 447, 411, -1}},
    {"e", "x,HT", TV_EX_HT, {505, 483, 447, -1}},
    {"e", "z,NT", TV_EZ_NT, {-1, 523, 487, -1}},
    {"p", "z,NT", TV_PZ_NT, {-1, 559, 523, -1}},
    {"e", "x,NT", TV_EX_NT, {-1, 599, 563, -1}},
    {"p", "x,NT", TV_PX_NT, {-1, 635, -1, -1}},
};
const char *const second_index[TYPE_COUNT] = {"p", "wi", "wi", "a"};

// The numbers the candidate rows show (their number fields point into them
// until the page is built again).
double candidate_cells[TYPSEL_MAX_CANDIDATES][CANDIDATE_CELLS];

// A symbol with its index in the small font, a little lower.
void symbol_with_index(int area, int x, int y, const char *symbol, const char *index, int colour)
{
    const ScreenPalette &p = Screen_Palette;
    Add_Text_to_View_Area(area, x, y, symbol, p.font_normal, colour, 0);
    if (index && *index)
        Add_Text_to_View_Area(area, x + View_Area_Text_Width_In_Font(symbol, p.font_normal), y + 4, index,
                              p.font_small, colour, 0);
}

int shown_type(int type)
{
    return type >= 0 && type < TYPE_COUNT ? type : TYPVERB_IS;
}

// Whether a dimension head shows a value in this candidate's row.
bool head_has_value(const DimHead &h, int type, const TypverbEntry &c)
{
    if (h.x[type] < 0)
        return false;
    if (h.layout == -1)
        return type == TYPVERB_IW; // the first dimension only for IW
    if (h.layout == TV_PX_NT)
        return type == TYPVERB_IW && c.subtype == 2;
    return true;
}

const char *const type_codes[TYPE_COUNT] = {"IS", "IW", "IG", "IK"};

// A profile name in the library's form ("HEA300" and "HE300A" both give
// "HE300A").
std::string library_name(const char *name)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%s", name ? name : "");
    Normalize_Profile_Name(buf);
    return buf;
}

// The profile that the page's series and height name, in the library's form
// ("IPE300", "HE160A"), empty without both.
std::string chosen_profile(const TypverbSelectState &s, const ChoiceListEntry *series)
{
    if (!series || s.series < 0 || s.series >= TYPSEL_SERIES_COUNT || s.height < 0 || s.height >= TYPSEL_HEIGHT_COUNT)
        return std::string();
    std::string name;
    for (const char *c = series[s.series].text; c && *c; ++c)
        name += (char)std::toupper((unsigned char)*c);
    return library_name((name + std::to_string(Get_Typverb_Height_Value(s.height))).c_str());
}

// Adds the text to the list unless it is there; at most 12 texts.
void add_once(std::vector<std::string> &list, const std::string &text)
{
    for (const std::string &t : list)
        if (t == text)
            return;
    if (list.size() < 12)
        list.push_back(text);
}

std::string joined(const std::vector<std::string> &list)
{
    std::string all;
    for (const std::string &t : list)
        all += (all.empty() ? "" : ", ") + t;
    return all;
}

// The choices match no catalogue entry: two red lines on the page say so and
// name what the catalogue holds for the type and profile (bolt grades and
// sizes, with the subtype where it is not the page's; for IK the subtypes), or else the profiles it holds for the type,
// so that the person sees where to go on. Advances *y.
void note_no_entry(int area, int x, int *y, const TypverbSelectState &s, const ChoiceListEntry *series, int row_step)
{
    const ScreenPalette &p = Screen_Palette;
    const int type = shown_type(s.type);
    const std::string profile = chosen_profile(s, series);
    std::vector<std::string> here, profiles;
    const int n = Get_Typverb_Catalog_Count();
    for (int i = 1; i <= n; ++i) {
        const TypverbEntry *e = Get_Typverb_Catalog_Entry(i);
        if (!e || std::strcmp(e->type_code, type_codes[type]) != 0)
            continue;
        add_once(profiles, e->profile);
        if (profile != library_name(e->profile))
            continue;
        // A bolt of another subtype than the page's is named with it: the
        // bolt alone would not be found under the page's subtype.
        std::string bolt = std::string(e->bolt_grade) + " " + e->bolt_size;
        if (e->subtype != s.subtype + 1)
            bolt += " (Typ " + std::to_string(e->subtype) + ")";
        add_once(here, type == TYPVERB_IK ? "Typ " + std::to_string(e->subtype) : bolt);
    }
    std::string second;
    if (!here.empty())
        second = std::string("Im Katalog für ") + type_codes[type] + " " + profile + ": " + joined(here);
    else if (!profiles.empty())
        second = std::string("Im Katalog für ") + type_codes[type] + ": " + joined(profiles) +
                 (profiles.size() >= 12 ? " ..." : "");
    else
        second = std::string("Der Katalog enthält keinen Anschluss ") + type_codes[type] + ".";
    Add_Text_to_View_Area(area, x + 10, *y, "Kein Katalogeintrag für diese Auswahl.", p.font_normal | VA_FONT_BOLD,
                          p.red, 0);
    Add_Text_to_View_Area(area, x + 10, *y + row_step - 4, second.c_str(), p.font_normal, p.red, 0);
    *y += 2 * row_step;
}

} // namespace

void Draw_Typverb_Input(int area, int x, int *y, int row_step, int head_step, int width, int enabled)
{
    (void)width;
    if (!y)
        return;
    const ScreenPalette &p = Screen_Palette;
    TypverbSelectState &s = *Get_Typverb_Select_State();
    int n = 0;
    const ChoiceListEntry *lists[TYPSEL_LIST_COUNT];
    for (int l = 0; l < TYPSEL_LIST_COUNT; ++l)
        lists[l] = Get_Typverb_Choice_List(l, &n);
    int *on = Take_Field_Id_Cell(enabled);
    const int type = shown_type(s.type);
    const bool ik = type == TYPVERB_IK;

    // Heads.
    const int y0 = *y;
    const int font = p.font_normal;
    // Each head at its column, or a blank's width behind the head before it
    // where that runs longer than its column in the window's font.
    const int gap = View_Area_Text_Width_In_Font(" ", font);
    int free_x = x;
    const auto head = [&](int column, const char *text) {
        const int at = std::max(x + column, free_x);
        Add_Text_to_View_Area(area, at, y0, text, font, p.black, 0);
        free_x = at + View_Area_Text_Width_In_Font(text, font) + gap;
        return at;
    };
    (void)head(10, "Nr.");
    (void)head(45, "Profilreihe");
    (void)head(111, "Nennhöhe");
    if (type != TYPVERB_IS) // an end plate has no subtype to choose
        (void)head(174, "Typ");
    const int second_x = head(211, ik ? "Höhe" : "Schraube");
    const int count_x = head(269, ik ? "Länge" : "Anzahl");
    const int y1 = y0 + head_step;
    if (!ik) {
        Add_Text_to_View_Area(area, count_x, y1, "Reihen", font, p.black, 0);
    } else { // the notch's height and length, in mm as the dimensions beside them
        Add_Text_to_View_Area(area, second_x, y1, "mm", font, p.dark_grey, 0);
        Add_Text_to_View_Area(area, count_x, y1, "mm", font, p.dark_grey, 0);
    }
    for (const DimHead &h : dim_heads) {
        if (h.x[type] < 0)
            continue;
        symbol_with_index(area, x + h.x[type], y0, h.symbol, h.index ? h.index : second_index[type], p.black);
        Add_Text_to_View_Area(area, x + h.x[type], y1, "mm", font, p.dark_grey, 0);
    }

    // Choice lists.
    const int yl = y1 + row_step;
    Add_Choice_List_to_View_Area(area, x + 50, yl, lists[TYPSEL_LIST_SERIES], font, 4, TYPSEL_SERIES_COUNT, &s.series,
                                 on);
    Add_Choice_List_to_View_Area(area, x + 116, yl, lists[TYPSEL_LIST_HEIGHT], font, 3, TYPSEL_HEIGHT_COUNT, &s.height,
                                 on);
    if (type != TYPVERB_IS)
        Add_Choice_List_to_View_Area(area, x + 174, yl, lists[TYPSEL_LIST_SUBTYPE], font, 1, 4, &s.subtype, on);
    if (!ik) {
        Add_Choice_List_to_View_Area(area, x + 216, yl, lists[TYPSEL_LIST_BOLT], font, 3, 7, &s.bolt, on);
        const int rows = type == TYPVERB_IS ? TYPSEL_LIST_ROWS_IS : TYPSEL_LIST_ROWS_IW;
        Add_Choice_List_to_View_Area(area, x + 274, yl, lists[rows], font, 2, 5, &s.rows, on);
    }
    // A choice in the list of the chosen dimension, the value it shows
    // included, takes the page's value in place of the file's.
    const auto dimension_chosen = [](int, double *) { Take_Chosen_Dimension_Of_Page(); };
    if (type == TYPVERB_IS &&
        Add_Choice_List_to_View_Area(area, x + 324, yl, lists[TYPSEL_LIST_GAUGE], font, 3, 6, &s.width, on))
        Set_Last_Item_Callback(area, dimension_chosen);
    if (ik) {
        Add_Choice_List_to_View_Area(area, x + 216, yl, lists[TYPSEL_LIST_NOTCH_E], font, 3, 11, &s.notch_depth, on);
        if (Add_Choice_List_to_View_Area(area, x + 274, yl, lists[TYPSEL_LIST_NOTCH_A], font, 3, 6, &s.notch_length,
                                         on))
            Set_Last_Item_Callback(area, dimension_chosen);
    }

    // Candidate rows: display only.
    int *off = Take_Field_Id_Cell(0);
    const int count = s.count < TYPSEL_MAX_CANDIDATES ? s.count : TYPSEL_MAX_CANDIDATES;
    for (int i = 0; i < count; ++i) {
        const TypverbEntry &c = s.candidates[i];
        const int yr = yl + i * row_step;
        double *cell = candidate_cells[i];
        int k = 0;
        if (count >= 2)
            Add_Option_to_View_Area(area, x, yr, "", font, p.black, i, &s.selected, on);
        cell[k] = c.catalog_number;
        Add_Float_to_View_Area(area, x + 10, yr, &cell[k++], "%4.0f", font, p.black, off);
        for (const DimHead &h : dim_heads) {
            if (!head_has_value(h, type, c))
                continue;
            const bool dim = h.layout < 0;
            cell[k] = h.layout == -1 ? c.dim1 : h.layout == -2 ? c.dim2 : c.layout[h.layout];
            Add_Float_to_View_Area(area, x + h.x[type] + (dim ? 0 : 5), yr, &cell[k++], h.layout == -2 ? "%4.0f" : "%3.0f",
                                   font, p.black, off);
        }
    }
    *y = yl + (count > 1 ? count : 1) * row_step;
    if (count == 0) {
        note_no_entry(area, x, y, s, lists[TYPSEL_LIST_SERIES], row_step);
    } else if (*Get_Typverb_Change_Note()) {
        Add_Text_to_View_Area(area, x + 10, *y, Get_Typverb_Change_Note(), p.font_normal, p.red, 0);
        *y += row_step;
    }
    if (*Get_Typverb_Dimension_Note()) {
        Add_Text_to_View_Area(area, x + 10, *y, Get_Typverb_Dimension_Note(), p.font_normal, p.red, 0);
        *y += row_step;
    }
}

namespace {

// The decimals of a "%W.Df" format (0 without a point).
int format_decimals(const char *format)
{
    const char *point = std::strchr(format, '.');
    return point ? std::atoi(point + 1) : 0;
}

// A number as the result table shows it: the value at the digits it is
// shown with, and the format that shows it.
struct ShownNumber {
    double value = 0.0;
    char format[16] = "";
};

void set_shown(ShownNumber &n, double value, const char *format)
{
    n.value = value;
    std::snprintf(n.format, sizeof n.format, "%s", format);
}

// A capacity in kN as the print list prints a capacity, at the decimals of
// a force (one, more below 0.1 kN; fewer where the field cannot hold it) and
// rounded down at them, so that the shown capacity, run as a load, is
// carried (44.58 kN shows 44.5).
ShownNumber shown_capacity(double kn)
{
    ShownNumber n;
    char buf[16];
    const char *format = Fit_Float_Format(buf, sizeof buf, kn, 6, Gelenkanschl_Force_Decimals(kn, 1));
    set_shown(n, Round_Down_To_Decimals(kn, format_decimals(format)), format);
    return n;
}

// A required thickness in mm (t_u, a) as the print list states it: rounded
// up at two decimals and shown with one or two (Get_OLI_Requirement: 3.92 mm
// shows 3.92, never 3.9; 3.872 shows 3.88), or with the decimals given
// where its column takes more.
ShownNumber shown_requirement(double mm, int decimals = 0)
{
    int d = 1;
    const double up = Get_OLI_Requirement(mm, 1, 2, &d);
    ShownNumber n;
    char format[16];
    set_shown(n, up, Fit_Float_Format(format, sizeof format, up, 6, std::max(d, decimals)));
    return n;
}

// The decimals of a requirement as shown (one or two).
int requirement_decimals(double mm)
{
    int d = 1;
    (void)Get_OLI_Requirement(mm, 1, 2, &d);
    return d;
}

// One row of the result table.
struct ResultRow {
    ShownNumber number;  // the combination's number, or the candidate's catalogue number
    ShownNumber v_ed;    // with loads: the combination's V_1,Ed
    bool other = false;  // capacities: a candidate other than the entry, shown "---------"
    bool failed = false; // with loads: the combination's calculation failed
    ShownNumber capacity, web_t, weld_a, u;
    int u_colour = 0;
};

// What the result table shows, worked out from the typed record: the
// drawing reads only this and works out nothing of its own.
struct ResultTable {
    bool capacities = false; // the load table holds no loads: the capacity search's row
    bool ik = false, is = false;
    std::vector<ResultRow> rows;
    bool with_n = false; // a row with a V_j,Rd shown carries a normal force
};

// The table last worked out: its number fields point into its rows until
// the page is built again.
ResultTable result_table;

// The capacity search's table: one row per candidate, the entry's with its
// capacity, t_u and a.
void work_capacity_rows(const TypverbRecord &record, ResultTable &t)
{
    const TypverbSelectState &s = *Get_Typverb_Select_State();
    t.rows.assign(static_cast<size_t>(s.count > 0 ? s.count : 0), ResultRow{});
    for (int i = 0; i < s.count; ++i) {
        const TypverbEntry &c = s.candidates[i];
        ResultRow &row = t.rows[static_cast<size_t>(i)];
        set_shown(row.number, c.catalog_number, "%4.0f");
        row.other = c.number != record.entry.number;
        if (row.other)
            continue;
        // A capacity is shown on its safe side at the digits it is shown with.
        row.capacity = shown_capacity(record.capacity);
        if (!t.ik)
            row.web_t = shown_requirement(record.web_t);
        if (t.is)
            row.weld_a = shown_requirement(record.weld_a);
    }
}

// The table beside loads: one row per shown combination, in the order of
// the result view.
void work_load_rows(const TypverbRecord &record, ResultTable &t)
{
    const ScreenPalette &p = Screen_Palette;
    const int combinations = record.loads.count > 0 ? record.loads.count : 0;
    std::vector<int> order(static_cast<size_t>(combinations) + 1);
    const int shown = Get_Typverb_Result_Order(&record, order.data(), combinations);
    t.rows.assign(static_cast<size_t>(shown > 0 ? shown : 0), ResultRow{});
    // as each combination's own line of the list judges its U
    const double tolerance = Get_Typverb_Notes(&record).declared;
    // t_u with the decimals of the print list's column: those of its value
    // that needs the most; a as the final result states it.
    int t_decimals = 1;
    for (int r = 0; r < shown; ++r) {
        const TypverbResult &res = record.results[order[static_cast<size_t>(r)]];
        if (!res.failed && res.web_t > 0.0)
            t_decimals = std::max(t_decimals, requirement_decimals(res.web_t));
    }
    const int a_decimals = requirement_decimals(record.weld_a);
    // The force the combination was calculated with: at the hinge, or at the
    // reference point when the table holds its forces there.
    const GelenklastenRow *rows =
        record.loads.mode == GELENKLASTEN_MODE_REFERENCE ? record.loads.rows_a : record.loads.rows_b;
    for (int r = 0; r < shown; ++r) {
        const int i = order[static_cast<size_t>(r)];
        const TypverbResult &res = record.results[i];
        ResultRow &row = t.rows[static_cast<size_t>(r)];
        set_shown(row.number, i + 1, "%3.0f");
        const double v_ed = rows ? 0.001 * std::fabs(rows[i].V1z) : 0.0;
        char format[16];
        set_shown(row.v_ed, v_ed,
                  Fit_Float_Format(format, sizeof format, v_ed, 6, Gelenkanschl_Load_Decimals(v_ed, 1)));
        row.failed = res.failed != 0; // the result's own flag, never the size of U
        if (row.failed)
            continue;
        // The connection's capacity without a normal force, one value for
        // every row; beside a row with N the line under the table says so.
        t.with_n = t.with_n || (rows && Gelenkanschl_Force_Or_None(rows[i].N1) != 0.0);
        row.capacity = shown_capacity(0.001 * res.capacity);
        if (!t.ik)
            row.web_t = shown_requirement(res.web_t, t_decimals);
        if (t.is)
            row.weld_a = shown_requirement(record.weld_a, a_decimals);
        const double u = t.ik ? res.section_util : res.util;
        // red where it fails, blue above 1 within the declared tolerance;
        // with the print list's digits of that U
        set_shown(row.u, u, Typverb_Utilisation_Format(format, sizeof format, u, 6, tolerance));
        row.u_colour = Typverb_Utilisation_Colour(u, tolerance, p.black);
    }
}

ResultTable work_result_table(const TypverbRecord &record)
{
    ResultTable t;
    const int type = shown_type(Get_Typverb_Type_Code(&record.entry));
    t.ik = type == TYPVERB_IK;
    t.is = type == TYPVERB_IS;
    t.capacities = record.loads.mode == GELENKLASTEN_MODE_NO_LOADS;
    if (t.capacities)
        work_capacity_rows(record, t);
    else
        work_load_rows(record, t);
    return t;
}

// A number field of the table, display only.
void add_shown(int area, int x, int y, ShownNumber &n, int colour, int *off)
{
    Add_Float_to_View_Area(area, x, y, &n.value, n.format, Screen_Palette.font_normal, colour, off);
}

// The heads of the requirement columns from x on: t_u (not for a notched
// beam), and 64 pixels on a (end plates only).
void draw_requirement_heads(const ResultTable &t, int area, int x, int y0, int y1)
{
    const ScreenPalette &p = Screen_Palette;
    const int font = p.font_normal;
    if (!t.ik) {
        symbol_with_index(area, x, y0, "t", "u", p.black);
        Add_Text_to_View_Area(area, x, y1, "mm", font, p.dark_grey, 0);
    }
    if (t.is) {
        Add_Text_to_View_Area(area, x + 64, y0, "a", font, p.black, 0);
        Add_Text_to_View_Area(area, x + 64, y1, "mm", font, p.dark_grey, 0);
    }
}

// Draws the capacity search's table; the y below it.
int draw_capacity_table(ResultTable &t, int area, int x, int y0, int y1, int row_step, int *off)
{
    const ScreenPalette &p = Screen_Palette;
    const int font = p.font_normal;
    Add_Text_to_View_Area(area, x + 10, y0, "Nr.", font, p.black, 0);
    symbol_with_index(area, x + 70, y0, "V", "j,Rd", p.black);
    Add_Text_to_View_Area(area, x + 70, y1, "kN", font, p.dark_grey, 0);
    draw_requirement_heads(t, area, x + 134, y0, y1);
    int yr = y1 + row_step;
    for (ResultRow &row : t.rows) {
        add_shown(area, x, yr, row.number, p.black, off);
        if (row.other) {
            Add_Text_to_View_Area(area, x + 50, yr, "---------", font, p.black, 0);
        } else {
            add_shown(area, x + 50, yr, row.capacity, p.black, off);
            if (!t.ik)
                add_shown(area, x + 114, yr, row.web_t, p.black, off);
            if (t.is)
                add_shown(area, x + 178, yr, row.weld_a, p.black, off);
        }
        yr += row_step;
    }
    return yr;
}

// Draws the table beside loads; the y below it.
int draw_load_table(ResultTable &t, TypverbRecord *record, int area, int x, int y0, int y1, int row_step, int *on,
                    int *off, int *quick_view)
{
    const ScreenPalette &p = Screen_Palette;
    const int font = p.font_normal;
    Add_Option_to_View_Area(area, x + 25, y0, "Lk", font, p.black, 0, &record->result_view, on);
    symbol_with_index(area, x + 70, y0, "V", "1,Ed", p.black);
    symbol_with_index(area, x + 134, y0, "V", "j,Rd", p.black);
    Add_Text_to_View_Area(area, x + 70, y1, "kN", font, p.dark_grey, 0);
    Add_Text_to_View_Area(area, x + 134, y1, "kN", font, p.dark_grey, 0);
    draw_requirement_heads(t, area, x + 198, y0, y1);
    const int ux = t.is ? 336 : t.ik ? 208 : 272;
    Add_Option_to_View_Area(area, x + ux, y0, "U", font, p.black, 1, &record->result_view, on);
    Add_Text_to_View_Area(area, x + ux + View_Area_Text_Width_In_Font("U", font), y0 + 4, "j", p.font_small, p.black,
                          0);

    const char *const failure = "---  Fehler, s. Druckliste ---";
    int yr = y1 + row_step;
    for (size_t r = 0; r < t.rows.size(); ++r, yr += row_step) {
        ResultRow &row = t.rows[r];
        add_shown(area, x + 5, yr, row.number, p.black, off);
        add_shown(area, x + 50, yr, row.v_ed, p.black, off);
        int col = x + 114;
        if (row.failed) {
            Add_Text_to_View_Area(area, col, yr, failure, font, p.red, 0);
        } else {
            add_shown(area, col, yr, row.capacity, p.black, off);
            if (!t.ik)
                add_shown(area, col += 64, yr, row.web_t, p.black, off);
            if (t.is)
                add_shown(area, col += 64, yr, row.weld_a, p.black, off);
            add_shown(area, col += 64, yr, row.u, row.u_colour, off);
        }
        if (record->result_view == 1 && r == 0) {
            int bx = x + ux + 60;
            // The box stands clear of the row's failure text.
            if (row.failed)
                bx = std::max(bx, x + 114 + View_Area_Text_Width_In_Font(failure, font) + 15);
            Add_Filled_Rect_to_View_Area(area, bx - 5, yr - 14, bx + 170, yr + 5, p.khaki);
            if (quick_view)
                Add_Action_Button(area, bx + 10, yr, "maßgeb. Lk anzeigen", 0, quick_view);
        }
    }
    if (t.with_n) {
        symbol_with_index(area, x + 10, yr, "V", "j,Rd", p.dark_grey);
        const int at = x + 10 + View_Area_Text_Width_In_Font("V", font) + View_Area_Text_Width_In_Font("j,Rd", p.font_small);
        Add_Text_to_View_Area(area, at, yr, ": Querkrafttragfähigkeit des Anschlusses bei N = 0", font, p.dark_grey, 0);
        yr += row_step;
    }
    return yr;
}

} // namespace

void Draw_Typverb_Results(TypverbRecord *record, int area, int x, int *y, int row_step, int head_step, int width,
                          int enabled, int *quick_view)
{
    (void)width;
    if (!record || !y)
        return;
    int *off = Take_Field_Id_Cell(0);
    int *on = Take_Field_Id_Cell(enabled);
    result_table = work_result_table(*record);
    const int y0 = *y, y1 = y0 + head_step;
    if (result_table.capacities)
        *y = draw_capacity_table(result_table, area, x, y0, y1, row_step, off);
    else
        *y = draw_load_table(result_table, record, area, x, y0, y1, row_step, on, off, quick_view);
}
