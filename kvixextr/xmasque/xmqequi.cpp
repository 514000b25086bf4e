// General cross-section: strain plane in equilibrium with given forces.
#include "kvixextr/xmasque/xmqequi.h"

#include <cmath>

#include "host/consts.h"
#include "kvixextr/powell.h"
#include "kvixextr/xmasque/xmqupd.h"

namespace {

// These two apply only when the solve gets no control record; a record's own values are taken as
// they stand, after the tolerance has been checked.
const double DEFAULT_TOLERANCE = 1e-4;
const int DEFAULT_ITERATIONS = 100;
// Flag with which an objective function ends a solve whose integration failed.
const int STOP_NOT_INTEGRATED = -2;

// The state holds the squared tolerance, 1e-8 for the default, because the objective compares
// squared sums. The last -1.0 is the residual of "no plane integrated yet", a value no norm can
// take.
const XmasqueIterState START_STATE = {nullptr, 1.0, DEFAULT_TOLERANCE * DEFAULT_TOLERANCE, nullptr, 0.0, 0.0,
                                      {1.0, 1.0, 1.0, 1.0}, 0, 0, 0, 0, {}, -1.0};
XmasqueIterState g_iter = START_STATE;

// Clears the running solve's section and target on every way out.
struct RunningSolve {
    // Keeps the address of the target, not its values, so the caller may fill the array after
    // construction but must keep it alive as long as this object. The failure flag and the last
    // good plane are cleared here, so nothing from an earlier solve can show up in the next one.
    RunningSolve(XmasqueSection *section, const double *target)
    {
        g_iter.section = section;
        g_iter.target = target;
        g_iter.integration_failed = 0;
        g_iter.last_good_residual = -1.0;
        g_iter.last_good_plane = XmasqueStrainPlane{};
    }
    // A copy's destructor would clear the section while the original solve still runs.
    RunningSolve(const RunningSolve &) = delete;
    RunningSolve &operator=(const RunningSolve &) = delete;
    ~RunningSolve()
    {
        // A null section is also the sign that no solve is running, so this line is what lets the
        // next solve start. Factor, scales and reference point keep their last values.
        g_iter.section = nullptr;
        g_iter.target = nullptr;
    }
};

// Turns the solver's variables into a polar plane. Example: x = (0.1, 3, 4) gives eps0 -0.1, kappa
// 5 and angle atan2(4, 3) = 0.927. Without curvature the direction is undefined and the angle is
// set to 0.
XmasqueStrainPlane plane_of(int n, const double *x)
{
    const double k2 = x[1] * x[1] + x[2] * x[2];
    return XmasqueStrainPlane{{k2 > 0.0 ? std::atan2(x[2], x[1]) : 0.0, -x[0], std::sqrt(k2), n == 4 ? x[3] : 0.0}};
}

bool finite(const double *v, int n)
{
    for (int i = 0; i < n; i++)
        if (!std::isfinite(v[i]))
            return false;
    return true;
}

// Fills the requested output with zeros so that the solver gets no undefined numbers, and records
// the failure in the state, where the solve looks before it reads anything else. The count is n
// for a residual and ldfjac * n for a Jacobian.
void fail_integration(int n, double *values, int count, int *iflag)
{
    (void)n;
    for (int i = 0; i < count; i++)
        values[i] = 0.0;
    g_iter.integration_failed = 1;
    *iflag = STOP_NOT_INTEGRATED;
}

// Flag 1 asks for the residual in fvec, flag 2 for the Jacobian in fjac; with any other flag
// nothing is touched.
void objective(int n, double *x, double *fvec, double *fjac, int ldfjac, int *iflag)
{
    if (*iflag != 1 && *iflag != 2)
        return;
    if (!g_iter.section || !g_iter.target) {
        fail_integration(n, *iflag == 1 ? fvec : fjac, *iflag == 1 ? n : ldfjac * n, iflag);
        return;
    }
    const XmasqueStrainPlane plane = plane_of(n, x);
    if (*iflag == 1) {
        if (g_iter.counting)
            g_iter.force_evaluations++;
        XmasqueForces f;
        if (!Calc_Xmasque_Section_Forces(g_iter.section, &plane, g_iter.factor, &f) || !finite(f.v, 4)) {
            fail_integration(n, fvec, n, iflag);
            return;
        }
        double s[4];
        Calc_Xmasque_Scaled_Forces(&f, s);
        double sum = 0.0;
        for (int i = 0; i < n; i++) {
            fvec[i] = s[i] - g_iter.target[i];
            sum += fvec[i] * fvec[i];
        }
        XmasqueStrainPlane polar = plane;
        if (polar.v[XMASQUE_POLAR_ANGLE] < 0.0)
            polar.v[XMASQUE_POLAR_ANGLE] += TWO_PI;
        // Stored for every plane that integrates, so this is the latest trial and not necessarily
        // the best one. The angle is first moved from (-π, π] to [0, 2π).
        g_iter.last_good_plane = polar;
        g_iter.last_good_residual = std::sqrt(sum);
        // Ends the solve as soon as the residual is small enough; the solve reads the resulting
        // info -1 as success. With tolerance 0 only an exact zero passes.
        if (sum <= g_iter.squared_tolerance)
            *iflag = -1;
        return;
    }
    if (g_iter.counting)
        g_iter.jacobian_evaluations++;
    XmasqueIntegrals j;
    if (!Calc_Xmasque_Force_Jacobian(g_iter.section, &plane, g_iter.factor, &j) || !finite(j.v, 20)) {
        fail_integration(n, fjac, ldfjac * n, iflag);
        return;
    }
    // Each column applies the same shift and scales as Calc_Xmasque_Scaled_Forces to the
    // derivatives of N, My, Mz and B. A change to one must be made in the other, or the Jacobian
    // no longer belongs to the residual. The target is constant and drops out.
    const double yr = g_iter.yr, zr = g_iter.zr;
    const double *sc = g_iter.scale;
    for (int col = 0; col < n; col++) {
        const int base = XMASQUE_I_D_EPS0 + 4 * col;
        const double sign = col == 0 ? -1.0 : 1.0; // the first variable is -eps0
        const double dn = j.v[base], dmy = j.v[base + 1], dmz = j.v[base + 2], db = j.v[base + 3];
        // Column-major storage: the column of a variable starts at col * ldfjac and its rows are
        // the force components.
        double *c = fjac + col * ldfjac;
        c[0] = sign * sc[0] * dn;
        c[1] = sign * sc[1] * (dmy - zr * dn);
        c[2] = sign * sc[2] * (yr * dn + dmz);
        if (n == 4)
            c[3] = sign * sc[3] * db;
    }
}

} // namespace

