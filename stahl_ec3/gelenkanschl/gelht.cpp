// Parts bolted at the main beam: the entry, the connecting part and its
// geometry, the bolt layout, the contact pressure that decides about which
// point the bolt group turns, and the bolts in shear.
#include "stahl_ec3/gelenkanschl/gelht.h"

#include "host/consts.h"
#include "host/hostoli.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrthd.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "itools/ubro/ubrosafe.h"
#include "material/comp/compbase.h"
#include "material/comp/compbear.h"
#include "material/comp/compbshear.h"
#include "stahl_ec3/gelenkanschl/gelbasic.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/gelenkanschl/gelenklast.h"
#include "stahl_ec3/gelenkanschl/gelhtctx.h"
#include "stahl_ec3/numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

double Get_HT_Min_Pitch(const GelenkanschlSide *side)
{
    if (!side || side->ht_n_z < 2)
        return 0.0;
    int last = std::min(side->ht_n_z - 1, (int)GELENKANSCHL_MAX_PITCHES);
    double p = side->ht_p_z[0];
    for (int i = 1; i < last; ++i)
        if (p < 0.001 || side->ht_p_z[i] < p)
            p = side->ht_p_z[i];
    return p;
}

HtVerdict Judge_HT_Resistance_Quietly(HtCheck *c, double v)
{
    HtVerdict verdict;
    if (std::isfinite(v) && v > 0.001)
        return verdict;
    verdict.due = !c->failed;
    verdict.v = v;
    c->failed = 1;
    return verdict;
}

void Print_HT_Verdict(const HtCheck *c, const HtVerdict &verdict)
{
    if (verdict.due)
        (void)Check_Component_Resistance(c->file, verdict.v);
}

void Judge_HT_Resistance(HtCheck *c, double v)
{
    Print_HT_Verdict(c, Judge_HT_Resistance_Quietly(c, v));
}

int Add_HT_Shear_Resistance(HtCheck *c, double v, bool judge, HtVerdict *verdict)
{
    *verdict = judge ? Judge_HT_Resistance_Quietly(c, v) : HtVerdict{};
    if (c->n_V < HT_MAX_RESISTANCES)
        c->V_Rd[c->n_V++] = v;
    return c->n_V;
}

int Add_HT_Shear_Resistance(HtCheck *c, double v, bool judge)
{
    HtVerdict verdict;
    const int k = Add_HT_Shear_Resistance(c, v, judge, &verdict);
    Print_HT_Verdict(c, verdict);
    return k;
}

bool Is_HT_Quotient(const HtCheck *c)
{
    return c->contact != 0;
}

double Round_HT_Utilisation(double u)
{
    return Round_Utilisation(u);
}

double Get_HT_Plate_Form_Multiplier(const HtCheck *c)
{
    return (c->eccs ? c->k_b : 1.0) * (c->n_z * c->n_x);
}

bool Has_HT_Transverse_Force(const HtCheck *c)
{
    return c->result && fabs(c->result->vy_ed[c->side]) > 0.01;
}

void Update_HT_Utilisation(double *s, double u)
{
    if (u < 0.0 || (*s > -0.1 && u > *s))
        *s = u;
}

double Calc_HT_Bolt_Force(const HtCheck *c, int i, double vy, double vz, double *ty, double *tz)
{
    if (c->contact) {
        const GroupBoltForce b =
            Calc_Contact_Group_Bolt(Calc_Contact_Bolt_Group(c->n, vy, vz, c->y_F, c->z_F, c->y_0, c->h_D / 2.0), i);
        *ty = b.ty;
        *tz = b.tz;
        return b.t;
    }
    const BoltGroupForces g = Calc_Bolt_Group_Forces(c->n, Bolt_Group_Y, Bolt_Group_Z, nullptr, vy, vz, 0.0, c->y_F,
                                                     c->z_F, BOLT_GROUP_POLAR);
    const GroupBoltForce b = Calc_Group_Bolt_Force(g, Bolt_Group_Y, Bolt_Group_Z, nullptr, i);
    *ty = b.ty;
    *tz = b.tz;
    return b.t;
}

namespace {

// The inputs of one bolt's bearing resistance: the bolt, the plate's grade
// and the rest, the print level and the total's multiplier of its digits
// among them, on zeroed bytes so that they compare byte for byte.
struct BearingInputs {
    double gamma_M2, t, b, l, e1, p1, e2, p2, total_multiplier;
    int shear_planes, level;
    FastenerRecord bolt;
    MaterialRecord grade;
};

// The inputs of one bolt's shear resistance (the multiplier sets the digits
// of its lines).
struct BoltShearInputs {
    FastenerRecord bolt;
    int threads;
    double gamma_M2, total_multiplier;
};

// What came of one bolt's shear resistance: the data check's answer and the
// component's record (nothing valid in it when refused).
struct BoltShearOutcome {
    CheckResult outcome = CHECK_FAILED;
    bool refused = true;
    InputCheckReport data;         // the bolt's data check
    BoltsShearCheck check;
};

// What a search keeps of the main-beam side while keeping is on: the bolts'
// bearing resistances and their shear resistances (the sides may hold
// different bolts), see Keep_HT_Bolt_Resistances. The oldest entry makes room.
enum { KEPT_BEARINGS = 64, KEPT_SHEARS = 4 };
struct KeptResistances {
    bool on;
    KeptResults<BearingInputs, GelenkanschlBoltBearing, KEPT_BEARINGS> bearing;
    KeptResults<BoltShearInputs, BoltShearOutcome, KEPT_SHEARS> shear;
};
KeptResistances kept;

} // namespace

void Calc_Gelenkanschl_Bolt_Bearing(const FastenerRecord *bolt, const PlateRecord *plate, double gamma_M2,
                                    int shear_planes, double e1, double p1, double e2, double p2, int level,
                                    double total_multiplier, GelenkanschlBoltBearing *r)
{
    BearingInputs in;
    std::memset(static_cast<void *>(&in), 0, sizeof in);
    in.gamma_M2 = gamma_M2;
    in.t = plate->t;
    in.b = plate->b;
    in.l = plate->l;
    in.e1 = e1;
    in.p1 = p1;
    in.e2 = e2;
    in.p2 = p2;
    in.total_multiplier = total_multiplier;
    in.shear_planes = shear_planes;
    in.level = level;
    std::memcpy(static_cast<void *>(&in.bolt), bolt, sizeof in.bolt);
    std::memcpy(static_cast<void *>(&in.grade), &plate->mat, sizeof in.grade);
    if (const GelenkanschlBoltBearing *e = kept.on ? kept.bearing.Find(in) : nullptr) {
        *r = *e;
        return;
    }
    PlateBearingComponent b;
    Init_Plate_Bearing(&b);
    b.standardised = 0;
    b.gamma_M2 = in.gamma_M2;
    Copy_Fastener(bolt, &b.bolt);
    b.t_p = 0.0;
    Copy_Plate(plate, &b.plate);
    b.rows = 1;
    b.per_row = 1;
    b.single_lap = 0;
    b.shear_planes = in.shear_planes;
    b.e_1 = e1;
    b.p_1 = p1;
    b.e_2 = e2;
    b.p_2 = p2;
    b.total_multiplier = total_multiplier;
    *r = GelenkanschlBoltBearing{};
    Check_Plate_Bearing_Data(&b, 0, &r->data);
    r->refused = r->data.result != CHECK_PASSED;
    if (!r->refused) {
        Calc_Plate_Bearing_Check(&b, level, &r->bearing);
        if (r->bearing.result == CHECK_PASSED) {
            r->fb = r->bearing.sum;
            r->result = CHECK_PASSED;
        }
    }
    if (kept.on)
        kept.bearing.Keep(in, *r);
}

