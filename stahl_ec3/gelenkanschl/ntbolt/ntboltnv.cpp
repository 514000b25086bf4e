// Angle cleats under the ECCS rules whose tension acts with a shear force:
// each bolt in the secondary beam's web under the summed forces of N and V
// (shear, bearing of the legs and of the web), and the net sections and
// blocks that carry both, checked for both together.
#include "stahl_ec3/gelenkanschl/ntbolt/ntboltctx.h"

#include "host/consts.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrthd.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "itools/ubro/ubrosafe.h"
#include "stahl_ec3/gelenkanschl/gelbasic.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace ntbolt {
namespace {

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
    r.fbz[w] = std::fabs(b.tz) > PRESENT ? bearing_resistance(c, web, true, row, col, sources) : 0.0;
    r.fby[w] = std::fabs(b.ty) > PRESENT ? bearing_resistance(c, web, false, row, col, sources) : 0.0;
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
    // U_z and U_y with their forces and resistances at every level, with the
    // digits that give the printed U
    const int d = Get_Gelenkanschl_Term_Decimals(r.uz[w], r.uy[w], r.ub[w],
                                                 [](double z, double y) { return std::sqrt(z * z + y * y); });
    const double n = web ? 1.0 : c.n, tz = kn(std::fabs(r.f.tz)), ty = kn(std::fabs(r.f.ty));
    const double fbz = kn(std::max(r.fbz[w], 0.0)), fby = kn(std::max(r.fby[w], 0.0));
    const OliRatioDigits dz = Get_OLI_Ratio_Digits(tz, n * fbz, r.uz[w], d, 2, 5, false);
    const OliRatioDigits dy = Get_OLI_Ratio_Digits(ty, n * fby, r.uy[w], d, 2, 5, false);
    Print_OLI_Text(c.file,
                   "U╬\\z╬r = T╬\\z╬r/(%sF╬\\b,z,Rd╬r) = %.*lf/(%s%.*lf) = %.*lf,  U╬\\y╬r = T╬\\y╬r/(%sF╬\\b,y,Rd╬r) = "
                   "%.*lf/(%s%.*lf) = %.*lf,  ",
                   fac, dz.a_decimals, tz, fac, dz.b_decimals, fbz, d, r.uz[w], fac, dy.a_decimals, ty, fac,
                   dy.b_decimals, fby, d, r.uy[w]);
    Print_OLI_Text(c.file, "U = (U╬\\z╬r² + U╬\\y╬r²)╬/1/2╬r = (%.*lf² + %.*lf²)╬/1/2╬r = %s\n", d, r.uz[w], d,
                   r.uy[w], Get_OLI_Utilisation_Verdict(r.ub[w]).c_str());
}

// The decimals (1 to 3) of the two resistances of a net section's or a
// block's line, each printed rounded down as its section prints it, with
// which the forces, printed with dn and dv decimals (those they have), give
// the printed U by the line's rule (sum for a block, else root); 3 when none
// before does.
int section_pair_decimals(double n, int dn, double v, int dv, double n_rd, double v_rd, bool block, double u)
{
    const int ud = Get_OLI_Utilisation_Decimals(u);
    auto at = [](double x, int d) { return std::round(x * std::pow(10.0, d)) / std::pow(10.0, d); };
    for (int d = 1; d < 3; ++d) {
        const double pn = Round_Down_To_Decimals(n_rd, d), pv = Round_Down_To_Decimals(v_rd, d);
        if (!(pn > 0.0 && pv > 0.0))
            continue;
        const double x = at(n, dn) / pn, y = at(v, dv) / pv;
        if (at(block ? x + y : std::hypot(x, y), ud) == at(u, ud))
            return d;
    }
    return 3;
}

} // namespace

namespace {

// What the bolts under N and V together work out: F_v,Rd, the loaded bolts
// (kept for the per-bolt lines only), the governing bolt (bolt -1: none) and
// the governing U (-1: undetermined).
struct CombinedBolts {
    double fv = 0.0, u = 0.0;
    bool web_bolts = false;
    std::vector<CombinedBolt> bolts;
    CombinedBolt gov;
};

CombinedBolts check_bolts_under_n_and_v(NtCheck &c, const GroupLoad &g)
{
    CombinedBolts rec;
    // The pass over the group without its print: the shear part has shown the
    // group, and the moment is the same.
    NtCheck quiet = c;
    quiet.file = nullptr;
    quiet.head = quiet.det = false;
    quiet.level = 0;
    bool refused;
    const double fv = bolt_shear_resistance(quiet, refused);
    rec.fv = fv;
    c.failed = c.failed || quiet.failed;
    const bool web_bolts = c.nx > 0 && c.nz > 0;
    rec.web_bolts = web_bolts;
    const unsigned part_sources = bearing_sources_number(c, false), web_sources = bearing_sources_number(c, true);
    CombinedBolt &gov = rec.gov;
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
            rec.bolts.push_back(b);
        if (gov.bolt < 0 || b.u > gov.u)
            gov = b;
    }
    rec.u = undetermined ? -1.0 : gov.bolt < 0 ? 0.0 : gov.u;
    return rec;
}

