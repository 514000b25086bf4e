// General cross-section: the ultimate-state search under a load direction.
#include "kvixextr/xmasque/xmqult.h"

#include <cmath>

#include "host/consts.h"

namespace {

// Finds the factor by which a force vector can be multiplied until the strain utilisation of the
// section reaches a target. A preparation step picks a reference point and enlarges very small
// force vectors. The main search then tries a direct solve for the ultimate plane, next a search
// over limit planes, and last a bracketing of the load factor over plain equilibrium solves, each
// failed stage possibly giving the next a better starting factor. Factors found for the enlarged
// vector are multiplied by the pre-scaling before they are handed out. The iteration state is
// shared, so a search is refused while that state holds a section.
const int MAX_TRIALS = 100;

// Reference point, pre-scaling and the scaled force vector of a search.
struct SearchSetup {
    double yr, zr;
    // The scaled vector is fw = s F, so a factor λ found for fw means s λ for F.
    double s;
    XmasqueForces fw;
};

double length4(const XmasqueForces &f)
{
    return std::sqrt(f.v[0] * f.v[0] + f.v[1] * f.v[1] + f.v[2] * f.v[2] + f.v[3] * f.v[3]);
}

bool usable_forces(const XmasqueForces *f)
{
    // A zero vector has no direction to search along, and its length is a divisor in the
    // pre-scaling.
    return Are_Xmasque_Values_Finite(f->v, 4) && length4(*f) > 0.0;
}

// The reference point from the uniform limit state, the magnitudes the
// section can take, and the pre-scaling of F when it is tiny against them.
SearchSetup prepare_search(XmasqueSection *section, const XmasqueForces &f, double factor)
{
    XmasqueIterState *it = Get_Xmasque_Iter_State();
    const double saved_yr = it->yr, saved_zr = it->zr;
    // The reference point of the shared state is zeroed while the trial forces are computed,
    // because the new point is derived from moments about the origin; the saved values go back
    // further down.
    it->yr = it->zr = 0.0;
    const double n = f.v[XMASQUE_F_N], b = f.v[XMASQUE_F_B];
    SearchSetup r = {0.0, 0.0, 1.0, f};

    const XmasqueLimitPoint uniform = {0.0, n > 0.0 ? 33.0 : 0.0};
    XmasqueForces f0;
    double r0 = std::fabs(n), r3 = std::fabs(b);
    if (Calc_Xmasque_Limit_Plane(section, &uniform, factor, &f0)) {
        const double n0 = f0.v[XMASQUE_F_N], my0 = f0.v[XMASQUE_F_MY], mz0 = f0.v[XMASQUE_F_MZ];
        // The point is where the axial force of the uniform state acts alone, from My = N z and Mz
        // = -N y: N = -2000 with My = -100 gives zr = 0.05. When the axial force is negligible
        // against the moments the quotient would be meaningless, and the origin stays.
        if (std::fabs(n0) > 1e-6 * std::sqrt(my0 * my0 + mz0 * mz0)) {
            r.yr = -mz0 / n0;
            r.zr = my0 / n0;
        }
        r0 = std::fmax(r0, std::fabs(n0));
        r3 = std::fmax(r3, std::fabs(f0.v[XMASQUE_F_B]));
    }
    if (Has_Xmasque_Initial_Strains(section)) {
        XmasqueStrainPlane pw = {{0.0, 0.0, 0.0, b < 0.0 ? 10.0 : -10.0}};
        XmasqueUtilisation u;
        // Dividing by the utilisation brings the warping trial near the limit: at utilisation 2
        // the 10 becomes 5. Only the magnitude of the resulting force is used.
        if (Calc_Xmasque_Strain_Utilisation(section, &pw, &u) && u.utilisation > 0.0)
            pw.v[XMASQUE_PLANE_W] /= u.utilisation;
        XmasqueForces fwarp;
        if (Calc_Xmasque_Section_Forces(section, &pw, factor, &fwarp))
            r3 = std::fmax(r3, std::fabs(fwarp.v[XMASQUE_F_B]));
    }
    // Applied moments are moved to the reference point, so that they compare with the limit
    // moments below, which are moved the same way.
    const double my = f.v[XMASQUE_F_MY] - n * r.zr, mz = f.v[XMASQUE_F_MZ] + n * r.yr;
    double r1 = std::fabs(my), r2 = std::fabs(mz);
    const XmasqueLimitPoint py = {my >= 0.0 ? HALF_PI : -HALF_PI, 12.0};
    XmasqueForces f1;
    if (Calc_Xmasque_Limit_Plane(section, &py, factor, &f1))
        r1 = std::fmax(r1, std::fabs(f1.v[XMASQUE_F_MY] - f1.v[XMASQUE_F_N] * r.zr));
    const XmasqueLimitPoint pz = {mz >= 0.0 ? PI : 0.0, 12.0};
    XmasqueForces f2;
    if (Calc_Xmasque_Limit_Plane(section, &pz, factor, &f2))
        r2 = std::fmax(r2, std::fabs(f2.v[XMASQUE_F_MZ] + f2.v[XMASQUE_F_N] * r.yr));
    it->yr = saved_yr;
    it->zr = saved_zr;

    const double lf = length4(f);
    const double rho = 0.001 * std::sqrt(r0 * r0 + r1 * r1 + r2 * r2 + r3 * r3);
    // A load shorter than a thousandth of the section's combined magnitudes is stretched to that
    // length, by at most 1e6. With magnitudes of 5000, rho is 5, and a load of length 0.01 gets s
    // = 500. An overflowing rho leaves s at 1.
    if (lf < rho && std::isfinite(rho)) {
        r.s = lf * 1e6 > rho ? rho / lf : 1e6;
        for (int i = 0; i < 4; i++)
            r.fw.v[i] = r.s * f.v[i];
    }
    return r;
}

// A trial of the bracketing that reached equilibrium.
struct Trial {
    bool known = false;
    double lambda = -1.0, u = -1.0;
    XmasqueStrainPlane plane = {};
    double residual = 0.0;
    int iterations = 0;
};

// Scales the strain magnitudes but leaves the direction angle as it is, since the plane is in
// polar form.
XmasqueStrainPlane scaled_plane(const XmasqueStrainPlane &p, double k)
{
    XmasqueStrainPlane r = p;
    r.v[XMASQUE_POLAR_EPS0] *= k;
    r.v[XMASQUE_POLAR_KAPPA] *= k;
    r.v[XMASQUE_PLANE_W] *= k;
    return r;
}

// The start plane of the next trial at factor h from what is known.
bool trial_start(const Trial &lo, const Trial &hi, double h, XmasqueStrainSolution *sol)
{
    // With both bounds known the start plane is interpolated at the position of h: bounds 0.8 and
    // 1.2 with h = 0.9 give the weight 0.25. Equal factors would divide by zero.
    if (lo.known && hi.known && hi.lambda != lo.lambda) {
        sol->plane = Interpolate_Xmasque_Strain_Planes(&lo.plane, &hi.plane, (h - lo.lambda) / (hi.lambda - lo.lambda));
        sol->residual = lo.residual;
        sol->iterations = lo.iterations;
        return true;
    }
    // With a single usable bound its plane is scaled in proportion to the load, the lower bound
    // being preferred. The factor must be positive as it is the divisor; without one the solve
    // starts with no given plane.
    const Trial *from = lo.known && lo.lambda > 0.0 ? &lo : hi.known && hi.lambda > 0.0 ? &hi : nullptr;
    if (!from)
        return false;
    sol->plane = scaled_plane(from->plane, h / from->lambda);
    sol->residual = from->residual;
    sol->iterations = from->iterations;
    return true;
}

// The bracketing of λ over equilibrium solves. *total carries the iteration
// count of the search in and out; *lower tells whether a trial landed at or
// below the target. The load factor refers to fw.
int bracket(XmasqueSection *section, const XmasqueForces &fw, double factor, const XmasqueIterCtl *ctl, double yr,
            double zr, double h, double ut, double band, XmasqueStrainResult *result, int *total, bool *lower)
{
    // lo holds the latest trial at or below the target utilisation, hi the latest one above it.
    Trial lo, hi;
    bool close = false, settled = false;
    *lower = false;
    for (int trial = 0; trial < MAX_TRIALS; trial++) {
        XmasqueForces tf;
        for (int i = 0; i < 4; i++)
            tf.v[i] = h * fw.v[i];
        XmasqueStrainSolution sol = {};
        const int sflags = trial_start(lo, hi, h, &sol) ? 1 : 0;
        const int ok = Solve_Xmasque_Equilibrium_Plane(section, &tf, ctl, factor, &sol, sflags);
        *total += sol.iterations;
        if (!ok) {
            // No equilibrium at h: step back three quarters of the way to the lower bound, or to a
            // quarter of h without one. For lo = 0.8 and h = 1.2 the next trial is at 0.9.
            h = 0.25 * h + (lo.known ? 0.75 * lo.lambda : 0.0);
            continue;
        }
        XmasqueUtilisation ut_rec;
        if (Calc_Xmasque_Strain_Utilisation(section, &sol.plane, &ut_rec)) {
            const double u = ut_rec.utilisation;
            // Once set, this stays set: every later trial that reaches equilibrium also starts a
            // direct ultimate solve from its plane.
            if (!close && std::fabs(ut - u) <= band)
                close = true;
            Trial &t = u <= ut ? lo : hi;
            t = Trial{true, h, u, sol.plane, sol.residual, sol.iterations};
        }
        if (close) {
            result->plane = sol.plane;
            const int done =
                Solve_Xmasque_Ultimate_Plane(section, &fw, ctl, factor, yr, zr, result, XMASQUE_ULT_START_PLANE, ut);
            *total += result->iterations;
            if (done && result->load_factor >= 0.0) {
                result->iterations = *total;
                *lower = true;
                return 1;
            }
        }
        if (lo.known && hi.known) {
            // Ends when the factors lie within 1 % of each other or the lower utilisation is
            // within 1 % of the target. A crossed pair, hi below lo, also ends here because the
            // difference is negative.
            if (hi.lambda - lo.lambda < 0.01 * lo.lambda || ut - lo.u < 0.01 * ut) {
                settled = true;
                break;
            }
            // Linear interpolation on the utilisation. The divisor is positive since lo.u <= ut <
            // hi.u.
            h = lo.lambda + (hi.lambda - lo.lambda) * (ut - lo.u) / (hi.u - lo.u);
        } else if (lo.known) {
            // Assumes utilisation grows in proportion to load: 0.5 at λ = 1 suggests 2 for a
            // target of 1. The factor 1.25 forces progress when the estimate does not exceed h, as
            // when lo.u equals the target.
            const double next = lo.u > 0.0 ? lo.lambda * ut / lo.u : 2.0 * h;
            h = next > h ? next : 1.25 * h;
        } else if (hi.known) {
            const double next = hi.lambda * ut / hi.u;
            h = next < h ? next : 0.75 * h;
        } else {
            // Reached when equilibrium was found but the utilisation could not be computed, so
            // neither bound is known.
            h = 2.0 * h;
        }
    }
    result->iterations = *total;
    if (!lo.known)
        return 0;
    *lower = true;
    // The answer is the lower plane, so its utilisation does not exceed the target. The load
    // factor comes from the forces of that plane, not from lo.lambda.
    result->plane = lo.plane;
    if (!Calc_Xmasque_Section_Forces(section, &lo.plane, factor, &result->forces))
        settled = false;
    result->load_factor = Project_Xmasque_Forces(&result->forces, &fw, 4);
    result->residual = lo.residual;
    result->utilisation = lo.u;
    result->status = settled ? XMASQUE_SOLVE_CONVERGED : XMASQUE_SOLVE_ITERATION_LIMIT;
    return settled ? 1 : 0;
}

} // namespace

