// Inputs a check can judge: a NaN, an infinity or a value below its lower
// limit is never taken for a sound input (a comparison with NaN is always
// false, so a plain "x < limit" would let it through). The utilisations go
// through Round_Utilisation (host/consts.h).
#pragma once
#include <cmath>

// 1 when the value is finite and not below the lower limit (no limit: pass
// -INFINITY); a NaN and an infinity are never judgeable.
inline int Is_Judgeable(double x, double lower)
{
    return std::isfinite(x) && x >= lower;
}
