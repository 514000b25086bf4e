// Design forces of a load combination and the resistance of the connection.
#include "stahl_ec3/gelenkanschl/gelforce.h"

#include "host/consts.h"
#include "host/hostfmt.h"
#include "host/hostoli.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrthd.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "itools/ubro/ubrosafe.h"
#include "material/comp/tstub.h"
#include "stahl_ec3/gelenkanschl/gelbasic.h"
#include "stahl_ec3/gelenkanschl/gelcalc.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/gelenkanschl/gelside.h"
#include "stahl_ec3/gelenkanschl/geltwoside.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

static const char *const SIDE_NAMES[2] = {"rechts", "links"};

void Update_Gelenkanschl_Utilisation(double *s, double u)
{
    if (u < 0.0 || (*s > -0.1 && u > *s))
        *s = u;
}

static bool both_sides(const GelenkanschlModel &m)
{
    return m.side[0].present && m.side[1].present;
}

void Print_Gelenkanschl_Side_Header(FILE *file, int side, int emphasis)
{
    if (!file || side < 0 || side > 1)
        return;
    Print_OLI_Text(file, "%s%s╬_Anschluss %s:╬r\n", OLI_Line_Prefix, emphasis ? "╬H" : "", SIDE_NAMES[side]);
    if (emphasis)
        Add_OLI_Space_Before(0.3);
}

static const char *transformation_headline(const GelenkanschlModel &m, char *buf, size_t size)
{
    const char *lead = "Die Schnittgrößen wirken im Gelenk ";
    switch (m.kind) {
    case GELENKANSCHL_CLEATS_WELDED:
    case GELENKANSCHL_CLEATS_BOLTED:
        Host_Snprintf(buf, size, "%sim Anschnitt von %s und Hauptträger", lead,
                      Has_Hollow_Secondary_Beam(&m) ? "Anschlussprofil" : "Winkelschenkel");
        return buf;
    case GELENKANSCHL_END_PLATE:
        Host_Snprintf(buf, size, "%sim Anschnitt von Stirnblech und Hauptträger", lead);
        return buf;
    case GELENKANSCHL_FIN_PLATE:
        Host_Snprintf(buf, size, "%s%s", lead,
                      m.fin_hinge_at_face ? "im Anschnitt von Fahnenblech und Hauptträger"
                                          : "im Schwerpunkt des Schraubenbildes in der Achse des Nebenträgers");
        return buf;
    case GELENKANSCHL_SEATED:
        Host_Snprintf(buf, size, "Die Schnittgrößen wirken am %s",
                      m.ht_support == GELENKANSCHL_HT_WEB      ? "Steg des Hauptträgers"
                      : m.ht_support == GELENKANSCHL_HT_FLANGE ? "Flansch des Hauptträgers"
                                                               : "Hauptträger");
        return buf;
    default:
        return nullptr;
    }
}

static bool present_value(double v)
{
    return std::fabs(v) > 0.001;
}

// A moment line is printed when its value shows in kNm at the most decimals a
// force takes (5 Nmm and more); a smaller one follows from a force too small
// to act and stays off the page rather than reading 0.00.
static bool moment_shows(double m)
{
    return std::fabs(m) * 1e-6 >= 0.5e-5;
}

// One force line "<symbol> = value kN" with the digits that show the force.
static void print_force_line(FILE *file, const char *symbol, int digit, const char *axis, double f)
{
    const double kn = f * 0.001;
    Print_OLI_Text(file, "%s%s╬\\%d%s,Ed╬r ╬t= %.*lf kN\n", OLI_Line_Prefix, symbol, digit, axis,
                   Gelenkanschl_Load_Decimals(kn, 2), kn);
}

// What e_sx is: the hinge at the main beam's face lies half the web (or
// plate) thickness, or half the column's depth, off its axis; a fin plate's
// hinge at its bolts lies where its bolt group does.
static const char *eccentricity_rule(const GelenkanschlModel &m, int s)
{
    if (std::fabs(m.side[s].ecc[0] - m.face_distance) > 1e-6)
        return " (Abstand des Gelenks von der Achse des Hauptträgers)";
    if (m.ht_support == GELENKANSCHL_HT_FLANGE)
        return " = -h╬\\HT╬r/2";
    return " = -t╬\\w,HT╬r/2";
}

// The decimals of e_sx in a moment line: those that print it as it is (t_w/2
// of 6.7 mm is 3.35 mm, of 3.872 mm 1.936 mm), the same in every
// combination of the list, and more only where V·e of the printed e would
// not give the printed moment (an e of more than four decimals).
static int eccentricity_decimals(double v, double e_x, int moment_decimals)
{
    int d = Get_OLI_Value_Decimals(e_x, 1, 4);
    const double scale = std::pow(10.0, d);
    const double printed = std::round(e_x * scale) / scale;
    if (Get_OLI_Printed_Relation(v * printed * 1e-6, moment_decimals, v * e_x * 1e-6, moment_decimals) != '=')
        d = std::max(d, Get_OLI_Factor_Decimals(v * 1e-6, e_x, moment_decimals));
    return d;
}

// One moment line: M_{s..,Ed} = V_{s..,Ed}·e_{sx} = M kNm,  e_{sx} = rule = e mm.
static void print_moment_line(FILE *file, int digit, const char *m_axis, const char *v_axis, double m, double v,
                              double e_x, const char *rule)
{
    const double knm = m * 1e-6;
    const int dm = Gelenkanschl_Force_Decimals(knm, 2);
    const bool words = rule[1] == '(';
    Print_OLI_Text(file, "%sM╬\\%d%s,Ed╬r ╬t= V╬\\%d%s,Ed╬r%se╬\\%dx╬r = %.*lf kNm,  e╬\\%dx╬r%s = %.*lf mm%s\n",
                   OLI_Line_Prefix, digit, m_axis, digit, v_axis, OLI_Mult_Dot, digit, dm, knm, digit,
                   words ? "" : rule, eccentricity_decimals(v, e_x, dm), e_x, words ? rule : "");
}

