#include "stahl_ec3/gelenkanschl/ntbolted.h"

#include "host/consts.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrthd.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "material/bolt/boltres.h"
#include "material/comp/compbear.h"
#include "material/comp/compbshear.h"
#include "material/comp/compplate.h"
#include "material/plate.h"
#include "material/stprof/stprofval.h"
#include "stahl_ec3/gelenkanschl/finplast.h"
#include "stahl_ec3/gelenkanschl/gelbasic.h"
#include "stahl_ec3/gelenkanschl/gelcalc.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/gelenkanschl/modelsafe.h"
#include "stahl_ec3/numeric.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr double NOT_LIMITED = 1e20;
constexpr double SEARCH_START = 3.4028235e38;
constexpr double NO_LOAD = 0.01; // N
constexpr double PRESENT = 0.001;
constexpr double ECCS_SHEAR_DIVISOR = 1.27;
constexpr double ECCS_GAMMA_MU = 1.1;
constexpr int V_SLOTS = 12;
// Up to eight normal-force checks can be made (a flat bar without the ECCS
// rules); two slots to spare.
constexpr int N_SLOTS = 10;

// Bolt coordinates of the current side, y along the beam axis from the free
// end of the connecting part, z down from its top.
double nt_bolt_y[NT_BOLT_LIMIT];
double nt_bolt_z[NT_BOLT_LIMIT];

// Forces on the bolt group: horizontal, vertical and the moment at the load
// reference point.
struct GroupLoad {
    double vy, vz, mx;
};

// One resistance of a bolt or bearing check with its horizontal and vertical
// parts (ECCS); -1 when it could not be determined, 0 when not computed.
struct BoltResistance {
    double value = 0.0, h = 0.0, v = 0.0;
};

struct NtCheck {
    GelenkanschlModel *model;
    GelenkanschlResult *result;
    GelenkanschlSide *s;
    int side, digit;
    FILE *file;
    int level, explain;
    bool head, det, brief;
    bool eccs, hollow, fin;
    const char *part, *letter, *web;
    int n;
    double f_red, gamma_mu, gM0, gM2;
    // connecting part
    double Lx, hp, t, fy, fu;
    const MaterialRecord *mat;
    // secondary beam
    double tw, h, Av, fyw, fuw, zs;
    int ptype;
    // bolts
    double d, d0;
    int hole;
    double hole_extra;
    int nz, nx;
    double ez0, ex0, sum_pz, sum_px;
    const double *pz, *px;
    int count;
    double yref, zref;
    bool failed = false;
    int slot_mode = BOLT_GROUP_POLAR;
    // The net sections and blocks of the normal part under tension with
    // their numbers N_Rd,k (0: not checked), for the check under N and V
    // together.
    double n_net_part = 0.0, n_block_part = 0.0, n_net_web = 0.0, n_block_web = 0.0;
    int k_net_part = 0, k_block_part = 0, k_net_web = 0, k_block_web = 0;
};

// Stored utilisation S takes U when U is negative, or when S is not negative
// and U is larger; a stored -1 stays.
void raise_util(double &stored, double u)
{
    if (u < 0.0)
        stored = -1.0;
    else if (stored > -0.1 && u > stored)
        stored = u;
}

