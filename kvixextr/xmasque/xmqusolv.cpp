// General cross-section: the ultimate-plane and limit-plane solves.
#include "kvixextr/xmasque/xmqusolv.h"

#include <cmath>

#include "host/consts.h"
#include "kvixextr/powell.h"
#include "kvixextr/xmasque/xmqupd.h"

namespace {

// These two hold when the caller passes no iteration control; a control replaces both together.
const double DEFAULT_TOLERANCE = 1e-4;
const int DEFAULT_ITERATIONS = 100;
// Step of the central differences of the utilisation and the limit residual.
const double DIFF_STEP = 0.001;
// 1 / 0.35: the limit search turns the angle by at most 0.35 rad per step.
const double ANGLE_STEP_SCALE = 2.857142857142857;
// 30/π: degrees of the force angle atan2(N, m) per domain unit of the estimate.
const double DOMAIN_PER_RADIAN = 9.549296585513721;

// The target utilisation and the basis live at file level because the solver's callbacks take no
// argument for them. Row 0 of the basis is the direction of F; the other rows are perpendicular to
// it and to one another.
double g_target_utilisation = 1.0;
double g_basis[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
int g_basis_ready = 0;

// The running solve's scope, with the target utilisation of the ultimate
// plane put back as well.
struct UltimateSolve {
    XmasqueSolveScope scope;
    double saved_utilisation;
    UltimateSolve(XmasqueSection *section, double utilisation) : scope(section), saved_utilisation(g_target_utilisation)
    {
        g_target_utilisation = utilisation;
        // The target forces are set only after this scope opens, so the basis is marked stale here
        // and built by the first callback that needs it.
        g_basis_ready = 0;
    }
    // A copy would restore the utilisation and close the scope a second time.
    UltimateSolve(const UltimateSolve &) = delete;
    UltimateSolve &operator=(const UltimateSolve &) = delete;
    ~UltimateSolve()
    {
        g_target_utilisation = saved_utilisation;
    }
};

bool finite(const double *v, int n)
{
    return Are_Xmasque_Values_Finite(v, n) != 0;
}

XmasqueStrainPlane plane_of(int n, const double *x)
{
    return Get_Xmasque_Variable_Plane(n, x);
}

// Tolerance and iteration limit of the control; false when the arguments
// cannot start a solve (missing, not finite, or another solve runs).
bool may_start(XmasqueSection *section, const XmasqueForces *forces, const XmasqueIterCtl *ctl, double factor,
               double yr, double zr, double *tol, int *limit)
{
    // A section in the iteration state means that a solve is running. That state is shared, so a
    // nested solve would overwrite it; it is refused instead.
    if (!section || !forces || Get_Xmasque_Iter_State()->section)
        return false;
    *tol = ctl ? ctl->tolerance : DEFAULT_TOLERANCE;
    *limit = ctl ? ctl->max_iterations : DEFAULT_ITERATIONS;
    // A negative tolerance has to be refused here, because the iterations only see its square.
    return finite(forces->v, 4) && std::isfinite(factor) && std::isfinite(yr) && std::isfinite(zr) &&
           std::isfinite(*tol) && *tol >= 0.0;
}

// Sets up the iteration state shared with the equilibrium solve: force
// factor, squared tolerance, reference point and unit component scales.
void set_iteration_values(double factor, double tol, double yr, double zr)
{
    XmasqueIterState *it = Get_Xmasque_Iter_State();
    it->factor = factor;
    it->squared_tolerance = tol * tol;
    it->yr = yr;
    it->zr = zr;
    for (double &s : it->scale)
        s = 1.0;
}

// Forces with moments about the reference point (first n values).
void shifted(const XmasqueForces &f, double yr, double zr, double out[4])
{
    const double n = f.v[XMASQUE_F_N];
    // Moving the reference point changes the moments by N times its offset: N = 100, My = 50 and
    // zr = 0.2 give My = 30. N and B do not change.
    out[0] = n;
    out[1] = f.v[XMASQUE_F_MY] - n * zr;
    out[2] = f.v[XMASQUE_F_MZ] + n * yr;
    out[3] = f.v[XMASQUE_F_B];
}

double norm(const double *v, int n)
{
    double s = 0.0;
    for (int i = 0; i < n; i++)
        s += v[i] * v[i];
    return std::sqrt(s);
}

// The unit vector of the first m shifted forces; a zero vector gives (±1, 0 ...).
void unit_direction(const double *f, int m, bool positive, double *v, double *length)
{
    // Only the direction of the forces is compared with F, not their size. A zero vector has no
    // direction, so the caller's sign chooses one along N and the residuals stay finite.
    const double l = norm(f, m);
    *length = l;
    for (int i = 0; i < m; i++)
        v[i] = l > 0.0 ? f[i] / l : 0.0;
    if (l == 0.0)
        v[0] = positive ? 1.0 : -1.0;
}

double dot(const double *a, const double *b, int n)
{
    double s = 0.0;
    for (int i = 0; i < n; i++)
        s += a[i] * b[i];
    return s;
}

void ensure_basis()
{
    // Needs the target in the iteration state, since a null argument makes the basis routine read
    // it from there.
    if (!g_basis_ready) {
        (void)Calc_Xmasque_Direction_Basis(nullptr); // the axis left out is not needed here
        g_basis_ready = 1;
    }
}

// The projection of the forces on F over the first m components (1e10 when
// that ratio would be larger, as for a zero F).
double load_factor(const XmasqueForces &f, const XmasqueForces &target, int m)
{
    // This is the λ for which λF comes closest to the forces in the least-squares sense. F = (100,
    // 0, 50) and forces (200, 0, 100) give 25000 / 12500 = 2. For a zero F both sides of the test
    // are 0, so it returns before the division.
    const double ff = dot(target.v, target.v, m), fs = dot(target.v, f.v, m);
    if (std::fabs(fs) >= 1e10 * ff)
        return 1e10;
    return fs / ff;
}

bool utilisation_of(XmasqueSection *section, const XmasqueStrainPlane &plane, double *u)
{
    return Get_Xmasque_Plane_Utilisation(section, &plane, u) != 0;
}

void fail_integration(double *values, int count, int *iflag)
{
    Stop_Xmasque_Solve_Not_Integrated(values, count, iflag);
}

// The equations of the ultimate plane. The first n - 1 residuals are the parts of the unit force
// vector perpendicular to F, the last is target utilisation minus utilisation. Three unknowns go
// with the direction of (N, My, Mz), four add B, so equations and unknowns match in both cases.
// With iflag 1 it fills fvec, with iflag 2 fjac.
void ultimate_objective(int n, double *x, double *fvec, double *fjac, int ldfjac, int *iflag)
{
    XmasqueIterState *it = Get_Xmasque_Iter_State();
    // Other calls, such as the step bound with iflag 3, pass without effect, so the steps are not
    // limited from here.
    if (*iflag != 1 && *iflag != 2)
        return;
    double *values = *iflag == 1 ? fvec : fjac;
    const int count = *iflag == 1 ? n : ldfjac * n;
    if (!it->section || !it->target) {
        fail_integration(values, count, iflag);
        return;
    }
    ensure_basis();
    XmasqueSection *section = it->section;
    const XmasqueStrainPlane plane = plane_of(n, x);
    double u = 0.0;
    const double ru = utilisation_of(section, plane, &u) ? g_target_utilisation - u : 0.0;
    // A Jacobian call counts as a force evaluation too, because it needs the forces at x for the
    // unit vector.
    if (it->counting)
        it->force_evaluations++;
    XmasqueForces f;
    if (!Calc_Xmasque_Section_Forces(section, &plane, it->factor, &f) || !finite(f.v, 4)) {
        fail_integration(values, count, iflag);
        return;
    }
    const int m = n == 4 ? 4 : 3; // components of the direction
    double fs[4], v[4], length;
    shifted(f, it->yr, it->zr, fs);
    unit_direction(fs, m, plane.v[XMASQUE_POLAR_EPS0] >= 0.0, v, &length);
    if (*iflag == 1) {
        // These projections vanish when the forces are parallel to F, but also when they point
        // exactly against it. The sign is settled after the solve through the load factor.
        for (int i = 1; i < m; i++)
            fvec[i - 1] = dot(v, g_basis[i], m);
        fvec[n - 1] = ru;
        double sum = 0.0;
        for (int i = 0; i < n; i++)
            sum += fvec[i] * fvec[i];
        Note_Xmasque_Solve_Residual(&plane, sum, iflag);
        return;
    }
    if (it->counting)
        it->jacobian_evaluations++;
    XmasqueIntegrals j;
    if (!Calc_Xmasque_Force_Jacobian(section, &plane, it->factor, &j) || !finite(j.v, XMASQUE_INTEGRAL_COUNT)) {
        fail_integration(values, count, iflag);
        return;
    }
    // The derivative of a unit vector v = f / |f| is (df - v (v·df)) / |f|: only the part of df
    // across v turns the direction. For zero forces the divisor is 1.
    const double scale = length > 0.0 ? length : 1.0;
    for (int k = 0; k < n; k++) {
        // The derivatives lie in blocks of four (N, My, Mz, B) for each strain variable. Their
        // moments are shifted to the reference point just like the forces, or the Jacobian would
        // not match the residual.
        const int base = XMASQUE_I_D_EPS0 + 4 * k;
        const double dn = j.v[base];
        const double df[4] = {dn, j.v[base + 1] - it->zr * dn, j.v[base + 2] + it->yr * dn, j.v[base + 3]};
        const double vd = dot(v, df, m);
        double dv[4];
        for (int i = 0; i < m; i++)
            dv[i] = (df[i] - v[i] * vd) / scale;
        // The sign applies to the direction rows only; the utilisation row steps x itself and so
        // has it already.
        const double sign = k == 0 ? -1.0 : 1.0; // the first variable is -eps0
        // The Jacobian is stored by columns: column k starts at k * ldfjac, and the utilisation
        // fills its last row.
        double *col = fjac + k * ldfjac;
        for (int i = 1; i < m; i++)
            col[i - 1] = sign * dot(dv, g_basis[i], m);
        // The utilisation row by central differences.
        double xs[4] = {x[0], x[1], x[2], n == 4 ? x[3] : 0.0};
        double u_lo = 0.0, u_hi = 0.0;
        xs[k] = x[k] - DIFF_STEP;
        const bool lo_ok = utilisation_of(section, plane_of(n, xs), &u_lo);
        xs[k] = x[k] + DIFF_STEP;
        const bool hi_ok = utilisation_of(section, plane_of(n, xs), &u_hi);
        // The low value comes first because the residual is target minus utilisation. With u =
        // 0.98 below and 1.02 above, the entry is -0.04 * 500 = -20.
        col[n - 1] = lo_ok && hi_ok ? (u_lo - u_hi) * (0.5 / DIFF_STEP) : 0.0;
    }
}

// Forces of the limit point (t, angle); false when the limit plane fails.
bool limit_forces(XmasqueSection *section, double t, double angle, double *f3)
{
    XmasqueIterState *it = Get_Xmasque_Iter_State();
    if (it->counting)
        it->force_evaluations++;
    // A limit point holds the angle first and the domain second, whereas the solver's unknowns are
    // (domain, angle).
    const XmasqueLimitPoint p = {angle, t};
    XmasqueForces f;
    if (!Calc_Xmasque_Limit_Plane(section, &p, it->factor, &f) || !finite(f.v, 3))
        return false;
    f3[0] = f.v[XMASQUE_F_N];
    f3[1] = f.v[XMASQUE_F_MY];
    f3[2] = f.v[XMASQUE_F_MZ];
    return true;
}

// Direction residual of the limit point; false when its plane fails.
bool limit_residual(XmasqueSection *section, double t, double angle, double r[2])
{
    double f[3];
    if (!limit_forces(section, t, angle, f))
        return false;
    // The residual reads only the domain, to choose a direction when the forces are zero.
    const double x[1] = {t};
    Calc_Xmasque_Direction_Residual(x, f, r);
    return true;
}

// Cosine between (N, My, Mz) of F and of the forces of the limit point, both
// about the section's origin; 0 when either is a zero vector.
double agreement(XmasqueSection *section, const XmasqueForces &target, double factor, double angle, double t)
{
    const XmasqueLimitPoint p = {angle, t};
    XmasqueForces f = {};
    (void)Calc_Xmasque_Limit_Plane(section, &p, factor, &f); // the forces count as they come
    // The result is 1 for forces along F, 0 across it and -1 against it, whatever their sizes.
    const double a = norm(target.v, 3), b = norm(f.v, 3);
    if (a == 0.0 || b == 0.0 || !std::isfinite(b))
        return 0.0;
    return dot(target.v, f.v, 3) / (a * b);
}

// Bending response (a1, a2) of the limit plane at the angle: its shifted
// moments per curvature component (cos for the y pair, sin for the z pair).
void bending_response(XmasqueSection *section, double factor, double angle, double t, double yr, double zr, bool by_cos,
                      double out[2], const double fallback[2])
{
    const XmasqueLimitPoint p = {angle, t};
    XmasqueForces f;
    XmasqueStrainPlane plane;
    // The fallback stands whenever no response can be formed: the plane fails, it has no
    // curvature, or the chosen curvature component is zero and would be divided by.
    out[0] = fallback[0];
    out[1] = fallback[1];
    if (!Calc_Xmasque_Limit_Plane(section, &p, factor, &f) || !Calc_Xmasque_Limit_Strain_Plane(section, &p, &plane))
        return;
    const double k = plane.v[XMASQUE_POLAR_KAPPA];
    const double c = k * (by_cos ? std::cos(plane.v[XMASQUE_POLAR_ANGLE]) : std::sin(plane.v[XMASQUE_POLAR_ANGLE]));
    if (k == 0.0 || c == 0.0)
        return;
    const double n = f.v[XMASQUE_F_N];
    out[0] = (f.v[XMASQUE_F_MY] - n * zr) / c;
    out[1] = (f.v[XMASQUE_F_MZ] + n * yr) / c;
}

bool in_domain(double t)
{
    return t >= 0.0 && t <= 33.0;
}

// The warping start: planes of pure warping and of the current direction,
// mixed by least squares so that their forces come close to F.
void warping_start(XmasqueSection *section, const XmasqueForces &target, double factor, XmasqueStrainPlane *plane)
{
    const double ut = g_target_utilisation;
    // The unit plane of pure warping gets the sign opposite to B. Its size of 10 is only
    // provisional: the next step scales it by target over utilisation.
    XmasqueStrainPlane p = {{0.0, 0.0, 0.0, target.v[XMASQUE_F_B] < 0.0 ? 10.0 : -10.0}};
    double u;
    if (utilisation_of(section, p, &u) && u > 0.0)
        p.v[XMASQUE_PLANE_W] *= ut / u;
    XmasqueForces fp;
    if (!Calc_Xmasque_Section_Forces(section, &p, factor, &fp))
        return;
    // Each pass scales the current plane towards the target utilisation, then mixes it with the
    // plane p. On any early return the plane keeps the last mix, or the caller's start if there
    // was none.
    for (int pass = 0; pass < 10; pass++) {
        if (!utilisation_of(section, *plane, &u) || !(u > 0.0))
            return;
        XmasqueStrainPlane q = *plane;
        q.v[XMASQUE_POLAR_EPS0] *= ut / u;
        q.v[XMASQUE_POLAR_KAPPA] *= ut / u;
        q.v[XMASQUE_PLANE_W] *= ut / u;
        XmasqueForces fq;
        if (!Calc_Xmasque_Section_Forces(section, &q, factor, &fq))
            return;
        const double pp = dot(fp.v, fp.v, 4), pq = dot(fp.v, fq.v, 4), qq = dot(fq.v, fq.v, 4);
        const double pf = dot(fp.v, target.v, 4), qf = dot(fq.v, target.v, 4);
        // alpha and beta solve the 2 x 2 normal equations for alpha * fp + beta * fq closest to F.
        // A zero determinant means the two force vectors are parallel, which leaves the mix
        // undetermined.
        const double det = pp * qq - pq * pq;
        if (det == 0.0 || !std::isfinite(det))
            return;
        const double alpha = (pf * qq - qf * pq) / det, beta = (qf * pp - pf * pq) / det;
        XmasqueStrainPlane a = p, b = q;
        // Index 0 is the angle of the curvature and must not be scaled; eps0, curvature and
        // warping follow from index 1.
        for (int i = 1; i < 4; i++) {
            a.v[i] *= alpha;
            b.v[i] *= beta;
        }
        (void)Add_Xmasque_Strain_Planes(&a, &b, plane); // out given
        // The scaled plane of this pass becomes the partner of the next, so pure warping takes
        // part as such in the first pass only.
        p = q;
        fp = fq;
    }
}

} // namespace

XmasqueSolveScope::XmasqueSolveScope(XmasqueSection *section)
{
    XmasqueIterState *it = Get_Xmasque_Iter_State();
    it->section = section;
    // The target stays null until the solve has shifted F to the reference point; a callback that
    // came earlier would stop as not integrated.
    it->target = nullptr;
    it->integration_failed = 0;
    // -1 says that no evaluation has succeeded yet. The solves test for >= 0 before they fall back
    // on the last good plane.
    it->last_good_residual = -1.0;
    it->last_good_plane = XmasqueStrainPlane{};
}

XmasqueSolveScope::~XmasqueSolveScope()
{
    XmasqueIterState *it = Get_Xmasque_Iter_State();
    // Clearing the section is what lets the next solve start.
    it->section = nullptr;
    it->target = nullptr;
}

int Are_Xmasque_Values_Finite(const double *v, int n)
{
    if (!v)
        return 0;
    for (int i = 0; i < n; i++)
        if (!std::isfinite(v[i]))
            return 0;
    return 1;
}

XmasqueStrainPlane Get_Xmasque_Variable_Plane(int n, const double *x)
{
    // The unknowns are (-eps0, κ cos a, κ sin a, w). Cartesian curvatures have no jump at a full
    // turn and stay defined at zero curvature, where the angle is set to 0. For x = (0.001, 0.003,
    // 0.004): eps0 = -0.001, κ = 0.005, angle 0.927.
    const double k2 = x[1] * x[1] + x[2] * x[2];
    return XmasqueStrainPlane{{k2 > 0.0 ? std::atan2(x[2], x[1]) : 0.0, -x[0], std::sqrt(k2), n == 4 ? x[3] : 0.0}};
}

double Reduce_Xmasque_Angle(double angle)
{
    // fmod keeps the sign of the angle, so -0.5 stays -0.5 and becomes 5.783 with the added turn.
    double a = std::fmod(angle, TWO_PI);
    if (a < 0.0)
        a += TWO_PI;
    // A tiny negative angle such as -1e-20 rounds to exactly 2π when the turn is added; it becomes
    // 0, so the result stays below 2π.
    return a >= TWO_PI ? 0.0 : a;
}

XmasqueStrainPlane Interpolate_Xmasque_Strain_Planes(const XmasqueStrainPlane *a, const XmasqueStrainPlane *b,
                                                     double tau)
{
    // A null plane counts as the zero plane. The mix is made in Cartesian curvatures, because
    // averaging the angles 350° and 10° would give 180° instead of 0°. A tau outside 0 to 1
    // extrapolates.
    const XmasqueStrainPlane zero = {};
    XmasqueStrainPlane ca, cb, c, out;
    (void)Convert_Xmasque_Plane_To_Cartesian(a ? a : &zero, &ca); // both given
    (void)Convert_Xmasque_Plane_To_Cartesian(b ? b : &zero, &cb);
    for (int i = 0; i < 4; i++)
        c.v[i] = ca.v[i] + tau * (cb.v[i] - ca.v[i]);
    (void)Convert_Xmasque_Plane_To_Polar(&c, &out);
    out.v[XMASQUE_PLANE_W] = c.v[XMASQUE_PLANE_W];
    return out;
}

int Get_Xmasque_Plane_Utilisation(XmasqueSection *section, const XmasqueStrainPlane *plane, double *u)
{
    XmasqueUtilisation ut;
    // On failure *u keeps its old value, so callers must look at the answer first.
    if (!u || !Calc_Xmasque_Strain_Utilisation(section, plane, &ut))
        return 0;
    *u = ut.utilisation;
    return 1;
}

double Project_Xmasque_Forces(const XmasqueForces *f, const XmasqueForces *target, int m)
{
    if (!f || !target)
        return 0.0;
    const double ff = dot(target->v, target->v, m);
    // Unlike load_factor, a zero target gives 0 here instead of 1e10.
    return ff > 0.0 ? dot(target->v, f->v, m) / ff : 0.0;
}

void Note_Xmasque_Solve_Residual(const XmasqueStrainPlane *plane, double sum, int *iflag)
{
    XmasqueIterState *it = Get_Xmasque_Iter_State();
    // This keeps the latest evaluated plane, not the one with the smallest residual.
    it->last_good_plane = *plane;
    it->last_good_plane.v[XMASQUE_POLAR_ANGLE] = Reduce_Xmasque_Angle(plane->v[XMASQUE_POLAR_ANGLE]);
    it->last_good_residual = std::sqrt(sum);
    // The sum is compared with the squared tolerance: a tolerance of 1e-4 stops the solver once
    // the sum is at most 1e-8. The negative iflag is the request to stop.
    if (sum <= it->squared_tolerance)
        *iflag = -1;
}

void Stop_Xmasque_Solve_Not_Integrated(double *values, int count, int *iflag)
{
    // The output is zeroed so that no non-finite numbers go back to the solver. The solves read
    // the flag below after the solver returns and then take the last good plane.
    for (int i = 0; i < count; i++)
        values[i] = 0.0;
    Get_Xmasque_Iter_State()->integration_failed = 1;
    *iflag = -2;
}

double Get_Xmasque_Target_Utilisation(void)
{
    return g_target_utilisation;
}

void Reset_Xmasque_Ultimate_Solve_State(void)
{
    // Back to the state at program start: limit strains themselves as target, unit vectors as
    // basis, and the basis marked as not built.
    g_target_utilisation = 1.0;
    for (int i = 0; i < 4; i++)
        for (int k = 0; k < 4; k++)
            g_basis[i][k] = i == k ? 1.0 : 0.0;
    g_basis_ready = 0;
}

const double *Get_Xmasque_Direction_Basis(int i)
{
    return i >= 0 && i < 4 ? g_basis[i] : nullptr;
}

int Calc_Xmasque_Direction_Basis(const double *target)
{
    // Without an argument the target of the running solve is used; 0 is returned when there is
    // none, which is why the axis numbers in the answer start at 1.
    const double *t = target ? target : Get_Xmasque_Iter_State()->target;
    if (!t)
        return 0;
    double *e0 = g_basis[0];
    const double l = norm(t, 4);
    // A zero target is replaced by the direction of N, so the basis is still complete.
    for (int i = 0; i < 4; i++)
        e0[i] = l > 0.0 ? t[i] / l : (i == 0 ? 1.0 : 0.0);
    double m[4];
    // The smallest value belongs to the axis nearest to F. That axis is left out, since it adds
    // least to what row 0 already spans; on a tie the later axis goes.
    for (int i = 0; i < 4; i++)
        m[i] = std::fabs(1.0 - e0[i] * e0[i]);
    int out;
    if (m[0] < m[1] && m[0] < m[2] && m[0] < m[3])
        out = 0;
    else if (m[1] < m[2] && m[1] < m[3])
        out = 1;
    else if (m[2] < m[3])
        out = 2;
    else
        out = 3;
    // Gram-Schmidt: each remaining axis loses its parts along the earlier rows and is then
    // normalised. For F along (0.6, 0, 0.8, 0) the third axis is left out, and the rows become
    // (0.8, 0, -0.6, 0), (0, 1, 0, 0) and (0, 0, 0, 1). When B of F is zero, rows 1 and 2 thus lie
    // in (N, My, Mz), as the three-component residuals need.
    int k = 1;
    for (int axis = 0; axis < 4; axis++) {
        if (axis == out)
            continue;
        double *e = g_basis[k];
        for (int i = 0; i < 4; i++)
            e[i] = i == axis ? 1.0 : 0.0;
        for (int prev = 0; prev < k; prev++) {
            const double p = dot(e, g_basis[prev], 4);
            for (int i = 0; i < 4; i++)
                e[i] -= p * g_basis[prev][i];
        }
        const double len = norm(e, 4);
        for (int i = 0; i < 4; i++)
            e[i] = len > 0.0 ? e[i] / len : (i == axis ? 1.0 : 0.0);
        k++;
    }
    return out + 1;
}

void Calc_Xmasque_Direction_Residual(const double *x, double *forces, double out[2])
{
    if (!x || !forces || !out)
        return;
    const XmasqueIterState *it = Get_Xmasque_Iter_State();
    const double n = forces[0];
    // The caller's array is changed in place: its moments refer to the reference point afterwards,
    // so a second call with the same array would shift them twice.
    forces[1] -= n * it->zr;
    forces[2] += n * it->yr;
    double v[3], length;
    // Zero forces count as tension from domain 16 upwards and as compression below it.
    unit_direction(forces, 3, x[0] >= 16.0, v, &length);
    out[0] = dot(v, g_basis[1], 3);
    out[1] = dot(v, g_basis[2], 3);
}

void Calc_Xmasque_Ultimate_Residual(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag)
{
    if (!n || !x || !fvec || !fjac || !ldfjac || !iflag)
        return;
    // The number of unknowns is fixed by the entry point, 3 here and 4 in the warping variant; *n
    // is checked for null but not read.
    ultimate_objective(3, x, fvec, fjac, *ldfjac, iflag);
}

void Calc_Xmasque_Ultimate_Residual_Warping(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag)
{
    if (!n || !x || !fvec || !fjac || !ldfjac || !iflag)
        return;
    ultimate_objective(4, x, fvec, fjac, *ldfjac, iflag);
}

void Calc_Xmasque_Limit_Residual(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag)
{
    if (!n || !x || !fvec || !fjac || !ldfjac || !iflag)
        return;
    XmasqueIterState *it = Get_Xmasque_Iter_State();
    const double t = x[0], angle = x[1];
    // In this call fvec carries the proposed step (domain, angle), not a residual, and is
    // shortened in place.
    if (*iflag == 3) {
        // Step bound: the domain by at most b, the angle by at most 0.35 rad.
        double b = 2.0;
        // Near either end of the domain the bound is half the distance to that end, but at least
        // 0.5 so that the search cannot freeze there: t = 2 gives 1, t = 32 gives 0.5.
        if (t <= 3.0)
            b = std::fmin(std::fmax(0.5 * std::fabs(t), 0.5), 2.0);
        else if (t >= 30.0)
            b = std::fmin(std::fmax(0.5 * std::fabs(33.0 - t), 0.5), 2.0);
        const double a = fvec[0] / b, c = fvec[1] * ANGLE_STEP_SCALE;
        // Both parts are shortened by one factor, which keeps the direction of the step. At t = 10
        // the step (3, 0.1) has a = 1.5, c = 0.286 and r = 1.527, and becomes about (1.96, 0.065).
        const double q = a * a + c * c;
        if (q > 1.0) {
            const double r = std::sqrt(q);
            fvec[0] /= r;
            fvec[1] /= r;
        }
        return;
    }
    if (*iflag != 1 && *iflag != 2)
        return;
    if (!it->section || !it->target) {
        fail_integration(*iflag == 1 ? fvec : fjac, *iflag == 1 ? 2 : *ldfjac * 2, iflag);
        return;
    }
    ensure_basis();
    XmasqueSection *section = it->section;
    if (*iflag == 1) {
        if (!limit_residual(section, t, angle, fvec)) {
            fail_integration(fvec, 2, iflag);
            return;
        }
        const double sum = fvec[0] * fvec[0] + fvec[1] * fvec[1];
        // The plane record serves as storage for the limit point here: angle in v[0], domain in
        // v[1]. It is not a strain plane, and Search_Xmasque_Limit_Plane reads it back in the same
        // order.
        it->last_good_plane = XmasqueStrainPlane{{angle, t, 0.0, 0.0}};
        it->last_good_residual = std::sqrt(sum);
        if (sum <= it->squared_tolerance)
            *iflag = -1;
        return;
    }
    const int ld = *ldfjac;
    // Zeroed first, because a neighbouring point that fails ends the routine without an error; the
    // entries not reached then stay 0.
    for (int i = 0; i < 2 * ld; i++)
        fjac[i] = 0.0;
    double r0[2], r1[2];
    // Backward difference in t from the residual at x (fvec).
    if (!limit_residual(section, t - DIFF_STEP, angle, r0))
        return;
    fjac[0] = (fvec[0] - r0[0]) / DIFF_STEP;
    fjac[1] = (fvec[1] - r0[1]) / DIFF_STEP;
    if (!limit_residual(section, t, angle + DIFF_STEP, r1) || !limit_residual(section, t, angle - DIFF_STEP, r0))
        return;
    fjac[ld] = (r1[0] - r0[0]) * (0.5 / DIFF_STEP);
    fjac[ld + 1] = (r1[1] - r0[1]) * (0.5 / DIFF_STEP);
}

int Estimate_Xmasque_Limit_Point(XmasqueSection *section, const XmasqueForces *forces, XmasqueLimitPoint *out,
                                 double factor, double yr, double zr)
{
    if (!section || !forces || !out)
        return 0;
    XmasqueIterState *it = Get_Xmasque_Iter_State();
    // The estimate writes its own reference point into the shared iteration state and puts the old
    // values back at the end, so it may be called inside a solve.
    const double saved_yr = it->yr, saved_zr = it->zr;
    double saved_scale[4];
    for (int i = 0; i < 4; i++)
        saved_scale[i] = it->scale[i];
    it->yr = yr;
    it->zr = zr;

    const double n = forces->v[XMASQUE_F_N];
    const double my = forces->v[XMASQUE_F_MY] - n * zr, mz = forces->v[XMASQUE_F_MZ] + n * yr;
    const double m = std::sqrt(my * my + mz * mz);
    double t0 = 16.0, angle = 0.0;
    if (n != 0.0 || m != 0.0) {
        const double e = std::atan2(n, m) * DOMAIN_PER_RADIAN;
        // Pure bending gives 16. Equal tension and bending give e = 7.5, which is above 4 and so
        // capped at domain 20; equal compression and bending give 16 - 7.5 = 8.5. Pure compression
        // lands at 1.
        t0 = e > 4.0 ? 20.0 : e < -15.0 ? 1.0 : 16.0 + e;
    }
    const double fa[2] = {1.0, 0.0}, fb[2] = {0.0, 1.0};
    double a[2], b[2];
    // Two trial planes, one bent about each axis, give the moments per unit of ky (a) and of kz
    // (b). Their angles follow the signs of Mz and My; a failed trial leaves the unit response.
    bending_response(section, factor, mz < 0.0 ? 0.0 : PI, t0, yr, zr, true, a, fa);
    bending_response(section, factor, my < 0.0 ? -HALF_PI : HALF_PI, t0, yr, zr, false, b, fb);
    const double det = a[0] * b[1] - a[1] * b[0];
    if (det != 0.0) {
        // Cramer's rule for a * ky + b * kz = (My, Mz). Only the ratio of the two curvatures
        // matters, as it gives the angle.
        const double ky = (b[1] * my - b[0] * mz) / det, kz = (a[0] * mz - a[1] * my) / det;
        if (ky != 0.0 || kz != 0.0)
            angle = std::atan2(kz, ky);
    } else if (m > 0.0) {
        // Without independent responses the angle is set a quarter turn ahead of the moment
        // vector.
        angle = std::atan2(mz, my) + HALF_PI;
    }

    double t = t0;
    const double c0 = agreement(section, *forces, factor, angle, t0);
    // Below a cosine of 0.5 the forces are more than 60° off F, and the domain is searched as
    // well. The negated test also lets a NaN through to the search.
    if (!(c0 >= 0.5)) {
        double d = n > 0.0 ? 0.5 : -0.5;
        // The side is first chosen by the sign of N, then the other side is taken if it agrees
        // better. A neighbour outside the domain counts as no gain.
        double ca = in_domain(t0 + d) ? agreement(section, *forces, factor, angle, t0 + d) : c0;
        if (in_domain(t0 - d)) {
            const double cb = agreement(section, *forces, factor, angle, t0 - d);
            if (cb > ca) {
                d = -d;
                ca = cb;
            }
        }
        if (ca > c0) {
            double prev = c0;
            // Walks in steps of 0.5 while the agreement keeps growing and stops at the first drop
            // or at the end of the domain, so it finds the nearest peak on that side.
            for (double s = t0 + d; in_domain(s); s += d) {
                const double c = agreement(section, *forces, factor, angle, s);
                if (!(c > prev))
                    break;
                t = s;
                prev = c;
            }
        }
    }
    it->yr = saved_yr;
    it->zr = saved_zr;
    for (int i = 0; i < 4; i++)
        it->scale[i] = saved_scale[i];
    *out = XmasqueLimitPoint{angle, t};
    return 1;
}

int Solve_Xmasque_Ultimate_Plane(XmasqueSection *section, const XmasqueForces *forces, const XmasqueIterCtl *ctl,
                                 double factor, double yr, double zr, XmasqueStrainResult *result, int flags,
                                 double target_utilisation)
{
    if (!result)
        return 0;
    // Set before the checks, so that a refused start is told apart from a solve that ran.
    result->status = XMASQUE_SOLVE_IMPROPER;
    XmasqueIterState *it = Get_Xmasque_Iter_State();
    double tol;
    int maxfev;
    if (!may_start(section, forces, ctl, factor, yr, zr, &tol, &maxfev) || !std::isfinite(target_utilisation) ||
        ((flags & 1) && !finite(result->plane.v, 4)))
        return 0;
    // The initial-strain check must be current before the unknowns are counted.
    (void)Update_Xmasque_Section(section, 0); // a failed update shows in the first force evaluation
    // Active initial strains bring in the warping unknown, and B then joins the direction.
    const int n_vars = Has_Xmasque_Initial_Strains(section) ? 4 : 3;

    // Declared before the scope object, so it outlives it: the scope clears the pointer to this
    // array before the array goes.
    double target[4] = {0.0, 0.0, 0.0, 0.0};
    UltimateSolve running(section, target_utilisation);
    set_iteration_values(factor, tol, yr, zr);
    if (!(flags & 1)) {
        result->plane = XmasqueStrainPlane{};
        XmasqueLimitPoint p;
        XmasqueStrainPlane start;
        // If the estimate or its plane fails, the solve starts from the zero plane set above.
        if (Estimate_Xmasque_Limit_Point(section, forces, &p, factor, yr, zr) &&
            Calc_Xmasque_Limit_Strain_Plane(section, &p, &start)) {
            start.v[XMASQUE_PLANE_W] = 0.0;
            result->plane = start;
        }
        if (n_vars == 4 && forces->v[XMASQUE_F_B] != 0.0)
            warping_start(section, *forces, factor, &result->plane);
    }
    XmasqueForces tf = *forces;
    shifted(tf, yr, zr, target);
    it->target = target;

    const XmasqueStrainPlane &p = result->plane;
    const double a = p.v[XMASQUE_POLAR_ANGLE], k = p.v[XMASQUE_POLAR_KAPPA];
    // The inverse of Get_Xmasque_Variable_Plane; both must keep the same order and the same sign
    // of eps0.
    double x[4] = {-p.v[XMASQUE_POLAR_EPS0], k * std::cos(a), k * std::sin(a), p.v[XMASQUE_PLANE_W]};
    double fvec[4] = {0.0, 0.0, 0.0, 0.0}, fjac[16] = {}, wa[34] = {};
    // The work array takes n(n + 13) / 2 values: 24 for three unknowns, 34 for four.
    int n = n_vars, ldfjac = n, lwa = n == 4 ? 34 : 24, info = 0, iterations = 0;
    // The solver's own step tolerance is a thousandth of the residual tolerance (1e-7 for 1e-4),
    // so the residual test in the callback normally ends the solve first.
    double xtol = 0.001 * tol;
    Solve_Hybrid_Powell_Jacobian_Simple(n == 4 ? Calc_Xmasque_Ultimate_Residual_Warping
                                               : Calc_Xmasque_Ultimate_Residual,
                                        &n, x, fvec, fjac, &ldfjac, &xtol, &maxfev, &info, wa, &lwa, &iterations);
    result->iterations = iterations;
    if (it->integration_failed) {
        // Without a single good evaluation the start plane stays in the result and the residual
        // reads -1.
        if (it->last_good_residual >= 0.0)
            result->plane = it->last_good_plane;
        result->residual = it->last_good_residual;
        result->status = XMASQUE_SOLVE_NOT_INTEGRATED;
    } else {
        XmasqueStrainPlane out = plane_of(n_vars, x);
        out.v[XMASQUE_POLAR_ANGLE] = Reduce_Xmasque_Angle(out.v[XMASQUE_POLAR_ANGLE]);
        result->plane = out;
        result->residual = norm(fvec, n_vars);
        result->status = info + 1;
    }
    // The forces are computed afresh at the final plane, about the section's origin. They are
    // therefore compared with F as given, not with the shifted target.
    if (!Calc_Xmasque_Section_Forces(section, &result->plane, factor, &result->forces) &&
        result->status == XMASQUE_SOLVE_CONVERGED)
        result->status = XMASQUE_SOLVE_NOT_INTEGRATED;
    result->load_factor = load_factor(result->forces, *forces, 4);
    // Forces exactly against F satisfy the direction equations too; a negative load factor exposes
    // them, and the state is not accepted.
    if (result->status == XMASQUE_SOLVE_CONVERGED && result->load_factor < 0.0)
        result->status = XMASQUE_SOLVE_AGAINST_F;
    // This is the utilisation asked for, not one computed from the final plane; it is written
    // whether or not the solve converged.
    result->utilisation = target_utilisation;
    return result->status == XMASQUE_SOLVE_CONVERGED ? 1 : 0;
}

int Search_Xmasque_Limit_Plane(XmasqueSection *section, const XmasqueForces *forces, const XmasqueIterCtl *ctl,
                               double factor, double yr, double zr, XmasqueLimitResult *result, int flags)
{
    if (!result)
        return 0;
    result->status = XMASQUE_SOLVE_IMPROPER;
    XmasqueIterState *it = Get_Xmasque_Iter_State();
    double tol;
    int maxfev;
    if (!may_start(section, forces, ctl, factor, yr, zr, &tol, &maxfev) ||
        ((flags & 1) && (!std::isfinite(result->point.angle) || !std::isfinite(result->point.domain))))
        return 0;
    double target[4] = {0.0, 0.0, 0.0, 0.0};
    // The search does not use a target utilisation, so the current one is passed on unchanged; the
    // object is needed for the scope and the fresh basis.
    UltimateSolve running(section, g_target_utilisation);
    set_iteration_values(factor, tol, yr, zr);
    if (!(flags & 1))
        (void)Estimate_Xmasque_Limit_Point(section, forces, &result->point, factor, yr, zr); // all given
    shifted(*forces, yr, zr, target);
    it->target = target;

    // The unknowns are (domain, angle), the reverse of the order in the limit point.
    double x[2] = {result->point.domain, result->point.angle};
    double fvec[2] = {0.0, 0.0}, fjac[4] = {}, wa[15] = {};
    int n = 2, ldfjac = 2, lwa = 15, info = 0, iterations = 0;
    double xtol = 0.001 * tol;
    Solve_Hybrid_Powell_Jacobian_Simple(Calc_Xmasque_Limit_Residual, &n, x, fvec, fjac, &ldfjac, &xtol, &maxfev, &info,
                                        wa, &lwa, &iterations);
    result->iterations = iterations;
    if (it->integration_failed) {
        if (it->last_good_residual >= 0.0) {
            // The callback stored the angle in v[0] and the domain in v[1], hence the crossed
            // indices.
            x[0] = it->last_good_plane.v[1];
            x[1] = it->last_good_plane.v[0];
        }
        result->residual = it->last_good_residual;
        result->status = XMASQUE_SOLVE_NOT_INTEGRATED;
    } else {
        result->residual = norm(fvec, 2);
        result->status = info + 1;
    }
    result->point = XmasqueLimitPoint{Reduce_Xmasque_Angle(x[1]), x[0]};
    if (!Calc_Xmasque_Limit_Plane(section, &result->point, factor, &result->forces)) {
        // With zero forces the load factor below becomes 0 for a non-zero F, and a converged
        // status is withdrawn.
        result->forces = XmasqueForces{};
        if (result->status == XMASQUE_SOLVE_CONVERGED)
            result->status = XMASQUE_SOLVE_NOT_INTEGRATED;
    }
    // Only N, My and Mz enter here, because the limit search does not balance B; the ultimate
    // solve uses all four.
    result->load_factor = load_factor(result->forces, *forces, 3);
    if (result->status == XMASQUE_SOLVE_CONVERGED && result->load_factor < 0.0)
        result->status = XMASQUE_SOLVE_AGAINST_F;
    return result->status == XMASQUE_SOLVE_CONVERGED ? 1 : 0;
}
