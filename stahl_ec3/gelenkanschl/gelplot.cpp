// Section plots A-A, B-B and C-C of a hinged connection.
#include "stahl_ec3/gelenkanschl/gelplot.h"

#include "host/consts.h"
#include "host/hostoli.h"
#include "itools/ioli/iolipldim.h"
#include "itools/ioli/ioliplnum.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/iolipltext.h"
#include "itools/ioli/ioliplspf.h"
#include "itools/ubro/ubro.h"
#include "itools/ioli/verdict.h"
#include "material/ctools.h"
#include "material/stprof/stprofgeo.h"
#include "stahl_ec3/gelenkanschl/gelcalc.h"
#include "stahl_ec3/gelenkanschl/gelsketch/gelsketch.h"
#include "stahl_ec3/sketch/plotbolt.h"
#include "stahl_ec3/sketch/plotcol.h"
#include "stahl_ec3/sketch/plotshape.h"
#include "stahl_ec3/sketch/profsketch.h"
#include "vyrlib/names.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Text placements of Plot_Aligned_Text.
enum { V_BOTTOM = 0, V_TOP = 2, V_MIDDLE = 4, H_RIGHT = 1, H_LEFT = 3, H_CENTRE = 4 };

const double SQRT2 = 1.4142135623730951;

bool is_hollow(const GelenkanschlSide &s)
{
    return Is_Side_Hollow_Section(&s) != 0;
}

int black()
{
    return Plot_Colour_Table.black;
}

bool plotting()
{
    return Get_SPF_File() != nullptr;
}

void spf_pen(int pen)
{
    if (plotting())
        Set_SPF_Pen(pen);
}

void dash(bool on)
{
    Set_Plot_Dash_Pattern(on ? 1u : 0u);
}

// ---------------------------------------------------------------------------
// Section A-A

// One side of A-A drawn in the coordinates of side 1 and mirrored for side 2:
// an offset d from the main member's axis lies at xc + sg d; the outer end of
// the drawing is E (W for side 1, 0 for side 2).
struct SideAA {
    const GelenkanschlRecord *rec;
    const GelenkanschlSide *s;
    int index;   // 0 side 1 (right), 1 side 2 (left)
    double sg;   // +1 or -1
    double xc, yc, m, E, x;
    double X(double d) const { return xc + sg * d; }
    int h(int code) const
    {
        if (sg > 0.0)
            return code;
        return code == H_LEFT ? H_RIGHT : code == H_RIGHT ? H_LEFT : code;
    }
    int dir(int k) const { return sg > 0.0 ? k : k ^ 1; }
};

void aa_weld(const SideAA &a, double d, double y, double throat, int k)
{
    Plot_Gelenkanschl_Weld_Pair(a.X(d), y, throat, a.dir(k), a.x);
}

void aa_rect(const SideAA &a, double d1, double y1, double d2, double y2, int fill, int index, int kind, int line)
{
    Plot_Rectangle_Shape(a.X(d1), y1, a.X(d2), y2, fill, index, kind, line);
}

void aa_line(const SideAA &a, double d1, double y1, double d2, double y2, int slot, int kind)
{
    Plot_Coloured_Line(a.X(d1), y1, a.X(d2), y2, slot, kind);
}

// Offset of the outer end from the axis.
double aa_end(const SideAA &a)
{
    return (a.E - a.xc) * a.sg;
}

void aa_open_nt(const SideAA &a)
{
    const GelenkanschlPlotStyle &st = Gelenkanschl_Plot_Style;
    const GelenkanschlSide &s = *a.s;
    const SteelProfile &nt = s.nt_profile;
    double yc = a.yc, de = a.m + s.s, df = de, E = aa_end(a);
    if (s.notch_bottom_print && s.e_u > 0.01 && s.a_u > 0.01)
        df = de + s.a_u;
    double px[4] = {a.X(df), a.X(df), a.X(E), a.X(E)};
    double py[4] = {yc - nt.b_fu / 2.0, yc + nt.b_fu / 2.0, yc + nt.b_fu / 2.0, yc - nt.b_fu / 2.0};
    Plot_Polygon_Shape(4, px, py, st.web_slot, st.web_fill_index, 0, black());
    // right-aligned 0.2 cm inside the beam's end; a name longer than the
    // beam's visible length starts at the beam's end at the main member instead
    double name_at = E - 0.2 * a.x;
    int name_h = H_RIGHT;
    const GelenkanschlModel &md = a.rec->model;
    double start = std::max(df, a.m + Get_Connector_Length_X(md.kind, &s));
    if (md.ht_support == GELENKANSCHL_HT_WEB && !md.connection_plate)
        start = std::max(start, md.ht_profile.b_fu / 2.0); // clear of the main beam's flange edge
    if (nt.source == PROFILE_SOURCE_LIBRARY &&
        0.9 * GELENKANSCHL_TEXT_HEIGHT * (double)strlen(nt.name) * a.x > E - 0.2 * a.x - start) {
        name_at = start + 0.1 * a.x;
        name_h = H_LEFT;
    }
    // an end plate's weld mark takes the place above the flange (its label
    // would stand on the flange's hatching): the name goes below the beam
    if (md.kind == GELENKANSCHL_END_PLATE)
        Plot_Gelenkanschl_Profile_Name(&nt, a.X(name_at), yc + nt.b_fu / 2.0 + 0.1 * a.x, V_TOP, a.h(name_h));
    else
        Plot_Gelenkanschl_Profile_Name(&nt, a.X(name_at), yc - nt.b_fu / 2.0 - 0.1 * a.x, V_BOTTOM, a.h(name_h));
    double w = nt.t_w / 2.0;
    aa_rect(a, de, yc - w, E, yc + w, st.flange_slot, st.flange_fill_index, 0, black());
    aa_line(a, de, yc - w, E, yc - w, black(), 2);
    aa_line(a, de, yc + w, E, yc + w, black(), 2);
    aa_line(a, de, yc - w, de, yc + w, black(), 2);
    double f = nt.rolled ? nt.r : nt.a_u * SQRT2;
    if (f > 0.01) {
        if (plotting()) {
            Set_SPF_Linetype(3);
            Set_SPF_Pen(0);
        }
        dash(true);
        aa_line(a, df, yc - w - f, E, yc - w - f, Plot_Colour_Table.grey, 1);
        aa_line(a, df, yc + w + f, E, yc + w + f, Plot_Colour_Table.grey, 1);
        dash(false);
        if (plotting()) {
            Set_SPF_Linetype(0);
            Set_SPF_Pen(1);
        }
    }
}

void aa_hollow_nt(const SideAA &a, int kind)
{
    const GelenkanschlPlotStyle &st = Gelenkanschl_Plot_Style;
    const GelenkanschlSide &s = *a.s;
    const SteelProfile &nt = s.nt_profile;
    double yc = a.yc, de = a.m + s.s, E = aa_end(a), h2 = nt.h / 2.0;
    double tc = 0.0;
    if (kind == GELENKANSCHL_CLEATS_WELDED || kind == GELENKANSCHL_CLEATS_BOLTED)
        tc = s.cleat_profile.t_w;
    else if (kind == GELENKANSCHL_FIN_PLATE)
        tc = s.fin_plate.t;
    double dc = a.m + Get_Connector_Length_X(kind, &s);
    double d[8] = {de, de, dc, dc, de, de, E, E};
    double py[8] = {yc - h2, yc - tc / 2.0, yc - tc / 2.0, yc + tc / 2.0, yc + tc / 2.0, yc + h2, yc + h2, yc - h2};
    double px[8];
    for (int i = 0; i < 8; ++i)
        px[i] = a.X(d[i]);
    Plot_Polygon_Shape(8, px, py, st.web_slot, st.web_fill_index, 0, black());
    Plot_Gelenkanschl_Profile_Name(&nt, a.X(E - 0.2 * a.x), yc - h2, V_TOP, a.h(H_RIGHT));
    dash(true);
    aa_line(a, de, yc - h2 + nt.t_w, E, yc - h2 + nt.t_w, black(), 1);
    aa_line(a, de, yc + h2 - nt.t_w, E, yc + h2 - nt.t_w, black(), 1);
    dash(false);
    Plot_Coloured_Line(px[0], py[0], px[7], py[7], black(), 2);
    for (int i = 0; i < 6; ++i)
        Plot_Coloured_Line(px[i], py[i], px[i + 1], py[i + 1], black(), 2);
    if (s.a_w_h > 0.1) {
        double g = s.a_w_h * SQRT2;
        aa_rect(a, de, yc - tc / 2.0, dc, yc - tc / 2.0 - g, st.weld_slot, st.weld_fill_index, 1, st.weld_slot);
        aa_rect(a, de, yc + tc / 2.0, dc, yc + tc / 2.0 + g, st.weld_slot, st.weld_fill_index, 1, st.weld_slot);
        aa_rect(a, dc, yc - tc / 2.0, dc + g, yc + tc / 2.0, st.weld_slot, st.weld_fill_index, 1, st.weld_slot);
        Plot_Fillet_Weld_Symbol(a.X(dc), yc - tc / 2.0 - g, s.a_w_h, a.dir(0), a.x, -1, 1, black());
    }
    if (kind == GELENKANSCHL_CLEATS_WELDED || kind == GELENKANSCHL_CLEATS_BOLTED) {
        Plot_Gelenkanschl_Profile_Section(&s.cleat_profile, a.X(a.m), yc, a.x, st.plate_slot, 90.0 * a.sg, 0, 0, 0);
        Plot_Gelenkanschl_Profile_Name(&s.cleat_profile, a.X(a.m + s.cleat_profile.h), yc - s.cleat_profile.t_w / 2.0,
                                       V_TOP, a.h(H_LEFT));
    }
}

// The web end of a kind-0 NT welded to the main member (front weld a_w_h).
void aa_web_end_weld(const SideAA &a)
{
    const GelenkanschlPlotStyle &st = Gelenkanschl_Plot_Style;
    const GelenkanschlSide &s = *a.s;
    double w = s.nt_profile.t_w / 2.0, de = a.m + s.s, yc = a.yc;
    if (s.a_w_h * SQRT2 >= w + 0.001) {
        aa_rect(a, de, yc - w, de - s.a_w_h, yc + w, st.weld_slot, st.weld_fill_index, 1, black());
    } else {
        Plot_Arrow_Head(a.X(de), yc - w, s.a_w_h * SQRT2, a.dir(2), st.weld_slot, 1, black());
        Plot_Arrow_Head(a.X(de), yc + w, s.a_w_h * SQRT2, a.dir(1), st.weld_slot, 1, black());
    }
    Plot_Fillet_Weld_Symbol(a.X(de), yc - w, s.a_w_h, a.dir(0), a.x, -1, 1, black());
    Plot_Fillet_Weld_Symbol(a.X(de), yc + w, s.a_w_h, a.dir(3), a.x, -1, 1, black());
}