double kn(double n)
{
    return n * 0.001;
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

void begin_check(const NtCheck &c, const char *format, const char *arg1, const char *arg2 = "")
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
    if (value >= NOT_LIMITED)
        Print_OLI_Text(c.file, " = ý\n");
    else
        Print_OLI_Text(c.file, " = %.1lf kN\n", Gelenkanschl_Capacity_kN(value));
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

// The total line of a bolt or bearing check: V_Rd,k = V_Ed / max U_i, with
// the ECCS rules followed by its horizontal and vertical parts.
void print_bolt_total(const NtCheck &c, bool normal, int k, const BoltResistance &r)
{
    if (!c.head)
        return;
    const char *sym = normal ? "N" : "V";
    Print_OLI_Text(c.file, "%s%s gesamt:  %s╬\\Rd,%d╬r", OLI_Line_Prefix,
                   normal ? "Normalkrafttragfähigkeit" : "Querkrafttragfähigkeit", sym, k);
    if (r.value < 0.0) {
        (void)Print_OLI_Red_Note(c.file, " nicht ermittelbar");
        return;
    }
    if (!c.brief)
        Print_OLI_Text(c.file, " = %s╬\\%d,Ed╬r / max U╬\\i╬r", sym, c.digit);
    Print_OLI_Text(c.file, " = %.1lf kN", Gelenkanschl_Capacity_kN(r.value));
    if (c.eccs && !normal) {
        // Without a horizontal force the horizontal part is not limited.
        if (r.h < 0.0)
            Print_OLI_Text(c.file, "  (V╬\\Rd,%d,h╬r = ý", k);
        else
            Print_OLI_Text(c.file, "  (V╬\\Rd,%d,h╬r = %.1lf kN", k, Gelenkanschl_Capacity_kN(r.h));
        if (r.v > PRESENT)
            Print_OLI_Text(c.file, ", V╬\\Rd,%d,v╬r = %.1lf kN", k, Gelenkanschl_Capacity_kN(r.v));
        Print_OLI_Text(c.file, ")");
    }
    Print_OLI_Text(c.file, "\n");
}

// --- bolt pattern and forces ----------------------------------------------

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

struct BoltForce {
    double t = 0.0, ty = 0.0, tz = 0.0, rest = 0.0;
};

BoltForce bolt_force(const NtCheck &c, const GroupLoad &g, int i, int mode, FILE *file = nullptr, int level = 0)
{
    BoltForce f;
    f.t = Calc_Bolt_Group_Forces(c.count, nt_bolt_y, nt_bolt_z, nullptr, g.vy, g.vz, g.mx, c.yref, c.zref, i, mode,
                                 &f.ty, &f.tz, &f.rest, file, level);
    return f;
}

// The pass over the bolts that prints the point group and finds whether the
// group can take the eccentricity moment; false when it cannot.
bool first_pass(NtCheck &c, const GroupLoad &g)
{
    const char *D = OLI_Line_Prefix;
    if (c.count < 1)
        return true;
    if (c.det)
        Print_OLI_Text(c.file, "%sPunktequerschnitt:\n", D);
    auto pass = [&](int mode) {
        bool loaded = false;
        for (int i = 0; i < c.count; i++) {
            FILE *f = c.det ? c.file : nullptr;
            BoltForce b = bolt_force(c, g, i, mode, f, i == 0 ? c.level : 0);
            if (b.t >= PRESENT) {
                loaded = true;
                if (std::fabs(b.rest) > PRESENT) {
                    // Without details the group printed nothing: the print
                    // list still says why the side cannot be verified.
                    if (!f && c.head)
                        Print_Unresisted_Moment_Note(c.file, b.rest);
                    return -1;
                }
            }
        }
        return loaded ? 1 : 0;
    };
    int r = pass(BOLT_GROUP_POLAR);
    if (r < 0)
        return false;
    if (r == 0 && c.det)
        Print_OLI_Text(c.file, "%skeine Querbelastung vorhanden\n", D);
    if (c.slot_mode != BOLT_GROUP_POLAR) {
        if (c.det)
            Print_OLI_Text(c.file, "%sPunktequerschnitt (Langloch in %s-Richtung)\n", D,
                           c.slot_mode == BOLT_GROUP_Y_ONLY ? "y" : "z");
        if (pass(c.slot_mode) < 0)
            return false;
    }
    return true;
}

// --- bolts in shear ---------------------------------------------------------

// F_v,Rd of one bolt in one shear plane (printed with the component's lines
// at a level above 0); refused (after the red data-check line, c.failed set)
// when the component does not take its input.
double bolt_shear_resistance(NtCheck &c, bool &refused)
{
    refused = false;
    BoltsShearComponent comp;
    Init_Bolts_Shear(&comp);
    comp.standardised = 0;
    comp.gamma_M2 = c.gM2;
    comp.gamma_M3 = 0.0;
    comp.options = (c.s->nt_bolt_option & 1) ? BOLTS_SHEAR_THREADS : 0;
    Copy_Fastener(&c.s->nt_fastener, &comp.bolt);
    comp.n = 1;
    comp.shear_planes = 1;
    comp.slip_class = 0;
    comp.t_p = 0.0;
    if (Check_Bolts_Shear(&comp, c.file, c.level, 0) != CHECK_PASSED) {
        print_datacheck(c);
        c.failed = refused = true;
        return 0.0;
    }
    if (Calc_Bolts_Shear(&comp, c.level > 0 ? c.file : nullptr, c.level) != CHECK_PASSED)
        c.failed = true;
    return comp.shear_result;
}

// The bolts in shear: load / max U_i with U_i = T_i / (n·F_v,Rd); with the
// ECCS rules also the horizontal and vertical parts of the governing bolt.
BoltResistance bolts_in_shear(NtCheck &c, const GroupLoad &g, double load, bool normal, double &util)
{
    BoltResistance r;
    const char *D = OLI_Line_Prefix;
    const char *sym = normal ? "N" : "V";
    begin_check(c, "%sSchrauben mit Abscheren", "");
    bool refused;
    const double fv = bolt_shear_resistance(c, refused);
    if (refused)
        return r;
    if (!(fv >= PRESENT)) {
        r.value = -1.0;
        raise_util(util, -1.0);
        print_total(c, normal, 1, nullptr, -1.0);
        return r;
    }
    if (c.det) {
        Print_OLI_Text(c.file, "%s U╬\\i╬r = T╬\\i╬r / (%d%sF╬\\v,Rd╬r),  %s╬\\Rd,i╬r = %s╬\\%d,Ed╬r / U╬\\i╬r", D, c.n,
                       OLI_Mult_Dot, sym, sym, c.digit);
        Print_OLI_Text(c.file, ",  %s╬\\Rd╬r = min %s╬\\Rd,i╬r", sym, sym);
        if (c.eccs && !normal)
            Print_OLI_Text(c.file, "  (V╬\\Rd,h╬r = V╬\\%d,Ed╬r / U╬\\y,i╬r, V╬\\Rd,v╬r = V╬\\%d,Ed╬r / U╬\\z,i╬r)",
                           c.digit, c.digit);
        Print_OLI_Text(c.file, "\n");
    }
    if (c.head)
        Print_OLI_Text(c.file, "%sBeanspruchung %s╬\\%d,Ed╬r = %.1lf kN\n", D, sym, c.digit, kn(load));
    double nf = c.n * fv;
    double u_max = 0.0, uy = 0.0, uz = 0.0;
    for (int i = 0; i < c.count; i++) {
        BoltForce b = bolt_force(c, g, i, BOLT_GROUP_POLAR);
        if (b.t < PRESENT)
            continue;
        double u = Round_Utilisation(b.t / nf);
        if (c.det) {
            if (c.brief)
                Print_OLI_Text(c.file, "%sSchraube %d: ╬tU╬\\%d╬r = %.3lf╬t%s╬\\Rd,%d╬r = %.1lf kN\n", D, i + 1, i + 1,
                               u, sym, i + 1, u > 0.0 ? kn(load / u) : 0.0);
            else
                Print_OLI_Text(
                    c.file, "%sSchraube %d: ╬tU╬\\%d╬r = T╬\\%d╬r / (%d%sF╬\\v,Rd╬r) = %.3lf,  T╬\\%d╬r = %.2lf kN\n",
                    D, i + 1, i + 1, i + 1, c.n, OLI_Mult_Dot, u, i + 1, kn(b.t));
        }
        if (u > u_max) {
            u_max = u;
            uy = std::fabs(b.ty) / nf;
            uz = std::fabs(b.tz) / nf;
        }
    }
    if (c.det && c.level >= 2)
        Print_OLI_Text(c.file, "%sGesamt: ╬tmax U╬\\i╬r = %.3lf\n", D, u_max);
    r.value = u_max > 0.0 ? load / u_max : -1.0;
    if (c.eccs && !normal) {
        r.h = uy > 0.0 ? load / uy : -1.0;
        r.v = c.nx > 1 ? (uz > 0.0 ? load / uz : -1.0) : 0.0;
    }
    raise_util(util, r.value < 0.0 ? -1.0 : u_max);
    print_bolt_total(c, normal, 1, r);
    return r;
}

// --- bearing ------------------------------------------------------------------

// Edge distances of the part in bearing at the top and the bottom.
void vertical_edges(const NtCheck &c, bool web, double &e_top, double &e_bot)
{
    if (!web) {
        e_top = c.ez0;
        e_bot = c.hp - c.ez0 - c.sum_pz;
        return;
    }
    const GelenkanschlSide *s = c.s;
    bool flat = c.ptype == PROFILE_FLAT;
    e_top = s->notch_top_print ? s->ue_o + c.ez0 - s->e_o : (flat ? s->ue_o + c.ez0 : 0.0);
    // A flat bar ends at its bottom edge as well as at a notch.
    e_bot = (s->notch_bottom_print || flat) ? c.h - s->ue_o - c.ez0 - c.sum_pz - (s->notch_bottom_print ? s->e_u : 0.0)
                                            : 0.0;
}

// End distance e_1 and pitch p_1 of row i for a vertical force.
void row_distances(const NtCheck &c, int i, double e_top, double e_bot, double &e1, double &p1)
{
    if (c.nz <= 1) {
        p1 = 0.0;
        e1 = e_top > 0.01 && e_bot > 0.01 ? std::min(e_top, e_bot) : std::max(e_top, e_bot);
    } else if (i == 0) {
        e1 = e_top;
        p1 = c.pz[0];
    } else if (i == c.nz - 1) {
        e1 = e_bot;
        p1 = c.pz[i - 1];
    } else {
        e1 = 0.0;
        p1 = std::min(c.pz[i - 1], c.pz[i]);
    }
}

// Pitch of column j across the force.
double column_pitch(const NtCheck &c, int j)
{
    if (c.nx <= 1)
        return 0.0;
    if (j == 0)
        return c.px[0];
    if (j == c.nx - 1)
        return c.px[j - 1];
    return std::min(c.px[j - 1], c.px[j]);
}

// Hole type handed to the bearing component for a force along z (vertical)
// or along y.
int bearing_hole_type(int hole, bool vertical)
{
    bool slot_y = hole == HOLE_SHORT_SLOT_PERP || hole == HOLE_LONG_SLOT_PERP;
    bool slot_z = hole == HOLE_SHORT_SLOT_PAR || hole == HOLE_LONG_SLOT_PAR;
    if (slot_y)
        return vertical ? HOLE_SHORT_SLOT_PERP : HOLE_SHORT_SLOT_PAR;
    if (slot_z)
        return vertical ? HOLE_SHORT_SLOT_PAR : HOLE_SHORT_SLOT_PERP;
    return hole;
}

// What the bearing component of a bolt is built from besides the bolts and the
// part's grade: compared byte for byte (zeroed first).
struct BearingInputs {
    double gamma_M2, t, slot_share, e_1, p_1, e_2, p_2;
    int hole_type, shear_planes, single_lap;
};

// The bolts and the part's grade of the bearing resistances kept for one
// calculation, by side and part (web or connecting part), with a number that
// is new whenever they change: a check compares them once for all its bolts.
struct BearingSources {
    unsigned calc = 0;
    unsigned number = 0; // 0: none
    FastenerRecord bolt;
    MaterialRecord grade;
};
BearingSources bearing_sources[2][2];
unsigned bearing_sources_count = 0;

// The number of the side's bolts and the part's grade as they stand (compared
// byte for byte with the last ones); 0 outside a calculation: nothing kept.
unsigned bearing_sources_number(const NtCheck &c, bool web)
{
    const unsigned calc = Get_Gelenkanschl_Calc_Number();
    if (calc == 0 || c.side < 0 || c.side > 1)
        return 0;
    BearingSources &b = bearing_sources[c.side][web ? 1 : 0];
    const FastenerRecord &bolt = c.s->nt_fastener;
    const MaterialRecord &grade = web ? c.s->nt_profile.material : *c.mat;
    if (b.number == 0 || b.calc != calc || std::memcmp(&b.bolt, &bolt, sizeof bolt) != 0 ||
        std::memcmp(&b.grade, &grade, sizeof grade) != 0) {
        b.calc = calc;
        std::memcpy(static_cast<void *>(&b.bolt), &bolt, sizeof bolt);
        std::memcpy(static_cast<void *>(&b.grade), &grade, sizeof grade);
        if (++bearing_sources_count == 0)
            ++bearing_sources_count;
        b.number = bearing_sources_count;
    }
    return b.number;
}

// The bearing resistances of one calculation without print, by side, part
// (web or connecting part), direction and bolt: what the component was built
// from (the number of the bolts and the grade, and its other inputs compared
// byte for byte), whether its data check passed and the resistance. They do
// not depend on the loads, so every combination after the first takes them
// from here without building the component.
struct BearingKey {
    unsigned calc, sources;
    BearingInputs inputs;
};
struct BearingOutcome {
    bool passed;
    double result;
};
using BearingMemo = KeptResults<BearingKey, BearingOutcome, 1>;
std::vector<BearingMemo> bearing_memo;

BearingMemo *bearing_memo_slot(const NtCheck &c, bool web, bool vertical, int bolt)
{
    if (c.count < 1 || bolt < 0 || bolt >= c.count)
        return nullptr;
    const size_t slot = (size_t)(((c.side * 2 + (web ? 1 : 0)) * 2 + (vertical ? 1 : 0)) * c.count + bolt);
    if (bearing_memo.size() < 8 * (size_t)c.count)
        bearing_memo.resize(8 * (size_t)c.count);
    return &bearing_memo[slot];
}

// The bearing component as Init_Plate_Bearing leaves it, on zeroed bytes (no
// stray bytes in the memo's comparison): built once, copied for every bolt.
const PlateBearingComponent &blank_bearing()
{
    static PlateBearingComponent blank;
    static const bool built = [] {
        std::memset(static_cast<void *>(&blank), 0, sizeof blank);
        Init_Plate_Bearing(&blank);
        return true;
    }();
    (void)built;
    return blank;
}

// F_b,Rd of one bolt; 0 with a refused input (remembered), negative when the
// component gives nothing. sources: bearing_sources_number of the side and
// part (0: nothing kept).
double bearing_resistance(NtCheck &c, bool web, bool vertical, int row, int col, FILE *file, unsigned sources)
{
    BearingInputs in;
    std::memset(static_cast<void *>(&in), 0, sizeof in);
    in.gamma_M2 = c.gM2;
    in.hole_type = web ? HOLE_NORMAL : bearing_hole_type(c.hole, vertical);
    in.t = web ? c.tw : c.t;
    in.shear_planes = c.fin ? 1 : 2;
    in.single_lap = c.fin && !c.eccs;
    in.slot_share = c.model->slot_bearing_percent;
    double e_top, e_bot, e1, p1;
    vertical_edges(c, web, e_top, e_bot);
    row_distances(c, row, e_top, e_bot, e1, p1);
    double e_side = web ? c.Lx - c.s->s - c.ex0 - c.sum_px : c.ex0;
    double p_col = column_pitch(c, col);
    if (vertical) {
        in.e_1 = e1;
        in.p_1 = p1;
        in.e_2 = e_side;
        in.p_2 = p_col;
    } else {
        in.e_1 = e_side;
        in.p_1 = p_col;
        in.e_2 = e1;
        in.p_2 = p1;
    }
    const FastenerRecord &bolt = c.s->nt_fastener;
    const MaterialRecord &grade = web ? c.s->nt_profile.material : *c.mat;
    const unsigned calc = Get_Gelenkanschl_Calc_Number();
    BearingMemo *memo = file || calc == 0 || sources == 0
                            ? nullptr
                            : bearing_memo_slot(c, web, vertical, row * std::max(c.nx, 1) + col);
    BearingKey key;
    std::memset(static_cast<void *>(&key), 0, sizeof key);
    key.calc = calc;
    key.sources = sources;
    std::memcpy(static_cast<void *>(&key.inputs), &in, sizeof in);
    const BearingOutcome *known = memo ? memo->Find(key) : nullptr;
    bool passed = known && known->passed;
    double result = known ? known->result : 0.0;
    if (!known) {
        PlateBearingComponent comp;
        std::memcpy(static_cast<void *>(&comp), &blank_bearing(), sizeof comp);
        comp.standardised = 0;
        comp.gamma_M2 = in.gamma_M2;
        Copy_Fastener(&bolt, &comp.bolt);
        comp.bolt.hole_type = in.hole_type;
        comp.t_p = 0.0;
        Copy_Material(&grade, &comp.plate.mat);
        comp.plate.t = in.t;
        comp.rows = 1;
        comp.per_row = 1;
        comp.shear_planes = in.shear_planes;
        comp.single_lap = in.single_lap;
        comp.slot_share = in.slot_share;
        comp.e_1 = in.e_1;
        comp.p_1 = in.p_1;
        comp.e_2 = in.e_2;
        comp.p_2 = in.p_2;
        passed = Check_Plate_Bearing(&comp, file, c.level, 0) == CHECK_PASSED;
        if (passed)
            (void)Calc_Plate_Bearing(&comp, file, file ? 1 : 0); // a resistance not above 0 is judged below
        result = comp.result;
        if (memo)
            memo->Keep(key, BearingOutcome{passed, result});
    }
    if (!passed) {
        print_datacheck(c);
        c.failed = true;
        return 0.0;
    }
    return result > PRESENT ? result : -1.0;
}

// Utilisation of one direction: |T| / (n·F_b,Rd), -1 without a resistance.
double bearing_util(double force, double factor, double fb)
{
    if (std::fabs(force) <= PRESENT || fb == 0.0)
        return 0.0;
    if (fb < 0.0)
        return -1.0;
    return Round_Utilisation(std::fabs(force) / (factor * fb));
}

BoltResistance bearing(NtCheck &c, bool web, const GroupLoad &g, double load, bool normal, int k, double &util)
{
    BoltResistance r;
    const char *D = OLI_Line_Prefix;
    const char *sym = normal ? "N" : "V";
    const char *name = web ? c.web : c.part;
    begin_check(c, "%s mit Lochleibung", name);
    const double factor = web ? 1.0 : c.n;
    // Under ECCS the bolt's components combine to their resultant, for a
    // fin plate as for cleats.
    const bool root = c.eccs;
    if (c.det) {
        Print_OLI_Text(c.file, "%s U╬\\z,i╬r = T╬\\z,i╬r / F╬\\b,z,Rd╬r,  U╬\\y,i╬r = T╬\\y,i╬r / F╬\\b,y,Rd╬r,   ", D);
        if (root)
            Print_OLI_Text(c.file, "max U╬\\i╬r = max (U╬\\z,i╬r² + U╬\\y,i╬r²)╬/1/2╬r,  ");
        else
            Print_OLI_Text(c.file, "max U╬\\i╬r = max (U╬\\z,i╬r, U╬\\y,i╬r),  ");
        Print_OLI_Text(c.file, "%s╬\\Rd╬r = %s╬\\%d,Ed╬r / max U╬\\i╬r", sym, sym, c.digit);
        if (c.eccs && !normal)
            Print_OLI_Text(c.file, "  (V╬\\Rd,h╬r = V╬\\%d,Ed╬r / U╬\\y,i╬r, V╬\\Rd,v╬r = V╬\\%d,Ed╬r / U╬\\z,i╬r)",
                           c.digit, c.digit);
        if (web)
            Print_OLI_Text(c.file, ",  %s╬\\%d,Ed╬r = %.1lf kN", sym, c.digit, kn(load));
        Print_OLI_Text(c.file, "\n");
    }
    double u_max = 0.0, uy_gov = 0.0, uz_gov = 0.0;
    bool undetermined = false;
    const int mode = c.slot_mode;
    const unsigned sources = bearing_sources_number(c, web);
    for (int i = 0; i < c.count; i++) {
        BoltForce b = bolt_force(c, g, i, mode);
        if (b.t < PRESENT)
            continue;
        int row = i / std::max(c.nx, 1), col = i % std::max(c.nx, 1);
        bool show = c.file && (c.level >= 2 || c.det);
        FILE *comp_file = c.level >= 2 ? c.file : nullptr;
        if (show)
            Print_OLI_Text(c.file, "%sSchraube %d: ╬t", D, i + 1);
        double fbz = std::fabs(b.tz) > PRESENT ? bearing_resistance(c, web, true, row, col, comp_file, sources) : 0.0;
        double fby = std::fabs(b.ty) > PRESENT ? bearing_resistance(c, web, false, row, col, comp_file, sources) : 0.0;
        double uz = bearing_util(b.tz, factor, fbz);
        double uy = bearing_util(b.ty, factor, fby);
        double u;
        if (uz < 0.0 || uy < 0.0)
            u = -1.0;
        else if (root)
            u = Round_Utilisation(std::sqrt(uz * uz + uy * uy));
        else
            u = std::max(uz, uy);
        if (show) {
            if (c.brief) {
                Print_OLI_Text(
                    c.file,
                    "F╬\\b,z,%d╬r = %.2lf kN╬tU╬\\z,%d╬r = %.3lf╬tF╬\\b,y,%d╬r = %.2lf kN╬tU╬\\y,%d╬r = %.3lf╬t", i + 1,
                    kn(std::max(fbz, 0.0)), i + 1, uz, i + 1, kn(std::max(fby, 0.0)), i + 1, uy);
                Print_OLI_Text(c.file, "U╬\\%d╬r = %.3lf\n", i + 1, u);
            } else {
                const char *nf = web ? "" : Format_Static_Text("%d%s", c.n, OLI_Mult_Dot);
                char fac[40];
                std::snprintf(fac, sizeof fac, "%s", nf);
                // The component's own lines end their line; without them the
                // bolt's line ends here.
                if (!comp_file)
                    Print_OLI_Text(c.file, "\n");
                Print_OLI_Text(
                    c.file, "%svertikal: ╬tU╬\\z,%d╬r = T╬\\z,%d╬r / (%sF╬\\b,Rd╬r) = %.3lf,  T╬\\z,%d╬r = %.2lf kN\n",
                    D, i + 1, i + 1, fac, uz, i + 1, kn(b.tz));
                Print_OLI_Text(
                    c.file,
                    "%shorizontal: ╬tU╬\\y,%d╬r = T╬\\y,%d╬r / (%sF╬\\b,Rd╬r) = %.3lf,  T╬\\y,%d╬r = %.2lf kN\n", D,
                    i + 1, i + 1, fac, uy, i + 1, kn(b.ty));
            }
        }
        if (u < 0.0) {
            undetermined = true;
        } else if (u > u_max) {
            u_max = u;
            uy_gov = uy;
            uz_gov = uz;
        }
    }
    if (undetermined)
        u_max = -1.0;
    if (c.det && c.level >= 2) {
        Print_OLI_Text(c.file, "%sGesamt: ╬t", D);
        if (root)
            Print_OLI_Text(c.file, "max U╬\\i╬r = max (U╬\\y,i╬r² + U╬\\z,i╬r²)╬/1/2╬r = %.3lf", u_max);
        else
            Print_OLI_Text(c.file, "max U╬\\i╬r = %.3lf", u_max);
        if (u_max < 0.0)
            Print_OLI_Text(c.file, "  %s", Get_OLI_Not_Ok());
        Print_OLI_Text(c.file, "\n");
    }
    r.value = u_max > 0.0 ? load / u_max : -1.0;
    if (c.eccs && !normal && r.value > 0.0) {
        r.h = uy_gov > 0.0 ? load / uy_gov : -1.0;
        r.v = c.nx > 1 ? (uz_gov > 0.0 ? load / uz_gov : -1.0) : 0.0;
    }
    raise_util(util, r.value < 0.0 ? -1.0 : u_max);
    print_bolt_total(c, normal, k, r);
    return r;
}

// --- block tearing --------------------------------------------------------

// Hole widths of the web across (w_y) and along (w_z) the beam.
void web_hole_widths(const NtCheck &c, double &wy, double &wz)
{
    int h = c.hole;
    wy = wz = c.d0;
    if (h == HOLE_OVERSIZE)
        wy = wz = c.d + c.hole_extra;
    else if (h == HOLE_SHORT_SLOT_PERP || h == HOLE_LONG_SLOT_PERP)
        wy = c.d0 + c.hole_extra;
    else if (h == HOLE_SHORT_SLOT_PAR || h == HOLE_LONG_SLOT_PAR)
        wz = c.d0 + c.hole_extra;
}

// V_eff,Rd of a block with the horizontal net length b_net and the vertical
// one h_net, its two area lines printed before. A block that a normal force
// tears out centrically, between the outer rows towards the free end, shears
// along two planes, one beside each outer row.
double block_tearing(const NtCheck &c, bool centric, double t, double b_net, double h_net, double fy, double fu,
                     double gM2, const char *tsym, bool normal)
{
    const char *D = OLI_Line_Prefix;
    const int planes = normal && centric ? 2 : 1;
    if (c.head && c.level != 1) {
        if (normal) {
            Print_OLI_Text(c.file, "%sZug: A╬\\nt╬r = %s%sh╬\\net╬r = %.2lf cm²,  h╬\\net╬r = %.1lf mm\n", D, tsym,
                           OLI_Mult_Dot, t * h_net * 0.01, h_net);
            Print_OLI_Text(c.file, "%sSchub: A╬\\nv╬r = %s%s%sb╬\\net╬r = %.2lf cm²,  b╬\\net╬r = %.1lf mm\n", D,
                           planes == 2 ? Format_Static_Text("2%s", OLI_Mult_Dot) : "", tsym, OLI_Mult_Dot,
                           planes * t * b_net * 0.01, b_net);
        } else {
            Print_OLI_Text(c.file, "%sZug: A╬\\nt╬r = %s%sb╬\\net╬r = %.2lf cm²,  b╬\\net╬r = %.1lf mm\n", D, tsym,
                           OLI_Mult_Dot, t * b_net * 0.01, b_net);
            Print_OLI_Text(c.file, "%sSchub: A╬\\nv╬r = %s%sh╬\\net╬r = %.2lf cm²,  h╬\\net╬r = %.1lf mm\n", D, tsym,
                           OLI_Mult_Dot, t * h_net * 0.01, h_net);
        }
    }
    if (!(b_net > 0.0) && !(h_net > 0.0))
        return 0.0;
    // A vertical shear tears the block across its horizontal net length and
    // shears it along the vertical one; a normal force the other way round.
    double tension = std::max(normal ? h_net : b_net, 0.0), shear = planes * std::max(normal ? b_net : h_net, 0.0);
    return Calc_Block_Tearing_Resistance(centric ? 1 : 0, t, tension, shear, fy, fu, c.gM0, gM2,
                                         c.head ? c.file : nullptr, c.level);
}

// Block tearing of the web with the eccentric (or, for a load in the web's
// middle, centric) form; 0 when no block can form.
double web_block(const NtCheck &c, bool normal)
{
    double wy, wz;
    web_hole_widths(c, wy, wz);
    const GelenkanschlSide *s = c.s;
    double e_top = c.ez0 + s->ue_o - (s->notch_top_print ? s->e_o : 0.0);
    double e_bot = c.h - (c.ez0 + s->ue_o) - c.sum_pz - (s->notch_bottom_print ? s->e_u : 0.0);
    double inner = c.sum_pz - (c.nz - 1) * wz;
    double b_net = (c.Lx - s->s - c.ex0) - wy / 2.0 - (c.nx - 1) * wy;
    bool centric = false;
    double h_net = std::min(e_top, e_bot) - wz / 2.0 + inner;
    if (normal) {
        double top = s->ue_o + c.ez0, bot = c.h - s->ue_o - c.ez0 - c.sum_pz;
        if (!(c.fin && c.ptype == PROFILE_FLAT && std::fabs(top - bot) > 0.1)) {
            if (c.nz <= 1)
                return 0.0;
            centric = true;
            h_net = inner;
        }
    }
    begin_check(c, "%s mit Zug und Schub (Blockversagen)", c.web);
    return block_tearing(c, centric, c.tw, b_net, h_net, c.fyw, c.fuw, c.gM2, "t╬\\w╬r", normal);
}

// --- shear part -----------------------------------------------------------

struct ShearList {
    double v[V_SLOTS + 1] = {};
    BoltResistance b1, b2, b8;
    int last = 0;
};

// Net section values of the connecting part with the holes of the lower half
// of the rows deducted: W_el,net and A_net.
void net_section(const NtCheck &c, double a_gross, double &w_net, double &a_net)
{
    double hole = c.t * c.d0;
    double a = a_gross, s1 = a_gross * c.hp / 2.0, i2 = a_gross * c.hp * c.hp / 3.0;
    double z = c.ez0;
    for (int i = 0; i < c.nz; i++) {
        if (i > 0)
            z += c.pz[i - 1];
        if (i < c.nz - c.nz / 2)
            continue;
        a -= hole;
        s1 -= hole * z;
        i2 -= hole * z * z + c.t * c.d0 * c.d0 * c.d0 / 12.0;
    }
    a_net = a;
    double zc = a > PRESENT ? s1 / a : 0.0;
    w_net = c.hp - zc > PRESENT ? (i2 - zc * zc * a) / (c.hp - zc) : 0.0;
}

// Bending and shear of the connecting part by the von Mises condition
// (without the ECCS rules); 0 when no section is to be checked.
double bending_and_shear(NtCheck &c, int number)
{
    const char *D = OLI_Line_Prefix;
    const GelenkanschlModel *m = c.model;
    const GelenkanschlSide *s = c.s;
    const GelenkanschlResult *res = c.result;
    double vz = res->vz_ed[c.side], vy = res->vy_ed[c.side];
    bool has_vz = std::fabs(vz) > NO_LOAD, has_vy = std::fabs(vy) > NO_LOAD;
    if (!has_vz)
        return 0.0; // a horizontal shear alone (or none) gives no section to check
    double A = c.t * c.hp, W = c.t * c.hp * c.hp / 6.0;
    double ratio = has_vy ? std::fabs(vy / vz) : 0.0;
    double Wp = W / ((c.hp / c.t) * ratio + 1.0), Ap = A / (ratio + 1.0);
    double A_tau = 2.0 / 3.0 * Ap;
    double e_y = c.hollow ? 0.0 : (c.t + c.tw) / 2.0;
    double e_z = c.zs - s->ue_o - c.hp / 2.0;
    double mx = -(vz * e_y + vy * e_z);
    if (!c.fin) {
        const SteelProfile *cp = &s->cleat_profile;
        double r_c = cp->rolled ? cp->r : cp->a_o * SQRT2;
        if (s->s < c.t + 0.001 + r_c)
            mx = 0.0;
    }
    double h_arm = 0.0, W_t = 0.0;
    if (std::fabs(mx) > PRESENT) {
        h_arm = std::fabs(mx / vz);
        W_t = c.t * c.t * c.hp / 3.0;
    }
    const bool at_bolts = c.fin && !m->fin_hinge_at_face;
    double b_arm = at_bolts ? s->ecc[2] - m->face_distance - s->s : s->s;
    FILE *f = c.head ? c.file : nullptr;
    if (f) {
        Print_OLI_Text(f, "%s╬sNachweis am Nebenträger bei b' = %.1lf mm", D, b_arm);
        if (std::fabs(mx) > PRESENT) {
            bool ey = std::fabs(vz * e_y) > NO_LOAD, ez = std::fabs(vy * e_z) > NO_LOAD;
            Print_OLI_Text(f, " (einschl. Exzentrizitätsmoment");
            if (ey || ez)
                Print_OLI_Text(f, " infolge ");
            if (ey)
                Print_OLI_Text(f, "e╬\\y╬r = %.1lf mm", e_y);
            if (ey && ez)
                Print_OLI_Text(f, ", ");
            if (ez)
                Print_OLI_Text(f, "e╬\\z╬r = %.1lf mm", e_z);
            Print_OLI_Text(f, ")");
        }
        Print_OLI_Text(f, "╬r\n");
    }
    double v[4] = {};
    v[0] =
        Calc_Eccentric_Shear_Resistance(f, c.level, c.explain, Wp, b_arm, 0.0, W_t, h_arm, c.fy, c.gM0, ",\xCC+\xD6");
    v[1] = Calc_Eccentric_Shear_Resistance(f, c.level, c.explain, 0.0, 0.0, A_tau, 0.0, 0.0, c.fy, c.gM0, ",\xD6");
    if (v[0] < PRESENT && v[1] < PRESENT && f)
        Print_OLI_Text(f, "%sNachweis nicht erforderlich %s\n", D, Get_OLI_Alert_Blue());
    if (at_bolts) {
        double b2 = s->ecc[2] - m->face_distance;
        double wt2 = c.t * c.t * c.hp / 3.0;
        if (f)
            Print_OLI_Text(f, "%s╬sNachweis neben der Schweißnaht╬r\n", D);
        double a =
            Calc_Eccentric_Shear_Resistance(f, c.level, c.explain, Wp, b2, 0.0, wt2, e_y, c.fy, c.gM0, ",\xCC+\xD6");
        double b =
            Calc_Eccentric_Shear_Resistance(f, c.level, c.explain, 0.0, 0.0, A_tau, 0.0, 0.0, c.fy, c.gM0, ",\xD6");
        bool ca = a > PRESENT, cb = b > PRESENT;
        if (!ca && !cb)
            return 0.0;
        double r = ca && cb ? std::min(a, b) : (ca ? a : b);
        if (f) {
            Print_OLI_Text(f, "%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r", D, number);
            if (ca && cb)
                Print_OLI_Text(f, " = min(%.2lf,%.2lf)", kn(a), kn(b));
            Print_OLI_Text(f, " = %.1lf kN\n", Gelenkanschl_Capacity_kN(r));
        }
        return r;
    }
    if (!c.hollow) {
        double b3 = c.Lx - c.ex0 - c.sum_px;
        if (b3 < 0.01)
            b3 = 0.0;
        if (f)
            Print_OLI_Text(
                f, "%s╬sNachweis in der ersten vertikalen Schraubenreihe (maßgebende Risslinie bei b' = %.1lf mm)╬r\n",
                D, b3);
        double w_net, a_net;
        net_section(c, Ap, w_net, a_net);
        if (f && c.det && c.level >= 2)
            Print_OLI_Text(f, "%sQuerschnittswerte bei Lochabzug:  W╬\\el╬r = %.2lf cm·,  A = %.2lf cm²\n", D,
                           w_net * 0.001, a_net * 0.01);
        v[2] = Calc_Eccentric_Shear_Resistance(f, c.level, c.explain, w_net, b3, 0.0, W_t, h_arm, c.fy, c.gM0,
                                               ",\xCC+\xD6");
        v[3] = Calc_Eccentric_Shear_Resistance(f, c.level, c.explain, 0.0, 0.0, 2.0 / 3.0 * a_net, 0.0, 0.0, c.fy,
                                               c.gM0, ",\xD6");
    }
    double best = SEARCH_START;
    int counted = 0;
    for (double x : v)
        if (x > PRESENT) {
            best = std::min(best, x);
            counted++;
        }
    if (!counted)
        return 0.0;
    if (f) {
        Print_OLI_Text(f, "%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r = %d%s", D, number, c.n, OLI_Mult_Dot);
        if (counted > 1)
            Print_OLI_Text(f, "min(");
        bool first = true;
        for (double x : v)
            if (x > PRESENT) {
                Print_OLI_Text(f, "%s%.1lf", first ? "" : ",", kn(x));
                first = false;
            }
        if (counted > 1)
            Print_OLI_Text(f, ")");
        Print_OLI_Text(f, " = %.1lf kN\n", Gelenkanschl_Capacity_kN(c.n * best));
    }
    return c.n * best;
}

void shear_part(NtCheck &c, ShearList &L)
{
    const char *D = OLI_Line_Prefix;
    GelenkanschlResult *res = c.result;
    const double V = std::fabs(res->vz_ed[c.side]);
    double &u_shear = res->u_shear[c.side];
    GroupLoad g{c.eccs ? 0.0 : -res->n_ed[c.side], res->vz_ed[c.side], res->my_ed[c.side]};
    const bool bolts = !c.hollow && c.count > 0;
    const bool web_bolts = !c.hollow && c.nx > 0 && c.nz > 0;
    int k = 0;
    auto next = [&](int fixed) { return c.eccs ? fixed : ++k; };
    auto take = [&](int slot, double v) {
        if (slot >= 1 && slot <= V_SLOTS)
            L.v[slot] = v;
        L.last = std::max(L.last, slot);
    };

    if (bolts) {
        int s1 = next(1);
        L.b1 = bolts_in_shear(c, g, V, false, u_shear);
        take(s1, L.b1.value);
        int s2 = next(2);
        L.b2 = bearing(c, false, g, V, false, s2, u_shear);
        take(s2, L.b2.value);
        // Gross shear of the connecting part.
        int s3 = next(3);
        begin_check(c, "%s mit Schub%s", c.part, c.eccs ? " (Brutto)" : "");
        double vpl = Calc_Plate_Shear_Resistance(c.fy, c.fu, c.t, c.hp, c.hp, c.gM0, 0.0, c.head ? c.file : nullptr,
                                                 c.level, nullptr);
        double v3 = c.n * vpl / c.f_red;
        take(s3, v3);
        if (c.head) {
            char expr[80];
            std::snprintf(expr, sizeof expr, "%sV╬\\Rd╬r%s", times_n(c),
                          std::fabs(c.f_red - 1.0) > PRESENT ? Format_Static_Text("/%.2lf", c.f_red) : "");
            print_total(c, false, s3, expr, v3);
            if (std::fabs(c.f_red - 1.0) > PRESENT)
                Print_OLI_Text(c.file,
                               "%s╬s%.2lf: Abminderung der Schubtragfähigkeit des Bruttoquerschnitts nach ECCS╬r\n",
                               OLI_Line_Prefix, c.f_red);
        }
        if (c.eccs) {
            begin_check(c, "%s mit Schub (Netto)", c.part);
            double vu = Calc_Plate_Shear_Resistance(c.fy, c.fu, c.t, c.hp, c.hp - c.nz * c.d0, 0.0, c.gM2,
                                                    c.head ? c.file : nullptr, c.level, nullptr);
            take(4, c.n * vu);
            print_total(c, false, 4, c.n == 2 ? Format_Static_Text("2%sV╬\\Rd╬r", OLI_Mult_Dot) : "", c.n * vu);
        }
        // Block tearing of the connecting part.
        int s5 = next(5);
        begin_check(c, "%s mit Zug und Schub (Blockversagen)", c.part);
        double e_bot = c.hp - c.ez0 - c.sum_pz;
        double b_net = c.ex0 - c.d0 / 2.0 + (c.sum_px - (c.nx - 1) * c.d0);
        double h_net = std::min(c.ez0, e_bot) - c.d0 / 2.0 + (c.sum_pz - (c.nz - 1) * c.d0);
        double veff = block_tearing(c, false, c.t, b_net, h_net, c.fy, c.fu, c.gM2, "t╬\\p╬r", false);
        take(s5, c.n * veff);
        print_total(c, false, s5, Format_Static_Text("%sV╬\\eff,Rd╬r", times_n(c)), c.n * veff);
    }

    if (c.eccs) {
        // Bending of the plate beside the main beam.
        begin_check(c, "%s mit Biegung", c.part);
        double z = Calc_Fin_Plate_Lever_Arm(c.Lx, c.ex0, c.nx, c.px);
        double lim = 2.73 * z;
        if (c.head) {
            if (c.level != 1)
                Print_OLI_Text(c.file, "%s╬sNachweis neben dem Hauptträger╬r\n", D);
            Print_OLI_Text(c.file, "%sb╬\\F╬r = %.1lf mm %s 2.73%sz = %.1lf mm", D, c.hp,
                           Get_Sign_Le_Plain((float)c.hp, (float)(lim - 0.001)), OLI_Mult_Dot, lim);
            if (c.level != 1)
                Print_OLI_Text(c.file, ",  z = %.1lf mm", z);
            Print_OLI_Text(c.file, ":\n");
        }
        double v6 = NOT_LIMITED;
        if (c.hp < lim - 0.001) {
            double vb = c.gM0 < 0.001 || z < 0.001
                            ? 0.0
                            : Calc_Plate_Bending_Resistance(c.level >= 2 && c.head ? c.file : nullptr, c.level,
                                                            c.t * c.hp * c.hp / 6.0, z, c.fy, c.gM0, "z");
            v6 = c.n * vb;
            print_total(c, false, 6, c.n == 2 ? Format_Static_Text("2%sV╬\\Rd╬r", OLI_Mult_Dot) : "", v6);
        } else {
            print_total(c, false, 6, nullptr, NOT_LIMITED);
        }
        take(6, v6);
        // Buckling of the plate.
        begin_check(c, "%s mit Beulen", c.part);
        double zF = c.Lx - c.ex0 - c.sum_px;
        double tlim = c.t * 6.6667;
        if (c.head)
            Print_OLI_Text(c.file, "%sz╬\\F╬r = %.1lf mm %s t╬\\F╬r/0.15 = %.1lf mm:\n", D, zF,
                           Get_Sign_Ge_Plain((float)zF, (float)(tlim + 0.001)), tlim);
        double v7 = NOT_LIMITED;
        if (zF <= tlim + 0.001) {
            v7 = v6;
            print_total(c, false, 7, "V╬\\Rd,6╬r", v7);
        } else {
            // No rule here for the long outstand: the check stays open, and
            // the final result says so.
            c.result->result_flags |= GELENKANSCHL_RESULT_BUCKLING_OPEN;
            if (c.head)
                Print_OLI_Text(c.file, "%sBeulen ist gesondert zu untersuchen %s\n", D, Get_OLI_Alert_Violet());
        }
        take(7, v7);
    } else {
        begin_check(c, "%s mit Biegung und Schub", c.part);
        double v5 = bending_and_shear(c, c.eccs ? 5 : k + 1);
        if (v5 > PRESENT)
            take(++k, v5);
    }

    if (c.hollow && c.head) {
        End_OLI_Para(c.file);
        Write_OLI_Heading(c.file, 0, "Anschluss des Hohlprofils");
        Print_OLI_Text(c.file, "%ss. Schweißnahtnachweis für den Anschluss des Hohlprofils an den T-Steg\n", D);
    }

    if (web_bolts) {
        int s8 = next(8);
        L.b8 = bearing(c, true, g, V, false, s8, u_shear);
        take(s8, L.b8.value);
        if (c.eccs) {
            begin_check(c, "%s mit Schub (Brutto)", c.web);
            // The web's shear area is the rolled section's A_v, printed as
            // such: a height formed from it would exceed the beam's.
            const SteelProfile *nt = &c.s->nt_profile;
            double v9 = Calc_Area_Shear_Resistance(c.fyw, c.fuw, c.Av, 0.0, c.gM0, 0.0, c.head ? c.file : nullptr,
                                                   c.level, Get_Profile_Shear_Area_Z_Formula(nt), nullptr);
            take(9, v9);
            print_total(c, false, 9, nullptr, v9);
            if (c.head) {
                End_OLI_Para(c.file);
                // the heading writer ends the line itself: a line end of the text would
                // leave an empty line under the heading
                Write_OLI_Heading(c.file, 0, "%s%s mit Schub (Netto):", "", c.web);
            }
            char net[96];
            std::snprintf(net, sizeof net, "A╬\\v╬r - n╬\\z╬r%sd╬\\0╬r%st╬\\w╬r", OLI_Mult_Dot, OLI_Mult_Dot);
            double v10 = Calc_Area_Shear_Resistance(c.fyw, c.fuw, 0.0, c.Av - c.nz * c.d0 * c.tw, 0.0, c.gM2,
                                                    c.head ? c.file : nullptr, c.level, nullptr, net);
            take(10, v10);
            print_total(c, false, 10, nullptr, v10);
        }
        if (c.ptype == PROFILE_FLAT) {
            int s11 = next(11);
            double v11 = web_block(c, false);
            take(s11, v11);
            print_total(c, false, s11, "V╬\\eff,Rd╬r", v11);
        }
    }
}

// --- normal-force part ----------------------------------------------------

struct NormalList {
    double v[N_SLOTS + 1] = {};
    int last = 0;
};

// The plate component in tension or compression: N_t,Rd or N_c,Rd; 0 with a
// refused input.
double plate_axial(NtCheck &c, const MaterialRecord *mat, double t, double width, bool compression)
{
    PlateAxialShearComponent comp;
    Init_Plate_Axial_Shear(&comp);
    comp.standardised = 0;
    comp.gamma_M0 = c.gM0;
    comp.gamma_M2 = c.gM2;
    Copy_Material(mat, &comp.mat);
    comp.mat.user_values = 1;
    comp.mat.fy1 = comp.mat.fy2 = comp.mat.fy3 = mat->fy;
    comp.mat.fu1 = comp.mat.fu2 = comp.mat.fu3 = mat->fu;
    comp.t = t;
    comp.b = width;
    comp.b_net = width;
    comp.tension = !compression;
    comp.compression = compression;
    comp.shear = 0;
    comp.section_class = 1;
    if (Check_Plate_Axial_Shear(&comp, c.file, c.level, 0) != CHECK_PASSED) {
        (void)Print_OLI_Datacheck_Error(c.file, "");
        c.failed = true;
        return 0.0;
    }
    if (Calc_Plate_Axial_Shear(&comp, c.head ? c.file : nullptr, c.level) != CHECK_PASSED)
        c.failed = true;
    return compression ? comp.N_c_Rd : comp.N_t_Rd;
}

// Bearing of the connecting part or the web under the normal force: without
// the ECCS rules and with a shear force the bearing resistance of the shear
// part scaled to N_Ed (its utilisation entering u_normal), else the bearing
// of each bolt under the forces of the normal part. take numbers the result.
template <typename Take>
void bearing_under_normal(NtCheck &c, bool web, double v_shear, const GroupLoad &g, Take &take, double *list)
{
    GelenkanschlResult *res = c.result;
    const double NA = std::fabs(res->n_ed[c.side]), vz = std::fabs(res->vz_ed[c.side]);
    double &u_normal = res->u_normal[c.side];
    if (c.eccs || v_shear == 0.0 || !(vz >= NO_LOAD)) {
        int k = take(0.0);
        double v = bearing(c, web, g, NA, true, k, u_normal).value;
        if (k <= N_SLOTS)
            list[k] = v;
        return;
    }
    begin_check(c, "%s mit Lochleibung", web ? c.web : c.part);
    double n = -1.0;
    if (v_shear > 0.0) {
        n = NA * v_shear / vz;
        raise_util(u_normal, Round_Utilisation(vz / v_shear));
    } else {
        raise_util(u_normal, -1.0);
    }
    if (c.head)
        Print_OLI_Text(c.file, "%sBerechnung der Lochleibungstragfähigkeit s. Querkrafttragfähigkeit\n",
                       OLI_Line_Prefix);
    print_total(c, true, take(n), nullptr, n);
}

// Numbers the normal-force resistances in the order they are found and keeps
// each in the list (one past the list's slots is counted, not kept).
struct NormalTake {
    NormalList &L;
    int k = 0;
    int operator()(double v)
    {
        ++k;
        if (k <= N_SLOTS)
            L.v[k] = v;
        L.last = k;
        return k;
    }
};

// The heading of the normal-force part (none for a connection plate) with the
// ECCS partial factor under tension.
void print_normal_heading(const NtCheck &c, double N)
{
    const bool headed = c.head && !c.model->connection_plate;
    if (headed) {
        End_OLI_Para(c.file);
        Write_OLI_Heading(c.file, Gelenkanschl_Heading_Level, "Normalkrafttragfähigkeit");
        Gelenkanschl_Heading_Level++;
        Add_OLI_Space_Before(0.3);
        // The factors as the checks below use them: the bolts and the
        // bearing always with γ_M2, the net sections with γ_Mu only for a
        // tying force.
        if (c.eccs && N > NO_LOAD && tension_with_shear(c))
            Print_OLI_Text(c.file, "%sSicherheitsbeiwert └╬\\M2╬r = %.2lf (N mit V, kein Zuganker)\n", OLI_Line_Prefix,
                           c.gM2);
        else if (c.eccs && N > NO_LOAD)
            Print_OLI_Text(c.file,
                           "%sSicherheitsbeiwerte: Schrauben und Lochleibung └╬\\M2╬r = %.2lf,  Nettoquerschnitte "
                           "└╬\\Mu╬r = %.2lf\n",
                           OLI_Line_Prefix, c.gM2, c.gamma_mu);
    }
}

// The forces on the bolt group under the normal force; with the ECCS rules
// without the shear force, whose eccentricity moment joins M_Ed (said in the
// details).
GroupLoad normal_group_load(const NtCheck &c)
{
    const GelenkanschlResult *res = c.result;
    const double N = res->n_ed[c.side];
    const double vz = res->vz_ed[c.side];
    GroupLoad g{-N, vz, res->my_ed[c.side]};
    if (c.eccs) {
        g.vz = 0.0;
        if (std::fabs(vz) > NO_LOAD)
            g.mx = vz * c.s->ecc[0] + res->my_ed[c.side];
        if (c.det && c.level >= 2) {
            Print_OLI_Text(c.file,
                           "%sECCS: Querkraft- und Normalkrafttragfähigkeit werden getrennt berechnet: die "
                           "Normalkrafttragfähigkeit mit V╬\\Ed╬r = 0%s und M╬\\Ed╬r = %.2lf kNm.\n",
                           OLI_Line_Prefix,
                           std::fabs(vz) > NO_LOAD ? Format_Static_Text(" (statt %.1lf kN)", kn(std::fabs(vz))) : "",
                           g.mx * 1e-6);
            Add_OLI_Space_Before(0.3);
        }
    }
    return g;
}

// The bolts in shear and the bearing of the connecting part under the normal
// force; without the ECCS rules and with a shear force the shear part's bolt
// resistance scaled to N_Ed. False when the group cannot take the
// eccentricity moment.
bool bolts_under_normal(NtCheck &c, const ShearList &S, const GroupLoad &g, NormalTake &take)
{
    const char *D = OLI_Line_Prefix;
    GelenkanschlResult *res = c.result;
    const double NA = std::fabs(res->n_ed[c.side]);
    const double vz = res->vz_ed[c.side];
    const bool with_vz = std::fabs(vz) >= NO_LOAD;
    double &u_normal = res->u_normal[c.side];
    if (!first_pass(c, g))
        return false;
    // Bolts in shear.
    if (!c.eccs && S.b1.value != 0.0 && with_vz) {
        begin_check(c, "%sSchrauben mit Abscheren", "");
        double n1 = -1.0;
        if (S.b1.value > 0.0) {
            double u = Round_Utilisation(std::fabs(vz) / S.b1.value);
            n1 = u > 0.0 ? NA / u : -1.0;
            raise_util(u_normal, u);
        } else {
            raise_util(u_normal, -1.0);
        }
        if (c.head)
            Print_OLI_Text(c.file, "%sBerechnung der Abschertragfähigkeit s. Querkrafttragfähigkeit\n", D);
        int kk = take(n1);
        print_total(c, true, kk, c.brief ? "" : Format_Static_Text("N╬\\%d,Ed╬r / max U╬\\i╬r", c.digit), n1);
    } else {
        take(0.0);
        take.L.v[1] = bolts_in_shear(c, g, NA, true, u_normal).value;
    }
    // Bearing of the connecting part.
    bearing_under_normal(c, false, S.b2.value, g, take, take.L.v);
    return true;
}

// N_u,Rd = 0.9·t·(h - n_z·d_0)·f_u/γ of one plate's net section in tension
// (γ_Mu for an ECCS tying force, else γ_M2), with its formula and values
// when headings are printed ("je Winkel" for one of two cleats); 0 without a
// factor.
double net_tension(const NtCheck &c, bool per_cleat, const char *t_name, double t, const char *h_name, double h,
                   double fu)
{
    const double nu = c.gamma_mu > 0.0 ? 0.9 * t * (h - c.nz * c.d0) * fu / c.gamma_mu : 0.0;
    if (c.head) {
        const char *X = OLI_Mult_Dot;
        const bool mu = std::fabs(c.gamma_mu - c.gM2) > PRESENT;
        Print_OLI_Text(c.file,
                       "%sNettoquerschnitt%s:  N╬\\u,Rd╬r = 0.9%s%s%s(%s - n╬\\z╬r%sd╬\\0╬r)%sf╬\\u╬r/└╬\\%s╬r = "
                       "0.9%s%.1lf%s(%.1lf - %d%s%.1lf)%s%.1lf/%.2lf = %.1lf kN\n",
                       OLI_Line_Prefix, per_cleat ? " je Winkel" : "", X, t_name, X, h_name, X, X, mu ? "Mu" : "M2", X,
                       t, X, h, c.nz, X, c.d0, X, fu, c.gamma_mu, kn(nu));
    }
    return nu;
}

// The section of the connecting part in tension (net with bolts) or
// compression, and its block tearing in tension without the ECCS rules.
void part_under_normal(NtCheck &c, bool compression, bool bolts, NormalTake &take)
{
    // Section of the connecting part.
    if (!compression && !c.hollow && bolts) {
        begin_check(c, "%s mit Zug (Netto)", c.part);
        // Each cleat's leg carries its share of N through its own net
        // section, as the legs do under V and in block tearing.
        double nu = net_tension(c, c.n == 2, "t", c.t, c.fin ? "h╬\\p╬r" : "b╬\\a╬r", c.hp, c.fu);
        c.n_net_part = c.n * nu;
        c.k_net_part = take(c.n * nu);
        print_total(c, true, c.k_net_part, c.n == 2 ? Format_Static_Text("2%sN╬\\u,Rd╬r", OLI_Mult_Dot) : "",
                    c.n * nu);
    } else {
        begin_check(c, compression ? "%s mit Druck" : "%s mit Zug", c.part);
        double np = plate_axial(c, c.mat, c.t, c.hp, compression);
        print_total(c, true, take(np), nullptr, np);
    }
    // Block tearing of the connecting part; under the ECCS rules not for the
    // tying force, but with a shear force (that block is checked for both).
    if ((!c.eccs || tension_with_shear(c)) && !compression && !c.hollow && c.nx > 0 && c.nz > 0) {
        begin_check(c, "%s mit Zug und Schub (Blockversagen)", c.part);
        double bottom = c.hp - c.ez0 - c.sum_pz;
        bool centric = std::fabs(c.ez0 - bottom) <= 0.1;
        double h_v = centric ? 0.0 : std::min(c.ez0, bottom) - c.d0 / 2.0;
        h_v += c.sum_pz - (c.nz - 1) * c.d0;
        double b_h = c.ex0 - c.d0 / 2.0 + (c.sum_px - (c.nx - 1) * c.d0);
        double veff = block_tearing(c, centric, c.t, b_h, h_v, c.fy, c.fu, c.gM2, "t╬\\p╬r", true);
        c.n_block_part = c.n * veff;
        c.k_block_part = take(c.n * veff);
        print_total(c, true, c.k_block_part,
                    c.n == 2 ? Format_Static_Text("2%sV╬\\eff,Rd╬r", OLI_Mult_Dot) : "", c.n * veff);
    }
}

// The section values and eccentricities of the connecting part's bending
// check.
struct PartBending {
    double A, Wy, Wz, e_z, e_y, nrd;
};

// The bending check's lines: the eccentricity moment, N_Rd with its formula
// and (not in the brief list) the section values, with the explanation on
// request.
void print_part_bending(const NtCheck &c, const PartBending &b)
{
    const char *D = OLI_Line_Prefix;
    const double e_z = b.e_z, e_y = b.e_y;
    Print_OLI_Text(c.file, "%s╬sNachweis", D);
    if (std::fabs(e_y) > PRESENT)
        Print_OLI_Text(c.file, " einschl. Exzentrizitätsmoment infolge e╬\\y╬r = %.1lf mm", e_y);
    const bool tz = std::fabs(e_z) >= PRESENT, ty = std::fabs(e_y) > PRESENT;
    char terms[120];
    std::snprintf(terms, sizeof terms, "1/A%s%s", tz ? " + e╬\\z╬r/W╬\\y╬r" : "", ty ? " + e╬\\y╬r/W╬\\z╬r" : "");
    Print_OLI_Text(c.file, "╬r\n%sNormalkrafttragfähigkeit N╬\\Rd╬r = f╬\\y╬r/└╬\\M0╬r / (%s) = %.2lf kN\n", D, terms,
                   kn(b.nrd));
    if (c.level != 1) {
        double indent = Get_OLI_Indent();
        Set_OLI_Indent(indent + 0.3);
        Print_OLI_Text(c.file,
                       "%smit  A = %.2lf cm²,  W╬\\y╬r = %.2lf cm³,  e╬\\z╬r = %.1lf mm,  W╬\\z╬r = %.2lf "
                       "cm³,  e╬\\y╬r = %.1lf mm\n",
                       D, b.A * 0.01, b.Wy * 0.001, e_z, b.Wz * 0.001, e_y);
        Set_OLI_Indent(indent);
    }
    if (c.explain) {
        Print_OLI_Text(c.file, "%sErläuterung:  ╠╬\\v╬r = ╠╬\\x╬r,  ╠╬\\v╬r = f╬\\y╬r/└╬\\M0╬r,  ╠╬\\x╬r = N/A%s%s\n",
                       D, tz ? " + M╬\\y╬r/W╬\\y╬r" : "", ty ? " + M╬\\z╬r/W╬\\z╬r" : "");
        Print_OLI_Text(c.file, "%sN = N╬\\Rd╬r%s%s  ê  f╬\\y╬r/└╬\\M0╬r = N╬\\Rd╬r%s(%s)  ê  N╬\\Rd╬r\n", D,
                       tz ? Format_Static_Text(",  M╬\\y╬r = N╬\\Rd╬r%se╬\\z╬r", OLI_Mult_Dot) : "",
                       ty ? ",  M╬\\z╬r = N╬\\Rd╬r╬/.╬re╬\\y╬r" : "", OLI_Mult_Dot, terms);
    }
}

// Bending of the connecting part by the eccentricities of the normal force
// (not with the ECCS rules; none without an eccentricity).
void part_bending_under_normal(NtCheck &c, NormalTake &take)
{
    if (c.eccs)
        return;
    double A = c.t * c.hp, Wy = c.t * c.hp * c.hp / 6.0, Wz = c.hp * c.t * c.t / 6.0;
    double e_z = c.zs - c.s->ue_o - c.hp / 2.0;
    double e_y = c.hollow ? 0.0 : (c.t + c.tw) / 2.0;
    if (!c.fin) {
        const SteelProfile *cp = &c.s->cleat_profile;
        double r_c = cp->rolled ? cp->r : cp->a_o * SQRT2;
        if (c.s->s < c.t + 0.001 + r_c)
            e_y = 0.0;
    }
    if (!(std::fabs(e_z) > PRESENT || std::fabs(e_y) > PRESENT))
        return;
    begin_check(c, "%s mit Biegung", c.part);
    double sum = 0.0;
    if (A > PRESENT)
        sum += 1.0 / A;
    // Either sign of an eccentricity bends the part.
    if (Wy > PRESENT && std::fabs(e_z) >= PRESENT)
        sum += std::fabs(e_z) / Wy;
    if (Wz > PRESENT && std::fabs(e_y) > PRESENT)
        sum += std::fabs(e_y) / Wz;
    double nrd = c.gM0 >= 0.001 && sum > 1e-8 ? c.fy / (c.gM0 * sum) : 0.0;
    if (c.head)
        print_part_bending(c, PartBending{A, Wy, Wz, e_z, e_y, nrd});
    int mult = c.fin ? 1 : 2;
    if (nrd > PRESENT)
        print_total(c, true, take(mult * nrd), mult == 2 ? Format_Static_Text("2%sN╬\\Rd╬r", OLI_Mult_Dot) : "",
                    mult * nrd);
    else if (c.head)
        Print_OLI_Text(c.file, "%sNachweis nicht erforderlich %s\n", OLI_Line_Prefix, Get_OLI_Alert_Blue());
}

// The web of the secondary beam under the normal force: the bearing at its
// bolts, its section (a flat bar, or notched at top and bottom) and its block
// tearing in tension without the ECCS rules.
void web_under_normal(NtCheck &c, const ShearList &S, const GroupLoad &g, bool compression, NormalTake &take)
{
    // Bearing of the secondary-beam web.
    const bool web_bolts = !c.hollow && c.nx > 0 && c.nz > 0;
    if (web_bolts)
        bearing_under_normal(c, true, S.b8.value, g, take, take.L.v);
    // Section of the web.
    const GelenkanschlSide *s = c.s;
    bool flat = c.ptype == PROFILE_FLAT;
    bool both_notches = s->notch_top_print && s->notch_bottom_print;
    if (flat || both_notches) {
        double height = flat ? c.h : c.h - s->e_o - s->e_u;
        if (!compression && !c.hollow) {
            begin_check(c, "%s mit Zug (Netto)", c.web);
            double nu = net_tension(c, false, "t╬\\w╬r", c.tw, flat ? "h" : "(h - e╬\\o╬r - e╬\\u╬r)", height, c.fuw);
            c.n_net_web = nu;
            c.k_net_web = take(nu);
            print_total(c, true, c.k_net_web, nullptr, nu);
        } else {
            begin_check(c, compression ? "%s mit Druck" : "%s mit Zug", c.web);
            double np = plate_axial(c, &s->nt_profile.material, c.tw, height, compression);
            print_total(c, true, take(np), nullptr, np);
        }
    }
    // Block tearing of the web (under the ECCS rules as that of the part).
    if ((!c.eccs || tension_with_shear(c)) && !compression && web_bolts) {
        double v = web_block(c, true);
        if (v > PRESENT) {
            c.n_block_web = v;
            c.k_block_web = take(v);
            print_total(c, true, c.k_block_web, "V╬\\eff,Rd╬r", v);
        }
    }
}

// --- the bolts under N and V together ----------------------------------------

// One bolt's utilisations under N and V together: in shear and in bearing of
// the connecting part and of the web (each -1 when it cannot be determined,
// the bearing of the web 0 without bolts in the web).
struct CombinedBolt {
    int bolt = -1;
    BoltForce f;
    double uv = 0.0, u = 0.0;
    double fby[2] = {}, fbz[2] = {}, uy[2] = {}, uz[2] = {}, ub[2] = {}; // [0] the connecting part, [1] the web
};

// Bearing of bolt i under the summed forces in the connecting part (web
// false, n legs) or the web: each direction with its own F_b,Rd, the two
// combined to their resultant as in the shear part.
void combined_bearing(NtCheck &c, bool web, int i, const BoltForce &b, unsigned sources, CombinedBolt &r)
{
    const int w = web ? 1 : 0, row = i / std::max(c.nx, 1), col = i % std::max(c.nx, 1);
    const double factor = web ? 1.0 : c.n;
    r.fbz[w] = std::fabs(b.tz) > PRESENT ? bearing_resistance(c, web, true, row, col, nullptr, sources) : 0.0;
    r.fby[w] = std::fabs(b.ty) > PRESENT ? bearing_resistance(c, web, false, row, col, nullptr, sources) : 0.0;
    r.uz[w] = bearing_util(b.tz, factor, r.fbz[w]);
    r.uy[w] = bearing_util(b.ty, factor, r.fby[w]);
    r.ub[w] = r.uz[w] < 0.0 || r.uy[w] < 0.0 ? -1.0
                                              : Round_Utilisation(std::sqrt(r.uz[w] * r.uz[w] + r.uy[w] * r.uy[w]));
}

// The bearing line of the governing bolt: U = (U_z² + U_y²)^1/2 with the
// forces and resistances of each direction.
void print_combined_bearing(const NtCheck &c, bool web, const CombinedBolt &r)
{
    const int w = web ? 1 : 0;
    const char *D = OLI_Line_Prefix, *X = OLI_Mult_Dot;
    const char *nf = web ? "" : Format_Static_Text("%d%s", c.n, X);
    char fac[40];
    std::snprintf(fac, sizeof fac, "%s", nf);
    Print_OLI_Text(c.file, "%s%s mit Lochleibung: ╬t", D, web ? c.web : c.part);
    if (r.ub[w] < 0.0) {
        (void)Print_OLI_Red_Note(c.file, "nicht ermittelbar");
        return;
    }
    if (c.level > 1)
        Print_OLI_Text(c.file,
                       "U╬\\z╬r = T╬\\z╬r/(%sF╬\\b,z,Rd╬r) = %.2lf/(%s%.2lf) = %.3lf,  U╬\\y╬r = T╬\\y╬r/(%sF╬\\b,y,Rd╬r) = "
                       "%.2lf/(%s%.2lf) = %.3lf,  ",
                       fac, kn(std::fabs(r.f.tz)), fac, kn(std::max(r.fbz[w], 0.0)), r.uz[w], fac, kn(std::fabs(r.f.ty)),
                       fac, kn(std::max(r.fby[w], 0.0)), r.uy[w]);
    Print_OLI_Text(c.file, "U = (U╬\\z╬r² + U╬\\y╬r²)╬/1/2╬r = (%.3lf² + %.3lf²)╬/1/2╬r = %s  %s\n", r.uz[w], r.uy[w],
                   Get_OLI_Relation_To_One(r.ub[w]).c_str(), r.ub[w] > 1.0 ? Get_OLI_Not_Ok() : Get_OLI_Ok());
}

// Under the ECCS rules shear and normal force are verified apart above; the
// bolts in the secondary beam's web carry both at once. Each bolt takes the
// forces of V with its eccentricity moment and of N summed, and is checked in
// shear and in bearing of the connecting part and of the web, the bearing
// with the resistance of each direction and the vector interaction of the
// shear part. The governing bolt's U goes into u_nt_bolts (-1 when it cannot
// be determined); with a print the governing bolt's summed forces and its
// checks are printed.
void bolts_under_n_and_v(NtCheck &c)
{
    GelenkanschlResult *res = c.result;
    const double N = res->n_ed[c.side], V = res->vz_ed[c.side];
    const char *D = OLI_Line_Prefix, *X = OLI_Mult_Dot;
    double &stored = res->u_nt_bolts[c.side];
    const GroupLoad g{-N, V, res->my_ed[c.side]};
    if (c.head) {
        End_OLI_Para(c.file);
        Write_OLI_Heading(c.file, Gelenkanschl_Heading_Level, "Schrauben mit Querkraft und Normalkraft");
        Add_OLI_Space_Before(0.3);
        Print_OLI_Text(c.file,
                       "%sKräfte je Schraube aus V╬\\%d,Ed╬r = %.1lf kN mit seinem Exzentrizitätsmoment und N╬\\%d,Ed╬r "
                       "= %.1lf kN zusammen\n",
                       D, c.digit, kn(V), c.digit, kn(N));
    }
    // The pass over the group without its print: the shear part has shown the
    // group, and the moment is the same.
    NtCheck quiet = c;
    quiet.file = nullptr;
    quiet.head = quiet.det = false;
    quiet.level = 0;
    bool refused;
    const double fv = bolt_shear_resistance(quiet, refused);
    c.failed = c.failed || quiet.failed;
    const bool web_bolts = c.nx > 0 && c.nz > 0;
    const unsigned part_sources = bearing_sources_number(c, false), web_sources = bearing_sources_number(c, true);
    CombinedBolt gov;
    bool undetermined = refused || !(fv >= PRESENT);
    for (int i = 0; i < c.count; i++) {
        CombinedBolt b;
        b.bolt = i;
        b.f = bolt_force(c, g, i, BOLT_GROUP_POLAR);
        if (b.f.t < PRESENT)
            continue;
        const BoltForce f = c.slot_mode == BOLT_GROUP_POLAR ? b.f : bolt_force(c, g, i, c.slot_mode);
        if (std::fabs(f.rest) > PRESENT) {
            undetermined = true;
            continue;
        }
        b.uv = fv >= PRESENT ? Round_Utilisation(b.f.t / (c.n * fv)) : -1.0;
        combined_bearing(quiet, false, i, f, part_sources, b);
        if (web_bolts)
            combined_bearing(quiet, true, i, f, web_sources, b);
        c.failed = c.failed || quiet.failed;
        if (b.uv < 0.0 || b.ub[0] < 0.0 || b.ub[1] < 0.0) {
            undetermined = true;
            b.u = -1.0;
        } else {
            b.u = std::max({b.uv, b.ub[0], b.ub[1]});
        }
        if (c.det)
            Print_OLI_Text(c.file,
                           "%sSchraube %d: ╬tT╬\\y╬r = %.2lf kN,  T╬\\z╬r = %.2lf kN,  T = %.2lf kN:  U╬\\v╬r = %.3lf,  "
                           "U╬\\b,%s╬r = %.3lf,  U╬\\b,w╬r = %.3lf\n",
                           D, i + 1, kn(std::fabs(b.f.ty)), kn(std::fabs(b.f.tz)), kn(b.f.t), b.uv, c.letter, b.ub[0],
                           b.ub[1]);
        if (gov.bolt < 0 || b.u > gov.u)
            gov = b;
    }
    const double u = undetermined ? -1.0 : gov.bolt < 0 ? 0.0 : gov.u;
    raise_util(stored, u);
    if (!c.head)
        return;
    if (gov.bolt < 0) {
        Print_OLI_Text(c.file, "%sSchrauben mit N und V: ╬t", D);
        (void)Print_OLI_Red_Note(c.file, "nicht ermittelbar");
        return;
    }
    Print_OLI_Text(c.file,
                   "%sMaßgebende Schraube %d: T╬\\y╬r = %.2lf kN,  T╬\\z╬r = %.2lf kN,  T = (T╬\\y╬r² + T╬\\z╬r²)╬/1/2╬r "
                   "= %.2lf kN\n",
                   D, gov.bolt + 1, kn(std::fabs(gov.f.ty)), kn(std::fabs(gov.f.tz)), kn(gov.f.t));
    Print_OLI_Text(c.file, "%sSchrauben mit Abscheren: ╬t", D);
    if (gov.uv < 0.0)
        (void)Print_OLI_Red_Note(c.file, "nicht ermittelbar");
    else
        Print_OLI_Text(c.file, "U╬\\v╬r = T/(%d%sF╬\\v,Rd╬r) = %.2lf/(%d%s%.2lf) = %s  %s\n", c.n, X, kn(gov.f.t), c.n,
                       X, kn(fv), Get_OLI_Relation_To_One(gov.uv).c_str(),
                       gov.uv > 1.0 ? Get_OLI_Not_Ok() : Get_OLI_Ok());
    print_combined_bearing(c, false, gov);
    if (web_bolts)
        print_combined_bearing(c, true, gov);
    Print_OLI_Text(c.file, "%s╬BSchrauben mit N und V: max U = %s╬r  %s\n", D, Get_OLI_Relation_To_One(u).c_str(),
                   u > 1.0 || u < 0.0 ? Get_OLI_Not_Ok() : Get_OLI_Ok());
}

// The net sections and the blocks of the connecting part and of the web
// that carry N and V at once (ECCS cleats under tension with shear), each
// checked for both together with the resistances of the two parts:
// - a net section in tension and shear by the yield criterion of EN 1993-1-1,
//   6.2.1(5), on its net area at f_u/γ_M2: U = ((N/N_Rd)² + (V/V_Rd)²)^1/2;
// - a block, which tears one way under V and another under N, with the sum
//   of the two utilisations, U = N/N_Rd + V/V_Rd (no closed rule exists for
//   an inclined force; the sum is on the safe side).
// A pair of which one resistance is not computed (no such section or block
// for that force) is the check of the other force alone, made above. The
// governing U goes into u_nt_sections (-1 when a resistance cannot be
// determined); with a print its lines follow the bolts' ones.
void sections_under_n_and_v(NtCheck &c, const ShearList &S)
{
    GelenkanschlResult *res = c.result;
    const double N = res->n_ed[c.side], V = std::fabs(res->vz_ed[c.side]);
    const char *D = OLI_Line_Prefix;
    const struct {
        const char *name, *kind;
        bool block;
        double n_rd;
        int n_k;
        int v_k;
    } pairs[] = {
        {c.part, "Netto", false, c.n_net_part, c.k_net_part, 4},
        {c.part, "Blockversagen", true, c.n_block_part, c.k_block_part, 5},
        {c.web, "Netto", false, c.n_net_web, c.k_net_web, 10},
        {c.web, "Blockversagen", true, c.n_block_web, c.k_block_web, 11},
    };
    double u_max = 0.0;
    bool any = false;
    for (const auto &p : pairs) {
        const double v_rd = p.v_k <= S.last ? S.v[p.v_k] : 0.0;
        const bool unknown = p.n_rd < -0.1 || v_rd < -0.1;
        if (!unknown && !(p.n_rd > PRESENT && v_rd > PRESENT && v_rd < NOT_LIMITED))
            continue;
        const double u_n = unknown ? -1.0 : N / p.n_rd, u_v = unknown ? -1.0 : V / v_rd;
        const double u = unknown ? -1.0 : Round_Utilisation(p.block ? u_n + u_v : std::hypot(u_n, u_v));
        raise_util(u_max, u);
        if (!c.head)
            continue;
        if (!any) {
            End_OLI_Para(c.file);
            Write_OLI_Heading(c.file, Gelenkanschl_Heading_Level,
                              "Nettoquerschnitte und Blockversagen mit Querkraft und Normalkraft");
            Add_OLI_Space_Before(0.3);
            if (c.level > 1) {
                Print_OLI_Text(c.file,
                               "%sNettoquerschnitt: U = ((N╬\\Ed╬r/N╬\\Rd╬r)² + (V╬\\Ed╬r/V╬\\Rd╬r)²)╬/1/2╬r "
                               "(EN 1993-1-1, 6.2.1(5), Fließbedingung mit f╬\\u╬r/└╬\\M2╬r)\n",
                               D);
                Print_OLI_Text(c.file,
                               "%sBlockversagen: U = N╬\\Ed╬r/N╬\\Rd╬r + V╬\\Ed╬r/V╬\\Rd╬r (Summe der Ausnutzungen "
                               "unter N und unter V)\n",
                               D);
            }
        }
        any = true;
        Print_OLI_Text(c.file, "%s%s (%s): ╬t", D, p.name, p.kind);
        if (u < 0.0) {
            (void)Print_OLI_Red_Note(c.file, "nicht ermittelbar");
            continue;
        }
        const int d = c.digit;
        if (p.block)
            Print_OLI_Text(c.file, "U = N╬\\%d,Ed╬r/N╬\\Rd,%d╬r + V╬\\%d,Ed╬r/V╬\\Rd,%d╬r = %.1lf/%.1lf + %.1lf/%.1lf",
                           d, p.n_k, d, p.v_k, kn(N), kn(p.n_rd), kn(V), kn(v_rd));
        else
            Print_OLI_Text(c.file,
                           "U = ((N╬\\%d,Ed╬r/N╬\\Rd,%d╬r)² + (V╬\\%d,Ed╬r/V╬\\Rd,%d╬r)²)╬/1/2╬r = ((%.1lf/%.1lf)² + "
                           "(%.1lf/%.1lf)²)╬/1/2╬r",
                           d, p.n_k, d, p.v_k, kn(N), kn(p.n_rd), kn(V), kn(v_rd));
        Print_OLI_Text(c.file, " = %s  %s\n", Get_OLI_Relation_To_One(u).c_str(),
                       u > 1.0 ? Get_OLI_Not_Ok() : Get_OLI_Ok());
    }
    raise_util(res->u_nt_sections[c.side], u_max);
    if (c.head && any)
        Print_OLI_Text(c.file, "%s╬BNettoquerschnitte und Blockversagen mit N und V: max U = %s╬r  %s\n", D,
                       Get_OLI_Relation_To_One(u_max).c_str(),
                       u_max > 1.0 || u_max < 0.0 ? Get_OLI_Not_Ok() : Get_OLI_Ok());
}

// The normal-force resistances of the side into L, numbered in the order of
// the checks.
void normal_part(NtCheck &c, const ShearList &S, NormalList &L)
{
    const double N = c.result->n_ed[c.side];
    const bool compression = N < -NO_LOAD;
    print_normal_heading(c, N);
    const GroupLoad g = normal_group_load(c);
    double tabs[5] = {10, 23, 36, 51, 66};
    if (c.file)
        Set_OLI_Tab_Stops(2, nullptr, tabs, 5);
    NormalTake take{L};
    const bool bolts = !c.hollow && c.count > 0;
    if (bolts && !bolts_under_normal(c, S, g, take)) {
        c.failed = true;
        return;
    }
    part_under_normal(c, compression, bolts, take);
    part_bending_under_normal(c, take);
    web_under_normal(c, S, g, compression, take);
}

} // namespace

