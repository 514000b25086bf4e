// Section plots B-B and C-C of a hinged connection: the views, their parts
// and dimensions; the placement of their texts is gelplotlabel.cpp's.
#include "stahl_ec3/gelenkanschl/gelsketch/gelplot.h"
#include "stahl_ec3/gelenkanschl/gelsketch/gelplotint.h"

#include "host/consts.h"
#include "host/hostoli.h"
#include "itools/ioli/iolipldim.h"
#include "itools/ioli/ioliplnum.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/iolipltext.h"
#include "itools/ioli/verdict.h"
#include "material/ctools.h"
#include "material/stprof/stprofgeo.h"
#include "stahl_ec3/gelenkanschl/gelcalc.h"
#include "stahl_ec3/gelenkanschl/gelsketch/gelsketch.h"
#include "stahl_ec3/sketch/plotbolt.h"
#include "stahl_ec3/sketch/plotcol.h"
#include "stahl_ec3/sketch/plotshape.h"
#include "stahl_ec3/sketch/profsketch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace gelplot {
namespace {

// Draws the main member first, so that the connecting part and the secondary beam's section come
// on top of it. A flange support becomes an upright strip over the whole height Z, a plate a band
// over the whole width X, and the rest a web with two flange strips. The edges where the member
// runs out of the view get no line of their own, because it goes on there.
void bc_main_member(const ViewBC &v)
{
    const GelenkanschlPlotStyle &st = Gelenkanschl_Plot_Style;
    const SteelProfile &ht = v.rec->model.ht_profile;
    double X = v.X, yh = v.yh;
    switch (v.rec->model.ht_support) {
    case GELENKANSCHL_HT_FLANGE: {
        // Half the width of the lower flange on each side of xm; the strip is centred on the
        // secondary beam's axis.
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
        // The web spans ht1 to ht2, the drawn edges, and not yh to yh + ht.h: a schematic beam may
        // be drawn deeper than its profile (bc_schematic_depth).
        double px[4] = {0.0, 0.0, X, X}, py[4] = {v.ht1, v.ht2, v.ht2, v.ht1};
        Plot_Polygon_Shape(4, px, py, st.web_slot, st.column_fill_index, 0, black());
        // A flange strip of the main beam that lies where the secondary
        // beam's section has its flange (a beam of the same height flush
        // with it) stops short of that flange, so that both are seen.
        const SteelProfile &nt = v.s->nt_profile;
        // y1 is the flange's outer edge and y2 its inner one, so y1 is the larger for the lower
        // flange; hence lo and hi before the overlap test. With b = 0 nothing can be covered.
        auto strip = [&](double y1, double y2, double ny1, double ny2, double b) {
            const double lo = std::min(y1, y2), hi = std::max(y1, y2);
            const bool covers = b > 0.0 && std::min(hi, std::max(ny1, ny2)) > std::max(lo, std::min(ny1, ny2)) + 1e-6;
            // Uncovered, l and r are both X, which gives one strip over the whole width and no
            // second one. Covered, with xm = 300, b = 200 and u = 50, the left part ends at 195
            // and the right one starts at 405. A flange wider than the view makes l negative,
            // which the clamp to 0 catches.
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
        // A hollow section, or a beam without a height, passes b = 0 below, so the main beam's
        // flanges run through uninterrupted.
        const bool section = !is_hollow(*v.s) && nt.h > 0.0;
        strip(v.ht1, v.ht1 + ht.t_fo, v.yn, v.yn + nt.t_fo, section && !cut_top ? nt.b_fo : 0.0);
        strip(v.ht2, v.ht2 - ht.t_fu, v.yn + nt.h, v.yn + nt.h - nt.t_fu, section && !cut_bottom ? nt.b_fu : 0.0);
        // The name stands on the web, just under the upper flange and at the left edge, away from
        // the connection in the middle.
        bc_name(v, ht, 0.2 * v.u, v.ht1 + ht.t_fo + 0.1 * v.u, V_TOP, H_LEFT);
        break;
    }
    }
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
        // The weld's leg from its throat, rounded down to whole millimetres: a_w = 4 gives 5.66
        // and so 5, a_w = 5 gives 7.
        double r = std::floor(s.a_w * SQRT2), xp, xq, rp, rq;
        // xp and xq are the plate's two faces, rp and rq the weld's leg with the sign that points
        // away from the plate at each face. The plate is centred on a hollow section; otherwise it
        // lies against the web, on the right in C-C (index 1) and on the left in B-B. bc_inside
        // and bc_width_dimensions use the same sides, so a change here has to be made there too.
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
        // Four strips make the weld run round the plate: one along each face from y1 to y2, then
        // one above y1 and one below y2.
        Plot_Rectangle_Shape(xp, y1, xp + rp, y2, st.weld_slot, st.weld_fill_index, 1, st.weld_slot);
        Plot_Rectangle_Shape(xq, y2, xq + rq, y1, st.weld_slot, st.weld_fill_index, 1, st.weld_slot);
        Plot_Rectangle_Shape(xp, y1, xq, y1 - r, st.weld_slot, st.weld_fill_index, 1, st.weld_slot);
        Plot_Rectangle_Shape(xp, y2, xq, y2 + r, st.weld_slot, st.weld_fill_index, 1, st.weld_slot);
        bc_weld(v, xq, y1, s.a_w, 1, false);
        // On a hollow section the plate is left to bc_inside, which runs after the beam's section
        // has been drawn.
        if (!hollow)
            Plot_Rectangle_Shape(xq, y1, xp, y2, st.plate_slot, st.plate_fill_index, 2, black());
        break;
    }
    case GELENKANSCHL_CLEATS_WELDED:
    case GELENKANSCHL_CLEATS_BOLTED:
        // With a hollow section one leg of width b_fo is drawn, centred on xm; the part within the
        // beam and the name follow in bc_inside. The break leaves the switch, so the weld marks
        // below are passed over as well.
        if (hollow) {
            double b = cl.b_fo / 2.0;
            double px[4] = {xm + b, xm + b, xm - b, xm - b}, py[4] = {y1, y2, y2, y1};
            Plot_Polygon_Shape(4, px, py, st.plate_slot, st.plate_fill_index, 1, black());
            break;
        }
        // The right cleat first, then its mirror image on the left. Each is the outstanding leg
        // seen from the front, b_fo wide from the web's face, with the cut leg along the web, t_w
        // thick, drawn over it. Only the right one is named.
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
        // Welded cleats get one weld mark at each of the four corners where they meet the web.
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
        // A and B are the depths at which the straight web begins below the beam's top and ends
        // above its bottom: the flange's thickness, or the notch's depth where that is larger.
        double A = std::max(nt.t_fo, eo), B = std::max(nt.t_fu, eu);
        // The weld starts at the lower of the plate's upper end and the start of the web.
        double yw = v.yn + std::max(A, s.ue_o);
        // The plate's length less what lies beyond the web at either end. With A = 10, ue_o = 5,
        // ep.l = 200 and nothing lost below, the plate runs from 5 to 205 under the beam's top and
        // the weld from 10 to 205, so L = 195.
        double L = ep.l - std::max(0.0, A - s.ue_o) - std::max(0.0, B - s.ue_u);
        // The leg is not rounded here, unlike the fin plate's: a_w = 4 gives 5.66.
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
            // The boxes go back to the caller, which hands them to bc_ht_bolts before the bolts'
            // numbers are placed.
            weld_labels->push_back(box);
        }
        break;
    }
    default: break;
    }
    // Each branch reaches this line, also the kinds that draw nothing, so the pen 1 set by the
    // caller ends here in any case.
    spf_pen(0);
}

