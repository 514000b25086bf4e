// Sketch of a hinged connection: style, plot-file names, the view frame
// shared with the section plots, and the elevation of the joint.
#include "stahl_ec3/gelenkanschl/gelsketch.h"

#include "host/consts.h"
#include "host/hostoli.h"
#include "itools/ioli/iolipldim.h"
#include "itools/ioli/ioliplnum.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/ioliplprim.h"
#include "itools/ioli/iolipltext.h"
#include "itools/ioli/ioliplspf.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ubro/ubro.h"
#include "itools/ioli/verdict.h"
#include "material/ctools.h"
#include "material/bolt/fasttab.h"
#include "material/stprof/stprofgeo.h"
#include "stahl_ec3/numeric.h"
#include "stahl_ec3/sketch/plotbolt.h"
#include "stahl_ec3/sketch/plotcol.h"
#include "stahl_ec3/sketch/plotshape.h"
#include "stahl_ec3/sketch/profsketch.h"
#include "vyrlib/names.h"
#include "vyrlib/vyrerror.h"
#include "vyrlib/vyrstdio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

GelenkanschlPlotStyle Gelenkanschl_Plot_Style;
PositionPlotFileNames Position_Plot_File_Names;

void Set_Gelenkanschl_Plot_Colours(void)
{
    Init_Plot_Colour_Table();
    const PlotColourTable &t = Plot_Colour_Table;
    GelenkanschlPlotStyle &s = Gelenkanschl_Plot_Style;
    s.bolt_fill_index = t.fill_index_59;
    s.bolt_slot = t.green;
    s.weld_fill_index = PLOT_SHAPE_FILL_SOLID;
    s.weld_slot = t.grey;
    s.plate_fill_index = t.fill_index_43;
    s.plate_slot = t.dark_violet;
    s.flange_fill_index = t.fill_index_26;
    s.flange_slot = t.blue;
    s.web_fill_index = t.fill_index_43;
    s.column_fill_index = t.fill_index_34;
    s.web_slot = t.light_blue;
}

void Reset_Gelenkanschl_Sketch_State(void)
{
    Gelenkanschl_Plot_Style = GelenkanschlPlotStyle{};
    Gelenkanschl_Plot_Style.cut_lines_bc = 1;
    Gelenkanschl_Plot_Style.cut_line_a = 1;
    Set_Gelenkanschl_Plot_Colours();
    Position_Plot_File_Names = PositionPlotFileNames{};
}

static void compose_name(char *out, const char *format, const char *prefix, int position)
{
    int n = snprintf(out, GELENKANSCHL_PLOT_NAME_SIZE, format, prefix, position);
    if (n < 0 || n >= GELENKANSCHL_PLOT_NAME_SIZE)
        out[0] = '\0';
}

void Set_Position_Plot_File_Names(const char *prefix, int position)
{
    PositionPlotFileNames &p = Position_Plot_File_Names;
    if (!prefix) {
        Position_Plot_File_Names = PositionPlotFileNames{};
        return;
    }
    compose_name(p.sketch, "%s%04d.SPF", prefix, position);
    compose_name(p.section_a, "%s%03da.SPF", prefix, position);
    compose_name(p.section_b, "%s%03db.SPF", prefix, position);
    compose_name(p.section_c, "%s%03dc.SPF", prefix, position);
}

// ---------------------------------------------------------------------------
// Pieces shared with the section plots

int Begin_Gelenkanschl_View(FILE *file, double x1, double y1, double x2, double y2, double scale, int plot_files,
                            const char *plot_name, const char *label)
{
    Begin_OLI_Graphic(file, x1, y1, x2, y2, scale, scale, 0.0, nullptr);
    Set_Plot_Colour_Mode(1);
    Save_Plot_State();
    int plot = 0;
    if (plot_files && plot_name && plot_name[0] != '\0') {
        FILE *f = Open_SPF_Plot_File(plot_name);
        if (f) {
            char title[SPF_TITLE_MAX + 1];
            snprintf(title, sizeof title, "%s: %s (%s)", Get_Position_Number(), Get_Position_Title(), label);
            Set_SPF_World_Unit(0.001); // the connection is drawn in mm
            Begin_SPF_Plot(f, x1, y1, x2, y2, scale, 0.0, "%s", title);
            plot = 1;
        }
    }
    FILE *g = Get_Graphic_File();
    Print_To_File(g, " 8 %d\n", 6);
    Print_To_File(g, " 7 %d\n", 9);
    // the size 9 of the sketches as a cap height the print-list renderer reads
    Print_To_File(g, " 13 %lf\n", GELENKANSCHL_TEXT_HEIGHT);
    Print_To_File(g, " 4 %d\n", 1);
    Set_Plot_Dash_Pattern(0);
    Set_Dimension_Style(DIM_DOT_MARKS);
    Set_Plot_Colour_Slot(Plot_Colour_Table.black);
    if (plot) {
        Set_SPF_Font(0);
        Set_SPF_Layer(0);
        Set_SPF_Linetype(0);
        Set_SPF_Pen(0);
        Set_SPF_Filling(-1);
    }
    return plot;
}

void End_Gelenkanschl_View(void)
{
    Restore_Plot_State();
    Print_To_File(Get_Graphic_File(), " -1\n");
    (void)End_SPF_Plot(); // a plot file that fails to close is not reported, as one that fails to open
}

void Get_Gelenkanschl_Profile_Name(const SteelProfile *profile, char *name, size_t size)
{
    if (!name || size == 0)
        return;
    name[0] = '\0';
    if (!profile || profile->source != PROFILE_SOURCE_LIBRARY)
        return;
    snprintf(name, size, "%s", profile->name);
    (void)Trim_Both_Ends(name);
}

void Plot_Gelenkanschl_Profile_Name(const SteelProfile *profile, double x, double y, int v, int h)
{
    if (!profile || profile->source != PROFILE_SOURCE_LIBRARY)
        return;
    char name[PROFILE_NAME_SIZE];
    Get_Gelenkanschl_Profile_Name(profile, name, sizeof name); // an empty name is drawn as nothing
    Set_Plot_Colour_Slot(Plot_Colour_Table.black);
    if (name[0] != '\0')
        Plot_Aligned_Text(x, y, v, h, "%s", name);
}

void Plot_Gelenkanschl_Profile_Section(const SteelProfile *profile, double x, double y, double mm_per_cm,
                                       int fill_slot, double rotation, int mirror_top_bottom, int mirror_left_right,
                                       int options)
{
    ProfileSketch sk;
    Clear_Profile_Sketch(&sk);
    sk.x = x;
    sk.y = y;
    sk.units_per_cm = mm_per_cm;
    sk.fill_slot = fill_slot;
    sk.line_kind = 0;
    sk.line_slot = Plot_Colour_Table.black;
    sk.profile = profile;
    sk.mirror_top_bottom = mirror_top_bottom;
    sk.mirror_left_right = mirror_left_right;
    sk.rotation = rotation;
    (void)Plot_Profile_Sketch(&sk, Get_Graphic_File(), options, 0, 0); // the scale it used is the one given
}

void Plot_Gelenkanschl_Weld_Pair(double x, double y, double a, int k, double mm_per_cm)
{
    const PlotColourTable &t = Plot_Colour_Table;
    Plot_Arrow_Head(x, y, a * 1.4142135623730951, k, Gelenkanschl_Plot_Style.weld_slot, 1, t.black);
    Plot_Fillet_Weld_Symbol(x, y, a, k, mm_per_cm, -1, 1, t.black);
}

void Plot_Gelenkanschl_Bolt_Side(const FastenerRecord *f, double x1, double y1, double x2, double y2, int direction)
{
    const GelenkanschlPlotStyle &s = Gelenkanschl_Plot_Style;
    Plot_Bolt_Side_View(x1, y1, x2, y2, f->d / 2.0, f->e / 2.0, f->tk, f->tm, f->washers == 2 ? f->tp : 0.0, f->tp,
                        f->dp / 2.0, direction, s.bolt_slot, s.bolt_fill_index, 1);
}

// ---------------------------------------------------------------------------
// The elevation of the joint

