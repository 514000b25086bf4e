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

} // namespace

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
        double u = Round_Utilisation(b.t / nf);
        // each bolt's U with the digits of every line that prints it
        const int ud = Get_OLI_Utilisation_Decimals(u);
        if (c.det) {
            if (c.brief) {
                // each bolt's V_Rd,i rounded down, as the total beside it (a
                // quotient V_Ed/U with the digits of every line that shows it)
                const double v_i = u > 0.0 ? load / u : 0.0;
                const int dv =
                    c.quotient && !normal && u > 0.0 ? Gelenkanschl_Quotient_Decimals(c.result, c.side, v_i) : 1;
                Print_OLI_Text(c.file, "%sSchraube %d: ╬tU╬\\%d╬r = %.*lf,  ╬t%s = %.*lf kN\n", D, i + 1, i + 1, ud, u,
                               bolt_symbol(c, normal, std::to_string(i + 1).c_str()), dv,
                               Round_Down_To_Decimals(v_i * 0.001, dv));
            } else
                Print_OLI_Text(
                    c.file, "%sSchraube %d: ╬tU╬\\%d╬r = T╬\\%d╬r / (%d%sF╬\\v,Rd╬r) = %.*lf,  T╬\\%d╬r = %.2lf kN\n",
                    D, i + 1, i + 1, i + 1, c.n, OLI_Mult_Dot, ud, u, i + 1, kn(b.t));
        }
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
    if (c.det && c.level >= 2)
        Print_OLI_Text(c.file, "%sGesamt: ╬tmax U╬\\i╬r = %.*lf\n", D, Get_OLI_Utilisation_Decimals(u_max), u_max);
    r.value = u_max > 0.0 ? load / u_max : -1.0;
    if (c.eccs && !normal) {
        r.h = uy > 0.0 ? load / uy : -1.0;
        r.v = c.nx > 1 ? (uz > 0.0 ? load / uz : -1.0) : 0.0;
    }
    raise_util(util, r.value < 0.0 ? -1.0 : u_max);
    print_bolt_total(c, normal, 1, r, load, u_max);
    return r;
}

// --- block tearing --------------------------------------------------------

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
    begin_check(c, "%s mit Schub%s", c.part, c.eccs ? " (Brutto)" : "");
    double vpl = Calc_Plate_Shear_Resistance(c.fy, c.fu, c.t, c.hp, c.hp, c.gM0, 0.0, c.head ? c.file : nullptr,
                                             c.level, nullptr);
    double v3 = c.n * vpl / c.f_red;
    take_slot(p, s3, v3);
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
        begin_check(c, "%s mit Schub (Netto)", c.part);
        double vu = Calc_Plate_Shear_Resistance(c.fy, c.fu, c.t, c.hp, c.hp - c.nz * c.d0, 0.0, c.gM2,
                                                c.head ? c.file : nullptr, c.level, nullptr);
        take_slot(p, 4, c.n * vu);
        print_total(c, false, 4, c.head && c.n == 2 ? Format_Static_Text("2%sV╬\\Rd╬r", OLI_Mult_Dot) : "",
                    c.n * vu);
    }
    // Block tearing of the connecting part.
    int s5 = next_slot(p, 5);
    begin_check(c, "%s mit Zug und Schub (Blockversagen)", c.part);
    double e_bot = c.hp - c.ez0 - c.sum_pz;
    double b_net = c.ex0 - c.d0 / 2.0 + (c.sum_px - (c.nx - 1) * c.d0);
    double h_net = std::min(c.ez0, e_bot) - c.d0 / 2.0 + (c.sum_pz - (c.nz - 1) * c.d0);
    double veff = block_tearing(c, false, c.t, b_net, h_net, c.fy, c.fu, c.gM2, "t╬\\p╬r", false);
    take_slot(p, s5, c.n * veff);
    print_total(c, false, s5, c.head ? Format_Static_Text("%sV╬\\eff,Rd╬r", times_n(c)) : "", c.n * veff);
}

