// Plastic cross-section check of a steel profile.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "stahl_ec3/profile/profplas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/consts.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "material/ctools.h"
#include "material/material.h"
#include "material/stprof/stprofdwqb.h"
#include "material/stprof/stprofgeo.h"
#include "material/stprof/stprofval.h"
#include "stahl_ec3/profile/profclass.h"

// Forces below these magnitudes count as 0 (N, Nmm, Nmm²).
static constexpr double CUT_FORCE = 10.0;
// The cuts work twice. The entry function sets a smaller magnitude to 0, and the later steps ask
// for a magnitude strictly above the cut. A force of exactly 10 N therefore survives the entry but
// still does not count as present in the tests that use the cut.
static constexpr double CUT_MOMENT = 100.0;
static constexpr double CUT_BIMOMENT = 1000.0;

static constexpr int LABEL_SIZE = 8;  // "pl,V,N," and its end

// The working values of one call.
struct PlasticWork {
    // Forces and moments are held in N, Nmm and Nmm² and lengths in mm. The prints convert them:
    // 0.001 for kN, 1e-6 for kNm, 1e-9 for kNm². The profile is not const because the section
    // values are recalculated into it during the call.
    SteelProfile *p;
    FILE *file;
    int level;
    double gamma, fy;
    double N, M_y, M_z, V_y, V_z, T_t, M_w, B;
    // These start as the full plastic resistances and are lowered in place by torsion, then shear,
    // then axial force. A step that reads one of them gets whatever the steps before it have left,
    // so the order of the steps is part of the result.
    double N_Rd, M_y_Rd, M_z_Rd, V_y_Rd, V_z_Rd;
    double tau_Rd, W_t, tau_t;
    double rho_y, rho_z;
    // Starts as the profile's area and loses the shear share in reduce_axial_for_shear. A tube
    // keeps the full area here, because its factor 1-rho goes straight into N_Rd.
    double A_red;
    double u;  // running maximum of the individual checks
    // header becomes true once the force line is printed, and a refusal text that belongs below
    // that line tests it. no_moments is settled before a tube's components are folded together and
    // decides whether shear, torsion and axial force get check lines of their own.
    bool header, no_moments;
    bool i_like, rhs, tube, flat;
    // Index texts of the printed resistances. They start as "pl," and gain "T,", "V," or "N," with
    // each reduction applied, so the printed symbol tells which effects the number already
    // contains.
    char lab_N[LABEL_SIZE], lab_Vz[LABEL_SIZE], lab_Vy[LABEL_SIZE], lab_My[LABEL_SIZE], lab_Mz[LABEL_SIZE];
    char lab_A[LABEL_SIZE];
};

static const char *const P = OLI_Line_Prefix;
static const char *const D = OLI_Raised_Dot;

// Three depths of print follow from the level: with a file at level 0 the bare check lines appear,
// from level 1 the headings, resistances and reduced values, and from level 2 (detailed_print) the
// derivations as well.
static bool full_print(const PlasticWork &w)
{
    return w.file && w.level >= 1;
}

static bool detailed_print(const PlasticWork &w)
{
    return w.file && w.level >= 2;
}

static bool n_present(const PlasticWork &w)
{
    return std::fabs(w.N) > CUT_FORCE;
}

// A rho of up to 0.001 counts as no reduction. For a shear force that limit is reached at about
// 0.516 of its resistance, since (0.516/0.5 - 1)² is roughly 0.001.
static bool rho_present(const PlasticWork &w)
{
    return w.rho_y > 0.001 || w.rho_z > 0.001;
}

static void append_label(char *label, const char *mark)
{
    // The mark is written over the old terminator and bounded by what is left of the buffer. The
    // longest label, "pl,V,N,", has seven characters and fills the eight bytes with its end; a
    // further mark would be cut off.
    const size_t n = std::strlen(label);
    std::snprintf(label + n, LABEL_SIZE - n, "%s", mark);
}

// e/r as a utilisation; 1000 for a resistance of at most 0.001.
static double ratio_utilisation(double e, double r)
{
    // The guard also catches a resistance of 0 or below, which the reductions can produce. The
    // large value then fails the check, where a division would give infinity or a negative
    // utilisation.
    return r <= 0.001 ? UTILISATION_UNJUDGED : Round_Utilisation(e / r);
}

static void raise_u(PlasticWork &w, double u)
{
    w.u = std::max(w.u, u);
}

// One check line: the ratio text (given fully formatted), at full print the
// values (may be none), the utilisation with its sign and verdict.
static void check_line(const PlasticWork &w, const char *ratio, const char *values, double u)
{
    if (!w.file)
        return;
    Print_OLI_Text(w.file, "%s%s%s", P, full_print(w) ? "Nachweis: " : "", ratio);
    if (values && full_print(w))
        Print_OLI_Text(w.file, "%s", values);
    Print_OLI_Text(w.file, " = %s╬r\n", Get_OLI_Utilisation_Verdict(u).c_str());
}

// The separator of the next item of a force or resistance line, with the one
// line break before the item break_before (counted from 0).
static const char *item_separator(const PlasticWork &w, int *count, int break_before)
{
    // The call prints the line break itself, so it must be made once per item and before the
    // item's own text. As an argument of the print call it is evaluated first, which gives that
    // order. With break_before 4, items 0 to 3 share the first line and the fifth starts the
    // second without a comma.
    const char *sep = *count == 0 ? "" : ", ";
    if (*count == break_before) {
        Print_OLI_Text(w.file, "\n%s  ", P);
        sep = "";
    }
    ++*count;
    return sep;
}

static void print_header(PlasticWork &w)
{
    if (!full_print(w))
        return;
    Print_OLI_Text(w.file, "%s", P);
    Print_OLI_Text(w.file, "plastischer Spannungsnachweis");
    Print_OLI_Text(w.file, " für  ");
    int n = 0;
    if (std::fabs(w.N) > 0.001)
        Print_OLI_Text(w.file, "%sN╬\\Ed╬r = %.2lf kN", item_separator(w, &n, 4), w.N * 0.001);
    if (std::fabs(w.M_y) > 0.001) {
        // The separator is fetched ahead of the branch so that both wordings share one call; a
        // second call would count the item twice and shift the line break.
        const char *sep = item_separator(w, &n, 4);
        if (w.tube)
            Print_OLI_Text(w.file, "%sM╬\\Ed╬r = %.2lf kNm", sep, w.M_y * 1e-6);
        else
            Print_OLI_Text(w.file, "%sM╬\\%s,Ed╬r = %.2lf kNm", sep, "y", w.M_y * 1e-6);
    }
    if (std::fabs(w.V_z) > 0.001) {
        const char *sep = item_separator(w, &n, 4);
        if (w.tube)
            Print_OLI_Text(w.file, "%sV╬\\Ed╬r = %.2lf kN", sep, w.V_z * 0.001);
        else
            Print_OLI_Text(w.file, "%sV╬\\%s,Ed╬r = %.2lf kN", sep, "z", w.V_z * 0.001);
    }
    if (std::fabs(w.M_z) > 0.001)
        Print_OLI_Text(w.file, "%sM╬\\%s,Ed╬r = %.2lf kNm", item_separator(w, &n, 4), "z", w.M_z * 1e-6);
    if (std::fabs(w.V_y) > 0.001)
        Print_OLI_Text(w.file, "%sV╬\\%s,Ed╬r = %.2lf kN", item_separator(w, &n, 4), "y", w.V_y * 0.001);
    if (std::fabs(w.T_t) > 0.001)
        Print_OLI_Text(w.file, "%sT╬\\t,Ed╬r = %.2lf kNm", item_separator(w, &n, 4), w.T_t * 1e-6);
    if (std::fabs(w.M_w) > 0.001)
        Print_OLI_Text(w.file, "%sM╬\\ð,Ed╬r = %.2lf kNm", item_separator(w, &n, 4), w.M_w * 1e-6);
    if (std::fabs(w.B) > 0.001)
        Print_OLI_Text(w.file, "%sB╬\\Ed╬r = %.2lf kNm²", item_separator(w, &n, 4), w.B * 1e-9);
    Print_OLI_Text(w.file, "\n");
    // Set after the whole line is out. It stays false below full print, where refusals are silent
    // as well.
    w.header = true;
}

