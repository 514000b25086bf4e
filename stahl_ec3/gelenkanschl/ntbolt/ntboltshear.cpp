// The shear part at the secondary beam: the bolts in shear, the gross and
// net shear of the connecting part, block tearing (also under the normal
// force), bending and shear or, under the ECCS rules, bending and buckling of
// the plate, and the shear of the secondary beam's web.
#include "stahl_ec3/gelenkanschl/ntbolt/ntboltctx.h"

#include "host/consts.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrthd.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "itools/ubro/ubrosafe.h"
#include "material/bolt/boltres.h"
#include "material/comp/compbshear.h"
#include "material/stprof/stprofval.h"
#include "stahl_ec3/gelenkanschl/gelbasic.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/gelenkanschl/modelsafe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace ntbolt {
namespace {

constexpr double SEARCH_START = 3.4028235e38;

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

// What the check of the connecting part in bending and shear works out: the
// section at b' with the eccentricity moment's levers, the von Mises checks
// there (v[0], v[1]) and either beside the weld (at_bolts: weld[0], weld[1])
// or in the first column of bolts (net: v[2], v[3], with its net section
// values); the resistance (0: no section to check).
struct BendingShearCheck {
    bool checked = false, at_bolts = false, net = false, ey = false, ez = false;
    double b_arm = 0.0, e_y = 0.0, e_z = 0.0, mx = 0.0, b3 = 0.0, w_net = 0.0, a_net = 0.0;
    EccentricShearCheck v[4], weld[2];
    double resistance = 0.0;
};

const char *const BENDING_AND_SHEAR = ",\xCC+\xD6", *const SHEAR_ONLY = ",\xD6";

// Bending and shear of the connecting part by the von Mises condition
// (without the ECCS rules).
BendingShearCheck check_bending_and_shear(const NtCheck &c)
{
    BendingShearCheck r;
    const GelenkanschlModel *m = c.model;
    const GelenkanschlSide *s = c.s;
    const GelenkanschlResult *res = c.result;
    double vz = res->vz_ed[c.side], vy = res->vy_ed[c.side];
    bool has_vz = std::fabs(vz) > NO_LOAD, has_vy = std::fabs(vy) > NO_LOAD;
    if (!has_vz)
        return r; // a horizontal shear alone (or none) gives no section to check
    r.checked = true;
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
    r.at_bolts = c.fin && !m->fin_hinge_at_face;
    r.b_arm = r.at_bolts ? s->ecc[2] - m->face_distance - s->s : s->s;
    r.e_y = e_y;
    r.e_z = e_z;
    r.mx = mx;
    r.ey = std::fabs(vz * e_y) > NO_LOAD;
    r.ez = std::fabs(vy * e_z) > NO_LOAD;
    r.v[0] = Calc_Eccentric_Shear_Resistance(Wp, r.b_arm, 0.0, W_t, h_arm, c.fy, c.gM0);
    r.v[1] = Calc_Eccentric_Shear_Resistance(0.0, 0.0, A_tau, 0.0, 0.0, c.fy, c.gM0);
    if (r.at_bolts) {
        double b2 = s->ecc[2] - m->face_distance;
        double wt2 = c.t * c.t * c.hp / 3.0;
        r.weld[0] = Calc_Eccentric_Shear_Resistance(Wp, b2, 0.0, wt2, e_y, c.fy, c.gM0);
        r.weld[1] = Calc_Eccentric_Shear_Resistance(0.0, 0.0, A_tau, 0.0, 0.0, c.fy, c.gM0);
        const double a = r.weld[0].v_rd, b = r.weld[1].v_rd;
        bool ca = a > PRESENT, cb = b > PRESENT;
        if (ca || cb)
            r.resistance = ca && cb ? std::min(a, b) : (ca ? a : b);
        return r;
    }
    if (!c.hollow) {
        r.net = true;
        r.b3 = c.Lx - c.ex0 - c.sum_px;
        if (r.b3 < 0.01)
            r.b3 = 0.0;
        net_section(c, Ap, r.w_net, r.a_net);
        r.v[2] = Calc_Eccentric_Shear_Resistance(r.w_net, r.b3, 0.0, W_t, h_arm, c.fy, c.gM0);
        r.v[3] = Calc_Eccentric_Shear_Resistance(0.0, 0.0, 2.0 / 3.0 * r.a_net, 0.0, 0.0, c.fy, c.gM0);
    }
    double best = SEARCH_START;
    int counted = 0;
    for (const EccentricShearCheck &x : r.v)
        if (x.v_rd > PRESENT) {
            best = std::min(best, x.v_rd);
            counted++;
        }
    if (counted)
        r.resistance = c.n * best;
    return r;
}

void print_bending_and_shear(const NtCheck &c, int number, const BendingShearCheck &r)
{
    const char *D = OLI_Line_Prefix;
    FILE *f = c.head ? c.file : nullptr;
    if (!f || !r.checked)
        return;
    Print_OLI_Text(f, "%s╬sNachweis am Nebenträger bei b' = %.1lf mm", D, r.b_arm);
    if (std::fabs(r.mx) > PRESENT) {
        Print_OLI_Text(f, " (einschl. Exzentrizitätsmoment");
        if (r.ey || r.ez)
            Print_OLI_Text(f, " infolge ");
        if (r.ey)
            Print_OLI_Text(f, "e╬\\y╬r = %.1lf mm", r.e_y);
        if (r.ey && r.ez)
            Print_OLI_Text(f, ", ");
        if (r.ez)
            Print_OLI_Text(f, "e╬\\z╬r = %.1lf mm", r.e_z);
        Print_OLI_Text(f, ")");
    }
    Print_OLI_Text(f, "╬r\n");
    Print_Eccentric_Shear(f, c.level, c.explain, r.v[0], BENDING_AND_SHEAR);
    Print_Eccentric_Shear(f, c.level, c.explain, r.v[1], SHEAR_ONLY);
    if (r.v[0].v_rd < PRESENT && r.v[1].v_rd < PRESENT)
        Print_OLI_Text(f, "%sNachweis nicht erforderlich %s\n", D, Get_OLI_Alert_Blue());
    if (r.at_bolts) {
        Print_OLI_Text(f, "%s╬sNachweis neben der Schweißnaht╬r\n", D);
        Print_Eccentric_Shear(f, c.level, c.explain, r.weld[0], BENDING_AND_SHEAR);
        Print_Eccentric_Shear(f, c.level, c.explain, r.weld[1], SHEAR_ONLY);
        const double a = r.weld[0].v_rd, b = r.weld[1].v_rd;
        bool ca = a > PRESENT, cb = b > PRESENT;
        if (!ca && !cb)
            return;
        Print_OLI_Text(f, "%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r", D, number);
        if (ca && cb)
            Print_OLI_Text(f, " = min(%.2lf,%.2lf)", kn(a), kn(b));
        Print_OLI_Text(f, " = %.1lf kN\n", Gelenkanschl_Capacity_kN(r.resistance));
        return;
    }
    if (r.net) {
        Print_OLI_Text(
            f, "%s╬sNachweis in der ersten vertikalen Schraubenreihe (maßgebende Risslinie bei b' = %.1lf mm)╬r\n", D,
            r.b3);
        if (c.det && c.level >= 2)
            Print_OLI_Text(f, "%sQuerschnittswerte bei Lochabzug:  W╬\\el╬r = %.2lf cm·,  A = %.2lf cm²\n", D,
                           r.w_net * 0.001, r.a_net * 0.01);
        Print_Eccentric_Shear(f, c.level, c.explain, r.v[2], BENDING_AND_SHEAR);
        Print_Eccentric_Shear(f, c.level, c.explain, r.v[3], SHEAR_ONLY);
    }
    int counted = 0;
    for (const EccentricShearCheck &x : r.v)
        counted += x.v_rd > PRESENT ? 1 : 0;
    if (!counted)
        return;
    Print_OLI_Text(f, "%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r = %d%s", D, number, c.n, OLI_Mult_Dot);
    if (counted > 1)
        Print_OLI_Text(f, "min(");
    bool first = true;
    for (const EccentricShearCheck &x : r.v)
        if (x.v_rd > PRESENT) {
            Print_OLI_Text(f, "%s%.1lf", first ? "" : ",", kn(x.v_rd));
            first = false;
        }
    if (counted > 1)
        Print_OLI_Text(f, ")");
    Print_OLI_Text(f, " = %.1lf kN\n", Gelenkanschl_Capacity_kN(r.resistance));
}

} // namespace

