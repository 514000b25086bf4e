// General cross-section: the DIN 1045 design factor search.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "kvixextr/xmasque/xmqdin.h"

#include <algorithm>
#include <cmath>

#include "host/consts.h"
#include "kvixextr/powell.h"

namespace {

// Searches for the force factor at which the ultimate load factor λ of a section equals γ. The
// outer search computes the ultimate state at f_max, then narrows a bracket of two factors by
// regula falsi on g = λ/γ - 1. When g changes little between steps, it first tries a direct
// four-variable Powell solve from the interpolated plane and goes on with the bracket if that
// fails. The solver's callback takes no context argument, so bounds and given γ live in file-level
// variables and the section, target and scales in the shared iteration state. Both entry points
// must fill these before solving, so two searches cannot overlap.
const double DEFAULT_TOLERANCE = 1e-4;
const int DEFAULT_ITERATIONS = 100;
const double DIFF_STEP = 0.001;
const int MAX_PASSES = 100;

double g_f_lo = 0.0, g_f_hi = 0.0;
// The floor of 1e-10 keeps the logarithm finite when a bound is 0.
double g_ln_lo = std::log(1e-10), g_ln_hi = std::log(1e-10);
double g_gamma = 0.0;

bool finite(const double *v, int n)
{
    return Are_Xmasque_Values_Finite(v, n) != 0;
}

// The solver moves ln f freely, so each use of x[3] passes through here; past a bound the factor
// simply stays at that bound.
double clamp_ln(double x)
{
    return std::min(std::max(x, g_ln_lo), g_ln_hi);
}

XmasqueStrainPlane plane_of(const double *x)
{
    return Get_Xmasque_Variable_Plane(3, x);
}

// A given γ > 0 wins. Otherwise γ follows from the strains of the plane passed in, so it can
// differ from one trial plane to the next.
double gamma_of(XmasqueSection *section, const XmasqueStrainPlane &plane)
{
    if (g_gamma > 0.0)
        return g_gamma;
    double g = 2.1;
    (void)Calc_Xmasque_DIN1045_Safety_Factor(section, &plane, 0.0, &g, nullptr); // 2.1 when the strains fail
    return g;
}

// Scaled forces of the plane at factor f; false when they cannot be integrated.
bool scaled_forces(XmasqueSection *section, const XmasqueStrainPlane &plane, double f, double s[4])
{
    XmasqueForces forces;
    if (!Calc_Xmasque_Section_Forces(section, &plane, f, &forces) || !finite(forces.v, 4))
        return false;
    Calc_Xmasque_Scaled_Forces(&forces, s);
    return true;
}

// A point of the regula falsi: factor, g = λ/γ - 1 and its ultimate state.
struct Point {
    double f, g;
    XmasqueStrainResult state;
};

// The ultimate state at f from the plane (flags 1), else from its own start.
bool state_at(XmasqueSection *section, const XmasqueForces *forces, double f, const XmasqueIterCtl *ctl,
              const XmasqueStrainPlane &start, XmasqueStrainResult *out, int *total)
{
    // The first attempt starts from the neighbouring plane, which should lie near the solution;
    // only when it fails is the solve repeated without a start plane. The iterations of both
    // attempts count.
    out->plane = start;
    int ok = Calc_Xmasque_Ultimate_State_Weighted(section, forces, f, ctl, out, XMASQUE_ULT_START_PLANE, 1.0);
    *total += out->iterations;
    if (!ok) {
        ok = Calc_Xmasque_Ultimate_State_Weighted(section, forces, f, ctl, out, 0, 1.0);
        *total += out->iterations;
    }
    return ok != 0;
}

// The iteration count of the last state is replaced by the sum over the whole search. A stop at a
// bound still answers 1 when its state converged, so callers must read the outcome to tell it from
// a found factor.
int finish(XmasqueDesignResult *result, const XmasqueStrainResult &state, double factor, int outcome, int total)
{
    result->state = state;
    result->state.iterations = total;
    result->factor = factor;
    result->outcome = outcome;
    if (outcome == XMASQUE_DESIGN_NO_STATE)
        return 0;
    return state.status == XMASQUE_SOLVE_CONVERGED ? 1 : 0;
}

} // namespace

