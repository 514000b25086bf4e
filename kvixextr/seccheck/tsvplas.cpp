// Plastic resistance of a section on its simplified plate model (two
// flanges and a web, a circular tube or a rectangle) by partial internal
// forces.
#include "kvixextr/seccheck/tsvplas.h"

#include "host/consts.h"
#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/seccheck/secparts.h"
#include "kvixextr/seccheck/tsvload.h"
#include "kvixextr/seccheck/tsvparts.h"

#include <algorithm>
#include <cmath>

namespace {

// Positions relative to the reference point and the plate dimensions.
struct Plates {
    double dy_o, dz_o, dy_u, dz_u, dy_w, dz_w, dy_s, dz_s, dy_M, dz_M;
    double b_o, t_o, b_u, t_u, h_w, t_w;
};

// The forces turned into the model axes with the moments about the
// reference point.
struct ModelForces {
    double N, V_y, V_z, T_t, M_y, M_z, T_w, B;
    // The same moments referred to the reference point. The tube and the rectangle use these,
    // while check_plates starts from M_y and M_z and applies the offsets of its own plate
    // centroid.
    double M_y_r, M_z_r;
};

} // namespace

// Ratio of x within [lo, hi]: 0 at the middle, 1 at either limit, 1000 when
// the range is empty on the side of x.
static double range_ratio(double x, double lo, double hi)
{
    // Measured from the middle of the range and not from zero. For the range -10 to 30 the middle
    // is 10: x = 25 gives 15 / 20 = 0.75, and x = 0 gives 0.5. Beyond a limit the ratio exceeds 1.
    const double mid = (lo + hi) / 2.0;
    const double a = lo - mid, b = hi - mid, d = x - mid;
    if (d < a)
        return a < 0.0 ? d / a : TSV_NO_RATIO;
    if (d > b)
        return b > 0.0 ? d / b : TSV_NO_RATIO;
    if (d <= 0.0 && a < 0.0)
        return d / a;
    if (d >= 0.0 && b > 0.0)
        return d / b;
    return TSV_NO_RATIO;
}

static bool all_finite(const double *v, int n)
{
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(v[i]))
            return false;
    return true;
}

void Reset_TSV_Result(TsvResult *result)
{
    *result = TsvResult{};
    // -1 marks ratios that have not been calculated; Get_TSV_Governing_Ratio includes 0 in its
    // maximum, so they drop out there.
    result->eta_s = result->u_tau_max = result->u_tau_o = result->u_tau_u = result->u_tau_s = -1.0;
    result->u_ms = result->u_ms_o = result->u_ms_u = result->u_n = result->u_my = -1.0;
}

int Is_TSV_Result_Complete(const TsvResult *result)
{
    // Each stage of the check sets its own bit. All four are required, because a check that stops
    // early leaves the bits of the earlier stages behind.
    const int all = TSV_STATE_SHEAR | TSV_STATE_FLANGES | TSV_STATE_NORMAL | TSV_STATE_COMPLETE;
    return result && (result->state & all) == all;
}

double Get_TSV_Governing_Ratio(const TsvResult *result)
{
    if (!result)
        return 0.0;
    if (Is_TSV_Result_Complete(result) && result->u >= 0.0)
        return result->u;
    // An interrupted check is judged by the stage that stopped it, which gives the load search a
    // ratio above 1 to work with.
    return std::max({result->u_n, result->u_my, result->u_tau_max, result->u_ms, 0.0});
}

// Shear and torsion utilisation of a plate b x t carrying V and M_xp.
static double plate_shear_ratio(double V, double M_xp, double b, double t, double tau_R)
{
    // Without torsion this is V / A over tau_R, without shear twice tau_T over tau_R. For b = 10,
    // t = 1, V = 40 and M_xp = 28.5, tau_V is 4 and tau_T is 57 / 19 = 3, so the stress is 5 + 3 =
    // 8.
    const double A = b * t;
    const double tau_V = A != 0.0 ? V / A : 0.0;
    const double den = (2.0 * b - t) * t * t;
    const double tau_T = den != 0.0 ? 2.0 * std::fabs(M_xp) / den : 0.0;
    return (std::sqrt(tau_V * tau_V + tau_T * tau_T) + tau_T) / tau_R;
}