// --- bolts in shear ---------------------------------------------------------

namespace {

// The bolts-in-shear component of one bolt in one shear plane.
void fill_bolt_shear(const NtCheck &c, BoltsShearComponent *comp)
{
    Init_Bolts_Shear(comp);
    comp->standardised = 0;
    comp->gamma_M2 = c.gM2;
    comp->gamma_M3 = 0.0;
    comp->options = (c.s->nt_bolt_option & 1) ? BOLTS_SHEAR_THREADS : 0;
    Copy_Fastener(&c.s->nt_fastener, &comp->bolt);
    comp->n = 1;
    comp->shear_planes = 1;
    comp->slip_class = 0;
    comp->t_p = 0.0;
}

// What the component came to: whether it took its input, whether its
// calculation passed, F_v,Rd and its record.
struct BoltShearOutcome {
    bool passed = false, calculated = false;
    double fv = 0.0;
    InputCheckReport data;     // the bolt's data check
    BoltsShearCheck check;
};

BoltShearOutcome run_bolt_shear(const NtCheck &c)
{
    BoltShearOutcome o;
    BoltsShearComponent comp;
    fill_bolt_shear(c, &comp);
    o.data = Calc_Bolts_Shear_Data_Check(&comp);
    if (o.data.result != CHECK_PASSED)
        return o;
    o.passed = true;
    o.check = Calc_Bolts_Shear_Check(comp);
    o.calculated = o.check.result == CHECK_PASSED;
    o.fv = o.check.shear_result;
    return o;
}

// The component's lines: its data check's, the derivation from the record,
// and the red data-check line of a refused input.
void print_bolt_shear_component(const NtCheck &c, const BoltShearOutcome &o)
{
    if (!c.file)
        return;
    Print_Input_Check_Report(c.file, o.data);
    if (o.passed && c.level > 0)
        Print_Bolts_Shear(c.file, c.level, o.check);
    if (!o.passed)
        print_datacheck(c);
}

} // namespace

