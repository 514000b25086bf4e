// Normal-force resistances at the main beam: compression of the main beam's
// web, the bolts in tension, bending of the end plate or the angle legs, the
// column flange, the secondary beam's web in tension, and the governing N_Rd.
#include "host/consts.h"
#include "itools/ioli/iolicmp.h"
#include "host/hostoli.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrthd.h"
#include "itools/ioli/verdict.h"
#include "itools/ubro/ubrosafe.h"
#include "material/comp/compbtens.h"
#include "material/comp/compflange.h"
#include "material/comp/compplate.h"
#include "material/comp/compmeth.h"
#include "material/comp/compweb.h"
#include "material/gammam.h"
#include "material/comp/tstub.h"
#include "material/comp/tstubleff.h"
#include "material/comp/tstubten.h"
#include "stahl_ec3/gelenkanschl/gelbasic.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/gelenkanschl/gelhtctx.h"
#include "stahl_ec3/gelenkanschl/gelht.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

struct Normal {
    double N_Rd[6];
    int n;
    double leff; // Σl_eff of the connecting part's T-stub (its group of all rows), 0 when none was found
};

// The side's tension record of the check's set of partial factors.
GelenkanschlTension &tension_record(const HtCheck *c)
{
    return c->sd->ht_tension[c->steady ? 1 : 0];
}

int add_normal(HtCheck *c, Normal *r, double v, HtVerdict *verdict)
{
    *verdict = Judge_HT_Resistance_Quietly(c, v);
    if (r->n < 6)
        r->N_Rd[r->n++] = v;
    return r->n;
}

// The connecting part's material as the components get it.
const MaterialRecord &part_material(const HtCheck *c)
{
    return c->part == HT_PART_END_PLATE ? c->sd->end_plate.mat : c->sd->cleat_profile.material;
}

// How a component's check went: refused by its data check, failed in its
// calculation, or done.
enum ComponentOutcome { COMPONENT_DONE, COMPONENT_REFUSED, COMPONENT_FAILED };

// A component's outcome on the check: a refusal or a failure fails it.
void count_outcome(HtCheck *c, ComponentOutcome outcome)
{
    if (outcome != COMPONENT_DONE)
        c->failed = 1;
}

// A component's lines in the print phase: its data check's lines and, for a
// refused input, the red data-check line; else its derivation (the
// component prints as it works its numbers out again).
template <class Component, class CheckFn, class CalcFn>
void print_component(const HtCheck *c, Component *x, CheckFn check, CalcFn calc)
{
    if (check(x, c->file, c->level, 0))
        (void)Print_OLI_Datacheck_Error(c->file, "");
    else if (c->out)
        (void)calc(x, c->out, c->level);
}

// The component worked out without print at the check's level.
template <class Component, class CheckFn, class CalcFn>
ComponentOutcome work_out_component(const HtCheck *c, Component *x, CheckFn check, CalcFn calc)
{
    if (check(x, nullptr, c->level, 0))
        return COMPONENT_REFUSED;
    if (calc(x, nullptr, c->level))
        return COMPONENT_FAILED;
    return COMPONENT_DONE;
}

// One normal-force resistance N_Rd,k from one component.
struct ComponentResistance {
    ComponentOutcome outcome = COMPONENT_DONE;
    double n = 0.0;
    int k = 0;
    HtVerdict verdict;
};

// The main beam's web in compression over the connecting part's length.
void fill_compression(const HtCheck *c, PlateAxialShearComponent *p)
{
    Init_Plate_Axial_Shear(p);
    p->standardised = 0;
    p->gamma_M0 = c->gM0;
    p->tension = 0;
    p->compression = 1;
    p->shear = 0;
    p->section_class = 1;
    p->t = 2.0 * c->model->ht_profile.t_w;
    p->b = c->l_p;
    p->b_net = c->l_p;
    Copy_Material(&part_material(c), &p->mat);
    p->mat.user_values = 1;
    p->mat.fy1 = p->mat.fy2 = p->mat.fy3 = p->mat.fy = c->fy;
    p->mat.fu1 = p->mat.fu2 = p->mat.fu3 = p->mat.fu = c->fu;
}

// N_Rd,1 in compression: the main beam's web worked out once, its data
// check and its resistance kept for the print.
struct WebInCompression {
    ComponentResistance x;
    PlateAxialShearDataCheck data;
    PlateAxialShearCheck check;
};

void work_out_compression(HtCheck *c, Normal *r, WebInCompression *w)
{
    ComponentResistance *x = &w->x;
    PlateAxialShearComponent p;
    fill_compression(c, &p);
    w->data = Check_Plate_Axial_Shear_Data(&p);
    if (w->data.result != CHECK_PASSED) {
        x->outcome = COMPONENT_REFUSED;
    } else {
        w->check = Calc_Plate_Axial_Shear_Check(p);
        x->outcome = w->check.result == CHECK_PASSED ? COMPONENT_DONE : COMPONENT_FAILED;
    }
    count_outcome(c, x->outcome);
    x->n = x->outcome == COMPONENT_DONE ? w->check.N_c_Rd : 0.0;
    x->k = add_normal(c, r, x->n, &x->verdict);
}

// Its lines from the kept records: the data check's, the red data-check line
// of a refused input, else the derivation.
void print_compression(const HtCheck *c, const WebInCompression &w)
{
    FILE *out = c->out;
    Write_OLI_Heading(out, 0, "%s mit Druck", c->name);
    if (c->file) {
        Print_Plate_Axial_Shear_Data(c->file, w.data);
        if (w.data.result != CHECK_PASSED)
            (void)Print_OLI_Datacheck_Error(c->file, "");
        else if (out)
            Print_Plate_Axial_Shear(out, c->level, w.check);
    }
    Print_HT_Verdict(c, w.x.verdict);
    Print_OLI_Text(out, "%sNormalkrafttragfähigkeit gesamt:  N╬\\Rd,%d╬r = %.1lf kN\n", OLI_Line_Prefix, w.x.k,
                   Gelenkanschl_Capacity_kN(w.x.n));
}