void Print_Gelenkanschl_Bolt_Bearing(FILE *file, FILE *out, int level, const GelenkanschlBoltBearing &r)
{
    if (r.refused) {
        Print_Plate_Bearing_Data_Check(file, r.data);
        (void)Print_OLI_Datacheck_Error(file, "");
        return;
    }
    Print_Plate_Bearing(out, level, r.bearing);
}

namespace {

int shear_planes(const HtCheck *c)
{
    return (c->model->side[0].present ? 1 : 0) + (c->model->side[1].present ? 1 : 0);
}

} // namespace

void Calc_HT_Bolt_Bearing(const HtCheck *c, const PlateRecord *plate, double e1, double p1, double e2, double p2,
                          int level, double total_multiplier, GelenkanschlBoltBearing *r)
{
    Calc_Gelenkanschl_Bolt_Bearing(&c->sd->ht_fastener, plate, c->gM2, shear_planes(c), e1, p1, e2, p2, level,
                                   total_multiplier, r);
}

void Print_HT_Bolt_Bearing(FILE *file, int level, const GelenkanschlBoltBearing &r)
{
    if (!file)
        return;
    Print_Gelenkanschl_Bolt_Bearing(file, file, level, r);
}

void Print_HT_Governing(const HtCheck *c, const char *what, const char *symbol, int k, double value)
{
    Add_OLI_Space_Before(0.3);
    Print_OLI_Text(c->out, "%s╬B%s: min %s╬\\Rd,%s╬r╬B = %s╬\\Rd,%d╬r╬B = %.1lf kN╬r\n", OLI_Line_Prefix, what, symbol,
                   c->sub, symbol, k, Gelenkanschl_Capacity_kN(value));
}

namespace {

bool usable(double v)
{
    return std::isfinite(v) && v >= 0.0;
}

// A check of one side with its print settings; part, name and index are the caller's.
HtCheck start_check(GelenkanschlModel *model, GelenkanschlResult *result, GelenkanschlSide *sd, int side, FILE *file,
                    int level, int intermediate)
{
    HtCheck c{};
    c.model = model;
    c.result = result;
    c.sd = sd;
    c.side = side;
    c.digit = side + 1;
    c.file = file;
    c.out = level > 0 ? file : nullptr;
    if (c.out) {
        static HtTraces traces; // one print list at a time
        traces = HtTraces{};
        c.tr = &traces;
    }
    c.level = level;
    c.inter = intermediate;
    return c;
}

void set_part(HtCheck *c, int part, const char *name, const char *sub)
{
    c->part = part;
    c->name = name;
    c->sub = sub;
}

// Part, factors and geometry; false (after the red line) when the side
// cannot be judged.
bool set_up(HtCheck *c)
{
    GelenkanschlModel *m = c->model;
    GelenkanschlSide *sd = c->sd;
    const int kind = m->kind;
    c->eccs = m->eccs_design != 0;
    c->k_V = c->eccs ? 1.27 : 1.0;
    c->k_b = c->eccs ? 0.8 : 1.0;
    c->gM0 = m->partial_factors.gamma_M0;
    c->gM2 = m->partial_factors.gamma_M2;
    // γ_Mu = 1.1 only for a tying force: a tension that acts with a shear
    // force takes γ_M2 (the end plate's in its own steady run).
    c->with_shear = c->eccs && c->part != HT_PART_END_PLATE && c->result && c->result->n_ed[c->side] > 0.01 &&
                    std::fabs(c->result->vz_ed[c->side]) > 0.01;
    c->gamma_t = c->eccs && !c->steady && !c->with_shear ? 1.1 : c->gM2;
    c->l_p = Get_Connector_Length_Z(kind, sd);
    c->Y = Get_Connector_Half_Width_Y(kind, sd);
    c->t = Get_HT_Connector_Thickness(kind, sd);
    const MaterialRecord &mat = c->part == HT_PART_END_PLATE ? sd->end_plate.mat : sd->cleat_profile.material;
    c->fy = mat.fy;
    c->fu = mat.fu;
    c->n_z = sd->ht_n_z;
    c->four = sd->ht_n_x > 2;
    c->n_x = c->four ? 4 : 2;
    c->w = c->Y - sd->ht_e_x0;
    c->w_i = c->four ? c->w - sd->ht_p_x : c->w;
    double sum = 0.0;
    bool pitches_ok = true;
    for (int i = 0; i < c->n_z - 1 && i < GELENKANSCHL_MAX_PITCHES; ++i) {
        sum += sd->ht_p_z[i];
        pitches_ok = pitches_ok && usable(sd->ht_p_z[i]);
    }
    c->e_zu = c->l_p - sd->ht_e_z0 - sum;
    bool ok = c->n_z >= 0 && c->n_z <= HT_MAX_ROWS && pitches_ok && usable(c->l_p) && usable(c->t) &&
              std::isfinite(c->Y) && usable(sd->ht_e_x0) && usable(sd->ht_e_z0) && usable(sd->ht_p_x) &&
              std::isfinite(c->fy) && std::isfinite(c->fu) && c->gM0 > 0.001 && c->gM2 > 0.001 &&
              std::isfinite(c->gM0) && std::isfinite(c->gM2);
    if (!ok) {
        if (c->file)
            Print_OLI_Calc_Error(c->file, "der Anschlussteile am Hauptträger");
        return false;
    }
    c->per_row = c->part == HT_PART_CLEATS ? c->n_x / 2 : c->n_x;
    c->n = c->n_z * c->per_row;
    return true;
}

void lay_out_bolts(HtCheck *c)
{
    const GelenkanschlSide *sd = c->sd;
    std::memset(Bolt_Group_Y, 0, sizeof Bolt_Group_Y);
    std::memset(Bolt_Group_Z, 0, sizeof Bolt_Group_Z);
    double y[4];
    if (c->part == HT_PART_CLEATS) {
        y[0] = c->w;
        y[1] = c->w - sd->ht_p_x;
    } else if (c->four) {
        y[0] = c->w;
        y[1] = c->w - sd->ht_p_x;
        y[2] = -(c->w - sd->ht_p_x);
        y[3] = -c->w;
    } else {
        y[0] = c->w;
        y[1] = -c->w;
    }
    double z = sd->ht_e_z0;
    int k = 0;
    for (int r = 0; r < c->n_z; ++r) {
        if (r > 0)
            z += sd->ht_p_z[r - 1];
        for (int j = 0; j < c->per_row; ++j, ++k) {
            Bolt_Group_Y[k] = y[j];
            Bolt_Group_Z[k] = z;
        }
    }
    c->y_F = c->part == HT_PART_CLEATS ? sd->nt_profile.t_w / 2.0 : 0.0;
    c->z_F = sd->nt_profile.z_s + sd->ecc[1] - sd->ue_o;
    c->y_0 = c->part != HT_PART_CLEATS ? 0.0 : c->four ? c->w_i + sd->ht_p_x / 2.0 : c->w;
}

// D = Σ T_y,i of the bolts that carry a force, with the sign of V_z; the
// largest moment the group cannot carry goes to *rest.
double contact_force(HtCheck *c, double h_d, double *rest)
{
    double d = 0.0;
    double t[BOLT_GROUP_SIZE], ty[BOLT_GROUP_SIZE], mr = 0.0;
    Calc_Contact_Bolt_Forces(c->n, c->V_y, c->V_z, c->y_F, c->z_F, c->y_0, h_d / 2.0, t, ty, &mr);
    if (c->n > 0 && fabs(mr) > fabs(*rest))
        *rest = mr;
    for (int i = 0; i < c->n && i < BOLT_GROUP_SIZE; ++i) {
        if (t[i] < 0.001)
            continue;
        if (c->V_z > 0.0)
            d += ty[i];
        else if (c->V_z < 0.0)
            d -= ty[i];
    }
    return d;
}

// What the contact check of a tee or angle legs came to: the width b_D from
// its terms, the height h_D, the force D with the bolts' shares it sums, and
// the ratio D / (A_D·f_yd) that decides whether there is contact pressure.
struct ContactCheck {
    double alpha = 0.0;              // the spread angle (°)
    double t2 = 0.0, t1_term = 0.0, r_term = 0.0, s = 0.0;
    double b_d = 0.0;                // t_2 + t_1/tan(α) + r·c_α - s
    double h_d = 0.0;
    double d = 0.0;                  // the contact force (N)
    double f_yd = 0.0;               // N/mm²
    double ratio = 0.0;              // D / (A_D·f_yd), 0 without a contact force
    // the bolts' shares T_y,i of D (kN), the first eight of n
    int n = 0;
    int shown = 0;
    double terms[8] = {};
};

// The digits of the contact block's numbers: b_D, A_D = b_D·h_D (the
// product of the printed b_D and h_D, to its printed digits), D and f_yd, so
// that the printed numbers give the printed ratio in its last digit (34.83 /
// (1.4858·23.5) = 0.998 with b_D = 10.845 mm, h_D = 13.7 mm, where 10.85 mm
// gives 1.4865 cm² and 0.997).
struct ContactDigits {
    int b = 2, h = 1, a = 2, d = 2, f = 1;
    double a_printed = 0.0;          // cm²
};

double printed_at(double x, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, x);
    return std::strtod(text, nullptr);
}

