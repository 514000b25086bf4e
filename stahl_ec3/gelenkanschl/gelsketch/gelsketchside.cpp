// The secondary beam's side of the hinged-connection sketch: the beam's web
// with its notches and its flanges, the names, the connecting part (end
// plate, cleats, fin plate, seating) with its welds and labels, the bolts at
// the secondary beam, a hollow beam's tube, and the bolt rows and columns the
// other parts of the sketch place themselves by.
#include "stahl_ec3/gelenkanschl/gelsketch/gelsketch.h"
#include "stahl_ec3/gelenkanschl/gelsketch/gelsketchctx.h"

#include "host/consts.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/iolipltext.h"
#include "itools/ioli/ioliplspf.h"
#include "material/stprof/stprofgeo.h"
#include "stahl_ec3/numeric.h"
#include "stahl_ec3/sketch/plotbolt.h"
#include "stahl_ec3/sketch/plotcol.h"
#include "stahl_ec3/sketch/plotshape.h"
#include "vyrlib/names.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace gelsketch {
namespace {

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

void draw_nt_bolts(Sk &k)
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
    const int side = k.index;
    BoltNumber number[(GELENKANSCHL_MAX_PITCHES + 1) * (GELENKANSCHL_MAX_PITCHES + 1)];
    const int n = nt_bolt_numbers(k, number, (int)(sizeof number / sizeof number[0]));
    k.select(side);
    Set_Plot_Colour_Slot(t.green);
    for (int i = 0; i < n; ++i)
        Plot_Aligned_Text(number[i].x, number[i].y, number[i].v, number[i].h, "%d", i + 1);
    Set_Plot_Colour_Slot(black());
}

// What a bolt's number at the secondary beam keeps clear of, and the part
// it stands inside.
struct NumberRoom {
    std::vector<std::array<double, 4>> boxes; // x1 x2 y1 y2, drawing units
    double d_in, d_out, y_top, y_bottom;      // the part's inside, its margin taken off
    size_t washers = 0; // boxes[washers + c * rows + r]: the washer of column c, row r
    int rows = 0;
};

bool overlaps(const double a[4], const std::array<double, 4> &b)
{
    return a[0] < b[1] && a[1] > b[0] && a[2] < b[3] && a[3] > b[2];
}

// The room of the numbers of side i: the part they stand on (the bolted
// cleat or the fin plate, less the cleat's leg on the main beam and the fin
// plate's weld) less a margin, and what they keep 0.05 cm from (the washers,
// the bolts through the main beam with their labels) or do not cross (the
// beam's axis, the cut lines, the flanges' inner edges and fillet lines,
// the notches).
NumberRoom number_room(Sk &k, int i)
{
    const GelenkanschlModel &md = *k.md;
    NumberRoom room;
    double box[4 * (GELENKANSCHL_MAX_PITCHES + 1) + 2][4];
    const int n = ht_bolt_boxes(k, box, (int)(sizeof box / sizeof box[0]));
    const double grow = k.cm(0.05), line = k.cm(0.03);
    for (int b = 0; b < n; ++b)
        room.boxes.push_back({box[b][0] - grow, box[b][1] + grow, box[b][2] - grow, box[b][3] + grow});
    double a_a[2] = {0.0, 0.0};
    for (int j = 0; j < 2; ++j)
        if (md.side[j].present)
            a_a[j] = cut_height_a(k, j);
    k.select(i);
    const GelenkanschlSide &s = *k.s;
    const double big = 1e9;
    if (Gelenkanschl_Plot_Style.cut_line_a)
        for (int j = 0; j < 2; ++j)
            if (md.side[j].present)
                room.boxes.push_back({-big, big, a_a[j] - line, a_a[j] + line});
    if (Gelenkanschl_Plot_Style.cut_lines_bc && !md.connection_plate) {
        const double x = k.X(Get_Gelenkanschl_Cut_Offset_BC(&md, &s, k.E()));
        room.boxes.push_back({x - line, x + line, -big, big});
    }
    const SteelProfile &nt = s.nt_profile;
    double top = 0.0, bottom = 0.0;
    Get_Profile_Fillets(&nt, &top, &bottom, nullptr);
    for (double y : {k.yt() + nt.z_s, k.yt() + nt.t_fo, k.yt() + nt.t_fo + top, k.yb() - nt.t_fu,
                     k.yb() - nt.t_fu - bottom, k.yt() + (top_notch(s) ? s.e_o : 0.0),
                     k.yb() - (bottom_notch(s) ? s.e_u : 0.0)})
        room.boxes.push_back({-big, big, y - line, y + line});
    const FastenerRecord &f = s.nt_fastener;
    const double half = std::max({f.dp, f.e, f.d + f.hole_extra}) / 2.0 + grow;
    double d[GELENKANSCHL_MAX_PITCHES + 1], y[GELENKANSCHL_MAX_PITCHES + 1];
    room.washers = room.boxes.size();
    room.rows = nt_rows(k, y);
    for (int c = 0, nc = nt_columns(k, d); c < nc; ++c)
        for (int r = 0; r < room.rows; ++r)
            room.boxes.push_back({k.X(d[c]) - half, k.X(d[c]) + half, y[r] - half, y[r] + half});
    // a number's box is as wide as its characters' advance, its ink ends
    // some 0.04 cm short of that; its height is the digits' ink
    const double margin_x = k.cm(0.02), margin_y = k.cm(0.06), F = k.F();
    if (md.kind == GELENKANSCHL_FIN_PLATE) {
        room.d_in = F + (md.connection_plate ? 0.0 : s.a_w * SQRT2) + margin_x;
        room.d_out = F + s.fin_plate.l - margin_x;
        room.y_bottom = k.yp() + s.fin_plate.b - margin_y;
    } else {
        room.d_in = F + s.cleat_profile.t_fo + margin_x;
        room.d_out = F + s.cleat_profile.h - margin_x;
        room.y_bottom = k.yp() + s.b_a - margin_y;
    }
    room.y_top = k.yp() + margin_y;
    return room;
}