// What the bolts in tension came to: N_Rd,k = n·F_t,Rd and, under load
// without a shear force beside the tension, U_t = N_Ed / N_Rd,k.
struct BoltsInTension {
    ComponentResistance x;
    InputCheckReport data;           // the component's data check
    BoltsTensionCheck check;         // the component's record (valid unless refused)
    double f_t = 0.0;                // F_t,Rd of one bolt
    int bolts = 0;
    bool utilised = false;           // U_t worked out
    double n_ed = 0.0, u = -1.0;
};

void fill_bolts_in_tension(const HtCheck *c, BoltsTensionComponent *b)
{
    const SteelProfile &ht = c->model->ht_profile;
    Init_Bolts_Tension(b);
    b->standardised = 0;
    b->gamma_M2 = c->gamma_t;
    Copy_Fastener(&c->sd->ht_fastener, &b->bolt);
    b->n = 1;
    b->tension = 1;
    b->punching = 0;
    b->rupture = 0; // k_2 = 0.9: the tying rule changes only the partial factor
    b->total_multiplier = c->n_z * c->n_x; // F_t,Rd with the digits of the total n·F_t,Rd
    Init_Plate(&b->plate);
    if (ht.t_w * ht.material.fu <= c->t * c->fu) {
        Copy_Material(&ht.material, &b->plate.mat);
        b->plate.t = ht.t_w;
    } else {
        Copy_Material(&part_material(c), &b->plate.mat);
        b->plate.t = c->t;
    }
}

// The bolts in tension; U_t into the result.
void work_out_bolts_in_tension(HtCheck *c, Normal *r, BoltsInTension *t)
{
    BoltsTensionComponent b;
    fill_bolts_in_tension(c, &b);
    t->data = Calc_Bolts_Tension_Data_Check(&b);
    if (t->data.result) {
        t->x.outcome = COMPONENT_REFUSED;
    } else {
        t->check = Calc_Bolts_Tension_Check(b);
        t->x.outcome = t->check.outcome ? COMPONENT_FAILED : COMPONENT_DONE;
    }
    count_outcome(c, t->x.outcome);
    t->bolts = c->n_z * c->n_x;
    t->x.n = 0.0;
    if (t->x.outcome == COMPONENT_DONE) {
        t->f_t = t->check.result;
        t->x.n = t->bolts * t->check.result;
        tension_record(c).f_t_rd = t->check.result;
    }
    t->x.k = add_normal(c, r, t->x.n, &t->x.verdict);
    // Cleats under N with V: their bolts take N with the prying of the legs
    // (below), U_t follows in the verification of the connection.
    if (c->result && !c->with_shear) {
        const double n = t->x.n;
        t->utilised = true;
        t->n_ed = c->result->n_ed[c->side];
        t->u = n > 0.001 ? Round_HT_Utilisation(t->n_ed / n) : -1.0;
        c->result->u_bolt_tension[c->side] = t->u;
    }
}

void print_bolts_in_tension(const HtCheck *c, const BoltsInTension &t)
{
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    FILE *out = c->out;
    Write_OLI_Heading(out, 0, "Schrauben mit Zug");
    // the bolt's data check and the derivation, from their records
    Print_Input_Check_Report(c->file, t.data);
    if (t.x.outcome == COMPONENT_REFUSED)
        (void)Print_OLI_Datacheck_Error(c->file, "");
    else if (c->out)
        Print_Bolts_Tension(c->out, c->level, t.check);
    Print_HT_Verdict(c, t.x.verdict);
    const double n = t.x.n;
    const int k = t.x.k;
    Print_OLI_Text(out, "%s%s gesamt:  N╬\\Rd,%d╬r = n%sF╬\\t,Rd╬r", P,
                   c->eccs ? "Zugtragfähigkeit" : "Normalkrafttragfähigkeit", k, D);
    const double total = Gelenkanschl_Capacity_kN(n);
    if (n > 0.001) { // its inputs: the number of bolts and F_t,Rd of one
        const int d = Get_Total_Factor_Decimals(t.bolts, t.f_t * 0.001);
        Print_OLI_Text(out, " = %d%s%.*lf", t.bolts, OLI_Value_Dot, d, Round_Down_To_Decimals(t.f_t * 0.001, d));
    }
    Print_OLI_Text(out, " = %.1lf kN\n", total);
    if (t.utilised && n > 0.001) {
        // N_Ed as it is, N_Rd,k rounded down, with the digits of the ratio
        const double a = t.n_ed * 0.001;
        const OliRatioDigits d =
            Get_OLI_Load_Ratio_Digits(a, Gelenkanschl_Load_Decimals(a, 1), n * 0.001, t.u, 3, 1, 5, true);
        Print_OLI_Text(out, "%sfür Abscheren mit Zug:  U╬\\t╬r = N╬\\Ed╬r / N╬\\Rd,%d╬r = %.*lf / %.*lf = %.3lf\n", P,
                       k, d.a_decimals, t.n_ed * 0.001, d.b_decimals, d.b_printed, t.u);
    }
}

// The flange of the connecting part (the end plate, the tee flange or the
// two bolted angle legs) as one equivalent T-stub without stiffeners: the
// end plate is welded to the web only and the tee and the angles end free,
// so both ends of the flange are free edges. Rows of four count with their
// two inner bolts.
struct FlangeStub {
    PartialFactorRecord psf;
    TStub t;
    double width, t_web, w_s; // flange width, web between the halves, 0.8·√2·a
    double e, m, d_p;         // bolt axis to the flange edge and to the web; washer diameter
    FILE *file;               // the T-stub's own lines: the print list above level 1
    char part[48];            // "(Stirnplatte)" ...
};