static void print_resistances(const PlasticWork &w, double N_pl, double M_pl_y, double M_pl_z, double V_pl_y,
                              double V_pl_z)
{
    // A resistance is listed when its force is present, so the line follows the same selection as
    // the force header. The values are the full plastic ones, before torsion, shear or axial force
    // lowers them.
    if (!full_print(w))
        return;
    Print_OLI_Text(w.file, "%splastische Kenngrößen: ", P);
    int n = 0;
    if (std::fabs(w.N) > 0.001)
        Print_OLI_Text(w.file, "%sN╬\\pl,Rd╬r = A%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN", item_separator(w, &n, 2), D,
                       N_pl * 0.001);
    if (w.tube) {
        if (std::fabs(w.M_y) > 0.001)
            Print_OLI_Text(w.file, "%sM╬\\pl,Rd╬r = W╬\\pl╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm", item_separator(w, &n, 2),
                           D, M_pl_y * 1e-6);
        if (std::fabs(w.V_z) > 0.001)
            Print_OLI_Text(w.file, "%sV╬\\pl,Rd╬r = A╬\\v╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M0╬r) = %.2lf kN",
                           item_separator(w, &n, 2), D, D, V_pl_y * 0.001);
    } else {
        if (std::fabs(w.M_y) > 0.001)
            Print_OLI_Text(w.file, "%sM╬\\pl,y,Rd╬r = W╬\\pl,y╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm",
                           item_separator(w, &n, 2), D, M_pl_y * 1e-6);
        if (std::fabs(w.V_z) > 0.001)
            Print_OLI_Text(w.file, "%sV╬\\pl,z,Rd╬r = A╬\\vz╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M0╬r) = %.2lf kN",
                           item_separator(w, &n, 2), D, D, V_pl_z * 0.001);
    }
    if (std::fabs(w.M_z) > 0.001)
        Print_OLI_Text(w.file, "%sM╬\\pl,z,Rd╬r = W╬\\pl,z╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm", item_separator(w, &n, 2),
                       D, M_pl_z * 1e-6);
    if (std::fabs(w.V_y) > 0.001)
        Print_OLI_Text(w.file, "%sV╬\\pl,y,Rd╬r = A╬\\vy╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M0╬r) = %.2lf kN",
                       item_separator(w, &n, 2), D, D, V_pl_y * 0.001);
    Print_OLI_Text(w.file, "\n");
}

// A refusal: its text at full print (only after the header when asked so).
static int refuse(const PlasticWork &w, const char *text, bool after_header)
{
    // The refusals for an unsuitable profile come before any header and pass after_header false;
    // those of the screening steps come below it and pass true. The utilisations are left as they
    // stand, possibly 0, so the caller has to read the return code and not take a 0 for a pass.
    if (full_print(w) && (!after_header || w.header))
        Print_OLI_Text(w.file, "%s%s %s\n", P, text, Get_OLI_Alert());
    return PLASTIC_CHECK_NOT_POSSIBLE;
}

// Input that cannot be judged: every given out fails, a line says why.
static int unjudged(double *const outs[3], FILE *file, const char *text)
{
    // Each given utilisation is set to the failing value, so a caller that looks at the numbers
    // alone also sees a failure. A refusal differs here: it leaves the numbers untouched.
    for (int i = 0; i < 3; i++)
        if (outs[i])
            *outs[i] = UTILISATION_UNJUDGED;
    // Printed at any level, unlike a refusal, which needs full print.
    if (file)
        Print_OLI_Text(file, "%s%s %s\n", P, text, Get_OLI_Alert());
    return PLASTIC_CHECK_NOT_POSSIBLE;
}

static bool profile_judgeable(const SteelProfile &p)
{
    // Run before and after the section values are calculated, because that calculation works on
    // the same profile. The area has to be merely finite here: a profile may arrive without
    // current values, and A > 0 is asked after the calculation.
    const double v[] = {p.h, p.t_w, p.b_fo, p.t_fo, p.b_fu, p.t_fu, p.A, p.A_vy, p.A_vz, p.z_s, p.I_T};
    for (double x : v)
        if (!std::isfinite(x))
            return false;
    // Flange sizes may be 0, since not every shape handled here has flanges; the height and the
    // web or wall thickness may not, as they are divisors and factors in the torsion and shear
    // formulas.
    return p.h > 0.0 && p.t_w > 0.0 && p.b_fo >= 0.0 && p.t_fo >= 0.0 && p.b_fu >= 0.0 && p.t_fu >= 0.0;
}

// ---------------------------------------------------------------- torsion

static double torsion_modulus(const SteelProfile &p, bool tube, bool rhs, bool i_like)
{
    if (tube) {
        // Thin-walled ring about its mid-line radius. With h = 100 and t_w = 5, r_m is 47.5 and
        // the modulus 2·pi·5·47.5² is about 70 880 mm³, printed as 70.88 cm³.
        const double r_m = (p.h - p.t_w) / 2.0;
        return TWO_PI * p.t_w * r_m * r_m;
    }
    if (rhs) {
        // Closed box section: the modulus is twice the area enclosed by the wall mid-lines times
        // the wall thickness (Bredt). With h = 100, b_fo = 60 and walls of 4, h_m is 96, b_m is 56
        // and A_m is 5376 mm².
        const double h_m = p.h - p.t_fo, b_m = p.b_fo - p.t_w;
        double A_m = h_m * b_m;
        if (p.rolled) {
            double r_1 = 0.0, r_3 = 0.0;
            Get_Profile_Fillets(&p, &r_1, nullptr, &r_3);
            const double r_m = (r_1 + r_3) / 2.0;
            // Equals h_m·b_m - (4-pi)·r_m², the mid-line rectangle less its four rounded corners.
            // With 96 by 56 and r_m = 6 it gives 5376 - 30.9 = 5345.1 mm². Fillets of 0 lead back
            // to the sharp-cornered area.
            A_m = b_m * (h_m - 2.0 * r_m) + (PI * r_m + 2.0 * (b_m - 2.0 * r_m)) * r_m;
        }
        // The shear flow around a closed wall is constant, so the thinnest wall has the highest
        // stress and governs.
        return 2.0 * std::min(p.t_w, p.t_fo) * A_m;
    }
    // In an open section the St. Venant stress grows with the plate thickness, so the thickest
    // plate gives the smallest modulus. torsion_share later works out a separate modulus for web
    // and flanges.
    if (i_like)
        return p.I_T / std::max({p.t_fo, p.t_fu, p.t_w});
    // For a flat bar the modulus comes back through the pointer and the returned constant is not
    // needed. A modulus left at 0 is read by check_torsion as no torsional stress.
    double W = 0.0;
    (void)Calc_Rect_Torsion_Constant(p.h, p.t_w, &W);
    return W;
}

static double root_factor(double ratio)
{
    // A ratio above 1 would put a negative number under the root; it gives 0, no shear resistance
    // left. A ratio of 0.19 gives 0.9.
    return ratio <= 1.0 ? std::sqrt(1.0 - ratio) : 0.0;
}

// The torsional shear stress that reduces the shear resistance of an axis
// ('z' web, 'y' flanges), its modulus and the reduction factor f_T.
struct TorsionShare {
    double tau, W, f;
};

static TorsionShare torsion_share(const PlasticWork &w, char axis)
{
    const SteelProfile &p = *w.p;
    TorsionShare s{w.tau_t, w.W_t, 0.0};
    if (w.tube || w.rhs) {
        // Closed sections lose shear resistance linearly, because the torsional shear flow runs
        // the same way as the shear force in one wall: half of tau_Rd used by torsion leaves half
        // of the resistance.
        s.f = std::max(0.0, 1.0 - s.tau / w.tau_Rd);
    } else if (w.i_like) {
        s.W = axis == 'z' ? p.I_T / p.t_w : p.I_T / std::max(p.t_fo, p.t_fu);
        s.tau = s.W > 0.001 ? std::fabs(w.T_t) / s.W : 0.0;
        s.f = root_factor(s.tau / ((axis == 'z' ? 1.25 : 1.0) * w.tau_Rd));
    } else {
        s.f = root_factor(s.tau / w.tau_Rd);
    }
    return s;
}

// The print of one reduction (full print); V_Rd and label as reduced.
static void print_torsion_share(const PlasticWork &w, char axis, const TorsionShare &s, double V_Rd,
                                const char *label)
{
    if (w.tube) {
        Print_OLI_Text(w.file, "%sAbminderung:  ", P);
        if (detailed_print(w)) {
            Print_OLI_Text(w.file, "%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t╬r = %.2lf N/mm²", P, s.tau);
            Print_OLI_Text(w.file, ",  W╬\\t╬r = %.2lf cm·", s.W * 0.001);
            Print_OLI_Text(w.file, "\n%s  ", P);
        }
        Print_OLI_Text(w.file, "f╬\\T╬r = 1 - Í╬\\t,Ed╬r/Í╬\\Rd╬r╬r = %.3lf", s.f);
        Print_OLI_Text(w.file, "  ê  ");
        Print_OLI_Text(w.file, "V╬\\%sRd╬r = V╬\\pl,Rd╬r%sf╬\\T╬r = %.2lf kN\n", label, D, V_Rd * 0.001);
        return;
    }
    Print_OLI_Text(w.file, "%sAbminderung V╬\\%c╬r:  ", P, axis);
    if (detailed_print(w)) {
        Print_OLI_Text(w.file, "%sÍ╬\\t,%c,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t,%c╬r = %.2lf N/mm²", P, axis, axis, s.tau);
        Print_OLI_Text(w.file, ",  W╬\\t,%c╬r = %.2lf cm·", axis, s.W * 0.001);
        Print_OLI_Text(w.file, "\n%s  ", P);
    }
    if (w.rhs) {
        Print_OLI_Text(w.file, "f╬\\T,%c╬r = 1 - Í╬\\t,%c,Ed╬r/Í╬\\Rd╬r╬r = %.3lf", axis, axis, s.f);
    } else {
        Print_OLI_Text(w.file, "f╬\\T,%c╬r = ", axis);
        // A factor of practically 0 is printed without the formula, since it may come from the cut
        // at a ratio above 1, where the root does not exist.
        if (s.f > 0.001) {
            char limit[32];
            if (w.i_like && axis == 'z')
                std::snprintf(limit, sizeof limit, "(1.25%sÍ╬\\Rd╬r)", D);
            else
                std::snprintf(limit, sizeof limit, "Í╬\\Rd╬r");
            Print_OLI_Text(w.file, "(1 - Í╬\\t,%c,Ed╬r/%s)╬/1/2╬r", axis, limit);
        }
        Print_OLI_Text(w.file, " = %.3lf", s.f);
    }
    Print_OLI_Text(w.file, "  ê  ");
    Print_OLI_Text(w.file, "V╬\\%s%c,Rd╬r = V╬\\pl,%c,Rd╬r%sf╬\\T,%c╬r = %.2lf kN\n", label, axis, axis, D, axis,
                   V_Rd * 0.001);
}