void aa_connector(const SideAA &a, int kind, bool hollow)
{
    const GelenkanschlPlotStyle &st = Gelenkanschl_Plot_Style;
    const GelenkanschlSide &s = *a.s;
    const SteelProfile &nt = s.nt_profile;
    const SteelProfile &cl = s.cleat_profile;
    double yc = a.yc, w = nt.t_w / 2.0, F = a.m;
    bool through_plate = a.index == 0 && a.rec->model.connection_plate;
    switch (kind) {
    case GELENKANSCHL_END_PLATE: {
        const PlateRecord &ep = s.end_plate;
        aa_rect(a, F, yc - ep.b / 2.0, F + ep.t, yc + ep.b / 2.0, st.plate_slot, st.plate_fill_index, 2, black());
        // the welds on both faces of the web carry one mark, a double fillet
        // weld's, whose label stays clear of the bolts above and below
        Plot_Arrow_Head(a.X(F + ep.t), yc - w, s.a_w * SQRT2, a.dir(0), st.weld_slot, 1, black());
        Plot_Arrow_Head(a.X(F + ep.t), yc + w, s.a_w * SQRT2, a.dir(3), st.weld_slot, 1, black());
        // its label beyond the bolts' heads and the main beam's flange edge,
        // and above the web's fillet line
        const GelenkanschlModel &md = a.rec->model;
        const FastenerRecord &f = s.ht_fastener;
        double reach = s.ht_n_z > 0 ? f.tk + (f.washers == 2 ? f.tp : 0.0) : 0.0;
        if (md.ht_support == GELENKANSCHL_HT_WEB && !md.connection_plate)
            reach = std::max(reach, md.ht_profile.b_fu / 2.0 - F - ep.t);
        // above the web's fillet line and, on an open beam, above the flange's
        // edge, where the beam's name stood (the name goes below the beam)
        double fillet = nt.rolled ? nt.r : nt.a_u * SQRT2;
        double lift = fillet + 0.25 * a.x;
        if (!hollow)
            lift = std::max(lift, nt.b_fu / 2.0 - w + 0.225 * a.x);
        Plot_Double_Fillet_Weld_Symbol_Clear(a.X(F + ep.t), yc - w, s.a_w, a.dir(0), a.x, reach, lift, -1, 1,
                                             black());
        break;
    }
    case GELENKANSCHL_FIN_PLATE: {
        const PlateRecord &fp = s.fin_plate;
        double y1 = hollow ? yc - fp.t / 2.0 : yc + w, y2 = hollow ? yc + fp.t / 2.0 : yc + w + fp.t;
        if (through_plate) {
            y1 = yc + w;
            y2 = y1 + fp.t;
            double from = F - a.rec->model.ht_profile.h, to = F + fp.l;
            aa_rect(a, from, y1, to, y2, st.plate_slot, st.plate_fill_index, 0, black());
            aa_line(a, from, y1, to, y1, black(), 2);
            aa_line(a, to, y1, to, y2, black(), 2);
            aa_line(a, to, y2, from, y2, black(), 2);
            break;
        }
        aa_rect(a, F, y1, F + fp.l, y2, st.plate_slot, st.plate_fill_index, 2, black());
        // both faces welded: one double fillet weld's mark, clear of the bolts
        Plot_Arrow_Head(a.X(F), y1, s.a_w * SQRT2, a.dir(0), st.weld_slot, 1, black());
        Plot_Arrow_Head(a.X(F), y2, s.a_w * SQRT2, a.dir(3), st.weld_slot, 1, black());
        Plot_Double_Fillet_Weld_Symbol(a.X(F), y1, s.a_w, a.dir(0), a.x, -1, 1, black());
        break;
    }
    case GELENKANSCHL_CLEATS_WELDED:
    case GELENKANSCHL_CLEATS_BOLTED: {
        if (hollow) {
            // the T was drawn with the NT; side 2 also welds a kind-0 cleat's ends
            if (a.index == 1 && kind == GELENKANSCHL_CLEATS_WELDED) {
                aa_weld(a, F + cl.h, yc - w, s.a_w, 0);
                aa_weld(a, F + cl.h, yc + w, s.a_w, 3);
                if (s.web_reinforcement)
                    aa_web_end_weld(a);
            }
            break;
        }
        for (int positive = 0; positive < 2; ++positive) {
            Plot_Gelenkanschl_Profile_Section(&cl, a.X(F), positive ? yc + w : yc - w, a.x, st.plate_slot, 0.0,
                                              positive, a.index, 0);
        }
        // the name below the secondary beam and the cleats, right-aligned
        // at the beam's end as the beam's name above it: clear of the parts,
        // the welds' marks and the dimensions beside the view
        double below = std::max({nt.b_fu / 2.0, w + cl.b_fo, w + cl.t_w}) + 0.1 * a.x;
        Plot_Gelenkanschl_Profile_Name(&cl, a.X(aa_end(a) - 0.2 * a.x), yc + below, V_TOP, a.h(H_RIGHT));
        if (kind == GELENKANSCHL_CLEATS_WELDED) {
            aa_weld(a, F + cl.h, yc - w, s.a_w, 0);
            aa_weld(a, F + cl.h, yc + w, s.a_w, 3);
            if (s.web_reinforcement)
                aa_web_end_weld(a);
        }
        break;
    }
    default: break;
    }
}

void aa_nt_bolts(const SideAA &a, int kind)
{
    const GelenkanschlSide &s = *a.s;
    const SteelProfile &nt = s.nt_profile;
    const FastenerRecord &f = s.nt_fastener;
    bool cleats = kind == GELENKANSCHL_CLEATS_BOLTED;
    double w = nt.t_w / 2.0, yc = a.yc;
    double db = a.m + (cleats ? s.cleat_profile.h : s.fin_plate.l) - s.nt_e_x0;
    double y_lo = yc - w - (cleats ? s.cleat_profile.t_w : 0.0);
    double y_hi = yc + w + (cleats ? s.cleat_profile.t_w : s.fin_plate.t);
    if (f.hole_type == HOLE_SHORT_SLOT_PERP || f.hole_type == HOLE_LONG_SLOT_PERP) {
        double L2 = (f.d + f.dd + f.hole_extra) / 2.0;
        aa_rect(a, db - L2, yc + w, db + L2, y_hi, Plot_Colour_Table.white, 0, 2, black());
        if (cleats)
            aa_rect(a, db - L2, yc - w, db + L2, yc - w - s.cleat_profile.t_w, Plot_Colour_Table.white, 0, 2, black());
    }
    int n = std::clamp(s.nt_n_x, 0, GELENKANSCHL_MAX_PITCHES + 1);
    for (int k = 0; k < n; ++k) {
        if (k > 0)
            db -= s.nt_p_x[k - 1];
        Plot_Gelenkanschl_Bolt_Side(&f, a.X(db), y_lo, a.X(db), y_hi, 3);
    }
}

void aa_dimensions(const SideAA &a, int kind, bool hollow, bool first_column_only)
{
    const GelenkanschlSide &s = *a.s;
    const SteelProfile &nt = s.nt_profile;
    double yc = a.yc, w = nt.t_w / 2.0, xd = a.X(aa_end(a) + 0.6 * a.x), xd2 = a.X(aa_end(a) + 1.2 * a.x);
    Set_Plot_Colour_Slot(black());
    switch (kind) {
    case GELENKANSCHL_CLEATS_WELDED:
    case GELENKANSCHL_CLEATS_BOLTED: {
        const SteelProfile &cl = s.cleat_profile;
        double g = (hollow ? cl.b_fo / 2.0 : w + cl.b_fo) - s.ht_e_x0;
        double yb = yc - g, yt = yc + g, y1 = yb;
        if (s.ht_n_x > 2) {
            (void)Plot_Length_Dimension(xd, yb, xd, yb + s.ht_p_x, 0.1, 0);
            y1 = yb + s.ht_p_x;
        }
        if (hollow && !first_column_only) {
            (void)Plot_Length_Dimension(xd, y1, xd, yt, 0.1, 0);
        } else if (!hollow) {
            (void)Plot_Length_Dimension(xd, y1, xd, yc - w, 0.1, 0);
            (void)Plot_Length_Dimension(xd, yc + w, xd, yt, 0.1, 0);
            // the web between the cleats: its value has no room inside the
            // chain, so it stands in a column of its own beyond the gauge's,
            // before the gap
            double xd3 = a.X(aa_end(a) + 1.8 * a.x);
            (void)Plot_Length_Dimension(xd3, yc - w, xd3, yc + w, 0.1, -1);
        }
        // the bolts' gauge w_t as one length: halves of it would print
        // rounded (54.3 + 54.3 for 108.5)
        if (!first_column_only)
            (void)Plot_Length_Dimension(xd2, yb, xd2, yt, 0.1, 0);
        break;
    }
    case GELENKANSCHL_END_PLATE:
        (void)Plot_Length_Dimension(xd, yc - s.end_plate.b / 2.0, xd, yc + s.end_plate.b / 2.0, 0.1, -2);
        break;
    case GELENKANSCHL_FIN_PLATE: {
        double t = s.fin_plate.t;
        if (hollow) {
            (void)Plot_Length_Dimension(xd, yc - nt.h / 2.0, xd, yc - t / 2.0, 0.1, -2);
            (void)Plot_Length_Dimension(xd, yc - t / 2.0, xd, yc + t / 2.0, 0.1, 0);
            (void)Plot_Length_Dimension(xd, yc + t / 2.0, xd, yc + nt.h / 2.0, 0.1, 2);
        } else {
            (void)Plot_Length_Dimension(xd, yc - w, xd, yc + w, 0.1, -2);
            (void)Plot_Length_Dimension(xd, yc + w, xd, yc + w + t, 0.1, 2);
        }
        break;
    }
    default: break;
    }
}

void aa_side(const SideAA &a)
{
    int kind = a.rec->model.kind;
    bool hollow = is_hollow(*a.s);
    if (hollow)
        aa_hollow_nt(a, kind);
    else
        aa_open_nt(a);
    aa_connector(a, kind, hollow);
    spf_pen(0);
    if (!hollow && (kind == GELENKANSCHL_CLEATS_BOLTED || kind == GELENKANSCHL_FIN_PLATE))
        aa_nt_bolts(a, kind);
    bool cleats = kind == GELENKANSCHL_CLEATS_WELDED || kind == GELENKANSCHL_CLEATS_BOLTED;
    if (a.index == 1 && cleats) {
        if (!a.rec->model.side[0].present)
            aa_dimensions(a, kind, hollow, true);
    } else {
        aa_dimensions(a, kind, hollow, false);
    }
}