ContactDigits contact_digits(const ContactCheck &k)
{
    ContactDigits g;
    g.h = Get_OLI_Value_Decimals(k.h_d, 1, 3);
    const double ph = printed_at(k.h_d, g.h);
    // the product of the printed b_D and h_D in cm², whole
    auto product = [&](int b) { return printed_at(printed_at(k.b_d, b) * ph * 0.01, b + g.h + 2); };
    g.a = Get_OLI_Value_Decimals(product(2), 2, 2 + g.h + 2);
    g.a_printed = product(2);
    if (!(k.ratio > 0.001) || !std::isfinite(k.ratio))
        return g;
    const int u_dec = Get_OLI_Utilisation_Decimals(k.ratio);
    for (int more_d = 0; more_d <= 3; ++more_d)
        for (int more = 0; more <= 4; ++more) {
            const double pd = printed_at(k.d * 0.001, 2 + more_d);
            const int f = Get_OLI_Value_Decimals(k.f_yd * 0.1, 1, 1 + more);
            const double pf = printed_at(k.f_yd * 0.1, f), whole = product(2 + more);
            for (int a = 2; a <= 2 + more + g.h + 2; ++a) {
                const double pa = printed_at(whole, a);
                if (pa * pf > 0.0 && Get_OLI_Printed_Relation(pd / (pa * pf), u_dec, k.ratio, u_dec) == '=') {
                    g.b = 2 + more;
                    g.a = a;
                    g.a_printed = pa;
                    g.d = 2 + more_d;
                    g.f = f;
                    return g;
                }
            }
        }
    return g;
}

// The bolts' shares of the contact force, as its sum line prints them.
void contact_terms(const HtCheck *c, ContactCheck *k)
{
    k->n = c->n;
    k->shown = 0;
    const ContactBoltGroup g = Calc_Contact_Bolt_Group(c->n, c->V_y, c->V_z, c->y_F, c->z_F, c->y_0, c->h_D / 2.0);
    for (int i = 0; i < c->n; ++i) {
        const GroupBoltForce b = Calc_Contact_Group_Bolt(g, i);
        if (b.t < 0.001)
            continue;
        if (k->shown < 8)
            k->terms[k->shown++] = (c->V_z < 0.0 ? -b.ty : b.ty) * 0.001;
    }
}

void print_contact_sum(FILE *f, const ContactCheck &k, int d_dec)
{
    if (k.n == 1) {
        Print_OLI_Text(f, " = T╬\\y,1╬r");
        return;
    }
    Print_OLI_Text(f, " = ▓T╬\\y,i╬r = ");
    double sum = 0.0;
    for (int i = 0; i < k.shown; ++i)
        sum += k.terms[i];
    // the terms with the digits that add up to the printed D (all shown)
    const int d = k.n > 8 ? d_dec : Get_Gelenkanschl_Sum_Decimals(k.terms, k.shown, sum, d_dec, d_dec, d_dec + 2);
    for (int i = 0; i < k.shown; ++i)
        Print_OLI_Text(f, i ? "+%.*lf" : "%.*lf", d, k.terms[i]);
    if (k.n > 8)
        Print_OLI_Text(f, "+...");
}

// The contact pressure of a tee or angle legs against the main beam: the
// height h_D of the contact area grows until it carries D (or is the
// model's), the contact flag and the torsion flag of the check.
ContactCheck work_out_contact(HtCheck *c, bool print)
{
    const GelenkanschlSide *sd = c->sd;
    const SteelProfile &cp = sd->cleat_profile;
    const bool one_row = c->n_z == 1;
    ContactCheck k;
    k.alpha = one_row ? 45.0 : 60.0;
    const double c_alpha = one_row ? 0.5857864376269049 : 0.42264973081037427;
    const double tan_a = std::tan(k.alpha * DEG_TO_RAD);
    k.t2 = cp.t_fo;
    k.t1_term = cp.t_w / tan_a;
    k.r_term = (cp.rolled ? cp.r : 0.0) * c_alpha;
    k.s = sd->s;
    k.b_d = k.t2 + k.t1_term + k.r_term - k.s;
    double rest = 0.0;
    c->h_D = 0.0;
    c->contact = 0;
    k.f_yd = c->fy / c->gM0;
    if (k.b_d > 0.001) {
        const double fixed = c->model->contact_height;
        if (fixed > 0.01 && fixed < c->l_p) {
            c->h_D = fixed;
            k.d = contact_force(c, c->h_D, &rest);
            k.ratio = Round_HT_Utilisation(k.d / (k.b_d * c->h_D * k.f_yd));
        } else {
            for (int i = 1;; ++i) {
                c->h_D = 0.1 * i;
                k.d = contact_force(c, c->h_D, &rest);
                k.ratio = Round_HT_Utilisation(k.d / (k.b_d * c->h_D * k.f_yd));
                if (k.d > 0.001 && (c->contact_least <= 0.0 || k.ratio < c->contact_least))
                    c->contact_least = k.ratio;
                if (!(k.d > 0.001 && c->h_D < c->l_p && k.ratio > 1.0))
                    break;
            }
        }
        c->contact = k.ratio > 0.001 && k.ratio <= 1.0;
    } else {
        c->h_D = 0.0;
    }
    k.h_d = c->h_D;
    if (fabs(rest) > 0.001)
        c->torsion = 1;
    if (print && k.b_d > 0.001 && c->level > 1)
        contact_terms(c, &k);
    return k;
}

