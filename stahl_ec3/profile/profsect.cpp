// General stress check of a profile section through the section check of
// the section library.
#include "stahl_ec3/profile/profsect.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "host/consts.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrtlay.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "kvixextr/seccheck/seccheck.h"
#include "kvixextr/seccheck/tsvparts.h"
#include "stahl_ec3/profile/profclass.h"

namespace {

// The section library works in cm and kN/cm², while the print record holds mm and N/mm², so
// coordinates and stresses happen to share the factor 10: a stress of 23.5 kN/cm² becomes 235
// N/mm² and a coordinate of 15 cm becomes 150 mm.
SectionStressPoint point_of(const SectionCheckStressPoint &p)
{
    return SectionStressPoint{10.0 * p.y, 10.0 * p.z, 10.0 * p.sigma, 10.0 * p.tau, 10.0 * p.sigma_v};
}

// The option value of both halves (DIN in the low, EN in the high 16 bits).
int both_halves(int v)
{
    // An option of 3 becomes 3 * 65536 + 3 = 196611, which is 0x00030003. The value must be
    // non-negative and below 32768, or the product leaves the range of a 32-bit int or spills from
    // one half into the other.
    return v * 65536 + v;
}

// A utilisation of exactly 1.0 still passes. The comparison has no tolerance of its own; it relies
// on Check_Section_Stress having rounded the value beforehand.
const char *verdict_of(double u)
{
    return u > 1.0 ? Get_OLI_Not_Ok() : Get_OLI_Ok();
}

void set_tab(double cm)
{
    Set_OLI_Tab_Stops(1, nullptr, &cm, 1);
}

// The first words are put together from pieces: "p" or "e", "lastische", then an ending that
// depends on check. Method 1 with check gives "plastischer Spannungsnachweis", method 0 without
// check gives "elastische Spannungen".
void print_heading(FILE *file, int method, int check, const double forces[8])
{
    set_tab(1.5);
    Print_OLI_Text(file, "%s", OLI_Line_Prefix);
    Print_OLI_Text(file, "%s", method >= 1 ? "p" : "e");
    Print_OLI_Text(file, "lastische");
    Print_OLI_Text(file, "%s", check ? "r Spannungsnachweis" : " Spannungen");
    Print_OLI_Text(file, " für  ");
    // Order of the items: N, M_y, V_z, M_z, V_y, T_t, T_w, B.
    static const int order[8] = {0, 1, 4, 2, 3, 5, 6, 7};
    int items = 0;
    for (int i = 0; i < 8; i++) {
        // The array comes in the order of SectionStressInput (N, M_y, M_z, V_y, V_z, T_t, T_w, B),
        // so k is the position in the input and i the position in the print. At i = 2, k is 4 and
        // V_z is printed ahead of M_z.
        const int k = order[i];
        const double v = forces[k];
        // Written as a negated comparison so that a NaN is left out too. block_lines counts the
        // forces with the same limit of 0.01 and must be changed together with this one.
        if (!(std::fabs(v) > 0.01))
            continue;
        const char *sep = items == 0 ? "" : ", ";
        // The fifth printed force opens a second heading line, and its separator is dropped
        // because the line break takes its place. block_lines reserves one more line for this case
        // when more than four forces count.
        if (items == 4) {
            Print_OLI_Text(file, "\n╬t");
            sep = "";
        }
        switch (k) {
        // forces as they are (to whole newtons), moments at two decimals
        case 0:
            Print_OLI_Text(file, "%sN = %.*lf kN", sep, Get_OLI_Value_Decimals(v, 2, 3), v);
            break;
        case 1: Print_OLI_Text(file, "%sM╬\\%s╬r = %.2lf kNm", sep, "y", v); break;
        case 2: Print_OLI_Text(file, "%sM╬\\%s╬r = %.2lf kNm", sep, "z", v); break;
        case 3:
            Print_OLI_Text(file, "%sV╬\\%s╬r = %.*lf kN", sep, "y", Get_OLI_Value_Decimals(v, 2, 3), v);
            break;
        case 4:
            Print_OLI_Text(file, "%sV╬\\%s╬r = %.*lf kN", sep, "z", Get_OLI_Value_Decimals(v, 2, 3), v);
            break;
        case 5: Print_OLI_Text(file, "%sT╬\\t╬r = %.2lf kNm", sep, v); break;
        case 6: Print_OLI_Text(file, "%sT╬\\ð╬r = %.2lf kNm", sep, v); break;
        default: Print_OLI_Text(file, "%sB = %.2lf kNm²", sep, v); break;
        }
        items++;
    }
    Print_OLI_Text(file, "\n");
}

// The shear stress is passed beside the point and not read from it, because the caller negates the
// value of the minimum point when that one has the larger magnitude. With t_min.tau = -80 the line
// then shows 80.
void print_point(FILE *file, const char *what, const SectionStressPoint &s, double tau)
{
    Print_OLI_Text(file,
                   "%s%s ╬tbei y = %.1lf mm, z = %.1lf mm: ╬t╠╬\\x╬r = %.2lf N/mm², Í = %.2lf N/mm², ╠╬\\v╬r = "
                   "%.2lf N/mm²\n",
                   OLI_Line_Prefix, what, s.y, s.z, s.sigma, tau, s.sigma_v);
}

// Level 1 prints just the relation for sigma_v. Higher levels print the stress points if the
// section type has them, then the design values, the relations for sigma_x and tau where they have
// a utilisation, the one for sigma_v and the total.
void print_elastic_detail(FILE *file, int level, int with_points, const SectionStressResult &r)
{
    const double tabs[2] = {9.0, 35.0};
    Set_OLI_Tab_Stops(1, nullptr, tabs, 2);
    // The points are set 0.3 deeper than the rest. The old indent is kept here and put back after
    // them, otherwise the relations and whatever is printed next would stay shifted.
    const double indent = Get_OLI_Indent();
    Set_OLI_Indent(indent + 0.3);
    if (with_points && level != 1) {
        if (std::fabs(r.s_max.sigma) > 0.001)
            print_point(file, "max ╠╬\\x╬r", r.s_max, r.s_max.tau);
        if (std::fabs(r.s_min.sigma) > 0.001)
            print_point(file, "min ╠╬\\x╬r", r.s_min, r.s_min.tau);
        const double hi = std::fabs(r.t_max.tau), lo = std::fabs(r.t_min.tau);
        if (hi > 0.001 && hi > lo)
            print_point(file, "max Í", r.t_max, r.t_max.tau);
        else if (lo > 0.001 && lo > hi)
            print_point(file, "max Í", r.t_min, -r.t_min.tau);
        print_point(file, "max ╠╬\\v╬r", r.v_max, r.v_max.tau);
    }
    Set_OLI_Indent(indent);
    // The governing stress is the larger magnitude of the two extremes, whatever its sign: s_min =
    // -180 and s_max = 120 give 180. print_stress_ratio forms its values the same way, so both
    // prints show the same stress.
    const double sx = std::max(std::fabs(r.s_min.sigma), std::fabs(r.s_max.sigma));
    const double tx = std::max(std::fabs(r.t_min.tau), std::fabs(r.t_max.tau));
    // each relation with its verdict's sign and the digits that show it; a
    // design value reads as in its relation wherever it is printed
    const OliRatioDigits dx = Get_OLI_Ratio_Digits(sx, r.sx_rd, r.u_sx, -1, 2, 9, false);
    const OliRatioDigits dt = Get_OLI_Ratio_Digits(tx, r.tau_rd, r.u_tau, -1, 2, 9, false);
    const OliRatioDigits d = Get_OLI_Ratio_Digits(r.v_max.sigma_v, r.sv_rd, r.u_sv, -1, 2, 9, false);
    // Turns true once a relation for sigma_x or tau has been printed. The last relation then
    // carries the index v to set it apart, and a total line follows. At level 1 it stays false, so
    // the single relation reads as the plain U of sigma.
    bool ab = false;
    if (level == 1) {
        set_tab(8.0);
        Print_OLI_Text(file, "%sNachweis: ", OLI_Line_Prefix);
    } else {
        Print_OLI_Text(file, "%szul. ", OLI_Line_Prefix);
        // A utilisation of 0.001 or less drops the stress from this line, from the list of design
        // values and from the relations below. The three tests must use the same limit, or a
        // relation would appear without its design value having been introduced.
        if (r.u_sx > 0.001)
            Print_OLI_Text(file, "Normal-, ");
        if (r.u_tau > 0.001)
            Print_OLI_Text(file, "Schub-, ");
        Print_OLI_Text(file, "Vergleichsspannung: ");
        if (r.u_sx > 0.001)
            Print_OLI_Text(file, "╠╬\\x,Rd╬r = %.*lf N/mm²,  ", dx.b_decimals, dx.b_printed);
        if (r.u_tau > 0.001)
            Print_OLI_Text(file, "Í╬\\Rd╬r = %.*lf N/mm²,  ", dt.b_decimals, dt.b_printed);
        Print_OLI_Text(file, "╠╬\\v,Rd╬r = %.*lf N/mm²\n", d.b_decimals, d.b_printed);
        set_tab(8.0);
        Print_OLI_Text(file, "%sNachweis: ", OLI_Line_Prefix);
        if (r.u_sx > 0.001) {
            Print_OLI_Text(file, "╬tmax |╠╬\\x╬r| = %.*lf N/mm²  %s  ╠╬\\x,Rd╬r = %.*lf N/mm²  ê  U╬\\╠x╬r = %s\n",
                           dx.a_decimals, sx, Get_OLI_Verdict_Sign_Le(sx, dx, r.u_sx), dx.b_decimals, dx.b_printed,
                           Get_OLI_Utilisation_Verdict(r.u_sx).c_str());
            ab = true;
        }
        if (r.u_tau > 0.001) {
            Print_OLI_Text(file, "╬tmax Í = %.*lf N/mm²  %s  Í╬\\Rd╬r = %.*lf N/mm²  ê  U╬\\Í╬r = %s\n", dt.a_decimals,
                           tx, Get_OLI_Verdict_Sign_Le(tx, dt, r.u_tau), dt.b_decimals, dt.b_printed,
                           Get_OLI_Utilisation_Verdict(r.u_tau).c_str());
            ab = true;
        }
    }
    Print_OLI_Text(file, "╬t╠╬\\v╬r = %.*lf N/mm²  %s  ╠╬\\v,Rd╬r = %.*lf N/mm²  ê  U╬\\╠%s╬r = %s\n",
                   d.a_decimals, r.v_max.sigma_v, Get_OLI_Verdict_Sign_Le(r.v_max.sigma_v, d, r.u_sv), d.b_decimals,
                   d.b_printed, ab ? "v" : "", Get_OLI_Utilisation_Verdict(r.u_sv).c_str());
    if (ab)
        Print_OLI_Text(file, "╬tGesamt: U╬\\╠╬r = %s\n", Get_OLI_Utilisation_Verdict(r.u_elastic).c_str());
    Clear_OLI_Tab_Stops();
}

// The two numbers of an elastic stress utilisation where no other line of
// the print gives them: the governing stress and its design value
// ("σ_v/σ_v,Rd = 274.37/355.00 = "); nothing when no stress gives it.
void print_stress_ratio(FILE *file, const SectionStressResult &r)
{
    const double sx = std::max(std::fabs(r.s_min.sigma), std::fabs(r.s_max.sigma));
    const double tx = std::max(std::fabs(r.t_min.tau), std::fabs(r.t_max.tau));
    const struct {
        double u, stress, design;
        const char *text;
    } ratios[] = {{r.u_sv, r.v_max.sigma_v, r.sv_rd, "╠╬\\v╬r/╠╬\\v,Rd╬r"},
                  {r.u_sx, sx, r.sx_rd, "|╠╬\\x╬r|/╠╬\\x,Rd╬r"},
                  {r.u_tau, tx, r.tau_rd, "Í/Í╬\\Rd╬r"}};
    // Finds which stress produced U_sigma by comparing utilisations to within 0.0005, half a unit
    // of the third decimal. With u_sv = 0.650, u_sx = 0.800 and u_sigma = 0.800 the first entry
    // misses by 0.150 and the second matches, so sigma_x is shown. On a tie the order of the table
    // decides, with sigma_v first.
    for (const auto &q : ratios)
        if (q.u > 0.001 && std::fabs(q.u - r.u_sigma) < 0.0005 && q.design > 0.001) {
            // with the digits that give the printed U (at the decimals the
            // relation to 1 prints it) and show its side of 1
            const OliRatioDigits d = Get_OLI_Ratio_Digits(q.stress, q.design, r.u_sigma,
                                                          Get_OLI_Utilisation_Decimals(r.u_sigma), 2, 9, false);
            // Ends with an equals sign and no line break, because the caller appends the
            // utilisation with its verdict to the same line.
            Print_OLI_Text(file, "%s = %.*lf/%.*lf = ", q.text, d.a_decimals, q.stress, d.b_decimals, d.b_printed);
            return;
        }
}

// A circular tube has neither outstand nor internal plate parts, so its lines go without that
// wording. Values of 0.01 or less are left out, and the caller enters here when at least one of
// the two part utilisations exceeds that limit.
void print_ct_lines(FILE *file, int level, int tube, const SectionStressResult &r)
{
    set_tab(10.0);
    if (level == 1) {
        Print_OLI_Text(file, "%sc/t-Verhältnis", OLI_Line_Prefix);
        Print_OLI_Text(file, ": ");
    } else {
        Add_OLI_Space_Before(0.3);
        Print_OLI_Text(file, "%sc/t-Verhältnis", OLI_Line_Prefix);
        // The index counts from 0 and is -1 when no class was found: index 2 prints as class 3,
        // and -1 gives a plain colon.
        if (r.class_index >= 0)
            Print_OLI_Text(file, " bzgl. Q-Klasse %d:\n", r.class_index + 1);
        else
            Print_OLI_Text(file, ": ");
    }
    if (r.u_ct_one > 0.01)
        Print_Ct_Utilisation_Line(file, tube ? "" : "einseitig gestützt: ", r.u_ct_one);
    if (r.u_ct_both > 0.01) {
        Print_Ct_Utilisation_Line(file, tube ? "" : "beidseitig gestützt: ", r.u_ct_both);
        // The total is printed when both kinds of parts have a value; with one kind alone it would
        // merely repeat the line above.
        if (r.u_ct_one > 0.01 && r.u_ct > 0.01 && level != 1)
            Print_Ct_Utilisation_Line(file, tube ? "" : "gesamt: ", r.u_ct);
    }
    Clear_OLI_Tab_Stops();
}

// One plate block of the partial-internal-forces detail: top flange (O),
// bottom flange (U) or web (S).
void print_plate_block(FILE *file, const char *name, const char *ix, double V, double T_p, double u_tau, double tau_rd,
                       const double *bending, double eta, double u_ms, double sx_rd, double n_max, double n_min)
{
    const double small = 0.001;
    // A null bending pointer marks the web. It must be tested before it is read, as is done here
    // by the order of the two conditions.
    const bool bend = bending && std::fabs(*bending) > small;
    const bool limits = bending && (std::fabs(n_max) > small || std::fabs(n_min) > small);
    const bool web = !bending;
    // Skips the block when nothing in it exceeds the limit. A shear utilisation alone opens the
    // block for the web but not for a flange, matching the condition under which the shear stress
    // is printed further down.
    if (!(std::fabs(V) > small || std::fabs(T_p) > small || (web && u_tau > small) || bend || limits))
        return;
    Print_OLI_Text(file, "%s%s: ╬t", OLI_Line_Prefix, name);
    int items = 0;
    if (std::fabs(V) > small) {
        Print_OLI_Text(file, "Querkraft V╬\\%s╬r = %.2lf kN", ix, V);
        items++;
    }
    if (std::fabs(T_p) > small) {
        // Moments in the partial-forces result are in kNcm, so 0.01 turns them into kNm: 250 kNcm
        // print as 2.50 kNm.
        Print_OLI_Text(file, "%sTorsion T╬\\p%s╬r = %.2lf kNm", items ? ", " : "", ix, 0.01 * T_p);
        items++;
    }
    if ((items || web) && u_tau > small) {
        // The stress is recovered from its utilisation and the design value in kN/cm², with 10 for
        // the change to N/mm². For u_tau = 0.5 and tau_rd = 12 the line shows 10 * 0.5 * 12 = 60
        // N/mm².
        Print_OLI_Text(file, "%sSchubspg. Í╬\\%s╬r = %.2lf N/mm²", items ? ", " : "", ix, 10.0 * u_tau * tau_rd);
        Print_OLI_Text(file, "  ê  U╬\\Í,%s╬r = %.3lf", ix, u_tau);
        items++;
    }
    if (bend) {
        if (items)
            Print_OLI_Text(file, "\n%s ╬t", OLI_Line_Prefix);
        Print_OLI_Text(file, "Gurtbiegung M╬\\╠,%s╬r = %.2lf kNm", ix, 0.01 * *bending);
        // A flange moment is present but has no utilisation, which is reported as no capacity left
        // and not as a utilisation of zero. The negated comparison takes a NaN the same way.
        if (!(u_ms > small)) {
            Print_OLI_Text(file, ", ");
            Print_OLI_Text(file, "keine weitere Lastaufnahme möglich %s", Get_OLI_Alert());
        } else {
            Print_OLI_Text(file, ", ");
            // The bending stress is measured against the design value reduced by eta. With eta =
            // 0.8, u_ms = 0.5 and sx_rd = 23.5 kN/cm² it is 10 * 0.8 * 0.5 * 23.5 = 94 N/mm².
            Print_OLI_Text(file, "Biegespannung ╠╬\\%s╬r = %.2lf N/mm²", ix, 10.0 * eta * u_ms * sx_rd);
            Print_OLI_Text(file, "  ê  U╬\\╠,%s╬r = %.3lf", ix, u_ms);
        }
        items++;
    }
    if (limits) {
        // If something already stands on the line, the limit forces start a new one with prefix
        // and tab; otherwise they follow directly after the name of the plate. The flange moment
        // above is placed by the same rule.
        if (items)
            Print_OLI_Text(file, "\n%s ╬t", OLI_Line_Prefix);
        Print_OLI_Text(file, "Grenznormalkräfte N╬\\max,%s╬r = %.2lf kN, N╬\\min,%s╬r = %.2lf kN", ix, n_max, ix, n_min);
    }
    Print_OLI_Text(file, "\n");
}

// The partial-internal-forces detail; main_only: only the main bending and the total.
void print_partial_forces(FILE *file, const SectionStressResult &r, bool main_only)
{
    const TsvResult &t = r.tsv;
    const double small = 0.001;
    set_tab(10.0);
    if (!main_only) {
        Print_OLI_Text(file, "%szul. Normal-/Schubspannung: ╠╬\\x,Rd╬r = %.1lf N/mm²,  Í╬\\Rd╬r = %.1lf N/mm²\n",
                       OLI_Line_Prefix, 10.0 * t.f_y_d, 10.0 * t.tau_r);
        print_plate_block(file, "Obergurt", "O", t.v_o, t.m_xp_o, t.u_tau_o, t.tau_r, &t.m_sa_o, t.eta_o, t.u_ms_o,
                          t.f_y_d, t.n_o_max, t.n_o_min);
        print_plate_block(file, "Untergurt", "U", t.v_u, t.m_xp_u, t.u_tau_u, t.tau_r, &t.m_sa_u, t.eta_u, t.u_ms_u,
                          t.f_y_d, t.n_u_max, t.n_u_min);
        // The null bending pointer selects the web's form of the block: a shear stress may stand
        // alone, and flange bending and limit forces stay out of it.
        print_plate_block(file, "Steg", "S", t.v_s, t.m_xp_s, t.u_tau_s, t.tau_r, nullptr, t.eta_s, 0.0, t.f_y_d,
                          t.n_s_max, t.n_s_min);
    }
    // N and M_y are judged separately, and the line appears if either exceeds the limit. With
    // both, the moment moves to a second line under the same tab.
    const bool has_n = std::fabs(t.n) > small, has_m = std::fabs(t.m_y_s) > small;
    if (has_n || has_m) {
        Print_OLI_Text(file, "%sHauptbieg.: ╬t", OLI_Line_Prefix);
        if (has_n) {
            Print_OLI_Text(file, "N = %.*lf kN", Get_OLI_Value_Decimals(t.n, 2, 3), t.n);
            if (std::fabs(t.n_max) > small || std::fabs(t.n_min) > small) {
                Print_OLI_Text(file, ", ");
                Print_OLI_Text(file, "Grenznormalkräfte N╬\\max╬r = %.2lf kN, N╬\\min╬r = %.2lf kN", t.n_max, t.n_min);
                if (t.u_n > small)
                    Print_OLI_Text(file, "  ê  U╬\\N╬r = %.3lf", t.u_n);
            }
        }
        if (has_m) {
            if (has_n)
                Print_OLI_Text(file, "\n ╬t");
            Print_OLI_Text(file, "M╬\\y╬r = %.2lf kNm", 0.01 * t.m_y_s);
            // If both limit moments vanish while a moment acts, there is no range left to measure
            // it against, so the alert text replaces the utilisation.
            if (std::fabs(t.m_max) > small || std::fabs(t.m_min) > small) {
                Print_OLI_Text(file, ", ");
                Print_OLI_Text(file, "Grenzmomente M╬\\y,max╬r = %.2lf kNm, M╬\\y,min╬r = %.2lf kNm", 0.01 * t.m_max,
                               0.01 * t.m_min);
                if (t.u_my > small)
                    Print_OLI_Text(file, "  ê  U╬\\My╬r = %.3lf", t.u_my);
            } else {
                Print_OLI_Text(file, ", ");
                Print_OLI_Text(file, "keine weitere Lastaufnahme möglich %s", Get_OLI_Alert());
            }
        }
        Print_OLI_Text(file, "\n");
    }
    Print_OLI_Text(file, "%sGesamt (ggf. aus Laststeigerung): max U = %s", OLI_Line_Prefix,
                   Get_OLI_Utilisation_Verdict(t.u).c_str());
    Print_OLI_Text(file, "\n");
    Clear_OLI_Tab_Stops();
}

// The section check's account, line by line into the print list.
void print_account(FILE *file, const std::string &account)
{
    size_t pos = 0;
    const size_t end = account.size();
    while (pos < end) {
        // a line as the list takes it: at most 1023 characters a piece
        size_t stop = account.find('\n', pos);
        size_t next = stop == std::string::npos ? end : stop + 1;
        if (next - pos > 1023) {
            // The line break found lies beyond this piece, so it is forgotten and the length is
            // taken from the cut instead. A line of 1500 characters comes out as 1023 and then
            // 477, the rest being picked up by the next pass.
            stop = std::string::npos;
            next = pos + 1023;
        }
        const size_t length = (stop == std::string::npos ? next : stop) - pos;
        // The account is passed as an argument and not as the format, so percent signs in its text
        // are printed as they are. The precision ends the piece, since the string runs on behind
        // it.
        Print_OLI_Text(file, "%.*s\n", static_cast<int>(length), account.c_str() + pos);
        pos = next;
    }
}

double round_u(double u)
{
    return Round_Utilisation(u);
}

// Sets up the request and the check data of the definition and runs the
// section check; the answer of the section check.
int run_check(const SectionStressInput &in, double r[9], SectionCheckContext *ctx, std::string *account)
{
    const SectionDefinition *definition = in.definition;
    SectionRequest request{};
    SectionCheckData data{};
    char name[SECTION_REQUEST_NAME_SIZE] = {};
    // These values hold if the definition yields no request: mode then stays -1 and the options
    // stay zero, but the section check is still called and its answer decides what
    // Check_Section_Stress does next.
    request.mode = -1;
    request.kind = -1;
    request.plate_kind = 4;
    if (Get_Section_Definition_Request(definition, 0.5, &request, &data.dims, name)) {
        // 2 asks for the elastic check and 3 for the plastic one by partial internal forces. For 3
        // the section must first be split into its plate parts; an answer other than 3 from that
        // step replaces the option.
        int plastic = in.method < 1 ? 2 : 3;
        if (plastic == 3) {
            const int code = Set_TSV_Section_Parts_Checked(1, &request, &data, name);
            if (code != 3)
                plastic = code;
        }
        data.options[SECCHK_OPT_PLASTIC] = both_halves(plastic);
        data.options[SECCHK_OPT_CT] = both_halves(in.ct_code);
        // 4 is the base value, to which 1 is added for the sigma_x check and 2 for the tau check.
        // With both asked the option is 7, stored as 0x00070007.
        data.options[SECCHK_OPT_ELASTIC] = both_halves(4 + (in.check_sigma ? 1 : 0) + (in.check_tau ? 2 : 0));
        data.options[SECCHK_OPT_ELEMENTS] = both_halves(4096);
        // A flat bar modelled as a hollow rectangle with two webs of half
        // its thickness is classified as the bar: c/t with its whole thickness.
        SectionShapeValues shape{}, shape_end{};
        (void)Get_Section_Definition_Shape(definition, &shape, &shape_end);
        // Recognises the bar by two webs filling the width or the height: t_w = 0.5 cm and b = 1.0
        // cm give 20 * 0.5 - 10 * 1.0 = 0. Dimensions are compared in mm with a tolerance of
        // 0.001, because an exact comparison of doubles could miss the match.
        if (in.method < 1 && definition->type == 1 &&
            (std::fabs(20.0 * shape.t_w - 10.0 * shape.b) < 0.001 ||
             std::fabs(20.0 * shape.t_w - 10.0 * shape.h) < 0.001))
            data.ct_factor = 0.5f;
        request.mode = 2;
    }
    data.account = account;
    const int options[2] = {1, 0};
    double *outs[9];
    // The outputs are cleared before the call, so one that the section check does not write reads
    // as 0 and not as an undefined number.
    for (int i = 0; i < 9; i++) {
        r[i] = 0.0;
        outs[i] = &r[i];
    }
    // The section check takes the forces in another order than the input holds them: N, V_y, V_z,
    // T_t, M_y, M_z, T_w, B. As they are all doubles, a swapped index would compile without notice
    // and give wrong stresses.
    const double *f = in.forces;
    return Check_Section_With_Context(options, f[0], f[3], f[4], f[5], f[1], f[2], f[6], f[7], &request, name, &data,
                                      in.gamma, outs, 0, 1, nullptr, nullptr, ctx);
}

// The results of the section check as the print and the answer take them.
void take_results(const SectionCheckContext &c, SectionStressResult *r)
{
    // Copies the results out of the working context, which ends with the check. The utilisations
    // of sigma_x, tau, sigma_v and the elastic total are rounded here, while the c/t values,
    // U_sigma and U are taken raw and rounded by the caller. The partial-forces result stays in kN
    // and cm and is converted when printed.
    r->methods = c.method;
    r->class_index = c.class_position;
    r->s_min = point_of(c.points[SECCHK_POINT_SIGMA_MIN]);
    r->s_max = point_of(c.points[SECCHK_POINT_SIGMA_MAX]);
    r->t_min = point_of(c.points[SECCHK_POINT_TAU_MIN]);
    r->t_max = point_of(c.points[SECCHK_POINT_TAU_MAX]);
    r->v_max = point_of(c.points[SECCHK_POINT_SIGMA_V]);
    r->sx_rd = 10.0 * c.f_y_d;
    r->tau_rd = 10.0 * c.tau_r_d;
    r->sv_rd = 10.0 * c.sigma_v_r_d;
    r->u_sx = round_u(c.u_sigma);
    r->u_tau = round_u(c.u_tau);
    r->u_sv = round_u(c.u_sigma_v);
    r->u_elastic = round_u(c.u_elastic);
    r->u_ct_both = c.ct_internal;
    r->u_ct_one = c.ct_outstand;
    r->u_sigma = c.u;
    r->u_ct = c.ct_max;
    r->u = c.u_overall;
    r->tsv = c.tsv;
    r->ct_eps = c.ct_eps;
    r->ct_eps_used = c.ct_eps_used;
}

// The lines of the block the print writes from its heading to its result,
// as the list's page lays them out (a stress point takes two lines, a line
// of the account longer than the page is wide two), and one to spare: the
// room reserved before the block, so that a page never breaks between a
// check's stresses and its result.
double block_lines(int level, const SectionStressInput &in, const SectionStressResult &r)
{
    // The count mirrors the branches of Print_Section_Stress and has to follow changes there. At
    // level 2 with three forces, an empty account, stress points, relations for sigma_x and tau
    // and a c/t block it gives 1 + 1 + 8 + 6 + 4 + 1 = 21 lines.
    double lines = 1.0;  // the heading
    int forces = 0;
    for (double v : in.forces)
        forces += std::fabs(v) > 0.01;
    lines += forces > 4;
    if (r.ran && level >= 2)
        for (size_t pos = 0; pos < r.account.size();) {
            // For the last line without a line break, find returns npos, and the minimum turns
            // that into the end of the text. Position stop + 1 then lies past the end and stops
            // the loop.
            const size_t stop = std::min(r.account.find('\n', pos), r.account.size());
            lines += stop - pos > 100 ? 2.0 : 1.0;
            pos = stop + 1;
        }
    // These outcomes print a short message or the plastic moment and no stress detail, so two
    // lines beyond the heading and account are enough.
    if (!r.ran || !(r.result & SECTION_CHECK_MADE) || (r.result & SECTION_CHECK_NOT_VERIFIABLE) || !in.check)
        return lines + 2.0;
    lines += 1.0;  // "plastisch nicht nachgewiesen" or the stresses
    if (r.methods & SECTION_CHECK_PARTIAL_FORCES) {
        lines += level == 1 ? 3.0 : 9.0;
    } else {
        const bool points = in.definition->type != 10 && in.definition->type != 1 && level != 1;
        lines += points ? 8.0 : 0.0;                                // four points, two lines each
        lines += 3.0 + (r.u_sx > 0.001) + (r.u_tau > 0.001) + 1.0;  // design values, "Nachweis:", the relations
    }
    if (r.u_ct_both > 0.01 || r.u_ct_one > 0.01)
        lines += 4.0;
    return lines + 1.0;
}

} // namespace

