// Weld line section check: the calculation section. With the sketch, a
// drawing of the profile with its weld lines, their numbers and end points
// and the table of lines beside it; without, the lines as a list.
#include "host/consts.h"
#include "host/hostoli.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/ioliplprim.h"
#include "itools/ioli/iolipltext.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ubro/ubro.h"
#include "itools/ioli/verdict.h"
#include "material/weld/weld.h"
#include "stahl_ec3/sketch/plotcol.h"
#include "stahl_ec3/sketch/profsketch.h"
#include "stahl_ec3/profile/weldlwork.h"

#include <algorithm>
#include <cmath>

namespace {

// Text alignments of the print-list graphics.
enum { V_BOTTOM = 0, V_MIDDLE = 4, V_TOP = 2, H_LEFT = 3, H_CENTRE = 4, H_RIGHT = 1 };

// A slot placed with ANCHOR_NONE gets no number beside its line; this holds for slots from 14 up
// and for round sections.
enum { ANCHOR_NONE = 0, ANCHOR_FIRST_X = 1, ANCHOR_MIDDLE_X = 2 };

// v and h are the text alignments at the anchor. draw_lines also uses v for the numbers of the
// slot's points, so it matters even with ANCHOR_NONE.
struct NumberPlace {
    int anchor;  // ANCHOR_FIRST_X: x of the first point, middle height; ANCHOR_MIDDLE_X: middle x, first height
    int v, h;
};

bool is_tee(int type)
{
    return type == PROFILE_T || type == PROFILE_HALF_I;
}

// Where the number of a slot stands beside its line.
NumberPlace number_place(int type, int slot)
{
    if (slot >= 14)
        return {ANCHOR_NONE, V_TOP, H_CENTRE};
    switch (type) {
    case PROFILE_FLAT:
    case PROFILE_RHS:
        if (slot == 1 || slot == 2)
            return {ANCHOR_FIRST_X, V_MIDDLE, slot == 1 ? H_RIGHT : H_LEFT};
        return {ANCHOR_MIDDLE_X, slot == 0 ? V_TOP : V_BOTTOM, H_CENTRE};
    case PROFILE_ANGLE:
        if (slot == 0 || slot == 1 || slot == 9)
            return {ANCHOR_FIRST_X, V_MIDDLE, slot == 0 ? H_RIGHT : H_LEFT};
        return {ANCHOR_MIDDLE_X, slot == 2 ? V_BOTTOM : V_TOP, H_CENTRE};
    default:
        break;
    }
    const bool channel_like = type == PROFILE_C || type == PROFILE_U || type == PROFILE_Z;
    if (slot == 0 || slot == 1 || slot == 3)
        return {ANCHOR_MIDDLE_X, slot == 0 ? V_TOP : V_BOTTOM, H_CENTRE};
    // Has to stand before the next test, which also takes slot 9: there a tee's slot 9 would be
    // numbered at its first end instead of at the middle.
    if (slot == 9 && is_tee(type))
        return {ANCHOR_MIDDLE_X, V_BOTTOM, H_CENTRE};
    if (slot == 2 || slot == 6 || slot == 8 || slot == 9 || slot == 10 || slot == 11) {
        // The same slot can be aligned differently by type: slots 8 and 9 go left for C, U and Z
        // and right for the other types that get here.
        const bool left = slot == 6 || slot == 10 || slot == 11 || (channel_like && (slot == 8 || slot == 9));
        return {ANCHOR_FIRST_X, V_MIDDLE, left ? H_LEFT : H_RIGHT};
    }
    return {ANCHOR_MIDDLE_X, slot == 5 || slot == 13 ? V_BOTTOM : V_TOP, H_CENTRE};
}

// Height x width of the drawing.
void drawing_extent(const SteelProfile &p, double *height, double *width)
{
    *height = *width = 0.0;
    // The angle is drawn turned by a quarter, so h runs across and b_fo down; draw_lines turns its
    // points the same way. Types without a case that are not I-like keep an extent of 0 x 0.
    switch (p.type) {
    case PROFILE_ANGLE: *height = p.b_fo, *width = p.h; break;
    case PROFILE_C: case PROFILE_U: case PROFILE_Z: case PROFILE_RHS: case PROFILE_T: case PROFILE_HALF_I:
        *height = p.h, *width = p.b_fo;
        break;
    case PROFILE_FLAT: *height = p.h, *width = p.t_w; break;
    case PROFILE_ROUND: case PROFILE_TUBE: *height = *width = p.h; break;
    default:
        if (Is_Profile_I_Like(p.type))
            *height = p.h, *width = std::max(p.b_fo, p.b_fu);
        break;
    }
}

// Horizontal position of the profile's centroid in the drawing.
double centroid_x(const SteelProfile &p)
{
    switch (p.type) {
    case PROFILE_FLAT: return p.t_w / 2.0;
    case PROFILE_ANGLE: return -p.z_s;
    case PROFILE_C: case PROFILE_U: return -p.y_s;
    case PROFILE_Z: case PROFILE_T: case PROFILE_HALF_I: case PROFILE_RHS: return p.b_fo / 2.0;
    case PROFILE_ROUND: case PROFILE_TUBE: return p.h / 2.0;
    default: return Is_Profile_I_Like(p.type) ? std::max(p.b_fo, p.b_fu) / 2.0 : 0.0;
    }
}

// A row of the line table or list: label, then throat and length or the
// reference to the twin.
void print_line_row(const WeldLineWork *w, int slot, const char *head)
{
    FILE *f = w->file;
    // head is itself the format string: it must take the line prefix, the word and the number, in
    // that order. The table passes one with an extra tab, the list one without.
    Print_OLI_Text(f, head, OLI_Line_Prefix, w->word, w->number[slot]);
    const int twin = Weld_Line_Twin(w, slot);
    if (twin >= 0)
        Print_OLI_Text(f, "╬tsiehe %s %d", w->word, w->number[twin]);
    else {
        Print_OLI_Text(f, "╬ta╬\\w╬r = %.1lf mm", w->a[slot]);
        Print_OLI_Text(f, "╬tl╬\\w╬r = %.1lf mm", w->L[slot]);
    }
    Print_OLI_Text(f, "\n");
}

void print_line_list(const WeldLineWork *w)
{
    FILE *f = w->file;
    const double tabs[2] = {1.5, 4.0};
    Set_OLI_Tab_Stops(1, nullptr, tabs, 2);
    if (w->line_mode)
        Print_OLI_Text(f, "%s╬HQuerschnittslinien:\n", OLI_Line_Prefix);
    else
        Print_OLI_Text(f, "%s╬HSchweißnähte:\n", OLI_Line_Prefix);
    // The indent raised here is lowered by the same 0.3 at the end, so that text after the list
    // keeps its margin.
    if (w->level >= 2)
        Set_OLI_Indent(Get_OLI_Indent() + 0.3);
    if (Weld_Line_Round(w)) {
        for (int slot = 0; slot < WELD_LINE_SLOTS - 1; ++slot)
            if (w->number[slot] >= 1)
                print_line_row(w, slot, "%s%s %d: ");
    } else {
        int slots[WELD_LINE_SLOTS];
        const int n = Weld_Line_Visit_Order(w, slots);
        for (int k = 0; k < n; ++k)
            print_line_row(w, slots[k], "%s%s %d: ");
    }
    if (w->level >= 2) {
        Set_OLI_Indent(Get_OLI_Indent() - 0.3);
        Add_OLI_Space_Before(0.3);
    }
}

// The weld lines, their numbers and points over the profile sketch.
void draw_lines(const WeldLineWork *w, double s, double height, double width)
{
    const SteelProfile &p = w->s->profile;
    const PlotColourTable &t = Plot_Colour_Table;
    const int weld_slot = w->s->weld_type == WELD_FILLET ? t.blue : t.brown;
    const bool round = Weld_Line_Round(w) != 0, angle = p.type == PROFILE_ANGLE;
    const double x0 = centroid_x(p);
    // s is the millimetres of profile per centimetre of paper, so 0.4 s gives a 4 mm margin at any
    // scale, and the 0.1 s radius of the points gives 1 mm. The vertical range runs from height +
    // m to -m because z counts downwards.
    const double m = 0.4 * s;
    Begin_OLI_Graphic(w->file, -m, height + m, width + m, -m, 1.0 / s, 1.0 / s, 0.0, nullptr);
    Set_Plot_Colour_Mode(1);
    Save_Plot_State();
    Set_Plot_Fill_Colour(64);
    Print_To_File(Get_Graphic_File(), " 7 %d\n", 10);
    for (int slot = 0; slot < WELD_LINE_SLOTS; ++slot) {
        double X[WELD_LINE_POINTS], Y[WELD_LINE_POINTS];
        for (int k = 0; k < WELD_LINE_POINTS; ++k) {
            const double y = w->py[slot][k], z = w->pz[slot][k];
            // An angle puts z across, counted from the right edge, and y down. For the other types
            // y runs to the left from the centroid: with flanges 300 wide x0 is 150, so y = 150
            // lands at X = 0 and y = -150 at X = 300.
            if (angle)
                X[k] = p.h - z, Y[k] = p.b_fo + p.y_s + y;
            else
                X[k] = x0 - y, Y[k] = z;
        }
        const NumberPlace place = round ? NumberPlace{ANCHOR_NONE, V_TOP, H_CENTRE} : number_place(p.type, slot);
        const int kind = (int)std::clamp(std::trunc(s * w->a[slot]), 2.0, 5.0);
        for (int k = 0; k < WELD_LINE_POINTS; ++k) {
            // Unused points hold z = -1, while real ones start at the top edge with z = 0; the
            // tolerance lets a point at 0 through.
            if (!(w->pz[slot][k] > -TOL_PRESENT))
                continue;
            if (place.anchor != ANCHOR_NONE && k == 0) {
                const double ax = place.anchor == ANCHOR_FIRST_X ? X[0] : (X[0] + X[1]) / 2.0;
                const double ay = place.anchor == ANCHOR_FIRST_X ? (Y[0] + Y[1]) / 2.0 : Y[0];
                Set_Plot_Colour_Slot(t.red);
                Plot_Aligned_Text(ax, ay, place.v, place.h, "%d", w->number[slot]);
            }
            Set_Plot_Colour_Slot(weld_slot);
            Plot_Filled_Circle(X[k], Y[k], 0.1 * s);
            Plot_Arc(X[k], Y[k], 0.1 * s, 0.0, 360.0);
            const double y = w->py[slot][k];
            // Positive y lies left of the centroid except in the turned angle, so the number goes
            // to the left of its point, away from the middle; negative y mirrors this and y = 0 is
            // centred.
            if (y > TOL_PRESENT)
                Plot_Aligned_Text(X[k] - 0.05 * s, Y[k], place.v, H_RIGHT, "%d", k);
            else if (y < -TOL_PRESENT)
                Plot_Aligned_Text(X[k] + 0.05 * s, Y[k], place.v, H_LEFT, "%d", k);
            else
                Plot_Aligned_Text(X[k], Y[k], place.v, H_CENTRE, "%d", k);
            // Points belong together in pairs: 0 and 1 bound one line, 2 and 3 the next, and
            // nothing joins 1 to 2. An odd point therefore closes a line, provided its partner is
            // in use. A round section gets its full circle instead.
            if (round)
                Plot_Coloured_Circle(x0, p.h / 2.0, p.h / 2.0, -1, 0, 2, weld_slot);
            else if (k % 2 == 1 && w->pz[slot][k - 1] > -TOL_PRESENT)
                Plot_Coloured_Line(X[k - 1], Y[k - 1], X[k], Y[k], weld_slot, kind);
        }
    }
    Restore_Plot_State();
    Print_To_File(Get_Graphic_File(), " -1\n");
}

// The table of lines beside (or below) the drawing.
void print_line_table(const WeldLineWork *w, double s, double width)
{
    FILE *f = w->file;
    // The table starts 1.2 cm right of the drawing and stands beside it only if that start is
    // under 13 cm. A width of 300 mm at s = 50 gives 6 + 1.2 = 7.2, so the tabs are 7.2, 8.7 and
    // 11.2; a wider drawing gets the table below it with the fixed tabs.
    const double beside = width / s + 1.2;
    const bool narrow = beside < 13.0;
    double tabs[3] = {0.4, 1.9, 4.4};
    if (narrow) {
        tabs[0] = beside, tabs[1] = beside + 1.5, tabs[2] = beside + 4.0;
        OLI_restoreYPosition(f, 1);
    } else {
        OLI_setYPositionCM(f, OLI_YPOS_RELATIVE, -0.7f);
    }
    const bool i_all_round = w->s->all_round && Is_Profile_I_Like(w->s->profile.type);
    OLI_setYPositionCM(f, OLI_YPOS_RELATIVE, i_all_round ? 0.2f : 0.5f);
    Set_OLI_Tab_Stops(1, nullptr, tabs, 3);
    auto row = [w](int slot) {
        if (slot >= 0 && w->pz[slot][0] > -TOL_PRESENT)
            print_line_row(w, slot, "%s╬t%s %d: ");
    };
    if (Weld_Line_Round(w))
        for (int slot = 0; slot < WELD_LINE_SLOTS; ++slot)
            row(slot);
    else {
        int slots[WELD_LINE_SLOTS];
        const int n = Weld_Line_Visit_Order(w, slots);
        for (int k = 0; k < n; ++k)
            row(slots[k]);
    }
    End_OLI_Para(f);
    if (narrow) {
        // Beside a tall drawing the rows may end above its lower edge, so the text goes on below
        // whichever block reaches deeper.
        OLI_setYPositionCM(f, OLI_YPOS_BELOW_BLOCKS, 0.0f);
        OLI_setYPositionCM(f, OLI_YPOS_RELATIVE, -0.5f);
    } else {
        OLI_setYPositionCM(f, OLI_YPOS_RELATIVE, 0.2f);
    }
}

} // namespace