// The contact block's check line and verdict.
void print_contact_check(const HtCheck *c, const ContactCheck &k, const ContactDigits &g)
{
    FILE *f = c->file;
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    if (k.ratio > 0.001) {
        Print_OLI_Text(f, "%sKontrolle: D / (A╬\\D╬r%sf╬\\yd╬r)", P, D);
        Print_OLI_Text(f, " = %.*lf / (%.*lf%s%.*lf)", g.d, k.d * 0.001, g.a, g.a_printed, OLI_Value_Dot, g.f,
                       k.f_yd * 0.1);
        Print_OLI_Text(f, " = %s  %s", Get_OLI_Relation_To_One(k.ratio).c_str(),
                       k.ratio > 1.0 ? Get_OLI_Not_Ok() : Get_OLI_Ok());
    } else {
        Print_OLI_Text(f, "%s", P);
    }
    Print_OLI_Text(f, "  ê  %s\n", c->contact ? "Kontaktpressung vorhanden" : "ohne Kontaktpressung");
}

void print_contact(const HtCheck *c, const ContactCheck &k)
{
    FILE *f = c->file;
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    const double tabs[] = {10, 23, 36, 51, 66};
    Set_OLI_Tab_Stops(2, nullptr, tabs, 5);
    const ContactDigits g = contact_digits(k);
    // the terms of b_D with the digits that add up to the printed b_D
    // (t_2 and s as given, in whole hundredths)
    const double bd_terms[] = {std::round(k.t2 * 100.0) / 100.0, k.t1_term, k.r_term, -std::round(k.s * 100.0) / 100.0};
    const int bd_dec = Get_Gelenkanschl_Sum_Decimals(bd_terms, 4, k.b_d, g.b, std::max(g.b, 2), std::max(g.b, 2) + 2);
    Print_OLI_Text(f, "%s╬_Kontaktpressung╬r\n", P);
    if (k.b_d > 0.001) {
        Print_OLI_Text(f, "%sAbmessungen der Kontaktfläche b╬\\D╬r = %.*lf mm, h╬\\D╬r = %.*lf mm", P, g.b, k.b_d, g.h,
                       k.h_d);
        if (c->level == 1) {
            Print_OLI_Text(f, ",  A╬\\D╬r = b╬\\D╬r%sh╬\\D╬r = %.*lf cm²", D, g.a, g.a_printed);
            Print_OLI_Text(f, ",  Druckkraft auf die Kontaktfläche D = %.*lf kN\n", g.d, k.d * 0.001);
        } else {
            Print_OLI_Text(f, ",  A╬\\D╬r = b╬\\D╬r%sh╬\\D╬r = %.*lf cm²\n", D, g.a, g.a_printed);
            Print_OLI_Text(f,
                           "%s  mit b╬\\D╬r = t╬\\2╬r + t╬\\1╬r/tan(║) + r%s(1-1/sin(║)+1/tan(║)) - s = %.2lf + %.*lf + "
                           "%.*lf - %.2lf = %.*lf mm (║ = %.0lf°)\n",
                           P, D, k.t2, bd_dec, k.t1_term, bd_dec, k.r_term, k.s, g.b, k.b_d, k.alpha);
            Print_OLI_Text(f, "%sDruckkraft in der Kontaktfläche D", P);
            print_contact_sum(f, k, g.d);
            Print_OLI_Text(f, " = %.*lf kN\n", g.d, k.d * 0.001);
        }
        print_contact_check(c, k, g);
    } else {
        Print_OLI_Text(f,
                       "%sBreite der Kontaktfläche b╬\\D╬r = t╬\\2╬r+t╬\\1╬r/tan(║)+r%s(1-1/sin(║)+1/tan(║))-s = "
                       "%.2lf+%.*lf+%.*lf-%.2lf = %.*lf mm ¾ 0 mm\n",
                       P, D, k.t2, bd_dec, k.t1_term, bd_dec, k.r_term, k.s, g.b, k.b_d);
        Print_OLI_Text(f, "%s  ê  ohne Kontaktpressung (║ = %.0lf°)\n", P, k.alpha);
    }
    Add_OLI_Space_Before(0.3);
    Print_OLI_Text(f, "%sPunktequerschnitt:\n", P);
    // where the coordinates and the load point F of the lever are measured
    // from, before the lines that use them
    if (c->part == HT_PART_CLEATS)
        Print_OLI_Text(f,
                       "%sKoordinaten y ab der Mitte des Nebenträgerstegs, z ab der Oberkante des Winkels;  F: "
                       "Lastangriffspunkt an der Stegfläche, y╬\\F╬r = t╬\\w,NT╬r/2 = %.2lf mm,  z╬\\F╬r = %.2lf mm "
                       "(Schwerachse des Nebenträgers)\n",
                       P, c->y_F, c->z_F);
}

// The contact pressure of a tee or angle legs against the main beam, printed
// with the intermediate results.
void analyse_contact(HtCheck *c, bool print)
{
    const ContactCheck k = work_out_contact(c, print);
    if (print)
        print_contact(c, k);
}

// The bolts' forces under the design forces: about the contact point when
// there is contact pressure, else about the centroid of the group; every
// bolt's force (n at most HT_MAX_ROWS·4, within BOLT_GROUP_SIZE) and the
// moment the group cannot carry.
struct HtBoltForces {
    bool contact = false;
    int n = 0;
    double rest = 0.0;
    ContactBoltGroup about_contact;
    BoltGroupForces about_centroid;
    GroupBoltForce bolts[BOLT_GROUP_SIZE];
};
static_assert(HT_MAX_ROWS * 4 <= BOLT_GROUP_SIZE, "every bolt of the main beam's side has its force kept");

// The bolt forces: a moment the group cannot carry sets the torsion flag
// and the largest such moment.
void work_out_bolt_forces(HtCheck *c, HtBoltForces *r)
{
    r->contact = c->contact;
    r->n = std::max(0, std::min(c->n, (int)BOLT_GROUP_SIZE));
    if (r->contact) {
        r->about_contact = Calc_Contact_Bolt_Group(c->n, c->V_y, c->V_z, c->y_F, c->z_F, c->y_0, c->h_D / 2.0);
        for (int i = 0; i < r->n; ++i)
            r->bolts[i] = Calc_Contact_Group_Bolt(r->about_contact, i);
        r->rest = r->about_contact.rest;
    } else {
        r->about_centroid = Calc_Bolt_Group_Forces(c->n, Bolt_Group_Y, Bolt_Group_Z, nullptr, c->V_y, c->V_z, 0.0,
                                                   c->y_F, c->z_F, BOLT_GROUP_POLAR);
        for (int i = 0; i < r->n; ++i)
            r->bolts[i] = Calc_Group_Bolt_Force(r->about_centroid, Bolt_Group_Y, Bolt_Group_Z, nullptr, i);
        r->rest = r->about_centroid.rest;
    }
    if (r->n < 1)
        return;
    if (fabs(r->rest) > 0.001)
        c->torsion = 1;
    if (fabs(r->rest) > fabs(c->torsion_moment))
        c->torsion_moment = r->rest;
}