// Bending of a flange in its plane: its utilisation and the limits of its
// normal force. N_pl its reduced plastic normal force, dy its centre's
// offset from the reference point.
static double flange_limits(double M_Sa, double b, double N_pl, double dy, double *n_min, double *n_max)
{
    // e is the offset in half widths and m the moment in units of b * N_pl / 4. For a flange
    // centred on the reference point the limits are plus and minus N_pl * sqrt(1 - |m|), so m =
    // 0.75 leaves half of N_pl. An offset shifts the limits and raises the largest possible moment
    // by the factor 1 + e * e.
    const double e = b != 0.0 ? 2.0 * dy / b : 0.0;
    const double bn = b * N_pl;
    const double m = bn != 0.0 ? 4.0 * M_Sa / bn : 0.0;
    const double u = std::fabs(m) / (1.0 + e * e);
    *n_min = *n_max = 0.0;
    // u <= 1 keeps the square roots real. A higher moment leaves both limits at 0, and
    // check_plates stops on the returned ratio.
    if (u <= 1.0) {
        *n_min = m < 2.0 * e ? N_pl * (e - std::sqrt(1.0 + e * e + m)) : -N_pl * (e + std::sqrt(1.0 + e * e - m));
        *n_max = -m < 2.0 * e ? N_pl * (std::sqrt(1.0 + e * e - m) - e) : N_pl * (e + std::sqrt(1.0 + e * e + m));
    }
    return u;
}

// Web moment about its centre when it carries n of N_pl (fully plastic).
static double web_moment(double n, double h_w, double N_pl)
{
    if (N_pl == 0.0)
        return 0.0;
    // Full moment without normal force and none at n = N_pl or -N_pl. With h_w = 20, N_pl = 100
    // and n = 50 it is 5 * (100 - 25) = 375.
    return h_w / 4.0 * (N_pl - n * n / N_pl);
}

// Candidates of the limit moments when flange a lies within the web height:
// the web carries ns (its moment w_ns), flange b one of its limits and
// flange a the rest, within its own limits.
static void flange_candidates(double N, double ns, double w_ns, double dz_a, double a_lo, double a_hi, double dz_b,
                              double b_lo, double b_hi, double *lo, double *hi)
{
    // For the lower limit the web carries ns with a negative moment, for the upper one -ns with a
    // positive moment. A candidate counts only if the remainder fits into flange a, and it can
    // only widen the range found so far.
    for (double nb : {b_lo, b_hi}) {
        const double na = N - ns - nb;
        if (a_lo <= na && na <= a_hi)
            *lo = std::min(*lo, dz_a * na + dz_b * nb - w_ns);
    }
    for (double nb : {b_lo, b_hi}) {
        const double na = N + ns - nb;
        if (a_lo <= na && na <= a_hi)
            *hi = std::max(*hi, dz_a * na + dz_b * nb + w_ns);
    }
}