// n points of a quarter arc about (cx, cy) from angle a0 to a1 (radians, y
// down), appended at n.
int bc_arc(double x[], double y[], int n, double cx, double cy, double r, double a0, double a1)
{
    // Five points with both ends included, so four chords of 22.5 degrees for a quarter. A radius
    // of 0 puts all five on the corner itself, which keeps the point count the same.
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
    // A cut end moves inwards by the notch's depth: with yn = 0, a height of 300 and e_o = 40 the
    // web runs from 40 to 300.
    double ytop = top ? yn + s.e_o : yn, ybot = bottom ? yb - s.e_u : yb;
    // Room for 32 points. The longest outline, with both flanges kept, takes 28: 14 for each
    // flange with its two fillets. A finer bc_arc needs larger arrays.
    double x[32], y[32];
    int n = 0;
    auto add = [&](double px, double py) {
        x[n] = px;
        y[n++] = py;
    };
    // The outline goes round clockwise on paper: upper edge from left to right, down the right
    // side, lower edge from right to left, up the left side. The points must stay in this order,
    // or the polygon crosses itself.
    if (top) {
        add(xm - tw, ytop);
        add(xm + tw, ytop);
    } else {
        add(xm - nt.b_fo / 2.0, yn);
        add(xm + nt.b_fo / 2.0, yn);
        add(xm + nt.b_fo / 2.0, yn + nt.t_fo);
        // From the flange's underside round to the web's right face. As y points down, -HALF_PI is
        // straight above the centre and -PI to its left.
        n = bc_arc(x, y, n, xm + tw + ro, yn + nt.t_fo + ro, ro, -HALF_PI, -PI);
    }
    if (bottom) {
        add(xm + tw, ybot);
        add(xm - tw, ybot);
    } else {
        // From the web's right face down to the lower flange's upper side; the arc for the left
        // half below runs the other way, back to the web.
        n = bc_arc(x, y, n, xm + tw + ru, yb - nt.t_fu - ru, ru, PI, HALF_PI);
        add(xm + nt.b_fu / 2.0, yb - nt.t_fu);
        add(xm + nt.b_fu / 2.0, yb);
        add(xm - nt.b_fu / 2.0, yb);
        add(xm - nt.b_fu / 2.0, yb - nt.t_fu);
        n = bc_arc(x, y, n, xm - tw - ru, yb - nt.t_fu - ru, ru, HALF_PI, 0.0);
    }
    // The kept upper flange is closed last, up the web's left face and out to the flange's tip;
    // the polygon's closing edge is then that tip's thickness.
    if (!top) {
        n = bc_arc(x, y, n, xm - tw - ro, yn + nt.t_fo + ro, ro, 0.0, -HALF_PI);
        add(xm - nt.b_fo / 2.0, yn + nt.t_fo);
    }
    Plot_Polygon_Shape(n, x, y, st.flange_slot, Plot_Colour_Table.fill_index_34, 0, black());
    return ytop;
}

