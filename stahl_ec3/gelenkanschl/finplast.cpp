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

using Check = FinPlateRedistributionCheck;

// The bearing alternative of condition 2 for the plate (2) or the web (8):
// met when the bearing is weaker than the bolts and the buckling.
Check::Bearing bearing_alternative(int k, double vh, double vv, const FinPlateResistances &r)
{
    Check::Bearing b;
    b.k = k;
    b.term.checked = true;
    if (!(vv > TOL_FORCE)) {
        // One bolt column: the horizontal parts alone.
        double limit = std::min(r.v1h, r.v7);
        b.term.value = vh;
        b.term.limit = limit;
        b.term.bound = limit + TOL_FORCE;
        b.term.met = vh <= limit + TOL_FORCE && exists(vh) && limit > TOL_FORCE;
        return b;
    }
    // Several columns: the sums of the inverse squares of both parts.
    b.columns = true;
    b.bolts_vertical = r.v1v > TOL_FORCE;
    double bolts = inverse_square(r.v1h) + inverse_square(r.v1v);
    double r1 = std::max(bolts, inverse_square(r.v7));
    double r2 = inverse_square(vh) + inverse_square(vv);
    b.term.value = r2;
    b.term.limit = r1;
    b.term.bound = r1 - TOL_INVERSE;
    b.term.met = r1 > TOL_FORCE && r2 > TOL_FORCE && r2 >= r1 - TOL_INVERSE;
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

void print_bearing_alternative(const Printer &p, const Check::Bearing &b)
{
    const char *D = OLI_Line_Prefix;
    const Check::Term &m = b.term;
    if (!p.shows(m.met))
        return;
    const int k = b.k;
    if (!b.columns) {
        Print_OLI_Text(p.file, "%sV╬\\Rd,%d,h╬r = %s %s min(V╬\\Rd,1,h╬r, V╬\\Rd,7╬r) = %s  %s\n", D, k,
                       force_text(m.value), Get_Sign_Le_Plain((float)m.value, (float)m.bound), force_text(m.limit),
                       m.met ? Get_OLI_Ok() : Get_OLI_Alert_Blue());
        return;
    }
    Print_OLI_Text(p.file, "%s1/V╬\\Rd,%d,h╬r² + 1/V╬\\Rd,%d,v╬r² = %.3lf%s10╬/-10╬r %s max(1/V╬\\Rd,1,h╬r²", D, k, k,
                   m.value, OLI_Mult_Dot, Get_Sign_Ge_Plain((float)m.value, (float)m.bound));
    if (b.bolts_vertical)
        Print_OLI_Text(p.file, " + 1/V╬\\Rd,1,v╬r²");
    Print_OLI_Text(p.file, ", 1/V╬\\Rd,7╬r²) = %.3lf%s10╬/-10╬r  %s\n", m.limit, OLI_Mult_Dot,
                   m.met ? Get_OLI_Ok() : Get_OLI_Alert_Blue());
}

} // namespace

FinPlateRedistributionCheck Calc_Fin_Plate_Redistribution(const FinPlateResistances *r)
{
    Check x;
    if (!r)
        return x;
    x.given = true;
    x.v_min = r->v_min;
    const int k = x.governing = r->governing;
    x.brittle = k == 1 || k == 7;
    bool failed = x.brittle;

    // Condition 1: the governing mode is not brittle.
    if (!x.brittle) {
        double m = std::min(r->v1, r->v7);
        Check::Term &t = x.not_brittle;
        t.checked = true;
        t.value = r->v_min;
        t.limit = m;
        t.bound = m - TOL_FORCE;
        t.met = r->v_min <= m - TOL_FORCE && r->v_min > TOL_FORCE;
        failed |= !t.met;
    }

    // Condition 2: at least one ductile alternative holds.
    if (exists(r->v2)) {
        x.bearing[0] = bearing_alternative(2, r->v2h, r->v2v, *r);
        x.any_alternative |= x.bearing[0].term.met;
    }
    if (exists(r->v8)) {
        x.bearing[1] = bearing_alternative(8, r->v8h, r->v8v, *r);
        x.any_alternative |= x.bearing[1].term.met;
    }
    if (exists(r->v6)) {
        double limit = 2.0 / 3.0 * std::min(r->v1, r->v7);
        Check::Term &t = x.bending;
        t.checked = true;
        t.value = r->v6;
        t.limit = limit;
        t.bound = limit + TOL_FORCE;
        t.met = r->v6 <= limit + TOL_FORCE && limit > TOL_FORCE;
        x.any_alternative |= t.met;
    }
    failed |= !x.any_alternative;

    // Condition 3: the bolts are stronger than the bearing when the plate or
    // the web governs.
    if (k >= 3 && k <= 11 && k != 7 && k != 8) {
        x.bearing_undetermined = r->v2 < -TOL_FORCE || r->v8 < -TOL_FORCE;
        double m = NOT_LIMITED;
        if (exists(r->v2))
            m = r->v2;
        if (exists(r->v8))
            m = std::min(m, r->v8);
        Check::Term &t = x.bolts_stronger;
        t.checked = true;
        t.value = r->v1;
        t.limit = m;
        t.bound = m + TOL_FORCE;
        t.met = !x.bearing_undetermined && m < NOT_LIMITED && r->v1 >= m + TOL_FORCE;
        failed |= !t.met;
    }
    x.result = failed ? CHECK_FAILED : CHECK_PASSED;
    return x;
}