// The rows of bolts through the main member of one side: y of each bolt.
int ht_bolt_rows(const GelenkanschlSide &s, double g, double yc, double y[4])
{
    int n = 0;
    y[n++] = yc - g;
    if (s.ht_n_x > 2)
        y[n++] = yc - g + s.ht_p_x;
    y[n++] = yc + g;
    if (s.ht_n_x > 2)
        y[n++] = yc + g - s.ht_p_x;
    return n;
}

void aa_ht_bolts(const GelenkanschlRecord *rec, double xc, double yc, double m)
{
    const GelenkanschlModel &md = rec->model;
    const GelenkanschlSide &s1 = md.side[0], &s2 = md.side[1];
    double F1 = xc + m, F2 = xc - m;
    double t1 = s1.present ? Get_HT_Connector_Thickness(md.kind, &s1) : 0.0;
    double t2 = s2.present ? Get_HT_Connector_Thickness(md.kind, &s2) : 0.0;
    spf_pen(1);
    spf_pen(0);
    double y[4];
    if (s1.present) {
        double g = Get_Connector_Half_Width_Y(md.kind, &s1) - s1.ht_e_x0;
        double x2 = md.ht_support == GELENKANSCHL_HT_FLANGE ? F1 - md.ht_profile.t_fu : F2 - t2;
        int n = ht_bolt_rows(s1, g, yc, y);
        for (int i = 0; i < n; ++i)
            Plot_Gelenkanschl_Bolt_Side(&s1.ht_fastener, F1 + t1, y[i], x2, y[i], 0);
    }
    if (s2.present && (md.ht_support == GELENKANSCHL_HT_FLANGE || !s1.present)) {
        double g = Get_Connector_Half_Width_Y(md.kind, &s2) - s2.ht_e_x0;
        double x1 = md.ht_support == GELENKANSCHL_HT_FLANGE ? F2 + md.ht_profile.t_fo : F1;
        int n = ht_bolt_rows(s2, g, yc, y);
        for (int i = 0; i < n; ++i)
            Plot_Gelenkanschl_Bolt_Side(&s2.ht_fastener, x1, y[i], F2 - t2, y[i], 2);
    }
}

void aa_main_member(const GelenkanschlRecord *rec, double xc, double yc, double H, double x)
{
    const GelenkanschlPlotStyle &st = Gelenkanschl_Plot_Style;
    const SteelProfile &ht = rec->model.ht_profile;
    double w = ht.t_w / 2.0;
    switch (rec->model.ht_support) {
    case GELENKANSCHL_HT_FLANGE: {
        Plot_Gelenkanschl_Profile_Section(&ht, xc - ht.h / 2.0, yc, x, st.flange_slot, 90.0, 0, 0, 0);
        Plot_Gelenkanschl_Profile_Name(&ht, xc, yc - w, V_TOP, H_CENTRE);
        break;
    }
    case GELENKANSCHL_HT_PLATE: {
        double px[4] = {xc + w, xc + w, xc - w, xc - w}, py[4] = {0.0, H, H, 0.0};
        Plot_Polygon_Shape(4, px, py, st.web_slot, st.column_fill_index, 0, black());
        Plot_Coloured_Line(xc + w, 0.0, xc + w, H, black(), 2);
        Plot_Coloured_Line(xc - w, H, xc - w, 0.0, black(), 2);
        break;
    }
    default: {
        double b = ht.b_fu / 2.0;
        double px[4] = {xc + b, xc + b, xc - b, xc - b}, py[4] = {0.0, H, H, 0.0};
        Plot_Polygon_Shape(4, px, py, st.web_slot, st.column_fill_index, 0, black());
        Plot_Rectangle_Shape(xc + w, 0.0, xc - w, H, st.flange_slot, st.flange_fill_index, 0, black());
        Plot_Coloured_Line(xc + w, 0.0, xc + w, H, black(), 2);
        Plot_Coloured_Line(xc - w, H, xc - w, 0.0, black(), 2);
        Plot_Gelenkanschl_Profile_Name(&ht, xc + w + 0.2 * x, -0.1 * x, V_BOTTOM, H_LEFT);
        break;
    }
    }
}

} // namespace

void Plot_Section_AA_Of_Record(const GelenkanschlRecord *record, FILE *file, int plot_files, double x)
{
    if (!record || !file || !(x >= 0.001) || !std::isfinite(x) || !Gelenkanschl_Plot_Style.cut_line_a ||
        !Check_Gelenkanschl_Sketch_Data(record))
        return;
    Set_Gelenkanschl_Plot_Colours();
    const GelenkanschlModel &md = record->model;
    const SteelProfile &ht = md.ht_profile;
    int kind = md.kind;
    double m = md.ht_support == GELENKANSCHL_HT_FLANGE ? ht.h / 2.0 : ht.t_w / 2.0;
    double ext[2], H = 0.0, across = 0.0;
    for (int i = 0; i < 2; ++i) {
        const GelenkanschlSide &s = md.side[i];
        const SteelProfile &nt = s.nt_profile;
        double c = Get_Connector_Length_X(kind, &s), w = 2.0 * Get_Connector_Half_Width_Y(kind, &s);
        double b = std::max(nt.b_fo, nt.b_fu), B = std::max(nt.h, b);
        switch (md.ht_support) {
        case GELENKANSCHL_HT_FLANGE:
            ext[i] = s.present ? std::max(m + c, 0.0) + B / 2.0 : m;
            if (s.present)
                H = std::max({H, w, b});
            break;
        case GELENKANSCHL_HT_PLATE:
            ext[i] = s.present ? B + std::max(ht.t_w / 2.0 + c, 0.0) : ht.t_w / 2.0;
            break;
        default:
            ext[i] = s.present ? B / 2.0 + std::max({ht.t_w / 2.0 + std::max(s.a_o, s.a_u) + s.s, b / 2.0,
                                                     ht.t_w / 2.0 + c})
                               : std::max(ht.b_fo, ht.b_fu) / 2.0;
            break;
        }
        // the connecting part across the cut (a wide end plate) lies inside the view
        if (s.present && md.ht_support != GELENKANSCHL_HT_FLANGE)
            across = std::max({across, w, b});
    }
    double R = ext[0], L = ext[1], W = L + R;
    if (md.ht_support == GELENKANSCHL_HT_FLANGE)
        H = std::max({H, ht.b_fo, ht.b_fu});
    else
        H = std::max({L, R, across});
    if (!(W >= 1.0) || !(H >= 1.0) || !std::isfinite(W) || !std::isfinite(H))
        return;
    double xc = L, yc = H / 2.0;
    int k[2];
    for (int i = 0; i < 2; ++i)
        k[i] = !md.side[i].present ? 1 : kind == GELENKANSCHL_END_PLATE ? 2 : 3;
    // The view takes the sketch's scale, or a smaller one that keeps it whole
    // within the page's width and A_A_MAX_HEIGHT.
    double mx = 1.2 + 0.6 * (k[0] + k[1]);
    double fit = Calc_Drawing_Scale(W, H, 16.0 - mx, A_A_MAX_HEIGHT - 1.2, 1);
    if (fit > 0.0 && std::isfinite(fit) && fit < 1.0 / x)
        x = 1.0 / fit;
    double x1 = -(0.6 + 0.6 * k[1]) * x, y1 = H + 0.6 * x, x2 = W + (0.6 + 0.6 * k[0]) * x, y2 = -0.6 * x;
    int plot = Begin_Gelenkanschl_View(file, x1, y1, x2, y2, 1.0 / x, plot_files, Position_Plot_File_Names.section_a,
                                       "A-A");
    if (plot)
        spf_pen(1);
    if (!md.connection_plate)
        aa_main_member(record, xc, yc, H, x);
    for (int i = 0; i < 2; ++i) {
        if (!md.side[i].present)
            continue;
        if (i == 1)
            spf_pen(1);
        SideAA a{record, &md.side[i], i, i == 0 ? 1.0 : -1.0, xc, yc, m, i == 0 ? W : 0.0, x};
        aa_side(a);
    }
    if (kind == GELENKANSCHL_CLEATS_WELDED || kind == GELENKANSCHL_CLEATS_BOLTED || kind == GELENKANSCHL_END_PLATE)
        aa_ht_bolts(record, xc, yc, m);
    // hangs inside the frame, its ascenders too
    Plot_Aligned_Text(x1, y2 + 0.05 * x, V_TOP, H_LEFT, "%s", "Schnitt A-A:");
    End_Gelenkanschl_View();
    OLI_setYPositionCM(file, 1, -0.5f);
}

// ---------------------------------------------------------------------------
// Sections B-B and C-C