static void print_transformation_side(FILE *file, const GelenkanschlModel &m, const GelenkanschlResult &r, int s,
                                      int transverse, int level, double e_x)
{
    const double n = r.n_ed[s], vz = r.vz_ed[s], my = r.my_ed[s], vy = r.vy_ed[s], mz = r.mz_ed[s];
    if (!present_value(n) && !present_value(vz) && !present_value(my) && !present_value(vy) && !present_value(mz))
        return;
    const int digit = s + 1;
    const char *rule = eccentricity_rule(m, s);
    if (both_sides(m))
        Print_Gelenkanschl_Side_Header(file, s, level >= 2);
    if (present_value(n))
        print_force_line(file, "N", digit, "", n);
    if (!transverse) {
        if (present_value(vz))
            print_force_line(file, "V", digit, "", vz);
        if (moment_shows(my))
            print_moment_line(file, digit, "", "", my, vz, e_x, rule);
        // a V_y the design does not take is listed all the same (the line
        // after the design values says that it is ignored), its symbols
        // at the wider tab of the transverse forces
        if (present_value(vy) || present_value(mz))
            Set_OLI_Tab_Step(2, 2.0);
        if (present_value(vy))
            print_force_line(file, "V", digit, "y", vy);
        if (moment_shows(mz))
            print_moment_line(file, digit, "z", "y", mz, vy, e_x, rule);
    } else {
        if (present_value(vz))
            print_force_line(file, "V", digit, "z", vz);
        if (moment_shows(my))
            print_moment_line(file, digit, "y", "z", my, vz, e_x, rule);
        if (present_value(vy))
            print_force_line(file, "V", digit, "y", vy);
        if (moment_shows(mz))
            print_moment_line(file, digit, "z", "y", mz, vy, e_x, rule);
    }
    Add_OLI_Space_Before(0.3);
}

static void print_transformation(FILE *file, const GelenkanschlModel &m, const GelenkanschlResult &r,
                                 int transverse, int level)
{
    char buf[200];
    const char *headline = transformation_headline(m, buf, sizeof buf);
    if (headline)
        Print_OLI_Text(file, "%s%s\n", OLI_Line_Prefix, headline);
    Print_OLI_Text(file, "%s ê Transformation der Schnittgrößen in den Bezugspunkt (Schnittpunkt der Trägerachsen)\n",
                   OLI_Line_Prefix);
    Add_OLI_Space_Before(0.3);
    for (int s = 1; s >= 0; --s)
        print_transformation_side(file, m, r, s, transverse, level, -m.side[s].ecc[0]);
}

// The row of the active array, or none (mode 3, or an index outside the rows).
static const GelenklastenRow *active_row(const GelenklastenTable &t, int lc)
{
    if (lc < 0 || lc >= t.count)
        return nullptr;
    if (t.mode == GELENKLASTEN_MODE_REFERENCE)
        return t.rows_a ? &t.rows_a[lc] : nullptr;
    if (t.mode == GELENKLASTEN_MODE_HINGE)
        return t.rows_b ? &t.rows_b[lc] : nullptr;
    return nullptr;
}

// The forces a row gives a side the connection does not have (a typed
// connection is one-sided): none of them is checked, and none is dropped
// without a word. The result flag makes the final result name them and keeps
// its verdict from a plain pass; with a file the combination lists them as
// the user gave them at every level, also where the design values are not
// printed.
static void note_absent_side_forces(const GelenkanschlModel &m, const GelenklastenRow &row,
                                    GelenkanschlResult *result, FILE *file)
{
    const double rn[2] = {row.N1, row.N2}, rvz[2] = {row.V1z, row.V2z}, rvy[2] = {row.V1y, row.V2y};
    for (int s = 0; s < 2; ++s) {
        if (m.side[s].present)
            continue;
        // as the present side takes them: within the no-load limit a force is none
        const double n = Gelenkanschl_Force_Or_None(rn[s]), vz = Gelenkanschl_Force_Or_None(rvz[s]),
                     vy = Gelenkanschl_Force_Or_None(rvy[s]);
        if (n == 0.0 && vz == 0.0 && vy == 0.0)
            continue;
        result->result_flags |= GELENKANSCHL_RESULT_ABSENT_SIDE_IGNORED;
        if (!file)
            continue;
        const int digit = s + 1;
        std::string forces;
        // the names of the list's forces: V_2,Ed, or V_2z,Ed beside a V_2y,Ed
        auto add = [&](const char *symbol, const char *axis, double f) {
            if (f == 0.0)
                return;
            const double kn = f * 0.001;
            char text[96];
            Host_Snprintf(text, sizeof text, "%s%s╬\\%d%s,Ed╬r = %.*lf kN", forces.empty() ? "" : ",  ", symbol,
                          digit, axis, Gelenkanschl_Load_Decimals(kn, 2), kn);
            forces += text;
        };
        add("V", vy != 0.0 ? "z" : "", vz);
        add("N", "", n);
        add("V", "y", vy);
        Print_OLI_Text(file, "%sSchnittgrößen der Seite %d (%s): %s\n", OLI_Line_Prefix, digit, SIDE_NAMES[s],
                       forces.c_str());
        char note[120];
        Host_Snprintf(note, sizeof note, "Einseitiger Anschluss (Seite %d, %s): die Schnittgrößen der Seite %d werden "
                      "ignoriert", 2 - s, SIDE_NAMES[1 - s], digit);
        Print_OLI_Violet_Note(file, note);
        Add_OLI_Space_Before(0.3);
    }
}

