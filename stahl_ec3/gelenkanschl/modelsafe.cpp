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

// The check a_w >= erf a_w - 0.1 of a given throat; failed also when the
// required throat cannot be formed.
WeldThroatCheck work_out_throat(double a_w, double erf)
{
    WeldThroatCheck k;
    k.a_w = a_w;
    k.erf = erf;
    k.known = std::isfinite(erf) && std::isfinite(a_w);
    if (!k.known)
        return k;
    k.ok = a_w >= erf - TOL_GEOMETRY;
    k.shown = Round_Up_To_Decimals(erf, 2); // a requirement: rounded up
    return k;
}

// The throat check's line with the formula text of the plate.
void print_throat(FILE *file, int details, const WeldThroatCheck &k, const char *formula)
{
    if (!k.known) {
        print_not_shown(file, "erf a╬\\w╬r");
        return;
    }
    if (!file || !(details || !k.ok))
        return;
    // Both throats with the same digits, the required one rounded up, the
    // sign true of them; a throat below the required one passes only within
    // the tolerance, and says so.
    const bool below = Get_OLI_Printed_Relation(k.a_w, 2, k.shown, 2) == '<';
    Print_OLI_Text(file, "%sa╬\\w╬r = %.2lf mm %s erf a╬\\w╬r = %s = %.2lf mm", OLI_Line_Prefix, k.a_w,
                   Get_OLI_Printed_Sign_Ge(k.a_w, 2, k.shown, 2), formula, k.shown);
    if (below && k.ok)
        Print_OLI_Text(file, " (Toleranz %.1lf mm)", TOL_GEOMETRY);
    Print_OLI_Text(file, "  %s", k.ok ? Get_OLI_Ok() : Get_OLI_Alert());
    if (details)
        Print_OLI_Text(file, "  (s. EC 3-1-8, 4.9(6))");
    Print_OLI_Text(file, "\n");
}

// A plate of the given length along the web keeps within the web depth d_w
// of the secondary beam (0.1 mm of tolerance); not ok also when the lengths
// cannot be judged.
WebDepthCheck work_out_web_depth(double length, double d_w)
{
    WebDepthCheck k;
    k.length = length;
    k.d_w = d_w;
    k.known = std::isfinite(length) && std::isfinite(d_w) && positive(length);
    k.ok = k.known && length <= d_w + TOL_GEOMETRY;
    return k;
}