void Reset_Xmasque_Design_State(void)
{
    g_f_lo = g_f_hi = 0.0;
    g_ln_lo = g_ln_hi = std::log(1e-10);
    g_gamma = 0.0;
}

// With *iflag 1 it fills four residuals: three scaled forces minus γ times the target, and 1 -
// utilisation. With 2 it fills the Jacobian by columns, fjac[row + col * ld]. Other values of
// *iflag leave everything untouched.
void Calc_Xmasque_DIN1045_Residual(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag)
{
    if (!n || !x || !fvec || !fjac || !ldfjac || !iflag || (*iflag != 1 && *iflag != 2))
        return;
    XmasqueIterState *it = Get_Xmasque_Iter_State();
    const int ld = *ldfjac;
    double *values = *iflag == 1 ? fvec : fjac;
    const int count = *iflag == 1 ? 4 : 4 * ld;
    if (!it->section || !it->target) {
        Stop_Xmasque_Solve_Not_Integrated(values, count, iflag);
        return;
    }
    XmasqueSection *section = it->section;
    const XmasqueStrainPlane plane = plane_of(x);
    const double f = std::exp(clamp_ln(x[3]));
    const double gamma = gamma_of(section, plane);
    double u = 0.0;
    // A utilisation that cannot be computed gives residual 0, so the fourth equation then adds
    // nothing to the sum.
    const double ru = Get_Xmasque_Plane_Utilisation(section, &plane, &u) ? 1.0 - u : 0.0;
    if (it->counting)
        it->force_evaluations++;
    double s[4];
    if (!scaled_forces(section, plane, f, s)) {
        Stop_Xmasque_Solve_Not_Integrated(values, count, iflag);
        return;
    }
    const double *t = it->target;
    if (*iflag == 1) {
        double sum = 0.0;
        for (int i = 0; i < 3; i++) {
            fvec[i] = s[i] - gamma * t[i];
            sum += fvec[i] * fvec[i];
        }
        fvec[3] = ru;
        sum += ru * ru;
        Note_Xmasque_Solve_Residual(&plane, sum, iflag);
        return;
    }
    if (it->counting)
        it->jacobian_evaluations++;
    XmasqueIntegrals j;
    double s_up[4];
    if (!Calc_Xmasque_Force_Jacobian(section, &plane, f, &j) || !finite(j.v, XMASQUE_INTEGRAL_COUNT) ||
        !scaled_forces(section, plane, 1.1 * f, s_up)) {
        Stop_Xmasque_Solve_Not_Integrated(values, count, iflag);
        return;
    }
    const double yr = it->yr, zr = it->zr;
    const double *sc = it->scale;
    for (int col = 0; col < 3; col++) {
        // Four integrals belong to each plane variable. The first column changes sign because the
        // variable is -eps0, and the moment rows are shifted from the origin to the reference
        // point (yr, zr). γ is treated as constant here.
        const int base = XMASQUE_I_D_EPS0 + 4 * col;
        const double sign = col == 0 ? -1.0 : 1.0;
        const double dn = j.v[base];
        double *c = fjac + col * ld;
        c[0] = sign * sc[0] * dn;
        c[1] = sign * sc[1] * (j.v[base + 1] - zr * dn);
        c[2] = sign * sc[2] * (j.v[base + 2] + yr * dn);
        double xs[4] = {x[0], x[1], x[2], x[3]};
        double u_lo = 0.0, u_hi = 0.0;
        xs[col] = x[col] - DIFF_STEP;
        const XmasqueStrainPlane lo = plane_of(xs);
        const bool lo_ok = Get_Xmasque_Plane_Utilisation(section, &lo, &u_lo);
        xs[col] = x[col] + DIFF_STEP;
        const XmasqueStrainPlane hi = plane_of(xs);
        const bool hi_ok = Get_Xmasque_Plane_Utilisation(section, &hi, &u_hi);
        // Central difference of 1 - u, hence low minus high: u = 0.98 and 1.02 give -0.04 * 500 =
        // -20. If either side fails, the entry is 0.
        c[3] = lo_ok && hi_ok ? (u_lo - u_hi) * (0.5 / DIFF_STEP) : 0.0;
    }
    // Column ln f: the derivative by ln f is f dS/df, here the forward
    // difference (S(1.1 f) - S(f)) / 0.1. (Divided once more by f², as
    // dS/df / f, the column is right only near f = 1, and the solve stalls
    // for factors of a few units.)
    double *c = fjac + 3 * ld;
    for (int i = 0; i < 3; i++)
        c[i] = (s_up[i] - s[i]) / 0.1;
    // The utilisation depends on the strain plane alone, not on the force factor.
    c[3] = 0.0;
}