// Runs the section check, takes its results over and rounds them, then applies the switches of the
// input. Without a definition the record comes back with ran false and answer 0; if the section
// check ran but made no check, ran is true and result keeps its word while answer stays 0.
SectionStressResult Check_Section_Stress(const SectionStressInput &in)
{
    SectionStressResult res{};
    res.class_index = -1;
    if (!in.definition)
        return res;
    // the section check's working context: large, so on the heap, and this check's own
    const std::unique_ptr<SectionCheckContext> work = std::make_unique<SectionCheckContext>();
    SectionCheckContext &ctx = *work;
    double r[9];
    const int ret = run_check(in, r, &ctx, in.account ? &res.account : nullptr);
    res.ran = true;
    res.result = ret;
    if (!(ret & SECTION_CHECK_MADE))
        return res;
    take_results(ctx, &res);
    const int flags = ctx.method;
    if (flags & SECTION_CHECK_PARTIAL_FORCES) {
        // The utilisations of the partial-internal-forces result, rounded where they pass 1 by a hair.
        TsvResult &t = res.tsv;
        for (double *u : {&t.u_tau_max, &t.u_tau_o, &t.u_tau_u, &t.u_tau_s, &t.u_ms, &t.u_ms_o, &t.u_ms_u, &t.u_n,
                          &t.u_my, &t.u})
            *u = round_u(*u);
    }

    // Box girders without outstands have none to classify.
    SectionShapeValues shape{}, shape_end{};
    (void)Get_Section_Definition_Shape(in.definition, &shape, &shape_end);
    if (in.definition->type == 9 && 10.0 * shape.t_w < 5.0 * shape.e_2 + 10.0 * shape.b_1 - 0.001)
        res.u_ct_one = 0.0;
    for (double *u : {&res.u_ct_both, &res.u_ct_one, &res.u_sigma, &res.u_ct, &res.u})
        *u = round_u(*u);
    // Must be stored before the report switches below, which set u_ct to 0 when it is not to be
    // reported.
    res.u_ct_found = in.check ? res.u_ct : 0.0;

    // Both report switches clear their own utilisations and leave the overall u as the section
    // check gave it, so u can exceed what the reported parts show.
    if (!in.report_u_sigma)
        res.u_sigma = 0.0;
    if (!in.report_u_ct)
        res.u_ct_both = res.u_ct_one = res.u_ct = 0.0;
    double r1 = r[SECCHK_OUT_SIGMA_O], r2 = r[SECCHK_OUT_SIGMA_U], r3 = r[SECCHK_OUT_TAU_MAX],
           r4 = r[SECCHK_OUT_SIGMA_V_MAX];
    if (!in.check) {
        res.u_ct = res.u_sigma = res.u = 0.0;
        r1 = r2 = r3 = r4 = 0.0;
    }
    res.edge_1 = r1;
    res.edge_2 = r2;
    res.tau_max = r3;
    res.sigma_v_max = r4;
    // Maximum and minimum go by sign, not by magnitude: edge stresses of -150 and 90 give
    // sigma_max = 90 and sigma_min = -150. The print takes the larger magnitude, 150, from the two
    // edge values.
    res.sigma_max = std::max(r1, r2);
    res.sigma_min = std::min(r1, r2);
    res.tau = r3;
    res.sigma_v = r4;
    res.m_pl = r[SECCHK_OUT_M_GR];
    res.answer = ret;
    // The bit is added to answer alone and result keeps the raw word of the section check. With it
    // set, the print leaves out the line of elastic stresses and, at level 0, the stress ratio
    // ahead of U_sigma.
    if (in.method > 0 && !(ret & SECTION_CHECK_PLASTIC_RESULT) && (flags & SECTION_CHECK_PLASTIC_FAILURE))
        res.answer |= SECTION_CHECK_PLASTIC_RESULT;
    return res;
}