// F_v,Rd of one bolt in one shear plane (printed with the component's lines
// at a level above 0); refused (after the red data-check line, c.failed set)
// when the component does not take its input.
double bolt_shear_resistance(NtCheck &c, bool &refused)
{
    const BoltShearOutcome o = run_bolt_shear(c);
    print_bolt_shear_component(c, o);
    refused = !o.passed;
    if (!o.passed || !o.calculated)
        c.failed = true;
    return o.passed ? o.fv : 0.0;
}

namespace {

// One loaded bolt of the bolts in shear: its force, U_i with its decimals
// and, for the brief lines, its V_Rd,i with its decimals.
struct ShearBolt {
    int bolt = 0;
    double t = 0.0, u = 0.0, v_i = 0.0;
    int ud = 3, dv = 1;
};

// What the bolts in shear work out: the component's outcome, the loaded
// bolts, max U_i and the resistance (value -1: undetermined).
struct BoltShearCheck {
    bool normal = false;
    double load = 0.0, u_max = 0.0;
    BoltShearOutcome comp;
    std::vector<ShearBolt> bolts;
    BoltResistance r;
};

BoltShearCheck check_bolts_in_shear(NtCheck &c, const GroupLoad &g, double load, bool normal, double &util)
{
    BoltShearCheck rec;
    rec.normal = normal;
    rec.load = load;
    rec.comp = run_bolt_shear(c);
    if (!rec.comp.passed || !rec.comp.calculated)
        c.failed = true;
    if (!rec.comp.passed)
        return rec;
    const double fv = rec.comp.fv;
    BoltResistance &r = rec.r;
    if (!(fv >= PRESENT)) {
        r.value = -1.0;
        raise_util(util, -1.0);
        return rec;
    }
    double nf = c.n * fv;
    double u_max = 0.0, uy = 0.0, uz = 0.0;
    BoltTrace trace;
    trace.shear = true;
    trace.factor = c.n;
    trace.f_v = fv;
    for (int i = 0; i < c.count; i++) {
        BoltForce b = bolt_force(c, g, i, BOLT_GROUP_POLAR);
        if (b.t < PRESENT)
            continue;
        ShearBolt sb;
        sb.bolt = i;
        sb.t = b.t;
        double u = Round_Utilisation(b.t / nf);
        sb.u = u;
        // each bolt's U with the digits of every line that prints it
        sb.ud = Get_OLI_Utilisation_Decimals(u);
        if (c.det && c.brief) {
            // each bolt's V_Rd,i rounded down, as the total beside it (a
            // quotient V_Ed/U with the digits of every line that shows it)
            sb.v_i = u > 0.0 ? load / u : 0.0;
            sb.dv = c.quotient && !normal && u > 0.0 ? Gelenkanschl_Quotient_Decimals(c.result, c.side, sb.v_i) : 1;
        }
        if (c.det)
            rec.bolts.push_back(sb);
        if (u > u_max) {
            u_max = u;
            uy = std::fabs(b.ty) / nf;
            uz = std::fabs(b.tz) / nf;
            trace.bolt = i;
            trace.t = b.t;
            trace.u = u;
        }
    }
    trace.shown = c.det;
    keep_trace(c, normal, 1, trace);
    rec.u_max = u_max;
    r.value = u_max > 0.0 ? load / u_max : -1.0;
    if (c.eccs && !normal) {
        r.h = uy > 0.0 ? load / uy : -1.0;
        r.v = c.nx > 1 ? (uz > 0.0 ? load / uz : -1.0) : 0.0;
    }
    raise_util(util, r.value < 0.0 ? -1.0 : u_max);
    return rec;
}

void print_bolts_in_shear(const NtCheck &c, const BoltShearCheck &rec)
{
    const char *D = OLI_Line_Prefix;
    const bool normal = rec.normal;
    const char *sym = normal ? "N" : "V";
    const double load = rec.load;
    begin_check(c, "%sSchrauben mit Abscheren", "");
    print_bolt_shear_component(c, rec.comp);
    if (!rec.comp.passed)
        return;
    if (!(rec.comp.fv >= PRESENT)) {
        print_total(c, normal, 1, nullptr, -1.0);
        return;
    }
    if (c.det) {
        const char *each = bolt_symbol(c, normal, "i");
        Print_OLI_Text(c.file, "%s U╬\\i╬r = T╬\\i╬r / (%d%sF╬\\v,Rd╬r),  %s = %s╬\\%d,Ed╬r / U╬\\i╬r", D, c.n,
                       OLI_Mult_Dot, each, sym, c.digit);
        Print_OLI_Text(c.file, ",  %s = min %s", bolt_symbol(c, normal, ""), each);
        if (c.eccs && !normal)
            Print_OLI_Text(c.file, "  (%s = V╬\\%d,Ed╬r / U╬\\y,i╬r, %s = V╬\\%d,Ed╬r / U╬\\z,i╬r)",
                           bolt_symbol(c, normal, "h"), c.digit, bolt_symbol(c, normal, "v"), c.digit);
        Print_OLI_Text(c.file, "\n");
    }
    if (c.head)
        Print_OLI_Text(c.file, "%sBeanspruchung %s╬\\%d,Ed╬r = %.*lf kN\n", D, sym, c.digit,
                       Gelenkanschl_Load_Decimals(kn(load), 1), kn(load));
    if (c.det)
        for (const ShearBolt &sb : rec.bolts) {
            const int n = sb.bolt + 1;
            if (c.brief)
                Print_OLI_Text(c.file, "%sSchraube %d: ╬tU╬\\%d╬r = %.*lf,  ╬t%s = %.*lf kN\n", D, n, n, sb.ud, sb.u,
                               bolt_symbol(c, normal, std::to_string(n).c_str()), sb.dv,
                               Round_Down_To_Decimals(sb.v_i * 0.001, sb.dv));
            else
                Print_OLI_Text(
                    c.file, "%sSchraube %d: ╬tU╬\\%d╬r = T╬\\%d╬r / (%d%sF╬\\v,Rd╬r) = %.*lf,  T╬\\%d╬r = %.2lf kN\n",
                    D, n, n, n, c.n, OLI_Mult_Dot, sb.ud, sb.u, n, kn(sb.t));
        }
    if (c.det && c.level >= 2)
        Print_OLI_Text(c.file, "%sGesamt: ╬tmax U╬\\i╬r = %.*lf\n", D, Get_OLI_Utilisation_Decimals(rec.u_max),
                       rec.u_max);
    print_bolt_total(c, normal, 1, rec.r, load, rec.u_max);
}

} // namespace

