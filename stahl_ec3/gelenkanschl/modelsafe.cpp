// Safety of the model of a hinged connection: free of the stiff regions,
// rotation, ductility and welds stronger than the plates.
#include "stahl_ec3/gelenkanschl/modelsafe.h"

#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "itools/ubro/ubrosafe.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr double NOT_LIMITED = 1e20;
constexpr double TOL_GEOMETRY = 0.1;    // mm
constexpr double MIN_WELD_THROAT = 3.0; // mm
constexpr double INV_SQRT2 = 0.7071067811865475;

// A value the rules can work with: finite and above 0.
bool positive(double x)
{
    return std::isfinite(x) && x > 0.0;
}

// The red line of a condition that cannot be judged.
void print_not_shown(FILE *file, const char *what)
{
    if (file)
        (void)Print_OLI_Red_Note(file, Format_Static_Text("%s nicht ermittelbar", what));
}

// The throat a fillet weld needs to be stronger than the plate of thickness t
// it joins: β_w/√2 · f_y/f_u · γM2/γM0 · t; NaN when a value is not positive.
double required_throat(double beta_w, double fy, double fu, double gamma_M0, double gamma_M2, double t)
{
    if (!positive(beta_w) || !positive(fy) || !positive(fu) || !positive(gamma_M0) || !positive(gamma_M2) ||
        !positive(t))
        return NAN;
    return beta_w * INV_SQRT2 * fy / fu * gamma_M2 / gamma_M0 * t;
}

// The check a_w >= erf a_w - 0.1 of a given throat, printed with the formula
// text of the plate; failed also when the required throat cannot be formed.
bool weld_throat_fails(FILE *file, int details, double a_w, double erf, const char *formula)
{
    if (!std::isfinite(erf) || !std::isfinite(a_w)) {
        print_not_shown(file, "erf a╬\\w╬r");
        return true;
    }
    bool ok = a_w >= erf - TOL_GEOMETRY;
    if (file && (details || !ok)) {
        // Both throats with the same digits, the required one rounded up,
        // the sign true of them; a throat below the required one passes only
        // within the tolerance, and says so.
        const double shown = Round_Up_To_Decimals(erf, 2);
        const bool below = Get_OLI_Printed_Relation(a_w, 2, shown, 2) == '<';
        Print_OLI_Text(file, "%sa╬\\w╬r = %.2lf mm %s erf a╬\\w╬r = %s = %.2lf mm", OLI_Line_Prefix, a_w,
                       Get_OLI_Printed_Sign_Ge(a_w, 2, shown, 2), formula, shown);
        if (below && ok)
            Print_OLI_Text(file, " (Toleranz %.1lf mm)", TOL_GEOMETRY);
        Print_OLI_Text(file, "  %s", ok ? Get_OLI_Ok() : Get_OLI_Alert());
        if (details)
            Print_OLI_Text(file, "  (s. EC 3-1-8, 4.9(6))");
        Print_OLI_Text(file, "\n");
    }
    return !ok;
}

// A plate of the given length along the web keeps within the web depth d_w
// of the secondary beam (0.1 mm of tolerance); false also when the lengths
// cannot be judged.
bool within_web_depth(FILE *file, int details, const char *symbol, double length, double d_w)
{
    if (!std::isfinite(length) || !std::isfinite(d_w) || !positive(length)) {
        print_not_shown(file, symbol);
        return false;
    }
    bool ok = length <= d_w + TOL_GEOMETRY;
    if (file && (details || !ok))
        Print_OLI_Text(file, "%s%s = %.1lf mm %s d╬\\w╬r = %.1lf mm  %s\n", OLI_Line_Prefix, symbol, length,
                       Get_Sign_Le_Plain((float)length, (float)d_w), d_w, ok ? Get_OLI_Ok() : Get_OLI_Alert());
    return ok;
}

void print_heading(FILE *file, int details, const char *where)
{
    if (file && details)
        Print_OLI_Text(file, "%s╬uSicherheit der Modellbildung (%s)╬r\n", OLI_Line_Prefix, where);
}

void print_failure(FILE *file)
{
    if (file)
        Print_OLI_Text(file, "%s%sSicherheit nicht gewährleistet !!%s\n", OLI_Line_Prefix, Get_OLI_Red(),
                       Get_OLI_Color_Reset());
}

// The ductility limit 2.8·(f_y/f_ub)^1/2 of d/t; NaN when it cannot be formed.
// The common end of both model checks: the failure line under the ECCS
// rules, the space after the section, and the verdict (the ECCS conditions
// can be waived by the user).
CheckResult finish_check(FILE *file, bool failed, int eccs_design, int ignore_eccs_conditions)
{
    if (failed && eccs_design)
        print_failure(file);
    if (file)
        Add_OLI_Space_Before(0.3);
    if (eccs_design && ignore_eccs_conditions)
        return CHECK_PASSED;
    return Fail_If(failed);
}

