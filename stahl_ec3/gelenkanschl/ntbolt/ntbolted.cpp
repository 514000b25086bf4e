// The checks at the secondary beam for one side and one load combination:
// the input taken from the model and refused when the checks cannot work with
// it, the shear part's and the normal-force part's governing resistances
// (v_rd_nt, n_rd_nt) with their lines, the fin plate's redistribution, and
// the check under N and V together; here too the print helpers the checks
// share, the bolt pattern and the forces on its bolts.
#include "stahl_ec3/gelenkanschl/ntbolt/ntbolted.h"

#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrthd.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "itools/ubro/ubrosafe.h"
#include "stahl_ec3/gelenkanschl/finplast.h"
#include "stahl_ec3/gelenkanschl/gelbasic.h"
#include "stahl_ec3/gelenkanschl/gelcalc.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/gelenkanschl/gelenklast.h"
#include "stahl_ec3/gelenkanschl/modelsafe.h"
#include "stahl_ec3/gelenkanschl/ntbolt/ntboltctx.h"
#include "stahl_ec3/numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ntbolt {

// Stored utilisation S takes U when U is negative, or when S is not negative
// and U is larger; a stored -1 stays.
void raise_util(double &stored, double u)
{
    if (u < 0.0)
        stored = -1.0;
    else if (stored > -0.1 && u > stored)
        stored = u;
}

// Angle cleats (or a tee) whose tension acts with a shear force: no tying
// force (ECCS), the bolts in the secondary beam's web carry both at once.
bool tension_with_shear(const NtCheck &c)
{
    const GelenkanschlResult *r = c.result;
    return !c.fin && r && r->n_ed[c.side] >= NO_LOAD && std::fabs(r->vz_ed[c.side]) >= NO_LOAD;
}

// The red line of a component whose input was refused.
void print_datacheck(const NtCheck &c)
{
    if (c.file)
        Print_OLI_Text(c.file, "%s%sFehler beim Datencheck %s%s !%s\n", OLI_Line_Prefix, Get_OLI_Red(), "", "",
                       Get_OLI_Color_Reset());
}

void begin_check(const NtCheck &c, const char *format, const char *arg1, const char *arg2)
{
    if (!c.head)
        return;
    End_OLI_Para(c.file);
    char text[256];
    std::snprintf(text, sizeof text, format, arg1, arg2);
    Write_OLI_Heading(c.file, 0, "%s", text);
}

// "Querkrafttragfähigkeit gesamt:  V_Rd,k" (or N) with the expression and the
// value; an undetermined value in red, an unlimited one with the infinity sign.
void print_total(const NtCheck &c, bool normal, int k, const char *expr, double value)
{
    if (!c.head)
        return;
    const char *D = OLI_Line_Prefix;
    Print_OLI_Text(c.file, "%s%s gesamt:  %s╬\\Rd,%d╬r", D,
                   normal ? "Normalkrafttragfähigkeit" : "Querkrafttragfähigkeit", normal ? "N" : "V", k);
    if (value < 0.0) {
        (void)Print_OLI_Red_Note(c.file, " nicht ermittelbar");
        return;
    }
    if (expr && *expr)
        Print_OLI_Text(c.file, " = %s", expr);
    if (value >= NOT_LIMITED) {
        Print_OLI_Text(c.file, " = ý\n");
    } else {
        // the side's least with the digits its later lines print
        const int d = normal ? 1 : Gelenkanschl_Resistance_Decimals(c.result, c.side, value);
        Print_OLI_Text(c.file, " = %.*lf kN\n", d, Round_Down_To_Decimals(value * 0.001, d));
    }
}

// "2·" before a resistance of the connecting part when two cleat legs carry.
const char *times_n(const NtCheck &c)
{
    static char buf[32];
    if (c.n == 2)
        std::snprintf(buf, sizeof buf, "2%s", OLI_Mult_Dot);
    else
        buf[0] = 0;
    return buf;
}

