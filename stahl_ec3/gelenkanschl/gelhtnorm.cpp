// Normal-force resistances at the main beam: compression of the main beam's
// web, the bolts in tension, bending of the end plate or the angle legs, the
// column flange, the secondary beam's web in tension, and the governing N_Rd.
#include "host/consts.h"
#include "itools/ioliwrt.h"
#include "itools/ioliwrthd.h"
#include "itools/verdict.h"
#include "material/compbtens.h"
#include "material/compendpl.h"
#include "material/compflange.h"
#include "material/compplate.h"
#include "material/compweb.h"
#include "stahl_ec3/gelenkanschl/gelbasic.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/gelenkanschl/gelhtctx.h"

#include <algorithm>
#include <cmath>

namespace {

struct Normal {
    double N_Rd[6];
    int n;
    double leff; // effective length found by the end-plate component
};

int add_normal(HtCheck *c, Normal *r, double v)
{
    Judge_HT_Resistance(c, v);
    if (r->n < 6)
        r->N_Rd[r->n++] = v;
    return r->n;
}

// The connecting part's material as the components get it.
const MaterialRecord &part_material(const HtCheck *c)
{
    return c->part == HT_PART_END_PLATE ? c->sd->end_plate.mat : c->sd->cleat_profile.material;
}

void refused(HtCheck *c)
{
    (void)Print_OLI_Datacheck_Error(c->file, "");
    c->failed = 1;
}

// N_Rd,1 in compression: the main beam's web over the connecting part's length.
void compression(HtCheck *c, Normal *r)
{
    FILE *out = c->out;
    Write_OLI_Heading(out, 0, "%s mit Druck", c->name);
    PlateAxialShearComponent p;
    Init_Plate_Axial_Shear(&p);
    p.standardised = 0;
    p.gamma_M0 = c->gM0;
    p.tension = 0;
    p.compression = 1;
    p.shear = 0;
    p.section_class = 1;
    p.t = 2.0 * c->model->ht_profile.t_w;
    p.b = c->l_p;
    p.b_net = c->l_p;
    Copy_Material(&part_material(c), &p.mat);
    p.mat.user_values = 1;
    p.mat.fy1 = p.mat.fy2 = p.mat.fy3 = p.mat.fy = c->fy;
    p.mat.fu1 = p.mat.fu2 = p.mat.fu3 = p.mat.fu = c->fu;
    double n = 0.0;
    if (Check_Plate_Axial_Shear(&p, c->file, c->level, 0))
        refused(c);
    else if (Calc_Plate_Axial_Shear(&p, out, c->level))
        c->failed = 1;
    else
        n = p.N_c_Rd;
    int k = add_normal(c, r, n);
    Print_OLI_Text(out, "%sNormalkrafttragfähigkeit gesamt:  N╬\\Rd,%d╬r = %.1lf kN\n", OLI_Line_Prefix, k, n * 0.001);
}

// The bolts in tension; U_t into the result.
void bolts_in_tension(HtCheck *c, Normal *r)
{
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    FILE *out = c->out;
    const SteelProfile &ht = c->model->ht_profile;
    Write_OLI_Heading(out, 0, "Schrauben mit Zug");
    BoltsTensionComponent b;
    Init_Bolts_Tension(&b);
    b.standardised = 0;
    b.gamma_M2 = c->gamma_t;
    Copy_Fastener(&c->sd->ht_fastener, &b.bolt);
    b.n = 1;
    b.tension = 1;
    b.punching = 0;
    b.rupture = c->eccs;
    Init_Plate(&b.plate);
    if (ht.t_w * ht.material.fu <= c->t * c->fu) {
        Copy_Material(&ht.material, &b.plate.mat);
        b.plate.t = ht.t_w;
    } else {
        Copy_Material(&part_material(c), &b.plate.mat);
        b.plate.t = c->t;
    }
    double n = 0.0;
    if (Check_Bolts_Tension(&b, c->file, c->level, 0))
        refused(c);
    else if (Calc_Bolts_Tension(&b, out, c->level))
        c->failed = 1;
    else
        n = c->n_z * c->n_x * b.result;
    int k = add_normal(c, r, n);
    Print_OLI_Text(out, "%s%s gesamt:  N╬\\Rd,%d╬r = n%sF╬\\t,Rd╬r = %.1lf kN\n", P,
                   c->eccs ? "Zugtragfähigkeit" : "Normalkrafttragfähigkeit", k, D, n * 0.001);
    if (c->result) {
        const double n_ed = c->result->n_ed[c->side];
        const double u = n > 0.001 ? Round_HT_Utilisation(n_ed / n) : -1.0;
        c->result->u_bolt_tension[c->side] = u;
        if (n > 0.001)
            Print_OLI_Text(out, "%sfür Abscheren mit Zug:  U╬\\t╬r = N╬\\Ed╬r / N╬\\Rd,%d╬r = %.1lf / %.1lf = %.3lf\n", P,
                           k, n_ed * 0.001, n * 0.001, u);
    }
}

// The row pitches the bending components get: m rows spaced with the first
// and last pitches (one row: l_p - 2·e_z,0).
int component_rows(const HtCheck *c, double p[COMPONENT_MAX_ROWS])
{
    const GelenkanschlSide *sd = c->sd;
    const int m = c->n_z <= 3 ? 2 : 4;
    std::fill(p, p + COMPONENT_MAX_ROWS, 0.0);
    if (c->n_z < 2) {
        p[0] = c->l_p - 2.0 * sd->ht_e_z0;
    } else if (m == 2) {
        p[0] = sd->ht_p_z[0];
    } else {
        double mid = sd->ht_p_z[1];
        for (int i = 2; i < c->n_z - 2; ++i)
            mid = std::fmin(mid, sd->ht_p_z[i]);
        p[0] = sd->ht_p_z[0];
        p[1] = mid;
        p[2] = sd->ht_p_z[c->n_z - 2];
    }
    return m;
}

// Bending of the end plate, the tee flange or the angle legs.
void part_bending(HtCheck *c, Normal *r)
{
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    FILE *out = c->out;
    const GelenkanschlSide *sd = c->sd;
    const SteelProfile &cp = sd->cleat_profile, &nt = sd->nt_profile;
    Write_OLI_Heading(out, 0, "%s mit Biegung%s", c->name, c->level > 1 ? " (Gk 5)" : "");
    EndPlateBendingComponent e;
    Init_End_Plate_Bending(&e);
    e.standardised = 0;
    e.gamma_M0 = c->gM0;
    e.gamma_M2 = c->gamma_t;
    Copy_Fastener(&sd->ht_fastener, &e.bolt);
    double outstand;
    if (c->part == HT_PART_END_PLATE) {
        Copy_Plate(&sd->end_plate, &e.end_plate);
        e.a_w = sd->a_w;
        e.t_wb = nt.t_w;
        outstand = (sd->end_plate.b - nt.t_w) / 2.0;
    } else {
        Init_Plate(&e.end_plate);
        Copy_Material(&cp.material, &e.end_plate.mat);
        e.end_plate.t = cp.t_fo;
        e.a_w = cp.rolled ? cp.r / SQRT2 : 0.0;
        outstand = cp.b_fo - cp.t_w;
        if (c->part == HT_PART_TSTUB) {
            outstand /= 2.0;
            e.t_wb = cp.t_w;
        } else {
            e.t_wb = 2.0 * cp.t_w + nt.t_w;
        }
    }
    // The plate as wide as the two outstands beside the web between them.
    e.end_plate.b = 2.0 * outstand + e.t_wb;
    e.end_plate.l = c->l_p;
    const int m = component_rows(c, e.p);
    e.n = e.n_g = m;
    e.e_1 = sd->ht_e_z0;
    e.bolts_per_row = c->n_x;
    e.w_2 = sd->ht_p_x;
    // The outer bolts' edge distance: the component places the inner bolts w_2 further in.
    e.e_2 = sd->ht_e_x0;
    e.h_b = c->l_p;
    e.t_fb = e.t_fb2 = std::fmax(nt.t_fo, 1.0);
    e.b_fb = e.end_plate.b;
    e.h_pu = 0.0;
    for (int i = 0; i < COMPONENT_MAX_ROWS; ++i) {
        e.bolts[i] = c->n_x;
        e.position[i] = ROW_INNER_BOLTS;
    }
    Copy_Material(&nt.material, &e.beam_material);
    e.profile_source = 0;
    double f1 = 0.0;
    if (Check_End_Plate_Bending(&e, c->file, c->level, 0))
        refused(c);
    else if (Calc_End_Plate_Bending(&e, c->level > 1 ? out : nullptr, c->level))
        c->failed = 1;
    else {
        f1 = e.F_row[0];
        r->leff = e.leff_row[0];
    }
    const double n = 2.0 * c->n_z / m * f1;
    int k = add_normal(c, r, n);
    Print_OLI_Text(out, "%sNormalkrafttragfähigkeit gesamt:  N╬\\Rd,%d╬r = 2%s", P, k, D);
    if (c->n_z != m)
        Print_OLI_Text(out, "%d/%d%s", c->n_z, m, D);
    Print_OLI_Text(out, "F╬\\t,ep,Rd,1╬r = %.1lf kN\n", n * 0.001);
}

// The column flange in bending (the lower flange of the main-beam profile).
void column_flange(HtCheck *c, Normal *r)
{
    const char *P = OLI_Line_Prefix;
    FILE *out = c->out;
    const GelenkanschlSide *sd = c->sd;
    const SteelProfile &ht = c->model->ht_profile;
    Write_OLI_Heading(out, 0, "Stützenflansch (HT) mit Biegung%s", c->level > 1 ? " (Gk 4)" : "");
    ColumnFlangeBendingComponent f;
    Init_Column_Flange_Bending(&f);
    f.standardised = 0;
    f.gamma_M0 = c->gM0;
    f.gamma_M2 = c->gamma_t;
    f.bolted = 1;
    f.column_as_profile = 0;
    f.t_wc = ht.t_w;
    Init_Plate(&f.column_flange);
    Copy_Material(&ht.material, &f.column_flange.mat);
    f.column_flange.t = ht.t_fu;
    f.column_flange.b = ht.b_fu;
    f.s_c = ht.rolled ? ht.r : ht.full_pen_u ? 0.0 : SQRT2 * ht.a_u;
    const bool end_plate = c->part == HT_PART_END_PLATE;
    const double width = end_plate ? sd->end_plate.b : 2.0 * c->Y;
    f.b_ep = width;
    f.t_ep = end_plate ? sd->end_plate.t : sd->cleat_profile.t_fo;
    Copy_Fastener(&sd->ht_fastener, &f.bolt);
    const int m = component_rows(c, f.p);
    (void)m;
    f.n = f.n_g = std::min(c->n_z, (int)COMPONENT_MAX_ROWS);
    for (int i = 0; i < f.n - 1; ++i)
        f.p[i] = sd->ht_p_z[i];
    f.bolts_per_row = 2;
    for (int i = 0; i < COMPONENT_MAX_ROWS; ++i) {
        f.bolts[i] = 2;
        f.position[i] = ROW_INNER_BOLTS;
    }
    f.e_1s = 0.0;
    f.e_2s = (ht.b_fu - width) / 2.0 + sd->ht_e_x0 + (c->four ? sd->ht_p_x : 0.0);
    f.automatic_groups = 1;
    f.group_mode = GROUPS_ALL;
    if (c->four)
        Print_OLI_Text(out, "%s4 Schrauben je Reihe: Es werden nur 2 Innenschrauben je Reihe berücksichtigt.\n", P);
    double n = 0.0;
    if (Check_Column_Flange_Bending(&f, c->file, c->level, 0))
        refused(c);
    else if (Calc_Column_Flange_Bending(&f, c->level > 1 ? out : nullptr, c->level))
        c->failed = 1;
    else {
        double sum = 0.0;
        for (int i = 0; i < f.n; ++i)
            sum += f.F_row[i];
        double excess = 0.0;
        for (int g = 0; g < COMPONENT_MAX_ROWS; ++g) {
            const int a = f.first_row_grp[g], b = f.last_row_grp[g];
            if (!(f.F_grp[g] > 0.001) || b <= a || a < 0 || b >= f.n)
                continue;
            double rows = 0.0;
            for (int i = a; i <= b; ++i)
                rows += f.F_row[i];
            excess = std::fmax(excess, rows - f.F_grp[g]);
        }
        n = sum - excess;
    }
    int k = add_normal(c, r, n);
    if (c->level > 1) {
        Add_OLI_Space_Before(0.3);
        Print_OLI_Text(out, "%s╬BTragfähigkeit eines Stützenflanschs mit Biegung (gesamt)╬r\n", P);
        Set_OLI_Indent(Get_OLI_Indent() + 0.3);
        Print_OLI_Text(out, "%sN╬\\Rd,%d╬r = %.1lf kN\n", P, k, n * 0.001);
        Set_OLI_Indent(Get_OLI_Indent() - 0.3);
    } else {
        Print_OLI_Text(out, "%sNormalkrafttragfähigkeit gesamt:  N╬\\Rd,%d╬r = %.1lf kN\n", P, k, n * 0.001);
    }
}

// The secondary beam's web in tension beside an end plate.
void web_in_tension(HtCheck *c, Normal *r)
{
    const char *D = OLI_Mult_Dot;
    FILE *out = c->out;
    const SteelProfile &nt = c->sd->nt_profile;
    Write_OLI_Heading(out, 0, "Trägersteg (NT) mit Zug");
    BeamWebTensionComponent w;
    Init_Beam_Web_Tension(&w);
    w.standardised = 0;
    w.gamma_M0 = c->gM0;
    w.gamma_M2 = c->gamma_t;
    w.t_wb = nt.t_w;
    w.b_eff_t_wb = r->leff;
    Copy_Material(&nt.material, &w.mat);
    w.ultimate = c->eccs;
    w.welds_ignored = 1;
    double n = 0.0;
    if (Check_Beam_Web_Tension(&w, c->file, c->level, 0))
        refused(c);
    else if (Calc_Beam_Web_Tension(&w, out, c->level))
        c->failed = 1;
    else
        n = c->n_z * w.F_t_wb_Rd;
    int k = add_normal(c, r, n);
    Print_OLI_Text(out, "%sNormalkrafttragfähigkeit gesamt:  N╬\\Rd,%d╬r = n╬\\z╬r%sF╬\\t,wb,Rd╬r = %.1lf kN\n",
                   OLI_Line_Prefix, k, D, n * 0.001);
}

} // namespace