// The bolts in shear: load / max U_i with U_i = T_i / (n·F_v,Rd); with the
// ECCS rules also the horizontal and vertical parts of the governing bolt.
BoltResistance bolts_in_shear(NtCheck &c, const GroupLoad &g, double load, bool normal, double &util)
{
    const BoltShearCheck rec = check_bolts_in_shear(c, g, load, normal, util);
    print_bolts_in_shear(c, rec);
    return rec.r;
}

// --- block tearing --------------------------------------------------------

// V_eff,Rd of a block with the horizontal net length b_net and the vertical
// one h_net, its two area lines printed before. A block that a normal force
// tears out centrically, between the outer rows towards the free end, shears
// along two planes, one beside each outer row.
BlockTearingCheck check_block_tearing(const NtCheck &c, bool centric, double t, double b_net, double h_net, double fy,
                                      double fu, double gM2, const char *tsym, bool normal)
{
    BlockTearingCheck r;
    r.normal = normal;
    r.centric = centric;
    r.planes = normal && centric ? 2 : 1;
    r.t = t;
    r.b_net = b_net;
    r.h_net = h_net;
    r.fy = fy;
    r.fu = fu;
    r.gM2 = gM2;
    r.tsym = tsym;
    r.formed = b_net > 0.0 || h_net > 0.0;
    if (!r.formed)
        return r;
    // A vertical shear tears the block across its horizontal net length and
    // shears it along the vertical one; a normal force the other way round.
    r.tension = std::max(normal ? h_net : b_net, 0.0);
    r.shear = r.planes * std::max(normal ? b_net : h_net, 0.0);
    r.block = Calc_Block_Tearing_Resistance(centric, t, r.tension, r.shear, fy, fu, c.gM0, gM2);
    r.v = r.block.V_eff;
    return r;
}