const char *bolt_symbol(const NtCheck &c, bool normal, const char *index)
{
    return Gelenkanschl_Force_Symbol(normal ? "N" : "V", !normal && c.quotient, index);
}

// The total line of a bolt or bearing check: V_Rd,k = V_Ed / max U_i with
// the two numbers (the force of the combination and the governing bolt's U),
// with the ECCS rules followed by its horizontal and vertical parts.
void print_bolt_total(const NtCheck &c, bool normal, int k, const BoltResistance &r, double load, double u_max)
{
    if (!c.head)
        return;
    const char *sym = normal ? "N" : "V";
    char index[16];
    std::snprintf(index, sizeof index, "%d", k);
    Print_OLI_Text(c.file, "%s%s:  %s", OLI_Line_Prefix,
                   normal ? "Normalkrafttragfähigkeit gesamt" : Gelenkanschl_V_Total_Label(c.quotient),
                   bolt_symbol(c, normal, index));
    if (r.value < 0.0) {
        (void)Print_OLI_Red_Note(c.file, " nicht ermittelbar");
        return;
    }
    Print_OLI_Text(c.file, " = %s╬\\%d,Ed╬r / max U╬\\i╬r", sym, c.digit);
    // a quotient V_Ed/U with the digits of every line of the combination
    const int d = c.quotient && !normal ? Gelenkanschl_Quotient_Decimals(c.result, c.side, r.value) : 1;
    const double shown = Round_Down_To_Decimals(r.value * 0.001, d);
    // the force with the decimals it has, max U_i with those that give the total
    const double a = std::fabs(load) * 0.001;
    const std::string terms = Format_OLI_Quotient_Terms(a, Gelenkanschl_Load_Decimals(a, 2), u_max, shown, d);
    if (!terms.empty())
        Print_OLI_Text(c.file, " = %s", terms.c_str());
    Print_OLI_Text(c.file, " = %.*lf kN", d, shown);
    if (c.eccs && !normal) {
        // Without a horizontal force the horizontal part is not limited.
        char h[16], v[16];
        std::snprintf(h, sizeof h, "%d,h", k);
        std::snprintf(v, sizeof v, "%d,v", k);
        // quotients as the total (its digits where they are the same value)
        auto digits = [&](double x) { return c.quotient ? Gelenkanschl_Quotient_Decimals(c.result, c.side, x) : 1; };
        if (r.h < 0.0)
            Print_OLI_Text(c.file, "  (%s = ý", bolt_symbol(c, normal, h));
        else
            Print_OLI_Text(c.file, "  (%s = %.*lf kN", bolt_symbol(c, normal, h), digits(r.h),
                           Round_Down_To_Decimals(r.h * 0.001, digits(r.h)));
        if (r.v > PRESENT)
            Print_OLI_Text(c.file, ", %s = %.*lf kN", bolt_symbol(c, normal, v), digits(r.v),
                           Round_Down_To_Decimals(r.v * 0.001, digits(r.v)));
        Print_OLI_Text(c.file, ")");
    }
    Print_OLI_Text(c.file, "\n");
}

void keep_trace(NtCheck &c, bool normal, int k, const BoltTrace &t)
{
    if (k < 1 || k > V_SLOTS)
        return;
    if (!normal)
        c.bolt_slot[k] = true;
    if (c.traces) {
        BoltTrace &kept = c.traces->t[normal ? 1 : 0][k];
        kept = t;
        kept.quotient = !normal && c.quotient;
    }
}

// Below the part's governing line: the governing bolt of check k where its
// bolt lines were not printed (the intermediate results off).
void print_governing_bolt(const NtCheck &c, bool normal, int k)
{
    if (c.head && c.traces && k >= 1 && k <= V_SLOTS)
        Print_Gelenkanschl_Bolt_Trace(c.file, normal ? "N" : "V", k, c.traces->t[normal ? 1 : 0][k]);
}

// --- bolt pattern and forces ----------------------------------------------