// The limit moments about the reference point for the normal force N with
// the limits of the flanges and the web in the result.
static void limit_moments(const TsvResult *r, double N, double dz_o, double dz_u, double h_w, double *m_min,
                          double *m_max)
{
    // Expects flange and web limits already reduced for shear and flange bending, and a normal
    // force within their sum.
    const double Nps = r->n_s_max;
    const double o_lo = r->n_o_min, o_hi = r->n_o_max, u_lo = r->n_u_min, u_hi = r->n_u_max;
    auto w = [&](double n) { return web_moment(n, h_w, Nps); };
    double lo, hi;
    // The lowest moment wants the top flange at its upper and the bottom flange at its lower
    // limit, with the web balancing N. If the web cannot supply enough tension, the bottom flange
    // gives way; if not enough compression, the top flange does. With offsets -10 and 10, flange
    // limits of 100, Nps = 50, h_w = 20 and N = 0 the result is -1000 - 1000 - 250 = -2250.
    if (o_hi + u_lo + Nps <= N)
        lo = dz_o * o_hi + dz_u * (N - o_hi - Nps);
    else if (o_hi + u_lo - Nps <= N)
        lo = dz_o * o_hi + dz_u * u_lo - w(N - o_hi - u_lo);
    else
        lo = dz_o * (N + Nps - u_lo) + dz_u * u_lo;
    // The mirror image for the highest moment: bottom flange at its upper limit, top flange at its
    // lower one.
    if (o_lo + u_hi + Nps <= N)
        hi = dz_o * (N - u_hi - Nps) + dz_u * u_hi;
    else if (o_lo + u_hi - Nps <= N)
        hi = dz_o * o_lo + dz_u * u_hi + w(N - o_lo - u_hi);
    else
        hi = dz_o * o_lo + dz_u * (N + Nps - o_lo);

    // For a flange inside the web height, filling the flanges first need not give the extreme
    // moment. The factor just below 1 keeps a flange at the very end of the web out of this branch
    // despite rounding.
    const bool top_inside = std::fabs(2.0 * dz_o) < 0.99999 * h_w;
    const bool bottom_inside = std::fabs(2.0 * dz_u) < 0.99999 * h_w;
    // ns = 2 * dz_o * Nps / h_w is where exchanging force between web and this flange no longer
    // changes the moment: the slope of web_moment there equals the lever of the flange.
    if (top_inside)
        flange_candidates(N, 2.0 * dz_o * Nps / h_w, w(2.0 * dz_o * Nps / h_w), dz_o, o_lo, o_hi, dz_u, u_lo, u_hi,
                          &lo, &hi);
    if (bottom_inside)
        flange_candidates(N, 2.0 * dz_u * Nps / h_w, w(2.0 * dz_u * Nps / h_w), dz_u, u_lo, u_hi, dz_o, o_lo, o_hi,
                          &lo, &hi);
    if (top_inside || bottom_inside) {
        // Adds the corner states with both flanges at a limit and the web carrying the rest,
        // provided the rest fits into the web.
        for (double no : {o_lo, o_hi})
            for (double nu : {u_lo, u_hi}) {
                const double n = N - no - nu;
                if (std::fabs(n) <= Nps) {
                    lo = std::min(lo, dz_o * no + dz_u * nu - w(n));
                    hi = std::max(hi, dz_o * no + dz_u * nu + w(n));
                }
            }
    }
    *m_min = lo;
    *m_max = hi;
}

