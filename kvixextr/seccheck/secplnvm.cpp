// Plastic N-V-M interaction of a plate part: DIN 18800-1 Table 16 for
// doubly symmetric I profiles (kind 1) and closed plastic interaction
// formulas of idealised sections (kinds 2 to 5). Units as the caller keeps
// them (areas m², lengths m, W_pl m³, f_y kN/m²: N, V kN, M kNm).
#include "kvixextr/seccheck/secplate.h"

#include "host/consts.h"

#include <algorithm>
#include <cmath>

namespace {
// Works out the limit moment a section keeps beside its normal and shear force, and one
// utilisation for all three. Check_Plate_Part_Interaction screens the input, hands it to one of
// five section functions by kind and gets an Interaction back by value, so nothing is kept between
// calls. A code other than PLATE_NVM_OK ends the check with ratio / limit as the utilisation;
// otherwise the acting moment is compared with m_gr. Kinds 2 to 5 settle the shear ratio first,
// because high shear shrinks the area that the normal force is measured against.
struct Interaction {
    int code = PLATE_NVM_OK;
    double ratio = 0.0, limit = 1.0; // of a code 1..4
    // Both stay 0 when stop() built the record; the caller then reads just ratio and limit.
    double v = 0.0, n = 0.0;         // shear and normal-force ratios
    double m_gr = 0.0;               // limit moment, not negative unless kind 1
    double extra = 0.0;              // a further ratio that U must cover
};

Interaction stop(int code, double ratio, double limit)
{
    Interaction r;
    r.code = code;
    r.ratio = ratio;
    r.limit = limit;
    return r;
}

// Bound of kinds 4 and 5: 1.25 f_y W with W in cm³.
double elastic_bound(double f_y, double w_cm3)
{
    // 1e-6 turns cm³ into m³: f_y = 240000 kN/m² and W = 100 cm³ give 1.25 * 24 = 30 kNm.
    return 1.25e-6 * f_y * w_cm3;
}

Interaction din_i_profile(double n_abs, double v_abs, const double *x, double f_y, double tau_r)
{
    Interaction r;
    double m_pl = x[3] * f_y;
    r.n = n_abs / (x[0] * f_y);
    r.v = v_abs / (x[1] * x[2] * tau_r);
    // A normal force up to a tenth of the plastic one does not lower the moment, but r.n still
    // enters U.
    if (r.n <= 0.1) {
        if (r.v > 0.9)
            return stop(PLATE_NVM_V, r.v, 0.9);
        // At v = 0.5 the factor is (1 - 0.185) / 0.88 = 0.926.
        r.m_gr = r.v <= 0.33 ? m_pl : m_pl * (1.0 - 0.37 * r.v) / 0.88;
        return r;
    }
    if (r.n > 1.0)
        return stop(PLATE_NVM_N, r.n, 1.0);
    if (r.v > 0.9)
        return stop(PLATE_NVM_V, r.v, 0.9);
    if (r.v <= 0.33) {
        // At n = 0.1 the factor is 1, so the limit joins the branch above without a jump; n = 0.55
        // leaves half of m_pl.
        r.m_gr = m_pl * (1.0 - r.n) / 0.9;
    } else {
        double share = 1.0 - 0.33 * r.v - 0.89 * r.n;
        // N and V alone exceed the section: no moment is left, and U covers
        // the ratio 0.33 v + 0.89 n of the N-V interaction.
        if (share < 0.0) {
            // With v = n = 0.9 the share would be 1 - 0.297 - 0.801 = -0.098. It has to become 0,
            // because the caller takes the magnitude of m_gr for kind 1 and would read a negative
            // moment as capacity.
            share = 0.0;
            r.extra = 0.33 * r.v + 0.89 * r.n;
        }
        r.m_gr = m_pl * share / 0.8;
    }
    return r;
}

// Stress-block solution with two flange areas x[0] and x[1], the web area x[2] and the lever x[3].
// The sign of m decides which flange counts as a_a, the compressed one, so n and m must come in
// with their signs.
Interaction singly_symmetric_i(double n, double m, double v_abs, const double *x, double f_y, double tau_r)
{
    Interaction r;
    r.v = v_abs / (x[2] * tau_r);
    if (r.v > 1.0)
        return stop(PLATE_NVM_V, r.v, 1.0);
    double a_w = r.v > 0.33333 ? x[2] * std::sqrt(1.0 - r.v * r.v) : x[2];
    double a_a = m >= 0.0 ? x[0] : x[1];
    double a_b = m >= 0.0 ? x[1] : x[0];
    double area = a_a + a_b + a_w;
    double n_pl = area * f_y;
    double n0 = -n / n_pl; // compression positive
    r.n = std::fabs(n0);
    if (r.n > 1.0)
        return stop(PLATE_NVM_N0, r.n, 1.0);
    double ra = a_a / area, rb = a_b / area, rw = a_w / area;
    double m_p = n_pl * x[3];
    // Three places for the plastic neutral axis: in flange b, in flange a, or in the web. For
    // shares 0.3, 0.3 and 0.4 and n0 = 0 it lies in the web, with d = -0.4 and m_gr = (0.5 - 0.16
    // / 1.6) m_p = 0.4 m_p.
    if (1.0 - 2.0 * rb <= n0)
        r.m_gr = (1.0 - n0) * (ra + rw / 2.0) * m_p;
    else if (n0 <= 2.0 * ra - 1.0)
        r.m_gr = (1.0 + n0) * (rb + rw / 2.0) * m_p;
    else {
        double d = n0 - (1.0 - 2.0 * rb);
        r.m_gr = m_p * ((1.0 - n0) * (ra + rw / 2.0) - d * d / (4.0 * rw));
    }
    return r;
}

Interaction doubly_symmetric_i(double n_abs, double v_abs, const double *x, double f_y, double tau_r)
{
    Interaction r;
    r.v = v_abs / (x[1] * tau_r);
    double area = x[0], a_w = x[1];
    if (r.v > 0.33333) {
        if (r.v > 1.0)
            return stop(PLATE_NVM_V, r.v, 1.0);
        double red = std::sqrt(1.0 - r.v * r.v);
        // Shear weakens the web alone, so the total area loses just the web's part; at v = 0.6 the
        // web keeps 0.8 of its area.
        area = x[0] - (1.0 - red) * x[1];
        a_w = red * x[1];
    }
    double n_pl = f_y * area;
    r.n = n_abs / n_pl;
    if (r.n > 1.0)
        return stop(PLATE_NVM_N, r.n, 1.0);
    double a = a_w / area;
    double m_pl = x[2] * (2.0 - a) * n_pl / 4.0;
    // Up to n = a the web takes the normal force and the moment falls quadratically, beyond it
    // linearly. For a = 0.4 both expressions give 0.75 m_pl at n = 0.4.
    r.m_gr = r.n <= a ? m_pl * (1.0 - r.n * r.n / (a * (2.0 - a))) : m_pl * (1.0 - r.n) / (1.0 - a / 2.0);
    return r;
}

Interaction i_about_z(double n_abs, double v_abs, const double *x, double f_y, double tau_r)
{
    Interaction r;
    r.v = v_abs / (2.0 * x[0] * tau_r);
    if (r.v > 1.0)
        return stop(PLATE_NVM_V, r.v, 1.0);
    double red = r.v > 0.25 ? std::sqrt(1.0 - r.v * r.v) : 1.0;
    double area = 2.0 * x[0] * red + x[1];
    double n_pl = f_y * area;
    r.n = n_abs / n_pl;
    if (r.n > 0.999)
        return stop(PLATE_NVM_N, r.n, 1.0);
    double a_s = x[1] / area; // the web carries the normal force first
    double m = (1.0 - a_s) * n_pl * x[2] / 4.0;
    // Past the web's share the flanges must help: a_s = 0.3 and n = 0.65 give q = 0.5 and 0.75 of
    // the moment.
    if (r.n > a_s) {
        double q = (r.n - a_s) / (1.0 - a_s);
        m *= 1.0 - q * q;
    }
    r.m_gr = std::min(m, elastic_bound(f_y, x[5]));
    return r;
}

Interaction ring(double n_abs, double m_abs, double v_abs, const double *x, double f_y, double tau_r)
{
    Interaction r;
    r.v = v_abs / (2.0 * x[0] * x[1] * tau_r);
    if (r.v > 1.0)
        return stop(PLATE_NVM_V, r.v, 1.0);
    double n_pl = PI * x[0] * x[1] * f_y;
    if (r.v > 0.25)
        n_pl *= std::sqrt(1.0 - r.v * r.v);
    r.n = n_abs / n_pl;
    if (r.n > 1.0)
        return stop(PLATE_NVM_N, r.n, 1.0);
    double m_pl = x[0] * n_pl / PI;
    double m = m_abs / m_pl;
    // The acting moment is held against m_pl before the normal force reduces it; the reduced limit
    // is left to the caller's comparison.
    if (m > 1.0)
        return stop(PLATE_NVM_M, m, 1.0);
    r.m_gr = std::min(m_pl * std::cos(PI * r.n / 2.0), elastic_bound(f_y, x[5]));
    return r;
}

// The values a kind needs: the yield strength positive, the dividing
// dimensions positive, the others not negative, all of them numbers.
bool values_usable(int kind, const double *x)
{
    // All six entries are read whatever the kind, so the array must have six finite values even
    // where a kind ignores some.
    for (int i = 0; i < 6; ++i)
        if (!std::isfinite(x[i]))
            return false;
    if (!(x[4] > 0.0))
        return false;
    switch (kind) {
    case 1:
        return x[0] > 0.0 && x[1] > 0.0 && x[2] > 0.0 && x[3] >= 0.0;
    case 2:
        return x[0] >= 0.0 && x[1] >= 0.0 && x[2] > 0.0 && x[3] >= 0.0;
    case 3:
        // A web larger than the whole area would leave negative flanges, hence x[1] <= x[0].
        return x[0] > 0.0 && x[1] > 0.0 && x[1] <= x[0] && x[2] >= 0.0;
    case 4:
        return x[0] > 0.0 && x[1] >= 0.0 && x[2] >= 0.0 && x[5] >= 0.0;
    default:
        return x[0] > 0.0 && x[1] > 0.0 && x[5] >= 0.0;
    }
}
} // namespace