int Calc_Xmasque_Ultimate_State_Weighted(XmasqueSection *section, const XmasqueForces *forces, double factor,
                                         const XmasqueIterCtl *ctl, XmasqueStrainResult *result, int flags,
                                         double target_utilisation)
{
    if (!section || !forces || !result)
        return 0;
    result->load_factor = -1.0;
    result->status = XMASQUE_SOLVE_IMPROPER;
    if (!usable_forces(forces) || !std::isfinite(factor) || !std::isfinite(target_utilisation) ||
        !(target_utilisation > 0.0) || Get_Xmasque_Iter_State()->section)
        return 0;
    const double ut = target_utilisation;
    const SearchSetup setup = prepare_search(section, *forces, factor);
    const double s = setup.s;

    // Direct solve.
    int ok = Solve_Xmasque_Ultimate_Plane(section, &setup.fw, ctl, factor, setup.yr, setup.zr, result,
                                          flags & XMASQUE_ULT_START_PLANE, ut);
    int total = result->iterations;
    if (ok && result->load_factor >= 0.0) {
        result->load_factor *= s;
        return 1;
    }
    // Kept because later stages overwrite the result; it is the factor reported when they find
    // nothing.
    const double lambda1 = result->load_factor;
    double h = 1.0, k = 0.1;
    // A failed solve that came close still gives a start: λ1 = 3 with residual 0.04 sets h = 1.5,
    // and the limit-plane search then replaces h only with a residual below 0.04.
    if (!ok && lambda1 > 0.0 && result->residual >= 0.0 && result->residual < 0.1) {
        h = 0.5 * lambda1;
        k = result->residual;
    }
    // A converged solve with a negative factor is accepted only when no other stage is allowed.
    if (ok && (flags & XMASQUE_ULT_DIRECT_ONLY)) {
        result->load_factor *= s;
        return 1;
    }

    // Limit-plane search.
    if (!(flags & (XMASQUE_ULT_DIRECT_ONLY | XMASQUE_ULT_NO_LIMIT))) {
        // The limit result starts empty, so the start-plane flag is removed from the flags passed
        // on.
        XmasqueLimitResult lr = {};
        lr.load_factor = -1.0;
        const int found = Search_Xmasque_Limit_Plane(section, &setup.fw, ctl, factor, setup.yr, setup.zr, &lr,
                                                     flags & ~XMASQUE_ULT_START_PLANE);
        total += lr.iterations;
        if (found && lr.load_factor >= 0.0) {
            XmasqueStrainPlane plane;
            XmasqueUtilisation u;
            // A limit plane counts only if its utilisation meets the target within 0.001;
            // otherwise the bracketing follows with h unchanged.
            if (Calc_Xmasque_Limit_Strain_Plane(section, &lr.point, &plane) &&
                Calc_Xmasque_Strain_Utilisation(section, &plane, &u) && std::fabs(u.utilisation - ut) <= 0.001) {
                result->plane = plane;
                result->forces = lr.forces;
                result->residual = lr.residual;
                result->status = lr.status;
                result->iterations = total;
                result->load_factor = s * lr.load_factor;
                result->utilisation = u.utilisation;
                return 1;
            }
        } else if (!found && lr.load_factor > 0.0 && lr.residual >= 0.0 && lr.residual < k) {
            h = 0.5 * lr.load_factor;
        }
    }
    if (flags & XMASQUE_ULT_DIRECT_ONLY) {
        result->load_factor = lambda1 * s;
        result->iterations = total;
        return 0;
    }

    bool lower = false;
    // The band of 3 ut lets the direct solve be retried from any trial with utilisation up to 4
    // ut.
    const int done =
        bracket(section, setup.fw, factor, ctl, setup.yr, setup.zr, h, ut, 3.0 * ut, result, &total, &lower);
    if (!lower) {
        result->load_factor = lambda1 * s;
        result->iterations = total;
        return 0;
    }
    // done may be 0 here: the trials ran out, but the best plane at or below the target stays in
    // the result.
    result->load_factor *= s;
    return done;
}

