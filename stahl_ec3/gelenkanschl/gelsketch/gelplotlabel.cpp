// The texts of the section plots B-B and C-C: where the weld marks' labels,
// the bolts' numbers, the rows' labels and the parts' names stand, clear of
// the parts, of each other and inside the view's frame.
#include "stahl_ec3/gelenkanschl/gelsketch/gelplotint.h"

#include "host/consts.h"
#include "itools/ioli/iolipltext.h"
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

} // namespace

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

// The plate's label, two rows 0.4 cm apart standing on y (the plate's lower
// end: the marks of the welds hang below it), left-aligned at x.
void bc_plate_label(const ViewBC &v, double x, double y, double a, double b, double c)
{
    char size[96];
    snprintf(size, sizeof size, "%.0lfx%.0lfx%.0lf", a, b, c);
    bc_text(v, x, y - 0.45 * v.u, V_BOTTOM, H_LEFT, "Blech");
    bc_text(v, x, y - 0.05 * v.u, V_BOTTOM, H_LEFT, size);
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

namespace {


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

} // namespace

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

} // namespace gelplot
