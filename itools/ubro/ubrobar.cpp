// Tools library: reinforcing bars.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/ubro/ubrobar.h"

#include "host/consts.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "itools/ubro/ubrosort.h"

#include <cmath>
#include <cstdio>

namespace {

// Turns required steel areas into bar counts, diameters and spacings, and runs a modal sheet that
// adds up the area of chosen bars. The calculations keep no state and share this table, whose
// first ten entries ascend, while 18 and 22 mm stand behind them; searches that need rising
// diameters therefore stop at BAR_DIAMETER_COUNT. The sheet keeps its counts and centre in g_sheet
// between openings. It recomputes its rows with Calc_Bars_Area before each wait for input, until a
// button or an error code ends the loop.
const double BAR_DIAMETERS[BAR_DIAMETER_TABLE] = {0.006, 0.008, 0.010, 0.012, 0.014, 0.016,
                                                  0.020, 0.025, 0.028, 0.032, 0.018, 0.022};
const double PI_4 = PI_4_BOLT; // 0.785398163397448

// The area sheet: counts per diameter 6 ... 28 mm and its centre.
struct RebarAreaSheet {
    double counts[REBAR_AREA_SHEET_ROWS];
    int cx, cy;
    int centre_set;
};
RebarAreaSheet g_sheet = {};

const char *const SHEET_LABELS[REBAR_AREA_SHEET_ROWS] = {
    "î  6 =", "î  8 =", "î 10 =", "î 12 =", "î 14 =", "î 16 =", "î 20 =", "î 25 =", "î 28 =",
};
enum { SHEET_CANCEL = 1, SHEET_ACCEPT = 2, SHEET_FIELD = 10 };

} // namespace

// A count as an int: -1 when x is not finite or beyond an int.
static int to_count(double x)
{
    // Written as a negated range test so that NaN, which fails every comparison, also gives -1. It
    // must precede the cast, which is undefined for values an int cannot hold.
    if (!(x >= -2147483648.0 && x <= 2147483647.0))
        return -1;
    return (int)x;
}

double Get_Bar_Diameter(int index)
{
    return index >= 0 && index < BAR_DIAMETER_TABLE ? BAR_DIAMETERS[index] : -1.0;
}

double Round_Down_Bar_Diameter(double d)
{
    // The comparison is strict, so a standard diameter gives the next smaller one: 0.020 yields
    // 0.016.
    for (int i = BAR_DIAMETER_COUNT - 1; i >= 0; --i)
        if (d > BAR_DIAMETERS[i])
            return BAR_DIAMETERS[i];
    return -1.0;
}

double Calc_Bar_Axis_Distance(double cover, double stirrup, unsigned bundle, double d)
{
    return cover + stirrup + (bundle >= 2 ? d : d / 2.0);
}

int Calc_Bar_Count(double area, double d)
{
    if (!(d > 0.0))
        return -1;
    // Rounded up so that the bars cover the area: 0.001 m² with d = 0.020 needs 3.18 bars, hence
    // 4.
    return to_count(std::ceil(area / (d * d * PI_4)));
}

int Calc_Bundle_Count(double area, double d, int n, double present)
{
    if (!(d > 0.0) || n == 0)
        return -1;
    // Counts groups of |n| bars for what the present area leaves open: area 0.002, present 0.0005,
    // d = 0.020 and n = 2 give 2.39, hence 3.
    return to_count(std::ceil((area - present) / (d * d * std::fabs((double)n) * PI_4)));
}

double Calc_Bar_Spacing(double area, double d)
{
    if (area > -1e-8 && area < 1e-8)
        return 0.0;
    // Spacing in centimetres: d = 0.010 and 0.0005 m² per metre give 15.71.
    const double c = 100.0 * d * d * PI_4 / area;
    const double f = std::floor(c);
    // Steps down to half centimetres, so 15.71 becomes 0.155 m. The limit 0.4999 lets a half that
    // rounding error left slightly short still count as a half.
    return c - f > 0.4999 ? (f + 0.5) * 0.01 : f * 0.01;
}

double Calc_Bar_Spacing_Exact(double area, double d)
{
    if (area >= -1e-8 && area <= 1e-8)
        return 0.0;
    return Round_To_Decimals(d * d * PI_4 / area, 6);
}

