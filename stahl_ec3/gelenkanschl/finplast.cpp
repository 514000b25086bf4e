// The fin plate's plastic redistribution to the ECCS rules: a ductile mode
// must govern its shear resistance; the checks and their print.
#include "stahl_ec3/gelenkanschl/finplast.h"

#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double NOT_LIMITED = 1e20;
constexpr double TOL_FORCE = 0.1;     // N, on resistances
constexpr double TOL_INVERSE = 0.001; // on the values 1e10/V²

// A resistance exists when it lies between 0.1 N and the unlimited value.
bool exists(double v)
{
    return v > TOL_FORCE && v < NOT_LIMITED;
}

// 1e10/V², the inverse square of a resistance in 1/N² times 1e10; 0 for a
// resistance that is not above 0.1 N.
double inverse_square(double v)
{
    return v > TOL_FORCE ? 1e10 / (v * v) : 0.0;
}

// A force as the print shows it: kN with one decimal, the infinity sign for
// an unlimited one, "nicht ermittelbar" for one that could not be determined.
// Two rotating buffers, so one line may show two values.
const char *force_text(double v)
{
    static char buf[2][40];
    static int next = 0;
    char *b = buf[next];
    next = 1 - next;
    if (!(v > -TOL_FORCE) || v != v)
        std::snprintf(b, sizeof buf[0], "nicht ermittelbar");
    else if (v >= NOT_LIMITED)
        std::snprintf(b, sizeof buf[0], "ý");
    else
        std::snprintf(b, sizeof buf[0], "%.1lf kN", v * 0.001);
    return b;
}

struct Printer {
    FILE *file;
    bool details;
    // A condition's line is printed with details or when it is not met.
    bool shows(bool met) const
    {
        return file && (details || !met);
    }
};

// The bearing alternative of condition 2 for the plate (2) or the web (8):
// met when the bearing is weaker than the bolts and the buckling.
bool bearing_alternative(const Printer &p, int k, double vh, double vv, const FinPlateResistances *r)
{
    const char *D = OLI_Line_Prefix;
    if (!(vv > TOL_FORCE)) {
        // One bolt column: the horizontal parts alone.
        double limit = std::min(r->v1h, r->v7);
        bool met = vh <= limit + TOL_FORCE && exists(vh) && limit > TOL_FORCE;
        if (p.shows(met))
            Print_OLI_Text(p.file, "%sV╬\\Rd,%d,h╬r = %s %s min(V╬\\Rd,1,h╬r, V╬\\Rd,7╬r) = %s  %s\n", D, k,
                           force_text(vh), Get_Sign_Le_Plain((float)vh, (float)(limit + TOL_FORCE)), force_text(limit),
                           met ? Get_OLI_Ok() : Get_OLI_Alert_Blue());
        return met;
    }
    // Several columns: the sums of the inverse squares of both parts.
    double bolts = inverse_square(r->v1h) + inverse_square(r->v1v);
    double r1 = std::max(bolts, inverse_square(r->v7));
    double r2 = inverse_square(vh) + inverse_square(vv);
    bool met = r1 > TOL_FORCE && r2 > TOL_FORCE && r2 >= r1 - TOL_INVERSE;
    if (p.shows(met)) {
        Print_OLI_Text(p.file, "%s1/V╬\\Rd,%d,h╬r² + 1/V╬\\Rd,%d,v╬r² = %.3lf%s10╬/-10╬r %s max(1/V╬\\Rd,1,h╬r²", D, k,
                       k, r2, OLI_Mult_Dot, Get_Sign_Ge_Plain((float)r2, (float)(r1 - TOL_INVERSE)));
        if (r->v1v > TOL_FORCE)
            Print_OLI_Text(p.file, " + 1/V╬\\Rd,1,v╬r²");
        Print_OLI_Text(p.file, ", 1/V╬\\Rd,7╬r²) = %.3lf%s10╬/-10╬r  %s\n", r1, OLI_Mult_Dot,
                       met ? Get_OLI_Ok() : Get_OLI_Alert_Blue());
    }
    return met;
}

} // namespace