void set_up_flange_stub(const HtCheck *c, FlangeStub *f)
{
    const GelenkanschlSide *sd = c->sd;
    const SteelProfile &cp = sd->cleat_profile, &nt = sd->nt_profile;
    Init_Partial_Factors(&f->psf);
    f->psf.gamma_M0 = c->gM0;
    f->psf.gamma_M2 = c->gamma_t;
    TStub &t = f->t;
    Init_TStub(&t);
    t.kind = TSTUB_END_PLATE;
    double outstand, a;
    if (c->part == HT_PART_END_PLATE) {
        t.flange.t = sd->end_plate.t;
        Copy_Material(&sd->end_plate.mat, &t.flange.mat);
        f->t_web = nt.t_w;
        a = sd->a_w;
        outstand = (sd->end_plate.b - nt.t_w) / 2.0;
    } else {
        t.flange.t = cp.t_fo;
        Copy_Material(&cp.material, &t.flange.mat);
        a = cp.rolled ? cp.r / SQRT2 : 0.0;
        outstand = cp.b_fo - cp.t_w;
        if (c->part == HT_PART_TSTUB) {
            outstand /= 2.0;
            f->t_web = cp.t_w;
        } else {
            f->t_web = 2.0 * cp.t_w + nt.t_w;
        }
    }
    f->width = 2.0 * outstand + f->t_web;
    f->w_s = COMPONENT_WELD_LEG * a;
    f->e = sd->ht_e_x0 + (c->four ? sd->ht_p_x : 0.0);
    t.flange.l = f->width;
    Copy_Fastener(&sd->ht_fastener, &t.bolt);
    t.t_w = f->t_web;
    t.stiffener.t = f->t_web; // the web, for the welds between flange and web
    Copy_Material(&nt.material, &t.stiffener.mat);
    t.a_st = a;
    // Only an end plate is welded to the web: a rolled leg or tee flange
    // meets its web in the root radius, which has no weld to check.
    t.no_weld_check = c->part != HT_PART_END_PLATE;
    t.alternative_method = 1;
    t.partial_factors = &f->psf;
    f->m = 0.0;
    f->d_p = Get_TStub_Washer_Diameter(&t);
    f->file = c->level > 1 ? c->out : nullptr;
    std::snprintf(f->part, sizeof f->part, "(%s)", c->name);
}

// The free end beyond row r: e_z,0 above the first row, e_z,u below the
// last; a single row takes the smaller of the two (the larger when one is
// missing); inner rows have none.
double free_end(const HtCheck *c, int r)
{
    const double top = c->sd->ht_e_z0, bottom = c->e_zu;
    if (c->n_z == 1)
        return top > 0.01 && bottom > 0.01 ? std::fmin(top, bottom) : std::fmax(top, bottom);
    return r == 0 ? top : r == c->n_z - 1 ? bottom : 0.0;
}

// The row whose bolts take the largest share of N, by the rows' tributary
// lengths as the T-stub groups take them: an end row its free end and half
// the pitch to its neighbour, an inner row half of either pitch, a single row
// the plate's length. The shares count against the sum of all rows' lengths.
void row_shares(const HtCheck *c, GelenkanschlTension *t)
{
    const int n = std::clamp(c->n_z, 0, (int)HT_MAX_ROWS);
    const double *p = c->sd->ht_p_z;
    t->share_row = 0;
    t->row_length = t->rows_length = 0.0;
    if (n == 1) {
        t->row_length = t->rows_length = c->l_p;
        return;
    }
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const double above = i == 0 ? free_end(c, 0) : 0.5 * p[i - 1];
        const double below = i == n - 1 ? free_end(c, n - 1) : 0.5 * p[i];
        const double l = std::fmax(above, 0.0) + std::fmax(below, 0.0);
        sum += l;
        if (l > t->row_length + 1e-9) {
            t->share_row = i;
            t->row_length = l;
        }
    }
    t->rows_length = sum;
}

// Row r on the T-stub, alone (start = last = r) or as a member of the group
// of rows start..last: its position check and its lengths (a member's
// unreduced pattern lengths). A member takes the spacing of its group (an
// inner row the mean of its two pitches); the group's first and last rows are
// end rows, with a free end only at the plate's own ends. False after the
// reason when the lengths cannot be found.
bool stub_row(const HtCheck *c, FlangeStub *f, int r, int start, int last)
{
    const bool single = start == last;
    TStub &t = f->t;
    Reset_TStub_Geometry(&t);
    t.bolts_per_row = 2;
    t.rows = 1;
    t.single_row = single ? 1 : 0;
    t.inner_row = single ? (r > 0 && r < c->n_z - 1 ? 1 : 0) : (r > start && r < last ? 1 : 0);
    t.e_1 = free_end(c, r);
    if (!single)
        t.p = Group_Row_Spacing(nullptr, false, c->sd->ht_p_z, r, start, last, false);
    t.e = f->e;
    t.b_p = f->width;
    t.m = f->m;
    t.a_st = f->w_s / COMPONENT_WELD_LEG;
    const TStubGeometryCheck geometry = Check_TStub_Geometry(&t, TSTUB_END_PLATE, f->d_p);
    Print_TStub_Geometry(c->out, geometry);
    if (geometry.result) {
        Print_TStub_Leff_Undetermined(c->out);
        return false;
    }
    if (c->part != HT_PART_END_PLATE)
        t.flange_name = c->name; // the tee flange or the cleat's leg
    Print_TStub_Leff(f->file, c->level, Calc_TStub_Leff(&t, TSTUB_END_PLATE, f->d_p, single ? 0 : 1));
    if (!(t.sum_leff_1 >= 0.001) || !(t.sum_leff_2 >= 0.001)) {
        Print_TStub_Leff_Undetermined(c->out);
        return false;
    }
    return true;
}