void print_block_tearing(const NtCheck &c, const BlockTearingCheck &r)
{
    const char *D = OLI_Line_Prefix;
    const double t = r.t, b_net = r.b_net, h_net = r.h_net;
    if (c.head && c.level != 1) {
        if (r.normal) {
            Print_OLI_Text(c.file, "%sZug: A╬\\nt╬r = %s%sh╬\\net╬r = %.2lf cm²,  h╬\\net╬r = %.1lf mm\n", D, r.tsym,
                           OLI_Mult_Dot, t * h_net * 0.01, h_net);
            Print_OLI_Text(c.file, "%sSchub: A╬\\nv╬r = %s%s%sb╬\\net╬r = %.2lf cm²,  b╬\\net╬r = %.1lf mm\n", D,
                           r.planes == 2 ? Format_Static_Text("2%s", OLI_Mult_Dot) : "", r.tsym, OLI_Mult_Dot,
                           r.planes * t * b_net * 0.01, b_net);
        } else {
            Print_OLI_Text(c.file, "%sZug: A╬\\nt╬r = %s%sb╬\\net╬r = %.2lf cm²,  b╬\\net╬r = %.1lf mm\n", D, r.tsym,
                           OLI_Mult_Dot, t * b_net * 0.01, b_net);
            Print_OLI_Text(c.file, "%sSchub: A╬\\nv╬r = %s%sh╬\\net╬r = %.2lf cm²,  h╬\\net╬r = %.1lf mm\n", D, r.tsym,
                           OLI_Mult_Dot, t * h_net * 0.01, h_net);
        }
    }
    if (r.formed && c.head)
        Print_Block_Tearing(c.file, c.level, r.block);
}

// Block tearing of the web with the eccentric (or, for a load in the web's
// middle, centric) form; checked false when no block can form (nothing
// printed).
BlockTearingCheck check_web_block(const NtCheck &c, bool normal)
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
                return BlockTearingCheck{};
            centric = true;
            h_net = inner;
        }
    }
    BlockTearingCheck r = check_block_tearing(c, centric, c.tw, b_net, h_net, c.fyw, c.fuw, c.gM2, "t╬\\w╬r", normal);
    r.checked = true;
    return r;
}