namespace {

enum { V_BOTTOM = 0, V_TOP = 2, V_MIDDLE = 4, H_RIGHT = 1, H_LEFT = 3, H_CENTRE = 4 };

const double SQRT2 = 1.4142135623730951;

int black()
{
    return Plot_Colour_Table.black;
}

bool plotting()
{
    return Get_SPF_File() != nullptr;
}

bool is_hollow(const GelenkanschlSide &s)
{
    return Is_Side_Hollow_Section(&s) != 0;
}

// The connecting part's extent along the secondary beam.
double part_thickness(int kind, const GelenkanschlSide &s)
{
    return Get_Connector_Length_X(kind, &s);
}

// Thickness of the part at the main beam's face (the bolts' outer face).
double face_part(int kind, const GelenkanschlSide &s)
{
    return Get_HT_Connector_Thickness(kind, &s);
}

double stub(const SteelProfile &nt)
{
    return std::max({nt.h, nt.b_fo, nt.b_fu});
}

// The whole sketch: record, scale and placement; one side at a time is
// drawn through offsets d from the main beam's axis (x = xa + sg d) with its
// outer edge at E (an offset).
struct Sk {
    const GelenkanschlRecord *rec;
    const GelenkanschlModel *md;
    double f;       // cm per mm
    double u;       // mm per cm
    double reach[2];
    double width, depth, xa, yh; // drawing width and depth, main beam's axis and top edge
    double lm, rm, tm, bm;       // margins in cm
    double chains;               // cm below the drawing held by the dimension chains
    int legend_rows;             // rows of the legend band below them (0.4 cm each)
    bool cleat_in_legend;        // the cleat's name is a row of the legend band
    // the side being drawn
    int index;
    double sg;
    const GelenkanschlSide *s;
    double X(double d) const { return xa + sg * d; }
    int h(int code) const
    {
        if (sg > 0.0)
            return code;
        return code == H_LEFT ? H_RIGHT : code == H_RIGHT ? H_LEFT : code;
    }
    int dir(int k) const { return sg > 0.0 ? k : k ^ 1; }
    // Makes side i the side being drawn.
    void select(int i)
    {
        index = i;
        sg = i == 0 ? 1.0 : -1.0;
        s = &md->side[i];
    }
    double cm(double c) const { return c * u; }
    double F() const { return md->face_distance; }
    double E() const { return reach[index]; }
    double yt() const { return yh + s->h_o; }        // the beam's top edge
    double yb() const { return yt() + s->nt_profile.h; }
    double yp() const { return yt() + s->ue_o; }     // the connecting part's top edge
};

bool top_notch(const GelenkanschlSide &s)
{
    return s.notch_top_print && s.e_o > 0.01 && s.a_o > 0.01;
}

bool bottom_notch(const GelenkanschlSide &s)
{
    return s.notch_bottom_print && s.e_u > 0.01 && s.a_u > 0.01;
}

// n points of an arc about (cx, cy) from angle a0 to a1 (radians, y down).
int add_arc(double x[], double y[], int n, int cap, double cx, double cy, double r, double a0, double a1, int steps)
{
    for (int i = 0; i <= steps && n < cap; ++i) {
        double a = a0 + (a1 - a0) * i / steps;
        x[n] = cx + r * cos(a);
        y[n++] = cy + r * sin(a);
    }
    return n;
}

// The web outline of the secondary beam with its notches, in offsets d.
void draw_web(const Sk &k)
{
    const GelenkanschlPlotStyle &st = Gelenkanschl_Plot_Style;
    const GelenkanschlSide &s = *k.s;
    enum { CAP = 40 };
    double d[CAP], y[CAP];
    int n = 0;
    double de = k.F() + s.s, E = k.E(), yt = k.yt(), yb = k.yb();
    double r = is_hollow(s) ? 0.0 : s.r_notch;
    bool bore = s.notch_bore != 0;
    if (top_notch(s)) {
        double cx = de + s.a_o, cy = yt + s.e_o;
        d[n] = de;
        y[n++] = cy;
        if (r > 0.01 && bore) {
            // a bore about the corner, reaching r beyond both cuts
            n = add_arc(d, y, n, CAP, cx, cy, r, PI, -HALF_PI, 12);
        } else if (r > 0.01) {
            n = add_arc(d, y, n, CAP, cx - r, cy - r, r, HALF_PI, 0.0, 4);
        } else {
            d[n] = cx;
            y[n++] = cy;
        }
        d[n] = cx;
        y[n++] = yt;
    } else {
        d[n] = de;
        y[n++] = yt;
    }
    d[n] = E;
    y[n++] = yt;
    d[n] = E;
    y[n++] = yb;
    if (bottom_notch(s)) {
        double cx = de + s.a_u, cy = yb - s.e_u;
        d[n] = cx;
        y[n++] = yb;
        if (r > 0.01 && bore) {
            n = add_arc(d, y, n, CAP, cx, cy, r, HALF_PI, -PI, 12);
        } else if (r > 0.01) {
            n = add_arc(d, y, n, CAP, cx - r, cy + r, r, 0.0, -HALF_PI, 4);
        } else {
            d[n] = cx;
            y[n++] = cy;
        }
        d[n] = de;
        y[n++] = cy;
    } else {
        d[n] = de;
        y[n++] = yb;
    }
    double x[CAP];
    for (int i = 0; i < n; ++i)
        x[i] = k.X(d[i]);
    Plot_Polygon_Shape(n, x, y, st.web_slot, st.web_fill_index, 0, black());
}

void draw_flanges(const Sk &k)
{
    const GelenkanschlPlotStyle &st = Gelenkanschl_Plot_Style;
    const GelenkanschlSide &s = *k.s;
    const SteelProfile &nt = s.nt_profile;
    double de = k.F() + s.s, E = k.E(), yt = k.yt(), yb = k.yb();
    double dto = top_notch(s) ? de + s.a_o : de, dbo = bottom_notch(s) ? de + s.a_u : de;
    // a notch deeper than the flange leaves no flange over its length
    Plot_Rectangle_Shape(k.X(dto), yt, k.X(E), yt + nt.t_fo, st.flange_slot, st.flange_fill_index, 0, black());
    Plot_Rectangle_Shape(k.X(dbo), yb - nt.t_fu, k.X(E), yb, st.flange_slot, st.flange_fill_index, 0, black());
    double top = 0.0, bottom = 0.0;
    Get_Profile_Fillets(&nt, &top, &bottom, nullptr);
    if (top > 0.01 || bottom > 0.01) {
        Set_Plot_Dash_Pattern(1);
        if (plotting())
            Set_SPF_Linetype(3);
        if (top > 0.01)
            Plot_Coloured_Line(k.X(dto), yt + nt.t_fo + top, k.X(E), yt + nt.t_fo + top, Plot_Colour_Table.grey, 1);
        if (bottom > 0.01)
            Plot_Coloured_Line(k.X(dbo), yb - nt.t_fu - bottom, k.X(E), yb - nt.t_fu - bottom,
                               Plot_Colour_Table.grey, 1);
        Set_Plot_Dash_Pattern(0);
        if (plotting())
            Set_SPF_Linetype(0);
    }
}

// Estimated width in cm of a label of the sketch (0.9 of the cap height a
// character).
double label_width(const char *text)
{
    return 0.9 * GELENKANSCHL_TEXT_HEIGHT * (double)strlen(text);
}

void draw_names(const Sk &k)
{
    const GelenkanschlSide &s = *k.s;
    // At the beam's outer top corner; where the cut line B-B (C-C) would run
    // through it, on the far side of the cut (its letter stands on the near
    // side), reaching at most 0.5 cm past the beam's end.
    double d = k.E() - k.cm(0.2);
    int h = H_RIGHT;
    char name[PROFILE_NAME_SIZE];
    snprintf(name, sizeof name, "%s", s.nt_profile.name);
    (void)Trim_Both_Ends(name); // only its length counts here
    double w = k.cm(label_width(name));
    if (Gelenkanschl_Plot_Style.cut_lines_bc && !k.md->connection_plate) {
        double cut = Get_Gelenkanschl_Cut_Offset_BC(k.md, k.s, k.E());
        if (cut > d - w - k.cm(0.1) && cut < d + k.cm(0.1)) {
            d = cut + k.cm(0.15);
            h = H_LEFT;
        }
    }
    Plot_Gelenkanschl_Profile_Name(&s.nt_profile, k.X(d), k.yt() - k.cm(0.1), V_BOTTOM, k.h(h));
    if (bottom_notch(s) && s.r_notch > 0.01 && !is_hollow(s)) {
        Set_Plot_Colour_Slot(black());
        Plot_Aligned_Text(k.X(k.F() + s.s + s.a_u + s.r_notch + k.cm(0.1)), k.yb() - s.e_u - s.r_notch, V_BOTTOM,
                          k.h(H_LEFT), "î%.0lf", 2.0 * s.r_notch);
    }
}

// A weld seam seen from the side: a band of width a·√2 outside the offset d
// (towards larger offsets with out > 0) from y1 to y2, with its symbol.
void weld_seam(const Sk &k, double d, double out, double y1, double y2, double a, double ym)
{
    const GelenkanschlPlotStyle &st = Gelenkanschl_Plot_Style;
    if (!(a > 0.001) || !(y2 > y1))
        return;
    double g = a * SQRT2 * out;
    Plot_Rectangle_Shape(k.X(d), y1, k.X(d + g), y2, st.weld_slot, st.weld_fill_index, 1, st.weld_slot);
    Plot_Arrow_Head(k.X(d), y1, a * SQRT2, k.dir(out > 0 ? 0 : 1), st.weld_slot, 1, black());
    Plot_Arrow_Head(k.X(d), y2, a * SQRT2, k.dir(out > 0 ? 3 : 2), st.weld_slot, 1, black());
    // the label hangs from 0.06 cm above the mark's point, 0.1 cm beside
    // the seam: the hatching of the part it stands on leaves 0.05 cm round
    // it (a white patch under the mark)
    char label[32];
    Format_Weld_Throat_Label(a, label, sizeof label);
    const int dir = k.dir(out > 0 ? 0 : 1);
    const double t = k.cm(0.1), pad = k.cm(0.05), x0 = k.X(d + g) + (dir == 0 ? t : -t),
                 x1 = x0 + (dir == 0 ? 1.0 : -1.0) * k.cm(label_width(label)), top = ym - 0.6 * t;
    Plot_Rectangle_Shape(x0 - (dir == 0 ? pad : -pad), top - pad, x1 + (dir == 0 ? pad : -pad),
                         top + k.cm(GELENKANSCHL_TEXT_HEIGHT) + pad, Plot_Colour_Table.white, 0, -1, -1);
    Plot_Fillet_Weld_Symbol(k.X(d + g), ym, a, dir, k.u, -1, 1, black());
}

void weld_seam(const Sk &k, double d, double out, double y1, double y2, double a)
{
    weld_seam(k, d, out, y1, y2, a, (y1 + y2) / 2.0);
}

// The cleat's label "<name>-<length>", false for a cleat that does not come
// from the library.
bool cleat_label(const GelenkanschlSide &s, char *text, size_t size)
{
    const SteelProfile &cl = s.cleat_profile;
    if (cl.source != PROFILE_SOURCE_LIBRARY)
        return false;
    char name[PROFILE_NAME_SIZE];
    snprintf(name, sizeof name, "%s", cl.name);
    (void)Trim_Both_Ends(name); // an empty name is drawn as its length alone
    snprintf(text, size, "%s-%d", name, Round_To_Int(s.b_a));
    return true;
}

int ht_rows(const Sk &k, const GelenkanschlSide &s, double y[]);

// Where the mark of the end plate's weld from y1 to y2 goes: in the largest
// stretch between the bolts' heads (which stand on the weld's side of the
// plate), the lowest of equal ones (the cut line A-A runs above the last
// row); the mark reaches 0.1 cm above its point and its label 0.2 cm below.
double weld_mark_height(const Sk &k, double y1, double y2)
{
    double rows[GELENKANSCHL_MAX_PITCHES + 1];
    int n = ht_rows(k, *k.s, rows);
    if (n == 0)
        return (y1 + y2) / 2.0;
    // what the mark must keep clear of, top down: each head and the cut
    // line A-A (0.6 of a washer above the last row)
    const FastenerRecord &f = k.s->ht_fastener;
    double block[2 * (GELENKANSCHL_MAX_PITCHES + 1) + 2][2];
    int m = 0;
    double cut = rows[n - 1] - 0.6 * f.dp;
    for (int i = 0; i < n; ++i) {
        if (i == n - 1) {
            block[m][0] = cut - k.cm(0.05);
            block[m++][1] = cut + k.cm(0.05);
        }
        block[m][0] = rows[i] - f.e / 2.0;
        block[m++][1] = rows[i] + f.e / 2.0;
    }
    double best = (y1 + y2) / 2.0, gap = -1e300, from = y1;
    for (int i = 0; i <= m; ++i) {
        double to = i < m ? block[i][0] : y2;
        if (to - from >= gap) {
            gap = to - from;
            best = (from + to) / 2.0 + k.cm(0.05);
        }
        if (i < m)
            from = std::max(from, block[i][1]);
    }
    return std::clamp(best, y1, y2);
}

void draw_part(const Sk &k)
{
    const GelenkanschlPlotStyle &st = Gelenkanschl_Plot_Style;
    const GelenkanschlSide &s = *k.s;
    int kind = k.md->kind;
    double F = k.F(), y1 = k.yp();
    switch (kind) {
    case GELENKANSCHL_CLEATS_WELDED:
    case GELENKANSCHL_CLEATS_BOLTED: {
        const SteelProfile &cl = s.cleat_profile;
        double y2 = y1 + s.b_a;
        Plot_Rectangle_Shape(k.X(F), y1, k.X(F + cl.h), y2, st.plate_slot, st.plate_fill_index, 0, black());
        Plot_Rectangle_Shape(k.X(F), y1, k.X(F + cl.t_fo), y2, st.flange_slot, st.flange_fill_index, 0, black());
        double label = F + cl.h + k.cm(0.2);
        if (kind == GELENKANSCHL_CLEATS_WELDED) {
            weld_seam(k, F + cl.h, 1.0, y1, y2, s.a_w);
            label += s.a_w * SQRT2;
        }
        char text[PROFILE_NAME_SIZE + 16];
        if (cleat_label(s, text, sizeof text) && !k.cleat_in_legend) {
            Set_Plot_Colour_Slot(black());
            Plot_Aligned_Text(k.X(label), y2, V_TOP, k.h(H_LEFT), "%s", text);
        }
        break;
    }
    case GELENKANSCHL_END_PLATE: {
        const PlateRecord &ep = s.end_plate;
        Plot_Rectangle_Shape(k.X(F), y1, k.X(F + ep.t), y1 + ep.l, st.plate_slot, st.plate_fill_index, 0, black());
        double ys = k.yt() + (top_notch(s) ? s.e_o : 0.0), ye = k.yb() - (bottom_notch(s) ? s.e_u : 0.0);
        ys = std::max(ys, y1);
        ye = std::min(ye, y1 + ep.l);
        weld_seam(k, F + ep.t, 1.0, ys, ye, s.a_w, weld_mark_height(k, ys, ye));
        break;
    }
    case GELENKANSCHL_FIN_PLATE: {
        const PlateRecord &fp = s.fin_plate;
        double y2 = y1 + fp.b;
        Plot_Rectangle_Shape(k.X(F), y1, k.X(F + fp.l), y2, st.plate_slot, st.plate_fill_index, 0, black());
        if (!k.md->connection_plate)
            weld_seam(k, F, 1.0, y1, y2, s.a_w);
        Set_Plot_Colour_Slot(black());
        double xt = k.X(F + fp.l + k.cm(0.2));
        Plot_Aligned_Text(xt, y1 + k.cm(0.1), V_TOP, k.h(H_LEFT), "%s", "Blech");
        Plot_Aligned_Text(xt, y1 + k.cm(0.5), V_TOP, k.h(H_LEFT), "%.0lfx%.0lfx%.0lf", fp.b, fp.l, fp.t);
        break;
    }
    default: break;
    }
    if (kind == GELENKANSCHL_CLEATS_WELDED && s.web_reinforcement && !is_hollow(s)) {
        const SteelProfile &nt = s.nt_profile;
        double de = F + s.s;
        weld_seam(k, de, -1.0, k.yt() + nt.t_fo + (top_notch(s) ? s.e_o : 0.0),
                  k.yb() - nt.t_fu - (bottom_notch(s) ? s.e_u : 0.0), s.a_w_h);
    }
}

int column_count(int n)
{
    return std::clamp(n, 0, GELENKANSCHL_MAX_PITCHES + 1);
}

// Offsets of the bolt columns at the secondary beam and y of its rows.
int nt_columns(const Sk &k, double d[])
{
    const GelenkanschlSide &s = *k.s;
    int n = column_count(s.nt_n_x);
    double x = k.F() + part_thickness(k.md->kind, s) - s.nt_e_x0;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            x -= s.nt_p_x[i - 1];
        d[i] = x;
    }
    return n;
}