// Works in stages: distribution, shear, flange bending, normal force, main moment. Each stage
// needs the reduced resistances of the one before and ends the check when its ratio exceeds 1, so
// the state bits show how far it came.
static void check_plates(const Plates &p, const ModelForces &f, TsvResult *r)
{
    const bool has_o = p.b_o > 0.0 && p.t_o > 0.0;
    const bool has_u = p.b_u > 0.0 && p.t_u > 0.0;
    const bool has_w = p.h_w > 0.0 && p.t_w > 0.0;
    if (has_o)
        r->state |= TSV_STATE_TOP;
    if (has_u)
        r->state |= TSV_STATE_BOTTOM;
    if (has_w)
        r->state |= TSV_STATE_WEB;
    // A missing plate has area 0 and thereby drops out of the centroid, the torsion split and the
    // resistances without further tests.
    const double A_o = has_o ? p.b_o * p.t_o : 0.0;
    const double A_u = has_u ? p.b_u * p.t_u : 0.0;
    const double A_w = has_w ? p.h_w * p.t_w : 0.0;
    const double A = A_o + A_u + A_w;
    // Centroid of the plate model relative to the reference point; N acting there adds moments
    // when they are referred to the reference point.
    const double e_y = A > 0.0 ? (A_o * p.dy_o + A_u * p.dy_u + A_w * p.dy_w) / A : 0.0;
    const double e_z = A > 0.0 ? (A_o * p.dz_o + A_u * p.dz_u + A_w * p.dz_w) / A : 0.0;
    const double IT_o = A_o * p.t_o * p.t_o / 3.0;
    const double IT_u = A_u * p.t_u * p.t_u / 3.0;
    const double IT_w = A_w * p.t_w * p.t_w / 3.0;
    // This model needs a web and at least one flange; the other shapes have their own checks.
    if (!has_w || (!has_o && !has_u))
        return;

    // Distribution of the forces onto the plates.
    r->state |= TSV_STATE_DISTRIBUTED;
    r->n = f.N;
    r->m_y_r = f.M_y + f.N * e_z;
    r->m_y_s = f.M_y;
    const double M_z_c = f.M_z - f.N * e_y;
    const double IT = IT_o + IT_u + IT_w;
    // Torsion is shared in proportion to b * t^3 / 3, so plates with the constants 1, 1 and 2 take
    // a quarter, a quarter and half of T_t.
    const double k_t = IT != 0.0 ? f.T_t / IT : 0.0;
    r->m_xp_o = k_t * IT_o;
    r->m_xp_u = k_t * IT_u;
    r->m_xp_s = k_t * IT_w;
    r->v_s = f.V_z;
    if (has_o && has_u) {
        // The lateral force and the warping torsion act as a pair of flange forces on the lever
        // dz_u - dz_o. Flanges at the same height have no lever, so the division must be skipped.
        if (p.dz_u != p.dz_o) {
            // Area term of the warping ordinate at the reference point.
            const double omega = A > 0.0 ? -(A_o * p.dy_o * p.dz_o + A_u * p.dy_u * p.dz_u) / A : 0.0;
            // Torsion and bimoment are first moved from the point y_m, z_m to the reference point,
            // since the flange offsets start there.
            const double T_r = f.T_w + f.V_z * p.dy_M - f.V_y * p.dz_M;
            const double B_r = f.B + omega * f.N + p.dy_M * f.M_y + p.dz_M * f.M_z;
            const double k = 1.0 / (p.dz_u - p.dz_o);
            // The two shares add up to V_y. With offsets -10 and 10, V_y = 40 gives 20 each, and
            // T_r = 100 adds 5 to the top and takes 5 from the bottom. The flange moments likewise
            // add up to M_z_c.
            r->v_o = (T_r + p.dz_u * f.V_y) * k;
            r->v_u = -(T_r + p.dz_o * f.V_y) * k;
            r->m_sa_o = (p.dz_u * M_z_c - B_r) * k;
            r->m_sa_u = (B_r - p.dz_o * M_z_c) * k;
        }
    } else if (has_o) {
        // With a single flange there is no partner for a couple, so it takes the whole lateral
        // force and moment.
        r->v_o = f.V_y;
        r->m_sa_o = M_z_c;
    } else {
        r->v_u = f.V_y;
        r->m_sa_u = M_z_c;
    }

    // Shear and torsion of the plates.
    const double tau_R = r->tau_r;
    if (tau_R != 0.0) {
        r->u_tau_o = has_o ? plate_shear_ratio(r->v_o, r->m_xp_o, p.b_o, p.t_o, tau_R) : 0.0;
        r->u_tau_u = has_u ? plate_shear_ratio(r->v_u, r->m_xp_u, p.b_u, p.t_u, tau_R) : 0.0;
        r->u_tau_s = plate_shear_ratio(r->v_s, r->m_xp_s, p.h_w, p.t_w, tau_R);
    } else {
        r->u_tau_o = r->u_tau_u = r->u_tau_s = 0.0;
    }
    r->u_tau_max = std::max({r->u_tau_o, r->u_tau_u, r->u_tau_s});
    // Has to come before the square roots below, whose argument would turn negative.
    if (r->u_tau_max > 1.0)
        return;
    // The share of the normal resistance left beside shear: a shear ratio of 0.6 leaves 0.8.
    r->eta_o = std::sqrt(1.0 - r->u_tau_o * r->u_tau_o);
    r->eta_u = std::sqrt(1.0 - r->u_tau_u * r->u_tau_u);
    r->eta_s = std::sqrt(1.0 - r->u_tau_s * r->u_tau_s);
    r->state |= TSV_STATE_SHEAR;

    // Bending of the flanges in their planes.
    const double f_y = r->f_y_d;
    // The flange resistance passed in is already reduced by shear, so the order of the stages
    // matters here.
    r->u_ms_o = has_o ? flange_limits(r->m_sa_o, p.b_o, A_o * f_y * r->eta_o, p.dy_o, &r->n_o_min, &r->n_o_max) : 0.0;
    r->u_ms_u = has_u ? flange_limits(r->m_sa_u, p.b_u, A_u * f_y * r->eta_u, p.dy_u, &r->n_u_min, &r->n_u_max) : 0.0;
    r->u_ms = std::max(r->u_ms_o, r->u_ms_u);
    if (r->u_ms > 1.0)
        return;
    r->state |= TSV_STATE_FLANGES;

    // Normal force.
    const double Nps = A_w * f_y * r->eta_s;
    r->n_s_min = -Nps;
    r->n_s_max = Nps;
    r->n_min = r->n_o_min - Nps + r->n_u_min;
    r->n_max = r->n_o_max + Nps + r->n_u_max;
    r->u_n = range_ratio(f.N, r->n_min, r->n_max);
    if (r->u_n == TSV_NO_RATIO || r->u_n > 1.0)
        return;

    // Main bending moment.
    limit_moments(r, f.N, p.dz_o, p.dz_u, p.h_w, &r->m_min_r, &r->m_max_r);
    r->state |= TSV_STATE_NORMAL;
    // Moves the limits from the reference point back to the axis of M_y, the reverse of the shift
    // in m_y_r above, so that they can be compared with the given moment.
    r->m_min = r->m_min_r - e_z * f.N;
    r->m_max = r->m_max_r - e_z * f.N;
    r->u_my = range_ratio(f.M_y, r->m_min, r->m_max);
    // The limits themselves shrink as shear and flange moments grow, so this ratio does not rise
    // in proportion to the load. That is why Calc_TSV_Load_Increase has to search for the limit
    // factor.
    r->u = std::max({r->u_n, r->u_my, r->u_tau_max, r->u_ms});
    r->state |= TSV_STATE_SHEAR | TSV_STATE_FLANGES | TSV_STATE_NORMAL | TSV_STATE_COMPLETE | TSV_STATE_DISTRIBUTED |
                TSV_STATE_VALID;
}