XmasqueIterState *Get_Xmasque_Iter_State(void)
{
    return &g_iter;
}

void Reset_Xmasque_Iter_State(void)
{
    // Also drops section, target, counters and the counting switch, so it must not be called
    // during a solve: the next evaluation would count as a failed integration.
    g_iter = START_STATE;
}

int Set_Xmasque_Eval_Counting(int on)
{
    const int was = g_iter.counting;
    g_iter.counting = on;
    return was;
}

void Reset_Xmasque_Eval_Counts(void)
{
    g_iter.force_evaluations = 0;
    g_iter.jacobian_evaluations = 0;
}

void Get_Xmasque_Eval_Counts(int *force_evaluations, int *jacobian_evaluations)
{
    if (force_evaluations)
        *force_evaluations = g_iter.force_evaluations;
    if (jacobian_evaluations)
        *jacobian_evaluations = g_iter.jacobian_evaluations;
}

// Target and computed forces both pass through here, so equal forces give a zero residual whatever
// the scales are. Reference point and scales must be set before. Example: N = -100, My = 5 and zr
// = 0.2 give a shifted My of 5 + 20 = 25.
void Calc_Xmasque_Scaled_Forces(const XmasqueForces *forces, double out[4])
{
    if (!forces || !out)
        return;
    const double n = forces->v[XMASQUE_F_N];
    out[0] = g_iter.scale[0] * n;
    out[1] = g_iter.scale[1] * (forces->v[XMASQUE_F_MY] - n * g_iter.zr);
    out[2] = g_iter.scale[2] * (forces->v[XMASQUE_F_MZ] + n * g_iter.yr);
    out[3] = g_iter.scale[3] * forces->v[XMASQUE_F_B];
}

int Calc_Xmasque_Residual_Scales(const XmasqueForces *forces)
{
    if (!g_iter.section || !forces)
        return 0;
    XmasqueSectionValues sv;
    (void)Calc_Xmasque_Section_Values(g_iter.section, XMASQUE_SV_ALL_GROUPS, 3, &sv); // partial values still serve
    const double area = sv.v[XMASQUE_SV_A], yc = sv.v[XMASQUE_SV_YC], zc = sv.v[XMASQUE_SV_ZC];
    const double i1 = sv.v[XMASQUE_SV_I1], i2 = sv.v[XMASQUE_SV_I2], v = sv.v[XMASQUE_SV_OMEGA];
    const double ii = std::sqrt(i1 * i1 + i2 * i2);
    // Area, inertia and warping value weigh the components against each other; a value that is not
    // positive is replaced by weight 1. Both moments share one weight, so turning the axes does
    // not change the norm.
    const double a = area > 0.0 ? 1.0 / area : 1.0, m = ii > 0.0 ? 1.0 / ii : 1.0, b = v > 0.0 ? 1.0 / v : 1.0;
    const double n = forces->v[XMASQUE_F_N], my = forces->v[XMASQUE_F_MY] - n * zc;
    const double mz = n * yc + forces->v[XMASQUE_F_MZ], bb = forces->v[XMASQUE_F_B];
    // w is the squared length of the weighted forces, and dividing by it makes the length 1.
    // Example: N = 10 alone with area 4 gives a = 0.25, w = 25 and scale 0.1, so the scaled N is
    // 1. A zero target has no length and gets unit scales.
    const double w = a * n * n + m * (my * my + mz * mz) + b * bb * bb;
    if (w > 0.0 && std::isfinite(w)) {
        g_iter.scale[0] = std::sqrt(a / w);
        g_iter.scale[1] = g_iter.scale[2] = std::sqrt(m / w);
        g_iter.scale[3] = std::sqrt(b / w);
    } else {
        g_iter.scale[0] = g_iter.scale[1] = g_iter.scale[2] = g_iter.scale[3] = 1.0;
    }
    return 1;
}