// The shear resistances reduced for the torsional shear stress.
static void reduce_shear_for_torsion(PlasticWork &w)
{
    if (full_print(w))
        Print_OLI_Text(w.file, "%s╬_Querkraft und Torsion\n", P);
    if (std::fabs(w.V_z) > CUT_FORCE) {
        const TorsionShare s = torsion_share(w, 'z');
        // The reduced resistance replaces the plastic one before check_shear runs, so both the
        // shear utilisation and rho are measured against it. An axis without shear force keeps its
        // plastic value, which no later step reads.
        w.V_z_Rd *= s.f;
        append_label(w.lab_Vz, "T,");
        if (full_print(w))
            print_torsion_share(w, 'z', s, w.V_z_Rd, w.lab_Vz);
    }
    if (std::fabs(w.V_y) > CUT_FORCE) {
        const TorsionShare s = torsion_share(w, 'y');
        w.V_y_Rd *= s.f;
        append_label(w.lab_Vy, "T,");
        if (full_print(w))
            print_torsion_share(w, 'y', s, w.V_y_Rd, w.lab_Vy);
    }
}

// The torsion check; true when the call ends here (torsion exceeded).
static bool check_torsion(PlasticWork &w)
{
    if (full_print(w))
        Print_OLI_Text(w.file, "%s╬_Torsion\n", P);
    w.W_t = torsion_modulus(*w.p, w.tube, w.rhs, w.i_like);
    // The stress is stored in the work record because three later steps use it: the factors of
    // torsion_share, and torsion_rho when there is no shear force. The sign of the torsion moment
    // does not matter.
    w.tau_t = w.W_t > 0.001 ? std::fabs(w.T_t) / w.W_t : 0.0;
    // A stress a hair below tau_Rd is taken as tau_Rd; one above it is kept as
    // computed, so that no overload counts as a utilisation of 1.
    if (w.tau_t < w.tau_Rd && w.tau_Rd - w.tau_t < 0.01)
        w.tau_t = w.tau_Rd;
    // With a moment present the torsion is judged through the reduction
    // factors, but a torsional stress above tau_Rd leaves nothing for them:
    // it fails here.
    const double ratio = ratio_utilisation(w.tau_t, w.tau_Rd);
    // At 80 N/mm² against 136 the ratio is about 0.59. Without bending it counts as a utilisation
    // of its own; beside a moment u_T is 0 and no check line appears, and the stress acts through
    // lower resistances further on.
    const double u_T = w.no_moments || ratio > 1.0 ? ratio : 0.0;
    raise_u(w, u_T);
    if (w.file) {
        if (full_print(w)) {
            Print_OLI_Text(w.file,
                           w.tube ? "%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t╬r = %.2lf N/mm²"
                                  : "%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/min W╬\\t╬r = %.2lf N/mm²",
                           P, w.tau_t);
            if (detailed_print(w))
                Print_OLI_Text(w.file, w.tube ? ",  W╬\\t╬r = %.2lf cm·" : ",  min W╬\\t╬r = %.2lf cm·",
                               w.W_t * 0.001);
            Print_OLI_Text(w.file, "\n");
        }
        if (u_T > 0.001)
            check_line(w, "Í╬\\t,Ed╬r/Í╬\\Rd╬r", nullptr, u_T);
    }
    // Past this point tau_t is at most tau_Rd apart from rounding, so the factors have something
    // to work with. An overload ends the call, and the shear, axial and bending checks are
    // skipped.
    if (u_T > 1.0)
        return true;
    // Without a shear force there is no shear resistance to lower; torsion_rho then brings the
    // torsion into the axial and bending resistances instead.
    if (std::fabs(w.V_y) > CUT_FORCE || std::fabs(w.V_z) > CUT_FORCE)
        reduce_shear_for_torsion(w);
    return false;
}

// ---------------------------------------------------------------- shear

// The shear check lines of V_z and V_y; raises the check utilisation.
static double check_shear_forces(PlasticWork &w)
{
    double u_z = 0.0, u_y = 0.0;
    if (std::fabs(w.V_z) > CUT_FORCE) {
        u_z = ratio_utilisation(std::fabs(w.V_z), w.V_z_Rd);
        char ratio[64];
        std::snprintf(ratio, sizeof ratio, w.tube ? "V╬\\Ed╬r/V╬\\%sRd╬r" : "|V╬\\z,Ed╬r|/V╬\\%sz,Rd╬r", w.lab_Vz);
        check_line(w, ratio, nullptr, u_z);
    }
    if (std::fabs(w.V_y) > CUT_FORCE) {
        u_y = ratio_utilisation(std::fabs(w.V_y), w.V_y_Rd);
        char ratio[64];
        std::snprintf(ratio, sizeof ratio, "|V╬\\y,Ed╬r|/V╬\\%sy,Rd╬r", w.lab_Vy);
        check_line(w, ratio, nullptr, u_y);
    }
    // The larger of the two axes is raised and also returned, because the caller decides from it
    // whether to go on. The two axes are not added together.
    const double u = std::max(u_z, u_y);
    raise_u(w, u);
    return u;
}

// rho of one shear force against its resistance; shown receives the value
// before the cut to 1.
static double shear_rho(double V, double V_Rd, double *shown)
{
    *shown = 0.0;
    if (std::fabs(V) <= CUT_FORCE)
        return 0.0;
    // Up to half the shear resistance there is no reduction. With V = 300 kN and V_Rd = 400 kN, H
    // is 200 kN and rho is (300/200 - 1)² = 0.25. The 0.001 N in the next test keeps rounding from
    // turning an exact half into a reduction.
    const double H = 0.5 * V_Rd;
    if (std::fabs(V) <= H + 0.001)
        return 0.0;
    // With practically no shear resistance the quotient cannot be formed; rho is then 1, a full
    // reduction.
    if (H < 0.001) {
        *shown = 1.0;
        return 1.0;
    }
    *shown = Calc_Square(std::fabs(V) / H - 1.0);
    // (2V/V_Rd - 1)² passes 1 just when V exceeds V_Rd. The cut keeps 1 - rho from going negative
    // in the area and modulus formulas.
    return std::min(*shown, 1.0);
}

// The print of one rho (axis 'z' or 'y').
static void print_rho(const PlasticWork &w, char axis, double V, double V_Rd, const char *label, double shown)
{
    const double H = 0.5 * V_Rd;
    const char *sign = Get_Sign_Le_Plain((float)H, (float)std::fabs(V));
    if (w.tube) {
        Print_OLI_Text(w.file, "%.1lf%sV╬\\%sRd╬r = %.2lf kN  %s  V╬\\Ed╬r = %.2lf kN", 0.5, D, label, H * 0.001, sign,
                       std::fabs(V) * 0.001);
        if (shown <= 0.001)
            Print_OLI_Text(w.file, ":  ╦ = %.0lf  (keine Abminderung)", 0.0);
        else
            Print_OLI_Text(w.file, ":  ╦ = (V╬\\Ed╬r/(%.1lf%sV╬\\%sRd╬r) - 1)² = %.3lf", 0.5, D, label, shown);
        if (shown > 1.001)
            Print_OLI_Text(w.file, " > 1  ê  ╦ = 1");
        Print_OLI_Text(w.file, "\n");
        return;
    }
    const bool z = axis == 'z';
    Print_OLI_Text(w.file, "%s%s", P, z ? (w.i_like ? "Steg:  " : "z-Ri:  ") : (w.i_like ? "Flansche:  " : "y-Ri:  "));
    Print_OLI_Text(w.file, "%.1lf%sV╬\\%s%c,Rd╬r = %.2lf kN  %s  |V╬\\%c,Ed╬r| = %.2lf kN", 0.5, D, label, axis,
                   H * 0.001, sign, axis, std::fabs(V) * 0.001);
    if (shown <= 0.001)
        Print_OLI_Text(w.file, ":  ╦╬\\%c╬r = %.0lf  (keine Abminderung)", axis, 0.0);
    else
        Print_OLI_Text(w.file, ":  ╦╬\\%c╬r = (|V╬\\%c,Ed╬r|/(%.1lf%sV╬\\%s%c,Rd╬r) - 1)² = %.3lf", axis, axis, 0.5, D,
                       label, axis, shown);
    if (shown > 1.001)
        Print_OLI_Text(w.file, " > 1  ê  ╦╬\\%c╬r = 1", axis);
    Print_OLI_Text(w.file, "\n");
}