// Their lines with the intermediate results: after the group's reference
// point, I_p' and M_x', every bolt's force, so that each T_i can be worked
// out again.
void print_bolt_forces(const HtCheck *c, const HtBoltForces &r)
{
    for (int i = 0; i < r.n; ++i) {
        const int lv = i == 0 ? 1 : 0;
        if (r.contact)
            Print_Contact_Bolt_Force(c->file, lv, r.about_contact, r.bolts[i]);
        else
            Print_Bolt_Group_Force(c->file, lv, r.about_centroid, r.bolts[i]);
    }
}

void analyse_bolt_forces(HtCheck *c, bool print)
{
    HtBoltForces r;
    work_out_bolt_forces(c, &r);
    if (print)
        print_bolt_forces(c, r);
}

// Why the ECCS check of the part stops where its bolts cannot carry the
// eccentricity moment (the check of the part's torsion is no part of the
// method): the moment, the bolts, and the contact pressure that would have
// to take it, at every print level.
void report_uncarried_moment(const HtCheck *c)
{
    if (!c->file)
        return;
    char note[400];
    int len = std::snprintf(note, sizeof note,
                            "%s am Hauptträger: das Exzentrizitätsmoment M╬\\x╬r' = %.2lf kNm ist mit n╬\\x╬r%sn╬\\z╬r = "
                            "%d Schraube%s nicht aufnehmbar",
                            c->part == HT_PART_TSTUB ? "T-Flansch" : "Winkelschenkel", c->torsion_moment * 1e-6,
                            OLI_Mult_Dot, c->n, c->n == 1 ? "" : "n");
    if (c->contact_least > 1.0 && len > 0 && len < (int)sizeof note)
        std::snprintf(note + len, sizeof note - (size_t)len,
                      ", und die Kontaktpressung D / (A╬\\D╬r%sf╬\\yd╬r) ¾ 1 ist bei keiner Höhe h╬\\D╬r ¾ l╬\\p╬r = %.1lf "
                      "mm einzuhalten (kleinster Wert %.3lf > 1)",
                      OLI_Mult_Dot, c->l_p, c->contact_least);
    (void)Print_OLI_Red_Note(c->file, note);
}

void print_shear_formula_line(const HtCheck *c)
{
    const char *D = OLI_Mult_Dot;
    const bool q = Is_HT_Quotient(c);
    const char *each = Gelenkanschl_V_Symbol(q, "i"), *all = Gelenkanschl_V_Symbol(q, "");
    Print_OLI_Text(c->out, "%sU╬\\i╬r = T╬\\i╬r / F╬\\v,Rd╬r,  %s = V╬\\%d,Ed╬r / U╬\\i╬r", OLI_Line_Prefix, each,
                   c->digit);
    // V_Rd is V_Ed over the bolts' mean utilisation reduced by k_b, not
    // k_b times the mean of the V_Rd,i.
    // One bolt has no mean to take: its U alone over k_b.
    if (c->eccs && c->n == 1)
        Print_OLI_Text(c->out, ",  %s = V╬\\%d,Ed╬r / (U╬\\1╬r/k╬\\b╬r),  k╬\\b╬r = %.1lf\n", all, c->digit, c->k_b);
    else if (c->eccs)
        Print_OLI_Text(c->out, ",  %s = V╬\\%d,Ed╬r / (▓U╬\\i╬r/(k╬\\b╬r%sn)),  k╬\\b╬r = %.1lf\n", all, c->digit, D,
                       c->k_b);
    else
        Print_OLI_Text(c->out, ",  %s = min %s\n", all, each);
}

// The component of one bolt in single shear (F_v,Rd with the digits of the
// plate form's total where plate_form).
void fill_bolt_shear(const HtCheck *c, bool plate_form, BoltsShearComponent *b)
{
    Init_Bolts_Shear(b);
    b->standardised = 0;
    b->gamma_M2 = c->gM2;
    Copy_Fastener(&c->sd->ht_fastener, &b->bolt);
    b->options = (c->sd->ht_bolt_option & 1) ? BOLTS_SHEAR_THREADS : 0;
    b->shear_planes = 1;
    b->n = 1;
    // F_v,Rd with the digits of the total k_b·n·F_v,Rd that follows
    b->total_multiplier = plate_form ? Get_HT_Plate_Form_Multiplier(c) : 0.0;
}

// F_v,Rd of one bolt in single shear worked out into *o, without print;
// its outcome CHECK_FAILED when the component refuses the bolt or cannot
// work it out. While keeping is on, a result is taken over when the bolt
// record (byte for byte), the threads option, gamma_M2 and the multiplier
// of the digits are those of a kept one.
void bolt_shear_resistance(const HtCheck *c, bool plate_form, BoltShearOutcome *o)
{
    BoltsShearComponent b;
    fill_bolt_shear(c, plate_form, &b);
    BoltShearInputs in;
    std::memset(static_cast<void *>(&in), 0, sizeof in);
    std::memcpy(static_cast<void *>(&in.bolt), &c->sd->ht_fastener, sizeof in.bolt);
    in.threads = (b.options & BOLTS_SHEAR_THREADS) ? 1 : 0;
    in.gamma_M2 = b.gamma_M2;
    in.total_multiplier = b.total_multiplier;
    if (const BoltShearOutcome *e = kept.on ? kept.shear.Find(in) : nullptr) {
        *o = *e;
        return;
    }
    *o = BoltShearOutcome{};
    o->data = Calc_Bolts_Shear_Data_Check(&b);
    o->refused = o->data.result != CHECK_PASSED;
    if (!o->refused) {
        o->check = Calc_Bolts_Shear_Check(b);
        o->outcome = o->check.result;
    }
    if (kept.on)
        kept.shear.Keep(in, *o);
}

// Its lines: the data check's and the derivation from the record, and the
// red data-check line where it failed.
void print_bolt_shear(const HtCheck *c, const BoltShearOutcome &o)
{
    if (c->file) {
        Print_Input_Check_Report(c->file, o.data);
        if (!o.refused)
            Print_Bolts_Shear(c->out, c->level, o.check);
    }
    if (o.outcome != CHECK_PASSED)
        (void)Print_OLI_Datacheck_Error(c->file, "");
}

// What the bolts in shear came to (V_Rd,1): F_v,Rd of one bolt and, bolt by
// bolt, the force and U of every bolt that carries one, the governing bolt,
// the mean under the ECCS rules and the resulting V_Rd; the print reads it.
struct BoltsInShear {
    bool plate_form = false;         // end plate or capacity run: k_b·n·F_v,Rd
    bool quotient = false;           // V_Ed/U at this load (contact point)
    double v_rd = 0.0;
    // end plate under load: U of the resultant over V_Rd,k
    bool end_plate_u = false;
    double u_plate = 0.0;
    // bolt by bolt
    struct Bolt {
        int number;                  // from 0
        double t, u;
    };
    Bolt bolts[BOLT_GROUP_SIZE] = {};
    int counted = 0;                 // the bolts that carry a force
    int last = 0;                    // the number of the last one counted (from 1)
    double u_sum = 0.0, u_max = 0.0;
    double u = 0.0;                  // max U_i, or the mean over k_b (ECCS)
    double u_v = 0.0;                // the U of shear with tension
    GelenkanschlBoltTrace governing; // the bolt of the largest U
    GelenkanschlBoltTrace mean;      // the bolts of the mean (ECCS)
    BoltShearOutcome f_v;            // F_v,Rd of one bolt; refused or not worked out: failed
    int k = 0;                       // its number
    HtVerdict verdict;
};