void print_bolts_under_n_and_v(const NtCheck &c, const CombinedBolts &rec)
{
    if (!c.head)
        return;
    const GelenkanschlResult *res = c.result;
    const double N = res->n_ed[c.side], V = res->vz_ed[c.side];
    const char *D = OLI_Line_Prefix, *X = OLI_Mult_Dot;
    End_OLI_Para(c.file);
    Write_OLI_Heading(c.file, Gelenkanschl_Heading_Level, "Schrauben mit Querkraft und Normalkraft");
    Add_OLI_Space_Before(0.3);
    Print_OLI_Text(c.file,
                   "%sKräfte je Schraube aus V╬\\%d,Ed╬r = %.*lf kN mit seinem Exzentrizitätsmoment und N╬\\%d,Ed╬r "
                   "= %.*lf kN zusammen\n",
                   D, c.digit, Gelenkanschl_Load_Decimals(kn(V), 1), kn(V), c.digit,
                   Gelenkanschl_Load_Decimals(kn(N), 1), kn(N));
    for (const CombinedBolt &b : rec.bolts)
        Print_OLI_Text(c.file,
                       "%sSchraube %d: ╬tT╬\\y╬r = %.2lf kN,  T╬\\z╬r = %.2lf kN,  T = %.2lf kN:  U╬\\v╬r = %.3lf,  "
                       "U╬\\b,%s╬r = %.3lf,  U╬\\b,w╬r = %.3lf\n",
                       D, b.bolt + 1, kn(std::fabs(b.f.ty)), kn(std::fabs(b.f.tz)), kn(b.f.t), b.uv, c.letter,
                       b.ub[0], b.ub[1]);
    const CombinedBolt &gov = rec.gov;
    const double u = rec.u;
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
        Print_OLI_Text(c.file, "U╬\\v╬r = T/(%d%sF╬\\v,Rd╬r) = %.2lf/(%d%s%.2lf) = %s\n", c.n, X, kn(gov.f.t), c.n,
                       X, kn(rec.fv), Get_OLI_Utilisation_Verdict(gov.uv).c_str());
    print_combined_bearing(c, false, gov);
    if (rec.web_bolts)
        print_combined_bearing(c, true, gov);
    Print_OLI_Text(c.file, "%s╬BSchrauben mit N und V: max U = %s╬r  %s\n", D,
                   Get_OLI_Utilisation_Relation(u, u < 0.0).c_str(), Get_OLI_Utilisation_Word(u, u < 0.0).c_str());
}

} // namespace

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
    double &stored = res->u_nt_bolts[c.side];
    const GroupLoad g{-N, V, res->my_ed[c.side]};
    const CombinedBolts rec = check_bolts_under_n_and_v(c, g);
    const CombinedBolt &gov = rec.gov;
    const double u = rec.u;
    raise_util(stored, u);
    GelenkanschlBoltRatio &ratio = res->nt_bolt_ratio[c.side];
    ratio = GelenkanschlBoltRatio{};
    if (u > 0.0 && stored == u) { // the numbers of the governing bolt's U
        if (gov.uv == u)
            ratio = GelenkanschlBoltRatio{1, c.n, gov.f.t, 0.0, rec.fv, 0.0};
        for (int w = 0; w < 2 && ratio.kind == 0; ++w)
            if (gov.ub[w] == u)
                ratio = GelenkanschlBoltRatio{2 + w, w ? 1 : c.n, std::fabs(gov.f.tz), std::fabs(gov.f.ty),
                                              std::max(gov.fbz[w], 0.0), std::max(gov.fby[w], 0.0)};
    }
    print_bolts_under_n_and_v(c, rec);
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
namespace {

// One net section or block that carries N and V, checked for both: its
// name, rule and numbers, its resistances, U (-1: undetermined) and the
// decimals its line prints the forces (dn, dv) and resistances (dr) with.
struct SectionPair {
    const char *name = "", *kind = "";
    bool block = false;
    int n_k = 0, v_k = 0;
    double n_rd = 0.0, v_rd = 0.0, u = 0.0;
    int dn = 1, dv = 1, dr = 3;
};

// What the sections under N and V work out: the pairs checked and the
// governing U.
struct SectionPairs {
    std::vector<SectionPair> pairs;
    double u_max = 0.0;
};

SectionPairs check_sections_under_n_and_v(const NtCheck &c, const ShearList &S, GelenkanschlBoltRatio &ratio)
{
    const GelenkanschlResult *res = c.result;
    const double N = res->n_ed[c.side], V = std::fabs(res->vz_ed[c.side]);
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
    SectionPairs rec;
    double &u_max = rec.u_max;
    ratio = GelenkanschlBoltRatio{};
    for (const auto &p : pairs) {
        const double v_rd = p.v_k <= S.last ? S.v[p.v_k] : 0.0;
        const bool unknown = p.n_rd < -0.1 || v_rd < -0.1;
        if (!unknown && !(p.n_rd > PRESENT && v_rd > PRESENT && v_rd < NOT_LIMITED))
            continue;
        const double u_n = unknown ? -1.0 : N / p.n_rd, u_v = unknown ? -1.0 : V / v_rd;
        const double u = unknown ? -1.0 : Round_Utilisation(p.block ? u_n + u_v : std::hypot(u_n, u_v));
        if (u > u_max && u_max >= 0.0) // the numbers of the governing pair
            ratio = GelenkanschlBoltRatio{p.block ? 5 : 4, 1, N, V, p.n_rd, v_rd};
        raise_util(u_max, u);
        if (!c.head)
            continue;
        SectionPair q;
        q.name = p.name;
        q.kind = p.kind;
        q.block = p.block;
        q.n_k = p.n_k;
        q.v_k = p.v_k;
        q.n_rd = p.n_rd;
        q.v_rd = v_rd;
        q.u = u;
        if (u >= 0.0) {
            // the forces as they are, the resistances rounded down, as their
            // sections print them, with the digits that give the printed U
            q.dn = Gelenkanschl_Load_Decimals(kn(N), 1);
            q.dv = Gelenkanschl_Load_Decimals(kn(V), 1);
            q.dr = section_pair_decimals(kn(N), q.dn, kn(V), q.dv, kn(p.n_rd), kn(v_rd), p.block, u);
        }
        rec.pairs.push_back(q);
    }
    if (!(u_max > 0.0))
        ratio = GelenkanschlBoltRatio{};
    return rec;
}

void print_sections_under_n_and_v(const NtCheck &c, const SectionPairs &rec)
{
    if (!c.head || rec.pairs.empty())
        return;
    const GelenkanschlResult *res = c.result;
    const double N = res->n_ed[c.side], V = std::fabs(res->vz_ed[c.side]);
    const char *D = OLI_Line_Prefix;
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
    for (const SectionPair &p : rec.pairs) {
        Print_OLI_Text(c.file, "%s%s (%s): ╬t", D, p.name, p.kind);
        if (p.u < 0.0) {
            (void)Print_OLI_Red_Note(c.file, "nicht ermittelbar");
            continue;
        }
        const int d = c.digit, dn = p.dn, dv = p.dv, dr = p.dr;
        const double n_rd = Round_Down_To_Decimals(kn(p.n_rd), dr), v_rd_kn = Round_Down_To_Decimals(kn(p.v_rd), dr);
        if (p.block)
            Print_OLI_Text(c.file, "U = N╬\\%d,Ed╬r/N╬\\Rd,%d╬r + V╬\\%d,Ed╬r/V╬\\Rd,%d╬r = %.*lf/%.*lf + %.*lf/%.*lf",
                           d, p.n_k, d, p.v_k, dn, kn(N), dr, n_rd, dv, kn(V), dr, v_rd_kn);
        else
            Print_OLI_Text(c.file,
                           "U = ((N╬\\%d,Ed╬r/N╬\\Rd,%d╬r)² + (V╬\\%d,Ed╬r/V╬\\Rd,%d╬r)²)╬/1/2╬r = ((%.*lf/%.*lf)² + "
                           "(%.*lf/%.*lf)²)╬/1/2╬r",
                           d, p.n_k, d, p.v_k, dn, kn(N), dr, n_rd, dv, kn(V), dr, v_rd_kn);
        Print_OLI_Text(c.file, " = %s\n", Get_OLI_Utilisation_Verdict(p.u).c_str());
    }
    Print_OLI_Text(c.file, "%s╬BNettoquerschnitte und Blockversagen mit N und V: max U = %s╬r  %s\n", D,
                   Get_OLI_Utilisation_Relation(rec.u_max, rec.u_max < 0.0).c_str(),
                   Get_OLI_Utilisation_Word(rec.u_max, rec.u_max < 0.0).c_str());
}

} // namespace

void sections_under_n_and_v(NtCheck &c, const ShearList &S)
{
    GelenkanschlResult *res = c.result;
    const SectionPairs rec = check_sections_under_n_and_v(c, S, res->nt_section_ratio[c.side]);
    raise_util(res->u_nt_sections[c.side], rec.u_max);
    print_sections_under_n_and_v(c, rec);
}

} // namespace ntbolt
