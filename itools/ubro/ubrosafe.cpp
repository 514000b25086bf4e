// Rounding a printed value towards its safe side.
#include "itools/ubro/ubrosafe.h"

#include <cmath>

double Round_Down_To_Decimals(double x, int n)
{
    if (n < 0 || n > 13)
        return x;
    const double scaled = x * std::pow(10.0, n);
    if (!std::isfinite(scaled))
        return x;
    return std::floor(scaled + std::fabs(scaled) * 1e-12) / std::pow(10.0, n);
}
