// Bearing at the bolts of the secondary beam: F_b,Rd of each bolt in the
// connecting part or in the web by direction (kept for the calculation, as it
// does not depend on the loads), and the bearing check of the bolt group with
// its utilisations and resistance.
#include "stahl_ec3/gelenkanschl/ntbolt/ntboltctx.h"

#include "host/consts.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrtlay.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "material/comp/compbear.h"
#include "stahl_ec3/gelenkanschl/gelbasic.h"
#include "stahl_ec3/gelenkanschl/gelcalc.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace ntbolt {
namespace {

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

} // namespace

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

namespace {

// What the bearing component of bolt (row, col) is built from besides the
// bolts and the part's grade.
BearingInputs bearing_inputs(const NtCheck &c, bool web, bool vertical, int row, int col)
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
    return in;
}

// The bearing component of one bolt as worked out: whether its data check
// passed and its resistance; with its lines wanted, the component's record
// (a passed data check) or the component as built (a refused one, for the
// lines of its data check).
struct BearingRun {
    BearingOutcome outcome{false, 0.0};
    bool lines = false;
    PlateBearingDataCheck data;
    PlateBearingCheck check;
};

// The bearing component built from in.
PlateBearingComponent build_bearing(const NtCheck &c, bool web, const BearingInputs &in)
{
    const FastenerRecord &bolt = c.s->nt_fastener;
    const MaterialRecord &grade = web ? c.s->nt_profile.material : *c.mat;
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
    return comp;
}

// The bearing component built from in and worked out, with the record of its
// lines (at print level 1) when lines is set.
BearingRun run_bearing(const NtCheck &c, bool web, const BearingInputs &in, bool lines)
{
    BearingRun run;
    run.lines = lines;
    PlateBearingComponent comp = build_bearing(c, web, in);
    Check_Plate_Bearing_Data(&comp, 0, &run.data);
    run.outcome.passed = run.data.result == CHECK_PASSED;
    if (!run.outcome.passed)
        return run;
    // a resistance not above 0 is judged below
    Calc_Plate_Bearing_Check(&comp, lines ? 1 : 0, &run.check);
    if (run.check.refusal == PlateBearingCheck::NONE)
        run.outcome.result = run.check.sum;
    return run;
}

// The component's lines of a run with lines: those of its data check (a
// refused input) or of its calculation.
void print_bearing_run(const NtCheck &c, const BearingRun &run)
{
    if (!c.file || !run.lines)
        return;
    if (!run.outcome.passed) {
        Print_Plate_Bearing_Data_Check(c.file, run.data);
        return;
    }
    Print_Plate_Bearing(c.file, 1, run.check);
}

// The outcome of the bearing component of one bolt, without print: from the
// calculation's kept ones where it may (sources not 0, kept not refused).
BearingOutcome bearing_outcome(const NtCheck &c, bool web, bool vertical, int row, int col, unsigned sources,
                               bool keep)
{
    const BearingInputs in = bearing_inputs(c, web, vertical, row, col);
    const unsigned calc = Get_Gelenkanschl_Calc_Number();
    BearingMemo *memo = !keep || calc == 0 || sources == 0
                            ? nullptr
                            : bearing_memo_slot(c, web, vertical, row * std::max(c.nx, 1) + col);
    BearingKey key;
    std::memset(static_cast<void *>(&key), 0, sizeof key);
    key.calc = calc;
    key.sources = sources;
    std::memcpy(static_cast<void *>(&key.inputs), &in, sizeof in);
    if (const BearingOutcome *known = memo ? memo->Find(key) : nullptr)
        return *known;
    const BearingOutcome outcome = run_bearing(c, web, in, false).outcome;
    if (memo)
        memo->Keep(key, outcome);
    return outcome;
}

// F_b,Rd of an outcome: 0 when refused, negative when the component gives
// nothing.
double bearing_value(const BearingOutcome &o)
{
    if (!o.passed)
        return 0.0;
    return o.result > PRESENT ? o.result : -1.0;
}

} // namespace