double Calc_Bars_Area(int n, double d)
{
    return n * PI_4 * d * d;
}

double Calc_Bundles_Area(int n, int m, double d)
{
    const double a = n * PI_4 * m * d * d;
    // Negative when just one of the two counts is; two negative counts give a positive area.
    return a < 0.0 ? 0.0 : a;
}

// Area of n bars of diameter index i in groups, as the searches compare it.
static double group_area(int n, int i, int groups)
{
    // The index is not checked here; both searches keep it inside the table.
    return groups * Calc_Bars_Area(n, BAR_DIAMETERS[i]);
}

int Find_Bar_Diameter_Index(double area, int n, int groups)
{
    for (int i = 0; i < BAR_DIAMETER_COUNT; ++i)
        if (group_area(n, i, groups) >= area)
            return i;
    return -1;
}

int Find_Bar_Count_And_Diameter(double area, int n, int first, int last, int groups, int *n_out, int *i_out)
{
    // A NaN or positive infinite area is never covered and would otherwise run through every count
    // up to the limit.
    if (first < 0 || last >= BAR_DIAMETER_TABLE || first > last || groups <= 0 || !std::isfinite(area))
        return 0;
    // The count is the outer loop, so fewer bars win over thinner ones. Area 0.001 with n = 2, one
    // group and 12 to 20 mm fails for 2 and 3 bars, then gives 4 bars of 20 mm.
    for (int count = n; count <= BAR_COUNT_SEARCH_MAX; ++count)
        for (int i = first; i <= last; ++i)
            if (area <= group_area(count, i, groups)) {
                if (n_out)
                    *n_out = count;
                if (i_out)
                    *i_out = i;
                return 1;
            }
    return 0;
}

int Calc_Bars_Over_Length(double length, double spacing)
{
    if (!(spacing > 0.0))
        return -1;
    // The added 1 is the bar at the start: length 1.0 at 0.15 gives 7.67, hence 7.
    const double t = std::trunc(length / spacing + 1.0);
    if (t < 2.0)
        return 2;
    return to_count(t);
}

int Calc_Bar_Gaps_In_Width(double width, double cover, double clear, double d)
{
    // Distance between the axes of the two outer bars. Width 0.30, cover 0.03, d = 0.02 and clear
    // 0.02 leave 0.22, which holds 5 gaps and so 6 bars.
    const double g = width - 2.0 * cover - d;
    if (!(d + clear <= g))
        return 0;
    return to_count(std::trunc(g / (d + clear)));
}

double Calc_Bar_Pitch(int n, double length)
{
    return n < 2 ? 1e100 : length / (n - 1);
}

double Calc_Circle_Bar_Spacing(int n, double r)
{
    // Neighbouring bars span the angle 2π/n, so half the chord is r sin(π/n); six bars stand r
    // apart.
    return n <= 0 ? 1e100 : 2.0 * r * std::sin(PI / n);
}

int Calc_Circle_Bar_Count(double s, double r)
{
    if (!(s > 0.0) || !(r > 0.0) || !std::isfinite(s) || !std::isfinite(r))
        return -1;
    const double q = s / (2.0 * r);
    // Must come before asin, which has no real value above 1. Spacing 0.15 on radius 0.2 gives q =
    // 0.375 and 8.17, hence 8 bars.
    if (q > 1.0)
        return 1;
    return to_count(std::trunc(PI / std::asin(q)));
}

// --- the area sheet ---

// Wipes a text of the given length in characters at x, y (baseline).
static void erase_text_bar(int x, int y, double length)
{
    const int old = pxQFgc();
    pxFgc(GetVYRColor(-1));
    pxRect(x - 1, y + 3, x + (int)(8.0 * length), y - 10);
    pxFgc(old);
}

// A text in the host colour of a field in state 1, in the current font.
static void draw_state_text(int x, int y, const char *text)
{
    const int old = pxQFgc();
    pxFgc(GetVYRColor(-9));
    pxText(x, y, text, -1);
    pxFgc(old);
}

// The count of a field as the sheet takes it: its integer part within 0 ... 99.
static int sheet_count(double c)
{
    if (!(c >= 0.0))
        return 0;
    return c > 99.0 ? 99 : (int)c;
}