void Print_Fin_Plate_Redistribution(FILE *file, int headings, int details, const char *letter,
                                    const FinPlateRedistributionCheck &x)
{
    if (!x.given)
        return;
    const char *D = OLI_Line_Prefix;
    const char *L = letter ? letter : "";
    Printer p{file, details != 0};
    if (headings)
        Add_OLI_Space_Before(0.3);
    if (file && details)
        Print_OLI_Text(file, "%s╬uSicherstellung der plastischen Umlagerungsfähigkeit╬r\n", D);

    // Condition 1
    if (!x.brittle) {
        const Check::Term &t = x.not_brittle;
        if (p.shows(t.met))
            Print_OLI_Text(file, "%sV╬\\Rd,%s╬r = %s %s min(V╬\\Rd,1╬r, V╬\\Rd,7╬r) = %s  %s\n", D, L,
                           force_text(t.value), Get_Sign_Le_Plain((float)t.value, (float)t.bound),
                           force_text(t.limit), t.met ? Get_OLI_Ok() : Get_OLI_Alert());
    } else if (file) {
        Print_OLI_Text(file, "%sV╬\\Rd,%s╬r = V╬\\Rd,%d╬r = %s  %s\n", D, L, x.governing, force_text(x.v_min),
                       Get_OLI_Alert());
    }

    // Condition 2 (with a brittle mode only with the details)
    if (!x.brittle || p.details) {
        for (const Check::Bearing &b : x.bearing)
            if (b.term.checked)
                print_bearing_alternative(p, b);
        const Check::Term &t = x.bending;
        if (t.checked && p.shows(t.met))
            Print_OLI_Text(file, "%sV╬\\Rd,6╬r = %s %s 2/3%smin(V╬\\Rd,1╬r, V╬\\Rd,7╬r) = %s  %s\n", D,
                           force_text(t.value), Get_Sign_Le_Plain((float)t.value, (float)t.bound), OLI_Mult_Dot,
                           force_text(t.limit), t.met ? Get_OLI_Ok() : Get_OLI_Alert_Blue());
        if (!x.any_alternative && file)
            Print_OLI_Text(file, "%sê  keine Bedingung erfüllt  %s\n", D, Get_OLI_Alert());
    }

    // Condition 3: a bearing that could not be determined shows nothing.
    const Check::Term &t = x.bolts_stronger;
    if (t.checked && p.shows(t.met))
        Print_OLI_Text(file, "%sV╬\\Rd,1╬r = %s %s min(V╬\\Rd,2╬r, V╬\\Rd,8╬r) = %s  %s\n", D, force_text(t.value),
                       Get_Sign_Ge_Plain((float)t.value, (float)t.bound),
                       x.bearing_undetermined ? "nicht ermittelbar" : force_text(t.limit),
                       t.met ? Get_OLI_Ok() : Get_OLI_Alert());

    if (x.result != CHECK_PASSED) {
        if (file) {
            Print_OLI_Text(file, "%s%sPlastische Umlagerungsfähigkeit nicht gewährleistet !!%s\n", D, Get_OLI_Red(),
                           Get_OLI_Color_Reset());
            Add_OLI_Space_Before(0.3);
        }
        return;
    }
    if (p.details)
        Add_OLI_Space_Before(0.3);
}