int Check_Plate_Part_Interaction(const int *, double n, double m, double v, const double *values, int kind,
                                 double *m_gr, int *exceeded, double *u, double *ratio_pair, int)
{
    double m_gr_local, u_local;
    int exceeded_local;
    if (!m_gr)
        m_gr = &m_gr_local;
    if (!exceeded)
        exceeded = &exceeded_local;
    if (!u)
        u = &u_local;
    if (kind < 1 || kind > 5) {
        *u = 0.0;
        // An unknown kind leaves *m_gr and *exceeded as the caller had them; the start values are
        // set after this test.
        return PLATE_NVM_KIND;
    }
    *u = -1.0;
    *exceeded = 0;
    *m_gr = m;
    if (!values || !std::isfinite(n) || !std::isfinite(m) || !std::isfinite(v) || !values_usable(kind, values))
        return PLATE_NVM_INPUT;

    double f_y = values[4];
    double tau_r = f_y / SQRT3;
    double n_abs = std::fabs(n), v_abs = std::fabs(v), m_abs = std::fabs(m);
    Interaction r;
    switch (kind) {
    case 1:
        r = din_i_profile(n_abs, v_abs, values, f_y, tau_r);
        break;
    case 2:
        r = singly_symmetric_i(n, m, v_abs, values, f_y, tau_r);
        break;
    case 3:
        r = doubly_symmetric_i(n_abs, v_abs, values, f_y, tau_r);
        break;
    case 4:
        r = i_about_z(n_abs, v_abs, values, f_y, tau_r);
        break;
    default:
        r = ring(n_abs, m_abs, v_abs, values, f_y, tau_r);
        break;
    }
    // *m_gr stays at m and *exceeded at 0 here, so a caller has to look at the code. A shear ratio
    // 0.95 over the limit 0.9 gives U = 1.056.
    if (r.code != PLATE_NVM_OK) {
        if (ratio_pair) {
            ratio_pair[0] = r.ratio;
            ratio_pair[1] = r.limit;
        }
        *u = r.ratio / r.limit;
        return r.code;
    }
    double limit = kind == 1 ? std::fabs(r.m_gr) : r.m_gr;
    *exceeded = limit < m_abs ? 1 : 0;
    *m_gr = Transfer_Sign(r.m_gr, m);
    // The test on m_abs avoids 0 / 0 when no moment acts and none is left; a moment against a zero
    // limit makes U infinite.
    double m_ratio = m_abs == 0.0 ? 0.0 : m_abs / std::fabs(r.m_gr);
    *u = std::max({r.v, r.n, m_ratio, r.extra});
    // U also covers N and V, so the flag can be set although the moment is within its limit.
    if (*u >= 1.0)
        *exceeded = 1;
    return PLATE_NVM_OK;
}

double Transfer_Sign(double a, double b)
{
    return b >= 0.0 ? std::fabs(a) : -std::fabs(a);
}