// F_T,Rd of the T-stub of `rows` rows with the lengths l1 (mode 1) and l2
// (mode 2), neither longer than the flange (l_p); 0 after the reason when it
// cannot be found. The length it used goes to *leff.
double stub_tension(const HtCheck *c, FlangeStub *f, int rows, double l1, double l2, double e_1, double *leff,
                    const char *label = nullptr)
{
    if (l1 > c->l_p || l2 > c->l_p) {
        // the length taken, said as the value it is ("= min(169.5; l_p) =
        // 100.0 mm"), never as a condition that reads violated
        if (f->file) {
            const char *sep = OLI_Line_Prefix;
            const double l[2] = {l1, l2};
            for (int k = 0; k < 2; ++k)
                if (l[k] > c->l_p) {
                    Print_OLI_Text(f->file, "%s▓l╬\\eff,%d╬r = min(%.1lf; l╬\\p╬r) = %.1lf mm", sep, k + 1, l[k],
                                   c->l_p);
                    sep = ",  ";
                }
            Print_OLI_Text(f->file, "\n");
        }
        l1 = std::fmin(l1, c->l_p);
        l2 = std::fmin(l2, c->l_p);
    }
    if (Calc_TStub_Group_Tension(&f->t, TSTUB_END_PLATE, f->width, 0.0, rows, l1, l2, f->e, e_1, f->m, f->file,
                                 c->level, label) != TSTUB_GROUP_DONE) {
        Print_TStub_Resistance_Undetermined(c->out);
        return 0.0;
    }
    *leff = f->t.leff_used;
    return f->t.F_T_Rd;
}

// The flange's T-stubs: every row alone and every group of consecutive rows,
// each with the bolts' tension per unit of its resistance (prying included).
struct FlangeTStubs {
    int n = 0;                          // rows
    double F_row[HT_MAX_ROWS] = {};     // each row alone
    double ratio_row[HT_MAX_ROWS] = {}; // its bolts' tension per unit of F_row
    int form_row[HT_MAX_ROWS] = {};     // how that was formed (TStubRatioForm)
    double limited[HT_MAX_ROWS] = {};   // each row limited by the groups above it and itself
    int groups = 0;                     // groups formed
    double F_grp[COMPONENT_MAX_GROUPS] = {};
    double leff_grp[COMPONENT_MAX_GROUPS] = {};
    double ratio_grp[COMPONENT_MAX_GROUPS] = {};
    int form_grp[COMPONENT_MAX_GROUPS] = {};
    double ratio_m = 0.0, ratio_n = 0.0, ratio_e = 0.0; // m, n, e_w of the mode-1 forms (one plate)
    int first_row_grp[COMPONENT_MAX_GROUPS] = {};
    int last_row_grp[COMPONENT_MAX_GROUPS] = {};
    double F_all = 0.0; // the group of all rows (0 with one row)
    double leff = 0.0;  // Σl_eff of the group of all rows (of the row with one row)
};

// The m, n and e_w of the plate's mode-1 prying from the first T-stub, row or
// group, that failed in mode 1: a row alone may fail in mode 2 while its group
// governs in mode 1, and the printed k_Q needs the values of that form.
void keep_mode_1_values(FlangeTStubs *s, const TStub &t)
{
    if (s->ratio_m > 0.0 || !(t.bolt_ratio_m > 0.0))
        return;
    s->ratio_m = t.bolt_ratio_m;
    s->ratio_n = t.bolt_ratio_n;
    s->ratio_e = t.bolt_ratio_e;
}

// Group g lowers its rows below their own resistances and its rows, as
// limited, take all of it: the group governs them.
bool group_governs(const FlangeTStubs &s, int g)
{
    double own = 0.0, limited = 0.0;
    for (int r = s.first_row_grp[g]; r <= s.last_row_grp[g]; ++r) {
        own += s.F_row[r];
        limited += s.limited[r];
    }
    const double F = s.F_grp[g];
    return F < own - 0.001 && limited >= F - 1e-6 * F - 0.001;
}

// The rows start..last as one group: its lengths and resistance into the
// group entry g; false after the reason when it cannot be determined.
bool flange_group(const HtCheck *c, FlangeStub *f, FlangeTStubs *s, int g, int start, int last)
{
    FILE *file = f->file;
    if (file) {
        Print_Group_Heading(file, c->level, g + 1, last - start + 1, true);
        Print_OLI_Text(file, " (");
        for (int r = start; r <= last; ++r)
            Print_OLI_Text(file, r == start ? "R%d" : "+R%d", r + 1);
        Print_OLI_Text(file, ")\n");
    }
    double cp = 0.0, nc = 0.0;
    for (int r = start; r <= last; ++r) {
        if (!stub_row(c, f, r, start, last))
            return false;
        cp += f->t.sum_leff_1;
        nc += f->t.sum_leff_2;
    }
    Print_Group_Leff(file, c->level, f->part, std::fmin(nc, cp), cp, nc);
    double leff = 0.0;
    char group[32];
    snprintf(group, sizeof group, "Schraubengruppe %d", g + 1);
    const double F = stub_tension(c, f, last - start + 1, std::fmin(nc, cp), nc, free_end(c, start), &leff, group);
    if (!(F > 0.0))
        return false;
    s->F_grp[g] = F;
    s->leff_grp[g] = leff;
    s->ratio_grp[g] = f->t.bolt_ratio;
    s->form_grp[g] = f->t.bolt_ratio_form;
    keep_mode_1_values(s, f->t);
    s->first_row_grp[g] = start;
    s->last_row_grp[g] = last;
    if (start == 0 && last == c->n_z - 1) {
        s->F_all = F;
        s->leff = leff;
    }
    return true;
}