// The shear check and the reduction factors; true when the call ends here.
static bool check_shear(PlasticWork &w)
{
    if (w.no_moments) {
        if (full_print(w))
            Print_OLI_Text(w.file, "%s╬_Querkraft\n", P);
        // Without moments the shear check is a result of its own. It ends the call when it fails,
        // and also when no axial force is present, since nothing is left that rho could reduce.
        if (check_shear_forces(w) > 1.0 || !n_present(w))
            return true;
    } else {
        if (full_print(w))
            Print_OLI_Text(w.file, "%s╬_Querkraft\n", P);
        // A shear force above its resistance fails also beside a moment.
        double u_z = 0.0, u_y = 0.0;
        // Beside a moment the utilisations are first worked out silently. If both hold, no shear
        // line is printed and u is not raised: V = 0.8·V_Rd enters the bending check as rho = (1.6
        // - 1)² = 0.36.
        if (std::fabs(w.V_z) > CUT_FORCE)
            u_z = ratio_utilisation(std::fabs(w.V_z), w.V_z_Rd);
        if (std::fabs(w.V_y) > CUT_FORCE)
            u_y = ratio_utilisation(std::fabs(w.V_y), w.V_y_Rd);
        if (std::max(u_z, u_y) > 1.0) {
            (void)check_shear_forces(w);
            return true;
        }
    }
    if (full_print(w))
        Print_OLI_Text(w.file, w.tube ? "%sAbminderungsfaktor für " : "%sAbminderungsfaktoren:\n", P);
    double shown_z = 0.0, shown_y = 0.0;
    // Measured against the resistances after torsion. rho_z belongs to the web and acts on M_y,
    // rho_y belongs to the flanges and acts on M_z; a folded tube has V_y = 0 and so gets rho_z
    // alone.
    w.rho_z = shear_rho(w.V_z, w.V_z_Rd, &shown_z);
    w.rho_y = shear_rho(w.V_y, w.V_y_Rd, &shown_y);
    if (full_print(w)) {
        if (std::fabs(w.V_z) > CUT_FORCE)
            print_rho(w, 'z', w.V_z, w.V_z_Rd, w.lab_Vz, shown_z);
        if (std::fabs(w.V_y) > CUT_FORCE)
            print_rho(w, 'y', w.V_y, w.V_y_Rd, w.lab_Vy, shown_y);
    }
    return false;
}

// rho of the torsion alone (no shear force).
static void torsion_rho(PlasticWork &w)
{
    const double ratio = std::min(w.tau_t / w.tau_Rd, 1.0);
    // What the yield condition leaves for normal stress beside a shear stress: at tau_t =
    // 0.6·tau_Rd the root is 0.8 and rho is 0.2. The cap at 1 one line up keeps the root real.
    // Both axes get the same value because torsion stresses web and flanges alike in this model.
    const double rho = 1.0 - std::sqrt(1.0 - Calc_Square(ratio));
    w.rho_y = w.rho_z = rho;
    if (!full_print(w))
        return;
    if (w.tube)
        Print_OLI_Text(w.file, "%sAbminderungsfaktor:  ╦ = ", P);
    else
        Print_OLI_Text(w.file, "%sAbminderungsfaktoren:  ╦╬\\y╬r = ╦╬\\z╬r = ", P);
    if (rho <= 0.001)
        Print_OLI_Text(w.file, "%.0lf  (keine Abminderung)", rho);
    else
        Print_OLI_Text(w.file, "1 - (1-(Í╬\\t,Ed╬r/Í╬\\Rd╬r)²)╬/1/2╬r = %.3lf", rho);
    if (rho > 1.001)
        Print_OLI_Text(w.file, " > 1  ê  ╦╬\\y╬r = ╦╬\\z╬r = 1");
    Print_OLI_Text(w.file, "\n");
}

// ---------------------------------------------------------------- axial force and bending

static void axial_check_line(const PlasticWork &w, double u)
{
    char ratio[64];
    std::snprintf(ratio, sizeof ratio, "|N╬\\Ed╬r|/N╬\\%sRd╬r", w.lab_N);
    check_line(w, ratio, nullptr, u);
}

// Axial resistance reduced for shear; false when none is left.
static bool reduce_axial_for_shear(PlasticWork &w)
{
    const SteelProfile &p = *w.p;
    if (full_print(w))
        Print_OLI_Text(w.file, "%s╬_Normalkraft und Querkraft%s\n", P,
                       std::fabs(w.T_t) > CUT_MOMENT ? "/Torsion" : "");
    if (w.tube) {
        // The shear resultant of a tube was folded into V_z, so rho_z covers the whole ring. The
        // label stays "pl," and A_red is left alone.
        w.N_Rd = (1.0 - w.rho_z) * w.A_red * w.fy / w.gamma;
        if (full_print(w))
            Print_OLI_Text(w.file, "%sN╬\\%sRd╬r = A╬\\%s╬r%s(1-╦)%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN\n", P, w.lab_N,
                           w.lab_A, D, D, w.N_Rd * 0.001);
    } else {
        double A_w = 0.0, A_f = 0.0;
        if (w.i_like) {
            // The flange area is the two plates by themselves; whatever remains, fillets included,
            // counts as web and is reduced by rho_z.
            A_f = p.t_fu * p.b_fu + p.t_fo * p.b_fo;
            A_w = p.A - A_f;
        } else if (w.flat) {
            // A flat bar has no real web or flanges, so its area is assigned by its proportions:
            // all to the z direction from h = 5·t_w upwards, all to the y direction from t_w = 5·h
            // upwards. Between these h/(5·t_w) goes to the web: with h = 100 and t_w = 40 that is
            // half.
            if (p.h >= 5.0 * p.t_w) {
                A_w = p.A;
            } else if (p.t_w >= 5.0 * p.h) {
                A_f = p.A;
            } else {
                A_w = p.A * p.h / (5.0 * p.t_w);
                A_f = p.A - A_w;
            }
        } else {
            A_w = p.A_vz;
            A_f = p.A - p.A_vz;
        }
        append_label(w.lab_N, "V,");
        std::snprintf(w.lab_A, sizeof w.lab_A, "red");
        const double dA_w = w.rho_z > 0.001 ? w.rho_z * A_w : 0.0;
        const double dA_f = w.rho_y > 0.001 ? w.rho_y * A_f : 0.0;
        // With A = 5000 mm², A_w = 2000 and rho_z = 0.25, 500 mm² are lost and 4500 remain, which
        // at f_y = 235 and gamma 1 carry 1057.5 kN. The subtraction works in place, so the
        // function may run once per check.
        w.A_red -= dA_w + dA_f;
        w.N_Rd = w.A_red * w.fy / w.gamma;
        if (detailed_print(w)) {
            if (w.rho_z > 0.001)
                Print_OLI_Text(w.file, "%s%súA╬\\w╬r = ╦╬\\z╬r%sA╬\\w╬r = %.2lf cm²,  A╬\\w╬r = %.2lf cm²\n", P,
                               w.i_like ? "Steg:  " : "z-Ri:  ", D, dA_w * 0.01, A_w * 0.01);
            if (w.rho_y > 0.001)
                Print_OLI_Text(w.file, "%s%súA╬\\f╬r = ╦╬\\y╬r%sA╬\\f╬r = %.2lf cm²,  A╬\\f╬r = %.2lf cm²\n", P,
                               w.i_like ? "Flansche:  " : "y-Ri:  ", D, dA_f * 0.01, A_f * 0.01);
        }
        if (full_print(w)) {
            Print_OLI_Text(w.file, "%s  ê  N╬\\%sRd╬r = A╬\\%s╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN", P, w.lab_N, w.lab_A, D,
                           w.N_Rd * 0.001);
            if (!detailed_print(w)) {
                Print_OLI_Text(w.file, "\n");
            } else {
                Print_OLI_Text(w.file, ",  A╬\\%s╬r = A", w.lab_A);
                if (dA_w > 0.001)
                    Print_OLI_Text(w.file, " - úA╬\\w╬r");
                if (dA_f > 0.001)
                    Print_OLI_Text(w.file, " - úA╬\\f╬r");
                Print_OLI_Text(w.file, " = %.2lf cm²\n", w.A_red * 0.01);
                Print_OLI_Text(w.file, "\n");
            }
        }
    }
    // The caller later divides by N_Rd to get n, so it must not go on with a resistance of 0;
    // false ends the check with the failing utilisation.
    if (w.N_Rd >= 0.001)
        return true;
    // No axial resistance left: the axial force cannot be carried.
    raise_u(w, UTILISATION_UNJUDGED);
    axial_check_line(w, UTILISATION_UNJUDGED);
    return false;
}