double ductility_limit(double fy, double fub)
{
    return positive(fy) && positive(fub) ? 2.8 * std::sqrt(fy / fub) : NAN;
}

// x rounded down or up to the decimals (the digits a bound or a demand is
// printed with); a hair of rounding noise does not move it a digit.
double Round_Down_To(double x, int decimals)
{
    const double k = std::pow(10.0, decimals);
    return std::floor(x * k + 1e-9) / k;
}

double Round_Up_To(double x, int decimals)
{
    const double k = std::pow(10.0, decimals);
    return std::ceil(x * k - 1e-9) / k;
}

// Ductility of the bolts at the main beam against the end plate (A) and the
// main-beam part (B); true when the side fails.
bool ductility_fails(const ModelSafetyHTValues *v, FILE *file, int details)
{
    const char *D = OLI_Line_Prefix;
    double L_p = ductility_limit(v->f_y_p, v->f_ub);
    double L_ht = ductility_limit(v->f_y_ht, v->f_ub);
    bool a_known = positive(v->d) && positive(v->t_p) && std::isfinite(L_p);
    bool b_known = positive(v->d) && positive(v->t_ht) && std::isfinite(L_ht);
    double r_p = a_known ? v->d / v->t_p : 0.0;
    double r_ht = b_known ? v->d / v->t_ht : 0.0;
    bool a_ok = a_known && r_p >= L_p - 0.001;
    bool b_ok = b_known && r_ht >= L_ht - TOL_GEOMETRY;
    bool one_sided_only = !v->flange_support && v->both_sides;
    // A web that is not given is bounded, not checked: the least web the
    // connection needs must keep below d/L.
    const double bound = a_known && b_known ? Calc_Model_Safety_Web_Bound(v) : -1.0;
    const bool bounded = bound >= 0.0;
    if (bounded)
        b_ok = v->t_ht <= bound;
    // Values that cannot be judged show nothing about the ductility.
    bool fails = !a_known || !b_known || (!a_ok && (!b_ok || v->flange_support || one_sided_only));
    // Where the main-beam web may stand in for the plate, the reader is told
    // that either line suffices (a web line "ok" with its thickness still
    // to be shown is no second demand).
    if (file && a_known && b_known && (details || !a_ok || !b_ok) && !v->flange_support && !one_sided_only)
        Print_OLI_Text(file, "%sDuktilität (eine der beiden Bedingungen genügt):\n", D);

    if (!a_known)
        print_not_shown(file, "d/t╬\\p╬r");
    else if (file && (details || !a_ok)) {
        Print_OLI_Text(file, "%sd/t╬\\p╬r = %.3lf %s 2.8%s(f╬\\y,p╬r/f╬\\ub╬r)╬/1/2╬r = %.3lf  %s", D, r_p,
                       Get_Sign_Ge_Plain((float)r_p, (float)L_p), OLI_Mult_Dot, L_p,
                       a_ok ? Get_OLI_Ok() : Get_OLI_Alert_Blue());
        // The web that may stand in for the plate, as a demand on the main beam.
        if (bounded && b_ok)
            Print_OLI_Text(file, "╬r  ê  max t╬\\w,HT╬r = d/(2.8%s(f╬\\y,w╬r/f╬\\ub╬r)╬/1/2╬r) = %s  %s", OLI_Mult_Dot,
                           Format_Web_Bound(bound).c_str(), Get_OLI_Alert_Violet());
        Print_OLI_Text(file, "\n");
    }
    if (!a_ok && one_sided_only && file)
        Print_OLI_Text(file, "%sAnschluss nur einseitig möglich  %s\n", D, Get_OLI_Alert());
    const char *part = v->flange_support ? "f" : "w";
    if (!b_known)
        print_not_shown(file, v->flange_support ? "d/t╬\\f╬r" : "d/t╬\\w╬r");
    else if (file && (details || !b_ok))
        Print_OLI_Text(file, "%sd/t╬\\%s╬r = %.3lf %s 2.8%s(f╬\\y,%s╬r/f╬\\ub╬r)╬/1/2╬r = %.3lf  %s\n", D, part, r_ht,
                       Get_Sign_Ge_Plain((float)r_ht, (float)L_ht), OLI_Mult_Dot, part, L_ht,
                       b_ok ? Get_OLI_Ok() : Get_OLI_Alert_Blue());
    if (fails && file) {
        Print_OLI_Text(file, "%skeine Bedingung erfüllt  %s", D, Get_OLI_Alert());
        if (bounded)
            Print_OLI_Text(file, "  ê  erf t╬\\w,HT╬r = %.2lf mm > max t╬\\w,HT╬r = %.2lf mm",
                           Round_Up_To(v->t_ht, 2), Round_Down_To(bound, 2));
        else if (!one_sided_only && a_known && b_known)
            Print_OLI_Text(file, "  ê  min t = %.1lf mm > max erf t = %.2lf mm", std::min(v->t_p, v->t_ht), v->d / L_p);
        Print_OLI_Text(file, "\n");
    }
    return fails;
}