// F_v,Rd of one bolt into *o and c->F_v (and the side); a refused bolt fails
// the check (with the red data-check line in the print).
void find_bolt_shear(HtCheck *c, bool plate_form, BoltShearOutcome *o)
{
    c->F_v = 0.0;
    bolt_shear_resistance(c, plate_form, o);
    const double f_v = o->refused ? 0.0 : o->check.shear_result;
    if (o->outcome != CHECK_PASSED)
        c->failed = 1;
    else if (std::isfinite(f_v) && f_v >= 0.001)
        c->F_v = f_v;
    c->sd->f_v_rd_ht = c->F_v;
}

// The end plate (or the capacity run): every bolt takes its share.
void work_out_plate_form(const HtCheck *c, BoltsInShear *r)
{
    r->plate_form = true;
    r->v_rd = c->k_b * c->n_z * c->n_x * c->F_v;
    if (c->part == HT_PART_END_PLATE && c->result && r->v_rd > 0.001) {
        // The bolts carry the resultant of V_z and V_y.
        r->end_plate_u = true;
        r->u_plate = Round_HT_Utilisation(c->V_Ed / r->v_rd);
    }
}

void print_plate_form(const HtCheck *c, const BoltsInShear &r, int k)
{
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    FILE *out = c->out;
    if (r.end_plate_u) {
        // V_Rd,k rounded down as its total line prints it, V_z,Ed as it is
        // (the resultant with V_y as the search gives it), both with the
        // digits that give the printed ratio
        const double v = c->V_Ed * 0.001;
        const int dv = Has_HT_Transverse_Force(c) ? 1 : Gelenkanschl_Load_Decimals(v, 1);
        const OliRatioDigits d = Get_OLI_Load_Ratio_Digits(v, dv, r.v_rd * 0.001, r.u_plate, 3, 1, 5, true);
        Print_OLI_Text(out, "%sfür Abscheren mit Zug:  U╬\\v╬r = %s / V╬\\Rd,%d╬r = %.*lf / %.*lf = %.3lf\n", P,
                       Has_HT_Transverse_Force(c) ? "(V╬\\z,Ed╬r² + V╬\\y,Ed╬r²)╬/1/2╬r" : "V╬\\z,Ed╬r", k,
                       d.a_decimals, c->V_Ed * 0.001, d.b_decimals, d.b_printed, r.u_plate);
    }
    Print_OLI_Text(out, "%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r = ", P, k);
    if (c->eccs)
        Print_OLI_Text(out, "%.1lf%s", c->k_b, D);
    Print_OLI_Text(out, "n%sF╬\\v,Rd╬r", D);
    const double total = Gelenkanschl_Capacity_kN(r.v_rd);
    if (r.v_rd > 0.001) { // its inputs: k_b, the number of bolts and F_v,Rd
        Print_OLI_Text(out, " = ");
        if (c->eccs)
            Print_OLI_Text(out, "%.1lf%s", c->k_b, OLI_Value_Dot);
        const double f = c->F_v * 0.001;
        const int d = Get_Total_Factor_Decimals(Get_HT_Plate_Form_Multiplier(c), f);
        Print_OLI_Text(out, "%d%s%.*lf", c->n_z * c->n_x, OLI_Value_Dot, d, Round_Down_To_Decimals(f, d));
    }
    Print_OLI_Text(out, " = %.1lf kN\n", total);
}

// A tee or angle legs under load: bolt by bolt under V_z and V_y.
void work_out_bolt_by_bolt(const HtCheck *c, BoltsInShear *r)
{
    const bool q = Is_HT_Quotient(c);
    r->quotient = q;
    // the bolts of the mean under the ECCS rules, for its trace
    GelenkanschlBoltTrace &mean = r->mean;
    mean.mean = true;
    mean.quotient = q;
    mean.shown = c->inter && c->level > 1;
    mean.f_v = c->F_v;
    mean.k_b = c->k_b;
    if (c->F_v > 0.0) {
        for (int i = 0; i < c->n && i < BOLT_GROUP_SIZE; ++i) {
            double ty = 0.0, tz = 0.0;
            double t = Calc_HT_Bolt_Force(c, i, c->V_y, c->V_z, &ty, &tz);
            if (t < 0.001)
                continue;
            double u = Round_HT_Utilisation(t / c->F_v);
            if (r->counted < GELENKANSCHL_TRACE_BOLTS) {
                mean.bolts[r->counted] = i;
                mean.forces[r->counted] = t;
                mean.utils[r->counted] = u;
            }
            r->bolts[r->counted] = BoltsInShear::Bolt{i, t, u};
            ++r->counted;
            r->last = i + 1;
            r->u_sum += u;
            if (u > r->u_max) {
                r->u_max = u;
                GelenkanschlBoltTrace &p = r->governing;
                p = GelenkanschlBoltTrace{};
                p.bolt = i;
                p.shear = true;
                p.shown = c->inter && c->level > 1;
                p.t = t;
                p.f_v = c->F_v;
                p.u = u;
                p.quotient = q;
            }
        }
    }
    const int counted = r->counted;
    double u = c->eccs ? (counted ? r->u_sum / (counted * c->k_b) : 0.0) : r->u_max;
    r->u = Round_HT_Utilisation(u);
    r->u_v = r->u;
    if (c->F_v > 0.0) {
        // Shear with tension takes the bolts' mean without k_b (the
        // interaction of EN 1993-1-8 Table 3.4; k_b is the rule of shear
        // alone), as the end plate's line does.
        if (c->eccs && c->with_shear && counted)
            r->u_v = Round_HT_Utilisation(r->u_sum / counted);
        r->v_rd = r->u > 0.0 ? c->V_Ed / r->u : 0.0;
    }
}

