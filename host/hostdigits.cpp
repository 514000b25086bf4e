// The digits of a printed number (hostdigits.h).
#include "host/hostdigits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// The powers of ten that a double holds exactly, and their reciprocals as
// the nearest doubles (the literals 1e-n).
static const double POWERS_OF_TEN[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
static const double TENTHS_POWERS[] = {1e-0, 1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7, 1e-8, 1e-9};

// The value as it is printed with the decimals ("%.*f") and read back, by
// arithmetic where that is certain to give the same: "%.*f" rounds the exact
// x·10^d to the nearest integer n and reading "n·10^-d" back gives the double
// nearest n/10^d, which is n / 10^d divided in doubles when n and 10^d are
// exact. x·10^d in doubles lies within half a unit of its last place of the
// exact product, so its nearest integer is that of the exact product unless
// the product lies that close to a half; those, and numbers too large for
// the integers of a double, are printed and read back (as ever into 64
// characters).
double Host_Printed_Value(double x, int decimals)
{
    if (decimals >= 0 && decimals <= 15) {
        const double scale = POWERS_OF_TEN[decimals];
        const double scaled = x * scale;
        const double magnitude = std::fabs(scaled);
        if (magnitude < 0x1p52) {
            const double whole = std::floor(scaled);
            const double part = scaled - whole; // exact below 2^52
            // the error of the product, and of the part below 1 of a
            // negative product, with room to spare
            if (std::fabs(part - 0.5) > (magnitude + 1.0) * 0x1p-51) {
                const double v = (part > 0.5 ? whole + 1.0 : whole) / scale;
                return v == 0.0 ? 0.0 : v; // "-0.0" reads as 0
            }
        }
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, x);
    double v = std::strtod(text, nullptr);
    return v == 0.0 ? 0.0 : v; // "-0.0" reads as 0
}

static int clamp_decimals(int decimals)
{
    return decimals < 0 ? 0 : decimals > 9 ? 9 : decimals;
}

int Host_Printed_Relation(double a, int decimals_a, double b, int decimals_b)
{
    if (!std::isfinite(a) || !std::isfinite(b) || std::fabs(a) > 1e15 || std::fabs(b) > 1e15)
        return '?';
    const double pa = Host_Printed_Value(a, clamp_decimals(decimals_a));
    const double pb = Host_Printed_Value(b, clamp_decimals(decimals_b));
    // Both are decimal fractions of at most 9 places read back: a difference
    // below half a unit of the finer place is the same printed number.
    const double unit = TENTHS_POWERS[clamp_decimals(std::max(decimals_a, decimals_b))];
    const double d = pa - pb;
    if (std::fabs(d) < 0.5 * unit)
        return '=';
    return d > 0.0 ? '>' : '<';
}

int Host_Relation_Decimals(double a, double b, int least, int most)
{
    least = clamp_decimals(least);
    most = std::max(least, clamp_decimals(most));
    if (!std::isfinite(a) || !std::isfinite(b))
        return least;
    const int exact = a < b ? '<' : a > b ? '>' : '=';
    for (int d = least; d < most; ++d)
        if (Host_Printed_Relation(a, d, b, 9) == exact)
            return d;
    return most;
}

static double verdict_tolerance = 0.0;

double Host_Set_Verdict_Tolerance(double percent)
{
    const double was = verdict_tolerance;
    verdict_tolerance = percent > 0.0 && percent < 100.0 ? percent : 0.0;
    return was;
}

double Host_Get_Verdict_Tolerance(void)
{
    return verdict_tolerance;
}

int Host_Utilisation_Decimals_At(double u, double percent)
{
    // A utilisation that counts as above 1 lies at least 1e-9 above it
    // (UTILISATION_LIMIT of consts.h), which 9 decimals show.
    const int d = Host_Relation_Decimals(u, 1.0, 3, 9);
    const double limit = percent > 0.0 && u > 1.0 && std::isfinite(u) ? 1.0 + percent * 0.01 : 0.0;
    return limit > 0.0 ? std::max(d, Host_Relation_Decimals(u, limit, 3, 9)) : d;
}

int Host_Utilisation_Decimals(double u)
{
    return Host_Utilisation_Decimals_At(u, verdict_tolerance);
}

void Host_Reset_Digits_State(void)
{
    verdict_tolerance = 0.0;
}