void Skip_Nachweis_Step(void) {}

void Reset_NT_Bolted_State(void)
{
    std::fill(nt_bolt_y, nt_bolt_y + NT_BOLT_LIMIT, 0.0);
    std::fill(nt_bolt_z, nt_bolt_z + NT_BOLT_LIMIT, 0.0);
}

namespace {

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

// The fin plate's plastic redistribution under the ECCS rules for the
// governing shear resistance k; false when it is not given and its conditions
// are not waived: the side then has no shear resistance and the combination
// is flagged.
bool check_redistribution(NtCheck &c, const ShearList &shear, int k, double vmin)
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
    if (Check_Fin_Plate_Redistribution(&r, c.letter, c.file, c.head, c.det) != CHECK_PASSED &&
        !c.model->ignore_eccs_conditions) {
        c.s->v_rd_nt = -1.0;
        c.result->u_shear[c.side] = 0.0;
        c.result->result_flags |= GELENKANSCHL_RESULT_NO_REDISTRIBUTION;
        return false;
    }
    return true;
}

// The shear part of the side: its heading, the bolt group's first pass, the
// resistances into shear, the governing one (v_rd_nt) with its line and the
// fin plate's redistribution; false when the side cannot be verified.
bool shear_resistance(NtCheck &c, ShearList &shear)
{
    const char *D = OLI_Line_Prefix;
    FILE *file = c.file;
    const GelenkanschlResult *result = c.result;
    const int side = c.side;
    const double N = result->n_ed[side];
    if (c.head) {
        End_OLI_Para(file);
        Write_OLI_Heading(file, Gelenkanschl_Heading_Level, "Querkrafttragfähigkeit");
        Add_OLI_Space_Before(0.3);
        if (c.eccs && std::fabs(N) > NO_LOAD && c.det && c.level >= 2) {
            Print_OLI_Text(file,
                           "%sECCS: Querkraft- und Normalkrafttragfähigkeit werden getrennt berechnet: die "
                           "Querkrafttragfähigkeit mit N╬\\Ed╬r = 0 (statt %.1lf kN) und M╬\\Ed╬r = %.2lf kNm.\n",
                           D, kn(N), result->my_ed[side] * 1e-6);
            Add_OLI_Space_Before(0.3);
        }
    }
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
    double vmin;
    int k = governing_of(shear.v, shear.last, vmin);
    c.s->v_rd_nt = vmin;
    if (any_undetermined(shear.v, shear.last))
        c.failed = true;
    if (k && c.head) {
        Add_OLI_Space_Before(0.3);
        Print_OLI_Text(file, "%s╬BQuerkrafttragfähigkeit: min V╬\\Rd,%s╬r╬B = V╬\\Rd,%d╬r╬B = %.1lf kN╬r\n", D,
                       c.letter, k, Gelenkanschl_Capacity_kN(vmin));
    }
    if (k && c.fin && c.eccs)
        return check_redistribution(c, shear, k, vmin);
    return true;
}

// The normal-force part of the side: the resistances, the governing one
// (n_rd_nt, 0 for none) with its line.
void normal_resistance(NtCheck &c, const ShearList &shear)
{
    const double N = c.result->n_ed[c.side];
    NormalList normal;
    normal_part(c, shear, normal);
    double nmin;
    const int last = std::min(normal.last, N_SLOTS);
    int k = governing_of(normal.v, last, nmin);
    if (any_undetermined(normal.v, last))
        c.failed = true;
    c.s->n_rd_nt = k ? nmin : 0.0;
    if (k && c.head) {
        Add_OLI_Space_Before(0.3);
        Print_OLI_Text(c.file, "%s╬B%stragfähigkeit: min N╬\\Rd,%s╬r╬B = N╬\\Rd,%d╬r╬B = %.1lf kN╬r\n", OLI_Line_Prefix,
                       N < -NO_LOAD ? "Druck" : "Normalkraft", c.letter, k, Gelenkanschl_Capacity_kN(nmin));
    }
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
    c.det = c.head && intermediate;
    c.brief = level == 1;
    c.eccs = model->eccs_design != 0;
    c.hollow = hollow;
    c.fin = kind == GELENKANSCHL_FIN_PLATE;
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