// The profile is drawn first because its plot returns the scale s that the weld lines and the
// table need; the stored height lets both be placed over and beside the drawing. A level below 1
// drops the heading and the list but not the drawing.
void Print_Weld_Line_Section_Sketch(WeldLineWork *w)
{
    FILE *f = w->file;
    if (!f)
        return;
    if (!w->sketch) {
        if (w->level >= 1)
            print_line_list(w);
        return;
    }
    const SteelProfile &p = w->s->profile;
    if (w->level >= 1) {
        End_OLI_Para(f);
        OLI_reserveSpaceCM(f, 6.0f);
        Print_OLI_Text(f, "%s╬HBerechnungsquerschnitt:\n", OLI_Line_Prefix);
    }
    double height, width;
    drawing_extent(p, &height, &width);
    Init_Plot_Colour_Table();
    End_OLI_Para(f);
    OLI_storeYPosition(f, 1);
    ProfileSketch sketch;
    Clear_Profile_Sketch(&sketch);
    sketch.profile = &p;
    sketch.fill_slot = Plot_Colour_Table.light_blue;
    sketch.line_slot = Plot_Colour_Table.black;
    sketch.line_kind = 1;
    const double s = Plot_Profile_Sketch(&sketch, f, 0, 1, 0);
    // A scale that is zero, negative or not a number must not reach draw_lines and
    // print_line_table, which both divide by it.
    if (!(s > TOL_PRESENT)) {
        // Nothing drawn: the lines as a list.
        if (w->level >= 1)
            print_line_list(w);
        return;
    }
    OLI_restoreYPosition(f, 1);
    draw_lines(w, s, height, width);
    print_line_table(w, s, width);
}