void Calc_HT_Normal_Resistances(HtCheck *c)
{
    FILE *out = c->out;
    bool tension;
    if (c->result) {
        const double n_ed = c->result->n_ed[c->side];
        if (!std::isfinite(n_ed)) {
            if (c->file)
                Print_OLI_Calc_Error(c->file, "der Anschlussteile am Hauptträger");
            c->failed = 1;
            return;
        }
        if (n_ed < -0.01)
            tension = false;
        else if (n_ed > 0.01)
            tension = true;
        else
            return;
    } else {
        tension = true;
    }
    const int level_in = Gelenkanschl_Heading_Level;
    if (out) {
        End_OLI_Para(out);
        Write_OLI_Heading(out, Gelenkanschl_Heading_Level, "Normalkrafttragfähigkeit");
        ++Gelenkanschl_Heading_Level;
        if (tension && c->eccs)
            Print_OLI_Text(out, "%sSicherheitsbeiwert └╬\\M2╬r = └╬\\Mu╬r = %.2lf\n", OLI_Line_Prefix, c->gamma_t);
        Add_OLI_Space_Before(0.3);
        End_OLI_Para(out);
    }
    Normal r{};
    if (!tension) {
        compression(c, &r);
    } else {
        if (c->result || c->eccs)
            bolts_in_tension(c, &r);
        part_bending(c, &r);
        if (c->model->ht_support == GELENKANSCHL_HT_FLANGE)
            column_flange(c, &r);
        if (c->part == HT_PART_END_PLATE)
            web_in_tension(c, &r);
    }
    int best = 0;
    for (int i = 0; i < r.n; ++i) {
        const double v = r.N_Rd[i];
        if (!(v > 0.001) || !(v < HT_UNLIMITED))
            continue;
        if (best == 0 || v < r.N_Rd[best - 1])
            best = i + 1;
    }
    if (best) {
        c->sd->n_rd_ht = r.N_Rd[best - 1];
        if (out)
            Print_HT_Governing(c, tension ? "Zugtragfähigkeit" : "Drucktragfähigkeit", "N", best, c->sd->n_rd_ht);
    }
    Gelenkanschl_Heading_Level = level_in;
}
