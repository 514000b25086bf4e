// The main beam in the hinged-connection sketch: its section or column, its
// name, the bolts through it with their row labels, and the beams' axes.
#include "stahl_ec3/gelenkanschl/gelsketch/gelsketch.h"
#include "stahl_ec3/gelenkanschl/gelsketch/gelsketchctx.h"

#include "itools/ioli/ioliplot.h"
#include "itools/ioli/iolipltext.h"
#include "itools/ioli/ioliplspf.h"
#include "material/stprof/stprofgeo.h"
#include "stahl_ec3/sketch/plotcol.h"
#include "stahl_ec3/sketch/plotshape.h"

#include <initializer_list>

namespace gelsketch {
namespace {

// Thickness of the part at the main beam's face (the bolts' outer face).
double face_part(int kind, const GelenkanschlSide &s)
{
    return Get_HT_Connector_Thickness(kind, &s);
}

} // namespace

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

} // namespace gelsketch
