// The hinge marks of the hinged-connection sketch: each side's mark at its
// eccentricity, moved up or down the beam clear of the bolts, their labels
// and the weld's mark, and the hinge's row in the legend band.
#include "stahl_ec3/gelenkanschl/gelsketch/gelsketch.h"
#include "stahl_ec3/gelenkanschl/gelsketch/gelsketchctx.h"

#include "host/consts.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/iolipltext.h"
#include "itools/ioli/ioliplspf.h"
#include "itools/ubro/ubro.h"
#include "stahl_ec3/sketch/plotcol.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace gelsketch {
namespace {

// Adds a box x1 <= x2, y1 <= y2 in drawing units from any two corners, while
// there is room.
struct Boxes {
    double (*box)[4];
    int cap, n;
    void add(double xa, double xb, double ya, double yb)
    {
        if (n < cap) {
            box[n][0] = std::min(xa, xb);
            box[n][1] = std::max(xa, xb);
            box[n][2] = std::min(ya, yb);
            box[n++][3] = std::max(ya, yb);
        }
    }
};

} // namespace

int ht_bolt_boxes(Sk &k, double box[][4], int cap)
{
    const GelenkanschlModel &md = *k.md;
    const double text = k.cm(GELENKANSCHL_TEXT_HEIGHT), line = k.cm(0.1);
    Boxes b{box, cap, 0};
    double y[GELENKANSCHL_MAX_PITCHES + 1];
    const int kind = md.kind;
    double from, to;
    bool far_only;
    if (md.connection_plate ||
        (kind != GELENKANSCHL_CLEATS_WELDED && kind != GELENKANSCHL_CLEATS_BOLTED && kind != GELENKANSCHL_END_PLATE))
        return 0;
    for (int j = 0; j < 2; ++j) {
        if (!ht_bolt_ends(k, j, &from, &to, &far_only))
            continue;
        const GelenkanschlSide &s = md.side[j];
        const FastenerRecord &f = s.ht_fastener;
        const double beyond = std::max(f.tk + f.tp, f.tp + 1.5 * f.tm), half = std::max(f.e, f.dp) / 2.0;
        from += from > to ? beyond : -beyond;
        to += to > from ? beyond : -beyond;
        for (int r = 0, m = ht_rows(k, s, y); r < m; ++r) {
            b.add(k.X(from), k.X(to), y[r] - half, y[r] + half);
            if (far_only) { // the row label under the bolt, ending 0.1 cm before the web's face
                const double face = -k.F();
                b.add(k.X(face - line) - k.sg * k.cm(0.9 * GELENKANSCHL_TEXT_HEIGHT * 3), k.X(face - line),
                      y[r] + f.e / 2.0, y[r] + f.e / 2.0 + k.cm(0.08) + text);
            }
        }
    }
    return b.n;
}