int nt_rows(const Sk &k, double y[])
{
    const GelenkanschlSide &s = *k.s;
    int n = column_count(s.nt_n_z);
    double v = k.yp() + s.nt_e_z0;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            v += s.nt_p_z[i - 1];
        y[i] = v;
    }
    return n;
}

int ht_rows(const Sk &k, const GelenkanschlSide &s, double y[])
{
    int n = column_count(s.ht_n_z);
    double v = k.yh + s.h_o + s.ue_o + s.ht_e_z0;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            v += s.ht_p_z[i - 1];
        y[i] = v;
    }
    return n;
}

void draw_nt_bolts(const Sk &k)
{
    const GelenkanschlPlotStyle &st = Gelenkanschl_Plot_Style;
    const FastenerRecord &f = k.s->nt_fastener;
    const PlotColourTable &t = Plot_Colour_Table;
    double d[GELENKANSCHL_MAX_PITCHES + 1], y[GELENKANSCHL_MAX_PITCHES + 1];
    int nc = nt_columns(k, d), nr = nt_rows(k, y);
    for (int r = 0; r < nr; ++r)
        for (int c = 0; c < nc; ++c) {
            double x = k.X(d[c]);
            switch (f.hole_type) {
            case HOLE_OVERSIZE: Plot_Circle_Shape(x, y[r], (f.d + f.hole_extra) / 2.0, t.white, 0, 1, black()); break;
            case HOLE_SHORT_SLOT_PERP:
            case HOLE_LONG_SLOT_PERP:
                Plot_Slotted_Hole(x, y[r], (f.d + f.dd) / 2.0, f.hole_extra, 0.0, t.white, 0, 1, black());
                break;
            case HOLE_SHORT_SLOT_PAR:
            case HOLE_LONG_SLOT_PAR:
                Plot_Slotted_Hole(x, y[r], (f.d + f.dd) / 2.0, f.hole_extra, 90.0, t.white, 0, 1, black());
                break;
            default: break;
            }
            Plot_Bolt_Top_View(x, y[r], f.d / 2.0, f.e / 2.0, f.dp / 2.0, st.bolt_slot, st.bolt_fill_index, black(),
                               1);
        }
    Set_Plot_Colour_Slot(t.green);
    for (int r = 0; r < nr; ++r)
        for (int c = 0; c < nc; ++c)
            Plot_Aligned_Text(k.X(d[c] + f.dp / 2.0 + k.cm(0.1)), y[r], V_MIDDLE, k.h(H_LEFT), "%d",
                              c + 1 + nc * r);
    Set_Plot_Colour_Slot(black());
}