void print_web_block(const NtCheck &c, const BlockTearingCheck &r)
{
    if (!r.checked)
        return;
    begin_check(c, "%s mit Zug und Schub (Blockversagen)", c.web);
    print_block_tearing(c, r);
}

// --- shear part -----------------------------------------------------------

// One pass of the shear part: the check, its list, the group's load and the
// running number of the resistances (the ECCS rules number them fixed).
struct ShearPass {
    NtCheck &c;
    ShearList &L;
    GroupLoad g;
    double V;
    int k = 0;
};

// The number of the next resistance.
int next_slot(ShearPass &p, int fixed)
{
    return p.c.eccs ? fixed : ++p.k;
}

// Keeps resistance v under its number.
void take_slot(ShearPass &p, int slot, double v)
{
    if (slot >= 1 && slot <= V_SLOTS)
        p.L.v[slot] = v;
    p.L.last = std::max(p.L.last, slot);
}

// Gross shear of the connecting part, with the ECCS reduction named.
void part_gross_shear(ShearPass &p)
{
    NtCheck &c = p.c;
    int s3 = next_slot(p, 3);
    const ShearResistanceCheck pl = Calc_Plate_Shear_Resistance(c.fy, c.fu, c.t, c.hp, c.hp, c.gM0, 0.0);
    double v3 = c.n * pl.v_rd / c.f_red;
    take_slot(p, s3, v3);
    begin_check(c, "%s mit Schub%s", c.part, c.eccs ? " (Brutto)" : "");
    Print_Plate_Shear(c.head ? c.file : nullptr, c.level, pl, nullptr);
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
}

// The bolts in shear and bearing, the gross and net shear and block tearing
// of the connecting part.
void connecting_part(ShearPass &p)
{
    NtCheck &c = p.c;
    ShearList &L = p.L;
    double &u_shear = c.result->u_shear[c.side];
    int s1 = next_slot(p, 1);
    L.b1 = bolts_in_shear(c, p.g, p.V, false, u_shear);
    take_slot(p, s1, L.b1.value);
    int s2 = next_slot(p, 2);
    L.b2 = bearing(c, false, p.g, p.V, false, s2, u_shear);
    take_slot(p, s2, L.b2.value);
    part_gross_shear(p);
    if (c.eccs) {
        const ShearResistanceCheck u =
            Calc_Plate_Shear_Resistance(c.fy, c.fu, c.t, c.hp, c.hp - c.nz * c.d0, 0.0, c.gM2);
        const double vu = u.v_rd;
        take_slot(p, 4, c.n * vu);
        begin_check(c, "%s mit Schub (Netto)", c.part);
        Print_Plate_Shear(c.head ? c.file : nullptr, c.level, u, nullptr);
        print_total(c, false, 4, c.head && c.n == 2 ? Format_Static_Text("2%sV╬\\Rd╬r", OLI_Mult_Dot) : "",
                    c.n * vu);
    }
    // Block tearing of the connecting part.
    int s5 = next_slot(p, 5);
    double e_bot = c.hp - c.ez0 - c.sum_pz;
    double b_net = c.ex0 - c.d0 / 2.0 + (c.sum_px - (c.nx - 1) * c.d0);
    double h_net = std::min(c.ez0, e_bot) - c.d0 / 2.0 + (c.sum_pz - (c.nz - 1) * c.d0);
    const BlockTearingCheck block =
        check_block_tearing(c, false, c.t, b_net, h_net, c.fy, c.fu, c.gM2, "t╬\\p╬r", false);
    const double veff = block.v;
    take_slot(p, s5, c.n * veff);
    begin_check(c, "%s mit Zug und Schub (Blockversagen)", c.part);
    print_block_tearing(c, block);
    print_total(c, false, s5, c.head ? Format_Static_Text("%sV╬\\eff,Rd╬r", times_n(c)) : "", c.n * veff);
}

// What bending and buckling of the plate under the ECCS rules work out: the
// lever arm z with its limit, the bending check where the plate is short
// enough (bending), V_Rd,6 (NOT_LIMITED beyond), the outstand z_F with its
// limit and V_Rd,7 (NOT_LIMITED: the buckling stays open).
struct PlateBendingBuckling {
    double z = 0.0, lim = 0.0, v6 = NOT_LIMITED, zF = 0.0, tlim = 0.0, v7 = NOT_LIMITED;
    bool bending = false, buckling_open = false;
    PlateBendingCheck plate;
};