static void check_axial_force(PlasticWork &w)
{
    // Reached without moments alone; beside a moment the axial force acts through n in the bending
    // resistances. The magnitude is used, so tension and compression are judged alike: this is a
    // strength check of the section without member buckling.
    const double u = ratio_utilisation(std::fabs(w.N), w.N_Rd);
    if (full_print(w))
        Print_OLI_Text(w.file, "%s╬_Normalkraft\n", P);
    axial_check_line(w, u);
    raise_u(w, u);
}

// One axis of a bending resistance reduced for shear.
struct ShearReducedAxis {
    const char *axis, *across;  // "y" and "z", or "z" and "y": the shear's direction is across the axis
    double W_pl, rho;
    // M_Rd and label point into the work record and are changed in place. W_pl is the full modulus
    // about the axis, rho the factor of the shear force that runs across it.
    double *M_Rd;
    char *label;
};

// The axis's bending resistance reduced for shear: W_V = W_pl - rho W_part,
// M_Rd = W_V f_y / gamma_M0 with its "V," mark. A flat prints W_V as
// (1-rho) W_pl; print_parts(W_V) prints it for the other types.
template <class PrintParts>
static void reduce_axis_for_shear(PlasticWork &w, const ShearReducedAxis &a, double W_part, PrintParts print_parts)
{
    // The resistance is computed anew from W_pl, not multiplied down, so any axial factor applied
    // earlier would be lost. This is why shear has to come before axial force.
    const double W_V = a.W_pl - a.rho * W_part;
    *a.M_Rd = W_V * w.fy / w.gamma;
    append_label(a.label, "V,");
    if (!full_print(w))
        return;
    if (w.flat)
        Print_OLI_Text(w.file, "%s%s-Ri:  W╬\\V,%s╬r = (1-╦╬\\%s╬r)%sW╬\\pl,%s╬r = %.2lf cm·\n", P, a.across, a.axis,
                       a.across, D, a.axis, W_V * 0.001);
    else
        print_parts(W_V);
    Print_OLI_Text(w.file, "%s  ê  M╬\\%s%s,Rd╬r = W╬\\V,%s╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n", P, a.label, a.axis,
                   a.axis, D, *a.M_Rd * 1e-6);
}

// Bending resistances reduced for shear.
static void reduce_bending_for_shear(PlasticWork &w)
{
    const SteelProfile &p = *w.p;
    if (full_print(w))
        Print_OLI_Text(w.file, "%s╬_Biegung und Querkraft%s\n", P, std::fabs(w.T_t) > CUT_MOMENT ? "/Torsion" : "");
    if (w.tube) {
        // After the folding a tube has its whole moment in M_y, so this one resistance is enough
        // and the branch returns without looking at M_z.
        if (w.rho_z > 0.001) {
            w.M_y_Rd = (1.0 - w.rho_z) * p.W_pl_y * w.fy / w.gamma;
            append_label(w.lab_My, "V,");
            if (full_print(w))
                Print_OLI_Text(w.file, "%sM╬\\%sRd╬r = W╬\\pl╬r%s(1-╦)%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n", P, w.lab_My, D,
                               D, w.M_y_Rd * 1e-6);
        }
        return;
    }
    const char *web = w.i_like ? "Steg:  " : "z-Ri:  ", *flanges = w.i_like ? "Flansche:  " : "y-Ri:  ";
    if (w.rho_z > 0.001) {
        // For a flat bar the whole modulus is assigned to the shear, which turns the general
        // formula into (1-rho)·W_pl.
        double W_f = 0.0, W_w = p.W_pl_y;
        if (!w.flat) {
            // Flange areas times their distance from the centroid; z_s is used as measured from
            // the outer edge of the b_fo flange. With h = 200, z_s = 100 and flanges 100 by 10,
            // each gives 1000·95, together 190 cm³. If W_pl_y is 220 cm³, 30 are left for the web,
            // and rho_z = 0.25 lowers W_V to 212.5 cm³.
            W_f = p.t_fu * p.b_fu * ((p.h - p.z_s) - p.t_fu / 2.0) + (p.z_s - p.t_fo / 2.0) * p.b_fo * p.t_fo;
            W_w = p.W_pl_y - W_f;
        }
        reduce_axis_for_shear(w, {"y", "z", p.W_pl_y, w.rho_z, &w.M_y_Rd, w.lab_My}, W_w, [&](double W_V) {
            Print_OLI_Text(w.file,
                           "%s%sW╬\\V,y╬r = W╬\\pl,y╬r - ╦╬\\z╬r%sW╬\\pl,w╬r = %.2lf cm·,  W╬\\pl,w╬r = "
                           "W╬\\pl,y╬r-W╬\\pl,y,f╬r = %.2lf cm·,  W╬\\pl,y,f╬r = 2%sb╬\\f╬r%st╬\\f╬r%sz╬\\f╬r = "
                           "%.2lf cm·\n",
                           P, web, D, W_V * 0.001, W_w * 0.001, D, D, D, W_f * 0.001);
        });
    }
    if (w.rho_y > 0.001) {
        // Each flange is a rectangle bent in its own plane, t·b²/4: two flanges of 100 by 10 give
        // 50 cm³. The web's small part of W_pl_z is not reduced.
        const double W_f = w.flat ? p.W_pl_z : (p.t_fu * p.b_fu * p.b_fu + p.t_fo * p.b_fo * p.b_fo) / 4.0;
        reduce_axis_for_shear(w, {"z", "y", p.W_pl_z, w.rho_y, &w.M_z_Rd, w.lab_Mz}, W_f, [&](double W_V) {
            Print_OLI_Text(w.file,
                           "%s%sW╬\\V,z╬r = W╬\\pl,z╬r - ╦╬\\y╬r%sW╬\\pl,z,f╬r = %.2lf cm·,  W╬\\pl,z,f╬r = "
                           "2%sb╬\\f╬r%st╬\\f╬r%sb╬\\f╬r/4 = %.2lf cm·\n",
                           P, flanges, D, W_V * 0.001, D, D, D, W_f * 0.001);
        });
    }
}

// The result line of a reduced bending resistance (axis 'y' or 'z').
static void print_reduced_moment(const PlasticWork &w, char axis)
{
    Print_OLI_Text(w.file, "M╬\\%s%c,Rd╬r = M╬\\pl,%c,Rd╬r%sf╬\\N,%c╬r = %.2lf kNm", axis == 'y' ? w.lab_My : w.lab_Mz,
                   axis, axis, D, axis, (axis == 'y' ? w.M_y_Rd : w.M_z_Rd) * 1e-6);
}

// Applies a factor f: below 1 it reduces the resistance and marks the label.
static void apply_axial_factor(PlasticWork &w, char axis, double f)
{
    // A factor of 1 or more is not applied and leaves the label without "N,", so the callers may
    // hand over an uncapped quotient such as 1.125.
    if (!(f < 1.0))
        return;
    if (axis == 'y') {
        w.M_y_Rd *= f;
        append_label(w.lab_My, "N,");
    } else {
        w.M_z_Rd *= f;
        append_label(w.lab_Mz, "N,");
    }
}

// The n and a part of a derivation and the line of the flange area.
static void print_n_a_block(const PlasticWork &w, double n, double a, const char *area, const char *area_sym,
                            char rho_axis, double rho, const char *area_formula, double area_value)
{
    Print_OLI_Text(w.file, ",  n = |N╬\\Ed╬r|/N╬\\%sRd╬r = %.3lf,  a = (A╬\\%s╬r-A╬\\%s╬r)/A╬\\%s╬r = %.3lf ¾ 0.5\n",
                   w.lab_N, n, w.lab_A, area_sym, w.lab_A, a);
    Print_OLI_Text(w.file, "%s  A╬\\%s╬r = %s", P, area_sym, area_formula);
    if (rho > 0.001)
        Print_OLI_Text(w.file, "%s(1-╦╬\\%c╬r)", D, rho_axis);
    Print_OLI_Text(w.file, " = %.2lf cm²", area_value * 0.01);
    Print_OLI_Text(w.file, ",  A╬\\%s╬r = %.2lf cm²", area, w.A_red * 0.01);
}