// The flange's resistance (EN 1993-1-8 6.2.7.2): every row alone, every
// group of consecutive rows, each row limited by the groups ending at it and
// above it; the rows so limited into s->limited. False after the reason when
// a T-stub cannot be determined (more than COMPONENT_MAX_ROWS rows: the
// T-stub's own reason for the group of all rows).
bool flange_resistance(const HtCheck *c, FlangeStub *f, FlangeTStubs *s)
{
    const char *P = OLI_Line_Prefix;
    FILE *file = f->file;
    s->n = std::clamp(c->n_z, 0, (int)HT_MAX_ROWS);
    const TStubMCheck m_check = Calc_TStub_M(TSTUB_END_PLATE, f->width, f->t_web, f->w_s, f->e, 0.0, 0.0);
    Print_TStub_M(file, c->level > 1 ? 1 : 0, m_check);
    f->m = m_check.m;
    if (!(f->m >= 0.001)) {
        Print_TStub_Leff_Undetermined(c->out);
        return false;
    }
    if (file)
        Print_OLI_Text(file, "%s╬HÄquivalenter T-Stummelflansch (jede einzelne Schraubenreihe):\n", P);
    for (int i = 0; i < s->n; ++i) {
        if (file && s->n > 1)
            Print_OLI_Text(file, "%s╬HReihe %d\n", P, i + 1);
        if (!stub_row(c, f, i, i, i))
            return false;
        double l = 0.0;
        // the row's label again at its tension check, which a page break may part from the row's heading
        char row[24];
        snprintf(row, sizeof row, "Reihe %d", i + 1);
        const double F = stub_tension(c, f, 1, f->t.sum_leff_1, f->t.sum_leff_2, f->t.e_1, &l, s->n > 1 ? row : nullptr);
        if (!(F > 0.0))
            return false;
        s->F_row[i] = s->limited[i] = F;
        s->ratio_row[i] = f->t.bolt_ratio;
        s->form_row[i] = f->t.bolt_ratio_form;
        keep_mode_1_values(s, f->t);
        if (s->n == 1)
            s->leff = l;
    }
    if (s->n < 2)
        return true;
    if (s->n > COMPONENT_MAX_ROWS) {
        // The T-stub takes no more rows than the groups reach: its reason
        // for the group of all rows, and no resistance.
        FlangeTStubs all;
        all.n = s->n;
        if (flange_group(c, f, &all, 0, 0, s->n - 1))
            Print_TStub_Resistance_Undetermined(c->out);
        return false;
    }
    // Every group of consecutive rows, by first row and then by size.
    int g = 0;
    for (int start = 0; start < s->n - 1; ++start)
        for (int last = start + 1; last < s->n; ++last)
            if (!flange_group(c, f, s, g++, start, last))
                return false;
    s->groups = g;
    Limit_Rows_By_Groups(s->limited, s->F_grp, s->first_row_grp, s->last_row_grp, g);
    if (file) {
        Print_Group_List(file, c->level, c->name, s->F_grp, s->leff_grp, s->first_row_grp, s->last_row_grp, 1e-300, 0);
        Print_Distributed_Rows(file, c->level, c->name, "t,ep", s->limited, s->n);
    }
    return true;
}

// A T-stub bending check starts in a block of its own on a page with room
// for its heading and its first row's effective lengths, so that a page
// break never leaves the heading alone at the foot of a page.
void begin_bending_check(FILE *out)
{
    if (!out)
        return;
    End_OLI_Para(out);
    OLI_reserveSpaceCM(out, 6.0f);
}

// The decimals (2 to 6) of the rows' shares (N) in the sum of an end
// plate's tension, with which the printed shares add up to the printed
// total rounded down (109.47 + 43.43 = 152.90 would read 152.9 beside a
// total of 152.8 kN).
static int share_decimals(const double *shares, int n, double total_kn)
{
    int d = 2;
    for (; d < 6; ++d) {
        const double scale = std::pow(10.0, d);
        double sum = 0.0;
        for (int i = 0; i < n; ++i)
            sum += std::round(shares[i] * 0.001 * scale) / scale;
        if (std::fabs(std::floor(sum * 10.0 + 1e-6) / 10.0 - total_kn) < 0.05)
            break;
    }
    return d;
}

// What bending of the end plate, the tee flange or the angle legs came to:
// the flange's T-stubs, the sum of the rows each limited by every group of
// consecutive rows, and the groups that govern them.
struct PartBending {
    FlangeTStubs s;
    bool found = false;
    double n = 0.0;
    bool governed[COMPONENT_MAX_GROUPS] = {};
    bool by_group = false;
    int k = 0;
    HtVerdict verdict;
};

// The flange's T-stubs worked out without print (a check of the side with
// the print list's files closed).
bool quiet_flange_resistance(const HtCheck *c, FlangeTStubs *s)
{
    HtCheck quiet = *c;
    quiet.file = quiet.out = nullptr;
    FlangeStub f;
    set_up_flange_stub(&quiet, &f);
    return flange_resistance(&quiet, &f, s);
}

