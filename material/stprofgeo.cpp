/*
 * Derives small numbers from a profile's dimensions or from bare lengths: the fillet sizes at the
 * junctions, the slope of inclined webs, the torsion values of a rectangle and the area of a
 * trapezoid. The functions do not call each other and keep no state between calls; the torsion
 * tables are constants. Results depend on the arguments alone, so the order of calls does not
 * matter.
 */
#include "material/stprofgeo.h"

#include <cmath>

#include "host/consts.h"
#include "material/ctools.h"

void Get_Profile_Fillets(const SteelProfile *profile, double *top, double *bottom, double *second)
{
    double so = 0.0, su = 0.0, s2 = 0.0;
    if (profile && profile->source != PROFILE_SOURCE_IMPORTED) {
        const SteelProfile &p = *profile;
        if (p.rolled) {
            so = su = p.r;
            s2 = p.r2;
        } else {
            // A fillet weld of throat a has legs of a times the root of 2: a throat of 3 mm gives
            // 4.24 mm. Full penetration leaves no fillet, whatever throat is stored.
            so = p.full_pen_o ? 0.0 : SQRT2 * p.a_o;
            su = p.full_pen_u ? 0.0 : SQRT2 * p.a_u;
        }
        switch (p.type) {
        case PROFILE_FLAT: case PROFILE_ROUND: case PROFILE_TUBE:
            so = su = s2 = 0.0;
            break;
        case PROFILE_ANGLE: case PROFILE_C: case PROFILE_U:
            su = 0.0;
            if (!p.rolled)
                so = 0.0;
            break;
        case PROFILE_RHS:
            if (!p.rolled)
                so = su = s2 = 0.0;
            break;
        case PROFILE_T: case PROFILE_HALF_I:
            su = 0.0;
            break;
        case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
            // The web and a fillet on each side of it must fit on the flange, else the fillet is
            // dropped, not shortened: t_w = 8 with fillets of 24 needs 56 mm.
            if (p.t_w + 2.0 * so > p.b_fo)
                so = 0.0;
            if (p.t_w + 2.0 * su > p.b_fu)
                su = 0.0;
            break;
        case PROFILE_BOX: case PROFILE_TRAPEZOID:
            so = su = 0.0;
            break;
        default:
            break;
        }
    }
    if (top)
        *top = so;
    if (bottom)
        *bottom = su;
    if (second)
        *second = s2;
}

double Get_Profile_Web_Angle(const SteelProfile *profile)
{
    // The negated comparison makes a width that is not a number give 0 as well.
    if (!profile || !(std::fabs(profile->b_fu - profile->b_fo) > TOL_PRESENT))
        return 0.0;
    const SteelProfile &p = *profile;
    if (p.type == PROFILE_BOX)
        return std::atan2((p.b_fu - p.b_fo) / 2.0, p.h - p.t_fo - p.t_fu);
    if (p.type == PROFILE_TRAPEZOID)
        return std::atan2((p.b_fu - p.b_fo) / 2.0, p.h);
    return 0.0;
}

// Torsion coefficients of a rectangle by its side ratio.
static const double RECT_RATIO[] = {1.0, 1.25, 1.5, 2.0, 3.0, 4.0, 6.0, 10.0};
static const double RECT_BETA[] = {0.14, 0.171, 0.196, 0.229, 0.263, 0.281, 0.299, 0.313};
static const double RECT_GAMMA[] = {0.208, 0.221, 0.231, 0.246, 0.267, 0.282, 0.299, 0.313};
static const int RECT_POINTS = 8;

double Calc_Rect_Torsion_Constant(double a, double b, double *modulus)
{
    if (!(a >= TOL_PRESENT) || !(b >= TOL_PRESENT) || !std::isfinite(a) || !std::isfinite(b))
        return 0.0;
    double L = a > b ? a : b;
    double S = a > b ? b : a;
    double n = L / S;
    double beta = 0.0, gamma = 0.0;
    // The table ends at 10 and the loop below takes half-open intervals, so a ratio of exactly 10
    // needs its own branch; otherwise both coefficients would stay 0.
    if (n > 10.001) {
        beta = gamma = 0.333;
    } else if (n >= 10.0) {
        beta = gamma = 0.313;
    } else {
        for (int i = 0; i + 1 < RECT_POINTS; i++) {
            // A 50 x 20 rectangle has n = 2.5, halfway between 2 and 3: beta is 0.246 and the
            // constant 0.246 · 50 · 20³ = 98400.
            if (n >= RECT_RATIO[i] && n < RECT_RATIO[i + 1]) {
                (void)Interpolate_Linear_In_Range(RECT_RATIO[i], RECT_BETA[i], RECT_RATIO[i + 1], RECT_BETA[i + 1], n,
                                                  &beta);
                (void)Interpolate_Linear_In_Range(RECT_RATIO[i], RECT_GAMMA[i], RECT_RATIO[i + 1], RECT_GAMMA[i + 1],
                                                  n, &gamma);
                break;
            }
        }
    }
    if (modulus)
        *modulus = gamma * L * S * S;
    return beta * L * S * S * S;
}

double Calc_Trapezoid_Area(double height, double width_1, double width_2)
{
    if (width_2 > width_1 + TOL_PRESENT)
        return height * (width_1 + width_2) / 2.0;
    return height * width_1;
}