namespace {

struct ViewBC {
    const GelenkanschlRecord *rec;
    const GelenkanschlSide *s;
    int index;          // 0 side 1 (B-B), 1 side 2 (C-C)
    double X, Z, u;     // view width and height, mm per cm
    double xm, yh;      // NT axis, main member's top edge
    double ht1, ht2;    // the main beam's drawn top and bottom edges
    double yn, y1, y2;  // NT top edge, connector's top and bottom end
    double w;           // connector's half width
    double fx1, fy1, fx2, fy2; // the frame: fx1 < fx2, fy1 (top) < fy2
};

// A box of the view in mm: x1 < x2, y1 < y2.
struct BoxBC {
    double x1, y1, x2, y2;
    bool meets(const BoxBC &o) const
    {
        return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2;
    }
};

// The box of a text of the view's size at (x, y) in the alignment, at u mm
// per cm: 0.9 of the text height a character, as wide as the widest digits
// and capitals draw.
BoxBC bc_text_box(double x, double y, int va, int ha, const char *text, double u)
{
    double w = 0.9 * GELENKANSCHL_TEXT_HEIGHT * (double)strlen(text) * u, h = GELENKANSCHL_TEXT_HEIGHT * u;
    double x1 = ha == H_LEFT ? x : ha == H_RIGHT ? x - w : x - w / 2.0;
    double y1 = va == V_TOP ? y : va == V_BOTTOM ? y - h : y - h / 2.0;
    return {x1, y1, x1 + w, y1 + h};
}

// The gap a text of B-B (C-C) leaves in the hatching it stands on: the
// text's box and 0.03 cm round it filled white, without an outline. The
// texts keep 0.05 cm from the parts' edges, so that no edge is cut.
void bc_gap(const BoxBC &b, double u)
{
    const double m = 0.03 * u;
    Plot_Rectangle_Shape(b.x1 - m, b.y1 - m, b.x2 + m, b.y2 + m, Plot_Colour_Table.white, 0, -1, -1);
}

// A text of B-B (C-C): moved inside the view's frame (0.05 cm from its edge)
// where it would reach over it, in a gap of the hatching, in black.
void bc_text(const ViewBC &v, double x, double y, int va, int ha, const char *text)
{
    if (!text || text[0] == '\0')
        return;
    const double m = 0.05 * v.u;
    BoxBC b = bc_text_box(x, y, va, ha, text, v.u);
    double dx = std::max(0.0, v.fx1 + m - b.x1) - std::max(0.0, b.x2 - (v.fx2 - m));
    double dy = std::max(0.0, v.fy1 + m - b.y1) - std::max(0.0, b.y2 - (v.fy2 - m));
    b = {b.x1 + dx, b.y1 + dy, b.x2 + dx, b.y2 + dy};
    bc_gap(b, v.u);
    Set_Plot_Colour_Slot(black());
    Plot_Aligned_Text(x + dx, y + dy, va, ha, "%s", text);
}

// The profile's library name, trimmed; empty for a profile that does not
// come from the library.
std::string bc_profile_name(const SteelProfile &p)
{
    char name[PROFILE_NAME_SIZE];
    Get_Gelenkanschl_Profile_Name(&p, name, sizeof name);
    return name;
}

// A profile's name as a text of B-B (C-C).
void bc_name(const ViewBC &v, const SteelProfile &p, double x, double y, int va, int ha)
{
    bc_text(v, x, y, va, ha, bc_profile_name(p).c_str());
}

// What a text of B-B (C-C) must keep clear of: boxes (edges, sections,
// bolts seen from the side, other texts) and discs (the bolts' washers).
struct ObstaclesBC {
    std::vector<BoxBC> box;
    std::vector<BoxBC> disc; // a washer: its centre (x1, y1) and radius (x2)
    void add(double x1, double y1, double x2, double y2)
    {
        box.push_back({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
    }
    void add_disc(double x, double y, double r)
    {
        disc.push_back({x, y, r, 0.0});
    }
    bool meets(const BoxBC &b) const
    {
        for (const BoxBC &o : box)
            if (o.meets(b))
                return true;
        for (const BoxBC &d : disc) {
            double nx = std::clamp(d.x1, b.x1, b.x2), ny = std::clamp(d.y1, b.y1, b.y2);
            if (std::hypot(nx - d.x1, ny - d.y1) < d.x2)
                return true;
        }
        return false;
    }
};

// A weld mark of B-B (C-C) with its label in a gap of the hatching; with
// the arrow head of the weld's triangle where asked.
void bc_weld(const ViewBC &v, double x, double y, double a, int k, bool head)
{
    double lx = 0.0, ly = 0.0;
    int va = 0, ha = 0;
    char label[32];
    Format_Weld_Throat_Label(a, label, sizeof label);
    if (Get_Fillet_Weld_Label_Place(x, y, a, k, v.u, &lx, &ly, &va, &ha))
        bc_gap(bc_text_box(lx, ly, va, ha, label, v.u), v.u);
    if (head)
        Plot_Gelenkanschl_Weld_Pair(x, y, a, k, v.u);
    else
        Plot_Fillet_Weld_Symbol(x, y, a, k, v.u, -1, 1, black());
}

// The mark of an end plate's weld at its lower end (x, y), pointing down and
// outwards (k 3 right of the web, 2 left of it), with its label in a gap of
// the hatching; the label's box into *box. The label hangs beside the
// secondary beam's web; where it would stand there on the beam's bottom
// flange or its root fillet (a short plate on a small beam), the leader
// reaches out past the flange's tip, and where the label would then cross
// the plate's edge, it hangs below the plate. Each place keeps 0.05 cm from
// the parts' edges and stays inside the frame; where none does, the label
// keeps its place beside the web.
void bc_end_plate_weld(const ViewBC &v, double x, double y, int k, BoxBC *box)
{
    const GelenkanschlSide &s = *v.s;
    const SteelProfile &nt = s.nt_profile;
    const double u = v.u, e = 0.05 * u, t = 0.1 * u, side = k == 3 ? 1.0 : -1.0, xm = v.xm;
    char label[32];
    Format_Weld_Throat_Label(s.a_w, label, sizeof label);
    ObstaclesBC o;
    int cut_top = 0, cut_bottom = 0;
    Get_Gelenkanschl_Cut_Notches(&v.rec->model, &s, &cut_top, &cut_bottom);
    const bool flange = !is_hollow(s) && !cut_bottom && nt.h > 0.0 && nt.b_fu > 0.0;
    double ro = 0.0, ru = 0.0;
    Get_Profile_Fillets(&nt, &ro, &ru, nullptr);
    const double yf = v.yn + nt.h - nt.t_fu, tw = nt.t_w / 2.0;
    if (flange) { // the bottom flange and the web
        o.add(xm - nt.b_fu / 2.0 - e, yf - e, xm + nt.b_fu / 2.0 + e, yf + nt.t_fu + e);
        o.add(xm - tw - e, v.yn, xm + tw + e, yf);
    }
    // the root fillet on the label's side: its steel lies in the corner
    // between web and flange beyond the arc of radius ru about c
    const double cx = xm + side * (tw + ru), cy = yf - ru;
    auto on_fillet = [&](const BoxBC &l) {
        const double x1 = std::max(l.x1, std::min(cx, xm + side * tw)),
                     x2 = std::min(l.x2, std::max(cx, xm + side * tw)), y1 = std::max(l.y1, cy),
                     y2 = std::min(l.y2, yf);
        if (!flange || !(ru > 0.0) || x1 > x2 + e || y1 > y2 + e)
            return false;
        const double fx = std::fabs(x1 - cx) > std::fabs(x2 - cx) ? x1 : x2; // the corner farthest from c
        return std::hypot(fx - cx, y2 - cy) > ru - e;
    };
    const double b = s.end_plate.b / 2.0; // the plate's edges
    o.add(xm - b - e, v.y2 - e, xm + b + e, v.y2 + e);
    o.add(xm - b - e, v.y1 - e, xm - b + e, v.y2 + e);
    o.add(xm + b - e, v.y1 - e, xm + b + e, v.y2 + e);
    if (v.rec->model.ht_support == GELENKANSCHL_HT_WEB) // the main beam's flange strips
        for (double ys : {v.ht1, v.ht1 + v.rec->model.ht_profile.t_fo, v.ht2 - v.rec->model.ht_profile.t_fu, v.ht2})
            o.add(v.fx1, ys - e, v.fx2, ys + e);
    const BoxBC frame{v.fx1 + e, v.fy1 + e, v.fx2 - e, v.fy2 - e};
    // beside the web; out past the flange's tip; and below the plate
    const double reach = flange ? side * (xm + side * (nt.b_fu / 2.0 + 2.0 * e) - x) - t : 0.0;
    const struct {
        double reach, drop;
    } places[3] = {{0.0, 0.0}, {reach, 0.0}, {reach, v.y2 + 2.0 * e - y}};
    int at = 0;
    BoxBC found{};
    for (int p = 0; p < 3; ++p) {
        if (p > 0 && !(places[p].reach > 0.0))
            break;
        double lx = 0.0, ly = 0.0;
        int va = 0, ha = 0;
        if (!Get_Fillet_Weld_Label_Place_Clear(x, y, s.a_w, k, u, places[p].reach, places[p].drop, &lx, &ly, &va, &ha))
            return;
        const BoxBC l = bc_text_box(lx, ly, va, ha, label, u);
        const bool inside = l.x1 >= frame.x1 && l.x2 <= frame.x2 && l.y1 >= frame.y1 && l.y2 <= frame.y2;
        if (p == 0)
            found = l;
        if (inside && !o.meets(l) && !on_fillet(l)) {
            at = p;
            found = l;
            break;
        }
    }
    *box = found;
    if (at == 0) {
        bc_weld(v, x, y, s.a_w, k, false);
        return;
    }
    bc_gap(found, u);
    Plot_Fillet_Weld_Symbol_Clear(x, y, s.a_w, k, u, places[at].reach, places[at].drop, -1, 1, black());
}

void bc_main_member(const ViewBC &v)
{
    const GelenkanschlPlotStyle &st = Gelenkanschl_Plot_Style;
    const SteelProfile &ht = v.rec->model.ht_profile;
    double X = v.X, yh = v.yh;
    switch (v.rec->model.ht_support) {
    case GELENKANSCHL_HT_FLANGE: {
        double b = ht.b_fu / 2.0;
        double px[4] = {v.xm + b, v.xm + b, v.xm - b, v.xm - b}, py[4] = {0.0, v.Z, v.Z, 0.0};
        Plot_Polygon_Shape(4, px, py, st.web_slot, st.column_fill_index, -1, black());
        Plot_Coloured_Line(v.xm + b, 0.0, v.xm + b, v.Z, black(), 1);
        Plot_Coloured_Line(v.xm - b, 0.0, v.xm - b, v.Z, black(), 1);
        break;
    }
    case GELENKANSCHL_HT_PLATE: {
        double px[4] = {0.0, 0.0, X, X}, py[4] = {yh, yh + ht.h, yh + ht.h, yh};
        Plot_Polygon_Shape(4, px, py, st.web_slot, st.column_fill_index, 0, black());
        Plot_Coloured_Line(0.0, yh, X, yh, black(), 2);
        Plot_Coloured_Line(0.0, yh + ht.h, X, yh + ht.h, black(), 2);
        break;
    }
    default: {
        double px[4] = {0.0, 0.0, X, X}, py[4] = {v.ht1, v.ht2, v.ht2, v.ht1};
        Plot_Polygon_Shape(4, px, py, st.web_slot, st.column_fill_index, 0, black());
        // A flange strip of the main beam that lies where the secondary
        // beam's section has its flange (a beam of the same height flush
        // with it) stops short of that flange, so that both are seen.
        const SteelProfile &nt = v.s->nt_profile;
        auto strip = [&](double y1, double y2, double ny1, double ny2, double b) {
            const double lo = std::min(y1, y2), hi = std::max(y1, y2);
            const bool covers = b > 0.0 && std::min(hi, std::max(ny1, ny2)) > std::max(lo, std::min(ny1, ny2)) + 1e-6;
            const double gap = 0.1 * v.u, l = covers ? v.xm - b / 2.0 - gap : X, r = covers ? v.xm + b / 2.0 + gap : X;
            Plot_Rectangle_Shape(0.0, y1, std::max(l, 0.0), y2, st.flange_slot, st.flange_fill_index, 0, black());
            Plot_Coloured_Line(0.0, y1, std::max(l, 0.0), y1, black(), 2);
            Plot_Coloured_Line(0.0, y2, std::max(l, 0.0), y2, black(), 2);
            if (r < X) {
                Plot_Rectangle_Shape(r, y1, X, y2, st.flange_slot, st.flange_fill_index, 0, black());
                Plot_Coloured_Line(r, y1, X, y1, black(), 2);
                Plot_Coloured_Line(r, y2, X, y2, black(), 2);
            }
        };
        int cut_top = 0, cut_bottom = 0; // a notch cuts that flange away
        Get_Gelenkanschl_Cut_Notches(&v.rec->model, v.s, &cut_top, &cut_bottom);
        const bool section = !is_hollow(*v.s) && nt.h > 0.0;
        strip(v.ht1, v.ht1 + ht.t_fo, v.yn, v.yn + nt.t_fo, section && !cut_top ? nt.b_fo : 0.0);
        strip(v.ht2, v.ht2 - ht.t_fu, v.yn + nt.h, v.yn + nt.h - nt.t_fu, section && !cut_bottom ? nt.b_fu : 0.0);
        bc_name(v, ht, 0.2 * v.u, v.ht1 + ht.t_fo + 0.1 * v.u, V_TOP, H_LEFT);
        break;
    }
    }
}

// The plate's label, two rows 0.4 cm apart standing on y (the plate's lower
// end: the marks of the welds hang below it), left-aligned at x.
void bc_plate_label(const ViewBC &v, double x, double y, double a, double b, double c)
{
    char size[96];
    snprintf(size, sizeof size, "%.0lfx%.0lfx%.0lf", a, b, c);
    bc_text(v, x, y - 0.45 * v.u, V_BOTTOM, H_LEFT, "Blech");
    bc_text(v, x, y - 0.05 * v.u, V_BOTTOM, H_LEFT, size);
}

// The connecting part of B-B (C-C); an end plate's weld labels' boxes into
// *weld_labels.
void bc_connector(const ViewBC &v, std::vector<BoxBC> *weld_labels)
{
    const GelenkanschlPlotStyle &st = Gelenkanschl_Plot_Style;
    const GelenkanschlSide &s = *v.s;
    const SteelProfile &nt = s.nt_profile;
    const SteelProfile &cl = s.cleat_profile;
    bool hollow = is_hollow(s);
    double xm = v.xm, y1 = v.y1, y2 = v.y2, tw = nt.t_w / 2.0, u = v.u;
    switch (v.rec->model.kind) {
    case GELENKANSCHL_FIN_PLATE: {
        const PlateRecord &fp = s.fin_plate;
        double r = std::floor(s.a_w * SQRT2), xp, xq, rp, rq;
        if (hollow) {
            xp = xm + fp.t / 2.0;
            xq = xm - fp.t / 2.0;
            rp = r;
            rq = -r;
        } else if (v.index == 1) {
            xp = xm + tw + fp.t;
            xq = xm + tw;
            rp = r;
            rq = -r;
        } else {
            xp = xm - tw - fp.t;
            xq = xm - tw;
            rp = -r;
            rq = r;
        }
        Plot_Rectangle_Shape(xp, y1, xp + rp, y2, st.weld_slot, st.weld_fill_index, 1, st.weld_slot);
        Plot_Rectangle_Shape(xq, y2, xq + rq, y1, st.weld_slot, st.weld_fill_index, 1, st.weld_slot);
        Plot_Rectangle_Shape(xp, y1, xq, y1 - r, st.weld_slot, st.weld_fill_index, 1, st.weld_slot);
        Plot_Rectangle_Shape(xp, y2, xq, y2 + r, st.weld_slot, st.weld_fill_index, 1, st.weld_slot);
        bc_weld(v, xq, y1, s.a_w, 1, false);
        if (!hollow)
            Plot_Rectangle_Shape(xq, y1, xp, y2, st.plate_slot, st.plate_fill_index, 2, black());
        break;
    }
    case GELENKANSCHL_CLEATS_WELDED:
    case GELENKANSCHL_CLEATS_BOLTED:
        if (hollow) {
            double b = cl.b_fo / 2.0;
            double px[4] = {xm + b, xm + b, xm - b, xm - b}, py[4] = {y1, y2, y2, y1};
            Plot_Polygon_Shape(4, px, py, st.plate_slot, st.plate_fill_index, 1, black());
            break;
        }
        for (int k = 0; k < 2; ++k) {
            double sg = k == 0 ? 1.0 : -1.0;
            double px[4] = {xm + sg * tw, xm + sg * tw, xm + sg * (tw + cl.b_fo), xm + sg * (tw + cl.b_fo)};
            double py[4] = {y1, y2, y2, y1};
            Plot_Polygon_Shape(4, px, py, st.plate_slot, st.plate_fill_index, 1, black());
            Plot_Rectangle_Shape(xm + sg * tw, y1, xm + sg * (tw + cl.t_w), y2, st.flange_slot, st.flange_fill_index,
                                 2, black());
            if (k == 0) // 0.2 cm beside the cleat's lower end, off the beam's flange
                bc_name(v, cl, xm + tw + cl.b_fo + 0.2 * u, y2, V_BOTTOM, H_LEFT);
        }
        if (v.rec->model.kind == GELENKANSCHL_CLEATS_WELDED) {
            bc_weld(v, xm + tw, y1, s.a_w, 0, true);
            bc_weld(v, xm + tw, y2, s.a_w, 3, true);
            bc_weld(v, xm - tw, y1, s.a_w, 1, true);
            bc_weld(v, xm - tw, y2, s.a_w, 2, true);
        }
        break;
    case GELENKANSCHL_END_PLATE: {
        const PlateRecord &ep = s.end_plate;
        double b = ep.b / 2.0;
        double px[4] = {xm + b, xm + b, xm - b, xm - b}, py[4] = {y1, y2, y2, y1};
        Plot_Polygon_Shape(4, px, py, st.plate_slot, st.plate_fill_index, 2, black());
        // the plate's label follows the bolts' numbers (bc_end_plate_label)
        double eo = s.notch_top && s.e_o > 0.01 && s.a_o > 0.01 ? s.e_o : 0.0;
        double eu = s.notch_bottom && s.e_u > 0.01 && s.a_u > 0.01 ? s.e_u : 0.0;
        double A = std::max(nt.t_fo, eo), B = std::max(nt.t_fu, eu);
        double yw = v.yn + std::max(A, s.ue_o);
        double L = ep.l - std::max(0.0, A - s.ue_o) - std::max(0.0, B - s.ue_u);
        double g = s.a_w * SQRT2;
        for (int k = 0; k < 2; ++k) {
            double sg = k == 0 ? 1.0 : -1.0;
            double wx[4] = {xm + sg * tw, xm + sg * tw, xm + sg * (tw + g), xm + sg * (tw + g)};
            double wy[4] = {yw, yw + L, yw + L, yw};
            Plot_Polygon_Shape(4, wx, wy, st.weld_slot, st.weld_fill_index, 1, st.weld_slot);
            // the marks at the welds' lower ends, pointing down and outwards:
            // clear of the bolts, their numbers and each other
            BoxBC box{};
            bc_end_plate_weld(v, xm + sg * (tw + g), yw + L, k == 0 ? 3 : 2, &box);
            weld_labels->push_back(box);
        }
        break;
    }
    default: break;
    }
    spf_pen(0);
}

// The end plate's label 0.2 cm beside the plate, its lower row under the
// plate's lower end; where a bolt's number stands there beyond the plate's
// edge, the label moves right past it.
void bc_end_plate_label(const ViewBC &v, const std::vector<BoxBC> &numbers)
{
    const PlateRecord &ep = v.s->end_plate;
    char size[96];
    snprintf(size, sizeof size, "%.0lfx%.0lfx%.0lf", ep.l, ep.b, ep.t);
    double x = v.xm + ep.b / 2.0 + 0.2 * v.u;
    for (bool moved = true; moved;) {
        moved = false;
        BoxBC label[2] = {bc_text_box(x, v.y2 - 0.45 * v.u, V_BOTTOM, H_LEFT, "Blech", v.u),
                          bc_text_box(x, v.y2 - 0.05 * v.u, V_BOTTOM, H_LEFT, size, v.u)};
        for (const BoxBC &n : numbers)
            for (const BoxBC &l : label)
                if (!moved && n.x2 > x - 0.1 * v.u &&
                    BoxBC{l.x1 - 0.1 * v.u, l.y1 - 0.05 * v.u, l.x2, l.y2 + 0.05 * v.u}.meets(n)) {
                    x = n.x2 + 0.15 * v.u;
                    moved = true;
                }
    }
    bc_plate_label(v, x, v.y2, ep.l, ep.b, ep.t);
}

// The rows of a bolt line: the first at e, then one per pitch; at most the
// pitches the record holds.
int bolt_row_count(int n)
{
    return std::clamp(n, 0, GELENKANSCHL_MAX_PITCHES + 1);
}

// The ends of the bolts at the secondary beam (cleats and fin plates) in
// B-B (C-C): *x1 on the right, *x2 on the left of the web; the cleats'
// legs on both sides, the fin plate right in C-C and left in B-B.
void bc_bolt_ends(const ViewBC &v, double *x1, double *x2)
{
    const GelenkanschlSide &s = *v.s;
    const double tw = s.nt_profile.t_w / 2.0, xm = v.xm;
    if (v.rec->model.kind == GELENKANSCHL_CLEATS_BOLTED) {
        *x1 = xm + tw + s.cleat_profile.t_w;
        *x2 = xm - tw - s.cleat_profile.t_w;
    } else if (v.index == 1) {
        *x1 = xm + tw + s.fin_plate.t;
        *x2 = xm - tw;
    } else {
        *x1 = xm + tw;
        *x2 = xm - tw - s.fin_plate.t;
    }
}

// The place of the label "R<row>" of the bolt rows at the secondary beam
// (cleats and fin plates): beyond the cleats' outer legs (or the bolts'
// nuts) at each row's height, right-aligned in B-B, left-aligned in C-C;
// the anchor's x, and its alignment in *ha.
double bc_row_label_x(const ViewBC &v, int *ha)
{
    const GelenkanschlSide &s = *v.s;
    const SteelProfile &cl = s.cleat_profile;
    const FastenerRecord &f = s.nt_fastener;
    const bool cleats = v.rec->model.kind == GELENKANSCHL_CLEATS_BOLTED, c_c = v.index == 1;
    double x1, x2;
    bc_bolt_ends(v, &x1, &x2);
    double reach = cleats ? std::max(2.0 * f.tk, cl.b_fo - cl.t_w + 0.2 * v.u) : 2.0 * f.tk;
    // cleats bolted to the main beam: room beside the outer leg for the
    // numbers of its bolts at their height, so that the label stands
    // beyond them and a number never stands halfway to the next row
    if (cleats && s.ht_n_z > 0) {
        const int bolts = bolt_row_count(s.ht_n_z) * std::clamp(s.ht_n_x, 0, 4);
        reach += 0.9 * GELENKANSCHL_TEXT_HEIGHT * (bolts >= 10 ? 2 : 1) * v.u + 0.1 * v.u;
    }
    *ha = c_c ? H_LEFT : H_RIGHT;
    return c_c ? x1 + reach : x2 - reach;
}

// What a bolt's number at the main beam must keep clear of in B-B (C-C):
// the edges of the connecting part, the secondary beam's section (its web
// with the root fillets, its flanges), the end plate's welds and their
// marks' labels, the washers of the bolts (xs, ys), and the bolts at the
// secondary beam with their rows' labels.
ObstaclesBC bc_obstacles(const ViewBC &v, const double xs[], const double ys[], int bolts,
                         const std::vector<BoxBC> &labels)
{
    const GelenkanschlSide &s = *v.s;
    const SteelProfile &nt = s.nt_profile;
    ObstaclesBC o;
    double xm = v.xm, tw = nt.t_w / 2.0, e = 0.05 * v.u; // an edge: a band of 0.1 cm
    auto edges = [&](double x1, double y1, double x2, double y2) {
        o.add(x1 - e, y1 - e, x2 + e, y1 + e);
        o.add(x1 - e, y2 - e, x2 + e, y2 + e);
        o.add(x1 - e, y1 - e, x1 + e, y2 + e);
        o.add(x2 - e, y1 - e, x2 + e, y2 + e);
    };
    if (v.rec->model.kind == GELENKANSCHL_END_PLATE) {
        edges(xm - s.end_plate.b / 2.0, v.y1, xm + s.end_plate.b / 2.0, v.y2);
    } else if (!is_hollow(s)) {
        const SteelProfile &cl = s.cleat_profile;
        edges(xm + tw, v.y1, xm + tw + cl.b_fo, v.y2);
        edges(xm - tw - cl.b_fo, v.y1, xm - tw, v.y2);
        edges(xm + tw, v.y1, xm + tw + cl.t_w, v.y2);
        edges(xm - tw - cl.t_w, v.y1, xm - tw, v.y2);
    }
    if (!is_hollow(s)) {
        double ro = 0.0, ru = 0.0;
        Get_Profile_Fillets(&nt, &ro, &ru, nullptr);
        double yb = v.yn + nt.h, r = std::max(ro, ru);
        o.add(xm - tw - r - e, v.yn, xm + tw + r + e, yb);
        o.add(xm - nt.b_fo / 2.0 - e, v.yn - e, xm + nt.b_fo / 2.0 + e, v.yn + nt.t_fo + e);
        o.add(xm - nt.b_fu / 2.0 - e, yb - nt.t_fu - e, xm + nt.b_fu / 2.0 + e, yb + e);
        if (v.rec->model.kind == GELENKANSCHL_END_PLATE) { // the welds beside the web
            double g = s.a_w * SQRT2;
            o.add(xm - tw - g - e, v.y1, xm + tw + g + e, v.y2);
        }
    }
    for (const BoxBC &l : labels) // the weld marks' labels
        o.add(l.x1 - e, l.y1 - e, l.x2 + e, l.y2 + e);
    double r = s.ht_fastener.dp / 2.0 + e;
    for (int i = 0; i < bolts; ++i)
        o.add_disc(xs[i], ys[i], r);
    // the bolts at the secondary beam and their rows' labels, drawn later,
    // so that no bolt's number stands under a bolt's head or nut (narrow
    // cleats) or under a label ("R6" over "12")
    if (!is_hollow(s) &&
        (v.rec->model.kind == GELENKANSCHL_CLEATS_BOLTED || v.rec->model.kind == GELENKANSCHL_FIN_PLATE)) {
        int ha = H_RIGHT;
        const double x = bc_row_label_x(v, &ha);
        const FastenerRecord &f = s.nt_fastener;
        double x1 = 0.0, x2 = 0.0; // the bolt as bc_inside draws it: the head beyond x2 (B-B) or x1 (C-C)
        bc_bolt_ends(v, &x1, &x2);
        const double head = (f.washers == 2 ? f.tp : 0.0) + f.tk, nut = f.tp + 1.5 * f.tm;
        const double lo = v.index == 1 ? x2 - nut : x2 - head, hi = v.index == 1 ? x1 + head : x1 + nut;
        const double half = std::max({f.e, f.dp, f.d}) / 2.0;
        double y = v.y1 + s.nt_e_z0;
        for (int row = 0; row < bolt_row_count(s.nt_n_z); ++row) {
            if (row > 0)
                y += s.nt_p_z[row - 1];
            char label[16];
            snprintf(label, sizeof label, "R%d", row + 1);
            const BoxBC b = bc_text_box(x, y, V_MIDDLE, ha, label, v.u);
            o.add(b.x1 - e, b.y1, b.x2 + e, b.y2);
            o.add(lo - e, y - half - e, hi + e, y + half + e);
        }
    }
    return o;
}

// A bolt's number beside its washer, at its height: on the side asked for
// where it stands clear of the obstacles, else on the other side, else
// beyond the part's outer edge x_out on the bolt's side; then at one of its
// corners (the outer ones first), beyond the outer edge a little above or
// below it, and only last right below or above the bolt, where it would
// stand halfway to the next row and read as that row's as well; else on
// the side asked for. An end plate's numbers (at_height false) take below
// and above before the corners and the outer edge, as its label expects.
// The number's box joins the obstacles; returns it.
BoxBC bc_number(int number, double x, double y, double r, double u, bool right, double x_out, ObstaclesBC &o,
                bool at_height = true)
{
    char text[16];
    snprintf(text, sizeof text, "%d", number);
    double w = 0.9 * GELENKANSCHL_TEXT_HEIGHT * (double)strlen(text) * u, h = GELENKANSCHL_TEXT_HEIGHT * u;
    double g = 0.1 * u, side = right ? 1.0 : -1.0;
    double c = 0.7071 * r + 0.5 * g; // a corner: 45 degrees round the washer
    int out = right ? H_LEFT : H_RIGHT, in = right ? H_RIGHT : H_LEFT;
    struct Place {
        double x, y;
        int v, hz;
        BoxBC box;
    } places[11] = {
        {x + side * (r + g), y, V_MIDDLE, out, {}},
        {x - side * (r + g), y, V_MIDDLE, in, {}},
        {x_out, y, V_MIDDLE, x_out > x ? H_LEFT : H_RIGHT, {}},
        {x + side * c, y + c, V_TOP, out, {}},
        {x + side * c, y - c, V_BOTTOM, out, {}},
        {x - side * c, y + c, V_TOP, in, {}},
        {x - side * c, y - c, V_BOTTOM, in, {}},
        {x_out, y - 0.35 * u, V_MIDDLE, x_out > x ? H_LEFT : H_RIGHT, {}},
        {x_out, y + 0.35 * u, V_MIDDLE, x_out > x ? H_LEFT : H_RIGHT, {}},
        {x, y + r + 0.8 * g, V_TOP, H_CENTRE, {}},
        {x, y - r - 0.8 * g, V_BOTTOM, H_CENTRE, {}},
    };
    for (Place &p : places) {
        double x1 = p.hz == H_LEFT ? p.x : p.hz == H_RIGHT ? p.x - w : p.x - w / 2.0;
        double y1 = p.v == V_TOP ? p.y : p.v == V_BOTTOM ? p.y - h : p.y - h / 2.0;
        p.box = {x1, y1, x1 + w, y1 + h};
    }
    // an end plate's numbers keep the order of before: beside, on the other
    // side, below or above, at the corners, then beyond the edge
    static const int plate_order[11] = {0, 1, 9, 10, 3, 4, 5, 6, 2, 7, 8};
    const Place *at = &places[0];
    for (int k = 0; k < 11; ++k) {
        const Place &p = places[at_height ? k : plate_order[k]];
        if (!o.meets(p.box)) {
            at = &p;
            break;
        }
    }
    o.add(at->box.x1, at->box.y1, at->box.x2, at->box.y2);
    bc_gap(at->box, u);
    Set_Plot_Colour_Slot(Plot_Colour_Table.green);
    Plot_Aligned_Text(at->x, at->y, at->v, at->hz, "%s", text);
    Set_Plot_Colour_Slot(black());
    return at->box;
}

void bc_ht_bolts(const ViewBC &v, const std::vector<BoxBC> &labels, std::vector<BoxBC> &numbers)
{
    const GelenkanschlPlotStyle &st = Gelenkanschl_Plot_Style;
    const GelenkanschlSide &s = *v.s;
    const FastenerRecord &f = s.ht_fastener;
    int kind = v.rec->model.kind, rows = bolt_row_count(s.ht_n_z);
    double g = v.w - s.ht_e_x0, px = s.ht_p_x, xm = v.xm;
    double y = v.y1 + s.ht_e_z0;
    // every bolt first, then the numbers clear of all of them
    double bx[4 * (GELENKANSCHL_MAX_PITCHES + 1)], by[4 * (GELENKANSCHL_MAX_PITCHES + 1)];
    bool bright[4 * (GELENKANSCHL_MAX_PITCHES + 1)];
    int count = 0;
    for (int row = 0; row < rows; ++row) {
        if (row > 0)
            y += s.ht_p_z[row - 1];
        double xs[4];
        bool right[4];
        int n = 0;
        if (kind == GELENKANSCHL_END_PLATE) {
            double four[4] = {xm + g, xm + g - px, xm - g + px, xm - g}, two[2] = {xm + g, xm - g};
            int count = std::clamp(s.ht_n_x, 0, s.ht_n_x > 2 ? 4 : 2);
            for (int i = 0; i < count; ++i) {
                xs[n] = s.ht_n_x > 2 ? four[i] : two[i];
                right[n++] = true;
            }
        } else {
            int pairs = std::clamp(s.ht_n_x / 2, 0, 2);
            for (int p = 0; p < pairs; ++p) {
                double d = p == 0 ? 0.0 : px;
                xs[n] = xm + g - d;
                right[n++] = true;
                xs[n] = xm - g + d;
                right[n++] = false;
            }
        }
        for (int i = 0; i < n; ++i) {
            Plot_Bolt_Top_View(xs[i], y, f.d / 2.0, f.e / 2.0, f.dp / 2.0, st.bolt_slot, st.bolt_fill_index, black(),
                               1);
            bx[count] = xs[i];
            by[count] = y;
            bright[count++] = right[i];
        }
    }
    ObstaclesBC o = bc_obstacles(v, bx, by, count, labels);
    // the numbers in turn, each clear of those before it
    for (int i = 0; i < count; ++i) {
        double x_out = v.xm + (bx[i] < v.xm ? -1.0 : 1.0) * (v.w + 0.1 * v.u);
        numbers.push_back(bc_number(i + 1, bx[i], by[i], f.dp / 2.0, v.u, bright[i], x_out, o,
                                    kind != GELENKANSCHL_END_PLATE));
    }
}

// n points of a quarter arc about (cx, cy) from angle a0 to a1 (radians, y
// down), appended at n.
int bc_arc(double x[], double y[], int n, double cx, double cy, double r, double a0, double a1)
{
    for (int i = 0; i <= 4; ++i) {
        double a = a0 + (a1 - a0) * i / 4.0;
        x[n] = cx + r * cos(a);
        y[n++] = cy + r * sin(a);
    }
    return n;
}

// The secondary beam's section where the cut passes through a notch: the web
// ends at the notch's depth there and that flange is gone; the kept flanges
// join the web with their root fillets. Returns the web's top edge.
double bc_cut_section(const ViewBC &v, bool top, bool bottom)
{
    const GelenkanschlPlotStyle &st = Gelenkanschl_Plot_Style;
    const GelenkanschlSide &s = *v.s;
    const SteelProfile &nt = s.nt_profile;
    double ro = 0.0, ru = 0.0;
    Get_Profile_Fillets(&nt, &ro, &ru, nullptr);
    double xm = v.xm, tw = nt.t_w / 2.0, yn = v.yn, yb = yn + nt.h;
    double ytop = top ? yn + s.e_o : yn, ybot = bottom ? yb - s.e_u : yb;
    double x[32], y[32];
    int n = 0;
    auto add = [&](double px, double py) {
        x[n] = px;
        y[n++] = py;
    };
    if (top) {
        add(xm - tw, ytop);
        add(xm + tw, ytop);
    } else {
        add(xm - nt.b_fo / 2.0, yn);
        add(xm + nt.b_fo / 2.0, yn);
        add(xm + nt.b_fo / 2.0, yn + nt.t_fo);
        n = bc_arc(x, y, n, xm + tw + ro, yn + nt.t_fo + ro, ro, -HALF_PI, -PI);
    }
    if (bottom) {
        add(xm + tw, ybot);
        add(xm - tw, ybot);
    } else {
        n = bc_arc(x, y, n, xm + tw + ru, yb - nt.t_fu - ru, ru, PI, HALF_PI);
        add(xm + nt.b_fu / 2.0, yb - nt.t_fu);
        add(xm + nt.b_fu / 2.0, yb);
        add(xm - nt.b_fu / 2.0, yb);
        add(xm - nt.b_fu / 2.0, yb - nt.t_fu);
        n = bc_arc(x, y, n, xm - tw - ru, yb - nt.t_fu - ru, ru, HALF_PI, 0.0);
    }
    if (!top) {
        n = bc_arc(x, y, n, xm - tw - ro, yn + nt.t_fo + ro, ro, 0.0, -HALF_PI);
        add(xm - nt.b_fo / 2.0, yn + nt.t_fo);
    }
    Plot_Polygon_Shape(n, x, y, st.flange_slot, Plot_Colour_Table.fill_index_34, 0, black());
    return ytop;
}

void bc_nt_section(const ViewBC &v)
{
    const GelenkanschlPlotStyle &st = Gelenkanschl_Plot_Style;
    const SteelProfile &nt = v.s->nt_profile;
    int top = 0, bottom = 0;
    Get_Gelenkanschl_Cut_Notches(&v.rec->model, v.s, &top, &bottom);
    if (top || bottom) {
        double ytop = bc_cut_section(v, top != 0, bottom != 0);
        // beside the web's upper end, clear of the main beam's flange
        if (top)
            bc_name(v, nt, v.xm + nt.t_w / 2.0 + 0.2 * v.u, ytop, V_TOP, H_LEFT);
        else
            bc_name(v, nt, v.xm, ytop - 0.1 * v.u, V_BOTTOM, H_CENTRE);
        return;
    }
    Plot_Gelenkanschl_Profile_Section(&nt, nt.type == PROFILE_FLAT ? v.xm - nt.t_w / 2.0 : v.xm, v.yn, v.u,
                                      st.flange_slot, 0.0, 0, 0, 1);
    if (is_hollow(*v.s))
        bc_name(v, nt, v.xm + nt.h / 4.0, v.yn + nt.h / 4.0, V_TOP, H_LEFT);
    else
        bc_name(v, nt, v.xm, v.yn - 0.1 * v.u, V_BOTTOM, H_CENTRE);
}

void bc_inside(const ViewBC &v)
{
    const GelenkanschlPlotStyle &st = Gelenkanschl_Plot_Style;
    const GelenkanschlSide &s = *v.s;
    const SteelProfile &nt = s.nt_profile;
    const SteelProfile &cl = s.cleat_profile;
    const PlateRecord &fp = s.fin_plate;
    int kind = v.rec->model.kind;
    double xm = v.xm, y1 = v.y1, y2 = v.y2, tw = nt.t_w / 2.0, u = v.u, xd = -0.6 * u;
    if (is_hollow(s)) {
        if (kind == GELENKANSCHL_CLEATS_WELDED || kind == GELENKANSCHL_CLEATS_BOLTED) {
            Plot_Rectangle_Shape(xm + tw, y1, xm - tw, y2, st.plate_slot, st.plate_fill_index, 1, black());
            bc_name(v, cl, xm, y1, V_TOP, H_CENTRE);
        } else if (kind == GELENKANSCHL_FIN_PLATE) {
            Plot_Rectangle_Shape(xm - fp.t / 2.0, y1, xm + fp.t / 2.0, y2, st.plate_slot, st.plate_fill_index, 1,
                                 black());
            bc_plate_label(v, xm + fp.t / 2.0 + 0.2 * u, y2, fp.b, fp.l, fp.t);
        }
        Set_Plot_Colour_Slot(black());
        (void)Plot_Length_Dimension(xd, y1, xd, y2, 0.1, 0);
        return;
    }
    if (kind == GELENKANSCHL_CLEATS_BOLTED || kind == GELENKANSCHL_FIN_PLATE) {
        const FastenerRecord &f = s.nt_fastener;
        bool cleats = kind == GELENKANSCHL_CLEATS_BOLTED, c_c = v.index == 1;
        double x1, x2;
        bc_bolt_ends(v, &x1, &x2);
        bool slotted = f.hole_type == HOLE_OVERSIZE || f.hole_type == HOLE_SHORT_SLOT_PAR ||
                       f.hole_type == HOLE_LONG_SLOT_PAR;
        double half = (f.d + f.hole_extra + (f.hole_type == HOLE_OVERSIZE ? 0.0 : f.dd)) / 2.0;
        int rows = bolt_row_count(s.nt_n_z);
        // the rows' labels beyond the cleats' outer legs, clear of the bolts
        // at the main beam, whose numbers keep clear of them
        int ha = H_RIGHT;
        const double at = bc_row_label_x(v, &ha);
        double y = y1 + s.nt_e_z0;
        for (int row = 0; row < rows; ++row) {
            if (row > 0)
                y += s.nt_p_z[row - 1];
            if (slotted) {
                double first = c_c ? 1.0 : -1.0;
                double t = cleats ? cl.t_w : fp.t;
                for (int k = 0; k < (cleats ? 2 : 1); ++k) {
                    double sg = k == 0 ? first : -first;
                    Plot_Rectangle_Shape(xm + sg * tw, y - half, xm + sg * (tw + t), y + half,
                                         Plot_Colour_Table.white, 0, 2, black());
                }
            }
            Plot_Gelenkanschl_Bolt_Side(&f, x1, y, x2, y, c_c ? 0 : 2);
            Set_Plot_Colour_Slot(black());
            char label[16];
            snprintf(label, sizeof label, "R%d", row + 1);
            bc_text(v, at, y, V_MIDDLE, ha, label);
        }
    }
    Set_Plot_Colour_Slot(black());
    if (kind == GELENKANSCHL_SEATED) {
        // no part to place: the notches' depths and the web between them
        int top = 0, bottom = 0;
        Get_Gelenkanschl_Cut_Notches(&v.rec->model, &s, &top, &bottom);
        double yb = v.yn + nt.h, levels[4] = {v.yn, top ? v.yn + s.e_o : v.yn, bottom ? yb - s.e_u : yb, yb};
        int first = -1, last = -1;
        for (int i = 0; i < 3; ++i)
            if (levels[i + 1] - levels[i] > 0.1) {
                first = first < 0 ? i : first;
                last = i;
            }
        for (int i = 0; i < 3; ++i)
            if (levels[i + 1] - levels[i] > 0.1)
                (void)Plot_Length_Dimension(xd, levels[i], xd, levels[i + 1], 0.1,
                                            i == first && first != last  ? -2
                                            : i == last && first != last ? 2
                                                                         : 0);
        return;
    }
    if (s.ue_o > 0.0)
        (void)Plot_Length_Dimension(xd, v.yn, xd, y1, 0.1, -2);
    (void)Plot_Length_Dimension(xd, y1, xd, y2, 0.1, 0);
    if (s.ue_u > 0.0)
        (void)Plot_Length_Dimension(xd, y2, xd, v.yn + nt.h, 0.1, 2);
}

void bc_row_dimensions(const ViewBC &v)
{
    const GelenkanschlSide &s = *v.s;
    int rows = bolt_row_count(s.ht_n_z);
    if (rows < 1)
        return;
    double xd = -1.2 * v.u, y = v.y1 + s.ht_e_z0;
    Set_Plot_Colour_Slot(black());
    (void)Plot_Length_Dimension(xd, v.y1, xd, y, 0.1, -2);
    for (int row = 1; row < rows; ++row) {
        (void)Plot_Length_Dimension(xd, y, xd, y + s.ht_p_z[row - 1], 0.1, 0);
        y += s.ht_p_z[row - 1];
    }
    (void)Plot_Length_Dimension(xd, y, xd, v.y2, 0.1, 2);
}

void bc_width_dimensions(const ViewBC &v)
{
    const GelenkanschlSide &s = *v.s;
    double xm = v.xm, u = v.u, yd = v.Z + 0.6 * u, e = s.ht_e_x0, p = s.ht_p_x;
    bool four = s.ht_n_x > 2, hollow = is_hollow(s);
    Set_Plot_Colour_Slot(black());
    switch (v.rec->model.kind) {
    case GELENKANSCHL_CLEATS_WELDED:
    case GELENKANSCHL_CLEATS_BOLTED: {
        double tw = s.nt_profile.t_w / 2.0, w = v.w;
        (void)Plot_Length_Dimension(xm - tw, yd, xm - w, yd, 0.1, 2);
        double x = xm + w - e;
        (void)Plot_Length_Dimension(xm + w, yd, x, yd, 0.1, -2);
        if (four) {
            (void)Plot_Length_Dimension(x, yd, x - p, yd, 0.1, 0);
            x -= p;
        }
        (void)Plot_Length_Dimension(x, yd, xm + tw, yd, 0.1, 0);
        break;
    }
    case GELENKANSCHL_END_PLATE: {
        double b = s.end_plate.b / 2.0;
        (void)Plot_Length_Dimension(xm + b, -0.6 * u, xm - b, -0.6 * u, 0.1, 2);
        double x = xm + b - e;
        (void)Plot_Length_Dimension(xm + b, yd, x, yd, 0.1, -2);
        if (four) {
            (void)Plot_Length_Dimension(x, yd, x - p, yd, 0.1, 0);
            x -= p;
            (void)Plot_Length_Dimension(x, yd, xm - b + e + p, yd, 0.1, 0);
            x = xm - b + e + p;
        }
        (void)Plot_Length_Dimension(x, yd, xm - b + e, yd, 0.1, 0);
        (void)Plot_Length_Dimension(xm - b + e, yd, xm - b, yd, 0.1, 2);
        break;
    }
    case GELENKANSCHL_FIN_PLATE: {
        double t = s.fin_plate.t, tw = s.nt_profile.t_w / 2.0;
        if (hollow) {
            (void)Plot_Length_Dimension(xm + t / 2.0, yd, xm - t / 2.0, yd, 0.1, 2);
        } else if (v.index == 1) {
            (void)Plot_Length_Dimension(xm + tw + t, yd, xm + tw, yd, 0.1, -2);
            (void)Plot_Length_Dimension(xm + tw, yd, xm - tw, yd, 0.1, 2);
        } else {
            (void)Plot_Length_Dimension(xm - tw, yd, xm - tw - t, yd, 0.1, 2);
            (void)Plot_Length_Dimension(xm + tw, yd, xm - tw, yd, 0.1, -2);
        }
        break;
    }
    default: break;
    }
}

// The width a view needs for the labels beside the connecting parts (the
// plate's size, the cleat's name), at u mm per cm.
double bc_label_width(const GelenkanschlModel &md, double u)
{
    double need = 0.0;
    const double per_char = 0.9 * GELENKANSCHL_TEXT_HEIGHT * u;
    for (const GelenkanschlSide &s : md.side) {
        if (!s.present)
            continue;
        char text[96] = "";
        double from = 0.0;
        if (md.kind == GELENKANSCHL_END_PLATE) {
            snprintf(text, sizeof text, "%.0lfx%.0lfx%.0lf", s.end_plate.l, s.end_plate.b, s.end_plate.t);
            from = s.end_plate.b / 2.0;
        } else if (md.kind == GELENKANSCHL_FIN_PLATE && is_hollow(s)) {
            snprintf(text, sizeof text, "%.0lfx%.0lfx%.0lf", s.fin_plate.b, s.fin_plate.l, s.fin_plate.t);
            from = s.fin_plate.t / 2.0;
        } else if ((md.kind == GELENKANSCHL_CLEATS_WELDED || md.kind == GELENKANSCHL_CLEATS_BOLTED) && !is_hollow(s)) {
            snprintf(text, sizeof text, "%s", bc_profile_name(s.cleat_profile).c_str());
            from = s.nt_profile.t_w / 2.0 + s.cleat_profile.b_fo;
        }
        if (text[0] != '\0')
            need = std::max(need, 2.0 * (from + 0.3 * u + per_char * (double)strlen(text)));
        // the secondary beam's name beside its web where the cut takes its
        // top flange
        int top = 0, bottom = 0;
        Get_Gelenkanschl_Cut_Notches(&md, &s, &top, &bottom);
        const std::string nt = bc_profile_name(s.nt_profile);
        if (top && !nt.empty())
            need = std::max(need, 2.0 * (s.nt_profile.t_w / 2.0 + 0.5 * u + per_char * (double)nt.size()));
    }
    return need;
}

// A main beam the connection does not name is drawn schematically. Where
// its flange strip would lie on a flange of the secondary beam's section (a
// beam drawn as high as the one it carries), it is drawn deeper by what this
// returns (mm above and below, at u mm per cm): its flanges then stand clear
// of the secondary beam's, 0.45 cm above it (its name stands there) and
// 0.2 cm below it. A main beam of the library keeps its own height.
void bc_schematic_depth(const GelenkanschlModel &md, double yh, double u, double *top, double *bottom)
{
    *top = *bottom = 0.0;
    if (!md.required_thickness_mode || md.ht_support != GELENKANSCHL_HT_WEB)
        return;
    const SteelProfile &ht = md.ht_profile;
    for (const GelenkanschlSide &s : md.side) {
        const SteelProfile &nt = s.nt_profile;
        if (!s.present || is_hollow(s) || !(nt.h > 0.0))
            continue;
        int cut_top = 0, cut_bottom = 0;
        Get_Gelenkanschl_Cut_Notches(&md, &s, &cut_top, &cut_bottom);
        double yn = yh + s.h_o, yb = yn + nt.h, hb = yh + ht.h;
        if (!cut_top && yn < yh + ht.t_fo && yn + nt.t_fo > yh)
            *top = std::max(*top, yh - (yn - 0.45 * u - ht.t_fo));
        if (!cut_bottom && yb > hb - ht.t_fu && yb - nt.t_fu < hb)
            *bottom = std::max(*bottom, yb + 0.2 * u + ht.t_fu - hb);
    }
}

} // namespace

void Plot_Sections_BB_CC_Of_Record(const GelenkanschlRecord *record, FILE *file, int plot_files, double x)
{
    const GelenkanschlPlotStyle &st = Gelenkanschl_Plot_Style;
    if (!record || !file || !(x >= 0.001) || !std::isfinite(x) || !st.cut_lines_bc ||
        !Check_Gelenkanschl_Sketch_Data(record))
        return;
    Set_Gelenkanschl_Plot_Colours();
    double P = 18.0, page_height = 24.0;
    Get_Plot_Page_Size(0, &P, &page_height);
    const GelenkanschlModel &md = record->model;
    const SteelProfile &ht = md.ht_profile;
    int kind = md.kind;
    bool column = md.ht_support == GELENKANSCHL_HT_FLANGE;
    double d_o = 0.0, d_u = 0.0, X = 0.0;
    bool any_e_o = false;
    if (column)
        X = std::max({ht.b_fo, ht.b_fu, 0.0});
    for (const GelenkanschlSide &s : md.side) {
        if (!s.present)
            continue;
        if (!column) {
            d_o = std::min(d_o, s.h_o);
            d_u = std::min(d_u, s.h_u);
        }
        const SteelProfile &nt = s.nt_profile;
        double w = Get_Connector_Half_Width_Y(kind, &s), bn = std::max(nt.b_fo, nt.b_fu);
        double q = std::max(std::max({w, bn / 2.0, nt.h}) / 2.0, w);
        X = std::max(X, column ? 2.0 * q : 4.0 * q);
        any_e_o = any_e_o || s.e_o != 0.0;
    }
    const double Z0 = md.reference_height - d_o - d_u;
    if (!(Z0 >= 1.0) || !(X >= 1.0) || !std::isfinite(Z0) || !std::isfinite(X))
        return;
    double Z = Z0, deeper_top = 0.0, deeper_bottom = 0.0;
    double mx = kind == GELENKANSCHL_FIN_PLATE ? 1.2 : 1.8;
    double mz = kind == GELENKANSCHL_END_PLATE ? 1.2 : 0.6;
    if (st.section_x_offset > 0.1)
        mz = any_e_o ? 1.8 : 1.2;
    // the view is wide enough for the part's label beside the part, inside
    // the main member; at a smaller scale the label takes more of it
    double scale = 1.0 / x, X0 = X;
    for (int pass = 0; pass < 3; ++pass) {
        X = std::max(X0, bc_label_width(md, 1.0 / scale));
        bc_schematic_depth(md, -d_o, 1.0 / scale, &deeper_top, &deeper_bottom);
        Z = Z0 + deeper_top + deeper_bottom;
        double fit = Calc_Drawing_Scale(X, Z, 16.0 - 1.2 - mx, 22.0 - 1.2 - mz, 1);
        scale = std::min(fit, 1.0 / x);
        if (!(scale > 0.0) || !std::isfinite(scale))
            return;
    }
    double u = 1.0 / scale, view_width = mx + 1.2 + X * scale;
    bc_schematic_depth(md, -d_o, u, &deeper_top, &deeper_bottom); // at the scale drawn
    Z = Z0 + deeper_top + deeper_bottom;
    OLI_storeYPosition(file, 1);
    double offset = st.section_x_offset;
    for (int index = 1; index >= 0; --index) {
        const GelenkanschlSide &s = md.side[index];
        if (!s.present)
            continue;
        if (P - view_width <= offset) {
            OLI_setYPositionCM(file, 4, 0.0f);
            OLI_setYPositionCM(file, 1, -0.5f);
            offset = 0.0;
        } else {
            OLI_restoreYPosition(file, 1);
        }
        OLI_setMarginsCM(file, 1, (float)offset, 0.0f);
        offset += view_width + 0.5;
        double x1 = -mx * u, y1 = Z + 1.2 * u, x2 = X + 1.2 * u, y2 = -mz * u;
        bool c_c = index == 1;
        Begin_Gelenkanschl_View(file, x1, y1, x2, y2, scale, plot_files,
                                c_c ? Position_Plot_File_Names.section_c : Position_Plot_File_Names.section_b,
                                c_c ? "C-C" : "B-B");
        Plot_Aligned_Text(x1, y2 + 0.05 * u, V_TOP, H_LEFT, "%s", c_c ? "Schnitt C-C:" : "Schnitt B-B:");
        spf_pen(1);
        ViewBC v{};
        v.rec = record;
        v.s = &s;
        v.index = index;
        v.X = X;
        v.Z = Z;
        v.u = u;
        v.xm = X / 2.0;
        v.yh = deeper_top > 0.0 ? deeper_top - d_o : -d_o;
        v.ht1 = deeper_top > 0.0 ? v.yh - deeper_top : v.yh;
        v.ht2 = v.yh + ht.h + deeper_bottom;
        v.yn = column ? s.h_o : v.yh + s.h_o;
        v.y1 = v.yn + s.ue_o;
        v.y2 = v.y1 + Get_Connector_Length_Z(kind, &s);
        v.w = Get_Connector_Half_Width_Y(kind, &s);
        v.fx1 = x1;
        v.fx2 = x2;
        v.fy1 = y2;
        v.fy2 = y1;
        bc_main_member(v);
        std::vector<BoxBC> weld_labels;
        bc_connector(v, &weld_labels);
        bool bolted_at_ht = kind == GELENKANSCHL_CLEATS_WELDED || kind == GELENKANSCHL_CLEATS_BOLTED ||
                            kind == GELENKANSCHL_END_PLATE;
        std::vector<BoxBC> numbers;
        if (bolted_at_ht && s.ht_n_z > 0)
            bc_ht_bolts(v, weld_labels, numbers);
        if (kind == GELENKANSCHL_END_PLATE)
            bc_end_plate_label(v, numbers);
        bc_nt_section(v);
        bc_inside(v);
        if (bolted_at_ht)
            bc_row_dimensions(v);
        bc_width_dimensions(v);
        End_Gelenkanschl_View();
    }
    OLI_setYPositionCM(file, 1, -0.5f);
}

void Plot_Section_AA(FILE *file, int plot_files, double x)
{
    Plot_Section_AA_Of_Record(Get_Gelenkanschl_Work(), file, plot_files, x);
}

void Plot_Sections_BB_CC(FILE *file, int plot_files, double x)
{
    Plot_Sections_BB_CC_Of_Record(Get_Gelenkanschl_Work(), file, plot_files, x);
}