static void check_tube(const ModelForces &f, double D, double t, TsvResult *r)
{
    if (!(t > 0.0 && D > 0.0 && D > t))
        return;
    r->state |= TSV_STATE_DISTRIBUTED | TSV_STATE_WEB | TSV_STATE_TUBE;
    // A circular section has no preferred axis, so the components are joined into one resultant
    // each.
    const double V = std::hypot(f.V_y, f.V_z);
    const double M = std::hypot(f.M_y_r, f.M_z_r);
    r->v_s = V;
    r->m_xp_s = f.T_t;
    r->n = f.N;
    r->m_y_r = r->m_y_s = M;
    const double ra = D / 2.0, ri = ra - t;
    // A carries no factor pi and W no numerical factor; these follow where the resistances are
    // formed. D = 10 and t = 1 give the radii 5 and 4, hence A = 9 and W = 61.
    const double A = ra * ra - ri * ri, W = ra * ra * ra - ri * ri * ri;
    const double tau = (A != 0.0 ? V / (2.0 * A) : 0.0) + (W != 0.0 ? std::fabs(f.T_t) / (TWO_PI / 3.0 * W) : 0.0);
    const double U_tau = r->tau_r != 0.0 ? tau / r->tau_r : 0.0;
    r->u_tau_max = r->u_tau_s = U_tau;
    if (U_tau > 1.0)
        return;
    const double eta = std::sqrt(1.0 - U_tau * U_tau);
    r->eta_s = eta;
    r->state |= TSV_STATE_SHEAR;
    const double N_pl = PI * A * r->f_y_d * eta;
    const double M_pl = 4.0 / 3.0 * W * r->f_y_d * eta;
    r->n_s_min = r->n_min = -N_pl;
    r->n_s_max = r->n_max = N_pl;
    // Without a plastic normal force no ratio can be formed.
    r->u_n = N_pl > 0.0 ? std::fabs(f.N) / N_pl : TSV_NO_RATIO;
    if (r->u_n > 1.0)
        return;
    // The plastic moment beside a normal force: half of N_pl leaves sin(45 degrees), about 0.71 of
    // M_pl.
    const double M_pl_N = M_pl * std::sin((1.0 - r->u_n) * HALF_PI);
    r->m_min_r = r->m_min = -M_pl_N;
    r->m_max_r = r->m_max = M_pl_N;
    // M_pl is above zero here, because a yield strength of 0 or a fully used shear resistance
    // already ended the check with TSV_NO_RATIO.
    const double m = M / M_pl;
    // The inverse of the curve above, so that w + u_n is 1 exactly on it. For m = 0.5, w is 1/3,
    // and with u_n = 0.5 the sum is about 0.83. asin has no value beyond 1, so m itself is used
    // there.
    const double w = m <= 1.0 ? 2.0 / PI * std::asin(m) : m;
    r->u_my = std::max(m, w + r->u_n);
    r->state |= TSV_STATE_SHEAR | TSV_STATE_FLANGES | TSV_STATE_NORMAL | TSV_STATE_COMPLETE | TSV_STATE_DISTRIBUTED |
                TSV_STATE_VALID;
    r->u = std::max({r->u_my, r->u_n, r->u_tau_max, 0.0});
}