void draw_tube(const Sk &k)
{
    const GelenkanschlPlotStyle &st = Gelenkanschl_Plot_Style;
    const GelenkanschlSide &s = *k.s;
    const SteelProfile &nt = s.nt_profile;
    double de = k.F() + s.s, E = k.E(), yt = k.yt(), yb = k.yb();
    Plot_Rectangle_Shape(k.X(de), yt, k.X(E), yb, st.web_slot, st.column_fill_index, 0, black());
    Set_Plot_Dash_Pattern(1);
    Plot_Coloured_Line(k.X(de), yt + nt.t_w, k.X(E), yt + nt.t_w, black(), 1);
    Plot_Coloured_Line(k.X(de), yb - nt.t_w, k.X(E), yb - nt.t_w, black(), 1);
    Set_Plot_Dash_Pattern(0);
    if (s.a_w_h > 0.1) {
        double y1 = k.yp(), y2 = y1 + Get_Connector_Length_Z(k.md->kind, &s);
        double dc = k.F() + part_thickness(k.md->kind, s);
        double g = s.a_w_h * SQRT2;
        Plot_Rectangle_Shape(k.X(de), y1 - g, k.X(dc), y1, st.weld_slot, st.weld_fill_index, 1, st.weld_slot);
        Plot_Rectangle_Shape(k.X(de), y2, k.X(dc), y2 + g, st.weld_slot, st.weld_fill_index, 1, st.weld_slot);
        Plot_Arrow_Head(k.X(dc), y1, g, k.dir(0), st.weld_slot, 1, black());
        Plot_Arrow_Head(k.X(dc), y2, g, k.dir(3), st.weld_slot, 1, black());
        Plot_Fillet_Weld_Symbol(k.X(dc), y1 - g, s.a_w_h, k.dir(0), k.u, -1, 1, black());
    }
}

void draw_side(Sk &k)
{
    const GelenkanschlSide &s = *k.s;
    bool hollow = is_hollow(s);
    if (!hollow) {
        draw_web(k);
        draw_flanges(k);
    }
    draw_names(k);
    draw_part(k);
    if (!hollow && (k.md->kind == GELENKANSCHL_CLEATS_BOLTED || k.md->kind == GELENKANSCHL_FIN_PLATE))
        draw_nt_bolts(k);
}

// True when the sketch is headed "Hauptträger:".
bool main_beam_heading(const GelenkanschlModel &md)
{
    return md.kind != GELENKANSCHL_SEATED && !md.connection_plate && !md.required_thickness_mode;
}

void draw_main_beam(const Sk &k)
{
    const GelenkanschlPlotStyle &st = Gelenkanschl_Plot_Style;
    const SteelProfile &ht = k.md->ht_profile;
    if (k.md->ht_support == GELENKANSCHL_HT_FLANGE) {
        double h2 = ht.h / 2.0, w = ht.t_w / 2.0, D = k.depth;
        Plot_Rectangle_Shape(k.xa - h2, 0.0, k.xa + h2, D, st.web_slot, st.column_fill_index, -1, -1);
        for (double x : {k.xa - h2, k.xa - h2 + ht.t_fo, k.xa + h2 - ht.t_fu, k.xa + h2})
            Plot_Coloured_Line(x, 0.0, x, D, black(), 2);
        Plot_Rectangle_Shape(k.xa - w, 0.0, k.xa + w, D, st.flange_slot, st.flange_fill_index, 0, black());
        double top = 0.0, bottom = 0.0;
        Get_Profile_Fillets(&ht, &top, &bottom, nullptr);
        Set_Plot_Dash_Pattern(1);
        if (plotting())
            Set_SPF_Linetype(3);
        if (top > 0.01)
            Plot_Coloured_Line(k.xa - w - top, 0.0, k.xa - w - top, D, Plot_Colour_Table.grey, 1);
        if (bottom > 0.01)
            Plot_Coloured_Line(k.xa + w + bottom, 0.0, k.xa + w + bottom, D, Plot_Colour_Table.grey, 1);
        Set_Plot_Dash_Pattern(0);
        if (plotting())
            Set_SPF_Linetype(0);
    } else {
        Plot_Gelenkanschl_Profile_Section(&ht, ht.type == PROFILE_FLAT ? k.xa - ht.t_w / 2.0 : k.xa, k.yh, k.u,
                                          st.flange_slot, 0.0, 0, 0, 1);
    }
    // The name follows the heading "Hauptträger:" at the frame's top left,
    // clear of the flange, the chains and the cut lines above the beam;
    // without the heading it stands above the beam's top edge.
    if (main_beam_heading(*k.md))
        Plot_Gelenkanschl_Profile_Name(&ht, -k.cm(k.lm) + k.cm(label_width("Hauptträger: ")), -k.cm(k.tm - 0.05),
                                       V_TOP, H_LEFT);
    else
        Plot_Gelenkanschl_Profile_Name(&ht, k.xa, k.yh - k.cm(0.1), V_BOTTOM, H_CENTRE);
}

// Bolts through the main beam: one bolt per row through both parts and the
// web, or each side's bolts ending in the column flange.
// y of the legend row r (0 the lowest) at its text's baseline.
double legend_row_y(const Sk &k, int r)
{
    return k.depth + k.cm(k.chains + 0.4 * (k.legend_rows - r));
}

// The bolts through the main beam that side i draws, in the side's own
// distances: from its part's outer face to the far end (the other part's
// outer face, the web's far face, or into the column flange). False when
// side i draws none: side 2 at a web or a plate with side 1 present, whose
// bolts go through both parts. A bolt through a web or a plate with one
// side only is labelled at its far end (far_only), beside the main beam's
// empty side, not among the parts and bolts of the connection.
bool ht_bolt_ends(Sk &k, int i, double *from, double *to, bool *far_only)
{
    const GelenkanschlModel &md = *k.md;
    const GelenkanschlSide &s1 = md.side[0], &s2 = md.side[1];
    const bool column = md.ht_support == GELENKANSCHL_HT_FLANGE;
    if (!md.side[i].present || (i == 1 && s1.present && !column))
        return false;
    k.select(i);
    const double F = k.F(), t1 = s1.present ? face_part(md.kind, s1) : 0.0,
                 t2 = s2.present ? face_part(md.kind, s2) : 0.0;
    if (i == 0) {
        *from = F + t1;
        *to = column ? F - md.ht_profile.t_fu : -(F + (s2.present ? t2 : 0.0));
    } else {
        *from = column ? F - md.ht_profile.t_fo : -F;
        *to = F + t2;
    }
    *far_only = !column && !(s1.present && s2.present);
    return true;
}

void draw_ht_bolts(Sk &k)
{
    const GelenkanschlModel &md = *k.md;
    const bool column = md.ht_support == GELENKANSCHL_HT_FLANGE;
    double y[GELENKANSCHL_MAX_PITCHES + 1];
    if (plotting())
        Set_SPF_Pen(0);
    for (int i = 0; i < 2; ++i) {
        double from, to;
        bool far_only;
        if (!ht_bolt_ends(k, i, &from, &to, &far_only))
            continue;
        const GelenkanschlSide &s = md.side[i];
        const FastenerRecord &f = s.ht_fastener;
        // the head's end (with its washer) and the end of the bolt beyond
        // its nut (washer, nut and the half nut's length of thread the side
        // view draws past it), each with 0.1 cm to the label
        double head = f.tk + (f.washers == 2 ? f.tp : 0.0) + k.cm(0.1), nut = f.tp + 1.5 * f.tm + k.cm(0.1);
        bool through = i == 0 && !column && md.side[1].present;
        int n = ht_rows(k, s, y);
        for (int r = 0; r < n; ++r) {
            Plot_Gelenkanschl_Bolt_Side(&f, k.X(from), y[r], k.X(to), y[r], i == 0 ? 0 : 2);
            Set_Plot_Colour_Slot(black());
            if (far_only) {
                // under the nut, ending 0.1 cm before the web's face: beside
                // the nut it would run into the cut line A-A's end and the
                // frame's edge
                double face = i == 0 ? to : from;
                Plot_Aligned_Text(k.X(face - k.cm(0.1)), y[r] + f.e / 2.0 + k.cm(0.08), V_TOP, k.h(H_RIGHT), "R%d",
                                  r + 1);
                continue;
            }
            Plot_Aligned_Text(k.X((i == 0 ? from : to) + head), y[r], V_MIDDLE, k.h(H_LEFT), "R%d", r + 1);
            if (through)
                Plot_Aligned_Text(k.X(to - nut), y[r], V_MIDDLE, H_RIGHT, "R%d", r + 1);
        }
    }
}

void draw_axes(Sk &k)
{
    const GelenkanschlModel &md = *k.md;
    if (plotting()) {
        Set_SPF_Layer(4);
        Set_SPF_Linetype(1);
        Set_SPF_Pen(0);
    }
    Set_Plot_Dash_Pattern(3);
    for (int i = 0; i < 2; ++i) {
        const GelenkanschlSide &s = md.side[i];
        if (!s.present)
            continue;
        k.select(i);
        double y = k.yt() + s.nt_profile.z_s;
        Plot_Coloured_Line(k.X(k.F() + s.s), y, k.X(k.E()), y, Plot_Colour_Table.grey, 1);
    }
    if (md.ht_support == GELENKANSCHL_HT_FLANGE && !md.connection_plate)
        Plot_Coloured_Line(k.xa, 0.0, k.xa, k.depth, Plot_Colour_Table.grey, 1);
    Set_Plot_Dash_Pattern(0);
}