void Print_Section_Stress(FILE *file, int level, const SectionStressInput &in, const SectionStressResult &res)
{
    if (!file)
        return;
    if (level > 0) {
        // The room has to be reserved before the heading goes out, since the estimate includes the
        // heading itself.
        Reserve_OLI_Lines(file, block_lines(level, in, res));
        print_heading(file, in.method, in.check, in.forces);
    }
    // Stands before the test for a made check, so the account still shows how far the section
    // check came when no result follows.
    if (res.ran && level >= 2)
        print_account(file, res.account);
    if (!res.ran || !(res.result & SECTION_CHECK_MADE)) {
        Print_OLI_Text(file, "%sNachweis wurde nicht geführt\n", OLI_Line_Prefix);
        return;
    }
    const int flags = res.methods, answer = res.answer;
    const bool partial = flags & SECTION_CHECK_PARTIAL_FORCES;
    if (res.result & SECTION_CHECK_NOT_VERIFIABLE) {
        Print_OLI_Text(file, "%sDer Querschnitt kann nicht nachgewiesen werden %s\n", OLI_Line_Prefix,
                       Get_OLI_Alert());
        return;
    }
    // Both constants are masks of several bits, and one set bit is enough. If no plastic result
    // was found, the message is printed; with a failure bit it carries the alert and the results
    // still follow, without one the print ends here.
    if (in.method != 0 && !(flags & SECTION_CHECK_PLASTIC_FOUND)) {
        Print_OLI_Text(file, "%sDer Querschnitt kann plastisch nicht nachgewiesen werden", OLI_Line_Prefix);
        const bool failure = flags & SECTION_CHECK_PLASTIC_FAILURE;
        if (failure)
            Print_OLI_Text(file, " %s", Get_OLI_Alert());
        Print_OLI_Text(file, "\n");
        if (!failure)
            return;
    }
    if (!in.check) {
        Print_OLI_Text(file, "%s", OLI_Line_Prefix);
        if (answer & SECTION_CHECK_PLASTIC_RESULT) {
            if (level > 0)
                Print_OLI_Text(file, "plastisches Grenzmoment: ");
            Print_OLI_Text(file, "M╬\\pl,N,Q╬r = %.2lf kNm\n", res.m_pl);
        }
        return;
    }
    if (level > 0) {
        if (!(answer & SECTION_CHECK_PLASTIC_RESULT) && level != 1) {
            Print_OLI_Text(file, "%selastische Spannungen: ", OLI_Line_Prefix);
            Print_OLI_Text(file, "max |╠╬\\x╬r| = %.2lf N/mm²,  max Í = %.2lf N/mm²",
                           std::max(std::fabs(res.edge_1), std::fabs(res.edge_2)), res.tau_max);
            Print_OLI_Text(file, ",  max ╠╬\\v╬r = %.2lf N/mm²", res.sigma_v_max);
            Print_OLI_Text(file, "\n");
            Clear_OLI_Tab_Stops();
        }
        // At level 1 the partial-forces print is cut down to the main bending and the total,
        // without the blocks of the single plates.
        if (partial) {
            print_partial_forces(file, res, level == 1);
        } else {
            const int with_points = in.definition->type != 10 && in.definition->type != 1;
            print_elastic_detail(file, level, with_points, res);
        }
        if (res.u_ct_both > 0.01 || res.u_ct_one > 0.01)
            print_ct_lines(file, level, in.tube, res);
    } else if (res.u_sigma > 0.001 || res.u_ct > 0.001) {
        Print_OLI_Text(file, "%s", OLI_Line_Prefix);
        if (res.u_sigma > 0.001) {
            Print_OLI_Text(file, "U╬\\╠╬r = ");
            // The ratio belongs to the elastic stresses, so it is left out when the utilisation
            // comes from partial internal forces or a plastic result.
            if (!partial && !(answer & SECTION_CHECK_PLASTIC_RESULT))
                print_stress_ratio(file, res);
            Print_OLI_Text(file, "%s╬r", Get_OLI_Utilisation_Verdict(res.u_sigma).c_str());
        }
        if (res.u_sigma > 0.001 && res.u_ct > 0.001)
            Print_OLI_Text(file, ",  ");
        // At level 0 the c/t utilisation shares one line with U_sigma, and the comma above is
        // printed when both are there.
        if (res.u_ct > 0.001)
            Print_OLI_Text(file, "U╬\\c/t╬r = %s  %s╬r", Get_OLI_Relation_To_One(res.u_ct).c_str(),
                           verdict_of(res.u_ct));
        Print_OLI_Text(file, "\n");
    }
}