static void check_rectangle(const ModelForces &f, double h, double t, TsvResult *r)
{
    if (!(t > 0.0 && h > 0.0))
        return;
    const double V = std::hypot(f.V_y, f.V_z);
    r->v_s = V;
    r->m_xp_s = f.T_t;
    r->n = f.N;
    r->m_sa_o = r->m_sa_u = f.M_z_r;
    r->m_y_r = r->m_y_s = f.M_y_r;
    // The formulas need the longer and the shorter side, whichever way the section stands; the
    // moments are exchanged along with the sides.
    const bool upright = t <= h;
    const double bL = upright ? h : t, tS = upright ? t : h;
    const double ML = upright ? f.M_y_r : f.M_z_r, MS = upright ? f.M_z_r : f.M_y_r;
    const double A = h * t;
    const double tau_V = V / A;
    const double den = tS * tS * (2.0 * bL - tS);
    const double tau_T = den != 0.0 ? 2.0 * std::fabs(f.T_t) / den : 0.0;
    const double U_tau = r->tau_r != 0.0 ? (std::sqrt(tau_V * tau_V + tau_T * tau_T) + tau_T) / r->tau_r : 0.0;
    r->u_tau_max = r->u_tau_s = U_tau;
    const double N_pl = r->f_y_d * A;
    // Shear does not reduce the normal resistance here; it enters only in the last step of the
    // utilisation.
    r->eta_s = 1.0;
    r->n_s_min = r->n_min = -N_pl;
    r->n_s_max = r->n_max = N_pl;
    // Without a plastic normal force no ratio can be formed: the check
    // stops after the distribution.
    r->state |= TSV_STATE_DISTRIBUTED | TSV_STATE_RECT | TSV_STATE_WEB;
    if (!(N_pl > 0.0)) {
        r->u_n = TSV_NO_RATIO;
        return;
    }
    r->u_n = std::fabs(f.N) / N_pl;
    // m1 is half of M / M_pl. U1 is the positive solution of (n / U)^2 + (M / M_pl) / U = 1, the
    // factor by which the limit curve has to grow to pass through the load. With n = 0.4 and M /
    // M_pl = 0.6, U1 = 0.5 + 0.3 = 0.8.
    const double m1 = std::fabs(ML) / (2.0 * N_pl * bL / 4.0);
    const double U1 = std::sqrt(r->u_n * r->u_n + m1 * m1) + m1;
    const double m2 = std::fabs(MS) / (2.0 * N_pl * tS / 4.0);
    const double U2 = std::sqrt(U1 * U1 + m2 * m2) + m2;
    // U2 takes U1 in place of the normal force ratio and adds the second moment. Shear is then
    // combined as a square sum: 0.8 and 0.6 give 1. Being a load ratio in closed form, this needs
    // no load search.
    r->u = std::sqrt(U2 * U2 + U_tau * U_tau);
    r->u_my = upright ? U1 : U2;
    r->u_ms = upright ? U2 : U1;
    r->state |= TSV_STATE_SHEAR | TSV_STATE_FLANGES | TSV_STATE_NORMAL | TSV_STATE_COMPLETE | TSV_STATE_VALID;
}