// The lines of the bolts one by one, their total U and the U of shear with
// tension.
void print_bolt_lines(const HtCheck *c, const BoltsInShear &r)
{
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    FILE *out = c->out;
    if (c->level == 1 && c->inter)
        Print_OLI_Text(out, "%sBeanspruchung V╬\\%d,Ed╬r = %.*lf kN\n", P, c->digit,
                       Gelenkanschl_Load_Decimals(c->V_Ed * 0.001, 1), c->V_Ed * 0.001);
    if (c->inter && c->level > 0) {
        for (int j = 0; j < r.counted; ++j) {
            const int n = r.bolts[j].number + 1;
            const double u = r.bolts[j].u;
            // with the digits of the line that judges it (1.0099 beside
            // "1.0099 < 1.01 ok", not 1.010)
            const int ud = Get_OLI_Utilisation_Decimals(u);
            if (c->level == 1) {
                Print_OLI_Text(out, "%sSchraube %d: ╬tU╬\\%d╬r = %.*lf", P, n, n, ud, u);
                if (u != 0.0)
                    // each bolt's number rounded down, as the total below it
                    Print_OLI_Text(out, ",  ╬t%s = %.1lf kN", Gelenkanschl_V_Symbol(r.quotient, n),
                                   Gelenkanschl_Capacity_kN(c->V_Ed / u));
                Print_OLI_Text(out, "\n");
            } else {
                Print_OLI_Text(out, "%sSchraube %d: ╬tU╬\\%d╬r = T╬\\%d╬r / F╬\\v,Rd╬r = %.*lf\n", P, n, n, n, ud, u);
            }
        }
    }
    if (!(c->F_v > 0.0))
        return;
    // the mean of the bolts under the ECCS rules, of one bolt its own U
    const char *label = c->eccs ? "mid" : "max";
    // The rules of the bolts' mean: with k_b, and without it (shear with
    // tension); of a single bolt counted, its own U.
    // A single bolt that carries no shear force (N alone) is a single bolt
    // as well: it has no mean over n.
    const bool one = r.counted == 1 || (r.counted == 0 && c->n == 1);
    const int bolt = r.counted == 1 ? r.last : 1;
    char mean[96], mean_kb[96];
    if (one) {
        std::snprintf(mean, sizeof mean, "U╬\\%d╬r", bolt);
        std::snprintf(mean_kb, sizeof mean_kb, "U╬\\%d╬r / k╬\\b╬r", bolt);
    } else {
        std::snprintf(mean, sizeof mean, "▓U╬\\i╬r / n");
        std::snprintf(mean_kb, sizeof mean_kb, "▓U╬\\i╬r / (k╬\\b╬r%sn)", D);
    }
    if (c->level > 1 && c->inter) {
        const int ud = Get_OLI_Utilisation_Decimals(r.u);
        // one bolt has no mean: its own U over k_b
        if (c->eccs && one)
            Print_OLI_Text(out, "%sGesamt (eine Schraube): ╬tU = %s = %.*lf,  k╬\\b╬r = %.1lf\n", P, mean_kb, ud, r.u,
                           c->k_b);
        else if (c->eccs)
            Print_OLI_Text(out, "%sGesamt: ╬t%s U╬\\i╬r = %s = %.*lf,  k╬\\b╬r = %.1lf\n", P, label, mean_kb, ud, r.u,
                           c->k_b);
        else
            Print_OLI_Text(out, "%sGesamt: ╬t%s U╬\\i╬r = %.*lf\n", P, label, ud, r.u);
    }
    // The U_v that shear with tension takes, only where N acts with V.
    if (c->result->n_ed[c->side] > 0.01 && c->V_Ed > 0.01) {
        if (r.u_v != r.u)
            Print_OLI_Text(out, "%sfür Abscheren mit Zug:  U╬\\v╬r = %s = %.3lf  (ohne k╬\\b╬r = %.1lf)\n", P, mean,
                           r.u_v, c->k_b);
        else if (c->eccs)
            Print_OLI_Text(out, "%sfür Abscheren mit Zug:  U╬\\v╬r = %s = %.3lf,  k╬\\b╬r = %.1lf\n", P, mean_kb, r.u,
                           c->k_b);
        else
            Print_OLI_Text(out, "%sfür Abscheren mit Zug:  U╬\\v╬r = %s U╬\\i╬r = %.3lf\n", P, label, r.u);
    }
}

// The total "V_Rd,k = V_Ed / max U_i = … kN" with its two numbers at every
// level.
void print_bolt_total(const HtCheck *c, const BoltsInShear &r, int k)
{
    FILE *out = c->out;
    const char *label = c->eccs ? "mid" : "max";
    Print_OLI_Text(out, "%s%s:  %s", OLI_Line_Prefix, Gelenkanschl_V_Total_Label(r.quotient),
                   Gelenkanschl_V_Symbol(r.quotient, k));
    if (!(c->V_Ed > 0.01) && !(r.v_rd > 0.0)) {
        Print_OLI_Text(out, "%s", HT_NO_SHEAR_RESISTANCE_TEXT);
        return;
    }
    if (c->eccs && r.counted == 1)
        Print_OLI_Text(out, " = V╬\\%d,Ed╬r / (U╬\\%d╬r / k╬\\b╬r)", c->digit, r.last);
    else
        Print_OLI_Text(out, " = V╬\\%d,Ed╬r / %s U╬\\i╬r", c->digit, label);
    // a quotient V_Ed/U with the digits of every line of the combination
    const double v_ed = c->result ? c->result->vz_ed[c->side] : c->V_Ed;
    const int d = r.quotient ? (c->result ? Gelenkanschl_Quotient_Decimals(c->result, c->side, r.v_rd)
                                          : Gelenkanschl_Quotient_Decimals(v_ed, r.v_rd))
                             : 1;
    const double shown = Round_Down_To_Decimals(r.v_rd * 0.001, d);
    // the force with the decimals it has, U with those that give the total
    // (nothing where u is no positive number)
    const double a = std::fabs(c->V_Ed) * 0.001;
    const std::string terms = Format_OLI_Quotient_Terms(a, Gelenkanschl_Load_Decimals(a, 2), r.u, shown, d);
    if (!terms.empty())
        Print_OLI_Text(out, " = %s", terms.c_str());
    Print_OLI_Text(out, " = %.*lf kN\n", d, shown);
}

// V_Rd,1: the bolts in shear, worked out into a BoltsInShear.
void work_out_bolts_in_shear(HtCheck *c, BoltsInShear *r)
{
    r->plate_form = c->part == HT_PART_END_PLATE || !c->result;
    find_bolt_shear(c, r->plate_form, &r->f_v);
    if (r->plate_form) {
        work_out_plate_form(c, r);
        r->k = Add_HT_Shear_Resistance(c, r->v_rd, true, &r->verdict);
        if (r->end_plate_u) {
            c->result->u_bolt_shear[c->side] = r->u_plate;
            Update_HT_Utilisation(&c->result->u_shear[c->side], r->u_plate);
        }
        return;
    }
    work_out_bolt_by_bolt(c, r);
    if (c->F_v > 0.0) {
        c->result->u_bolt_shear[c->side] = r->u_v;
        Update_HT_Utilisation(&c->result->u_shear[c->side], r->u);
    }
    const int k = r->k = Add_HT_Shear_Resistance(c, r->v_rd, c->V_Ed > 0.01, &r->verdict);
    if (k >= 1 && k <= HT_MAX_RESISTANCES) {
        c->V_quotient[k - 1] = r->quotient;
        // the governing bolt where the rule is the largest U_i or one bolt's,
        // else the bolts of the mean
        if (c->tr && (!c->eccs || r->counted == 1)) {
            c->tr->traces[k] = r->governing;
        } else if (c->tr && r->counted > 1) {
            r->mean.n = r->counted;
            r->mean.u = r->u;
            c->tr->traces[k] = r->mean;
        }
    }
}

// ... printed from it.
void print_bolts_in_shear(const HtCheck *c, const BoltsInShear &r)
{
    if (c->level == 1 && c->inter && c->result && !r.plate_form)
        print_shear_formula_line(c);
    print_bolt_shear(c, r.f_v);
    if (r.plate_form) {
        Print_HT_Verdict(c, r.verdict);
        print_plate_form(c, r, r.k);
        return;
    }
    print_bolt_lines(c, r);
    Print_HT_Verdict(c, r.verdict);
    print_bolt_total(c, r, r.k);
}