// The place of a number from offset d1 to d2 (away from the main beam) and
// y1 to y2 (down), written from the end at d1 (or at d2) and at the top, the
// middle or the bottom (v); false where it leaves the part or meets
// something of the room. With a washer given (its box's index), that washer
// counts as its circle (the box less the margin grow all round), which the
// number's box grown by grow does not reach, not as the box.
bool number_fits(const Sk &k, const NumberRoom &room, double d1, double d2, double y1, double y2, bool from_d1,
                 int v, BoltNumber &out, size_t washer = SIZE_MAX, double grow = 0.0)
{
    if (d1 < room.d_in || d2 > room.d_out || y1 < room.y_top || y2 > room.y_bottom)
        return false;
    out.box[0] = std::min(k.X(d1), k.X(d2));
    out.box[1] = std::max(k.X(d1), k.X(d2));
    out.box[2] = y1;
    out.box[3] = y2;
    for (size_t i = 0; i < room.boxes.size(); ++i) {
        const std::array<double, 4> &b = room.boxes[i];
        if (i != washer ? overlaps(out.box, b)
                        : std::hypot(std::clamp((b[0] + b[1]) / 2.0, out.box[0] - grow, out.box[1] + grow) -
                                         (b[0] + b[1]) / 2.0,
                                     std::clamp((b[2] + b[3]) / 2.0, out.box[2] - grow, out.box[3] + grow) -
                                         (b[2] + b[3]) / 2.0) < (b[1] - b[0]) / 2.0 - grow)
            return false;
    }
    out.x = k.X(from_d1 ? d1 : d2);
    out.y = v == V_TOP ? y1 : v == V_BOTTOM ? y2 : (y1 + y2) / 2.0;
    out.v = v;
    out.h = k.h(from_d1 ? H_LEFT : H_RIGHT);
    return true;
}

// A number in a corner beside its washer, where the places straight below,
// above and beside it leave no room: from gap to gap + 0.12 cm beside the
// column's middle (the cut line B-B), as close to the row as the washer's
// round leaves it (grow clear of it); below on the far side, below on the
// near side, then above.
bool number_diagonal(const Sk &k, const NumberRoom &room, double d, double y, double gap, double w, double h,
                     size_t washer, double grow, BoltNumber &out)
{
    const std::array<double, 4> &b = room.boxes[washer];
    const double r = (b[1] - b[0]) / 2.0 - grow;
    for (int step = 0; step <= 12; ++step) {
        const double dx = gap + k.cm(0.01 * step), off = std::max(0.0, dx - grow),
                     t = std::sqrt(std::max(0.0, r * r - off * off)) + grow + k.cm(0.01);
        if (number_fits(k, room, d + dx, d + dx + w, y + t, y + t + h, true, V_TOP, out, washer, grow) ||
            number_fits(k, room, d - dx - w, d - dx, y + t, y + t + h, false, V_TOP, out, washer, grow) ||
            number_fits(k, room, d + dx, d + dx + w, y - t - h, y - t, true, V_BOTTOM, out, washer, grow) ||
            number_fits(k, room, d - dx - w, d - dx, y - t - h, y - t, false, V_BOTTOM, out, washer, grow))
            return true;
    }
    return false;
}

} // namespace