int Calc_Xmasque_Start_Plane(const XmasqueForces *forces, XmasqueStrainPlane *out)
{
    XmasqueSection *section = g_iter.section;
    if (!section || !forces || !out)
        return 0;
    XmasqueSectionValues sv;
    (void)Calc_Xmasque_Section_Values(section, XMASQUE_SV_ALL_GROUPS, 2, &sv); // partial values still serve
    const double area = sv.v[XMASQUE_SV_A], yc = sv.v[XMASQUE_SV_YC], zc = sv.v[XMASQUE_SV_ZC];
    const double i1 = sv.v[XMASQUE_SV_I1], i2 = sv.v[XMASQUE_SV_I2], alpha = sv.v[XMASQUE_SV_PHI];
    // Middle of the laws' pre-strains.
    double lo = 0.0, hi = 0.0;
    bool any = false;
    const int n = Get_Xmasque_Group_Count(section);
    for (int i = 0; i < n; i++) {
        const XmasqueGroup *g = Get_Xmasque_Group(section, i);
        const int type = g ? Get_Xmasque_Law_Type(g->law) : 0;
        // Only groups with a concrete or steel law take part in the range of pre-strains.
        if (type != XMASQUE_LAW_CONCRETE && type != XMASQUE_LAW_STEEL)
            continue;
        const double e = g->law->block.prestrain.v[XMASQUE_POLAR_EPS0];
        if (!any || e < lo)
            lo = e;
        if (!any || e > hi)
            hi = e;
        any = true;
    }
    const double mid = any ? (lo + hi) / 2.0 : 0.0;
    // Strain at the centroid: it cancels the middle of the pre-strains and lies 1e-4 below.
    // Pre-strains 0 and 2 give -1.0001. The plane's eps0 belongs to the origin, so the curvature's
    // share at the centroid is subtracted at the end.
    const double e = -1e-4 - mid;
    const double nn = forces->v[XMASQUE_F_N];
    const double my = forces->v[XMASQUE_F_MY] - nn * zc, mz = forces->v[XMASQUE_F_MZ] + nn * yc;
    const double c = std::cos(alpha), s = std::sin(alpha);
    // Curvatures about the principal axes; the strain gradient lies across
    // them: along the principal z for k1, against the principal y for k2.
    const double k1 = (my * c + mz * s) / (i1 > 0.0 ? i1 : 1.0);
    const double k2 = (mz * c - my * s) / (i2 > 0.0 ? i2 : 1.0);
    double theta = 0.0, kappa = 0.0;
    if (k1 != 0.0 || k2 != 0.0) {
        // The gradient has the components -k2 and k1 along the principal axes. Example: alpha 0,
        // My positive and Mz 0 about the centroid give theta = π/2, a strain growing along z.
        theta = alpha + std::atan2(k1, -k2);
        const double rho2 = std::sqrt(i1 * i1 + i2 * i2) * (area > 0.0 ? 1.0 / area : 1.0);
        // The moments set only the direction; the size comes from the section. Example: rho2 =
        // 0.04 gives kappa 0.01 / 0.2 = 0.05.
        kappa = rho2 >= 1e-4 ? 0.01 / std::sqrt(rho2) : 1.0;
    }
    *out = XmasqueStrainPlane{{theta, e - kappa * (yc * std::cos(theta) + zc * std::sin(theta)), kappa, 0.0}};
    return 1;
}

void Calc_Xmasque_Equilibrium_Residual(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag)
{
    if (!n || !x || !fvec || !fjac || !ldfjac || !iflag)
        return;
    objective(3, x, fvec, fjac, *ldfjac, iflag);
}

