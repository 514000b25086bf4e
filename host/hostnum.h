// Numbers a check can judge. Every check of the program sends its
// utilisations through Guard_Utilisation and its inputs through
// Is_Judgeable: a NaN, an infinity or a value below its lower limit is never
// taken for a passed check (a comparison with NaN is always false, so a plain
// "x < limit" would let it through and "max(U, NaN)" would drop it).
#pragma once
#include <cmath>

// A utilisation that cannot be judged (NaN, an infinity) counts as this
// failure value: far above 1, and above the range the verdict lines print.
constexpr double UTILISATION_UNJUDGED = 1000.0;

// The utilisation a check counts with: UTILISATION_UNJUDGED for a NaN or an
// infinite one, exactly 1 for a value above 1 and below 1.001 (which passes),
// else the value itself.
inline double Guard_Utilisation(double u)
{
    if (!std::isfinite(u))
        return UTILISATION_UNJUDGED;
    return u > 1.0 && u < 1.001 ? 1.0 : u;
}

// 1 when the value is finite and not below the lower limit (no limit: pass
// -INFINITY); a NaN and an infinity are never judgeable.
inline int Is_Judgeable(double x, double lower)
{
    return std::isfinite(x) && x >= lower;
}