namespace {

// What the hinge mark of side i must not cover, as boxes x1 <= x2, y1 <= y2
// in drawing units: the bolts through the main beam with their row labels,
// the bolts at the secondary beam with their numbers, and the end plate's
// weld mark with its label and the arrow heads at the seam's ends. Returns
// the count.
int hinge_obstacles(Sk &k, int i, double box[][4], int cap)
{
    const GelenkanschlModel &md = *k.md;
    const double text = k.cm(GELENKANSCHL_TEXT_HEIGHT), line = k.cm(0.1);
    Boxes b{box, cap, ht_bolt_boxes(k, box, cap)};
    auto add = [&b](double xa, double xb, double ya, double yb) { b.add(xa, xb, ya, yb); };
    double y[GELENKANSCHL_MAX_PITCHES + 1], d[GELENKANSCHL_MAX_PITCHES + 1];
    const int kind = md.kind;
    const GelenkanschlSide &s = md.side[i];
    k.select(i);
    // the bolts at the secondary beam and their numbers
    if (!is_hollow(s) && (kind == GELENKANSCHL_CLEATS_BOLTED || kind == GELENKANSCHL_FIN_PLATE)) {
        const FastenerRecord &f = s.nt_fastener;
        const double half = std::max({f.dp, f.e, f.d + f.hole_extra}) / 2.0;
        BoltNumber number[(GELENKANSCHL_MAX_PITCHES + 1) * (GELENKANSCHL_MAX_PITCHES + 1)];
        const int numbers = nt_bolt_numbers(k, number, (int)(sizeof number / sizeof number[0]));
        k.select(i);
        for (int c = 0, nc = nt_columns(k, d); c < nc; ++c)
            for (int r = 0, nr = nt_rows(k, y); r < nr; ++r) {
                add(k.X(d[c] - half), k.X(d[c] + half), y[r] - half, y[r] + half);
                const int at = c + nc * r;
                if (at < numbers && !number[at].beside) {
                    add(number[at].box[0], number[at].box[1], number[at].box[2], number[at].box[3]);
                    continue;
                }
                // beside the washer: two characters' room, at the row's height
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
    return b.n;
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

// Where each present side's mark stands (x[i], y[i]), as draw_hinges draws
// them; present[i] for the sides with a mark.
void place_hinges(Sk &k, double x[2], double y[2], bool present[2])
{
    const GelenkanschlModel &md = *k.md;
    const double r = k.cm(0.1);
    double drawn[2] = {0.0, 0.0};
    bool one_drawn = false;
    for (int i = 0; i < 2; ++i) {
        const GelenkanschlSide &s = md.side[i];
        present[i] = s.present != 0;
        if (!present[i])
            continue;
        k.select(i);
        x[i] = k.X(std::fabs(s.ecc[0]));
        y[i] = hinge_height(k, i, x[i], r, one_drawn ? drawn : nullptr);
        drawn[0] = x[i];
        drawn[1] = y[i];
        one_drawn = true;
    }
}

// The number of code points of a UTF-8 text.
double text_chars(const char *t)
{
    double n = 0.0;
    for (; *t; ++t)
        n += ((unsigned char)*t & 0xC0) != 0x80 ? 1.0 : 0.0;
    return n;
}

} // namespace

int hinge_offsets(Sk &k)
{
    const GelenkanschlModel &md = *k.md;
    if (md.connection_plate)
        return 0;
    double x[2] = {0.0, 0.0}, y[2] = {0.0, 0.0};
    bool present[2] = {false, false};
    place_hinges(k, x, y, present);
    int off = 0;
    for (int i = 0; i < 2; ++i) {
        if (!present[i])
            continue;
        k.select(i);
        const double axis = k.yt() + md.side[i].nt_profile.z_s;
        if (std::fabs(y[i] - axis) > k.cm(0.05))
            off |= y[i] < axis ? HINGE_ABOVE_AXIS : HINGE_BELOW_AXIS; // y runs down the page
    }
    return off;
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
    int legend_side = -1;
    double xh[2] = {0.0, 0.0}, yh[2] = {0.0, 0.0};
    bool present[2] = {false, false};
    place_hinges(k, xh, yh, present);
    for (int i = 0; i < 2; ++i) {
        if (!present[i])
            continue;
        k.select(i);
        Plot_Coloured_Circle(xh[i], yh[i], r, -1, 0, 2, t.red);
        if (legend_side < 0)
            legend_side = i;
    }
    if (legend_side >= 0) {
        const GelenkanschlSide &s = md.side[legend_side];
        k.select(legend_side);
        // the top row of the legend band, its own row; a mark moved off the
        // axis (where the cleat and its bolts leave no room) says in a second
        // row below it where the hinge lies: in the secondary beam's axis,
        // straight below (above) the mark
        const int off = k.hinge_off;
        const char *first = off ? "Gelenk in der Achse des NT," : "Gelenk";
        const char *second = off == HINGE_ABOVE_AXIS   ? "lotrecht unter der Marke"
                             : off == HINGE_BELOW_AXIS ? "lotrecht über der Marke"
                                                       : "lotrecht über/unter der Marke";
        // the circle 0.4 cm beside the main beam's face, the text 0.3 cm
        // beyond it (0.8 of the text height a character, as wide as the
        // legend's letters draw); where the longer row would reach over the
        // frame, both move back towards the main beam, at most to the
        // frame's other edge
        const double chars = std::max(text_chars(first), off ? text_chars(second) : 0.0),
                     reach = k.cm(0.3 + 0.8 * GELENKANSCHL_LEGEND_HEIGHT * chars);
        const double limit = k.sg > 0.0 ? k.width + k.cm(k.rm - 0.1) - k.xa : k.xa + k.cm(k.lm - 0.1),
                     low = k.sg > 0.0 ? r - k.xa - k.cm(k.lm - 0.1) : k.xa + r - k.width - k.cm(k.rm - 0.1);
        double d = k.F() + s.s + k.cm(0.4);
        if (d + reach > limit)
            d = std::max(limit - reach, low);
        double x = k.X(d), y = legend_row_y(k, k.legend_rows - 1) - k.cm(0.5 * GELENKANSCHL_LEGEND_HEIGHT);
        Plot_Coloured_Circle(x, y, r, -1, 0, 2, t.red);
        Save_Plot_State();
        Print_To_File(Get_Graphic_File(), " 7 %d\n", 7);
        Print_To_File(Get_Graphic_File(), " 13 %lf\n", GELENKANSCHL_LEGEND_HEIGHT);
        Set_Plot_Colour_Slot(t.red);
        Plot_Aligned_Text(k.X(d + k.cm(0.3)), y, V_MIDDLE, k.h(H_LEFT), "%s", first);
        if (off)
            Plot_Aligned_Text(k.X(d + k.cm(0.3)),
                              legend_row_y(k, k.legend_rows - 2) - k.cm(0.5 * GELENKANSCHL_LEGEND_HEIGHT), V_MIDDLE,
                              k.h(H_LEFT), "%s", second);
        Print_To_File(Get_Graphic_File(), " 7 %d\n", 9);
        Restore_Plot_State();
        Set_Plot_Colour_Slot(t.black);
    }
    if (plotting())
        Set_SPF_Layer(0);
}

} // namespace gelsketch
