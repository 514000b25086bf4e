// Rounding a printed value towards its safe side.
#include "itools/ubro/ubrosafe.h"

#include <cmath>

// 10^n for n from 0 to 13, each exact in a double.
static const double POWERS_OF_TEN[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13};

// x at n decimals, rounded down or up; a slip of the last bits (a relative
// 1e-12 of the scaled value) towards the other side does not move it a step.
static double round_at(double x, int n, bool up)
{
    if (n < 0 || n > 13)
        return x;
    const double scale = POWERS_OF_TEN[n];
    const double scaled = x * scale;
    if (!std::isfinite(scaled))
        return x;
    const double slip = std::fabs(scaled) * 1e-12;
    return (up ? std::ceil(scaled - slip) : std::floor(scaled + slip)) / scale;
}

double Round_Down_To_Decimals(double x, int n)
{
    return round_at(x, n, false);
}

double Round_Up_To_Decimals(double x, int n)
{
    return round_at(x, n, true);
}

int Get_Total_Factor_Decimals(double m, double f)
{
    if (!(m > 0.0) || !std::isfinite(f))
        return 2;
    const double total = Round_Down_To_Decimals(m * f, 1);
    for (int d = 2; d < 6; ++d)
        if (Round_Down_To_Decimals(m * Round_Down_To_Decimals(f, d), 1) == total)
            return d;
    return 6;
}