namespace {

// Bolt coordinates of the current side, y along the beam axis from the free
// end of the connecting part, z down from its top.
double nt_bolt_y[NT_BOLT_LIMIT];
double nt_bolt_z[NT_BOLT_LIMIT];

void fill_pattern(NtCheck &c)
{
    std::fill(nt_bolt_y, nt_bolt_y + NT_BOLT_LIMIT, 0.0);
    std::fill(nt_bolt_z, nt_bolt_z + NT_BOLT_LIMIT, 0.0);
    c.count = 0;
    c.yref = c.zref = 0.0;
    if (c.hollow)
        return;
    double z = c.ez0;
    for (int i = 0; i < c.nz; i++) {
        if (i > 0)
            z += c.pz[i - 1];
        double y = c.ex0;
        for (int j = 0; j < c.nx; j++) {
            if (j > 0)
                y += c.px[j - 1];
            nt_bolt_y[c.count] = y;
            nt_bolt_z[c.count] = z;
            c.count++;
        }
    }
    c.yref = c.Lx + c.model->face_distance;
    c.zref = c.zs - c.s->ue_o;
}

} // namespace

// The group of the pattern under the load in a direction mode.
static BoltGroupForces pattern_group(const NtCheck &c, const GroupLoad &g, int mode)
{
    return Calc_Bolt_Group_Forces(c.count, nt_bolt_y, nt_bolt_z, nullptr, g.vy, g.vz, g.mx, c.yref, c.zref, mode);
}

BoltForce bolt_force(const NtCheck &c, const GroupLoad &g, int i, int mode)
{
    const BoltGroupForces r = pattern_group(c, g, mode);
    const GroupBoltForce b = Calc_Group_Bolt_Force(r, nt_bolt_y, nt_bolt_z, nullptr, i);
    BoltForce f;
    f.t = b.t;
    f.ty = b.ty;
    f.tz = b.tz;
    f.rest = r.rest;
    return f;
}

namespace {

// One pass over the bolts in a direction mode: how many bolts it went
// through (it stops at the first whose moment the group cannot take), its
// outcome (1 loaded, 0 no bolt loaded, -1 the moment not taken) and the
// moment left then; the group's values and the force of every bolt it went
// through, for its lines.
struct GroupPass {
    int bolts = 0, outcome = 0;
    double rest = 0.0;
    BoltGroupForces group;
    GroupBoltForce forces[BOLT_GROUP_SIZE];
};
static_assert((int)NT_BOLT_LIMIT <= (int)BOLT_GROUP_SIZE, "every bolt of the pattern has its force kept");

// The passes over the bolts: polar and, with slotted holes, in the slot's
// direction after it.
struct GroupPasses {
    GroupPass polar, slot;
    bool slotted = false;
};

GroupPass run_pass(const NtCheck &c, const GroupLoad &g, int mode)
{
    GroupPass p;
    p.group = pattern_group(c, g, mode);
    bool loaded = false;
    for (int i = 0; i < c.count; i++) {
        const GroupBoltForce &b = p.forces[i] = Calc_Group_Bolt_Force(p.group, nt_bolt_y, nt_bolt_z, nullptr, i);
        p.bolts = i + 1;
        if (b.t >= PRESENT) {
            loaded = true;
            if (std::fabs(p.group.rest) > PRESENT) {
                p.outcome = -1;
                p.rest = p.group.rest;
                return p;
            }
        }
    }
    p.outcome = loaded ? 1 : 0;
    return p;
}

// The group's lines of a pass, the forces of the bolts the pass went
// through; without the details the reason why the side cannot be verified.
void print_pass(const NtCheck &c, const GroupPass &p)
{
    FILE *f = c.det ? c.file : nullptr;
    if (f)
        for (int i = 0; i < p.bolts; i++)
            Print_Bolt_Group_Force(f, i == 0 ? c.level : 0, p.group, p.forces[i]);
    if (p.outcome < 0 && !f && c.head)
        Print_Unresisted_Moment_Note(c.file, p.rest);
}

void print_first_pass(const NtCheck &c, const GroupPasses &r)
{
    const char *D = OLI_Line_Prefix;
    if (c.det)
        Print_OLI_Text(c.file, "%sPunktequerschnitt:\n", D);
    // where the coordinates and the load point F of the moment's levers are
    // measured from, before the lines that use them
    if (c.det && c.level > 0) {
        const double face = c.model->face_distance;
        Print_OLI_Text(c.file,
                       "%sKoordinaten y ab dem freien Ende von %s, z ab seiner Oberkante;  F: Lastangriffspunkt in "
                       "der Achse des Hauptträgers, y╬\\F╬r = L╬\\x╬r + %s = %.2lf + %.2lf = %.2lf mm,  z╬\\F╬r = "
                       "%.2lf mm (Schwerachse des Nebenträgers)\n",
                       D, c.part, c.model->ht_support == GELENKANSCHL_HT_FLANGE ? "h╬\\HT╬r/2" : "t╬\\w,HT╬r/2",
                       c.Lx, face, c.yref, c.zref);
    }
    print_pass(c, r.polar);
    if (r.polar.outcome < 0)
        return;
    if (r.polar.outcome == 0 && c.det)
        Print_OLI_Text(c.file, "%skeine Querbelastung vorhanden\n", D);
    if (r.slotted) {
        if (c.det)
            Print_OLI_Text(c.file, "%sPunktequerschnitt (Langloch in %s-Richtung)\n", D,
                           c.slot_mode == BOLT_GROUP_Y_ONLY ? "y" : "z");
        print_pass(c, r.slot);
    }
}

} // namespace

