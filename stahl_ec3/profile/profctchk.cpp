// c/t check of a steel profile from its section forces.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "stahl_ec3/profile/profctchk.h"

#include <algorithm>
#include <cmath>

#include "host/consts.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "kvixextr/seccheck/secctlim.h"
#include "material/epsilon.h"
#include "material/stprof/stprofsec.h"
#include "stahl_ec3/profile/profclass.h"

namespace {

// Checks the c/t ratios of a profile's plate parts from its section forces and prints the outcome
// in a form chosen by level. Forces below the limits here are cut to 0, then the section solver
// computes the stresses and the line limits are read from the section it leaves current, so these
// two calls must stay in this order. The utilisations for classes 1 to 3 are rounded once, and
// answer, verdict and print all use the rounded values.
constexpr double ZERO_LIMITS[8] = {0.01, 0.0001, 0.0001, 0.01, 0.01, 0.0001, 0.0001, 0.000001};

// The class that the total utilisations for the classes 1, 2, 3 reach.
int class_reached(const double T[3])
{
    // Picks the class with the largest utilisation still below 1.001, i.e. the strictest one the
    // section meets: 1.2, 0.9, 0.7 for classes 1, 2, 3 gives class 2, and 0.8, 0.7, 0.6 gives
    // class 1.
    const bool class_1 = T[0] > 0.0 && T[0] < 1.001;
    const double t1 = class_1 ? T[0] : 0.0;
    if (t1 < T[1] && T[1] < 1.001)
        return T[1] < T[2] && T[2] < 1.001 ? 3 : 2;
    if (t1 < T[2] && T[2] < 1.001)
        return 3;
    return class_1 ? 1 : 3;
}

} // namespace

int Check_Profile_Ct(const SteelProfile *profile, double gamma_M0, int no_relief, int fire, double k_fire, int method,
                     double N, double M_y, double M_z, double V_y, double V_z, double T_t, double T_w, double B,
                     double *u_ct, FILE *file, int level)
{
    // Cleared before any return, so a failed or skipped check leaves 0 with the caller.
    if (u_ct)
        *u_ct = 0.0;
    if (!profile)
        return 1;
    const double k = fire ? (k_fire < 0.001 ? 0.85 : k_fire) : 1.0;
    double f[8] = {N, M_y, M_z, V_y, V_z, T_t, T_w, B};
    bool zero = true;
    for (int i = 0; i < 8; i++) {
        if (!std::isfinite(f[i]))
            return 1;
        if (std::fabs(f[i]) < ZERO_LIMITS[i])
            f[i] = 0.0;
        // Coarser than the cut-off above for moments: M_y = 0.0005 kNm stays in f but still counts
        // as zero here.
        zero = zero && std::fabs(f[i]) < 0.001;
    }
    if (zero) {
        if (file && level > 0)
            Print_OLI_Text(file, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n", OLI_Line_Prefix,
                           Get_OLI_Alert_Blue());
        return 0;
    }
    // The profile's section with its stresses becomes the solver's current
    // section; its lines give the limits.
    if (Calc_Profile_Section_Stresses(profile, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], nullptr, nullptr,
                                      nullptr, nullptr) != 0)
        return 1;
    // The stress-dependent epsilon is on unless no_relief is set; k takes effect through its own
    // flag, set for fire alone.
    const CtLimitsContext context{1, (no_relief ? 0 : CT_FLAG_STRESS_EPS) | (fire ? CT_FLAG_EPS_FACTOR : 0),
                                  profile->material.fy, gamma_M0, k, nullptr};
    CtLimitsResult limits;
    // Here 0 means failure, the reverse of the section call above.
    if (Calc_Line_Ct_Limits(&context, &limits) == 0)
        return 1;
    double one[3], both[3], total[3];
    for (int c = 0; c < 3; c++) {
        one[c] = Round_Utilisation(limits.outstand[c]);
        both[c] = Round_Utilisation(limits.internal[c]);
        total[c] = Round_Utilisation(limits.all[c]);
    }
    const int wanted = method < 1 ? 3 : 2;
    // The arrays are indexed by class minus one.
    const double u_tot = total[wanted - 1], u_1 = one[wanted - 1], u_2 = both[wanted - 1];
    if (u_tot <= 0.001)
        return 0;
    if (u_ct)
        *u_ct = u_tot;
    if (!file)
        return 0;
    const char *verdict = u_tot > 1.0 ? Get_OLI_Not_Ok() : Get_OLI_Ok();
    if (level == 0) {
        Print_OLI_Text(file, "%s", OLI_Line_Prefix);
        Print_OLI_Text(file, "U╬\\c/t╬r = %.3lf", u_tot);
        Print_OLI_Text(file, "  %s  1  %s╬r", Get_Sign_Le_Plain((float)u_tot, 1.0f), verdict);
        Print_OLI_Text(file, "\n");
        return 0;
    }
    // Set after the level 0 return, because only the path below reaches the matching clear at the
    // end.
    const double tab = 10.0;
    Set_OLI_Tab_Stops(1, nullptr, &tab, 1);
    const bool tube = profile->type == PROFILE_TUBE;
    if (level == 1) {
        Print_OLI_Text(file, "%sc/t-Nachweis: ", OLI_Line_Prefix);
    } else {
        Print_OLI_Text(file, "%sQuerschnitt in Klasse %d", OLI_Line_Prefix, class_reached(total));
        Print_OLI_Text(file, ",  Materialbeiwert ");
        const double eps = Calc_Epsilon(profile->material.fy, fire ? profile->material.E : 210000.0, file);
        // A fire factor within 0.01 of 1 would repeat the epsilon just given, so it is left out.
        if (fire && std::fabs(k - 1.0) > 0.01)
            Print_OLI_Text(file, ",  Brandfall: %.2lf%s¥ = %.3lf", k, OLI_Raised_Dot, k * eps);
        Print_OLI_Text(file, "\n");
        Print_OLI_Text(file, "%sc/t-Nachweis: ", OLI_Line_Prefix);
        if (u_1 > 0.001)
            Print_Ct_Utilisation_Line(file, tube ? "" : "einseitig gestützt: ", u_1);
        if (u_2 > 0.001)
            Print_Ct_Utilisation_Line(file, tube ? "" : "beidseitig gestützt: ", u_2);
    }
    Print_OLI_Text(file, "╬t");
    // The word for the total is needed only when both partial lines stand above it.
    if (u_1 > 0.001 && u_2 > 0.001 && level > 1 && !tube)
        Print_OLI_Text(file, "gesamt: ");
    Print_OLI_Text(file, "Ausnutzung U╬\\c/t╬r");
    Print_OLI_Text(file, " = %.3lf", u_tot);
    Print_OLI_Text(file, "  %s  1  %s╬r", Get_Sign_Le_Plain((float)u_tot, 1.0f), verdict);
    if (level != 1)
        Print_OLI_Text(file, "  (bzgl. Querschnittsklasse %d)", wanted);
    Print_OLI_Text(file, "\n");
    Clear_OLI_Tab_Stops();
    return 0;
}