// The return value only says that there was a result record. Whether the check was carried out and
// how far it got is seen from the state bits.
int Calc_TSV_Core(const TsvForces *forces, const TsvStrength *strength, const TsvSectionInput *input, TsvResult *result,
                  int *out_flag)
{
    if (!result)
        return 0;
    if (out_flag)
        *out_flag = input && input->code == TSV_CODE_RECT ? 0 : 1;
    Reset_TSV_Result(result);
    if (!strength || !input || !forces)
        return 1;
    const double fv[8] = {forces->n,   forces->v_y, forces->v_z, forces->t_t,
                          forces->m_y, forces->m_z, forces->t_w, forces->b};
    const double iv[19] = {input->alpha, input->y_s, input->z_s, input->y_m, input->z_m, input->y_r, input->z_r,
                           input->y_o,   input->z_o, input->b_o, input->t_o, input->y_u, input->z_u, input->b_u,
                           input->t_u,   input->y_w, input->z_w, input->h_w, input->t_w};
    // Input that cannot be judged leaves the result reset.
    if (!all_finite(fv, 8) || !all_finite(iv, 19) || !std::isfinite(strength->f_y_d) || strength->f_y_d < 0.0)
        return 1;
    TsvResult *r = result;
    r->f_y_d = strength->f_y_d;
    // Shear yield stress after von Mises: 23.5 gives about 13.57.
    r->tau_r = strength->f_y_d / SQRT3;

    Plates p;
    p.dy_o = input->y_o - input->y_r, p.dz_o = input->z_o - input->z_r;
    p.dy_u = input->y_u - input->y_r, p.dz_u = input->z_u - input->z_r;
    p.dy_w = input->y_w - input->y_r, p.dz_w = input->z_w - input->z_r;
    p.dy_s = input->y_s - input->y_r, p.dz_s = input->z_s - input->z_r;
    p.dy_M = input->y_m - input->y_r, p.dz_M = input->z_m - input->z_r;
    p.b_o = input->b_o, p.t_o = input->t_o, p.b_u = input->b_u, p.t_u = input->t_u;
    p.h_w = input->h_w, p.t_w = input->t_w;

    ModelForces f{forces->n,   forces->v_y, forces->v_z, forces->t_t, forces->m_y,
                  forces->m_z, forces->t_w, forces->b,   0.0,         0.0};
    // Turns the transverse forces and moments from the principal axes into the model axes. N, the
    // torsion parts and the bimoment do not depend on this rotation and stay as copied.
    if (input->alpha != 0.0) {
        const double c = std::cos(input->alpha), s = std::sin(input->alpha);
        f.V_y = c * forces->v_y - s * forces->v_z;
        f.V_z = s * forces->v_y + c * forces->v_z;
        f.M_y = c * forces->m_y - s * forces->m_z;
        f.M_z = s * forces->m_y + c * forces->m_z;
    }
    // Must follow the rotation, since the offsets are measured along the model axes.
    f.M_y_r = f.M_y + f.N * p.dz_s;
    f.M_z_r = f.M_z - f.N * p.dy_s;

    switch (input->code) {
    case TSV_CODE_ONE_FLANGE:
    case TSV_CODE_TWO_FLANGES:
        check_plates(p, f, r);
        break;
    case TSV_CODE_TUBE:
    case TSV_CODE_BAR:
        check_tube(f, input->h_w, input->t_w, r);
        break;
    case TSV_CODE_RECT:
        check_rectangle(f, input->h_w, input->t_w, r);
        break;
    default:
        break;
    }
    return 1;
}