// The passes over the bolts that find whether the group can take the
// eccentricity moment, and their lines (the point group); false when it
// cannot.
bool first_pass(NtCheck &c, const GroupLoad &g)
{
    if (c.count < 1)
        return true;
    GroupPasses r;
    r.polar = run_pass(c, g, BOLT_GROUP_POLAR);
    if (r.polar.outcome >= 0 && c.slot_mode != BOLT_GROUP_POLAR) {
        r.slotted = true;
        r.slot = run_pass(c, g, c.slot_mode);
    }
    print_first_pass(c, r);
    return r.polar.outcome >= 0 && (!r.slotted || r.slot.outcome >= 0);
}

} // namespace ntbolt

using namespace ntbolt;

void Skip_Nachweis_Step(void) {}

void Reset_NT_Bolted_State(void)
{
    std::fill(nt_bolt_y, nt_bolt_y + NT_BOLT_LIMIT, 0.0);
    std::fill(nt_bolt_z, nt_bolt_z + NT_BOLT_LIMIT, 0.0);
}

namespace {

constexpr double ECCS_SHEAR_DIVISOR = 1.27;
constexpr double ECCS_GAMMA_MU = 1.1;

// The model's kind for the time of one call.
struct KindGuard {
    GelenkanschlModel *model;
    int kind;
    ~KindGuard()
    {
        model->kind = kind;
    }
};

// The first value of the input that the checks cannot work with, printed as
// a calculation error; true when there is one.
bool refuse_input(const NtCheck &c)
{
    const GelenkanschlResult *r = c.result;
    const int i = c.side;
    struct Item {
        const char *name;
        double value;
        bool positive;
    };
    const Item items[] = {
        {"└╬\\M0╬r", c.gM0, true},
        {"└╬\\M2╬r", c.gM2, true},
        {"t", c.t, true},
        {"h╬\\p╬r", c.hp, true},
        {"L╬\\x╬r", c.Lx, true},
        {"f╬\\y╬r", c.fy, true},
        {"f╬\\u╬r", c.fu, true},
        {"N╬\\Ed╬r", r->n_ed[i], false},
        {"V╬\\z,Ed╬r", r->vz_ed[i], false},
        {"V╬\\y,Ed╬r", r->vy_ed[i], false},
        {"M╬\\y,Ed╬r", r->my_ed[i], false},
    };
    const char *bad = nullptr;
    double value = 0.0;
    for (const Item &it : items)
        if (!std::isfinite(it.value) || (it.positive && !(it.value > 0.0))) {
            bad = it.name;
            value = it.value;
            break;
        }
    const Item beam[] = {{"t╬\\w╬r", c.tw, true},      {"h", c.h, true},
                         {"f╬\\y,w╬r", c.fyw, true},   {"f╬\\u,w╬r", c.fuw, true},
                         {"A╬\\v╬r", c.Av, true},      {"d", c.d, true},
                         {"e╬\\z,0╬r", c.ez0, false},  {"e╬\\x,0╬r", c.ex0, false},
                         {"p╬\\z╬r", c.sum_pz, false}, {"p╬\\x╬r", c.sum_px, false}};
    if (!bad && !c.hollow && c.count > 0)
        for (const Item &it : beam)
            if (!std::isfinite(it.value) || (it.positive ? !(it.value > 0.0) : it.value < 0.0)) {
                bad = it.name;
                value = it.value;
                break;
            }
    if (!bad && (c.nz < 0 || c.nx < 0 || c.nz > GELENKANSCHL_MAX_PITCHES + 1 || c.nx > GELENKANSCHL_MAX_PITCHES + 1 ||
                 (!c.hollow && c.nz * c.nx > NT_BOLT_LIMIT))) {
        bad = "n╬\\x╬r·n╬\\z╬r";
        value = (double)c.nz * c.nx;
    }
    if (!bad)
        return false;
    if (c.file)
        (void)Print_OLI_Calc_Error(c.file, Format_Static_Text("am Nebenträger: %s = %g", bad, value));
    return true;
}

// The governing (smallest) resistance of a list: the first value between
// 0.001 and 1e20, then every smaller one above 0.001; 0 for none.
int governing_of(const double *v, int last, double &min_value)
{
    min_value = NOT_LIMITED;
    int k = 0;
    for (int i = 1; i <= last; i++)
        if (v[i] > PRESENT && v[i] < min_value) {
            min_value = v[i];
            k = i;
        }
    return k;
}

bool any_undetermined(const double *v, int last)
{
    for (int i = 1; i <= last; i++)
        if (v[i] < -0.1)
            return true;
    return false;
}

// The names of the connecting part and of the web, the letter of its
// resistances, the number of legs and the part's grade by kind; returns the
// heading of the connecting part (none for a fin plate).
const char *name_parts(NtCheck &c)
{
    const GelenkanschlSide *s = c.s;
    const bool hollow = c.hollow;
    const char *heading = nullptr;
    if (!c.fin) {
        c.part = hollow ? "T-Steg" : "Winkelschenkel 1";
        c.letter = hollow ? "t" : "a1";
        c.web = hollow ? "Hohlprofil (NT)" : "Trägersteg (NT)";
        heading = hollow ? "T-Steg am Nebenträger" : "Winkelschenkel am Nebenträger";
        c.n = hollow ? 0 : 2;
        c.mat = &s->cleat_profile.material;
    } else {
        bool plate = c.model->connection_plate != 0;
        c.part = plate ? "Anschlussblech" : "Fahnenblech";
        c.letter = plate ? "p" : "F";
        c.web = plate ? "Nebenträger" : (hollow ? "Hohlprofil (NT)" : "Trägersteg (NT)");
        c.n = hollow ? 0 : 1;
        c.mat = &s->fin_plate.mat;
    }
    return heading;
}

// The partial factors, the connecting part's and the secondary beam's
// dimensions and grades, and the side's bolt layout with its slot direction.
void take_dimensions(NtCheck &c, int kind)
{
    const GelenkanschlModel *model = c.model;
    const GelenkanschlSide *s = c.s;
    c.gM0 = model->partial_factors.gamma_M0;
    c.gM2 = model->partial_factors.gamma_M2;
    c.f_red = c.eccs ? ECCS_SHEAR_DIVISOR : 1.0;
    c.gamma_mu = c.eccs && !tension_with_shear(c) ? ECCS_GAMMA_MU : c.gM2;
    c.Lx = Get_Connector_Length_X(kind, s);
    c.hp = Get_Connector_Length_Z(kind, s);
    c.t = Get_NT_Connector_Thickness(kind, s);
    c.fy = c.mat->fy;
    c.fu = c.mat->fu;
    const SteelProfile *nt = &s->nt_profile;
    c.tw = nt->t_w;
    c.h = nt->h;
    c.Av = nt->A_vz;
    c.fyw = nt->material.fy;
    c.fuw = nt->material.fu;
    c.zs = nt->z_s;
    c.ptype = nt->type;
    c.d = s->nt_fastener.d;
    c.d0 = s->nt_fastener.d + s->nt_fastener.dd;
    c.hole = s->nt_fastener.hole_type;
    c.hole_extra = s->nt_fastener.hole_extra;
    c.nz = s->nt_n_z;
    c.nx = s->nt_n_x;
    c.ez0 = s->nt_e_z0;
    c.ex0 = s->nt_e_x0;
    c.pz = s->nt_p_z;
    c.px = s->nt_p_x;
    for (int i = 0; i + 1 < std::min(c.nz, GELENKANSCHL_MAX_PITCHES + 1); i++)
        c.sum_pz += c.pz[i];
    for (int j = 0; j + 1 < std::min(c.nx, GELENKANSCHL_MAX_PITCHES + 1); j++)
        c.sum_px += c.px[j];
    if (c.hole == HOLE_SHORT_SLOT_PERP || c.hole == HOLE_LONG_SLOT_PERP)
        c.slot_mode = BOLT_GROUP_Y_ONLY;
    else if (c.hole == HOLE_SHORT_SLOT_PAR || c.hole == HOLE_LONG_SLOT_PAR)
        c.slot_mode = BOLT_GROUP_Z_ONLY;
    c.count = c.hollow ? 0 : std::max(c.nz, 0) * std::max(c.nx, 0);
}

// What the fin plate's plastic redistribution under the ECCS rules comes to
// for the governing shear resistance k.
FinPlateRedistributionCheck work_out_redistribution(const ShearList &shear, int k, double vmin)
{
    FinPlateResistances r{};
    r.v_min = vmin;
    r.governing = k;
    r.v1 = shear.v[1];
    r.v1h = shear.b1.h;
    r.v1v = shear.b1.v;
    r.v2 = shear.v[2];
    r.v2h = shear.b2.h;
    r.v2v = shear.b2.v;
    r.v6 = shear.v[6];
    r.v7 = shear.v[7];
    r.v8 = shear.v[8];
    r.v8h = shear.b8.h;
    r.v8v = shear.b8.v;
    return Calc_Fin_Plate_Redistribution(&r);
}

// The fin plate's plastic redistribution under the ECCS rules for the
// governing shear resistance k with its lines; false when it is not given
// and its conditions are not waived: the side then has no shear resistance
// and the combination is flagged.
bool check_redistribution(NtCheck &c, const ShearList &shear, int k, double vmin)
{
    const FinPlateRedistributionCheck x = work_out_redistribution(shear, k, vmin);
    Print_Fin_Plate_Redistribution(c.file, c.head, c.det, c.letter, x);
    if (x.result != CHECK_PASSED && !c.model->ignore_eccs_conditions) {
        c.s->v_rd_nt = -1.0;
        c.result->u_shear[c.side] = 0.0;
        c.result->result_flags |= GELENKANSCHL_RESULT_NO_REDISTRIBUTION;
        return false;
    }
    return true;
}

// The heading of the shear part, with the ECCS note that N is taken apart.
void print_shear_heading(const NtCheck &c)
{
    if (!c.head)
        return;
    const GelenkanschlResult *result = c.result;
    const double N = result->n_ed[c.side];
    End_OLI_Para(c.file);
    Write_OLI_Heading(c.file, Gelenkanschl_Heading_Level, "Querkrafttragfähigkeit");
    Add_OLI_Space_Before(0.3);
    if (c.eccs && std::fabs(N) > NO_LOAD && c.det && c.level >= 2) {
        Print_OLI_Text(c.file,
                       "%sECCS: Querkraft- und Normalkrafttragfähigkeit werden getrennt berechnet: die "
                       "Querkrafttragfähigkeit mit N╬\\Ed╬r = 0 (statt %.*lf kN) und M╬\\Ed╬r = %.2lf kNm.\n",
                       OLI_Line_Prefix, Gelenkanschl_Load_Decimals(kn(N), 1), kn(N), result->my_ed[c.side] * 1e-6);
        Add_OLI_Space_Before(0.3);
    }
}

// The governing shear resistance of the list into it: a bolt-by-bolt check's
// V_Ed/U is no resistance and prints with one decimal; a resistance of the
// part that is the side's least with the digits its later lines print.
void work_out_shear_governing(const NtCheck &c, ShearList &shear)
{
    shear.k = governing_of(shear.v, shear.last, shear.min);
    shear.bolt_check = shear.k && shear.k <= V_SLOTS && c.bolt_slot[shear.k];
    shear.decimals = shear.bolt_check ? 1 : Gelenkanschl_Resistance_Decimals(c.result, c.side, shear.min);
}

// The governing line of the shear part and its governing bolt.
void print_shear_governing(const NtCheck &c, const ShearList &shear)
{
    if (!shear.k || !c.head)
        return;
    const GelenkanschlResult *result = c.result;
    const int side = c.side, k = shear.k;
    if (c.quotient) {
        // the least V_Ed/U at this load; the governing check is a bolt check
        // (V_Ed/U) or a resistance of the part
        Print_Gelenkanschl_Quotient_Governing(c.file, c.letter, shear.bolt_check, k, shear.min, result->vz_ed[side],
                                              result->t_req_share[side], result->v_quotient_min[side]);
    } else {
        Add_OLI_Space_Before(0.3);
        const int d = shear.decimals;
        Print_OLI_Text(c.file, "%s╬BQuerkrafttragfähigkeit: min V╬\\Rd,%s╬r╬B = V╬\\Rd,%d╬r╬B = %.*lf kN╬r\n",
                       OLI_Line_Prefix, c.letter, k, d, Round_Down_To_Decimals(shear.min * 0.001, d));
    }
    print_governing_bolt(c, false, k);
}

// The shear part of the side: its heading, the bolt group's first pass, the
// resistances into shear, the governing one (v_rd_nt) with its line and the
// fin plate's redistribution; false when the side cannot be verified.
bool shear_resistance(NtCheck &c, ShearList &shear)
{
    FILE *file = c.file;
    const GelenkanschlResult *result = c.result;
    const int side = c.side;
    const double N = result->n_ed[side];
    print_shear_heading(c);
    double first_tabs[5] = {10, 23, 36, 51, 66};
    if (file)
        Set_OLI_Tab_Stops(2, nullptr, first_tabs, 5);
    GroupLoad g{c.eccs ? 0.0 : -N, result->vz_ed[side], result->my_ed[side]};
    if (!first_pass(c, g))
        return false;
    double tabs[5] = {10, 25, 40, 55, 70};
    if (file)
        Set_OLI_Tab_Stops(2, nullptr, tabs, 5);
    shear_part(c, shear);
    work_out_shear_governing(c, shear);
    c.s->v_rd_nt = shear.min;
    c.s->v_rd_nt_quotient = c.quotient;
    if (any_undetermined(shear.v, shear.last))
        c.failed = true;
    print_shear_governing(c, shear);
    if (shear.k && c.fin && c.eccs)
        return check_redistribution(c, shear, shear.k, shear.min);
    return true;
}

// The governing line of the normal-force part and its governing bolt.
void print_normal_governing(const NtCheck &c, const NormalList &normal)
{
    if (!normal.k || !c.head)
        return;
    const double N = c.result->n_ed[c.side];
    Add_OLI_Space_Before(0.3);
    Print_OLI_Text(c.file, "%s╬B%stragfähigkeit: min N╬\\Rd,%s╬r╬B = N╬\\Rd,%d╬r╬B = %.1lf kN╬r\n", OLI_Line_Prefix,
                   N < -NO_LOAD ? "Druck" : "Normalkraft", c.letter, normal.k, Gelenkanschl_Capacity_kN(normal.min));
    print_governing_bolt(c, true, normal.k);
}

// The normal-force part of the side: the resistances, the governing one
// (n_rd_nt, 0 for none) with its line.
void normal_resistance(NtCheck &c, const ShearList &shear)
{
    NormalList normal;
    normal_part(c, shear, normal);
    const int last = std::min(normal.last, N_SLOTS);
    normal.k = governing_of(normal.v, last, normal.min);
    if (any_undetermined(normal.v, last))
        c.failed = true;
    c.s->n_rd_nt = normal.k ? normal.min : 0.0;
    print_normal_governing(c, normal);
}

} // namespace