int Solve_Xmasque_DIN1045_Factor(XmasqueSection *section, const XmasqueForces *forces,
                                 const XmasqueDesignParams *params, const XmasqueIterCtl *ctl, double f,
                                 const XmasqueStrainPlane *start, XmasqueDesignResult *result)
{
    if (!result)
        return 0;
    // Set first, so that each early return below leaves a failure status behind.
    result->state.status = XMASQUE_SOLVE_IMPROPER;
    XmasqueIterState *it = Get_Xmasque_Iter_State();
    // A section in the iteration state means that a solve is already running; a nested one would
    // overwrite its target and scales.
    if (!section || !forces || !params || !start || it->section)
        return 0;
    const double tol = ctl ? ctl->tolerance : DEFAULT_TOLERANCE;
    int maxfev = ctl ? ctl->max_iterations : DEFAULT_ITERATIONS;
    if (!finite(forces->v, 4) || !finite(start->v, 4) || !std::isfinite(f) || !std::isfinite(tol) || tol < 0.0 ||
        !std::isfinite(params->f_min) || !std::isfinite(params->f_max) || !std::isfinite(params->gamma))
        return 0;
    g_f_lo = std::max(params->f_min, 0.0);
    g_f_hi = std::max(params->f_max, g_f_lo);
    g_ln_lo = std::log(std::max(g_f_lo, 1e-10));
    g_ln_hi = std::log(std::max(g_f_hi, 1e-10));
    g_gamma = params->gamma;

    result->factor = f;
    result->outcome = XMASQUE_DESIGN_FOUND;
    result->state.plane = *start;
    double target[4] = {0.0, 0.0, 0.0, 0.0};
    XmasqueSolveScope running(section);
    XmasqueSectionValues sv;
    (void)Calc_Xmasque_Section_Values(section, XMASQUE_SV_ALL_GROUPS, 1, &sv); // a broken group fails the forces
    it->yr = sv.v[XMASQUE_SV_YC];
    it->zr = sv.v[XMASQUE_SV_ZC];
    it->factor = 1.0;
    // Squared because the residual function passes on the sum of squares without taking the root.
    it->squared_tolerance = tol * tol;
    (void)Calc_Xmasque_Residual_Scales(forces); // 1: section and forces given
    Calc_Xmasque_Scaled_Forces(forces, target);
    // The state now points at a local array, which is valid only until this function returns.
    it->target = target;

    const double fc = std::min(std::max(f, g_f_lo), g_f_hi);
    const double a = start->v[XMASQUE_POLAR_ANGLE], k = start->v[XMASQUE_POLAR_KAPPA];
    // The polar curvature is split into ky and kz, which stay smooth through zero curvature, where
    // an angle has no meaning.
    double x[4] = {-start->v[XMASQUE_POLAR_EPS0], k * std::cos(a), k * std::sin(a),
                   clamp_ln(std::log(std::max(fc, 1e-10)))};
    // The work array needs n(n + 13) / 2 entries: 4 * 17 / 2 = 34 for four unknowns.
    double fvec[4] = {0.0, 0.0, 0.0, 0.0}, fjac[16] = {}, wa[34] = {};
    int n = 4, ldfjac = 4, lwa = 34, info = 0, iterations = 0;
    // Much tighter than the residual tolerance, 1e-7 for the default 1e-4, so that the residual
    // test normally ends the solve first.
    double xtol = 0.001 * tol;
    Solve_Hybrid_Powell_Jacobian_Simple(Calc_Xmasque_DIN1045_Residual, &n, x, fvec, fjac, &ldfjac, &xtol, &maxfev,
                                        &info, wa, &lwa, &iterations);
    XmasqueStrainResult &st = result->state;
    st.iterations = iterations;
    // Falls back to the last plane that could be integrated. A negative residual means there was
    // none, and the start plane stays in the result.
    if (it->integration_failed) {
        if (it->last_good_residual >= 0.0)
            st.plane = it->last_good_plane;
        st.residual = it->last_good_residual;
        st.status = XMASQUE_SOLVE_NOT_INTEGRATED;
    } else {
        st.plane = plane_of(x);
        st.plane.v[XMASQUE_POLAR_ANGLE] = Reduce_Xmasque_Angle(st.plane.v[XMASQUE_POLAR_ANGLE]);
        st.residual = std::sqrt(fvec[0] * fvec[0] + fvec[1] * fvec[1] + fvec[2] * fvec[2] + fvec[3] * fvec[3]);
        // A callback that stops the solver with -1 makes info -1, which becomes status 0,
        // converged. The solver's own endings, 0 and up, become nonzero statuses.
        st.status = info + 1;
    }
    result->factor = std::exp(clamp_ln(x[3]));
    // Only a converged status is downgraded; an earlier failure keeps its own reason.
    if (!Calc_Xmasque_Section_Forces(section, &st.plane, result->factor, &st.forces) &&
        st.status == XMASQUE_SOLVE_CONVERGED)
        st.status = XMASQUE_SOLVE_NOT_INTEGRATED;
    st.load_factor = Project_Xmasque_Forces(&st.forces, forces, 3);
    XmasqueUtilisation u;
    st.utilisation = Calc_Xmasque_Strain_Utilisation(section, &st.plane, &u) ? u.utilisation : 0.0;
    return st.status == XMASQUE_SOLVE_CONVERGED ? 1 : 0;
}