// Height of the cut line A-A at a side.
double cut_height_a(Sk &k, int i)
{
    const GelenkanschlSide &s = k.md->side[i];
    k.select(i);
    double y[GELENKANSCHL_MAX_PITCHES + 1];
    double ht = 0.0, nt = 0.0;
    bool has_ht = false, has_nt = false;
    int n = ht_rows(k, s, y);
    if (n > 0) {
        ht = y[n - 1] - 0.6 * s.ht_fastener.dp;
        has_ht = true;
    }
    n = nt_rows(k, y);
    if (n > 0) {
        nt = y[n - 1] - 0.6 * s.nt_fastener.dp;
        has_nt = true;
    }
    switch (k.md->kind) {
    case GELENKANSCHL_CLEATS_WELDED:
    case GELENKANSCHL_END_PLATE: return has_ht ? ht : k.yt() + s.nt_profile.h / 2.0;
    case GELENKANSCHL_FIN_PLATE: return has_nt ? nt : k.yt() + s.nt_profile.h / 2.0;
    case GELENKANSCHL_CLEATS_BOLTED:
        if (has_ht && has_nt)
            return std::min(ht, nt);
        return has_ht ? ht : has_nt ? nt : k.yt() + s.nt_profile.h / 2.0;
    default: return k.yt() + s.ecc[1] + s.nt_profile.z_s;
    }
}

// The levels of the chain next to the beam's end at side i (the beam with
// its notches); their count.
int first_chain_levels(Sk &k, int i, double v[6])
{
    const GelenkanschlSide &s = k.md->side[i];
    k.select(i);
    bool rtm = k.md->required_thickness_mode != 0;
    double yt = k.yt(), yb = k.yb();
    int n = 0;
    if (std::fabs(s.h_o) > 0.1 && (s.h_o < 0.0 || !rtm))
        v[n++] = k.yh;
    v[n++] = yt;
    v[n++] = yt + (top_notch(s) ? s.e_o : 0.0);
    v[n++] = yb - (bottom_notch(s) ? s.e_u : 0.0);
    v[n++] = yb;
    if (s.h_u > 0.1 && !rtm)
        v[n++] = yb + s.h_u;
    return n;
}

// Whether the letter at the end of the cut line A-A at side i (below the
// line's end) would stand next to a text of the chain beside the beam's end
// (0.6 cm out, its texts in the middle of their steps), so that the two read
// as one ("A160"): the cut line then ends 0.2 cm beyond the beam and the
// chain stands 0.8 cm out.
bool cut_letter_meets_chain(Sk &k, int i)
{
    if (!Gelenkanschl_Plot_Style.cut_line_a || !k.md->side[i].present)
        return false;
    double y = cut_height_a(k, i), v[6];
    int n = first_chain_levels(k, i, v);
    for (int j = 0; j + 1 < n; ++j) {
        double d = std::fabs(v[j + 1] - v[j]);
        if (d <= 0.1)
            continue;
        char text[32];
        std::snprintf(text, sizeof text, "%.0f", d);
        // the letter's middle 0.81 cm beyond the line (the stub of 0.4 cm,
        // the head, a gap, half the letter): within half the text's length,
        // half the letter's height and 0.1 cm of the text's middle
        if (std::fabs(y + k.cm(0.81) - (v[j] + v[j + 1]) / 2.0) < k.cm(label_width(text) / 2.0 + 0.225))
            return true;
    }
    return false;
}

void draw_cut_lines(Sk &k)
{
    const GelenkanschlPlotStyle &st = Gelenkanschl_Plot_Style;
    const GelenkanschlModel &md = *k.md;
    if (plotting()) {
        Set_SPF_Layer(4);
        Set_SPF_Linetype(2);
        Set_SPF_Pen(2);
    }
    Set_Plot_Colour_Slot(Plot_Colour_Table.grey);
    double ext = k.cm(0.3);
    if (st.cut_line_a) {
        // A-A ends 0.15 cm beyond a side with dimension chains (the letter
        // then stays clear of the first chain's texts), 0.3 cm elsewhere
        double ext_r = md.side[0].present ? k.cm(cut_letter_meets_chain(k, 0) ? 0.2 : 0.15) : ext,
               ext_l = md.side[1].present ? k.cm(cut_letter_meets_chain(k, 1) ? 0.2 : 0.15) : ext;
        bool both = md.side[0].present && md.side[1].present;
        double y0 = md.side[0].present ? cut_height_a(k, 0) : 0.0, y1 = md.side[1].present ? cut_height_a(k, 1) : 0.0;
        if (!both) {
            double y = md.side[0].present ? y0 : y1;
            Plot_Section_Cut_Line(-ext_l, y, k.width + ext_r, y, 0.2, "A", "A");
        } else if (std::fabs(y0 - y1) <= 0.1) {
            Plot_Section_Cut_Line(-ext_l, y0, k.width + ext_r, y0, 0.2, "A", "A");
        } else {
            Plot_Section_Cut_Line(-ext_l, y1, k.xa, y1, 0.2, "A", nullptr);
            Plot_Section_Cut_Line(k.xa, y0, k.width + ext_r, y0, 0.2, nullptr, "A");
            Save_Plot_State();
            Set_Plot_Dash_Pattern(3);
            Plot_Line(k.xa, y1, k.xa, y0);
            Restore_Plot_State();
        }
    }
    if (st.cut_lines_bc) {
        for (int i = 0; i < 2; ++i) {
            const GelenkanschlSide &s = md.side[i];
            if (!s.present)
                continue;
            k.select(i);
            double x = k.X(Get_Gelenkanschl_Cut_Offset_BC(&md, &s, k.E()));
            // 0.2 cm beyond the drawing: the letters stay clear of the
            // extension strokes of the chains 0.6 cm above and below it
            double bc = k.cm(0.2);
            if (i == 0)
                Plot_Section_Cut_Line(x, -bc, x, k.depth + bc, 0.2, "B", "B");
            else
                Plot_Section_Cut_Line(x, -bc, x, k.depth + bc, -0.2, "C", "C");
        }
    }
    Set_Plot_Colour_Slot(black());
}

// What the hinge mark of side i must not cover, as boxes x1 <= x2, y1 <= y2
// in drawing units: the bolts through the main beam with their row labels,
// the bolts at the secondary beam with their numbers, and the end plate's
// weld mark with its label and the arrow heads at the seam's ends. Returns
// the count.
int hinge_obstacles(Sk &k, int i, double box[][4], int cap)
{
    const GelenkanschlModel &md = *k.md;
    const double text = k.cm(GELENKANSCHL_TEXT_HEIGHT), line = k.cm(0.1);
    int n = 0;
    auto add = [&](double xa, double xb, double ya, double yb) {
        if (n < cap) {
            box[n][0] = std::min(xa, xb);
            box[n][1] = std::max(xa, xb);
            box[n][2] = std::min(ya, yb);
            box[n++][3] = std::max(ya, yb);
        }
    };
    double y[GELENKANSCHL_MAX_PITCHES + 1], d[GELENKANSCHL_MAX_PITCHES + 1];
    const int kind = md.kind;
    // the bolts through the main beam, as draw_ht_bolts draws them, with the
    // head or the nut beyond either end
    double from, to;
    bool far_only;
    if (!md.connection_plate &&
        (kind == GELENKANSCHL_CLEATS_WELDED || kind == GELENKANSCHL_CLEATS_BOLTED || kind == GELENKANSCHL_END_PLATE))
        for (int j = 0; j < 2; ++j) {
            if (!ht_bolt_ends(k, j, &from, &to, &far_only))
                continue;
            const GelenkanschlSide &s = md.side[j];
            const FastenerRecord &f = s.ht_fastener;
            const double beyond = std::max(f.tk + f.tp, f.tp + 1.5 * f.tm), half = std::max(f.e, f.dp) / 2.0;
            from += from > to ? beyond : -beyond;
            to += to > from ? beyond : -beyond;
            for (int r = 0, m = ht_rows(k, s, y); r < m; ++r) {
                add(k.X(from), k.X(to), y[r] - half, y[r] + half);
                if (far_only) { // the row label under the bolt, ending 0.1 cm before the web's far face
                    const double face = -k.F();
                    add(k.X(face - line) - k.sg * k.cm(0.9 * GELENKANSCHL_TEXT_HEIGHT * 3), k.X(face - line),
                        y[r] + f.e / 2.0, y[r] + f.e / 2.0 + k.cm(0.08) + text);
                }
            }
        }
    const GelenkanschlSide &s = md.side[i];
    k.select(i);
    // the bolts at the secondary beam and their numbers
    if (!is_hollow(s) && (kind == GELENKANSCHL_CLEATS_BOLTED || kind == GELENKANSCHL_FIN_PLATE)) {
        const FastenerRecord &f = s.nt_fastener;
        const double half = std::max({f.dp, f.e, f.d + f.hole_extra}) / 2.0;
        for (int c = 0, nc = nt_columns(k, d); c < nc; ++c)
            for (int r = 0, nr = nt_rows(k, y); r < nr; ++r) {
                add(k.X(d[c] - half), k.X(d[c] + half), y[r] - half, y[r] + half);
                add(k.X(d[c] + f.dp / 2.0), k.X(d[c] + f.dp / 2.0 + line + k.cm(0.9 * GELENKANSCHL_TEXT_HEIGHT * 2)),
                    y[r] - text / 2.0, y[r] + text / 2.0);
            }
    }
    // the weld's mark beside the end plate: its line 0.1 cm above its
    // point, its label hanging below the line
    if (kind == GELENKANSCHL_END_PLATE) {
        const double y1 = std::max(k.yt() + (top_notch(s) ? s.e_o : 0.0), k.yp()),
                     y2 = std::min(k.yb() - (bottom_notch(s) ? s.e_u : 0.0), k.yp() + s.end_plate.l);
        const double g = s.a_w * SQRT2, ym = weld_mark_height(k, y1, y2), x = k.F() + s.end_plate.t + g;
        add(k.X(x), k.X(x + k.cm(1.5)), ym - line, ym + k.cm(0.2) + text);
        for (double ye : {y1, y2}) // the arrow heads at the seam's ends
            add(k.X(x - 2.0 * g), k.X(x), ye - g, ye + g);
    }
    return n;
}