// F_b,Rd of one bolt; 0 with a refused input (remembered, nothing printed),
// negative when the component gives nothing. sources: bearing_sources_number of the side and
// part (0: nothing kept).
double bearing_resistance(NtCheck &c, bool web, bool vertical, int row, int col, unsigned sources)
{
    const BearingOutcome o = bearing_outcome(c, web, vertical, row, col, sources, true);
    if (!o.passed)
        c.failed = true;
    return bearing_value(o);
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

namespace {

// The lines of one direction's bearing resistance in the bolt's derivation
// at most.
constexpr double BEARING_DIRECTION_LINES = 2.0;

// One loaded bolt of the bearing check: its forces, the resistance of each
// direction with a force (refused: the component's data check failed), the
// utilisations and the decimals of U (ud) and of U_z, U_y (td).
struct BearingBolt {
    int bolt = 0, row = 0, col = 0;
    double ty = 0.0, tz = 0.0;
    bool z_asked = false, y_asked = false, z_refused = false, y_refused = false;
    double fbz = 0.0, fby = 0.0, uz = 0.0, uy = 0.0, u = 0.0;
    int ud = 3, td = 3;
    // each direction's component with its lines in the check's runs (a print
    // from level 2 on); -1: none
    int z_run = -1, y_run = -1;
};

// What the bearing check of the connecting part or of the web works out: the
// loaded bolts, the governing max U_i (-1: undetermined) and the resistance.
struct BearingCheck {
    bool web = false, normal = false, root = false;
    int k = 0;
    double load = 0.0, factor = 1.0, u_max = 0.0;
    std::vector<BearingBolt> bolts;
    std::vector<BearingRun> runs; // the components with their lines
    BoltResistance r;
};

BearingCheck check_bearing(NtCheck &c, bool web, const GroupLoad &g, double load, bool normal, int k, double &util)
{
    BearingCheck rec;
    rec.web = web;
    rec.normal = normal;
    rec.k = k;
    rec.load = load;
    rec.factor = web ? 1.0 : c.n;
    // Under ECCS the bolt's components combine to their resultant, for a
    // fin plate as for cleats.
    rec.root = c.eccs;
    const bool root = rec.root;
    const double factor = rec.factor;
    double u_max = 0.0, uy_gov = 0.0, uz_gov = 0.0;
    BoltTrace trace;
    bool undetermined = false;
    const int mode = c.slot_mode;
    const unsigned sources = bearing_sources_number(c, web);
    // a print with the component's lines runs it afresh: none of those is kept
    const bool keep = !(c.file && c.level >= 2);
    for (int i = 0; i < c.count; i++) {
        BoltForce b = bolt_force(c, g, i, mode);
        if (b.t < PRESENT)
            continue;
        BearingBolt bb;
        bb.bolt = i;
        bb.row = i / std::max(c.nx, 1);
        bb.col = i % std::max(c.nx, 1);
        bb.ty = b.ty;
        bb.tz = b.tz;
        bb.z_asked = std::fabs(b.tz) > PRESENT;
        bb.y_asked = std::fabs(b.ty) > PRESENT;
        // one direction's outcome: with the component's lines when the print
        // shows them, else from the kept ones where it may
        auto direction = [&](bool vertical, int &run) {
            if (keep)
                return bearing_outcome(c, web, vertical, bb.row, bb.col, sources, true);
            run = (int)rec.runs.size();
            rec.runs.push_back(run_bearing(c, web, bearing_inputs(c, web, vertical, bb.row, bb.col), true));
            return rec.runs.back().outcome;
        };
        if (bb.z_asked) {
            const BearingOutcome o = direction(true, bb.z_run);
            bb.z_refused = !o.passed;
            bb.fbz = bearing_value(o);
        }
        if (bb.y_asked) {
            const BearingOutcome o = direction(false, bb.y_run);
            bb.y_refused = !o.passed;
            bb.fby = bearing_value(o);
        }
        if (bb.z_refused || bb.y_refused)
            c.failed = true;
        const double uz = bearing_util(b.tz, factor, bb.fbz);
        const double uy = bearing_util(b.ty, factor, bb.fby);
        double u;
        if (uz < 0.0 || uy < 0.0)
            u = -1.0;
        else if (root)
            u = Round_Utilisation(std::sqrt(uz * uz + uy * uy));
        else
            u = std::max(uz, uy);
        bb.uz = uz;
        bb.uy = uy;
        bb.u = u;
        // U with the digits of every line that judges it, U_z and U_y with
        // those whose root (or larger), printed, gives it
        bb.ud = u < 0.0 ? 3 : Get_OLI_Utilisation_Decimals(u);
        bb.td = !root ? bb.ud
                : u < 0.0 ? 3
                          : Get_Gelenkanschl_Value_Term_Decimals(
                                uz, uy, u, bb.ud, 3, 6, [](double x, double y) { return std::sqrt(x * x + y * y); });
        if (u < 0.0) {
            undetermined = true;
        } else if (u > u_max) {
            u_max = u;
            uy_gov = uy;
            uz_gov = uz;
            if (c.traces) { // the governing bolt is kept for the print only
                trace = BoltTrace{};
                trace.bolt = i;
                trace.root = root;
                trace.factor = factor;
                trace.ty = b.ty;
                trace.tz = b.tz;
                trace.fb_y = std::max(bb.fby, 0.0);
                trace.fb_z = std::max(bb.fbz, 0.0);
                trace.u = u;
                trace.uy = uy;
                trace.uz = uz;
            }
        }
        rec.bolts.push_back(bb);
    }
    trace.shown = c.file && (c.level >= 2 || c.det);
    if (!undetermined)
        keep_trace(c, normal, k, trace);
    if (undetermined)
        u_max = -1.0;
    rec.u_max = u_max;
    BoltResistance &r = rec.r;
    r.value = u_max > 0.0 ? load / u_max : -1.0;
    if (c.eccs && !normal && r.value > 0.0) {
        r.h = uy_gov > 0.0 ? load / uy_gov : -1.0;
        r.v = c.nx > 1 ? (uz_gov > 0.0 ? load / uz_gov : -1.0) : 0.0;
    }
    raise_util(util, r.value < 0.0 ? -1.0 : u_max);
    return rec;
}

// The head of the bearing check: the rule of U_i and of the resistance.
void print_bearing_rule(const NtCheck &c, const BearingCheck &rec)
{
    const char *D = OLI_Line_Prefix;
    const bool web = rec.web, normal = rec.normal;
    const char *sym = normal ? "N" : "V";
    // The legs of two cleats bear together: the rule names the factor
    // the utilisations are worked out with.
    const char *two = web ? "" : times_n(c);
    const char *open = *two ? "(" : "", *close = *two ? ")" : "";
    Print_OLI_Text(c.file, "%s U╬\\z,i╬r = T╬\\z,i╬r / %s%sF╬\\b,z,Rd╬r%s,  ", D, open, two, close);
    Print_OLI_Text(c.file, "U╬\\y,i╬r = T╬\\y,i╬r / %s%sF╬\\b,y,Rd╬r%s,   ", open, two, close);
    if (rec.root)
        Print_OLI_Text(c.file, "max U╬\\i╬r = max (U╬\\z,i╬r² + U╬\\y,i╬r²)╬/1/2╬r,  ");
    else
        Print_OLI_Text(c.file, "max U╬\\i╬r = max (U╬\\z,i╬r, U╬\\y,i╬r),  ");
    Print_OLI_Text(c.file, "%s = %s╬\\%d,Ed╬r / max U╬\\i╬r", bolt_symbol(c, normal, ""), sym, c.digit);
    if (c.eccs && !normal)
        Print_OLI_Text(c.file, "  (%s = V╬\\%d,Ed╬r / U╬\\y,i╬r, %s = V╬\\%d,Ed╬r / U╬\\z,i╬r)",
                       bolt_symbol(c, normal, "h"), c.digit, bolt_symbol(c, normal, "v"), c.digit);
    if (web)
        Print_OLI_Text(c.file, ",  %s╬\\%d,Ed╬r = %.*lf kN", sym, c.digit, Gelenkanschl_Load_Decimals(kn(rec.load), 1),
                       kn(rec.load));
    Print_OLI_Text(c.file, "\n");
}

// The lines of one bolt: its number, the component's lines of each
// direction (level 2 on), the red line of a refused input, and its U.
void print_bearing_bolt(const NtCheck &c, const BearingCheck &rec, const BearingBolt &bb)
{
    const char *D = OLI_Line_Prefix;
    const int n = bb.bolt + 1;
    const bool show = c.level >= 2 || c.det;
    FILE *comp_file = c.level >= 2 ? c.file : nullptr;
    // the bolt's derivation (each direction's line, which may break in two)
    // stands on one page with its results U_z and U_y
    if (comp_file)
        Reserve_OLI_Lines(comp_file, BEARING_DIRECTION_LINES * ((bb.z_asked ? 1 : 0) + (bb.y_asked ? 1 : 0)) + 2.0);
    if (show)
        Print_OLI_Text(c.file, "%sSchraube %d: ╬t", D, n);
    // the component prints its own derivation from the inputs it is built from
    if (bb.z_asked) {
        if (comp_file && bb.z_run >= 0)
            print_bearing_run(c, rec.runs[(size_t)bb.z_run]);
        if (bb.z_refused)
            print_datacheck(c);
    }
    if (bb.y_asked) {
        if (comp_file && bb.y_run >= 0)
            print_bearing_run(c, rec.runs[(size_t)bb.y_run]);
        if (bb.y_refused)
            print_datacheck(c);
    }
    if (!show)
        return;
    if (c.brief) {
        // a direction without a force has neither resistance nor U
        if (bb.z_asked)
            Print_OLI_Text(c.file, "F╬\\b,z,%d╬r = %.2lf kN,  ╬tU╬\\z,%d╬r = %.*lf,  ╬t", n, kn(std::max(bb.fbz, 0.0)),
                           n, bb.td, bb.uz);
        if (bb.y_asked)
            Print_OLI_Text(c.file, "F╬\\b,y,%d╬r = %.2lf kN,  ╬tU╬\\y,%d╬r = %.*lf,  ╬t", n, kn(std::max(bb.fby, 0.0)),
                           n, bb.td, bb.uy);
        Print_OLI_Text(c.file, "U╬\\%d╬r = %.*lf\n", n, bb.ud, bb.u);
        return;
    }
    const char *nf = rec.web ? "" : Format_Static_Text("%d%s", c.n, OLI_Mult_Dot);
    char fac[40];
    std::snprintf(fac, sizeof fac, "%s", nf);
    // The component's own lines end their line; without them the bolt's
    // line ends here.
    if (!comp_file)
        Print_OLI_Text(c.file, "\n");
    Print_OLI_Text(c.file, "%svertikal: ╬tU╬\\z,%d╬r = T╬\\z,%d╬r / (%sF╬\\b,Rd╬r) = %.*lf,  T╬\\z,%d╬r = %.2lf kN\n", D,
                   n, n, fac, bb.td, bb.uz, n, kn(bb.tz));
    Print_OLI_Text(c.file,
                   "%shorizontal: ╬tU╬\\y,%d╬r = T╬\\y,%d╬r / (%sF╬\\b,Rd╬r) = %.*lf,  T╬\\y,%d╬r = %.2lf kN\n", D, n,
                   n, fac, bb.td, bb.uy, n, kn(bb.ty));
}

// The bearing check as worked out: its heading and rule, each bolt, max U_i
// and the total.
void print_bearing(const NtCheck &c, const BearingCheck &rec)
{
    const char *D = OLI_Line_Prefix;
    begin_check(c, "%s mit Lochleibung", rec.web ? c.web : c.part);
    if (c.det)
        print_bearing_rule(c, rec);
    if (c.file)
        for (const BearingBolt &bb : rec.bolts)
            print_bearing_bolt(c, rec, bb);
    if (c.det && c.level >= 2) {
        const int ud = rec.u_max < 0.0 ? 3 : Get_OLI_Utilisation_Decimals(rec.u_max);
        Print_OLI_Text(c.file, "%sGesamt: ╬t", D);
        if (rec.root)
            Print_OLI_Text(c.file, "max U╬\\i╬r = max (U╬\\y,i╬r² + U╬\\z,i╬r²)╬/1/2╬r = %.*lf", ud, rec.u_max);
        else
            Print_OLI_Text(c.file, "max U╬\\i╬r = %.*lf", ud, rec.u_max);
        if (rec.u_max < 0.0)
            Print_OLI_Text(c.file, "  %s", Get_OLI_Not_Ok());
        Print_OLI_Text(c.file, "\n");
    }
    print_bolt_total(c, rec.normal, rec.k, rec.r, rec.load, rec.u_max);
}

} // namespace

BoltResistance bearing(NtCheck &c, bool web, const GroupLoad &g, double load, bool normal, int k, double &util)
{
    const BearingCheck rec = check_bearing(c, web, g, load, normal, k, util);
    print_bearing(c, rec);
    return rec.r;
}

} // namespace ntbolt