CheckResult Calc_Design_Forces(GelenkanschlResult *result, int lc, FILE *file, int level)
{
    GelenkanschlRecord *w = Get_Gelenkanschl_Work();
    if (!result || !w)
        return CHECK_FAILED;
    const GelenkanschlModel &m = w->model;
    const bool printing = w->design_code != GELENKANSCHL_DESIGN_DIN18800 && w->print_options.design_values &&
                          file && level > 0;
    const int transverse = printing ? Get_Gelenkanschl_Transverse_Loads() : 0;
    if (printing) {
        End_OLI_Para(file);
        OLI_reserveSpaceCM(file, 3.0f);
        Write_OLI_Heading(file, Gelenkanschl_Heading_Level, "Bemessungsgrößen");
        Add_OLI_Space_Before(0.3);
        Set_OLI_Tab_Step(2, transverse ? 2.0 : 1.5);
    }

    double n[2] = {0.0, 0.0}, vz[2] = {0.0, 0.0}, vy[2] = {0.0, 0.0}, my[2] = {0.0, 0.0}, mz[2] = {0.0, 0.0};
    const GelenklastenRow *row = active_row(w->loads, lc);
    if (row) {
        const double rn[2] = {row->N1, row->N2}, rvz[2] = {row->V1z, row->V2z}, rvy[2] = {row->V1y, row->V2y};
        const bool at_hinge = w->loads.mode == GELENKLASTEN_MODE_HINGE;
        for (int s = 0; s < 2; ++s) {
            if (!m.side[s].present)
                continue;
            // A force within the no-load limit is none, whatever its
            // direction and sign: no check, no refusal, no ignored force.
            n[s] = Gelenkanschl_Force_Or_None(rn[s]);
            vy[s] = Gelenkanschl_Force_Or_None(rvy[s]);
            // At the hinge the left side's shear acts the other way round.
            vz[s] = Gelenkanschl_Force_Or_None((at_hinge && s == 1) ? -rvz[s] : rvz[s]);
            if (at_hinge) {
                const double e_x = -m.side[s].ecc[0];
                my[s] = vz[s] * e_x;
                mz[s] = vy[s] * e_x;
            }
        }
    }
    for (int s = 0; s < 2; ++s) {
        result->n_ed[s] = n[s];
        result->my_ed[s] = my[s];
        result->vz_ed[s] = vz[s];
        result->mz_ed[s] = mz[s];
        result->vy_ed[s] = vy[s];
    }
    if (printing && row && w->loads.mode == GELENKLASTEN_MODE_HINGE)
        print_transformation(file, m, *result, transverse, level);
    if (row)
        note_absent_side_forces(m, *row, result, w->design_code != GELENKANSCHL_DESIGN_DIN18800 ? file : nullptr);

    if (!row && w->loads.mode != GELENKLASTEN_MODE_NO_LOADS)
        return CHECK_FAILED;
    if (!m.eccs_design)
        return CHECK_PASSED;

    // A compression (beyond the no-load limit) refuses the combination, and
    // the combination says so at every level, also where the design values
    // are not printed; the final result names it through the flags.
    CheckResult answer = CHECK_PASSED;
    if (n[0] < 0.0 || n[1] < 0.0) {
        answer = CHECK_FAILED;
        if (file && w->design_code != GELENKANSCHL_DESIGN_DIN18800) {
            Print_OLI_Text(file, "%sECCS: Es werden nur Zugkräfte berücksichtigt. ", OLI_Line_Prefix);
            Print_OLI_Red_Note(file, "Der Lastfall wird nicht nachgewiesen");
            Add_OLI_Space_Before(0.3);
        }
        if (n[0] < 0.0)
            result->result_flags |= GELENKANSCHL_RESULT_COMPRESSION_SIDE0;
        if (n[1] < 0.0)
            result->result_flags |= GELENKANSCHL_RESULT_COMPRESSION_SIDE1;
    }
    // V_y and M_z are ignored, and said so in the combination (also where
    // the design values are not printed) and, through the result flag, in
    // the final result. A V_y within the no-load limit is none already.
    bool transverse_force = false;
    for (int s = 0; s < 2; ++s)
        transverse_force = transverse_force || vy[s] != 0.0 || mz[s] != 0.0;
    if (transverse_force) {
        result->result_flags |= GELENKANSCHL_RESULT_VY_IGNORED;
        if (file && level > 0 && w->design_code != GELENKANSCHL_DESIGN_DIN18800) {
            Print_OLI_Text(file, "%sECCS: Nur einachsige Beanspruchung. ", OLI_Line_Prefix);
            Print_OLI_Violet_Note(file, "Die Schnittgrößen V╬\\y╬r und M╬\\z╬r werden ignoriert");
            Add_OLI_Space_Before(0.3);
        }
        for (int s = 0; s < 2; ++s)
            result->vy_ed[s] = result->mz_ed[s] = 0.0;
    }
    return answer;
}

// The verification of the connection knows no band of its own: a
// utilisation above 1 and below UTILISATION_LIMIT counts as exactly 1 (not
// while a capacity search has the band suspended), one from it on fails as
// computed.
static double round_band(double u)
{
    return Round_Utilisation(u);
}

// U of a design force against a minimum resistance: -1 without a resistance
// (or with one that is not a number).
static double utilisation(double ed, double rd)
{
    if (!(rd > 0.001) || !std::isfinite(rd) || !std::isfinite(ed))
        return -1.0;
    return round_band(std::fabs(ed) / rd);
}