// Under the ECCS rules: bending of the plate beside the main beam and its
// buckling.
void plate_bending_and_buckling(ShearPass &p)
{
    NtCheck &c = p.c;
    const char *D = OLI_Line_Prefix;
    // Bending of the plate beside the main beam.
    begin_check(c, "%s mit Biegung", c.part);
    double z = Calc_Fin_Plate_Lever_Arm(c.Lx, c.ex0, c.nx, c.px);
    double lim = 2.73 * z;
    if (c.head) {
        if (c.level != 1)
            Print_OLI_Text(c.file, "%s╬sNachweis neben dem Hauptträger╬r\n", D);
        Print_OLI_Text(c.file, "%sb╬\\F╬r = %.1lf mm %s 2.73%sz = %.1lf mm", D, c.hp,
                       Get_Sign_Le_Plain((float)c.hp, (float)(lim - 0.001)), OLI_Mult_Dot, lim);
        // z at every level, named, with the digits that give the
        // product as printed (2.73·58.25 = 159.0, not 2.73·58.3)
        Print_OLI_Text(c.file, ",  z = %.*lf mm (Abstand des Schraubenschwerpunkts vom Hauptträger)",
                       Get_OLI_Factor_Decimals(2.73, z, 1), z);
        Print_OLI_Text(c.file, ":\n");
    }
    double v6 = NOT_LIMITED;
    if (c.hp < lim - 0.001) {
        double vb = c.gM0 < 0.001 || z < 0.001
                        ? 0.0
                        : Calc_Plate_Bending_Resistance(c.level >= 2 && c.head ? c.file : nullptr, c.level,
                                                        c.t * c.hp * c.hp / 6.0, z, c.fy, c.gM0, "z");
        v6 = c.n * vb;
        // the one leg's V_Rd prints above at the detailed levels only: below
        // them its number stands here (rounded down, as the total)
        const char *two = !c.head || c.n != 2 ? ""
                          : c.level >= 2 ? Format_Static_Text("2%sV╬\\Rd╬r", OLI_Mult_Dot)
                                         : Format_Static_Text("2%sV╬\\Rd╬r = 2%s%.2lf kN", OLI_Mult_Dot, OLI_Value_Dot,
                                                              Round_Down_To_Decimals(vb * 0.001, 2));
        print_total(c, false, 6, two, v6);
    } else {
        print_total(c, false, 6, nullptr, NOT_LIMITED);
    }
    take_slot(p, 6, v6);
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
    take_slot(p, 7, v7);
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
        begin_check(c, "%s mit Schub (Brutto)", c.web);
        // The web's shear area is the rolled section's A_v, printed as
        // such: a height formed from it would exceed the beam's.
        const SteelProfile *nt = &c.s->nt_profile;
        double v9 = Calc_Area_Shear_Resistance(c.fyw, c.fuw, c.Av, 0.0, c.gM0, 0.0, c.head ? c.file : nullptr,
                                               c.level, c.head ? Get_Profile_Shear_Area_Z_Formula(nt) : "", nullptr);
        take_slot(p, 9, v9);
        print_total(c, false, 9, nullptr, v9);
        if (c.head) {
            End_OLI_Para(c.file);
            // the heading writer ends the line itself: a line end of the text would
            // leave an empty line under the heading
            Write_OLI_Heading(c.file, 0, "%s%s mit Schub (Netto):", "", c.web);
        }
        char net[96] = "";
        if (c.head) // the formula is for the print only
            std::snprintf(net, sizeof net, "A╬\\v╬r - n╬\\z╬r%sd╬\\0╬r%st╬\\w╬r", OLI_Mult_Dot, OLI_Mult_Dot);
        double v10 = Calc_Area_Shear_Resistance(c.fyw, c.fuw, 0.0, c.Av - c.nz * c.d0 * c.tw, 0.0, c.gM2,
                                                c.head ? c.file : nullptr, c.level, nullptr, net);
        take_slot(p, 10, v10);
        print_total(c, false, 10, nullptr, v10);
    }
    if (c.ptype == PROFILE_FLAT) {
        int s11 = next_slot(p, 11);
        double v11 = web_block(c, false);
        take_slot(p, s11, v11);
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
        double v5 = bending_and_shear(c, c.eccs ? 5 : p.k + 1);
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
