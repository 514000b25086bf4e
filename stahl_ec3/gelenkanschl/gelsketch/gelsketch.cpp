// Sketch of a hinged connection: style, plot-file names, the view frame
// shared with the section plots, and the elevation of the joint: its scale,
// frame and margins, headings and legend, and the order in which the parts
// (gelsketchside, gelsketchht, gelsketchdim, gelsketchhinge) draw into it.
#include "stahl_ec3/gelenkanschl/gelsketch/gelsketch.h"
#include "stahl_ec3/gelenkanschl/gelsketch/gelsketchctx.h"

#include "host/consts.h"
#include "host/hostoli.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/iolipldim.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/iolipltext.h"
#include "itools/ioli/ioliplspf.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ubro/ubro.h"
#include "itools/ioli/verdict.h"
#include "material/bolt/fasttab.h"
#include "material/stprof/stprofgeo.h"
#include "stahl_ec3/sketch/plotbolt.h"
#include "stahl_ec3/sketch/plotcol.h"
#include "stahl_ec3/sketch/plotshape.h"
#include "stahl_ec3/sketch/profsketch.h"
#include "vyrlib/names.h"
#include "vyrlib/vyrerror.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <type_traits>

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
    Plot_Arrow_Head(x, y, a * SQRT2, k, Gelenkanschl_Plot_Style.weld_slot, 1, t.black);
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

namespace gelsketch {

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

bool top_notch(const GelenkanschlSide &s)
{
    return s.notch_top_print && s.e_o > 0.01 && s.a_o > 0.01;
}

bool bottom_notch(const GelenkanschlSide &s)
{
    return s.notch_bottom_print && s.e_u > 0.01 && s.a_u > 0.01;
}

// y of the legend row r (0 the lowest) at its text's baseline.
double legend_row_y(const Sk &k, int r)
{
    return k.depth + k.cm(k.chains + 0.4 * (k.legend_rows - r));
}

namespace {

double stub(const SteelProfile &nt)
{
    return std::max({nt.h, nt.b_fo, nt.b_fu});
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
        snprintf(text[n++], 96, "Schrauben M%-.0f-%-.1f", f.d, Get_Bolt_Class_Value(f.bolt_class, 0.0));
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
// would stand on the hatching of the secondary beam's web (every beam that
// is not hollow: its web is hatched from the cleat to its end) or run past
// the beam's end into the dimension chains: the name is then a row of the
// legend band.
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
        if (!is_hollow(s))
            return true;
        k.select(i);
        double start = k.F() + s.cleat_profile.h + k.cm(0.2) +
                       (md.kind == GELENKANSCHL_CLEATS_WELDED ? s.a_w * SQRT2 : 0.0);
        if (start + k.cm(label_width(text)) > k.E() + k.cm(0.3))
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
} // namespace gelsketch

using namespace gelsketch;

std::unique_ptr<GelenkanschlRecord> Get_Gelenkanschl_Shown_Record(const GelenkanschlRecord *record)
{
    static_assert(std::is_trivially_copyable_v<GelenkanschlRecord>, "the copy shares the record's arrays");
    if (!record || !record->model.required_thickness_mode)
        return nullptr;
    auto shown = std::make_unique<GelenkanschlRecord>(*record);
    for (GelenkanschlSide &s : shown->model.side)
        if (s.a_w > 0.0 && std::isfinite(s.a_w))
            s.a_w = Get_OLI_Requirement(s.a_w, 1, 2);
    return shown;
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

namespace {

// The frame at the scale k.f (cm per mm) below a top margin of top cm:
// the margin with the heading texts, the sketch's width and the legend band
// below the drawing, whose height (cm) goes into *bottom. Answer: the
// frame's height in cm.
double lay_out(Sk &k, double scale_n, double top, double *bottom)
{
    const GelenkanschlModel &md = *k.md;
    k.u = 1.0 / k.f;
    k.tm = top;
    k.tm = heading_margin(k, scale_n);
    Gelenkanschl_Plot_Style.sketch_width = k.width * k.f + k.lm + k.rm;
    // the legend band below the chains and their texts (and below the cut
    // lines' letters); the print list draws the next block 0.5 cm higher, so
    // the frame keeps 0.5 cm free under the band
    k.chains = std::max(0.8, 0.6 * bottom_chain_rows(md) + 0.6);
    k.cleat_in_legend = cleat_label_overruns(k);
    char text[5][96];
    // the hinge's row, and a second one that says where the hinge lies
    // when a mark stands off its axis
    k.hinge_off = hinge_legend(md) ? hinge_offsets(k) : 0;
    k.legend_rows = legend_texts(k, text) + (hinge_legend(md) ? (k.hinge_off ? 2 : 1) : 0);
    *bottom = k.chains + (k.legend_rows > 0 ? 0.4 * k.legend_rows + 0.1 : 0.0) + 0.5;
    return k.depth * k.f + k.tm + *bottom;
}

// A fixed scale whose frame is taller than limit cm gives way to the next
// smaller one in steps of 1:0.1 whose frame keeps to it (the margins and
// the legend band do not shrink with the drawing: where they alone take the
// limit, the scale stays). It shrinks to 1:10.5 at most: below that the
// rows of bolts stand too close for their numbers (the 8-row end plate's
// R7 on the cut line A-A at 1:11.2), and the drawing keeps its scale and
// goes whole to the next page; a fixed scale already smaller does not
// shrink.
void fit_height(Sk &k, double scale_n, double top, double limit, double *bottom)
{
    const double f0 = k.f;
    double n = k.u * 0.1, bottom0 = *bottom;
    const double n_max = std::max(10.5, n) + 1e-9;
    for (int i = 0; i < 50; ++i) {
        const double room = limit - k.tm - *bottom;
        if (!(room > 0.0))
            break;
        n = std::ceil(10.0 * std::max(n + 0.1, 0.1 * k.depth / room) - 1e-9) / 10.0;
        if (n > n_max)
            break;
        k.f = 0.1 / n;
        if (lay_out(k, scale_n, top, bottom) <= limit)
            return;
    }
    k.f = f0;
    (void)lay_out(k, scale_n, top, &bottom0);
    *bottom = bottom0;
}

} // namespace

double Plot_Gelenkanschl_Sketch(const GelenkanschlRecord *record, FILE *file, int plot_files)
{
    if (!file)
        return 0.0;
    const std::unique_ptr<GelenkanschlRecord> shown = Get_Gelenkanschl_Shown_Record(record);
    if (shown)
        record = shown.get();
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
    const double top = k.tm;
    double bottom = 0.0;
    const double height = lay_out(k, scale_n, top, &bottom);
    if (scale_n > 0.001 && record->sketch_max_height > 0.0 && height > record->sketch_max_height)
        fit_height(k, scale_n, top, record->sketch_max_height, &bottom);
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