int Calc_Xmasque_Ultimate_State(XmasqueSection *section, const XmasqueForces *forces, double factor,
                                const XmasqueIterCtl *ctl, XmasqueStrainResult *result, int flags)
{
    return Calc_Xmasque_Ultimate_State_Weighted(section, forces, factor, ctl, result, flags, 1.0);
}

int Calc_Xmasque_Limit_State(XmasqueSection *section, const XmasqueForces *forces, double factor,
                             const XmasqueIterCtl *ctl, XmasqueLimitResult *result, int flags)
{
    if (!section || !forces || !result)
        return 0;
    result->status = XMASQUE_SOLVE_IMPROPER;
    if (!usable_forces(forces) || !std::isfinite(factor) || Get_Xmasque_Iter_State()->section)
        return 0;
    const SearchSetup setup = prepare_search(section, *forces, factor);
    // The flags go through unchanged here, start flag included, with the caller's own result
    // record.
    const int found = Search_Xmasque_Limit_Plane(section, &setup.fw, ctl, factor, setup.yr, setup.zr, result, flags);
    result->load_factor *= setup.s;
    return found;
}

int Bracket_Xmasque_Ultimate_State(XmasqueSection *section, const XmasqueForces *forces, double factor,
                                   const XmasqueIterCtl *ctl, double yr, double zr, double h, double target_utilisation,
                                   double close_band, XmasqueStrainResult *result)
{
    if (!section || !forces || !result)
        return 0;
    result->load_factor = -1.0;
    result->status = XMASQUE_SOLVE_IMPROPER;
    // h must be positive because the steps without a bracket multiply it, and zero would never
    // move.
    if (!usable_forces(forces) || !std::isfinite(factor) || !(target_utilisation > 0.0) || !(h > 0.0) ||
        !std::isfinite(h) || Get_Xmasque_Iter_State()->section)
        return 0;
    int total = 0;
    bool lower = false;
    // No pre-scaling takes place here, so h and the resulting load factor refer directly to the
    // given forces.
    return bracket(section, *forces, factor, ctl, yr, zr, h, target_utilisation, close_band, result, &total, &lower);
}