// What the rotation demand's symbols stand for, below it (ü_u and t_p are
// in the geometry).
void print_rotation_symbols(FILE *file)
{
    Print_OLI_Text(file,
                   "%sÞ╬\\erf╬r: am Gelenk erforderliche Verdrehung (aus der Tragwerksberechnung),  e╬\\u╬r: Tiefe "
                   "der unteren Ausklinkung (0 ohne Ausklinkung)\n",
                   OLI_Line_Prefix);
}

} // namespace

double Round_Web_Bound_Down(double bound)
{
    return Round_Down_To(bound, 1);
}

std::string Format_Web_Bound(double bound)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.1lf mm (nachzuweisen)", Round_Web_Bound_Down(bound));
    return text;
}

double Calc_Model_Safety_Web_Bound(const ModelSafetyHTValues *v)
{
    if (!v || !v->eccs_design || !v->web_demand || v->flange_support || v->both_sides)
        return -1.0;
    const double L_p = ductility_limit(v->f_y_p, v->f_ub);
    const double L_w = ductility_limit(v->f_y_ht, v->f_ub);
    if (!positive(v->d) || !positive(v->t_p) || !std::isfinite(L_p) || !std::isfinite(L_w))
        return NAN;
    if (v->d / v->t_p >= L_p - 0.001)
        return -1.0; // the plate itself is ductile
    return v->d / L_w;
}

CheckResult Check_Model_Safety_HT_Values(const ModelSafetyHTValues *v, FILE *file, int details, double *a_w_out)
{
    if (!v)
        return CHECK_FAILED;
    if (!v->eccs_design && !v->end_plate_weld)
        return CHECK_PASSED;
    const char *D = OLI_Line_Prefix;
    print_heading(file, details, "HT");
    bool failed = false;

    if (v->eccs_design) {
        // The end plate keeps out of the flanges of the secondary beam.
        failed |= !within_web_depth(file, details, "l╬\\p╬r", v->l_p, v->d_w) && !v->required_thickness_mode;
        // The rotation capacity is the user's to ensure.
        if (file && details && v->ue_u > v->e_u + 0.001) {
            double phi = v->t_p / (v->ue_u - v->e_u);
            Print_OLI_Text(file,
                           "%sEine ausreichende Rotationskapazität ist zu gewährleisten  ê  Þ╬\\vorh╬r = "
                           "t╬\\p╬r/(ü╬\\u╬r - e╬\\u╬r) = %.3lf ‗ Þ╬\\erf╬r  %s\n",
                           D, phi, Get_OLI_Alert_Violet());
            print_rotation_symbols(file);
        }
        failed |= ductility_fails(v, file, details);
    }

    if (v->end_plate_weld) {
        double erf = required_throat(v->beta_w, v->f_y_w, v->f_u_w, v->gamma_M0, v->gamma_M2, v->t_w);
        const char *formula = "╗╬\\w╬r/2╬/1/2╬r%sf╬\\y╬r/f╬\\u╬r%s└╬\\M2╬r/└╬\\M0╬r%st╬\\w╬r";
        char text[200] = "";
        if (file) // the formula is for the print only
            std::snprintf(text, sizeof text, formula, OLI_Mult_Dot, OLI_Mult_Dot, OLI_Mult_Dot);
        if (v->required_thickness_mode) {
            if (!std::isfinite(erf)) {
                print_not_shown(file, "erf a╬\\w╬r");
                failed = true;
            } else {
                if (a_w_out)
                    *a_w_out = std::max(erf, MIN_WELD_THROAT);
                if (file) {
                    const double shown = Round_Up_To_Decimals(erf, 2); // a requirement: rounded up
                    Print_OLI_Text(file, "%serf a╬\\w╬r = %s = %.2lf mm", D, text, shown);
                    if (Get_OLI_Printed_Relation(shown, 2, MIN_WELD_THROAT, 0) == '<')
                        Print_OLI_Text(file, " < 3 mm  ê  erf a╬\\w╬r = 3 mm");
                    Print_OLI_Text(file, "\n");
                }
            }
        } else if (v->a_w > 0.001) {
            failed |= weld_throat_fails(file, details, v->a_w, erf, text);
        }
    }

    return finish_check(file, failed, v->eccs_design, v->ignore_eccs_conditions);
}