// The relief factor f_N = (1-n)/(1-0.5 a) about the axis, capped at 1, with
// the derivation of n and a from the area reduced by rho about the same axis.
static void print_relief_factor(const PlasticWork &w, char axis, double f, double n, double a, const char *area_sym,
                                double rho, const char *area_formula, double area_value)
{
    Print_OLI_Text(w.file, "f╬\\N,%c╬r = (1-n)/(1-0.5%sa) = %s", axis, D, Get_OLI_Relation_To_One(f).c_str());
    if (f > 1.001)
        Print_OLI_Text(w.file, " ê f╬\\N,%c╬r = 1", axis);
    print_n_a_block(w, n, a, w.lab_A, area_sym, axis, rho, area_formula, area_value);
    Print_OLI_Text(w.file, "  ê  ");
}

// The web area h_w t_w (1-rho_z) that bounds N_c,lim, ending its line.
static void print_web_area(const PlasticWork &w, double A_w)
{
    Print_OLI_Text(w.file, ",  A╬\\w╬r = h╬\\w╬r%st╬\\w╬r", D);
    if (w.rho_z > 0.001)
        Print_OLI_Text(w.file, "%s(1-╦╬\\z╬r)", D);
    Print_OLI_Text(w.file, " = %.2lf cm²", A_w * 0.01);
    Print_OLI_Text(w.file, "\n");
}

// Flat bar: one factor 1 - n² for both axes.
static void reduce_flat_bar_for_axial(PlasticWork &w, double n)
{
    // At n = 0.5 the factor is 0.75. At n = 1 or above it is 0; the bending check then finds no
    // resistance and fails, which is how an axial overload shows up beside a moment.
    const double f = n * n <= 1.0 ? 1.0 - n * n : 0.0;
    for (char axis : {'y', 'z'}) {
        if (std::fabs(axis == 'y' ? w.M_y : w.M_z) <= CUT_MOMENT)
            continue;
        apply_axial_factor(w, axis, f);
        if (!full_print(w))
            continue;
        Print_OLI_Text(w.file, "%sAbminderung M╬\\%c╬r:  ", P, axis);
        if (!detailed_print(w)) {
            print_reduced_moment(w, axis);
            Print_OLI_Text(w.file, ",  f╬\\N,%c╬r = %.3lf", axis, f);
        } else {
            Print_OLI_Text(w.file, "f╬\\N,%c╬r = 1-n² = %s", axis, Get_OLI_Relation_To_One(f).c_str());
            if (f > 1.001)
                Print_OLI_Text(w.file, " ê f╬\\N,%c╬r = 1", axis);
            Print_OLI_Text(w.file, ",  n = |N╬\\Ed╬r|/N╬\\%sRd╬r = %.3lf", w.lab_N, n);
            Print_OLI_Text(w.file, "  ê  ");
            print_reduced_moment(w, axis);
        }
        Print_OLI_Text(w.file, "\n");
    }
}

// Bending resistances reduced for axial force.
static void reduce_bending_for_axial(PlasticWork &w)
{
    const SteelProfile &p = *w.p;
    if (full_print(w))
        Print_OLI_Text(w.file, "%s╬_Biegung und Normalkraft\n", P);
    // n is measured against the resistance already reduced for shear. The division holds because
    // N_Rd is either the positive plastic value or has passed the test in reduce_axial_for_shear.
    const double N = std::fabs(w.N), n = N / w.N_Rd;
    if (w.flat) {
        reduce_flat_bar_for_axial(w, n);
        return;
    }
    const double h_w = p.h - p.t_fo - p.t_fu;
    const double A_f_red = w.tube ? 0.0 : (1.0 - w.rho_y) * (p.t_fu * p.b_fu + p.t_fo * p.b_fo);
    // Share of the area outside the flange plates, capped at 0.5: 5000 mm² in total with 3000 in
    // the flanges gives 0.4. Both areas are the ones after shear. The cap also keeps 1-a, a
    // divisor further down, at 0.5 or more.
    const double a = w.A_red <= 0.0 ? 0.0 : std::min((w.A_red - A_f_red) / w.A_red, 0.5);
    char flange_area[48];
    std::snprintf(flange_area, sizeof flange_area, "2%sb╬\\f╬r%st╬\\f╬r", D, D);
    if (std::fabs(w.M_y) > CUT_MOMENT) {
        double f = 1.0, N_c_lim = 0.0, A_w = 0.0;
        bool limit_holds = false;
        if (w.tube) {
            // Tube: at n = 0.5 the power is 0.308 and the factor 0.692. No area split is needed,
            // as the ring is the same about every axis.
            const double x = std::pow(n, 1.7);
            f = x > 1.0 ? 0.0 : 1.0 - x;
        } else if (w.i_like) {
            A_w = h_w * p.t_w * (1.0 - w.rho_z);
            // A small axial force fits into the web and costs no bending resistance. With N_Rd =
            // 1175 kN, A_w = 1440 mm² and f_y = 235, the limit is min(293.75, 169.2) = 169.2 kN,
            // so N = 150 kN leaves the factor at 1. N = 470 kN has n = 0.4, and with a = 0.4 the
            // factor is 0.6/0.8 = 0.75.
            N_c_lim = std::min(0.25 * w.N_Rd, 0.5 * A_w * w.fy / w.gamma);
            limit_holds = N <= N_c_lim + 0.001;
            f = limit_holds ? 1.0 : std::max(0.0, (1.0 - n) / (1.0 - 0.5 * a));
        } else {
            // A box section has no threshold of its own: for a small n the quotient exceeds 1 (n =
            // 0.1 and a = 0.4 give 1.125) and apply_axial_factor leaves the resistance unreduced.
            f = std::max(0.0, (1.0 - n) / (1.0 - 0.5 * a));
        }
        apply_axial_factor(w, 'y', f);
        if (full_print(w)) {
            Print_OLI_Text(w.file, "%sAbminderung M╬\\y╬r:  ", P);
            if (!detailed_print(w)) {
                print_reduced_moment(w, 'y');
                Print_OLI_Text(w.file, ",  f╬\\N,y╬r = %.3lf", f);
            } else {
                if (w.tube) {
                    Print_OLI_Text(w.file, "f╬\\N,y╬r = 1-n╬/1.7╬r = %s", Get_OLI_Relation_To_One(f).c_str());
                    if (f > 1.001)
                        Print_OLI_Text(w.file, " ê f╬\\N,y╬r = 1");
                    Print_OLI_Text(w.file, ",  n = |N╬\\Ed╬r|/N╬\\%sRd╬r = %.3lf\n", w.lab_N, n);
                    Print_OLI_Text(w.file, "  ê  ");
                } else {
                    if (w.i_like) {
                        Print_OLI_Text(w.file,
                                       "N╬\\c,lim╬r = min(0.25%sN╬\\%sRd╬r, 0.5%sA╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r) = %.2lf kN",
                                       D, w.lab_N, D, D, N_c_lim * 0.001);
                        print_web_area(w, A_w);
                    }
                    if (limit_holds) {
                        Print_OLI_Text(w.file, "%sN╬\\Ed╬r ¾ N╬\\c,lim╬r:  f╬\\N,y╬r = 1  ê  ", P);
                    } else {
                        if (w.i_like)
                            Print_OLI_Text(w.file, "%s  N╬\\Ed╬r > N╬\\c,lim╬r:  ", P);
                        print_relief_factor(w, 'y', f, n, a, "f", w.rho_y, flange_area, A_f_red);
                    }
                }
                print_reduced_moment(w, 'y');
            }
            Print_OLI_Text(w.file, "\n");
        }
    }
    if (std::fabs(w.M_z) > CUT_MOMENT && !w.tube) {
        double f = 1.0, N_c_lim = 0.0, A_w = 0.0, a_f = 0.0;
        bool limit_holds = false;
        if (w.rhs) {
            // EN 1993-1-1 (6.40): the webs over the whole height, a_f = (A - 2ht)/A.
            A_w = (1.0 - w.rho_z) * p.h * 2.0 * p.t_w;
            a_f = std::min((w.A_red - A_w) / w.A_red, 0.5);
            // Same form as about the y axis, but a_f is the share outside the webs, because the
            // webs are now the plates farthest from the bending axis.
            f = std::max(0.0, (1.0 - n) / (1.0 - 0.5 * a_f));
        } else {
            // The web carries V_z: its share is reduced by rho_z (6.2.10).
            A_w = (1.0 - w.rho_z) * p.t_w * h_w;
            N_c_lim = A_w * w.fy / w.gamma;
            // About the weak axis the web adds little bending resistance, so either condition is
            // enough to drop the reduction: the web alone can carry N, or n is no larger than the
            // web's share a.
            limit_holds = N <= N_c_lim + 0.001 || n <= a + 0.001;
            if (!limit_holds) {
                // Past the limit the flanges have to take the rest of N. With n = 0.7 and a = 0.4
                // the square is (0.3/0.6)² = 0.25 and the factor 0.75; at n = 1 nothing remains.
                const double x = Calc_Square((n - a) / (1.0 - a));
                f = x > 1.0 ? 0.0 : 1.0 - x;
            }
        }
        apply_axial_factor(w, 'z', f);
        if (full_print(w)) {
            Print_OLI_Text(w.file, "%sAbminderung M╬\\z╬r:  ", P);
            if (!detailed_print(w)) {
                print_reduced_moment(w, 'z');
                Print_OLI_Text(w.file, ",  f╬\\N,z╬r = %.3lf", f);
            } else {
                if (w.rhs) {
                    char web_area[48];
                    std::snprintf(web_area, sizeof web_area, "2%sh%st╬\\w╬r", D, D);
                    print_relief_factor(w, 'z', f, n, a_f, "w", w.rho_z, web_area, A_w);
                } else {
                    Print_OLI_Text(w.file, "N╬\\c,lim╬r = A╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN", D, N_c_lim * 0.001);
                    print_web_area(w, A_w);
                    if (limit_holds) {
                        Print_OLI_Text(w.file, "%sN╬\\Ed╬r ¾ N╬\\c,lim╬r oder n ¾ a:  f╬\\N,z╬r = 1  ê  ", P);
                    } else {
                        Print_OLI_Text(w.file,
                                       "%s  N╬\\Ed╬r > N╬\\c,lim╬r und n > a:  f╬\\N,z╬r = 1-((n-a)/(1-a))² = %s",
                                       P, Get_OLI_Relation_To_One(f).c_str());
                        print_n_a_block(w, n, a, w.lab_A, "f", 'y', w.rho_y, flange_area, A_f_red);
                        Print_OLI_Text(w.file, "%s  ê  ", P);
                    }
                }
                print_reduced_moment(w, 'z');
            }
            Print_OLI_Text(w.file, "\n");
        }
    }
}