int Calc_Xmasque_DIN1045_Design_Factor(XmasqueSection *section, const XmasqueForces *forces,
                                       const XmasqueDesignParams *params, const XmasqueIterCtl *ctl,
                                       XmasqueDesignResult *result)
{
    if (!result)
        return 0;
    result->state.status = XMASQUE_SOLVE_IMPROPER;
    if (!forces || !params || !section)
        return 0;
    result->outcome = XMASQUE_DESIGN_NO_STATE;
    result->factor = 0.0;
    if (!finite(forces->v, 4) || !std::isfinite(params->f_min) || !std::isfinite(params->f_max) ||
        !std::isfinite(params->gamma))
        return 0;
    const double f_lo = std::max(params->f_min, 0.0), f_hi = std::max(params->f_max, f_lo);
    // Set here as well as in the direct solve, because gamma_of needs g_gamma before any direct
    // solve runs.
    g_f_lo = f_lo;
    g_f_hi = f_hi;
    g_ln_lo = std::log(std::max(f_lo, 1e-10));
    g_ln_hi = std::log(std::max(f_hi, 1e-10));
    g_gamma = params->gamma;

    int total = 0;
    Point b = {f_hi, 0.0, {}};
    if (!Calc_Xmasque_Ultimate_State_Weighted(section, forces, f_hi, ctl, &b.state, 0, 1.0))
        return finish(result, b.state, f_hi, XMASQUE_DESIGN_NO_STATE, 0);
    total += b.state.iterations;
    // Example: λ = 1.5 with γ = 2.1 gives 0.714, so even f_max is too weak; λ = 2.52 gives 1.2,
    // and the search goes on with g = 0.2.
    const double q = b.state.load_factor / gamma_of(section, b.state.plane);
    if (q < 0.999)
        return finish(result, b.state, f_hi, XMASQUE_DESIGN_AT_MAX, total);
    if (q <= 1.001)
        return finish(result, b.state, f_hi, XMASQUE_DESIGN_FOUND, total);
    b.g = q - 1.0;
    // The lower end is assumed, not computed: factor 0 with λ = 0, hence g = -1. Its strains are
    // zero, but it keeps the angle of b for the interpolation.
    Point a = {0.0, -1.0, b.state};
    a.state.plane.v[XMASQUE_POLAR_EPS0] = 0.0;
    a.state.plane.v[XMASQUE_POLAR_KAPPA] = 0.0;
    a.state.forces = XmasqueForces{};
    a.state.load_factor = 0.0;
    // d is the change of g below which the direct solve is tried, halved after each failure. g_r
    // is the g of the last end replaced on a sign change; at first -1, so the first pass tries it
    // when b.g < 2.
    double d = 3.0, g_r = -1.0;
    for (int pass = 0; pass < MAX_PASSES; pass++) {
        // Part absolute, part relative: 0.001 near factor 0, 0.005 when the smaller factor is 4.
        const double tol = 0.001 * (std::min(a.f, b.f) + 1.0);
        const Point &larger = a.f > b.f ? a : b;
        if (std::fabs(a.f - b.f) <= tol)
            return finish(result, larger.state, larger.f, XMASQUE_DESIGN_FOUND, total);
        if (larger.f <= f_lo + tol) {
            // The bracket starts at 0, not at f_min, so trials can fall below f_min; the state is
            // then computed again at f_min itself.
            if (larger.f < f_lo - tol) {
                XmasqueStrainResult at_min;
                if (state_at(section, forces, f_lo, ctl, larger.state.plane, &at_min, &total))
                    return finish(result, at_min, f_lo, XMASQUE_DESIGN_AT_MIN, total);
            }
            return finish(result, larger.state, larger.f, XMASQUE_DESIGN_AT_MIN, total);
        }
        // tau is the weight of a. With a at f = 0, g = -1 and b at f = 4, g = 1, tau = 0.5 and f =
        // 2. The ends keep opposite signs of g, so the divisor is never 0.
        const double tau = b.g / (b.g - a.g);
        const double f = tau * a.f + (1.0 - tau) * b.f;
        // tau a + (1 - tau) b, without warping.
        XmasqueStrainPlane start = Interpolate_Xmasque_Strain_Planes(&b.state.plane, &a.state.plane, tau);
        start.v[XMASQUE_PLANE_W] = 0.0;
        if (std::fabs(b.g - g_r) < d) {
            XmasqueDesignResult direct = {};
            const int ok = Solve_Xmasque_DIN1045_Factor(section, forces, params, ctl, f, &start, &direct);
            total += direct.state.iterations;
            if (ok)
                return finish(result, direct.state, direct.factor, XMASQUE_DESIGN_FOUND, total);
            d *= 0.5;
        }
        Point p = {f, 0.0, {}};
        if (!state_at(section, forces, f, ctl, start, &p.state, &total))
            return finish(result, p.state, f, XMASQUE_DESIGN_NO_STATE, total);
        p.g = p.state.load_factor / gamma_of(section, p.state.plane) - 1.0;
        if (std::fabs(p.g) <= 0.001)
            return finish(result, p.state, f, XMASQUE_DESIGN_FOUND, total);
        if (p.g * b.g < 0.0) {
            a = b;
            g_r = b.g;
        } else {
            // The end a stays, so its g is shrunk to pull the next trial towards it; otherwise one
            // end could stand still for many passes. With b.g = 0.8 and p.g = 0.2, r = 0.25 and
            // a.g = -1 becomes -0.75.
            const double r = p.g / b.g;
            a.g *= r < 1.0 ? 1.0 - r : 0.5;
        }
        b = p;
    }
    return finish(result, b.state, b.f, XMASQUE_DESIGN_NO_STATE, total);
}