// Bending of the connecting part: the bolts take N with the prying of the
// T-stub that governs each row.
void work_out_part_bending(HtCheck *c, Normal *r, PartBending *p)
{
    FlangeTStubs *s = &p->s;
    p->found = quiet_flange_resistance(c, s);
    double n = 0.0;
    if (!p->found) {
        c->failed = 1;
    } else {
        double bolts = 0.0;
        int form = 0;
        for (int g = 0; g < s->groups; ++g) {
            p->governed[g] = group_governs(*s, g);
            p->by_group = p->by_group || p->governed[g];
        }
        for (int i = 0; i < s->n; ++i) {
            // The row's bolts with the prying of the outermost group that
            // governs it (the last to limit it: the lowest last row, then the
            // most rows), whose resistance its rows carry; else with their own.
            int outer = -1;
            for (int g = 0; g < s->groups; ++g) {
                if (!p->governed[g] || s->first_row_grp[g] > i || i > s->last_row_grp[g])
                    continue;
                if (outer < 0 || s->last_row_grp[g] > s->last_row_grp[outer] ||
                    (s->last_row_grp[g] == s->last_row_grp[outer] && s->first_row_grp[g] < s->first_row_grp[outer]))
                    outer = g;
            }
            const double ratio = outer >= 0 ? s->ratio_grp[outer] : s->ratio_row[i];
            const int row_form = outer >= 0 ? s->form_grp[outer] : s->form_row[i];
            form = i == 0 ? row_form : form == row_form ? form : -1;
            n += s->limited[i];
            bolts += s->limited[i] * ratio;
        }
        r->leff = s->leff;
        GelenkanschlTension &t = tension_record(c);
        t.prying = n > 0.001 ? bolts / n : 0.0;
        if (!(t.prying >= 1.0) || !std::isfinite(t.prying))
            t.prying = 0.0;
        t.bolts = 2 * c->n_z;
        t.prying_form = form;
        t.prying_m = s->ratio_m;
        t.prying_n = s->ratio_n;
        t.prying_e = s->ratio_e;
        row_shares(c, &t);
    }
    p->n = n;
    p->k = add_normal(c, r, n, &p->verdict);
}

// Its lines: the T-stubs' derivation above level 1 (the T-stub components
// print as they work their numbers out again), the sum of the rows and what
// governs.
void print_part_bending(const HtCheck *c, const PartBending &p)
{
    const char *P = OLI_Line_Prefix;
    FILE *out = c->out;
    const FlangeTStubs &s = p.s;
    begin_bending_check(out);
    Write_OLI_Heading(out, 0, "%s mit Biegung%s", c->name, c->level > 1 ? " (Grundkomponente 5, EN 1993-1-8 Tab. 6.1)" : "");
    if (c->four && out)
        Print_OLI_Text(out, "%s4 Schrauben je Reihe: Es werden nur 2 Innenschrauben je Reihe berücksichtigt.\n", P);
    if (out) {
        FlangeStub f;
        set_up_flange_stub(c, &f);
        auto shown = std::make_unique<FlangeTStubs>();
        (void)flange_resistance(c, &f, shown.get());
    }
    Print_HT_Verdict(c, p.verdict);
    Print_OLI_Text(out, "%sNormalkrafttragfähigkeit gesamt:  N╬\\Rd,%d╬r", P, p.k);
    if (!p.found) {
        (void)Print_OLI_Red_Note(out, " nicht ermittelbar");
        return;
    }
    Print_OLI_Text(out, c->n_z > 1 ? " = ▓F╬\\t,ep,Rd,i╬r" : " = F╬\\t,ep,Rd╬r");
    const double total = Gelenkanschl_Capacity_kN(p.n);
    if (s.n > 1) { // the rows' shares that the sum adds up
        const int d = share_decimals(s.limited, s.n, total);
        Print_OLI_Text(out, " =");
        for (int i = 0; i < s.n; ++i)
            Print_OLI_Text(out, i ? " + %.*lf" : " %.*lf", d, s.limited[i] * 0.001);
    }
    Print_OLI_Text(out, " = %.1lf kN\n", total);
    if (c->n_z < 2 || !out)
        return;
    // What governs: the rows alone or the groups that limit them.
    if (!p.by_group) {
        Print_OLI_Text(out, "%smaßgebend: Schraubenreihen einzeln\n", P);
        return;
    }
    Print_OLI_Text(out, "%smaßgebend:", P);
    bool first = true;
    for (int g = 0; g < s.groups; ++g) {
        if (!p.governed[g])
            continue;
        Print_OLI_Text(out, "%s Gruppe R%d-R%d (F╬\\t,ep,Rd,%d-%d╬r = %.1lf kN)", first ? "" : ",",
                       s.first_row_grp[g] + 1, s.last_row_grp[g] + 1, s.first_row_grp[g] + 1, s.last_row_grp[g] + 1,
                       Gelenkanschl_Capacity_kN(s.F_grp[g]));
        first = false;
    }
    Print_OLI_Text(out, "\n");
}

// The column flange in bending (the lower flange of the main-beam profile).
void fill_column_flange(const HtCheck *c, ColumnFlangeBendingComponent *f)
{
    const GelenkanschlSide *sd = c->sd;
    const SteelProfile &ht = c->model->ht_profile;
    Init_Column_Flange_Bending(f);
    f->standardised = 0;
    f->gamma_M0 = c->gM0;
    f->gamma_M2 = c->gamma_t;
    f->bolted = 1;
    f->column_as_profile = 0;
    f->t_wc = ht.t_w;
    Init_Plate(&f->column_flange);
    Copy_Material(&ht.material, &f->column_flange.mat);
    f->column_flange.t = ht.t_fu;
    f->column_flange.b = ht.b_fu;
    f->s_c = ht.rolled ? ht.r : ht.full_pen_u ? 0.0 : SQRT2 * ht.a_u;
    const bool end_plate = c->part == HT_PART_END_PLATE;
    const double width = end_plate ? sd->end_plate.b : 2.0 * c->Y;
    f->b_ep = width;
    f->t_ep = end_plate ? sd->end_plate.t : sd->cleat_profile.t_fo;
    Copy_Fastener(&sd->ht_fastener, &f->bolt);
    std::fill(f->p, f->p + COMPONENT_MAX_ROWS, 0.0);
    if (c->n_z < 2)
        f->p[0] = c->l_p - 2.0 * sd->ht_e_z0; // one row: the rest of the plate serves as its pitch
    f->n = f->n_g = std::min(c->n_z, (int)COMPONENT_MAX_ROWS);
    for (int i = 0; i < f->n - 1; ++i)
        f->p[i] = sd->ht_p_z[i];
    f->bolts_per_row = 2;
    for (int i = 0; i < COMPONENT_MAX_ROWS; ++i) {
        f->bolts[i] = 2;
        f->position[i] = ROW_INNER_BOLTS;
    }
    f->e_1s = 0.0;
    f->e_2s = (ht.b_fu - width) / 2.0 + sd->ht_e_x0 + (c->four ? sd->ht_p_x : 0.0);
    f->automatic_groups = 1;
    f->group_mode = GROUPS_ALL;
}