// Bending about one axis or both (EN 1993-1-1, 6.2.9.1(6)).
static void check_bending(PlasticWork &w)
{
    if (full_print(w))
        Print_OLI_Text(w.file, "%s╬_Biegung\n", P);
    const bool y = std::fabs(w.M_y) > CUT_MOMENT, z = std::fabs(w.M_z) > CUT_MOMENT;
    char ratio[160];
    double u = 0.0;
    // Also the branch of a tube, whose moments were folded into M_y. With a single axis the plain
    // ratio is used and the exponents play no part.
    if (!z) {
        u = ratio_utilisation(std::fabs(w.M_y), w.M_y_Rd);
        std::snprintf(ratio, sizeof ratio, "|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r", w.lab_My);
        check_line(w, ratio, nullptr, u);
    } else if (!y) {
        u = ratio_utilisation(std::fabs(w.M_z), w.M_z_Rd);
        std::snprintf(ratio, sizeof ratio, "|M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r", w.lab_Mz);
        check_line(w, ratio, nullptr, u);
    } else {
        const double n = w.N_Rd <= 0.001 ? UTILISATION_UNJUDGED : std::fabs(w.N) / w.N_Rd;
        double alpha = 2.0, beta = 2.0;
        if (w.rhs) {
            // The exponent grows with the axial force: 1.66 at n = 0, about 2.31 at n = 0.5, and
            // held at 6 for n = 0.9. For ratios below 1 a larger exponent gives a smaller sum, so
            // the bounds limit how favourable the interaction gets.
            alpha = std::clamp(1.66 / (1.0 - 1.13 * n * n), 1.0, 6.0);
            if (!(1.0 - 1.13 * n * n > 0.0))
                alpha = 1.0;  // a negative quotient is raised to 1
            beta = alpha;
        } else if (w.i_like) {
            // alpha stays 2 and beta follows the axial force: n = 0.3 gives 1.5, and up to n = 0.2
            // it is held at 1. A flat bar adds its two ratios linearly.
            beta = std::max(5.0 * n, 1.0);
        } else if (w.flat) {
            alpha = beta = 1.0;
        }
        const double t_y = w.M_y_Rd <= 0.001 ? UTILISATION_UNJUDGED : std::pow(std::fabs(w.M_y) / w.M_y_Rd, alpha);
        const double t_z = w.M_z_Rd <= 0.001 ? UTILISATION_UNJUDGED : std::pow(std::fabs(w.M_z) / w.M_z_Rd, beta);
        u = Round_Utilisation(t_y + t_z);
        if (w.file) {
            std::snprintf(ratio, sizeof ratio,
                          w.flat ? "|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r + |M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r"
                                 : "(|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r)╬/║╬r + (|M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r)╬/╗╬r",
                          w.lab_My, w.lab_Mz);
            char values[64];
            std::snprintf(values, sizeof values, " = %.3lf + %.3lf", t_y, t_z);
            check_line(w, ratio, values, u);
            if (full_print(w) && !w.flat) {
                Print_OLI_Text(w.file, "%s  mit ║ = %.2lf,  ╗ = %.2lf", P, alpha, beta);
                if (w.i_like)
                    Print_OLI_Text(w.file, " = 5%sn ‗ 1", D);
                Print_OLI_Text(w.file, "\n");
            }
        }
    }
    raise_u(w, std::max(u, 0.0));
}

// Axial force and bending after the shear steps.
static void check_axial_and_bending(PlasticWork &w)
{
    // Shear lowers N_Rd before anything reads it. When no axial resistance is left the failing
    // utilisation is already recorded and the rest is skipped.
    if (n_present(w) && rho_present(w) && !reduce_axial_for_shear(w))
        return;
    if (n_present(w) && w.no_moments) {
        check_axial_force(w);
        return;
    }
    if (w.no_moments)
        return;
    // The order is fixed: the shear step sets the bending resistances from W_pl, and the axial
    // step multiplies what it finds.
    if (rho_present(w))
        reduce_bending_for_shear(w);
    if (n_present(w))
        reduce_bending_for_axial(w);
    check_bending(w);
}

// ---------------------------------------------------------------- the check

// Steps of a full check before the section values: the c/t utilisation, the
// folding of a tube's components, the header, the buckling and warping
// screens. PLASTIC_CHECK_DONE to go on, else the refusal.
static int screen_check(PlasticWork &w, int no_relief, int use_E, double *out_u, double *out_u_ct)
{
    SteelProfile &p = *w.p;
    if (out_u_ct && !w.flat) {
        // Runs before the folding, so the classification of a tube gets both moments as they were
        // given. It uses the elastic method although the resistances are plastic, and takes the
        // forces with the opposite sign.
        const double u_ct = Round_Utilisation(Calc_Section_Ct_Utilisation(
            &p, SECTION_METHOD_ELASTIC, -w.N, -w.M_y, -w.M_z, w.gamma, no_relief, use_E, w.file, w.level));
        *out_u_ct = u_ct;
        // The c/t utilisation goes into the overall value but not into the work record, so the
        // utilisation of the strength check stays free of it.
        if (out_u)
            *out_u = std::max(*out_u, u_ct);
        if (detailed_print(w) && u_ct > 0.001)
            Add_OLI_Space_Before(0.3);
    }
    if (w.tube) {
        // Both flags must be taken before the components are overwritten. They decide only the
        // print: a single component moves into V_z or M_y without a derivation line.
        const bool two_v = std::fabs(w.V_y) > 0.001 && std::fabs(w.V_z) > 0.001;
        const bool two_m = std::fabs(w.M_y) > 0.001 && std::fabs(w.M_z) > 0.001;
        // A ring resists equally in every direction, so the resultants replace the components: 30
        // and 40 kN become 50 kN. Clearing V_y and M_z lets the later steps treat the tube as
        // loaded about one axis.
        w.V_z = std::hypot(w.V_y, w.V_z);
        w.M_y = std::hypot(w.M_y, w.M_z);
        w.V_y = w.M_z = 0.0;
        if (full_print(w) && (two_v || two_m)) {
            Print_OLI_Text(w.file, "%sKreis-Hohlprofil:  ", P);
            if (two_v)
                Print_OLI_Text(w.file, "V = (V╬\\y╬r²+V╬\\z╬r²)╬/1/2╬r = %.2lf kN", w.V_z * 0.001);
            if (two_v && two_m)
                Print_OLI_Text(w.file, ",  ");
            if (two_m)
                Print_OLI_Text(w.file, "M = (M╬\\y╬r²+M╬\\z╬r²)╬/1/2╬r = %.2lf kNm", w.M_y * 1e-6);
            Print_OLI_Text(w.file, "\n");
        }
    }
    // Placed after the folding, so that it shows a tube's resultants, and before the screens,
    // whose refusal texts are printed below it.
    print_header(w);
    if (w.i_like) {
        // Below level 1 the buckling checks run without a file: their answer is still used but
        // nothing of them is printed.
        FILE *f = w.level >= 1 ? w.file : nullptr;
        if ((std::fabs(w.N) > 10.0 || std::fabs(w.M_y) > 10.0 || std::fabs(w.M_z) > 10.0) &&
            Check_Profile_Plate_Buckling(&p, SECTION_METHOD_PLASTIC, -w.N, -w.M_y, -w.M_z, w.gamma, f, 1) != 0)
            return refuse(w, "Nachweis nicht möglich", true);
        // The web is taken between the flanges, h - t_fo - t_fu. Any answer other than 0, here or
        // from the plate buckling check, refuses the plastic check, because the plastic
        // resistances assume that no plate buckles first.
        if ((std::fabs(w.V_y) > CUT_FORCE || std::fabs(w.V_z) > CUT_FORCE) &&
            Check_Shear_Buckling(p.h - p.t_fo - p.t_fu, p.t_w, w.fy, p.material.E, f, 1) != 0)
            return refuse(w, "Nachweis nicht möglich", true);
    }
    if (std::fabs(w.M_w) > CUT_MOMENT || std::fabs(w.B) > CUT_BIMOMENT) {
        if (!w.tube && !w.flat)
            return refuse(w, "Wölbkrafttorsion: Nachweis nach EC 3-1-1, 6.2 nicht möglich", true);
        if (full_print(w) && w.header)
            Print_OLI_Text(w.file, "%s%s: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht berücksichtigt.\n", P,
                           w.tube ? "Hohlprofil" : "Flachstahl");
        w.M_w = w.B = 0.0;
    }
    return PLASTIC_CHECK_DONE;
}