void Calc_Xmasque_Equilibrium_Residual_Warping(int *n, double *x, double *fvec, double *fjac, int *ldfjac,
                                               int *iflag)
{
    if (!n || !x || !fvec || !fjac || !ldfjac || !iflag)
        return;
    objective(4, x, fvec, fjac, *ldfjac, iflag);
}

int Solve_Xmasque_Equilibrium_Plane(XmasqueSection *section, const XmasqueForces *target, const XmasqueIterCtl *ctl,
                                    double factor, XmasqueStrainSolution *solution, int flags)
{
    if (!solution)
        return 0;
    solution->status = XMASQUE_SOLVE_IMPROPER;
    // Refused before the shared state is touched, so a solve that is already running goes on
    // undisturbed.
    if (!section || !target || g_iter.section)
        return 0;
    const double tol = ctl ? ctl->tolerance : DEFAULT_TOLERANCE;
    int maxfev = ctl ? ctl->max_iterations : DEFAULT_ITERATIONS;
    // The start plane is checked only when the caller supplies it; otherwise it may be
    // uninitialised, as it is overwritten below.
    if (!finite(target->v, 4) || !std::isfinite(factor) || !std::isfinite(tol) || tol < 0.0 ||
        ((flags & 1) && !finite(solution->plane.v, 4)))
        return 0;
    // The initial-strain check must be current before the unknowns are
    // counted; a failed update shows in the first force evaluation.
    (void)Update_Xmasque_Section(section, 0);
    int n = Has_Xmasque_Initial_Strains(section) ? 4 : 3;

    double scaled_target[4] = {0.0, 0.0, 0.0, 0.0};
    // Must come before the scales and the start plane, which take the section from the shared
    // state. Reference point, scales and scaled target then follow in this order, each needing the
    // one before.
    RunningSolve running(section, scaled_target);
    g_iter.squared_tolerance = tol * tol;
    g_iter.factor = factor;
    XmasqueSectionValues sv;
    (void)Calc_Xmasque_Section_Values(section, XMASQUE_SV_ALL_GROUPS, 1, &sv); // a broken group fails the forces
    g_iter.yr = sv.v[XMASQUE_SV_YC];
    g_iter.zr = sv.v[XMASQUE_SV_ZC];
    (void)Calc_Xmasque_Residual_Scales(target); // 1: section and forces given
    Calc_Xmasque_Scaled_Forces(target, scaled_target);
    if (!(flags & 1))
        (void)Calc_Xmasque_Start_Plane(target, &solution->plane); // 1: all given

    const XmasqueStrainPlane &p = solution->plane;
    const double a = p.v[XMASQUE_POLAR_ANGLE], k = p.v[XMASQUE_POLAR_KAPPA];
    // Inverse of plane_of: angle π/2 with kappa 2 becomes ky = 0, kz = 2. The fourth value is
    // ignored with three unknowns.
    double x[4] = {-p.v[XMASQUE_POLAR_EPS0], k * std::cos(a), k * std::sin(a), p.v[XMASQUE_PLANE_W]};
    double fvec[4] = {0.0, 0.0, 0.0, 0.0}, fjac[16] = {}, wa[34] = {};
    // The work array needs n(n + 13) / 2 places: 24 for three unknowns, 34 for four.
    int ldfjac = n, lwa = n == 4 ? 34 : 24, info = 0, iterations = 0;
    double xtol = 0.001 * tol;
    Solve_Hybrid_Powell_Jacobian_Simple(n == 4 ? Calc_Xmasque_Equilibrium_Residual_Warping
                                               : Calc_Xmasque_Equilibrium_Residual,
                                        &n, x, fvec, fjac, &ldfjac, &xtol, &maxfev, &info, wa, &lwa, &iterations);

    solution->iterations = iterations;
    // Tested first, because x then belongs to no usable solution. If no plane was integrated at
    // all, the solution keeps its start plane and gets residual -1.
    if (g_iter.integration_failed) {
        if (g_iter.last_good_residual >= 0.0)
            solution->plane = g_iter.last_good_plane;
        solution->residual = g_iter.last_good_residual;
        solution->status = XMASQUE_SOLVE_NOT_INTEGRATED;
        return 0;
    }
    const double k2 = x[1] * x[1] + x[2] * x[2];
    double theta = k2 > 0.0 ? std::atan2(x[2], x[1]) : 0.0;
    if (theta < 0.0)
        theta += TWO_PI;
    solution->plane = XmasqueStrainPlane{{theta, -x[0], std::sqrt(k2), n == 4 ? x[3] : 0.0}};
    double sum = 0.0;
    for (int i = 0; i < n; i++)
        sum += fvec[i] * fvec[i];
    solution->residual = std::sqrt(sum);
    // The objective's stop flag -1 becomes status 0. Every other ending answers 0, even a small
    // step close to the solution, so callers should look at status and residual.
    solution->status = info + 1;
    return info == -1 ? 1 : 0;
}
