// Inputs a check can judge: a NaN, an infinity or a value below its lower
// limit is never taken for a sound input (a comparison with NaN is always
// false, so a plain "x < limit" would let it through). The utilisations go
// through Round_Utilisation (host/consts.h).
#pragma once
#include <charconv>
#include <cmath>
#include <cstring>

// 1 when the value is finite and not below the lower limit (no limit: pass
// -INFINITY); a NaN and an infinity are never judgeable.
inline int Is_Judgeable(double x, double lower)
{
    return std::isfinite(x) && x >= lower;
}

// A whole word as a finite number, in the C locale whatever the process's
// locale (a leading '+' is taken); false for anything else (an empty word,
// trailing bytes, "nan", "inf", a value beyond the range of a double), and
// *value is then left alone.
inline bool Parse_Finite_Double(const char *word, double *value)
{
    if (!word || !value)
        return false;
    const char *p = *word == '+' ? word + 1 : word;
    const char *end = p + std::strlen(p);
    double v = 0.0;
    auto r = std::from_chars(p, end, v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != end || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}