int Check_Profile_Plastic_Stress(SteelProfile *profile, double gamma_M0, int no_relief, int use_E, int check,
                                 double N, double M_y, double M_z, double V_y, double V_z, double T_t, double M_w,
                                 double B, double *out_u, double *out_u_check, double *out_u_ct, FILE *file,
                                 int level)
{
    double *const outs[3] = {out_u, out_u_check, out_u_ct};
    // Cleared before any return, so a refusal or a call without check leaves 0 and not a value
    // from an earlier call.
    for (double *o : outs)
        if (o)
            *o = 0.0;
    double f[8] = {N, M_y, M_z, V_y, V_z, T_t, M_w, B};
    // Tested before the cuts, because a NaN compares false with every limit and would pass through
    // them into the results.
    bool finite = std::isfinite(gamma_M0);
    for (double v : f)
        finite = finite && std::isfinite(v);
    // The null test stands ahead of the reads of the strength and the operands are evaluated in
    // order, so a missing profile is answered like any other input that cannot be judged.
    if (!finite || !(gamma_M0 > 0.0) || !profile || !std::isfinite(profile->material.fy) ||
        !(profile->material.fy > 0.0))
        return unjudged(outs, file, "Schnittgrößen, Teilsicherheitsbeiwert oder Festigkeit nicht auswertbar");
    // In the order of the array f: N, M_y, M_z, V_y, V_z, T_t, M_w, B. The two must be kept in
    // step.
    static constexpr double CUTS[8] = {CUT_FORCE, CUT_MOMENT, CUT_MOMENT, CUT_FORCE,
                                       CUT_FORCE, CUT_MOMENT, CUT_MOMENT, CUT_BIMOMENT};
    bool zero = true;
    for (int i = 0; i < 8; i++) {
        if (std::fabs(f[i]) < CUTS[i])
            f[i] = 0.0;
        zero = zero && std::fabs(f[i]) < 0.001;
    }
    SteelProfile &p = *profile;
    // The zeroed record matters: the rho factors, the torsional stress, the running utilisation
    // and the header flag are read even when the step that sets them is not run.
    PlasticWork w{};
    w.p = profile;
    w.file = file;
    w.level = level;
    w.gamma = gamma_M0;
    w.fy = p.material.fy;
    w.N = f[0];
    w.M_y = f[1];
    w.M_z = f[2];
    w.V_y = f[3];
    w.V_z = f[4];
    w.T_t = f[5];
    w.M_w = f[6];
    w.B = f[7];
    // Stands before the profile tests, so zero forces pass with utilisation 0 even for a profile
    // that would be refused. Without check the call goes on, because the resistances are still
    // wanted.
    if (check && zero) {
        if (full_print(w))
            Print_OLI_Text(file, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n", P, Get_OLI_Alert_Blue());
        return PLASTIC_CHECK_DONE;
    }
    w.i_like = Is_Profile_Type_Family(4, p.type) != 0;
    w.rhs = p.type == PROFILE_RHS;
    w.tube = p.type == PROFILE_TUBE;
    w.flat = p.type == PROFILE_FLAT;
    if (p.source == PROFILE_SOURCE_IMPORTED)
        return refuse(w, "7K-VANO-Profil: Berechnung nicht möglich", false);
    if (!w.i_like && !w.rhs && !w.tube && !w.flat)
        return refuse(w, "Berechnung nach EC 3-1-1, 6.2 für dieses Profil nicht möglich", false);
    // Flanges may differ by up to a tenth of the larger one: widths of 100 and 91 are accepted,
    // 100 and 89 refused. The interaction formulas below assume a section that is practically
    // symmetric.
    if (w.i_like && (std::fabs(p.b_fo - p.b_fu) > 0.1 * std::max(p.b_fo, p.b_fu) ||
                     std::fabs(p.t_fo - p.t_fu) > 0.1 * std::max(p.t_fo, p.t_fu)))
        return refuse(w, "I-Profil mit ungleichen Flanschen: Berechnung nach EC 3-1-1, 6.2 nicht möglich", false);
    if (!profile_judgeable(p))
        return unjudged(outs, file, "Querschnittswerte nicht ermittelbar");
    w.no_moments = std::fabs(w.M_y) <= CUT_MOMENT && std::fabs(w.M_z) <= CUT_MOMENT;
    w.A_red = p.A;
    if (check) {
        const int r = screen_check(w, no_relief, use_E, out_u, out_u_ct);
        if (r != PLASTIC_CHECK_DONE)
            return r;
    }
    // A mode kept outside this call, which the section calculation is meant to see. It is set back
    // to 0 before the result is looked at, so the early return below cannot leave it on.
    Set_Profile_DWQB_Plastic_Mode(1);
    const CheckResult values = Calc_Profile_Values(profile, nullptr, 0, "");
    Set_Profile_DWQB_Plastic_Mode(0);
    // The values are judged again after the calculation, now with a positive area, since N_pl
    // becomes the divisor of n.
    if (values != CHECK_PASSED || !profile_judgeable(p) || !(p.A > 0.0))
        return unjudged(outs, file, "Querschnittswerte nicht ermittelbar");
    if (!(w.A_red > 0.0))
        w.A_red = p.A;  // handed over without current section values
    // With A = 5000 mm², f_y = 235 and gamma 1 this is 1175 kN. The shear resistances further down
    // use f_y/√3: A_vz = 1800 mm² gives about 244 kN.
    const double N_pl = p.A * w.fy / w.gamma;
    const double M_pl_y = p.W_pl_y * w.fy / w.gamma, M_pl_z = p.W_pl_z * w.fy / w.gamma;
    const double V_pl_y = p.A_vy * w.fy / (w.gamma * SQRT3), V_pl_z = p.A_vz * w.fy / (w.gamma * SQRT3);
    print_resistances(w, N_pl, M_pl_y, M_pl_z, V_pl_y, V_pl_z);
    // Without check the call has done its work: the section values are updated and the resistances
    // printed, while the utilisations stay 0.
    if (!check)
        return PLASTIC_CHECK_DONE;
    w.N_Rd = N_pl;
    w.M_y_Rd = M_pl_y;
    w.M_z_Rd = M_pl_z;
    w.V_y_Rd = V_pl_y;
    w.V_z_Rd = V_pl_z;
    for (char *label : {w.lab_N, w.lab_Vz, w.lab_Vy, w.lab_My, w.lab_Mz})
        std::snprintf(label, LABEL_SIZE, "pl,");
    w.lab_A[0] = '\0';
    w.tau_Rd = Calc_Shear_Design_Strength(w.fy, w.gamma);
    // Taken from the work record after the folding, so a tube is judged by its resultants.
    const bool torsion = std::fabs(w.T_t) > CUT_MOMENT, shear = std::fabs(w.V_y) > CUT_FORCE ||
                                                                 std::fabs(w.V_z) > CUT_FORCE;
    // Torsion comes first because it lowers the shear resistances that check_shear measures
    // against. A failed step sets ended, and the later ones are skipped with u as it stands.
    bool ended = torsion && check_torsion(w);
    if (!ended && shear)
        ended = check_shear(w);
    if (!ended) {
        // With a shear force present the torsion already acts through the lower V_Rd and so
        // through rho; applying it here too would count it twice. Without axial force or moment
        // there is nothing to reduce.
        if (!shear && torsion && (n_present(w) || !w.no_moments))
            torsion_rho(w);
        check_axial_and_bending(w);
    }
    if (out_u_check)
        *out_u_check = w.u;
    // out_u may already hold the c/t utilisation, so it is raised, not overwritten: a c/t of 0.85
    // beside a strength check of 0.61 leaves 0.85 here and 0.61 in out_u_check.
    if (out_u && *out_u < w.u)
        *out_u = w.u;
    return PLASTIC_CHECK_DONE;
}
