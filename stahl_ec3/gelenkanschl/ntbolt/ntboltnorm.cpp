// The normal-force part at the secondary beam: the bolts in shear and the
// bearing under N, the connecting part's section in tension or compression,
// its block tearing and its bending by the eccentricities, and the secondary
// beam's web (bearing, section, block tearing), numbered N_Rd,k in the order
// of the checks.
#include "stahl_ec3/gelenkanschl/ntbolt/ntboltctx.h"

#include "host/consts.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrthd.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "itools/ubro/ubrosafe.h"
#include "material/comp/compplate.h"
#include "stahl_ec3/gelenkanschl/gelbasic.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/gelenkanschl/gelenklast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ntbolt {
namespace {

// The plate component in tension or compression as worked out: its data
// check, whether it took its input, whether its calculation passed (with its
// record), and N_t,Rd or N_c,Rd.
struct PlateAxial {
    bool compression = false, passed = false, calculated = false;
    double n_rd = 0.0;
    PlateAxialShearDataCheck data;
    PlateAxialShearCheck check;
};

// N_t,Rd or N_c,Rd of the plate; 0 with a refused input. mat is the
// side's own record.
PlateAxial check_plate_axial(NtCheck &c, const MaterialRecord *mat, double t, double width, bool compression)
{
    PlateAxial r;
    r.compression = compression;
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
    r.data = Check_Plate_Axial_Shear_Data(&comp);
    r.passed = r.data.result == CHECK_PASSED;
    if (r.passed) {
        r.check = Calc_Plate_Axial_Shear_Check(comp);
        r.calculated = r.check.result == CHECK_PASSED;
        r.n_rd = compression ? r.check.N_c_Rd : r.check.N_t_Rd;
    }
    if (!r.passed || !r.calculated)
        c.failed = true;
    return r;
}

// The component's lines as the check ran it, with the red data-check line
// of a refused input.
void print_plate_axial(const NtCheck &c, const PlateAxial &r)
{
    if (!c.file)
        return;
    Print_Plate_Axial_Shear_Data(c.file, r.data);
    if (!r.passed) {
        (void)Print_OLI_Datacheck_Error(c.file, "");
        return;
    }
    if (c.head)
        Print_Plate_Axial_Shear(c.file, c.level, r.check);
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
    double n = -1.0;
    if (v_shear > 0.0) {
        n = NA * v_shear / vz;
        raise_util(u_normal, Round_Utilisation(vz / v_shear));
    } else {
        raise_util(u_normal, -1.0);
    }
    const int k = take(n);
    begin_check(c, "%s mit Lochleibung", web ? c.web : c.part);
    if (c.head)
        Print_OLI_Text(c.file, "%sBerechnung der Lochleibungstragfähigkeit s. Querkrafttragfähigkeit\n",
                       OLI_Line_Prefix);
    print_total(c, true, k, nullptr, n);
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
// without the shear force, whose eccentricity moment joins M_Ed.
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
    }
    return g;
}

// With the ECCS rules the details say which forces the group takes.
void print_normal_group_load(const NtCheck &c, const GroupLoad &g)
{
    if (!(c.eccs && c.det && c.level >= 2))
        return;
    const double vz = c.result->vz_ed[c.side];
    Print_OLI_Text(c.file,
                   "%sECCS: Querkraft- und Normalkrafttragfähigkeit werden getrennt berechnet: die "
                   "Normalkrafttragfähigkeit mit V╬\\Ed╬r = 0%s und M╬\\Ed╬r = %.2lf kNm.\n",
                   OLI_Line_Prefix,
                   std::fabs(vz) > NO_LOAD ? Format_Static_Text(" (statt %.*lf kN)", Gelenkanschl_Load_Decimals(kn(vz), 1),
                                                                kn(std::fabs(vz)))
                                           : "",
                   g.mx * 1e-6);
    Add_OLI_Space_Before(0.3);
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
        double n1 = -1.0, u = 0.0;
        if (S.b1.value > 0.0) {
            u = Round_Utilisation(std::fabs(vz) / S.b1.value);
            n1 = u > 0.0 ? NA / u : -1.0;
            raise_util(u_normal, u);
        } else {
            raise_util(u_normal, -1.0);
        }
        const int kk = take(n1);
        begin_check(c, "%sSchrauben mit Abscheren", "");
        if (c.head)
            Print_OLI_Text(c.file, "%sBerechnung der Abschertragfähigkeit s. Querkrafttragfähigkeit\n", D);
        // The rule with its two numbers at every level.
        print_total(c, true, kk,
                    !c.head   ? ""
                    : u > 0.0 ? Format_Static_Text("N╬\\%d,Ed╬r / max U╬\\i╬r = %s", c.digit,
                                                 Format_OLI_Quotient_Terms(
                                                     std::fabs(NA) * 0.001, Gelenkanschl_Load_Decimals(std::fabs(NA) * 0.001, 2),
                                                     u, Gelenkanschl_Capacity_kN(n1), 1).c_str())
                            : Format_Static_Text("N╬\\%d,Ed╬r / max U╬\\i╬r", c.digit),
                    n1);
    } else {
        take(0.0);
        take.L.v[1] = bolts_in_shear(c, g, NA, true, u_normal).value;
    }
    // Bearing of the connecting part.
    bearing_under_normal(c, false, S.b2.value, g, take, take.L.v);
    return true;
}