PlateBendingBuckling check_plate_bending_and_buckling(const NtCheck &c)
{
    PlateBendingBuckling r;
    r.z = Calc_Fin_Plate_Lever_Arm(c.Lx, c.ex0, c.nx, c.px);
    r.lim = 2.73 * r.z;
    if (c.hp < r.lim - 0.001) {
        r.bending = true;
        if (!(c.gM0 < 0.001 || r.z < 0.001))
            r.plate = Calc_Plate_Bending_Resistance(c.t * c.hp * c.hp / 6.0, r.z, c.fy, c.gM0);
        r.v6 = c.n * r.plate.v_rd;
    }
    r.zF = c.Lx - c.ex0 - c.sum_px;
    r.tlim = c.t * 6.6667;
    if (r.zF <= r.tlim + 0.001)
        r.v7 = r.v6;
    else
        r.buckling_open = true;
    return r;
}

void print_plate_bending_and_buckling(const NtCheck &c, const PlateBendingBuckling &r)
{
    const char *D = OLI_Line_Prefix;
    // Bending of the plate beside the main beam.
    begin_check(c, "%s mit Biegung", c.part);
    if (c.head) {
        if (c.level != 1)
            Print_OLI_Text(c.file, "%s╬sNachweis neben dem Hauptträger╬r\n", D);
        Print_OLI_Text(c.file, "%sb╬\\F╬r = %.1lf mm %s 2.73%sz = %.1lf mm", D, c.hp,
                       Get_Sign_Le_Plain((float)c.hp, (float)(r.lim - 0.001)), OLI_Mult_Dot, r.lim);
        // z at every level, named, with the digits that give the
        // product as printed (2.73·58.25 = 159.0, not 2.73·58.3)
        Print_OLI_Text(c.file, ",  z = %.*lf mm (Abstand des Schraubenschwerpunkts vom Hauptträger)",
                       Get_OLI_Factor_Decimals(2.73, r.z, 1), r.z);
        Print_OLI_Text(c.file, ":\n");
    }
    if (r.bending) {
        Print_Plate_Bending(c.level >= 2 && c.head ? c.file : nullptr, c.level, r.plate, "z");
        const double vb = r.plate.v_rd;
        // the one leg's V_Rd prints above at the detailed levels only: below
        // them its number stands here (rounded down, as the total, with the
        // digits whose double gives the total as it prints)
        const int dt = Gelenkanschl_Resistance_Decimals(c.result, c.side, r.v6);
        const double total = Round_Down_To_Decimals(r.v6 * 0.001, dt);
        int db = 2;
        while (db < 6 && Round_Down_To_Decimals(2.0 * Round_Down_To_Decimals(vb * 0.001, db), dt) < total - 1e-9)
            ++db;
        const char *two = !c.head || c.n != 2 ? ""
                          : c.level >= 2 ? Format_Static_Text("2%sV╬\\Rd╬r", OLI_Mult_Dot)
                                         : Format_Static_Text("2%sV╬\\Rd╬r = 2%s%.*lf kN", OLI_Mult_Dot, OLI_Value_Dot,
                                                              db, Round_Down_To_Decimals(vb * 0.001, db));
        print_total(c, false, 6, two, r.v6);
    } else {
        print_total(c, false, 6, nullptr, NOT_LIMITED);
    }
    // Buckling of the plate.
    begin_check(c, "%s mit Beulen", c.part);
    if (c.head)
        Print_OLI_Text(c.file, "%sz╬\\F╬r = %.1lf mm %s t╬\\F╬r/0.15 = %.1lf mm:\n", D, r.zF,
                       Get_Sign_Ge_Plain((float)r.zF, (float)(r.tlim + 0.001)), r.tlim);
    if (!r.buckling_open)
        print_total(c, false, 7, "V╬\\Rd,6╬r", r.v7);
    else if (c.head)
        Print_OLI_Text(c.file, "%sBeulen ist gesondert zu untersuchen %s\n", D, Get_OLI_Alert_Violet());
}