// The height of side i's hinge mark (radius r) at x: the beam's axis, or,
// where something of the obstacles stands there, the nearest height on the
// hinge's vertical line (the eccentricity stays as it is) at which the mark
// keeps 0.05 cm clear of them, within the beam's depth. drawn: the centre
// (x, y) of the other side's mark, already drawn, which this one keeps clear
// of too (the two hinges of a thin web lie close together), or none.
double hinge_height(Sk &k, int i, double x, double r, const double *drawn)
{
    const GelenkanschlSide &s = k.md->side[i];
    k.select(i);
    const double axis = k.yt() + s.nt_profile.z_s, clear = r + k.cm(0.05);
    double box[4 * (GELENKANSCHL_MAX_PITCHES + 1) * (GELENKANSCHL_MAX_PITCHES + 1) + 9][4];
    int n = hinge_obstacles(k, i, box, (int)(sizeof box / sizeof box[0]) - 1);
    if (drawn) {
        box[n][0] = drawn[0] - r;
        box[n][1] = drawn[0] + r;
        box[n][2] = drawn[1] - r;
        box[n++][3] = drawn[1] + r;
    }
    // the heights that the mark's middle must avoid
    std::vector<std::pair<double, double>> blocked;
    for (int b = 0; b < n; ++b)
        if (box[b][0] < x + clear && box[b][1] > x - clear)
            blocked.push_back({box[b][2] - clear, box[b][3] + clear});
    auto is_free = [&](double y) {
        for (const auto &b : blocked)
            if (y > b.first && y < b.second)
                return false;
        return true;
    };
    if (is_free(axis))
        return axis;
    const double lo = k.yt() + clear, hi = k.yb() - clear;
    double best = axis, distance = 1e300;
    for (const auto &b : blocked)
        for (double y : {b.first, b.second})
            if (y >= lo && y <= hi && is_free(y) && std::fabs(y - axis) < distance) {
                distance = std::fabs(y - axis);
                best = y;
            }
    return best;
}

void draw_hinges(Sk &k)
{
    const GelenkanschlModel &md = *k.md;
    if (md.connection_plate)
        return;
    const PlotColourTable &t = Plot_Colour_Table;
    if (plotting()) {
        Set_SPF_Layer(4);
        Set_SPF_Linetype(0);
        Set_SPF_Pen(0);
    }
    Print_To_File(Get_Graphic_File(), " 4 %d\n", 2);
    double r = k.cm(0.1);
    bool legend = false;
    double drawn[2] = {0.0, 0.0};
    bool one_drawn = false;
    for (int i = 0; i < 2; ++i) {
        const GelenkanschlSide &s = md.side[i];
        if (!s.present)
            continue;
        k.select(i);
        const double xh = k.X(std::fabs(s.ecc[0])), yh = hinge_height(k, i, xh, r, one_drawn ? drawn : nullptr);
        k.select(i);
        Plot_Coloured_Circle(xh, yh, r, -1, 0, 2, t.red);
        drawn[0] = xh;
        drawn[1] = yh;
        one_drawn = true;
        if (legend || (i == 1 && md.side[0].present))
            continue;
        legend = true;
        // the top row of the legend band, its own row
        double x = k.X(k.F() + s.s + k.cm(0.4)),
               y = legend_row_y(k, k.legend_rows - 1) - k.cm(0.5 * GELENKANSCHL_LEGEND_HEIGHT);
        Plot_Coloured_Circle(x, y, r, -1, 0, 2, t.red);
        Save_Plot_State();
        Print_To_File(Get_Graphic_File(), " 7 %d\n", 7);
        Print_To_File(Get_Graphic_File(), " 13 %lf\n", GELENKANSCHL_LEGEND_HEIGHT);
        Set_Plot_Colour_Slot(t.red);
        Plot_Aligned_Text(k.X(k.F() + s.s + k.cm(0.7)), y, V_MIDDLE, k.h(H_LEFT), "%s", "Gelenk");
        Print_To_File(Get_Graphic_File(), " 7 %d\n", 9);
        Restore_Plot_State();
        Set_Plot_Colour_Slot(t.black);
    }
    if (plotting())
        Set_SPF_Layer(0);
}

// A vertical chain at x through the levels, skipping steps of 0.1 mm or less.
void vertical_chain(double x, const double y[], int n, int end_mode_first, int end_mode_last)
{
    int first = -1, last = -1;
    for (int i = 0; i + 1 < n; ++i)
        if (std::fabs(y[i + 1] - y[i]) > 0.1) {
            if (first < 0)
                first = i;
            last = i;
        }
    for (int i = 0; i + 1 < n; ++i)
        if (std::fabs(y[i + 1] - y[i]) > 0.1)
            (void)Plot_Length_Dimension(x, y[i], x, y[i + 1], 0.1,
                                        i == first ? end_mode_first : i == last ? end_mode_last : 0);
}

// A horizontal chain at y; above the drawing (y < 0) each dimension is drawn
// from right to left so that its text stands above the line, away from the
// drawing.
void horizontal_chain(const Sk &k, double y, const double d[], int n)
{
    // a text too long for its piece goes outside the chain's ends (the first
    // piece's before it, the last piece's after it), never staggered into
    // the drawing or out of the frame
    int first = -1, last = -1;
    for (int i = 0; i + 1 < n; ++i)
        if (std::fabs(d[i + 1] - d[i]) > 0.1) {
            if (first < 0)
                first = i;
            last = i;
        }
    for (int i = 0; i + 1 < n; ++i) {
        if (!(std::fabs(d[i + 1] - d[i]) > 0.1))
            continue;
        double x1 = k.X(d[i]), x2 = k.X(d[i + 1]);
        int mode = i == first ? -2 : i == last ? 2 : 0;
        if (y < 0.0 && x1 < x2) {
            std::swap(x1, x2);
            mode = -mode;
        }
        (void)Plot_Length_Dimension(x1, y, x2, y, 0.1, mode);
    }
}

void draw_dimensions(Sk &k)
{
    const GelenkanschlModel &md = *k.md;
    const SteelProfile &ht = md.ht_profile;
    int kind = md.kind;
    bool rtm = md.required_thickness_mode != 0;
    Set_Plot_Colour_Slot(black());
    if (plotting()) {
        Set_SPF_Layer(2);
        Set_SPF_Linetype(0);
        Set_SPF_Pen(0);
    }
    for (int i = 0; i < 2; ++i) {
        const GelenkanschlSide &s = md.side[i];
        if (!s.present)
            continue;
        k.select(i);
        double yt = k.yt(), yb = k.yb(), E = k.E();
        // 0.6 cm outside: the beam and its notches (0.8 cm beside the cut
        // line's letter)
        double v[6];
        bool letter = cut_letter_meets_chain(k, i);
        int n = first_chain_levels(k, i, v);
        vertical_chain(k.X(E + k.cm(letter ? 0.8 : 0.6)), v, n, -2, 2);
        // 1.2 cm outside: the connecting part, a chain that closes: from the
        // main beam's top edge (or the beam's own, in the typed form) over the
        // part to the bottom. A notched beam has no part to place: no chain.
        double c = Get_Connector_Length_Z(kind, &s);
        n = 0;
        v[n++] = rtm ? yt : k.yh;
        v[n++] = k.yp();
        v[n++] = k.yp() + c;
        if (rtm) {
            v[n++] = yb;
        } else {
            v[n++] = k.yh + md.reference_height;
            if (s.h_u < 0.0)
                v[n++] = k.yh + md.reference_height - s.h_u;
        }
        if (kind != GELENKANSCHL_SEATED)
            vertical_chain(k.X(E + k.cm(1.2)), v, n, -2, 2);
        // 1.8 cm outside: the bolt rows at the secondary beam
        if ((kind == GELENKANSCHL_CLEATS_BOLTED || kind == GELENKANSCHL_FIN_PLATE) && !is_hollow(s)) {
            double rows[GELENKANSCHL_MAX_PITCHES + 3];
            int m = nt_rows(k, rows + 1);
            rows[0] = k.yp();
            rows[m + 1] = k.yp() + c;
            vertical_chain(k.X(E + k.cm(1.8)), rows, m + 2, -2, 2);
        }
        // above: the gap, the rest of the flange's half width, the top notch
        double F = k.F(), de = F + s.s;
        double top_y = -k.cm(0.6);
        double above[3] = {F, de, de};
        int m_above = 0;
        if (kind != GELENKANSCHL_SEATED) {
            m_above = 2;
            if (md.ht_support == GELENKANSCHL_HT_WEB && de < ht.b_fo / 2.0 - 0.1 && !rtm)
                above[m_above++] = ht.b_fo / 2.0;
            horizontal_chain(k, top_y, above, m_above);
        }
        if (top_notch(s)) {
            double d[2] = {de, de + s.a_o};
            horizontal_chain(k, kind == GELENKANSCHL_SEATED ? top_y : -k.cm(1.2), d, 2);
        }
        // below: the gap and the bottom flange's rest, the bolt columns, the part, the bottom notch
        double below = k.depth + k.cm(0.6);
        if (kind != GELENKANSCHL_SEATED) {
            double d[4];
            int m = 0;
            if (md.ht_support == GELENKANSCHL_HT_PLATE)
                d[m++] = 0.0;
            d[m++] = F;
            d[m++] = de;
            if (md.ht_support == GELENKANSCHL_HT_WEB && de < ht.b_fu / 2.0 - 0.1 && !rtm)
                d[m++] = ht.b_fu / 2.0;
            // a chain that repeats the one above (the gap alone, or with the
            // same flange) is given once; the chains below keep their rows
            bool repeats = m == m_above;
            for (int j = 0; repeats && j < m; ++j)
                repeats = std::fabs(d[j] - above[j]) < 0.05;
            if (!repeats)
                horizontal_chain(k, below, d, m);
            below += k.cm(0.6);
        }
        double part = part_thickness(kind, s);
        if ((kind == GELENKANSCHL_CLEATS_BOLTED || kind == GELENKANSCHL_FIN_PLATE) && !is_hollow(s)) {
            double cols[GELENKANSCHL_MAX_PITCHES + 3];
            int m = nt_columns(k, cols + 1);
            cols[0] = F + part;
            cols[m + 1] = F;
            horizontal_chain(k, below, cols, m + 2);
            below += k.cm(0.6);
        }
        if (kind == GELENKANSCHL_CLEATS_WELDED || kind == GELENKANSCHL_CLEATS_BOLTED ||
            kind == GELENKANSCHL_FIN_PLATE) {
            double d[2] = {F, F + part};
            horizontal_chain(k, below, d, 2);
            below += k.cm(0.6);
        }
        if (bottom_notch(s)) {
            double d[2] = {de, de + s.a_u};
            horizontal_chain(k, below, d, 2);
        }
    }
    if (plotting())
        Set_SPF_Layer(0);
}