int Calc_TSV_Result(const TsvForces *forces, const TsvStrength *strength, const TsvSectionInput *input,
                    TsvResult *result)
{
    if (!result)
        return 0;
    (void)Calc_TSV_Core(forces, strength, input, result, nullptr);
    // The rectangle already has its utilisation in closed form, and missing input leaves nothing
    // to search.
    if (!forces || !strength || !input || input->code == TSV_CODE_RECT)
        return 1;
    return Calc_TSV_Load_Increase(forces, strength, input, result);
}

int Calc_TSV_Section(const TsvForces *forces, const TsvStrength *strength, const SectionRequest *request,
                     SectionCheckData *data, const char *name, TsvResult *result)
{
    (void)name;
    // The forces are still passed on, but with a null input the check ends right after the reset.
    if (!data) {
        if (result)
            Reset_TSV_Result(result);
        return Calc_TSV_Result(forces, strength, nullptr, result);
    }
    const int word = Get_TSV_Part_Code(request, data);
    const float *block = Get_TSV_Part_Block(request, data);
    // Angle and coordinates come from the global section values, so these must have been
    // calculated for the same section beforehand, as Set_TSV_Section_Parts does before its shape
    // factors.
    const double *sv = DWQB_Values.v;
    TsvSectionInput in;
    // The reverse of the packing in Set_TSV_Section_Parts: the mode from the option bits, the
    // plate model from the type bits.
    in.mode = (word & PART_CODE_OPTION_MASK) >> PART_CODE_OPTION_SHIFT;
    in.code = word & PART_CODE_TYPE_MASK;
    in.alpha = sv[SV_ALPHA];
    in.y_s = sv[SV_YS], in.z_s = sv[SV_ZS];
    in.y_m = sv[SV_YM], in.z_m = sv[SV_ZM];
    in.y_r = block[TSV_PART_Y_REF], in.z_r = block[TSV_PART_Z_REF];
    in.y_o = block[TSV_PART_Y_O], in.z_o = block[TSV_PART_Z_O];
    in.b_o = block[TSV_PART_B_O], in.t_o = block[TSV_PART_T_O];
    in.y_u = block[TSV_PART_Y_U], in.z_u = block[TSV_PART_Z_U];
    in.b_u = block[TSV_PART_B_U], in.t_u = block[TSV_PART_T_U];
    in.y_w = block[TSV_PART_Y_W], in.z_w = block[TSV_PART_Z_W];
    in.h_w = block[TSV_PART_H_W], in.t_w = block[TSV_PART_T_W];
    return Calc_TSV_Result(forces, strength, &in, result);
}