// A resistance in N as "%.2lf" prints it in kN, read back.
static double printed_kn(double n, int decimals)
{
    return std::round(n * 0.001 * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
}

// The relation of u to 1 (or to 1 + the declared tolerance) and its verdict;
// a U below -0.1 stands for a check that failed.
static std::string verdict(double u)
{
    return Get_OLI_Utilisation_Verdict(u, u < -0.1);
}

static bool side_unloaded(const GelenkanschlResult &r, int s)
{
    const double f[] = {r.n_ed[s], r.my_ed[s], r.vz_ed[s], r.mz_ed[s], r.vy_ed[s]};
    for (double v : f)
        if (!(std::fabs(v) <= 0.001))
            return false;
    return true;
}

// Runs the side verification of each present side (left first) under the
// heading "Tragfähigkeit der Verbindung"; false when one could not be made.
static bool verify_sides(GelenkanschlRecord *w, GelenkanschlResult *result, FILE *file, int level)
{
    GelenkanschlModel &m = w->model;
    const OliProps &o = w->print_options;
    const bool heading = file && level > 0;
    if (heading) {
        End_OLI_Para(file);
        OLI_reserveSpaceCM(file, 3.0f);
        Write_OLI_Heading(file, Gelenkanschl_Heading_Level, "Tragfähigkeit der Verbindung");
        ++Gelenkanschl_Heading_Level;
        Add_OLI_Space_Before(0.3);
    }
    bool failed = false;
    for (int s = 1; s >= 0; --s) {
        if (!m.side[s].present)
            continue;
        if (Check_Gelenkanschl_Side(&m, result, s, level != 0 ? file : nullptr, level, o.intermediate_results,
                                    o.extra_info) != CHECK_PASSED)
            failed = true;
    }
    if (heading)
        --Gelenkanschl_Heading_Level;
    if (failed)
        for (int s = 0; s < 2; ++s)
            if (m.side[s].present)
                result->u_side[s] = -1.0;
    return !failed;
}

// What the divisor of a quotient check is, at every level: no resistance
// but the shear force over its utilisation at this load, and beside it the
// connection's capacity where its caller searched it (the typed connection)
// at the level that prints no "Minimale Tragfähigkeit", so that the quotient
// is not read as one.
static void print_quotient_named(FILE *file, int level, const GelenkanschlModel &m)
{
    const char *P = OLI_Line_Prefix;
    Print_OLI_Text(file, "%s  mit min %s: %s\n", P, Gelenkanschl_V_Symbol(true, ""), Gelenkanschl_V_Total_Label(true));
    // the capacity where no "Minimale Tragfähigkeit" above gives it
    if (level > 0)
        return;
    if (m.capacity_searched && m.capacity_v0 > 0.001)
        Print_OLI_Text(file, "%s  Querkrafttragfähigkeit des Anschlusses bei N = 0:  V╬\\j,Rd╬r = %.1lf kN\n", P,
                       Gelenkanschl_Capacity_kN(m.capacity_v0));
    else if (m.capacity_searched)
        Print_OLI_Text(file, "%s  Querkrafttragfähigkeit des Anschlusses bei N = 0: nicht ermittelt\n", P);
}

// The lines of one force against its minimum resistance, with the two
// numbers of the ratio (no other line of the lowest print level gives them).
// The resistance is printed rounded down, as the capacities are, and both
// numbers with the decimals that show their relation and give the printed
// ratio (207.57/207.59, never 207.6/207.5 for a ratio below 1; at a capacity
// 151.4146/151.4206 = 0.99996, never 151.4/151.4).
static void print_force_check(FILE *file, int level, const char *symbol, double ed, double rd, double u,
                              const GelenkanschlModel *quotient_of = nullptr, const GelenkanschlResult *of = nullptr,
                              int side = 0)
{
    const bool quotient = quotient_of != nullptr;
    const double e = std::fabs(ed) * 0.001, r = rd * 0.001;
    const bool ratio = u >= 0.0 && rd > 0.001 && rd < 1e20;
    // the force with the decimals it has (58.25 kN, not 58.2)
    const int de = Gelenkanschl_Load_Decimals(e, 1), ud = Get_OLI_Utilisation_Decimals(u);
    OliRatioDigits d = ratio ? Get_OLI_Load_Ratio_Digits(e, de, r, u, ud, 1, 6, true) : OliRatioDigits{de, 1, r};
    // A resistance of the side (min V_Rd, min N_Rd) reads in every
    // combination with the two decimals of the resistance line it is taken
    // from, rounded down (207.58 beside 40.0, 80.0 and 27.09 kN, never 207.5
    // in one and 207.586 in the next); the ratio takes the digits its
    // printed terms need (27.09/207.58 = 0.1305, where U = 0.13049996).
    int du = ud;
    if (ratio && !quotient) {
        const OliResistanceRatio rr = Get_OLI_Resistance_Ratio_Digits(e, de, r, 2, u, ud, 6);
        d = rr.digits;
        du = rr.u_decimals;
    }
    if (ratio && quotient && of) { // the digits of every line that prints min (V_Ed/U)
        d.b_decimals = Gelenkanschl_Quotient_Decimals(of, side, rd);
        d.b_printed = Round_Down_To_Decimals(r, d.b_decimals);
    }
    if (level > 0)
        Print_OLI_Text(file, "%s%s╬\\Ed╬r = %.*lf kN: ╬t", OLI_Line_Prefix, symbol, d.a_decimals, e);
    if (quotient) // the least V_Ed/U at this load: the ratio is its largest U
        Print_OLI_Text(file, "%s╬\\Ed╬r / min %s = ", symbol, Gelenkanschl_V_Symbol(true, ""));
    else
        Print_OLI_Text(file, "%s╬\\Ed╬r / min %s╬\\Rd╬r = ", symbol, symbol);
    if (ratio)
        Print_OLI_Text(file, "%.*lf/%.*lf = ", d.a_decimals, e, d.b_decimals, d.b_printed);
    Print_OLI_Text(file, "%s\n", Get_OLI_Utilisation_Verdict_At(u, du, u < -0.1).c_str());
    if (quotient)
        print_quotient_named(file, level, *quotient_of);
}

// Under the ECCS rules shear and normal force of an end plate are verified
// apart, as a tying force would be; a combination that holds both checks the
// secondary beam's web beside the weld for both together:
// (σ² + 3·τ²)^1/2 ≤ f_y/γM0 with σ = N_Ed/(l_p·t_w) and τ = V_Ed/(l_p·t_w).
// The utilisation (-1 when the web cannot be judged) joins u_shear_tension.
static void check_web_under_n_and_v(const GelenkanschlModel &m, GelenkanschlResult *r, int s, FILE *file, int level)
{
    const GelenkanschlSide &sd = m.side[s];
    const double l = Get_Connector_Length_Z(m.kind, &sd), t_w = sd.nt_profile.t_w;
    const double f_y = sd.nt_profile.material.fy, g = m.partial_factors.gamma_M0;
    const double a = l * t_w, f_d = g > 0.001 ? f_y / g : 0.0;
    double sigma = 0.0, tau = 0.0, u = -1.0;
    if (l > 0.001 && t_w > 0.001 && f_d > 0.001 && std::isfinite(a) && std::isfinite(f_d)) {
        sigma = std::fabs(r->n_ed[s]) / a;
        tau = std::fabs(r->vz_ed[s]) / a;
        u = round_band(std::sqrt(sigma * sigma + 3.0 * tau * tau) / f_d);
        if (!std::isfinite(u))
            u = -1.0;
    }
    Update_Gelenkanschl_Utilisation(&r->u_shear_tension[s], u);
    if (!file)
        return;
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    // the strength rounded down, both with the digits that give the ratio
    const double s_v = std::sqrt(sigma * sigma + 3.0 * tau * tau);
    const OliRatioDigits d = Get_OLI_Ratio_Digits(s_v, f_d, u, Get_OLI_Utilisation_Decimals(u), 1, 6, true);
    // σ and τ, in both lines, with the digits whose root gives the printed
    // stress: (32.70² + 3·67.84²)^1/2 = 122.0, where 32.7 and 67.8 give 121.9
    const int dt = Get_Gelenkanschl_Value_Term_Decimals(sigma, tau, s_v, d.a_decimals, 1, 4, [](double x, double y) {
        return std::sqrt(x * x + 3.0 * y * y);
    });
    if (level > 0)
        Print_OLI_Text(file,
                       "%sTrägersteg (NT) neben der Schweißnaht:  ╠ = N╬\\Ed╬r/(l╬\\p╬r%st╬\\w╬r) = %.*lf N/mm²,  Í = "
                       "V╬\\Ed╬r/(l╬\\p╬r%st╬\\w╬r) = %.*lf N/mm²,  l╬\\p╬r = %.1lf mm,  t╬\\w╬r = %.1lf mm\n",
                       P, D, dt, sigma, D, dt, tau, l, t_w);
    // named at every level (the lowest prints no lines before it)
    Print_OLI_Text(file, "%sSteg mit N und V: %s", P, level > 0 ? "╬t" : "");
    Print_OLI_Text(file, "(╠² + 3%sÍ²)╬/1/2╬r / (f╬\\y╬r/└╬\\M0╬r) = ", D);
    if (u >= 0.0) // σ and τ of the web, so that the root can be worked out again
        Print_OLI_Text(file, "(%.*lf² + 3%s%.*lf²)╬/1/2╬r / %.*lf = ", dt, sigma, OLI_Value_Dot, dt, tau, d.b_decimals,
                       d.b_printed);
    Print_OLI_Text(file, "%.*lf / %.*lf = %s\n", d.a_decimals, s_v, d.b_decimals, d.b_printed,
                   verdict(u).c_str());
}

// An ECCS side whose combination holds a tension and a shear force.
static bool eccs_tension_with_shear(const GelenkanschlModel &m, const GelenkanschlResult &r, int s)
{
    return m.eccs_design && r.n_ed[s] > 0.01 && std::fabs(r.vz_ed[s]) > 0.01;
}

// An ECCS end plate side whose combination holds a tension and a shear force.
static bool eccs_normal_with_shear(const GelenkanschlModel &m, const GelenkanschlResult &r, int s)
{
    return m.kind == GELENKANSCHL_END_PLATE && eccs_tension_with_shear(m, r, s);
}

// The partial factors an ECCS end plate's tension is verified with: a tying
// force alone, or a normal force that acts with a shear force.
static void print_tension_factors(FILE *file, const GelenkanschlModel &m, bool with_shear)
{
    const char *P = OLI_Line_Prefix;
    if (with_shear)
        Print_OLI_Text(file, "%sN mit V (kein Zuganker): └╬\\M2╬r = %.2lf,  Trägersteg mit f╬\\y╬r/└╬\\M0╬r\n", P,
                       m.partial_factors.gamma_M2);
    else
        Print_OLI_Text(file, "%sN als Zuganker: └╬\\M2╬r = └╬\\Mu╬r = 1.10,  Trägersteg mit f╬\\u╬r/└╬\\Mu╬r\n", P);
}

// k_Q with the formula of the plate's T-stub in its governing mode and the
// method that gave its F_T,1,Rd.
static void print_prying_formula(FILE *file, const GelenkanschlTension &t)
{
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot, *V = OLI_Value_Dot;
    const double m = t.prying_m, n = t.prying_n, e = t.prying_e;
    // m, n and e_w as the T-stub's lines print them, as they are up to four
    // decimals (39.5733, 30.0, 7.50)
    const int dm = Get_OLI_Value_Decimals(m, 1, 4), dn = Get_OLI_Value_Decimals(n, 1, 4),
              de = Get_OLI_Value_Decimals(e, 2, 4);
    Print_OLI_Text(file, "%s╬tk╬\\Q╬r = ", P);
    switch (t.prying_form) {
    case TSTUB_RATIO_MODE1_METHOD2:
        Print_OLI_Text(file, "2%s(m + 2%sn)/(4%sn - e╬\\w╬r) = 2%s(%.*lf + 2%s%.*lf)/(4%s%.*lf - %.*lf)", D, D, D, D,
                       dm, m, V, dn, n, V, dn, n, de, e);
        break;
    case TSTUB_RATIO_MODE1_METHOD1:
        Print_OLI_Text(file, "(m + 2%sn)/(2%sn) = (%.*lf + 2%s%.*lf)/(2%s%.*lf)", D, D, dm, m, V, dn, n, V, dn, n);
        break;
    case TSTUB_RATIO_MODE1_OTHER:
        Print_OLI_Text(file, "(F╬\\T,1,Rd╬r + 2%sM╬\\pl,1,Rd╬r/n) / F╬\\T,1,Rd╬r", D);
        break;
    case TSTUB_RATIO_MODE2:
        Print_OLI_Text(file, "▓F╬\\t,Rd╬r / F╬\\T,2,Rd╬r");
        break;
    case TSTUB_RATIO_MODE3_LIMITED:
        Print_OLI_Text(file, "▓F╬\\t,Rd╬r / F╬\\T,4,Rd╬r");
        break;
    case TSTUB_RATIO_MODE3:
    case TSTUB_RATIO_NONE:
        break;
    default:
        Print_OLI_Text(file, "▓(k╬\\Q,i╬r%sF╬\\t,ep,Rd,i╬r) / ▓F╬\\t,ep,Rd,i╬r", D);
        break;
    }
    static const char *const forms[] = {
        "keine Abstützkräfte",
        "Modus 1, Standard-Verfahren",
        "Modus 1, alternatives Verfahren",
        "Modus 1",
        "Modus 2",
        "Modus 3",
        "Modus 3 mit Zusatzbedingung",
    };
    const bool plain = t.prying_form == TSTUB_RATIO_MODE3 || t.prying_form == TSTUB_RATIO_NONE;
    const char *form = t.prying_form >= 0 && t.prying_form < (int)(sizeof forms / sizeof *forms)
                           ? forms[t.prying_form]
                           : "Schraubenreihen mit verschiedenen Modi";
    Print_OLI_Text(file, plain ? "%.3lf  (%s)\n" : " = %.3lf  (%s)\n", t.prying, form);
}

// A shear-with-tension line whose resistances are not known: U -1 (a check
// not made) and the line's red "nicht ermittelbar"; false for the caller.
static bool shear_tension_unknown(GelenkanschlResult *r, int s, FILE *file, int level, const char *what)
{
    Update_Gelenkanschl_Utilisation(&r->u_shear_tension[s], -1.0);
    if (file) {
        if (level > 0)
            Print_OLI_Text(file, "%s%s: ╬t", OLI_Line_Prefix, what);
        (void)Print_OLI_Red_Note(file, "nicht ermittelbar");
    }
    return false;
}

// The utilisations of the most loaded bolt of an ECCS end plate under N and
// V into u_bolt_shear and u_bolt_tension, for the check of shear with
// tension (EN 1993-1-8 Table 3.4): U_v = (V_Ed/n) / F_v,Rd over all n bolts;
// U_t = F_t,Ed / F_t,Rd of a bolt of the row that takes the largest share of
// N: F_t,Ed = k_Q·N_Ed·(l_R/Σl_R) / n_R, where k_Q is the bolts' total
// tension per unit of N with the prying of the plate's T-stub in its
// governing mode, l_R the row's tributary length among the rows' Σl_R (the
// end row's free end and half pitch outweigh the mean where e_z > p_z/2) and
// n_R the bolts of a row the T-stub counts, F_t,Rd with the factors of a
// normal force with shear. False (both left at 0, u_shear_tension -1, a red
// line) when a resistance, the prying or the rows' lengths are not known.
static bool eccs_bolt_utilisations(const GelenkanschlModel &m, GelenkanschlResult *r, int s, FILE *file, int level)
{
    const GelenkanschlSide &sd = m.side[s];
    const GelenkanschlTension &t = sd.ht_tension[1];
    const int n = sd.ht_n_z * (sd.ht_n_x > 2 ? 4 : 2);
    const int per_row = sd.ht_n_z > 0 ? t.bolts / sd.ht_n_z : 0;
    const double f_v = sd.f_v_rd_ht, v = std::fabs(r->vz_ed[s]), nt = r->n_ed[s];
    const double share = t.rows_length > 0.001 ? t.row_length / t.rows_length : 0.0;
    const bool known = n > 0 && per_row > 0 && f_v > 0.001 && t.f_t_rd > 0.001 && t.prying >= 1.0 &&
                       share > 0.0 && share <= 1.0 && std::isfinite(f_v) && std::isfinite(t.f_t_rd) &&
                       std::isfinite(t.prying);
    if (!known) {
        return shear_tension_unknown(r, s, file, level, "Abscheren mit Zug");
    }
    const double f_v_ed = v / n, f_t_ed = t.prying * nt * share / per_row;
    r->u_bolt_shear[s] = f_v_ed / f_v;
    r->u_bolt_tension[s] = f_t_ed / t.f_t_rd;
    if (file && level > 0) {
        const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
        // the forces with the digits that give the printed ratios
        const int dv = Get_OLI_Numerator_Decimals(f_v_ed * 0.001, printed_kn(f_v, 2), r->u_bolt_shear[s], 3, 1, 5);
        const int dt = Get_OLI_Numerator_Decimals(f_t_ed * 0.001, printed_kn(t.f_t_rd, 2), r->u_bolt_tension[s], 3, 1, 5);
        Print_OLI_Text(file,
                       "%sSchrauben: ╬tF╬\\v,Ed╬r = V╬\\Ed╬r/%d = %.*lf kN,  U╬\\v╬r = F╬\\v,Ed╬r/F╬\\v,Rd╬r = %.*lf / "
                       "%.2lf = %.3lf\n",
                       P, n, dv, f_v_ed * 0.001, dv, f_v_ed * 0.001, f_v * 0.001, r->u_bolt_shear[s]);
        const int row = t.share_row + 1;
        Print_OLI_Text(file,
                       "%s╬tF╬\\t,Ed╬r = k╬\\Q╬r%sN╬\\Ed╬r%sl╬\\R%d╬r/▓l╬\\R╬r/%d = %.3lf%s%.*lf%s%.1lf/%.1lf/%d = "
                       "%.*lf kN,  U╬\\t╬r = %.*lf / %.2lf = %.3lf\n",
                       P, D, D, row, per_row, t.prying, OLI_Value_Dot, Gelenkanschl_Load_Decimals(nt * 0.001, 1),
                       nt * 0.001, OLI_Value_Dot, t.row_length, t.rows_length, per_row, dt, f_t_ed * 0.001, dt,
                       f_t_ed * 0.001, t.f_t_rd * 0.001, r->u_bolt_tension[s]);
        if (level > 1)
            Print_OLI_Text(file,
                           "%s╬tl╬\\R%d╬r: Einzugslänge der Schraubenreihe %d mit dem größten Anteil an N "
                           "(Randabstand bzw. halbe Reihenabstände)\n",
                           P, row, row);
        if (level > 1)
            Print_OLI_Text(file,
                           "%s╬tk╬\\Q╬r = ▓F╬\\t,Ed╬r / N╬\\Ed╬r mit Abstützkräften des T-Stummelflanschs "
                           "(maßgebender Modus)\n",
                           P);
        print_prying_formula(file, t);
    }
    return true;
}

// ECCS angle cleats (or a tee) whose combination holds a tension and a shear
// force: no tying force, the bolts carry both at once.
static bool eccs_cleats_with_shear(const GelenkanschlModel &m, const GelenkanschlResult &r, int s)
{
    return (m.kind == GELENKANSCHL_CLEATS_BOLTED || m.kind == GELENKANSCHL_CLEATS_WELDED) &&
           eccs_tension_with_shear(m, r, s);
}

// U_t of the cleats' bolts at the main beam under N with V, into
// u_bolt_tension: F_t,Ed = k_Q·N_Ed / n_t with the prying k_Q of the legs'
// T-stub in its governing mode and method and the n_t bolts it counts,
// F_t,Rd with γ_M2 (the side verification of this combination left both in
// the side's first tension record). False (U_t 0, u_shear_tension -1, a red
// line) when the resistance or the prying is not known.
static bool cleat_bolt_tension(const GelenkanschlModel &m, GelenkanschlResult *r, int s, FILE *file, int level)
{
    const GelenkanschlTension &t = m.side[s].ht_tension[0];
    const double nt = r->n_ed[s];
    r->u_bolt_tension[s] = 0.0;
    if (!(t.bolts > 0 && t.f_t_rd > 0.001 && t.prying >= 1.0 && std::isfinite(t.f_t_rd) &&
          std::isfinite(t.prying))) {
        return shear_tension_unknown(r, s, file, level, "Schrauben (HT) mit Zug");
    }
    const double f_t_ed = t.prying * nt / t.bolts;
    r->u_bolt_tension[s] = Round_Utilisation(f_t_ed / t.f_t_rd);
    if (file && level > 0) {
        const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
        const int dt = Get_OLI_Numerator_Decimals(f_t_ed * 0.001, printed_kn(t.f_t_rd, 2), r->u_bolt_tension[s], 3, 1, 5);
        Print_OLI_Text(file,
                       "%sSchrauben (HT) mit Zug: ╬tF╬\\t,Ed╬r = k╬\\Q╬r%sN╬\\Ed╬r/%d = %.3lf%s%.*lf/%d = %.*lf kN,  "
                       "U╬\\t╬r = F╬\\t,Ed╬r/F╬\\t,Rd╬r = %.*lf / %.2lf = %.3lf  (└╬\\M2╬r = %.2lf)\n",
                       P, D, t.bolts, t.prying, D, Gelenkanschl_Load_Decimals(nt * 0.001, 1), nt * 0.001, t.bolts, dt,
                       f_t_ed * 0.001, dt, f_t_ed * 0.001, t.f_t_rd * 0.001, r->u_bolt_tension[s],
                       m.partial_factors.gamma_M2);
        print_prying_formula(file, t);
    }
    return true;
}

// The decimals (1 to 4) of the four numbers of N_Ed/N_Rd and V_Ed/V_Rd with
// which, printed, their root (kind 4) or sum (kind 5) gives u as its line
// prints it ("3.04/585.74 + 41.8/385.5 = 0.114"); 4 when none does. The
// forces print with the decimals they have at least (section_force_decimals).
static int section_force_decimals(double n, int d)
{
    return std::max(d, Gelenkanschl_Load_Decimals(n * 0.001, 1));
}

static int section_ratio_decimals(const GelenkanschlBoltRatio &b, double u)
{
    const int ud = Get_OLI_Utilisation_Decimals(u);
    auto at = [](double v, int d) { return std::round(v * std::pow(10.0, d)) / std::pow(10.0, d); };
    for (int d = 1; d < 4; ++d) {
        const double x = at(b.t_z * 0.001, section_force_decimals(b.t_z, d)) / at(b.f_z * 0.001, d);
        const double y = at(b.t_y * 0.001, section_force_decimals(b.t_y, d)) / at(b.f_y * 0.001, d);
        if (at(b.kind == 4 ? std::sqrt(x * x + y * y) : x + y, ud) == at(u, ud))
            return d;
    }
    return 4;
}

// The numbers of the governing bolt's or section's U under N and V, where no
// line of their checks is printed: T/(n·F_v,Rd) in shear, the resultant of
// T_z/(n·F_b,z,Rd) and T_y/(n·F_b,y,Rd) in bearing (n the legs, left out for
// the web), the resultant or the sum of N_Ed/N_Rd and V_Ed/V_Rd of a net
// section or a block.
static void print_bolt_ratio(FILE *file, const GelenkanschlBoltRatio &b, double u)
{
    const char *X = OLI_Mult_Dot, *V = OLI_Value_Dot;
    // "(2·F)" for the legs of two cleats, "F" alone for one part.
    char n[24] = "", v[24] = "";
    const char *o = b.legs > 1 ? "(" : "", *c = b.legs > 1 ? ")" : "";
    if (b.legs > 1) {
        std::snprintf(n, sizeof n, "%d%s", b.legs, X);
        std::snprintf(v, sizeof v, "%d%s", b.legs, V);
    }
    if (b.kind == 1 && b.f_z > 0.001)
        Print_OLI_Text(file, "T/%s%sF╬\\v,Rd╬r%s = %.2lf/%s%s%.2lf%s = ", o, n, c, b.t_z * 0.001, o, v, b.f_z * 0.001, c);
    else if ((b.kind == 2 || b.kind == 3) && b.f_z > 0.001 && b.f_y > 0.001)
        Print_OLI_Text(file,
                       "((T╬\\z╬r/%s%sF╬\\b,z,Rd╬r%s)² + (T╬\\y╬r/%s%sF╬\\b,y,Rd╬r%s)²)╬/1/2╬r = ((%.2lf/%s%s%.2lf%s)² + "
                       "(%.2lf/%s%s%.2lf%s)²)╬/1/2╬r = ",
                       o, n, c, o, n, c, b.t_z * 0.001, o, v, b.f_z * 0.001, c, b.t_y * 0.001, o, v, b.f_y * 0.001, c);
    else if (b.kind == 4 && b.f_z > 0.001 && b.f_y > 0.001) {
        const int d = section_ratio_decimals(b, u);
        Print_OLI_Text(
            file, "((N╬\\Ed╬r/N╬\\Rd╬r)² + (V╬\\Ed╬r/V╬\\Rd╬r)²)╬/1/2╬r = ((%.*lf/%.*lf)² + (%.*lf/%.*lf)²)╬/1/2╬r = ",
            section_force_decimals(b.t_z, d), b.t_z * 0.001, d, b.f_z * 0.001, section_force_decimals(b.t_y, d),
            b.t_y * 0.001, d, b.f_y * 0.001);
    } else if (b.kind == 5 && b.f_z > 0.001 && b.f_y > 0.001) {
        const int d = section_ratio_decimals(b, u);
        Print_OLI_Text(file, "N╬\\Ed╬r/N╬\\Rd╬r + V╬\\Ed╬r/V╬\\Rd╬r = %.*lf/%.*lf + %.*lf/%.*lf = ",
                       section_force_decimals(b.t_z, d), b.t_z * 0.001, d, b.f_z * 0.001,
                       section_force_decimals(b.t_y, d), b.t_y * 0.001, d, b.f_y * 0.001);
    }
}

// The secondary beam's bolts, net sections and blocks under N and V together
// (ECCS cleats); a U of 0 is a check that was not made (none of the sections
// carries both).
static void print_cleat_bolts_n_and_v(const GelenkanschlResult &r, int s, FILE *file, int level)
{
    const struct {
        double u;
        const char *name;
    } checks[] = {{r.u_nt_bolts[s], "Schrauben (NT) mit N und V"},
                  {r.u_nt_sections[s], "Nettoquerschnitte und Blockversagen (NT) mit N und V"}};
    for (const auto &c : checks) {
        if (!(c.u > 0.001 || c.u < -0.1))
            continue;
        // Named at every level: a bare "max U" would not say what it is.
        Print_OLI_Text(file, "%s%s: %smax U = ", OLI_Line_Prefix, c.name, level > 0 ? "╬t" : "");
        if (level == 0)
            print_bolt_ratio(file, &c == &checks[0] ? r.nt_bolt_ratio[s] : r.nt_section_ratio[s], c.u);
        Print_OLI_Text(file, "%s\n", verdict(c.u).c_str());
    }
}

static void check_side_forces(GelenkanschlRecord *w, GelenkanschlResult *r, int s, FILE *file, int level)
{
    const GelenkanschlModel &m = w->model;
    if (file && both_sides(m))
        Print_Gelenkanschl_Side_Header(file, s, level > 1);
    const bool n_with_v = eccs_normal_with_shear(m, *r, s);
    if (file && m.kind == GELENKANSCHL_END_PLATE && m.eccs_design && r->n_ed[s] > 0.01)
        print_tension_factors(file, m, n_with_v);
    if (std::fabs(r->vz_ed[s]) > 0.01) {
        const double u = utilisation(r->vz_ed[s], r->min_v_rd[s]);
        Update_Gelenkanschl_Utilisation(&r->u_shear[s], u);
        if (file)
            print_force_check(file, level, "V", r->vz_ed[s], r->min_v_rd[s], u,
                              (r->result_flags & Gelenkanschl_V_Quotient_Flag(s)) != 0 ? &m : nullptr, r, s);
    }
    if (std::fabs(r->n_ed[s]) > 0.01) {
        const double u = utilisation(r->n_ed[s], r->min_n_rd[s]);
        Update_Gelenkanschl_Utilisation(&r->u_normal[s], u);
        // Cleats under N with V: min N_Rd is not that of a tying force (the
        // one "Minimale Tragfähigkeit" gives at V = 0): its factor is said.
        if (file && eccs_cleats_with_shear(m, *r, s))
            Print_OLI_Text(file, "%sN mit V (kein Zuganker): └╬\\M2╬r = %.2lf\n", OLI_Line_Prefix,
                           m.partial_factors.gamma_M2);
        if (file)
            print_force_check(file, level, "N", r->n_ed[s], r->min_n_rd[s], u);
    }
    if (m.kind == GELENKANSCHL_END_PLATE && m.eccs_design && std::fabs(r->vz_ed[s]) > 0.01 &&
        std::fabs(r->n_ed[s]) > 0.01)
        check_web_under_n_and_v(m, r, s, file, level);
    if (n_with_v)
        (void)eccs_bolt_utilisations(m, r, s, file, level);
    const bool cleats_with_v = eccs_cleats_with_shear(m, *r, s);
    if (cleats_with_v) {
        if (file)
            print_cleat_bolts_n_and_v(*r, s, file, level);
        (void)cleat_bolt_tension(m, r, s, file, level);
    }
    const double uv = r->u_bolt_shear[s], ut = r->u_bolt_tension[s];
    if (uv > 0.001 && ut > 0.001) {
        const double u = round_band(uv + ut * 0.7142857142857143);
        Update_Gelenkanschl_Utilisation(&r->u_shear_tension[s], u);
        if (file) {
            // named at every level (the lowest prints no lines before it)
            Print_OLI_Text(file, "%sAbscheren mit Zug: %s", OLI_Line_Prefix, level > 0 ? "╬t" : "");
            Print_OLI_Text(file, "U╬\\v╬r + U╬\\t╬r/1.4 = ");
            // The lowest level prints no line of the bolts: the two numbers of
            // each ratio, F_v,Ed/F_v,Rd and F_t,Ed/F_t,Rd, stand here.
            const double f_v = m.side[s].f_v_rd_ht;
            const double f_t = m.side[s].ht_tension[n_with_v ? 1 : 0].f_t_rd;
            if (level == 0 && f_v > 0.001 && f_t > 0.001 && std::isfinite(f_v) && std::isfinite(f_t))
                Print_OLI_Text(file, "%.2lf/%.2lf + %.2lf/%.2lf/1.4 = ", uv * f_v * 0.001, f_v * 0.001,
                               ut * f_t * 0.001, f_t * 0.001);
            // the terms with the digits that give the printed sum
            const int d = Get_Gelenkanschl_Term_Decimals(uv, ut, u, [](double x, double y) { return x + y / 1.4; });
            Print_OLI_Text(file, "%.*lf + %.*lf/1.4", d, uv, d, ut);
            Print_OLI_Text(file, " = %s\n", verdict(u).c_str());
        }
    }
    if (file && level > 0)
        Add_OLI_Space_Before(0.3);
    Update_Gelenkanschl_Utilisation(&r->u_side[s], r->u_shear[s]);
    Update_Gelenkanschl_Utilisation(&r->u_side[s], r->u_normal[s]);
    Update_Gelenkanschl_Utilisation(&r->u_side[s], r->u_shear_tension[s]);
    Update_Gelenkanschl_Utilisation(&r->u_side[s], r->u_nt_bolts[s]);
    Update_Gelenkanschl_Utilisation(&r->u_side[s], r->u_nt_sections[s]);
}

CheckResult Check_Connection_Resistance(GelenkanschlResult *result, FILE *file, int level)
{
    GelenkanschlRecord *w = Get_Gelenkanschl_Work();
    if (!result || !w)
        return CHECK_FAILED;
    GelenkanschlModel &m = w->model;
    const int kind = m.kind;
    if (kind == GELENKANSCHL_END_PLATE && m.eccs_design) {
        // The capacities of the sides were worked out before the combinations:
        // a tension with a shear force is not a tying force.
        for (int s = 0; s < 2; ++s) {
            result->min_v_rd[s] = m.side[s].v_rd_ht;
            Set_Gelenkanschl_V_Quotient(result, s, m.side[s].v_rd_ht_quotient != 0);
            result->min_n_rd[s] =
                eccs_normal_with_shear(m, *result, s) ? m.side[s].ht_tension[1].n_rd : m.side[s].n_rd_ht;
            result->t_req[s] = m.side[s].t_req;
        }
    } else if (kind == GELENKANSCHL_CLEATS_WELDED || kind == GELENKANSCHL_CLEATS_BOLTED ||
               kind == GELENKANSCHL_END_PLATE || kind == GELENKANSCHL_FIN_PLATE) {
        // The per-bolt bearing of this combination only: an unloaded side
        // leaves its bolts at 0 for the two-sided check.
        for (GelenkanschlSide &sd : m.side)
            for (int i = 0; i < GELENKANSCHL_BEARING_BOLTS; ++i)
                sd.bolt_bearing_y[i] = sd.bolt_bearing_z[i] = 0.0;
        if (!verify_sides(w, result, file, level))
            return CHECK_FAILED;
    } else {
        return CHECK_PASSED;
    }

    if (!w->check_loads) {
        for (int s = 0; s < 2; ++s)
            result->u_shear[s] = result->u_normal[s] = result->u_shear_tension[s] = result->u_nt_bolts[s] =
                result->u_nt_sections[s] = 0.0;
        return CHECK_PASSED;
    }
    if (file) {
        End_OLI_Para(file);
        OLI_reserveSpaceCM(file, 3.0f);
        Write_OLI_Heading(file, Gelenkanschl_Heading_Level, "Nachweis der Verbindung");
        Add_OLI_Space_Before(0.3);
        const double stop = m.weld_method ? 17.0 : 14.0;
        Set_OLI_Tab_Stops(2, nullptr, &stop, 1);
    }
    for (int s = 1; s >= 0; --s) {
        if (!m.side[s].present || side_unloaded(*result, s) || !w->loads_verified)
            continue;
        check_side_forces(w, result, s, file, level);
    }
    if (both_sides(m))
        Print_Two_Sided_HT_Bearing(file, level, Check_Two_Sided_HT_Bearing(w, result));
    if (file && level == 0)
        Add_OLI_Space_Before(0.3);
    return CHECK_PASSED;
}

CheckResult Check_DIN18800_Stub(GelenkanschlRecord *record, GelenkanschlResult *result, FILE *file)
{
    if (record && result)
        for (int s = 0; s < 2; ++s)
            if (record->model.side[s].present)
                result->u_side[s] = -1.0;
    if (file) {
        End_OLI_Para(file);
        Print_OLI_Red_Note(file, "Die Tragfähigkeit des Anschlusses wird nach DIN 18800 nicht nachgewiesen");
        Add_OLI_Space_Before(0.3);
    }
    return CHECK_FAILED;
}