double *Get_Rebar_Area_Counts(void)
{
    // Hands out the live array, not a copy; values stored here are cut to whole numbers within 0
    // ... 99 when the sheet opens.
    return g_sheet.counts;
}

void Reset_Rebar_Area_Dialog(void)
{
    g_sheet = RebarAreaSheet{};
}

double Edit_Rebar_Area_Dialog(void)
{
    if (!g_sheet.centre_set) {
        g_sheet.cx = NPIXEL_X / 2;
        g_sheet.cy = NPIXEL_Y / 2;
        g_sheet.centre_set = 1;
    }
    int x1 = g_sheet.cx - 109, y1 = g_sheet.cy - 165;
    int x2 = g_sheet.cx + 108, y2 = g_sheet.cy + 164;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // The frame check takes the corners by pointer and may move them, so the centre is formed
    // again from the result.
    g_sheet.cx = x1 + 109;
    g_sheet.cy = y1 + 165;
    if (Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Bew.fläche Stabstahl", 29, 1) < 0)
        return -1.0;
    for (int k = 0; k < REBAR_AREA_SHEET_ROWS; ++k) {
        g_sheet.counts[k] = sheet_count(g_sheet.counts[k]);
        // The field works on the stored count itself; cancelling restores no earlier values.
        int field = Add_Float_to_PS(x1 + 13, y1 + 42 + 25 * k, "%2.0f", &g_sheet.counts[k], SHEET_FIELD);
        Add_SingleStep_to_Float(field, 0.0, 99.0, 1.0);
    }
    int cancel = Add_Single_Button_to_PS(x1 + 12, y1 + 301, 0, SHEET_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(cancel, "abbrechen");
    int accept = Add_Single_Button_to_PS(x1 + 179, y1 + 302, 0, SHEET_ACCEPT, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(accept, "übernehmen");
    Set_Windows_Break_Button(SHEET_CANCEL);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
    Activate_Prop_Sheet();
    // Drawn onto the activated sheet, which paints its face first.
    for (int k = 0; k < REBAR_AREA_SHEET_ROWS; ++k)
        Draw_Funny_Text_to_PS(x1 + 68, y1 + 54 + 25 * k, SHEET_LABELS[k], 0, 0);
    Draw_Funny_Line_to_PS(4, x1 + 80, y1 + 264, x1 + 203, y1 + 264);
    Draw_Funny_Text_to_PS(x1 + 91, y1 + 283, "▓ =", 0, 0);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    double result = -1.0;
    for (;;) {
        char text[64];
        double total = 0.0;
        for (int k = 0; k < REBAR_AREA_SHEET_ROWS; ++k) {
            g_sheet.counts[k] = sheet_count(g_sheet.counts[k]);
            // Row k pairs with diameter k because the table's first nine entries follow the order
            // of the labels.
            const double area = Calc_Bars_Area((int)g_sheet.counts[k], BAR_DIAMETERS[k]);
            total += area;
            std::snprintf(text, sizeof text, "%6.2f cm²", area * 10000.0);
            erase_text_bar(x1 + 123, y1 + 54 + 25 * k, 11);
            draw_state_text(x1 + 123, y1 + 54 + 25 * k, text);
        }
        std::snprintf(text, sizeof text, "%6.2f cm²", total * 10000.0);
        // Nine rows of 99 bars total 2025.50 cm², which with its unit fills all 11 characters
        // wiped here.
        erase_text_bar(x1 + 123, y1 + 283, 11);
        draw_state_text(x1 + 123, y1 + 283, text);
        const int code = Edit_Prop_Sheet();
        // Codes of zero or below end the sheet like a cancel; other codes, such as a field's, lead
        // to another pass.
        if (code == SHEET_CANCEL || code <= 0)
            break;
        if (code == SHEET_ACCEPT) {
            result = total;
            break;
        }
    }
    // Both ways out of the loop pass here, so the auto mode and the sheet are undone after
    // accepting and cancelling alike.
    Set_Prop_Sheet_Edit_Float_Auto_Mode(0);
    Undefine_Prop_Sheet();
    g_sheet.cx += dx;
    g_sheet.cy += dy;
    return result;
}