// N_u,Rd = 0.9·t·(h - n_z·d_0)·f_u/γ of one plate's net section in tension
// (γ_Mu for an ECCS tying force, else γ_M2), 0 without a factor, with the
// names and values its line shows ("je Winkel" for one of two cleats; the
// names are literals) and the decimals it is printed with.
struct NetTension {
    bool per_cleat = false;
    const char *t_name = "", *h_name = "";
    double t = 0.0, h = 0.0, fu = 0.0, nu = 0.0;
    int dec = 1;
};

NetTension check_net_tension(const NtCheck &c, bool per_cleat, const char *t_name, double t, const char *h_name,
                             double h, double fu)
{
    NetTension r{per_cleat, t_name, h_name, t, h, fu};
    r.nu = c.gamma_mu > 0.0 ? 0.9 * t * (h - c.nz * c.d0) * fu / c.gamma_mu : 0.0;
    if (c.head)
        // rounded down as a resistance, and for two cleats with the digits
        // whose double is the total 2·N_u,Rd printed below it (524.96 for
        // 1049.9, where 525.0 gave 1050.0)
        while (per_cleat && r.dec < 3 &&
               Round_Down_To_Decimals(2.0 * Round_Down_To_Decimals(kn(r.nu), r.dec), 1) !=
                   Gelenkanschl_Capacity_kN(2.0 * r.nu))
            ++r.dec;
    return r;
}

// Its formula and values when headings are printed.
void print_net_tension(const NtCheck &c, const NetTension &r)
{
    if (!c.head)
        return;
    const char *X = OLI_Mult_Dot;
    const bool mu = std::fabs(c.gamma_mu - c.gM2) > PRESENT;
    Print_OLI_Text(c.file,
                   "%sNettoquerschnitt%s:  N╬\\u,Rd╬r = 0.9%s%s%s(%s - n╬\\z╬r%sd╬\\0╬r)%sf╬\\u╬r/└╬\\%s╬r = "
                   "0.9%s%.1lf%s(%.1lf - %d%s%.1lf)%s%.1lf/%.2lf = %.*lf kN\n",
                   OLI_Line_Prefix, r.per_cleat ? " je Winkel" : "", X, r.t_name, X, r.h_name, X, X, mu ? "Mu" : "M2",
                   X, r.t, X, r.h, c.nz, X, c.d0, X, r.fu, c.gamma_mu, r.dec, Round_Down_To_Decimals(kn(r.nu), r.dec));
}