// The legend's texts, lowest row first: the hole text, the bolts, the steel
// grade and, when a cleat's name does not fit beside its part, the cleats'
// names. Returns the number of rows (at most 5).
int legend_texts(const Sk &k, char text[5][96])
{
    const GelenkanschlModel &md = *k.md;
    bool right = md.side[0].present;
    int n = 0;
    const FastenerRecord &f = md.common_fastener;
    if (md.kind != GELENKANSCHL_SEATED && md.common_fastener_flag && !f.non_standard) {
        if (f.hole_type == HOLE_OVERSIZE)
            snprintf(text[n++], 96, right ? "übergroßes Loch úd=%.1f mm" : "übergroßes Loch úd=%.1fmm", f.hole_extra);
        else if (f.hole_type > HOLE_OVERSIZE)
            snprintf(text[n++], 96, right ? "Langloch L=%.1f mm" : "Langloch L=%.1fmm", f.hole_extra + f.d + f.dd);
        double cls = f.bolt_class >= 0 && f.bolt_class < BOLT_CLASS_COUNT ? Bolt_Class_Table[f.bolt_class].value : 0.0;
        snprintf(text[n++], 96, "Schrauben M%-.0f-%-.1f", f.d, cls);
    }
    const MaterialRecord &m = md.common_material;
    if (md.common_material_flag && !m.user_values && m.grade >= 0 && m.grade < STEEL_GRADE_COUNT)
        snprintf(text[n++], 96, "Stahlgüte %s", Get_Steel_Grade_Name(0, m.grade));
    if (k.cleat_in_legend) {
        char names[2][PROFILE_NAME_SIZE + 16];
        int c = 0;
        for (int i = 0; i < 2; ++i)
            if (md.side[i].present && cleat_label(md.side[i], names[c], sizeof names[c]) &&
                (c == 0 || strcmp(names[0], names[c]) != 0))
                ++c;
        for (int i = 0; i < c; ++i)
            snprintf(text[n++], 96, "%.95s", names[i]);
    }
    return n;
}

// True when the side shows a hinge legend ("Gelenk").
bool hinge_legend(const GelenkanschlModel &md)
{
    return !md.connection_plate && (md.side[0].present || md.side[1].present);
}

void draw_legend(const Sk &k)
{
    const GelenkanschlModel &md = *k.md;
    bool right = md.side[0].present;
    double x = right ? k.width + k.cm(k.rm) - k.cm(0.1) : -k.cm(k.lm) + k.cm(0.1);
    int h = right ? H_RIGHT : H_LEFT;
    char text[5][96];
    int n = legend_texts(k, text);
    Save_Plot_State();
    Print_To_File(Get_Graphic_File(), " 7 %d\n", 7);
    Print_To_File(Get_Graphic_File(), " 13 %lf\n", GELENKANSCHL_LEGEND_HEIGHT);
    Set_Plot_Colour_Slot(black());
    for (int r = 0; r < n; ++r)
        Plot_Aligned_Text(x, legend_row_y(k, r), V_BOTTOM, h, "%s", text[r]);
    Print_To_File(Get_Graphic_File(), " 7 %d\n", 9);
    Restore_Plot_State();
}

// The rows of the chains below the drawing (0.6 cm apart) on the side with
// the most.
int bottom_chain_rows(const GelenkanschlModel &md)
{
    int most = 0;
    for (const GelenkanschlSide &s : md.side) {
        if (!s.present)
            continue;
        int kind = md.kind, n = 0;
        bool bolted = (kind == GELENKANSCHL_CLEATS_BOLTED || kind == GELENKANSCHL_FIN_PLATE) && !is_hollow(s);
        n += kind != GELENKANSCHL_SEATED ? 1 : 0;
        n += bolted ? 1 : 0;
        n += kind == GELENKANSCHL_CLEATS_WELDED || kind == GELENKANSCHL_CLEATS_BOLTED || kind == GELENKANSCHL_FIN_PLATE
                 ? 1
                 : 0;
        n += bottom_notch(s) ? 1 : 0;
        most = std::max(most, n);
    }
    return most;
}

// True when a side's cleat label, 0.2 cm beyond the cleat (and its weld),
// would run past the secondary beam's end into the dimension chains.
bool cleat_label_overruns(Sk &k)
{
    const GelenkanschlModel &md = *k.md;
    if (md.kind != GELENKANSCHL_CLEATS_WELDED && md.kind != GELENKANSCHL_CLEATS_BOLTED)
        return false;
    for (int i = 0; i < 2; ++i) {
        const GelenkanschlSide &s = md.side[i];
        char text[PROFILE_NAME_SIZE + 16];
        if (!s.present || !cleat_label(s, text, sizeof text))
            continue;
        k.select(i);
        double start = k.F() + s.cleat_profile.h + k.cm(0.2) +
                       (md.kind == GELENKANSCHL_CLEATS_WELDED ? s.a_w * SQRT2 : 0.0);
        if (start + k.cm(label_width(text)) > k.E() + k.cm(0.3))
            return true;
        // hanging from the cleat's lower end, it would cross the bottom
        // flange's fillet line (or the flange) of a beam that is not hollow
        double top = 0.0, bottom = 0.0;
        Get_Profile_Fillets(&s.nt_profile, &top, &bottom, nullptr);
        double line = k.yb() - s.nt_profile.t_fu - (bottom > 0.01 ? bottom : 0.0);
        if (!is_hollow(s) && k.yp() + s.b_a + k.cm(0.35) > line)
            return true;
    }
    return false;
}

void draw_headings(const Sk &k, double scale_n)
{
    const GelenkanschlModel &md = *k.md;
    double x = -k.cm(k.lm), y = -k.cm(k.tm - 0.05); // ascenders inside the frame
    bool heading = main_beam_heading(md);
    Set_Plot_Colour_Slot(black());
    // the texts hang below the frame's top edge: the frame holds them
    if (heading)
        Plot_Aligned_Text(x, y, V_TOP, H_LEFT, "%s", "Hauptträger:");
    if (scale_n > 0.001) {
        Set_Plot_Colour_Slot(Plot_Colour_Table.green);
        Plot_Aligned_Text(x, heading ? y + k.cm(0.4) : y, V_TOP, H_LEFT, "Maßstab 1:%.1lf", k.u * 0.1);
        Set_Plot_Colour_Slot(black());
    }
}