CheckResult Check_Fin_Plate_Redistribution(const FinPlateResistances *r, const char *letter, FILE *file, int headings,
                                           int details)
{
    if (!r)
        return CHECK_FAILED;
    const char *D = OLI_Line_Prefix;
    const char *L = letter ? letter : "";
    Printer p{file, details != 0};
    if (headings)
        Add_OLI_Space_Before(0.3);
    if (file && details)
        Print_OLI_Text(file, "%s╬uSicherstellung der plastischen Umlagerungsfähigkeit╬r\n", D);

    const int k = r->governing;
    const bool brittle = k == 1 || k == 7;
    bool failed = false;

    // Condition 1: the governing mode is not brittle.
    if (!brittle) {
        double m = std::min(r->v1, r->v7);
        bool met = r->v_min <= m - TOL_FORCE && r->v_min > TOL_FORCE;
        failed |= !met;
        if (p.shows(met))
            Print_OLI_Text(file, "%sV╬\\Rd,%s╬r = %s %s min(V╬\\Rd,1╬r, V╬\\Rd,7╬r) = %s  %s\n", D, L,
                           force_text(r->v_min), Get_Sign_Le_Plain((float)r->v_min, (float)(m - TOL_FORCE)),
                           force_text(m), met ? Get_OLI_Ok() : Get_OLI_Alert());
    } else {
        failed = true;
        if (file)
            Print_OLI_Text(file, "%sV╬\\Rd,%s╬r = V╬\\Rd,%d╬r = %s  %s\n", D, L, k, force_text(r->v_min),
                           Get_OLI_Alert());
    }

    // Condition 2: at least one ductile alternative holds (with a brittle
    // mode only for the print).
    if (!brittle || p.details) {
        bool any = false;
        if (exists(r->v2))
            any |= bearing_alternative(p, 2, r->v2h, r->v2v, r);
        if (exists(r->v8))
            any |= bearing_alternative(p, 8, r->v8h, r->v8v, r);
        if (exists(r->v6)) {
            double limit = 2.0 / 3.0 * std::min(r->v1, r->v7);
            bool met = r->v6 <= limit + TOL_FORCE && limit > TOL_FORCE;
            if (p.shows(met))
                Print_OLI_Text(file, "%sV╬\\Rd,6╬r = %s %s 2/3%smin(V╬\\Rd,1╬r, V╬\\Rd,7╬r) = %s  %s\n", D,
                               force_text(r->v6), Get_Sign_Le_Plain((float)r->v6, (float)(limit + TOL_FORCE)),
                               OLI_Mult_Dot, force_text(limit), met ? Get_OLI_Ok() : Get_OLI_Alert_Blue());
            any |= met;
        }
        if (!any) {
            failed = true;
            if (file)
                Print_OLI_Text(file, "%sê  keine Bedingung erfüllt  %s\n", D, Get_OLI_Alert());
        }
    }

    // Condition 3: the bolts are stronger than the bearing when the plate or
    // the web governs. A bearing that could not be determined shows nothing.
    if (k >= 3 && k <= 11 && k != 7 && k != 8) {
        bool undetermined = r->v2 < -TOL_FORCE || r->v8 < -TOL_FORCE;
        double m = NOT_LIMITED;
        if (exists(r->v2))
            m = r->v2;
        if (exists(r->v8))
            m = std::min(m, r->v8);
        bool met = !undetermined && m < NOT_LIMITED && r->v1 >= m + TOL_FORCE;
        failed |= !met;
        if (p.shows(met))
            Print_OLI_Text(file, "%sV╬\\Rd,1╬r = %s %s min(V╬\\Rd,2╬r, V╬\\Rd,8╬r) = %s  %s\n", D, force_text(r->v1),
                           Get_Sign_Ge_Plain((float)r->v1, (float)(m + TOL_FORCE)),
                           undetermined ? "nicht ermittelbar" : force_text(m), met ? Get_OLI_Ok() : Get_OLI_Alert());
    }

    if (failed) {
        if (file) {
            Print_OLI_Text(file, "%s%sPlastische Umlagerungsfähigkeit nicht gewährleistet !!%s\n", D, Get_OLI_Red(),
                           Get_OLI_Color_Reset());
            Add_OLI_Space_Before(0.3);
        }
        return CHECK_FAILED;
    }
    if (p.details)
        Add_OLI_Space_Before(0.3);
    return CHECK_PASSED;
}