void work_out_column_flange(HtCheck *c, Normal *r, ComponentResistance *x)
{
    auto f = std::make_unique<ColumnFlangeBendingComponent>();
    fill_column_flange(c, f.get());
    x->outcome = work_out_component(c, f.get(), Check_Column_Flange_Bending, Calc_Column_Flange_Bending);
    count_outcome(c, x->outcome);
    x->n = 0.0;
    if (x->outcome == COMPONENT_DONE) {
        // Every group of consecutive rows limits the rows it ends at
        // (EN 1993-1-8 6.2.7.2); the flange carries the sum of the rows so
        // limited.
        double rows[COMPONENT_MAX_ROWS];
        std::copy(f->F_row, f->F_row + COMPONENT_MAX_ROWS, rows);
        Limit_Rows_By_Groups(rows, f->F_grp, f->first_row_grp, f->last_row_grp, COMPONENT_MAX_GROUPS);
        for (int i = 0; i < f->n; ++i)
            x->n += rows[i];
    }
    x->k = add_normal(c, r, x->n, &x->verdict);
}

void print_column_flange(const HtCheck *c, const ComponentResistance &x)
{
    const char *P = OLI_Line_Prefix;
    FILE *out = c->out;
    begin_bending_check(out);
    Write_OLI_Heading(out, 0, "Stützenflansch (HT) mit Biegung%s",
                      c->level > 1 ? " (Grundkomponente 4, EN 1993-1-8 Tab. 6.1)" : "");
    auto f = std::make_unique<ColumnFlangeBendingComponent>();
    fill_column_flange(c, f.get());
    if (c->four)
        Print_OLI_Text(out, "%s4 Schrauben je Reihe: Es werden nur 2 Innenschrauben je Reihe berücksichtigt.\n", P);
    print_component(c, f.get(), Check_Column_Flange_Bending, Calc_Column_Flange_Bending);
    Print_HT_Verdict(c, x.verdict);
    if (c->level > 1) {
        Add_OLI_Space_Before(0.3);
        Print_OLI_Text(out, "%s╬BTragfähigkeit eines Stützenflanschs mit Biegung (gesamt)╬r\n", P);
        Set_OLI_Indent(Get_OLI_Indent() + 0.3);
        Print_OLI_Text(out, "%sN╬\\Rd,%d╬r = %.1lf kN\n", P, x.k, Gelenkanschl_Capacity_kN(x.n));
        Set_OLI_Indent(Get_OLI_Indent() - 0.3);
    } else {
        Print_OLI_Text(out, "%sNormalkrafttragfähigkeit gesamt:  N╬\\Rd,%d╬r = %.1lf kN\n", P, x.k,
                       Gelenkanschl_Capacity_kN(x.n));
    }
}

// The secondary beam's web in tension beside an end plate, over the
// effective length of the plate's T-stub (counted once).
void fill_web_in_tension(const HtCheck *c, double leff, BeamWebTensionComponent *w)
{
    const SteelProfile &nt = c->sd->nt_profile;
    Init_Beam_Web_Tension(w);
    w->standardised = 0;
    w->gamma_M0 = c->gM0;
    w->gamma_M2 = c->gamma_t;
    w->t_wb = nt.t_w;
    w->b_eff_t_wb = leff;
    Copy_Material(&nt.material, &w->mat);
    w->ultimate = c->eccs && !c->steady;
    w->welds_ignored = 1;
}

// The web's resistance worked out once; leff (the T-stub's length) into
// *leff, the resistance's record kept for the print.
struct WebInTension {
    ComponentResistance x;
    double leff = 0.0;
    BeamWebTensionCheck check;
};

void work_out_web_in_tension(HtCheck *c, Normal *r, WebInTension *web)
{
    ComponentResistance *x = &web->x;
    web->leff = r->leff;
    BeamWebTensionComponent w;
    fill_web_in_tension(c, web->leff, &w);
    if (Check_Beam_Web_Tension(&w, nullptr, c->level, 0)) {
        x->outcome = COMPONENT_REFUSED;
    } else {
        web->check = Calc_Beam_Web_Tension_Check(w);
        x->outcome = web->check.result == CHECK_PASSED ? COMPONENT_DONE : COMPONENT_FAILED;
    }
    count_outcome(c, x->outcome);
    x->n = x->outcome == COMPONENT_DONE ? web->check.F : 0.0;
    x->k = add_normal(c, r, x->n, &x->verdict);
}