// Under the ECCS rules: bending of the plate beside the main beam and its
// buckling.
void plate_bending_and_buckling(ShearPass &p)
{
    NtCheck &c = p.c;
    const PlateBendingBuckling r = check_plate_bending_and_buckling(c);
    take_slot(p, 6, r.v6);
    // No rule here for the long outstand: the check stays open, and the
    // final result says so.
    if (r.buckling_open)
        c.result->result_flags |= GELENKANSCHL_RESULT_BUCKLING_OPEN;
    take_slot(p, 7, r.v7);
    print_plate_bending_and_buckling(c, r);
}

// The web of the secondary beam: bearing, under the ECCS rules its gross and
// net shear, and block tearing of a flat.
void web_part(ShearPass &p)
{
    NtCheck &c = p.c;
    ShearList &L = p.L;
    int s8 = next_slot(p, 8);
    L.b8 = bearing(c, true, p.g, p.V, false, s8, c.result->u_shear[c.side]);
    take_slot(p, s8, L.b8.value);
    if (c.eccs) {
        // The web's shear area is the rolled section's A_v, printed as
        // such: a height formed from it would exceed the beam's.
        const SteelProfile *nt = &c.s->nt_profile;
        const ShearResistanceCheck gross = Calc_Area_Shear_Resistance(c.fyw, c.fuw, c.Av, 0.0, c.gM0, 0.0);
        const ShearResistanceCheck net =
            Calc_Area_Shear_Resistance(c.fyw, c.fuw, 0.0, c.Av - c.nz * c.d0 * c.tw, 0.0, c.gM2);
        take_slot(p, 9, gross.v_rd);
        take_slot(p, 10, net.v_rd);
        begin_check(c, "%s mit Schub (Brutto)", c.web);
        Print_Area_Shear(c.head ? c.file : nullptr, c.level, gross, c.head ? Get_Profile_Shear_Area_Z_Formula(nt) : "",
                         nullptr);
        print_total(c, false, 9, nullptr, gross.v_rd);
        if (c.head) {
            End_OLI_Para(c.file);
            // the heading writer ends the line itself: a line end of the text would
            // leave an empty line under the heading
            Write_OLI_Heading(c.file, 0, "%s%s mit Schub (Netto):", "", c.web);
            char formula[96];
            std::snprintf(formula, sizeof formula, "A╬\\v╬r - n╬\\z╬r%sd╬\\0╬r%st╬\\w╬r", OLI_Mult_Dot,
                          OLI_Mult_Dot);
            Print_Area_Shear(c.file, c.level, net, nullptr, formula);
        }
        print_total(c, false, 10, nullptr, net.v_rd);
    }
    if (c.ptype == PROFILE_FLAT) {
        int s11 = next_slot(p, 11);
        const BlockTearingCheck block = check_web_block(c, false);
        const double v11 = block.v;
        take_slot(p, s11, v11);
        print_web_block(c, block);
        print_total(c, false, s11, "V╬\\eff,Rd╬r", v11);
    }
}

void shear_part(NtCheck &c, ShearList &L)
{
    const char *D = OLI_Line_Prefix;
    GelenkanschlResult *res = c.result;
    ShearPass p{c, L, {c.eccs ? 0.0 : -res->n_ed[c.side], res->vz_ed[c.side], res->my_ed[c.side]},
                std::fabs(res->vz_ed[c.side])};
    if (!c.hollow && c.count > 0)
        connecting_part(p);
    if (c.eccs) {
        plate_bending_and_buckling(p);
    } else {
        begin_check(c, "%s mit Biegung und Schub", c.part);
        const int number = c.eccs ? 5 : p.k + 1;
        const BendingShearCheck bs = check_bending_and_shear(c);
        print_bending_and_shear(c, number, bs);
        const double v5 = bs.resistance;
        if (v5 > PRESENT)
            take_slot(p, ++p.k, v5);
    }

    if (c.hollow && c.head) {
        End_OLI_Para(c.file);
        Write_OLI_Heading(c.file, 0, "Anschluss des Hohlprofils");
        Print_OLI_Text(c.file, "%ss. Schweißnahtnachweis für den Anschluss des Hohlprofils an den T-Steg\n", D);
    }

    if (!c.hollow && c.nx > 0 && c.nz > 0)
        web_part(p);
}

} // namespace ntbolt
