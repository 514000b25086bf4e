// Numeric constants and the fixed tolerances of the whole program: one home,
// so that every layer computes with the same π and judges a value with the
// same tolerance.
#pragma once

constexpr double PI = 3.14159265358979323846;
constexpr double TWO_PI = 2.0 * PI;
constexpr double FOUR_PI = 4.0 * PI;
constexpr double HALF_PI = 0.5 * PI;
constexpr double THREE_HALF_PI = 1.5 * PI;
constexpr double DEG_TO_RAD = PI / 180.0;
constexpr double RAD_TO_DEG = 180.0 / PI;
constexpr double SQRT2 = 1.4142135623730951;
constexpr double SQRT3 = 1.7320508075688772;
// π/4 of the bolt, rivet and pin areas, as the fastener tables give it (15
// decimals).
constexpr double PI_4_BOLT = 0.785398163397448;

// Absolute tolerances of computed values compared with 0, 1 or a limit:
// a value counts as present above TOL_PRESENT (also relation signs and
// snapping), values within TOL_GOVERNING of the governing value govern (tables,
// capacity searches).
constexpr double TOL_PRESENT = 0.001;
constexpr double TOL_GOVERNING = 0.0001;

// A utilisation above 1 and below UTILISATION_LIMIT counts as exactly 1 (and
// passes); from UTILISATION_LIMIT on it is shown as exceeded. The band holds
// only the rounding noise of the arithmetic: a value that exceeds 1 by more
// fails, unless the tolerance the user declared for the final result covers
// it, which the result then names.
constexpr double UTILISATION_LIMIT = 1.0 + 1e-9;

// A utilisation that cannot be judged (NaN, an infinity) counts as this
// failure value: far above 1, and above the range the verdict lines print.
constexpr double UTILISATION_UNJUDGED = 1000.0;

// The band that lets a utilisation a little above 1 count as exactly 1 is
// for the printed verdict. A search for the force at which a connection is
// just fully used must see where 1 is crossed, so while it judges its trials
// it suspends the band (Utilisation_Band_Suspension): every utilisation then
// keeps its computed value. One switch per thread, off at the start.
inline thread_local int utilisation_band_suspended = 0;

// The utilisation as it counts, the one guard every check sends its
// utilisations through: UTILISATION_UNJUDGED for a NaN or an infinite one (a
// comparison with NaN is always false, so it would pass a plain "U > 1" test
// and vanish in a maximum), 1 for a value above 1 and below
// UTILISATION_LIMIT (unless the band is suspended), else the value itself.
inline double Round_Utilisation(double u)
{
    if (u != u || u > 1.7976931348623157e308 || u < -1.7976931348623157e308)
        return UTILISATION_UNJUDGED;
    return u > 1.0 && u < UTILISATION_LIMIT && !utilisation_band_suspended ? 1.0 : u;
}

// A utilisation banded to 1 up to (below) the given limit: 1 for a value
// above 1 and below it, unless the band is suspended; else the value itself.
inline double Band_Utilisation(double u, double limit)
{
    return u > 1.0 && u < limit && !utilisation_band_suspended ? 1.0 : u;
}

// The start of a run: the band in force.
inline void Reset_Utilisation_Band(void)
{
    utilisation_band_suspended = 0;
}

// Suspends the band for its lifetime (nested ones too) and restores it after.
class Utilisation_Band_Suspension {
public:
    Utilisation_Band_Suspension() { ++utilisation_band_suspended; }
    ~Utilisation_Band_Suspension() { --utilisation_band_suspended; }
    Utilisation_Band_Suspension(const Utilisation_Band_Suspension &) = delete;
    Utilisation_Band_Suspension &operator=(const Utilisation_Band_Suspension &) = delete;
};