// Draws the secondary beam's section over the connecting part and puts its name where it stays
// readable. A notch at the cut changes both: the outline then comes from bc_cut_section, and the
// name moves beside the web if the upper flange is gone.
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
    // A flat is given by its left face, half its thickness left of xm; the other profiles are
    // given by xm.
    Plot_Gelenkanschl_Profile_Section(&nt, nt.type == PROFILE_FLAT ? v.xm - nt.t_w / 2.0 : v.xm, v.yn, v.u,
                                      st.flange_slot, 0.0, 0, 0, 1);
    // The name goes inside a hollow section, a quarter of its height in from the axis and from the
    // top; for other profiles it stands 0.1 cm above the upper flange.
    if (is_hollow(*v.s))
        bc_name(v, nt, v.xm + nt.h / 4.0, v.yn + nt.h / 4.0, V_TOP, H_LEFT);
    else
        bc_name(v, nt, v.xm, v.yn - 0.1 * v.u, V_BOTTOM, H_CENTRE);
}

// Draws what must lie over the beam's section, so it has to run after bc_nt_section: the parts in
// a hollow section, or the bolts through the web with their holes and row labels. It ends with the
// inner chain of vertical dimensions, 0.6 cm left of the view.
void bc_inside(const ViewBC &v)
{
    const GelenkanschlPlotStyle &st = Gelenkanschl_Plot_Style;
    const GelenkanschlSide &s = *v.s;
    const SteelProfile &nt = s.nt_profile;
    const SteelProfile &cl = s.cleat_profile;
    const PlateRecord &fp = s.fin_plate;
    int kind = v.rec->model.kind;
    double xm = v.xm, y1 = v.y1, y2 = v.y2, tw = nt.t_w / 2.0, u = v.u, xd = -0.6 * u;
    // A hollow section gets no web bolts and no distances to the beam's edges, only the length of
    // the connecting part.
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
        // Half the height of the drawn hole; dd counts for the slots and not for an oversize hole.
        // With d = 20, hole_extra = 2 and dd = 6 a slot gives 14 and an oversize hole 11.
        double half = (f.d + f.hole_extra + (f.hole_type == HOLE_OVERSIZE ? 0.0 : f.dd)) / 2.0;
        int rows = bolt_row_count(s.nt_n_z);
        // the rows' labels beyond the cleats' outer legs, clear of the bolts
        // at the main beam, whose numbers keep clear of them
        int ha = H_RIGHT;
        const double at = bc_row_label_x(v, &ha);
        // Rows are counted from the part's upper end: y1 = 30, a first distance of 40 and a
        // spacing of 70 put them at 70 and 140. nt_p_z[row - 1] is the spacing above a row, so the
        // first row must not read it.
        double y = y1 + s.nt_e_z0;
        for (int row = 0; row < rows; ++row) {
            if (row > 0)
                y += s.nt_p_z[row - 1];
            if (slotted) {
                // The side of the fin plate, right in C-C and left in B-B as in bc_connector. Its
                // single hole lies there; cleats have one on both sides of the web.
                double first = c_c ? 1.0 : -1.0;
                double t = cleats ? cl.t_w : fp.t;
                for (int k = 0; k < (cleats ? 2 : 1); ++k) {
                    double sg = k == 0 ? first : -first;
                    Plot_Rectangle_Shape(xm + sg * tw, y - half, xm + sg * (tw + t), y + half,
                                         Plot_Colour_Table.white, 0, 2, black());
                }
            }
            Plot_Gelenkanschl_Bolt_Side(&f, x1, y, x2, y, c_c ? 0 : 2);
            // Set again for each row, so the label does not depend on the colour the bolt was
            // drawn with.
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
        // Four levels give three possible dimensions: upper notch, web, lower notch. Without a
        // notch two levels coincide and that dimension drops out. A height of 300 with e_o = 40
        // and no lower notch gives 0, 40, 300, 300, so 40 and 260 are written.
        double yb = v.yn + nt.h, levels[4] = {v.yn, top ? v.yn + s.e_o : v.yn, bottom ? yb - s.e_u : yb, yb};
        // The first and the last dimension that remain get the end codes -2 and 2; a single one
        // and a middle one get 0. They must be known before drawing, hence the two loops with the
        // same 0.1 mm limit.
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
    // The chain runs beam top, part, beam bottom. An end that is flush with the beam's edge or
    // goes beyond it has no dimension of its own.
    if (s.ue_o > 0.0)
        (void)Plot_Length_Dimension(xd, v.yn, xd, y1, 0.1, -2);
    (void)Plot_Length_Dimension(xd, y1, xd, y2, 0.1, 0);
    if (s.ue_u > 0.0)
        (void)Plot_Length_Dimension(xd, y2, xd, v.yn + nt.h, 0.1, 2);
}

// The outer chain of vertical dimensions, for the bolt rows at the main member: first distance,
// spacings, rest. It stands 1.2 cm left of the view, outside the chain of bc_inside, and is left
// out if there are no rows.
void bc_row_dimensions(const ViewBC &v)
{
    const GelenkanschlSide &s = *v.s;
    int rows = bolt_row_count(s.ht_n_z);
    if (rows < 1)
        return;
    double xd = -1.2 * v.u, y = v.y1 + s.ht_e_z0;
    Set_Plot_Colour_Slot(black());
    (void)Plot_Length_Dimension(xd, v.y1, xd, y, 0.1, -2);
    // The last dimension is measured from the last row to y2 and not read from the record, so the
    // chain always adds up to the part's length.
    for (int row = 1; row < rows; ++row) {
        (void)Plot_Length_Dimension(xd, y, xd, y + s.ht_p_z[row - 1], 0.1, 0);
        y += s.ht_p_z[row - 1];
    }
    (void)Plot_Length_Dimension(xd, y, xd, v.y2, 0.1, 2);
}

// Horizontal dimensions, 0.6 cm below the view, running from right to left. Which ones appear
// depends on the connecting part; a kind not listed gets none.
void bc_width_dimensions(const ViewBC &v)
{
    const GelenkanschlSide &s = *v.s;
    double xm = v.xm, u = v.u, yd = v.Z + 0.6 * u, e = s.ht_e_x0, p = s.ht_p_x;
    // More than two bolts across means two columns on each side, which puts the spacing p into the
    // chain.
    bool four = s.ht_n_x > 2, hollow = is_hollow(s);
    Set_Plot_Colour_Slot(black());
    switch (v.rec->model.kind) {
    case GELENKANSCHL_CLEATS_WELDED:
    case GELENKANSCHL_CLEATS_BOLTED: {
        double tw = s.nt_profile.t_w / 2.0, w = v.w;
        (void)Plot_Length_Dimension(xm - tw, yd, xm - w, yd, 0.1, 2);
        // The left cleat shows its whole width, the right one is split at its bolts. With w = 100,
        // tw = 4, e = 30 and one column that is 96 on the left, and 30 and 66 on the right.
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
        // The plate's full width stands above the view, the split chain below it.
        double b = s.end_plate.b / 2.0;
        (void)Plot_Length_Dimension(xm + b, -0.6 * u, xm - b, -0.6 * u, 0.1, 2);
        double x = xm + b - e;
        (void)Plot_Length_Dimension(xm + b, yd, x, yd, 0.1, -2);
        // With b = 100, e = 30 and p = 50 the four columns lie at 70, 20, -20 and -70 from xm, and
        // the chain reads 30, 50, 40, 50, 30, in sum the width of 200. With two columns it reads
        // 30, 140, 30.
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
    // Text keeps its size on paper, so its width in mm grows with u; that is why the caller has to
    // ask again whenever the scale changes.
    const double per_char = 0.9 * GELENKANSCHL_TEXT_HEIGHT * u;
    for (const GelenkanschlSide &s : md.side) {
        if (!s.present)
            continue;
        // Stays empty for a part without a label beside it, which then asks for no width.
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
        // Twice the half width, as the part sits in the middle and the label on one side only.
        // With from = 100, u = 100 and 10 characters of 20 mm each: 2 * (100 + 30 + 200) = 660.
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
        // Upper and lower edge of the secondary beam, and the main beam's lower edge at its own
        // height, all from the same zero as yh.
        double yn = yh + s.h_o, yb = yn + nt.h, hb = yh + ht.h;
        // Only flanges that overlap in height count. With both tops at 0, u = 50 and t_fo = 10 the
        // result is 32.5: the main beam's flange then lies from -32.5 to -22.5, which is 0.45 cm
        // above the other. The deeper need of the two sides wins.
        if (!cut_top && yn < yh + ht.t_fo && yn + nt.t_fo > yh)
            *top = std::max(*top, yh - (yn - 0.45 * u - ht.t_fo));
        // The same below: level lower edges, u = 50 and t_fu = 10 give 20, so the flange's upper
        // side lies 10 mm, or 0.2 cm, under the secondary beam.
        if (!cut_bottom && yb > hb - ht.t_fu && yb - nt.t_fu < hb)
            *bottom = std::max(*bottom, yb + 0.2 * u + ht.t_fu - hb);
    }
}

} // namespace
} // namespace gelplot

using namespace gelplot;

// First finds one size and one scale that serve both views, then draws each side present, C-C
// before B-B. Size, scale and vertical extent must be settled before the first view is opened,
// since all positions in ViewBC come from them.
void Plot_Sections_BB_CC_Of_Record(const GelenkanschlRecord *record, FILE *file, int plot_files, double x)
{
    const GelenkanschlPlotStyle &st = Gelenkanschl_Plot_Style;
    // The negated comparison also turns away a value that is not a number, for which x < 0.001
    // would be false; isfinite then stops infinity.
    if (!record || !file || !(x >= 0.001) || !std::isfinite(x) || !st.cut_lines_bc ||
        !Check_Gelenkanschl_Sketch_Data(record))
        return;
    // shown owns the record that is drawn from here on. The references md and s and the pointers
    // in ViewBC point into it, so it must live until the last view is closed.
    const std::unique_ptr<GelenkanschlRecord> shown = Get_Gelenkanschl_Shown_Record(record);
    if (shown)
        record = shown.get();
    Set_Gelenkanschl_Plot_Colours();
    double P = 18.0, page_height = 24.0;
    Get_Plot_Page_Size(0, &P, &page_height);
    const GelenkanschlModel &md = record->model;
    const SteelProfile &ht = md.ht_profile;
    int kind = md.kind;
    bool column = md.ht_support == GELENKANSCHL_HT_FLANGE;
    // d_o and d_u are 0 or negative: how far a secondary beam stands out above or below the main
    // beam. With h_o = -20, h_u = 5 and a reference height of 300 the view becomes 320 high and
    // the main beam starts at 20.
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
        // The space on each side of the axis, from the part's half width and the beam's size. With
        // w = 100, flanges of 150 and a height of 300, q is 150: the view is at least 600 wide at
        // a beam and 300 at a column.
        double q = std::max(std::max({w, bn / 2.0, nt.h}) / 2.0, w);
        X = std::max(X, column ? 2.0 * q : 4.0 * q);
        any_e_o = any_e_o || s.e_o != 0.0;
    }
    const double Z0 = md.reference_height - d_o - d_u;
    // Leaves before anything is written to the file; the comparisons are negated so that a value
    // that is not a number fails them too.
    if (!(Z0 >= 1.0) || !(X >= 1.0) || !std::isfinite(Z0) || !std::isfinite(X))
        return;
    double Z = Z0, deeper_top = 0.0, deeper_bottom = 0.0;
    // Margins in cm, left and above. The left one is wider for the kinds other than a fin plate,
    // as the row dimensions stand at 1.2 cm; an end plate needs more above for its width
    // dimension.
    double mx = kind == GELENKANSCHL_FIN_PLATE ? 1.2 : 1.8;
    double mz = kind == GELENKANSCHL_END_PLATE ? 1.2 : 0.6;
    if (st.section_x_offset > 0.1)
        mz = any_e_o ? 1.8 : 1.2;
    // the view is wide enough for the part's label beside the part, inside
    // the main member; at a smaller scale the label takes more of it
    double scale = 1.0 / x, X0 = X;
    // Label width and extra depth are fixed on paper, so they grow in mm as the scale falls, and
    // that can lower the scale again. Three passes let the values settle; each starts from X0 and
    // Z0, so nothing adds up. The scale is in cm per mm and never exceeds the sketch's 1 / x.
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
    // The height stored here is where each view that still fits beside the previous one starts.
    OLI_storeYPosition(file, 1);
    double offset = st.section_x_offset;
    // C-C (index 1) comes first and so stands on the left.
    for (int index = 1; index >= 0; --index) {
        const GelenkanschlSide &s = md.side[index];
        if (!s.present)
            continue;
        // With a page of 18 cm, views of 8 cm and a start at 0 the second view has offset 8.5,
        // less than 10, and stays beside the first. Views of 10 cm would need 10.5 against 8, so
        // the second starts a new row at the left.
        if (P - view_width <= offset) {
            OLI_setYPositionCM(file, 4, 0.0f);
            OLI_setYPositionCM(file, 1, -0.5f);
            offset = 0.0;
        } else {
            OLI_restoreYPosition(file, 1);
        }
        OLI_setMarginsCM(file, 1, (float)offset, 0.0f);
        offset += view_width + 0.5;
        // The frame in mm, with y pointing down: y1 is the lower edge and y2 the upper one, which
        // is why fy1 and fy2 below take them the other way round.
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
        // Moves the main beam down by the extra depth, so that the drawn upper edge ht1 stays at
        // -d_o. With d_o = 0 and 32.5 extra, yh is 32.5 and ht1 is 0. The secondary beam is placed
        // from yh and keeps its true distance.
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
        // From here the order matters: what comes later lies over what was drawn before, and the
        // labels depend on each other. The weld labels' boxes go to the bolts, whose numbers'
        // boxes go to the end plate's label.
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

// Draws the working record; if there is none, the call below writes nothing.
void Plot_Sections_BB_CC(FILE *file, int plot_files, double x)
{
    Plot_Sections_BB_CC_Of_Record(Get_Gelenkanschl_Work(), file, plot_files, x);
}