// Its lines: the data check's (which judge the web's input and print as they
// judge), the red data-check line of a refused input, else the derivation
// from the kept record.
void print_web_in_tension(const HtCheck *c, const WebInTension &web)
{
    const ComponentResistance &x = web.x;
    Write_OLI_Heading(c->out, 0, "Trägersteg (NT) mit Zug");
    BeamWebTensionComponent w;
    fill_web_in_tension(c, web.leff, &w);
    if (Check_Beam_Web_Tension(&w, c->file, c->level, 0))
        (void)Print_OLI_Datacheck_Error(c->file, "");
    else if (c->out)
        Print_Beam_Web_Tension(c->out, c->level, web.check);
    Print_HT_Verdict(c, x.verdict);
    Print_OLI_Text(c->out, "%sNormalkrafttragfähigkeit gesamt:  N╬\\Rd,%d╬r = F╬\\t,wb,Rd╬r = %.1lf kN\n",
                   OLI_Line_Prefix, x.k, Gelenkanschl_Capacity_kN(x.n));
}

// What the normal-force resistances came to: in compression the main beam's
// web; in tension the bolts, the connecting part in bending, the column
// flange and the secondary beam's web; and the governing N_Rd,k (best 0 for
// none, or after a failure).
struct NormalResistances {
    bool undetermined = false;       // N_Ed not a finite number
    bool acting = false;             // a normal force to check (or the capacity run)
    bool tension = true;
    WebInCompression compression;
    bool bolts = false;
    BoltsInTension bolts_tension;
    PartBending bending;
    bool flange = false;
    ComponentResistance column;
    bool web = false;
    WebInTension web_tension;
    int best = 0;
    double n_rd = 0.0;
};

void work_out_normal_resistances(HtCheck *c, NormalResistances *x)
{
    if (c->result) {
        const double n_ed = c->result->n_ed[c->side];
        if (!std::isfinite(n_ed)) {
            x->undetermined = true;
            c->failed = 1;
            return;
        }
        if (n_ed < -0.01)
            x->tension = false;
        else if (n_ed > 0.01)
            x->tension = true;
        else
            return;
    }
    x->acting = true;
    Normal r{};
    if (!x->tension) {
        work_out_compression(c, &r, &x->compression);
    } else {
        x->bolts = c->result || c->eccs;
        if (x->bolts)
            work_out_bolts_in_tension(c, &r, &x->bolts_tension);
        work_out_part_bending(c, &r, &x->bending);
        x->flange = c->model->ht_support == GELENKANSCHL_HT_FLANGE;
        if (x->flange)
            work_out_column_flange(c, &r, &x->column);
        x->web = c->part == HT_PART_END_PLATE && r.leff > 0.001;
        if (x->web)
            work_out_web_in_tension(c, &r, &x->web_tension);
    }
    if (c->failed)
        return; // the governing N_Rd is not formed: n_rd_ht stays
    for (int i = 0; i < r.n; ++i) {
        const double v = r.N_Rd[i];
        if (!(v > 0.001) || !(v < HT_UNLIMITED))
            continue;
        if (x->best == 0 || v < r.N_Rd[x->best - 1])
            x->best = i + 1;
    }
    if (x->best)
        x->n_rd = r.N_Rd[x->best - 1];
}

void print_normal_resistances(const HtCheck *c, const NormalResistances &x)
{
    FILE *out = c->out;
    if (x.undetermined) {
        if (c->file)
            Print_OLI_Calc_Error(c->file, "der Anschlussteile am Hauptträger");
        return;
    }
    if (!x.acting)
        return;
    const bool tension = x.tension;
    const int level_in = Gelenkanschl_Heading_Level;
    if (out) {
        End_OLI_Para(out);
        Write_OLI_Heading(out, Gelenkanschl_Heading_Level,
                          c->steady ? "Normalkrafttragfähigkeit mit Querkraft" : "Normalkrafttragfähigkeit");
        ++Gelenkanschl_Heading_Level;
        // the partial factor's line stands under the heading as the first line of
        // the section: the 0.3 cm of room that follows a bare heading would
        // leave an empty line between it and the checks
        if (tension && c->steady)
            Print_OLI_Text(out,
                           "%sSicherheitsbeiwert └╬\\M2╬r = %.2lf,  Trägersteg mit f╬\\y╬r/└╬\\M0╬r (N mit V, kein "
                           "Zuganker)\n",
                           OLI_Line_Prefix, c->gamma_t);
        else if (tension && c->with_shear)
            Print_OLI_Text(out, "%sSicherheitsbeiwert └╬\\M2╬r = %.2lf (N mit V, kein Zuganker)\n", OLI_Line_Prefix,
                           c->gamma_t);
        else if (tension && c->eccs)
            Print_OLI_Text(out, "%sSicherheitsbeiwert └╬\\M2╬r = └╬\\Mu╬r = %.2lf\n", OLI_Line_Prefix, c->gamma_t);
        else
            Add_OLI_Space_Before(0.3);
        End_OLI_Para(out);
    }
    if (!tension) {
        print_compression(c, x.compression);
    } else {
        if (x.bolts)
            print_bolts_in_tension(c, x.bolts_tension);
        print_part_bending(c, x.bending);
        if (x.flange)
            print_column_flange(c, x.column);
        if (x.web)
            print_web_in_tension(c, x.web_tension);
    }
    if (x.best && out)
        Print_HT_Governing(c, tension ? "Zugtragfähigkeit" : "Drucktragfähigkeit", "N", x.best, x.n_rd);
    Gelenkanschl_Heading_Level = level_in;
}

} // namespace

void Calc_HT_Normal_Resistances(HtCheck *c)
{
    auto x = std::make_unique<NormalResistances>();
    work_out_normal_resistances(c, x.get());
    if (x->best) {
        if (x->tension)
            tension_record(c).n_rd = x->n_rd;
        if (!c->steady)
            c->sd->n_rd_ht = x->n_rd;
    }
    print_normal_resistances(c, *x);
}