namespace {

// The traces of a side's check for the print, cleared for each one that
// prints: kept apart from the check, whose calculation without a print list
// neither clears nor carries them (some 11 kB).
BoltTraces *print_traces()
{
    static BoltTraces traces;
    traces = BoltTraces{};
    return &traces;
}

} // namespace

CheckResult Calc_NT_Bolted_Resistance(GelenkanschlModel *model, GelenkanschlResult *result, int side, FILE *file,
                                      int level, int intermediate, int explanation)
{
    if (!model || side < 0 || side > 1 || !model->side[side].present)
        return CHECK_PASSED;
    GelenkanschlSide *s = &model->side[side];
    const bool hollow = Is_Side_Hollow_Section(s) != 0;
    s->v_rd_nt = 0.0;
    s->n_rd_nt = 0.0;
    KindGuard guard{model, model->kind};
    if (model->kind == GELENKANSCHL_CLEATS_WELDED && hollow)
        model->kind = GELENKANSCHL_CLEATS_BOLTED;
    const int kind = model->kind;
    if (kind != GELENKANSCHL_CLEATS_BOLTED && kind != GELENKANSCHL_FIN_PLATE)
        return CHECK_PASSED;

    NtCheck c{};
    c.model = model;
    c.result = result;
    c.s = s;
    c.side = side;
    c.digit = side + 1;
    c.file = file;
    c.level = level;
    c.explain = explanation;
    c.head = file && level > 0;
    if (c.head)
        c.traces = print_traces();
    c.det = c.head && intermediate;
    c.brief = level == 1;
    c.eccs = model->eccs_design != 0;
    c.hollow = hollow;
    c.fin = kind == GELENKANSCHL_FIN_PLATE;
    c.quotient = result && !c.eccs && std::fabs(result->n_ed[side]) >= NO_LOAD;
    s->v_rd_nt_quotient = 0;
    const char *heading = name_parts(c);
    take_dimensions(c, kind);

    if (!result || refuse_input(c))
        return CHECK_FAILED;

    const int level_on_entry = Gelenkanschl_Heading_Level;
    if (heading && c.head) {
        End_OLI_Para(file);
        Write_OLI_Heading(file, Gelenkanschl_Heading_Level, "%s", heading);
        Gelenkanschl_Heading_Level++;
        Add_OLI_Space_Before(0.3);
    }
    auto finish = [&](bool failed) {
        Gelenkanschl_Heading_Level = level_on_entry;
        if (!failed && c.head)
            Add_OLI_Space_Before(0.3);
        return Fail_If(failed);
    };

    fill_pattern(c);
    ShearList shear;
    if (std::fabs(result->vz_ed[side]) >= NO_LOAD && !shear_resistance(c, shear))
        return finish(true);
    if (!(std::fabs(result->n_ed[side]) >= NO_LOAD)) {
        s->n_rd_nt = 0.0;
        return finish(c.failed);
    }
    const int level_normal = Gelenkanschl_Heading_Level;
    normal_resistance(c, shear);
    Gelenkanschl_Heading_Level = level_normal;
    if (c.eccs && !c.hollow && c.count > 0 && tension_with_shear(c)) {
        bolts_under_n_and_v(c);
        sections_under_n_and_v(c, shear);
    }
    return finish(c.failed);
}