// The top margin that keeps the heading texts ("Hauptträger:", the scale)
// clear of the extension strokes of the chains above the drawing (they reach
// 0.4 cm above a chain 0.6 or 1.2 cm above it) where the texts run over them.
double heading_margin(Sk &k, double scale_n)
{
    const GelenkanschlModel &md = *k.md;
    char scale[48];
    snprintf(scale, sizeof scale, "Maßstab 1:%.1lf", k.u * 0.1);
    bool heading = main_beam_heading(md), shown = scale_n > 0.001;
    int rows = (heading ? 1 : 0) + (shown ? 1 : 0);
    if (rows == 0)
        return k.tm;
    double head = 0.0;
    if (heading) {
        // the main beam's name follows the heading on its row
        char name[PROFILE_NAME_SIZE];
        snprintf(name, sizeof name, "%s", md.ht_profile.source == PROFILE_SOURCE_LIBRARY ? md.ht_profile.name : "");
        (void)Trim_Both_Ends(name); // only its length counts here
        head = label_width("Hauptträger: ") + label_width(name);
    }
    double width = std::max(head, shown ? label_width(scale) : 0.0);
    double left = 1e300, reach = 1.0;
    for (int i = 0; i < 2; ++i) {
        const GelenkanschlSide &s = md.side[i];
        if (!s.present)
            continue;
        k.select(i);
        double de = k.F() + s.s;
        for (double d : {k.F(), de, md.ht_profile.b_fo / 2.0, top_notch(s) ? de + s.a_o : de})
            left = std::min(left, k.X(d) * k.f + k.lm);
        if (top_notch(s) && md.kind != GELENKANSCHL_SEATED)
            reach = 1.6;
    }
    if (width + 0.1 < left)
        return k.tm;
    // the texts' rows 0.4 cm apart from 0.05 cm under the frame's top, each
    // 0.32 cm deep with its descenders, then 0.1 cm to the strokes
    return std::max(k.tm, reach + 0.1 + 0.4 * (rows - 1) + 0.32 + 0.05);
}

// The secondary beam's reach from the main beam's axis.
double side_reach(const GelenkanschlModel &md, const GelenkanschlSide &s)
{
    const SteelProfile &ht = md.ht_profile;
    double part = part_thickness(md.kind, s), half = stub(s.nt_profile) / 2.0;
    switch (md.ht_support) {
    case GELENKANSCHL_HT_FLANGE:
        if (!s.present)
            return ht.h / 2.0;
        return ht.h / 2.0 + std::max(part, 0.0) + half;
    case GELENKANSCHL_HT_PLATE:
        if (!s.present)
            return ht.t_w / 2.0;
        return ht.t_w / 2.0 + std::max(part, 0.0) + 2.0 * half;
    default:
        if (!s.present)
            return std::max(ht.b_fo, ht.b_fu) / 2.0;
        return std::max({s.s + s.a_o + ht.t_w / 2.0, s.s + s.a_u + ht.t_w / 2.0, s.nt_profile.b_fo / 2.0,
                         s.nt_profile.b_fu / 2.0, part + ht.t_w / 2.0}) +
               half;
    }
}

void note_not_drawn(FILE *file)
{
    (void)Print_OLI_Violet_Note(file, "Die Skizze des Anschlusses kann nicht gezeichnet werden"); // a note
}

} // namespace

double Get_Gelenkanschl_Cut_Offset_BC(const GelenkanschlModel *md, const GelenkanschlSide *s, double end)
{
    double F = md->face_distance;
    if (md->kind == GELENKANSCHL_CLEATS_BOLTED || md->kind == GELENKANSCHL_FIN_PLATE) {
        double d = F + part_thickness(md->kind, *s);
        return column_count(s->nt_n_x) > 0 ? d - s->nt_e_x0 : d;
    }
    double de = F + s->s;
    double notch = std::max(top_notch(*s) ? s->a_o : 0.0, bottom_notch(*s) ? s->a_u : 0.0);
    return notch > 0.01 ? de + notch / 2.0 : (de + end) / 2.0;
}

void Get_Gelenkanschl_Cut_Notches(const GelenkanschlModel *md, const GelenkanschlSide *s, int *top, int *bottom)
{
    // without a notch the cut's place along the beam does not matter
    double d = Get_Gelenkanschl_Cut_Offset_BC(md, s, 0.0), de = md->face_distance + s->s;
    *top = !is_hollow(*s) && top_notch(*s) && d < de + s->a_o;
    *bottom = !is_hollow(*s) && bottom_notch(*s) && d < de + s->a_u;
}

int Check_Gelenkanschl_Sketch_Data(const GelenkanschlRecord *record)
{
    if (!record || !(record->model.ht_profile.h >= 1.0) || !std::isfinite(record->model.ht_profile.h))
        return 0;
    for (const GelenkanschlSide &s : record->model.side) {
        if (!s.present)
            continue;
        if (!(s.nt_profile.h >= 1.0) || !std::isfinite(s.nt_profile.h))
            return 0;
        const int max = GELENKANSCHL_MAX_PITCHES + 1;
        if (s.ht_n_z < 0 || s.ht_n_z > max || s.nt_n_z < 0 || s.nt_n_z > max || s.nt_n_x < 0 || s.nt_n_x > max ||
            s.ht_n_x < 0 || s.ht_n_x > 4)
            return 0;
    }
    return 1;
}

double Plot_Gelenkanschl_Sketch(const GelenkanschlRecord *record, FILE *file, int plot_files)
{
    if (!file)
        return 0.0;
    GelenkanschlPlotStyle &st = Gelenkanschl_Plot_Style;
    (void)End_OLI_Para(file); // a paragraph that fails to close shows in the print list itself
    OLI_storeYPosition(file, 2);
    Set_Gelenkanschl_Plot_Colours();
    if (!record) {
        note_not_drawn(file);
        return 0.0;
    }
    const GelenkanschlModel &md = record->model;
    const double scale_n = record->print_options.sketch_scale;
    st.cut_lines_bc = md.connection_plate ? 0 : 1;
    st.cut_line_a = 1;
    st.section_x_offset = 0.0;
    st.sketch_width = 0.0;
    if (!Check_Gelenkanschl_Sketch_Data(record)) {
        note_not_drawn(file);
        return 0.0;
    }
    Sk k{};
    k.rec = record;
    k.md = &md;
    double d_o = 0.0, d_u = 0.0;
    bool any_e_o = false, any_e_u = false;
    for (int i = 0; i < 2; ++i) {
        const GelenkanschlSide &s = md.side[i];
        k.reach[i] = side_reach(md, s);
        if (!s.present)
            continue;
        d_o = std::min(d_o, s.h_o);
        d_u = std::min(d_u, s.h_u);
        any_e_o = any_e_o || s.e_o != 0.0;
        any_e_u = any_e_u || s.e_u != 0.0;
    }
    k.width = k.reach[0] + k.reach[1];
    k.depth = md.reference_height;
    if (md.ht_support != GELENKANSCHL_HT_FLANGE)
        k.depth += std::fabs(d_o) + std::fabs(d_u);
    k.xa = k.reach[1];
    k.yh = -d_o;
    if (!(k.width >= 1.0) || !(k.depth >= 1.0) || !std::isfinite(k.width) || !std::isfinite(k.depth)) {
        note_not_drawn(file);
        return 0.0;
    }
    int kind = md.kind;
    double side_margin = kind == GELENKANSCHL_END_PLATE ? 1.8 : 2.4;
    k.lm = md.side[1].present ? side_margin : 1.2;
    k.rm = md.side[0].present ? side_margin : 1.2;
    k.tm = any_e_o ? 1.8 : 1.2;
    k.bm = (kind == GELENKANSCHL_END_PLATE ? 1.2 : kind == GELENKANSCHL_CLEATS_WELDED ? 1.8 : 2.4) + (any_e_u ? 0.6 : 0.0);
    double scale_width = k.width;
    if (md.side[0].present != md.side[1].present)
        scale_width = 2.0 * k.reach[md.side[0].present ? 0 : 1];
    if (scale_n > 0.001 && std::isfinite(scale_n))
        k.f = 0.1 / scale_n;
    else
        k.f = Calc_Drawing_Scale(scale_width, k.depth, 16.0 - k.lm - k.rm, 22.0 - k.tm - k.bm, 1);
    if (!(k.f > 0.0) || !std::isfinite(k.f)) {
        note_not_drawn(file);
        return 0.0;
    }
    k.u = 1.0 / k.f;
    k.tm = heading_margin(k, scale_n);
    st.sketch_width = k.width * k.f + k.lm + k.rm;
    // the legend band below the chains and their texts (and below the cut
    // lines' letters); the print list draws the next block 0.5 cm higher, so
    // the frame keeps 0.5 cm free under the band
    k.chains = std::max(0.8, 0.6 * bottom_chain_rows(md) + 0.6);
    k.cleat_in_legend = cleat_label_overruns(k);
    {
        char text[5][96];
        k.legend_rows = legend_texts(k, text) + (hinge_legend(md) ? 1 : 0);
    }
    double bottom = k.chains + (k.legend_rows > 0 ? 0.4 * k.legend_rows + 0.1 : 0.0) + 0.5;
    Begin_Gelenkanschl_View(file, -k.cm(k.lm), k.depth + k.cm(bottom), k.width + k.cm(k.rm), -k.cm(k.tm), k.f,
                            plot_files, Position_Plot_File_Names.sketch, "HT");
    draw_headings(k, scale_n);
    draw_legend(k);
    for (int i = 0; i < 2; ++i) {
        if (!md.side[i].present)
            continue;
        k.select(i);
        draw_side(k);
    }
    for (int i = 0; i < 2; ++i) {
        if (!md.side[i].present || !is_hollow(md.side[i]))
            continue;
        k.select(i);
        draw_tube(k);
    }
    if (!md.connection_plate) {
        draw_main_beam(k);
        if (kind == GELENKANSCHL_CLEATS_WELDED || kind == GELENKANSCHL_CLEATS_BOLTED || kind == GELENKANSCHL_END_PLATE)
            draw_ht_bolts(k);
    }
    draw_axes(k);
    draw_cut_lines(k);
    draw_hinges(k);
    draw_dimensions(k);
    End_Gelenkanschl_View();
    OLI_setYPositionCM(file, 1, -0.5f);
    return k.u;
}