void print_web_depth(FILE *file, int details, const char *symbol, const WebDepthCheck &k)
{
    if (!k.known)
        print_not_shown(file, symbol);
    else if (file && (details || !k.ok))
        Print_OLI_Text(file, "%s%s = %.1lf mm %s d╬\\w╬r = %.1lf mm  %s\n", OLI_Line_Prefix, symbol, k.length,
                       Get_Sign_Le_Plain((float)k.length, (float)k.d_w), k.d_w, k.ok ? Get_OLI_Ok() : Get_OLI_Alert());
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

// The common end of both model checks: the failure line under the ECCS
// rules and the space after the section.
void print_end(FILE *file, bool failed, bool eccs)
{
    if (failed && eccs)
        print_failure(file);
    if (file)
        Add_OLI_Space_Before(0.3);
}

// The verdict of a model check: the ECCS conditions can be waived by the user.
CheckResult verdict(bool failed, int eccs_design, int ignore_eccs_conditions)
{
    if (eccs_design && ignore_eccs_conditions)
        return CHECK_PASSED;
    return Fail_If(failed);
}

// The ductility limit 2.8·(f_y/f_ub)^1/2 of d/t; NaN when it cannot be formed.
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
// main-beam part (B); fails when the side fails.
DuctilityCheck work_out_ductility(const ModelSafetyHTValues *v)
{
    DuctilityCheck k;
    k.t_ht = v->t_ht;
    k.flange_support = v->flange_support != 0;
    k.L_p = ductility_limit(v->f_y_p, v->f_ub);
    k.L_ht = ductility_limit(v->f_y_ht, v->f_ub);
    k.a_known = positive(v->d) && positive(v->t_p) && std::isfinite(k.L_p);
    k.b_known = positive(v->d) && positive(v->t_ht) && std::isfinite(k.L_ht);
    k.r_p = k.a_known ? v->d / v->t_p : 0.0;
    k.r_ht = k.b_known ? v->d / v->t_ht : 0.0;
    k.min_t = std::min(v->t_p, v->t_ht);
    k.max_erf_t = v->d / k.L_p;
    k.a_ok = k.a_known && k.r_p >= k.L_p - 0.001;
    k.b_ok = k.b_known && k.r_ht >= k.L_ht - TOL_GEOMETRY;
    k.one_sided_only = !v->flange_support && v->both_sides;
    // A web that is not given is bounded, not checked: the least web the
    // connection needs must keep below d/L.
    k.bound = k.a_known && k.b_known ? Calc_Model_Safety_Web_Bound(v) : -1.0;
    k.bounded = k.bound >= 0.0;
    if (k.bounded)
        k.b_ok = v->t_ht <= k.bound;
    // Values that cannot be judged show nothing about the ductility.
    k.fails = !k.a_known || !k.b_known || (!k.a_ok && (!k.b_ok || k.flange_support || k.one_sided_only));
    return k;
}

void print_ductility(FILE *file, int details, const DuctilityCheck &k)
{
    const char *D = OLI_Line_Prefix;
    // Where the main-beam web may stand in for the plate, the reader is told
    // that either line suffices (a web line "ok" with its thickness still
    // to be shown is no second demand).
    if (file && k.a_known && k.b_known && (details || !k.a_ok || !k.b_ok) && !k.flange_support && !k.one_sided_only)
        Print_OLI_Text(file, "%sDuktilität (eine der beiden Bedingungen genügt):\n", D);

    if (!k.a_known)
        print_not_shown(file, "d/t╬\\p╬r");
    else if (file && (details || !k.a_ok)) {
        Print_OLI_Text(file, "%sd/t╬\\p╬r = %.3lf %s 2.8%s(f╬\\y,p╬r/f╬\\ub╬r)╬/1/2╬r = %.3lf  %s", D, k.r_p,
                       Get_Sign_Ge_Plain((float)k.r_p, (float)k.L_p), OLI_Mult_Dot, k.L_p,
                       k.a_ok ? Get_OLI_Ok() : Get_OLI_Alert_Blue());
        // The web that may stand in for the plate, as a demand on the main beam.
        if (k.bounded && k.b_ok)
            Print_OLI_Text(file, "╬r  ê  max t╬\\w,HT╬r = d/(2.8%s(f╬\\y,w╬r/f╬\\ub╬r)╬/1/2╬r) = %s  %s", OLI_Mult_Dot,
                           Format_Web_Bound(k.bound).c_str(), Get_OLI_Alert_Violet());
        Print_OLI_Text(file, "\n");
    }
    if (!k.a_ok && k.one_sided_only && file)
        Print_OLI_Text(file, "%sAnschluss nur einseitig möglich  %s\n", D, Get_OLI_Alert());
    const char *part = k.flange_support ? "f" : "w";
    if (!k.b_known)
        print_not_shown(file, k.flange_support ? "d/t╬\\f╬r" : "d/t╬\\w╬r");
    else if (file && (details || !k.b_ok))
        Print_OLI_Text(file, "%sd/t╬\\%s╬r = %.3lf %s 2.8%s(f╬\\y,%s╬r/f╬\\ub╬r)╬/1/2╬r = %.3lf  %s\n", D, part,
                       k.r_ht, Get_Sign_Ge_Plain((float)k.r_ht, (float)k.L_ht), OLI_Mult_Dot, part, k.L_ht,
                       k.b_ok ? Get_OLI_Ok() : Get_OLI_Alert_Blue());
    if (k.fails && file) {
        Print_OLI_Text(file, "%skeine Bedingung erfüllt  %s", D, Get_OLI_Alert());
        if (k.bounded)
            Print_OLI_Text(file, "  ê  erf t╬\\w,HT╬r = %.2lf mm > max t╬\\w,HT╬r = %.2lf mm",
                           Round_Up_To(k.t_ht, 2), Round_Down_To(k.bound, 2));
        else if (!k.one_sided_only && k.a_known && k.b_known)
            Print_OLI_Text(file, "  ê  min t = %.1lf mm > max erf t = %.2lf mm", k.min_t, k.max_erf_t);
        Print_OLI_Text(file, "\n");
    }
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

ModelSafetyHTCheck Calc_Model_Safety_HT(const ModelSafetyHTValues *v)
{
    ModelSafetyHTCheck k;
    if (!v) {
        k.result = CHECK_FAILED;
        return k;
    }
    if (!v->eccs_design && !v->end_plate_weld)
        return k;
    k.applies = true;
    k.eccs = v->eccs_design != 0;
    k.weld = v->end_plate_weld != 0;
    k.required_thickness_mode = v->required_thickness_mode != 0;
    bool failed = false;

    if (k.eccs) {
        // The end plate keeps out of the flanges of the secondary beam.
        k.plate = work_out_web_depth(v->l_p, v->d_w);
        failed |= !k.plate.ok && !v->required_thickness_mode;
        // The rotation capacity is the user's to ensure.
        k.rotation = v->ue_u > v->e_u + 0.001;
        if (k.rotation)
            k.phi = v->t_p / (v->ue_u - v->e_u);
        k.ductility = work_out_ductility(v);
        failed |= k.ductility.fails;
    }

    if (k.weld) {
        const double erf = required_throat(v->beta_w, v->f_y_w, v->f_u_w, v->gamma_M0, v->gamma_M2, v->t_w);
        if (v->required_thickness_mode) {
            k.erf_known = std::isfinite(erf);
            if (!k.erf_known) {
                failed = true;
            } else {
                k.a_w_required = std::max(erf, MIN_WELD_THROAT);
                k.erf_shown = Round_Up_To_Decimals(erf, 2); // a requirement: rounded up
            }
        } else if (v->a_w > 0.001) {
            k.throat_checked = true;
            k.throat = work_out_throat(v->a_w, erf);
            failed |= !k.throat.ok;
        }
    }
    k.failed = failed;
    k.result = verdict(failed, v->eccs_design, v->ignore_eccs_conditions);
    return k;
}

void Print_Model_Safety_HT(FILE *file, int details, const ModelSafetyHTCheck &k)
{
    if (!file || !k.applies)
        return;
    const char *D = OLI_Line_Prefix;
    print_heading(file, details, "HT");
    if (k.eccs) {
        print_web_depth(file, details, "l╬\\p╬r", k.plate);
        if (details && k.rotation) {
            Print_OLI_Text(file,
                           "%sEine ausreichende Rotationskapazität ist zu gewährleisten  ê  Þ╬\\vorh╬r = "
                           "t╬\\p╬r/(ü╬\\u╬r - e╬\\u╬r) = %.3lf ‗ Þ╬\\erf╬r  %s\n",
                           D, k.phi, Get_OLI_Alert_Violet());
            print_rotation_symbols(file);
        }
        print_ductility(file, details, k.ductility);
    }
    if (k.weld) {
        char text[200];
        std::snprintf(text, sizeof text, "╗╬\\w╬r/2╬/1/2╬r%sf╬\\y╬r/f╬\\u╬r%s└╬\\M2╬r/└╬\\M0╬r%st╬\\w╬r",
                      OLI_Mult_Dot, OLI_Mult_Dot, OLI_Mult_Dot);
        if (k.required_thickness_mode) {
            if (!k.erf_known) {
                print_not_shown(file, "erf a╬\\w╬r");
            } else {
                Print_OLI_Text(file, "%serf a╬\\w╬r = %s = %.2lf mm", D, text, k.erf_shown);
                if (Get_OLI_Printed_Relation(k.erf_shown, 2, MIN_WELD_THROAT, 0) == '<')
                    Print_OLI_Text(file, " < 3 mm  ê  erf a╬\\w╬r = 3 mm");
                Print_OLI_Text(file, "\n");
            }
        } else if (k.throat_checked) {
            print_throat(file, details, k.throat, text);
        }
    }
    print_end(file, k.failed, k.eccs);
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

ModelSafetyNTCheck Calc_Model_Safety_NT(const ModelSafetyNTValues *v)
{
    ModelSafetyNTCheck k;
    if (!v) {
        k.result = CHECK_FAILED;
        return k;
    }
    if (!v->eccs_design && !v->fin_plate_weld)
        return k;
    k.applies = true;
    k.eccs = v->eccs_design != 0;
    bool failed = false;

    if (k.eccs) {
        // The plate keeps out of the flanges of the secondary beam.
        k.plate = work_out_web_depth(v->b_F, v->d_w);
        failed |= !k.plate.ok;
        // The rotation capacity is the user's to ensure.
        k.z = Calc_Fin_Plate_Lever_Arm(v->l_F, v->e_x0, v->n_x, v->p_x);
        k.phi = Calc_Fin_Plate_Rotation(k.z, v->s, v->b_F, v->ue_u, v->e_u, &k.z_lim);
    }

    if (v->fin_plate_weld && v->a_w > 0.001) {
        k.throat_checked = true;
        const double erf = required_throat(v->beta_w, v->f_y_F, v->f_u_F, v->gamma_M0, v->gamma_M2, v->t_F);
        k.throat = work_out_throat(v->a_w, erf);
        failed |= !k.throat.ok;
    }
    k.failed = failed;
    k.result = verdict(failed, v->eccs_design, v->ignore_eccs_conditions);
    return k;
}

namespace {

// The fin plate's rotation capacity, a demand on the user.
void print_fin_rotation(FILE *file, const ModelSafetyNTCheck &k)
{
    const char *D = OLI_Line_Prefix;
    Print_OLI_Text(file,
                   "%sHebelarm z = %.1lf mm,  z╬\\lim╬r = ((z-s)² + (b╬\\F╬r/2+(ü╬\\u╬r-e╬\\u╬r))²)╬/1/2╬r = "
                   "%.1lf mm\n",
                   D, k.z, k.z_lim);
    if (!std::isfinite(k.phi)) {
        Print_OLI_Text(file, "%sRotationskapazität Þ╬\\vorh╬r", D);
        (void)Print_OLI_Red_Note(file, " nicht ermittelbar");
    } else if (k.phi >= NOT_LIMITED) {
        // with its reason: beyond z_lim the beam turns without touching the
        // main beam
        Print_OLI_Text(file,
                       "%sRotationskapazität Þ╬\\vorh╬r = ý  (z = %.1lf mm > z╬\\lim╬r = %.1lf mm: der "
                       "Nebenträger stößt bei keiner Verdrehung an den Hauptträger)\n",
                       D, k.z, k.z_lim);
    } else {
        Print_OLI_Text(file,
                       "%sRotationskapazität Þ╬\\vorh╬r = arcsin(z/z╬\\lim╬r) - "
                       "arctan((z-s)/(b╬\\F╬r/2+(ü╬\\u╬r-e╬\\u╬r))) = %.3lf\n",
                       D, k.phi);
        Print_OLI_Text(file,
                       "%sEine ausreichende Rotationskapazität ist zu gewährleisten  ê  Þ╬\\vorh╬r = %.3lf ‗ "
                       "Þ╬\\erf╬r  %s\n",
                       D, k.phi, Get_OLI_Alert_Violet());
        print_rotation_symbols(file);
    }
}

} // namespace

void Print_Model_Safety_NT(FILE *file, int details, const ModelSafetyNTCheck &k)
{
    if (!file || !k.applies)
        return;
    print_heading(file, details, "NT");
    if (k.eccs) {
        print_web_depth(file, details, "b╬\\F╬r", k.plate);
        if (details)
            print_fin_rotation(file, k);
    }
    if (k.throat_checked) {
        char text[200];
        std::snprintf(text, sizeof text, "╗╬\\w╬r/2╬/1/2╬r%sf╬\\yF╬r/f╬\\uF╬r%s└╬\\M2╬r/└╬\\M0╬r%st╬\\F╬r",
                      OLI_Mult_Dot, OLI_Mult_Dot, OLI_Mult_Dot);
        print_throat(file, details, k.throat, text);
    }
    print_end(file, k.failed, k.eccs);
}