void calc_bolts_in_shear(HtCheck *c)
{
    BoltsInShear r;
    work_out_bolts_in_shear(c, &r);
    print_bolts_in_shear(c, r);
}

} // namespace

void Keep_HT_Bolt_Resistances(int on)
{
    kept.on = on != 0;
    kept.bearing.Clear();
    kept.shear.Clear();
}

CheckResult Calc_HT_Bolted_Resistance(GelenkanschlModel *model, GelenkanschlResult *result, int no_loads, int side,
                                      FILE *file, int level, int intermediate, int required_mode)
{
    if (!model || side < 0 || side > 1 || !model->side[side].present)
        return CHECK_PASSED;
    if (required_mode && !model->required_thickness_mode)
        return CHECK_PASSED;
    GelenkanschlSide *sd = &model->side[side];
    sd->v_rd_ht = 0.0;
    sd->v_rd_ht_quotient = 0;
    sd->n_rd_ht = 0.0;
    // The required thickness leaves the bolts' tension of the combination's
    // verification for the check of shear with tension.
    if (!required_mode)
        sd->ht_tension[0] = GelenkanschlTension{};
    if (!required_mode) // and F_v,Rd, which it does not work out
        sd->f_v_rd_ht = 0.0;

    HtCheck c = start_check(model, result, sd, side, file, level, intermediate);
    c.required_mode = required_mode;
    if (model->kind == GELENKANSCHL_END_PLATE) {
        set_part(&c, HT_PART_END_PLATE, "Stirnplatte", "p");
    } else if (model->kind != GELENKANSCHL_SEATED && Is_Side_Hollow_Section(sd)) {
        set_part(&c, HT_PART_TSTUB, "T-Flansch", "t");
    } else if (model->kind == GELENKANSCHL_CLEATS_WELDED || model->kind == GELENKANSCHL_CLEATS_BOLTED) {
        set_part(&c, HT_PART_CLEATS, "Winkelschenkel 2", "a2");
    } else {
        return CHECK_PASSED;
    }

    const int level_in = Gelenkanschl_Heading_Level;
    if (c.out && c.part != HT_PART_END_PLATE) {
        End_OLI_Para(file);
        if (required_mode) {
            const int s = model->ht_support;
            Write_OLI_Heading(file, Gelenkanschl_Heading_Level, "Erforderliche Blechdicke des %s",
                              s == GELENKANSCHL_HT_FLANGE ? "Stützenflanschs"
                              : s == GELENKANSCHL_HT_PLATE ? "Blechs"
                                                           : "Trägerstegs");
        } else {
            Write_OLI_Heading(file, Gelenkanschl_Heading_Level, "%s am Hauptträger",
                              c.part == HT_PART_TSTUB ? "T-Flansch" : "Winkelschenkel");
        }
        ++Gelenkanschl_Heading_Level;
        Add_OLI_Space_Before(0.3);
    }

    if (!set_up(&c)) {
        Gelenkanschl_Heading_Level = level_in;
        return CHECK_FAILED;
    }
    lay_out_bolts(&c);

    bool shear = true;
    if (!result) {
        if (!c.eccs) {
            if (no_loads) {
                sd->n_rd_ht = 0.0;
                Gelenkanschl_Heading_Level = level_in;
                return CHECK_PASSED;
            }
            shear = false;
        }
    } else {
        c.loaded = 1;
        c.V_y = result->vy_ed[side];
        c.V_z = result->vz_ed[side];
        if (!std::isfinite(c.V_y) || !std::isfinite(c.V_z)) {
            if (file)
                Print_OLI_Calc_Error(file, "der Anschlussteile am Hauptträger");
            Gelenkanschl_Heading_Level = level_in;
            return CHECK_FAILED;
        }
        c.V_Ed = std::hypot(c.V_y, c.V_z);
        if (!c.eccs && fabs(c.V_y) < 0.01 && fabs(c.V_z) < 0.01)
            shear = false;
        if (c.part == HT_PART_CLEATS) {
            c.V_y /= 2.0;
            c.V_z /= 2.0;
        }
    }

    if (required_mode) {
        if (shear && result && c.part != HT_PART_END_PLATE) {
            if (!model->no_contact_pressure)
                analyse_contact(&c, false);
            Calc_HT_Required_Thickness(&c);
        }
        Gelenkanschl_Heading_Level = level_in;
        return c.failed ? CHECK_FAILED : CHECK_PASSED;
    }

    if (shear) {
        const bool print = c.out && c.inter;
        if (result) {
            if (c.part != HT_PART_END_PLATE && !model->no_contact_pressure)
                analyse_contact(&c, print);
            analyse_bolt_forces(&c, print);
        }
        if (c.torsion) {
            if (print)
                Print_OLI_Text(file, "%s ê  Nachweis der Torsion im Anschlussblech am Nebenträger\n", OLI_Line_Prefix);
            if (c.eccs) {
                report_uncarried_moment(&c);
                if (result)
                    result->result_flags |= GELENKANSCHL_RESULT_MOMENT_UNCARRIED;
                Gelenkanschl_Heading_Level = level_in;
                return CHECK_FAILED;
            }
        }
        if (file) {
            const double tabs[] = {10, 25, 40, 55, 70};
            Set_OLI_Tab_Stops(2, nullptr, tabs, 5);
        }
        const int shear_level = Gelenkanschl_Heading_Level;
        if (c.out) {
            End_OLI_Para(file);
            Write_OLI_Heading(file, Gelenkanschl_Heading_Level, "Querkrafttragfähigkeit");
            ++Gelenkanschl_Heading_Level;
            Add_OLI_Space_Before(0.3);
            End_OLI_Para(file);
            Write_OLI_Heading(file, 0, "Schrauben mit Abscheren");
        }
        calc_bolts_in_shear(&c);
        Calc_HT_Shear_Resistances(&c);
        Gelenkanschl_Heading_Level = shear_level;
    }
    Calc_HT_Normal_Resistances(&c);
    Gelenkanschl_Heading_Level = level_in;
    return c.failed ? CHECK_FAILED : CHECK_PASSED;
}

CheckResult Calc_HT_Steady_Tension(GelenkanschlModel *model, int side, FILE *file, int level, int intermediate)
{
    if (!model || side < 0 || side > 1 || !model->side[side].present)
        return CHECK_PASSED;
    GelenkanschlSide *sd = &model->side[side];
    sd->ht_tension[1] = GelenkanschlTension{};
    if (model->kind != GELENKANSCHL_END_PLATE || !model->eccs_design)
        return CHECK_PASSED;
    HtCheck c = start_check(model, nullptr, sd, side, file, level, intermediate);
    set_part(&c, HT_PART_END_PLATE, "Stirnplatte", "p");
    c.steady = 1;
    const int level_in = Gelenkanschl_Heading_Level;
    if (!set_up(&c))
        return CHECK_FAILED;
    lay_out_bolts(&c);
    Calc_HT_Normal_Resistances(&c);
    Gelenkanschl_Heading_Level = level_in;
    return c.failed ? CHECK_FAILED : CHECK_PASSED;
}