// The section of the connecting part in tension (net with bolts) or
// compression, and its block tearing in tension without the ECCS rules.
void part_under_normal(NtCheck &c, bool compression, bool bolts, NormalTake &take)
{
    // Section of the connecting part.
    if (!compression && !c.hollow && bolts) {
        // Each cleat's leg carries its share of N through its own net
        // section, as the legs do under V and in block tearing.
        const NetTension net = check_net_tension(c, c.n == 2, "t", c.t, c.fin ? "h╬\\p╬r" : "b╬\\a╬r", c.hp, c.fu);
        const double nu = net.nu;
        c.n_net_part = c.n * nu;
        c.k_net_part = take(c.n * nu);
        begin_check(c, "%s mit Zug (Netto)", c.part);
        print_net_tension(c, net);
        print_total(c, true, c.k_net_part,
                    c.head && c.n == 2 ? Format_Static_Text("2%sN╬\\u,Rd╬r", OLI_Mult_Dot) : "", c.n * nu);
    } else {
        const PlateAxial axial = check_plate_axial(c, c.mat, c.t, c.hp, compression);
        const double np = axial.n_rd;
        const int k = take(np);
        begin_check(c, compression ? "%s mit Druck" : "%s mit Zug", c.part);
        print_plate_axial(c, axial);
        print_total(c, true, k, nullptr, np);
    }
    // Block tearing of the connecting part; under the ECCS rules not for the
    // tying force, but with a shear force (that block is checked for both).
    if ((!c.eccs || tension_with_shear(c)) && !compression && !c.hollow && c.nx > 0 && c.nz > 0) {
        double bottom = c.hp - c.ez0 - c.sum_pz;
        bool centric = std::fabs(c.ez0 - bottom) <= 0.1;
        double h_v = centric ? 0.0 : std::min(c.ez0, bottom) - c.d0 / 2.0;
        h_v += c.sum_pz - (c.nz - 1) * c.d0;
        double b_h = c.ex0 - c.d0 / 2.0 + (c.sum_px - (c.nx - 1) * c.d0);
        const BlockTearingCheck block =
            check_block_tearing(c, centric, c.t, b_h, h_v, c.fy, c.fu, c.gM2, "t╬\\p╬r", true);
        const double veff = block.v;
        c.n_block_part = c.n * veff;
        c.k_block_part = take(c.n * veff);
        begin_check(c, "%s mit Zug und Schub (Blockversagen)", c.part);
        print_block_tearing(c, block);
        print_total(c, true, c.k_block_part,
                    c.head && c.n == 2 ? Format_Static_Text("2%sV╬\\eff,Rd╬r", OLI_Mult_Dot) : "", c.n * veff);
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
    double sum = 0.0;
    if (A > PRESENT)
        sum += 1.0 / A;
    // Either sign of an eccentricity bends the part.
    if (Wy > PRESENT && std::fabs(e_z) >= PRESENT)
        sum += std::fabs(e_z) / Wy;
    if (Wz > PRESENT && std::fabs(e_y) > PRESENT)
        sum += std::fabs(e_y) / Wz;
    double nrd = c.gM0 >= 0.001 && sum > 1e-8 ? c.fy / (c.gM0 * sum) : 0.0;
    const PartBending bending{A, Wy, Wz, e_z, e_y, nrd};
    int mult = c.fin ? 1 : 2;
    const int k = nrd > PRESENT ? take(mult * nrd) : 0;
    begin_check(c, "%s mit Biegung", c.part);
    if (c.head)
        print_part_bending(c, bending);
    if (nrd > PRESENT)
        print_total(c, true, k, c.head && mult == 2 ? Format_Static_Text("2%sN╬\\Rd╬r", OLI_Mult_Dot) : "",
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
            const NetTension net =
                check_net_tension(c, false, "t╬\\w╬r", c.tw, flat ? "h" : "(h - e╬\\o╬r - e╬\\u╬r)", height, c.fuw);
            const double nu = net.nu;
            c.n_net_web = nu;
            c.k_net_web = take(nu);
            begin_check(c, "%s mit Zug (Netto)", c.web);
            print_net_tension(c, net);
            print_total(c, true, c.k_net_web, nullptr, nu);
        } else {
            const PlateAxial axial = check_plate_axial(c, &s->nt_profile.material, c.tw, height, compression);
            const double np = axial.n_rd;
            const int k = take(np);
            begin_check(c, compression ? "%s mit Druck" : "%s mit Zug", c.web);
            print_plate_axial(c, axial);
            print_total(c, true, k, nullptr, np);
        }
    }
    // Block tearing of the web (under the ECCS rules as that of the part).
    if ((!c.eccs || tension_with_shear(c)) && !compression && web_bolts) {
        const BlockTearingCheck block = check_web_block(c, true);
        const double v = block.v;
        print_web_block(c, block);
        if (v > PRESENT) {
            c.n_block_web = v;
            c.k_block_web = take(v);
            print_total(c, true, c.k_block_web, "V╬\\eff,Rd╬r", v);
        }
    }
}

} // namespace

// The normal-force resistances of the side into L, numbered in the order of
// the checks.
void normal_part(NtCheck &c, const ShearList &S, NormalList &L)
{
    const double N = c.result->n_ed[c.side];
    const bool compression = N < -NO_LOAD;
    print_normal_heading(c, N);
    const GroupLoad g = normal_group_load(c);
    print_normal_group_load(c, g);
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

} // namespace ntbolt