int nt_bolt_numbers(Sk &k, BoltNumber out[], int cap)
{
    NumberRoom room = number_room(k, k.index);
    const FastenerRecord &f = k.s->nt_fastener;
    double d[GELENKANSCHL_MAX_PITCHES + 1], y[GELENKANSCHL_MAX_PITCHES + 1];
    const int nc = nt_columns(k, d), nr = nt_rows(k, y);
    // A row on the beam's axis (the dash-dotted line through it) has its
    // numbers beside the washers below the line, clear of it, not across it.
    const double axis = k.yt() + k.s->nt_profile.z_s, clear = k.cm(0.04), h = k.cm(GELENKANSCHL_TEXT_HEIGHT),
                 gap = k.cm(0.08), grow = k.cm(0.05);
    int n = 0;
    for (int r = 0; r < nr; ++r) {
        const bool on_axis = std::fabs(y[r] - axis) < k.cm(0.5 * GELENKANSCHL_TEXT_HEIGHT) + clear;
        for (int c = 0; c < nc && n < cap; ++c, ++n) {
            char text[16];
            snprintf(text, sizeof text, "%d", n + 1);
            const double w = k.cm(label_width(text)), beside = d[c] + f.dp / 2.0 + k.cm(0.1),
                         below = y[r] + f.dp / 2.0 + gap, above = y[r] - f.dp / 2.0 - gap;
            BoltNumber &b = out[n];
            // beside the washer; below the washer, then above it, on the far
            // side of the column's middle (the cut line B-B runs there); then
            // beside it towards the main beam; below and above it on the
            // near side; in a corner beside the washer
            b.beside = on_axis
                           ? number_fits(k, room, beside, beside + w, axis + clear, axis + clear + h, true, V_TOP, b)
                           : number_fits(k, room, beside, beside + w, y[r] - h / 2.0, y[r] + h / 2.0, true, V_MIDDLE,
                                         b);
            if (!b.beside && !number_fits(k, room, d[c] + gap, d[c] + gap + w, below, below + h, true, V_TOP, b) &&
                !number_fits(k, room, d[c] + gap, d[c] + gap + w, above - h, above, true, V_BOTTOM, b) &&
                !number_fits(k, room, d[c] - f.dp / 2.0 - k.cm(0.1) - w, d[c] - f.dp / 2.0 - k.cm(0.1),
                             y[r] - h / 2.0, y[r] + h / 2.0, false, V_MIDDLE, b) &&
                !number_fits(k, room, d[c] - gap - w, d[c] - gap, below, below + h, false, V_TOP, b) &&
                !number_fits(k, room, d[c] - gap - w, d[c] - gap, above - h, above, false, V_BOTTOM, b) &&
                !number_diagonal(k, room, d[c], y[r], gap, w, h, room.washers + (size_t)(c * room.rows + r), grow,
                                 b)) {
                // no room anywhere: beside the washer, as ever
                b.beside = true;
                b.x = k.X(beside);
                b.y = on_axis ? axis + clear : y[r];
                b.v = on_axis ? V_TOP : V_MIDDLE;
                b.h = k.h(H_LEFT);
                const double y1 = on_axis ? axis + clear : y[r] - h / 2.0;
                b.box[0] = std::min(k.X(beside), k.X(beside + w));
                b.box[1] = std::max(k.X(beside), k.X(beside + w));
                b.box[2] = y1;
                b.box[3] = y1 + h;
            }
            room.boxes.push_back({b.box[0] - grow, b.box[1] + grow, b.box[2] - grow, b.box[3] + grow});
        }
    }
    return n;
}

// Estimated width in cm of a label of the sketch (0.9 of the cap height a
// character).
double label_width(const char *text)
{
    return 0.9 * GELENKANSCHL_TEXT_HEIGHT * (double)strlen(text);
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

} // namespace gelsketch
