// The cut lines A-A, B-B and C-C and the dimension chains of the
// hinged-connection sketch: the chains beside each beam's end, above and
// below the drawing, and the place of the cuts B-B and C-C along the beam.
#include "stahl_ec3/gelenkanschl/gelsketch/gelsketch.h"
#include "stahl_ec3/gelenkanschl/gelsketch/gelsketchctx.h"

#include "itools/ioli/ioliplnum.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/ioliplprim.h"
#include "itools/ioli/ioliplspf.h"
#include "stahl_ec3/sketch/plotcol.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace gelsketch {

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

namespace {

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

} // namespace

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

} // namespace gelsketch

using namespace gelsketch;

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