double Calc_Fin_Plate_Lever_Arm(double l_F, double e_x0, int n_x, const double *p_x)
{
    double sum = 0.0, offset = 0.0;
    for (int j = 1; j < n_x && p_x; j++) {
        offset += p_x[j - 1];
        sum += offset;
    }
    return l_F - e_x0 - (n_x > 0 ? sum / n_x : 0.0);
}

double Calc_Fin_Plate_Rotation(double z, double s, double b_F, double ue_u, double e_u, double *z_lim)
{
    double c = b_F / 2.0 + (ue_u - e_u);
    double lim = std::sqrt((z - s) * (z - s) + c * c);
    if (z_lim)
        *z_lim = lim;
    if (!std::isfinite(lim) || !(lim > 0.0))
        return NAN;
    if (z > lim)
        return NOT_LIMITED;
    return std::asin(z / lim) - std::atan2(z - s, c);
}

CheckResult Check_Model_Safety_NT_Values(const ModelSafetyNTValues *v, FILE *file, int details)
{
    if (!v)
        return CHECK_FAILED;
    if (!v->eccs_design && !v->fin_plate_weld)
        return CHECK_PASSED;
    const char *D = OLI_Line_Prefix;
    print_heading(file, details, "NT");
    bool failed = false;

    if (v->eccs_design) {
        // The plate keeps out of the flanges of the secondary beam.
        failed |= !within_web_depth(file, details, "b╬\\F╬r", v->b_F, v->d_w);
        // The rotation capacity is the user's to ensure.
        if (file && details) {
            double z = Calc_Fin_Plate_Lever_Arm(v->l_F, v->e_x0, v->n_x, v->p_x);
            double z_lim = 0.0;
            double phi = Calc_Fin_Plate_Rotation(z, v->s, v->b_F, v->ue_u, v->e_u, &z_lim);
            Print_OLI_Text(file,
                           "%sHebelarm z = %.1lf mm,  z╬\\lim╬r = ((z-s)² + (b╬\\F╬r/2+(ü╬\\u╬r-e╬\\u╬r))²)╬/1/2╬r = "
                           "%.1lf mm\n",
                           D, z, z_lim);
            if (!std::isfinite(phi)) {
                Print_OLI_Text(file, "%sRotationskapazität Þ╬\\vorh╬r", D);
                (void)Print_OLI_Red_Note(file, " nicht ermittelbar");
            } else if (phi >= NOT_LIMITED) {
                // with its reason: beyond z_lim the beam turns without
                // touching the main beam
                Print_OLI_Text(file,
                               "%sRotationskapazität Þ╬\\vorh╬r = ý  (z = %.1lf mm > z╬\\lim╬r = %.1lf mm: der "
                               "Nebenträger stößt bei keiner Verdrehung an den Hauptträger)\n",
                               D, z, z_lim);
            } else {
                Print_OLI_Text(file,
                               "%sRotationskapazität Þ╬\\vorh╬r = arcsin(z/z╬\\lim╬r) - "
                               "arctan((z-s)/(b╬\\F╬r/2+(ü╬\\u╬r-e╬\\u╬r))) = %.3lf\n",
                               D, phi);
                Print_OLI_Text(file,
                               "%sEine ausreichende Rotationskapazität ist zu gewährleisten  ê  Þ╬\\vorh╬r = %.3lf ‗ "
                               "Þ╬\\erf╬r  %s\n",
                               D, phi, Get_OLI_Alert_Violet());
                print_rotation_symbols(file);
            }
        }
    }

    if (v->fin_plate_weld && v->a_w > 0.001) {
        double erf = required_throat(v->beta_w, v->f_y_F, v->f_u_F, v->gamma_M0, v->gamma_M2, v->t_F);
        char text[200] = "";
        if (file) // the formula is for the print only
            std::snprintf(text, sizeof text, "╗╬\\w╬r/2╬/1/2╬r%sf╬\\yF╬r/f╬\\uF╬r%s└╬\\M2╬r/└╬\\M0╬r%st╬\\F╬r",
                          OLI_Mult_Dot, OLI_Mult_Dot, OLI_Mult_Dot);
        failed |= weld_throat_fails(file, details, v->a_w, erf, text);
    }

    return finish_check(file, failed, v->eccs_design, v->ignore_eccs_conditions);
}
