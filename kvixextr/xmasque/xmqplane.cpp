// General cross-section: module settings, strain planes, force vectors and
// the point results of a plane.
#include "kvixextr/xmasque/xmqplane.h"

#include <cmath>

#include "host/consts.h"
#include "kvixextr/xmasque/xmqint.h"
#include "kvixextr/xmasque/xmqupd.h"

namespace {

// Moves strain planes and force vectors between axes and between polar and Cartesian form, and
// evaluates a plane at a point as strain, stress and neutral axis. One process-wide record holds
// the settings: component factors, which act when a caller runs Apply_Xmasque_Component_Factors,
// and the pre-strain factor, which Calc_Xmasque_Point_Stress reads by itself. The axis
// transformations settle the axes through effective_axes and finish their arithmetic in local
// values before they write, so input and output may be the same record.
struct PlaneState {
    XmasqueForces factors;
    bool factors_apply;
    double prestrain_factor;
};

// Both the full reset and the null case of Set_Xmasque_Component_Factors take their values from
// here, so a changed start value has to be made in this one record.
const PlaneState START_STATE = {{{1.0, 1.0, 1.0, 1.0}}, false, 1.0};
PlaneState g_state = START_STATE;

bool finite4(const double *v)
{
    return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]) && std::isfinite(v[3]);
}

// The axes to work with: the record itself, or its inverse with flags bit 0.
XmasqueAxes effective_axes(double y0, double z0, double alpha, int flags)
{
    // The inversion works in place on this local copy, so the caller's axes stay as they were.
    XmasqueAxes a = {y0, z0, alpha};
    (void)Invert_Xmasque_Axes(&a, &a, flags & 1); // always 1 for given records
    return a;
}

double angle_0_2pi(double a)
{
    // atan2 answers within [-π, π], so a single added turn is enough: -π/2 becomes 3π/2.
    return a < 0.0 ? a + TWO_PI : a;
}

} // namespace

// ---------------------------------------------------------------- initial strains

int Has_Xmasque_Initial_Strains(const XmasqueSection *section)
{
    if (!section)
        return 0;
    return (Get_Xmasque_Mode() & XMASQUE_MODE_INITIAL_STRAINS) && (section->flags & XMASQUE_SF_INITIAL_ACTIVE) ? 1
                                                                                                                : 0;
}

double Calc_Xmasque_Initial_Strain(const XmasquePrestrain *prestrain, double y, double z)
{
    if (!Is_Xmasque_Initial_Strain_Active(prestrain))
        return 0.0;
    return prestrain->eps0 + y * prestrain->ky + z * prestrain->kz;
}

// ---------------------------------------------------------------- module factors

int Set_Xmasque_Component_Factors(const XmasqueForces *factors)
{
    if (!factors) {
        // The pre-strain factor keeps its value here; Reset_Xmasque_Plane_State is the call that
        // puts both settings back.
        g_state.factors = START_STATE.factors;
        g_state.factors_apply = false;
        return 1;
    }
    // Tested before anything is stored, so a refused call leaves the earlier factors and their
    // on/off state in force.
    if (!finite4(factors->v))
        return 0;
    g_state.factors = *factors;
    g_state.factors_apply = true;
    return 1;
}

const XmasqueForces *Get_Xmasque_Component_Factors(XmasqueForces *out)
{
    // The copy comes before the test, so a caller can read the stored values even when the answer
    // is null.
    if (out)
        *out = g_state.factors;
    if (!g_state.factors_apply)
        return nullptr;
    // Without a record to fill, the answer points at the module's own record, whose contents
    // change with the next setter or reset call.
    return out ? out : &g_state.factors;
}

int Apply_Xmasque_Component_Factors(XmasqueForces *forces)
{
    if (!forces)
        return 0;
    if (g_state.factors_apply)
        for (int i = 0; i < 4; i++)
            forces->v[i] *= g_state.factors.v[i];
    return 1;
}

double Set_Xmasque_Prestrain_Factor(double factor)
{
    // Answered on refusal too, so a caller can set a factor for a while and hand this value back
    // afterwards.
    const double old = g_state.prestrain_factor;
    if (std::isfinite(factor))
        g_state.prestrain_factor = factor;
    return old;
}

double Get_Xmasque_Prestrain_Factor(void)
{
    return g_state.prestrain_factor;
}

void Reset_Xmasque_Plane_State(void)
{
    g_state = START_STATE;
}

// ---------------------------------------------------------------- force vectors

int Multiply_Xmasque_Forces(XmasqueForces *a, const XmasqueForces *b)
{
    if (!a || !b)
        return 0;
    for (int i = 0; i < 4; i++)
        a->v[i] *= b->v[i];
    return 1;
}

int Add_Xmasque_Forces(const XmasqueForces *a, const XmasqueForces *b, XmasqueForces *out)
{
    if (!out)
        return 0;
    // Summed in a local record, so out may be a or b.
    XmasqueForces r;
    for (int i = 0; i < 4; i++)
        r.v[i] = (a ? a->v[i] : 0.0) + (b ? b->v[i] : 0.0);
    *out = r;
    return 1;
}

int Transform_Xmasque_Forces_To_Axes(const XmasqueForces *in, double y0, double z0, double alpha,
                                     XmasqueForces *out, int flags)
{
    if (!in || !out)
        return 0;
    const XmasqueAxes a = effective_axes(y0, z0, alpha, flags);
    const double n = in->v[XMASQUE_F_N];
    // My is ∫σ z dA, so a new origin at z0 takes z0 N away; Mz carries a minus sign, so y0 N is
    // added. With N = 100, My = 80, Mz = 0 and the origin at (0.2, 0.5) the moments become 30 and
    // 20.
    double my = in->v[XMASQUE_F_MY] - a.z0 * n;
    double mz = in->v[XMASQUE_F_MZ] + a.y0 * n;
    // The moments turn as a vector, and both new values are formed from the old pair before either
    // is replaced. Without a turn the step is skipped and they keep their exact values.
    if (a.alpha != 0.0) {
        const double c = std::cos(a.alpha), s = std::sin(a.alpha);
        const double my2 = c * my + s * mz, mz2 = c * mz - s * my;
        my = my2;
        mz = mz2;
    }
    *out = XmasqueForces{{n, my, mz, in->v[XMASQUE_F_B]}};
    return 1;
}

int Transform_Xmasque_Forces_To_Axes_Record(const XmasqueForces *in, const XmasqueAxes *axes, XmasqueForces *out,
                                            int flags)
{
    if (!axes)
        return 0;
    return Transform_Xmasque_Forces_To_Axes(in, axes->y0, axes->z0, axes->alpha, out, flags);
}

int Transform_Xmasque_Forces_From_Axes(const XmasqueForces *in, double y0, double z0, double alpha,
                                       XmasqueForces *out, int flags)
{
    if (!in || !out)
        return 0;
    const XmasqueAxes a = effective_axes(y0, z0, alpha, flags);
    const double n = in->v[XMASQUE_F_N];
    double my = in->v[XMASQUE_F_MY], mz = in->v[XMASQUE_F_MZ];
    // The order is the reverse of Transform_Xmasque_Forces_To_Axes: turn back first, shift the
    // origin last, because the shift y0, z0 is measured in the unturned axes. Moments 30 and 20
    // with N = 100 and the origin (0.2, 0.5) go back to 80 and 0.
    if (a.alpha != 0.0) {
        const double c = std::cos(a.alpha), s = std::sin(a.alpha);
        const double my2 = c * my - s * mz, mz2 = c * mz + s * my;
        my = my2;
        mz = mz2;
    }
    *out = XmasqueForces{{n, my + a.z0 * n, mz - a.y0 * n, in->v[XMASQUE_F_B]}};
    return 1;
}

int Transform_Xmasque_Forces_From_Axes_Record(const XmasqueForces *in, const XmasqueAxes *axes, XmasqueForces *out,
                                              int flags)
{
    if (!axes)
        return 0;
    return Transform_Xmasque_Forces_From_Axes(in, axes->y0, axes->z0, axes->alpha, out, flags);
}

// ---------------------------------------------------------------- strain planes

int Convert_Xmasque_Plane_To_Polar(const XmasqueStrainPlane *cartesian, XmasqueStrainPlane *polar)
{
    if (!cartesian || !polar)
        return 0;
    // The inputs are read in full before the first write, so both pointers may name the same
    // record.
    const double e0 = cartesian->v[XMASQUE_CART_EPS0], ky = cartesian->v[XMASQUE_CART_KY];
    const double kz = cartesian->v[XMASQUE_CART_KZ], w = cartesian->v[XMASQUE_PLANE_W];
    const double k2 = ky * ky + kz * kz;
    // Without curvature atan2 could still answer π for a negative zero in ky, so the angle is set
    // to 0. Example: ky = -3, kz = -4 gives kappa 5 and atan2 = -2.214, stored as 4.069.
    polar->v[XMASQUE_POLAR_ANGLE] = k2 > 0.0 ? angle_0_2pi(std::atan2(kz, ky)) : 0.0;
    polar->v[XMASQUE_POLAR_EPS0] = e0;
    polar->v[XMASQUE_POLAR_KAPPA] = std::sqrt(k2);
    polar->v[XMASQUE_PLANE_W] = w;
    return 1;
}

int Convert_Xmasque_Plane_To_Cartesian(const XmasqueStrainPlane *polar, XmasqueStrainPlane *cartesian)
{
    if (!polar || !cartesian)
        return 0;
    const double a = polar->v[XMASQUE_POLAR_ANGLE], k = polar->v[XMASQUE_POLAR_KAPPA];
    const XmasqueStrainPlane c = {{polar->v[XMASQUE_POLAR_EPS0], k * std::cos(a), k * std::sin(a),
                                   polar->v[XMASQUE_PLANE_W]}};
    *cartesian = c;
    return 1;
}

int Convert_Xmasque_Scaled_Plane_To_Polar(const XmasqueStrainPlane *cartesian, double s, XmasqueStrainPlane *polar)
{
    if (!cartesian || !polar)
        return 0;
    // For positive s the minus sign turns the direction by half a turn, since kappa itself stays
    // non-negative. Example: eps0 = 1, ky = 2, kz = 0 with s = 1 gives eps0 = -1, kappa = 2 and
    // angle π.
    const XmasqueStrainPlane scaled = {{-s * cartesian->v[XMASQUE_CART_EPS0], -s * cartesian->v[XMASQUE_CART_KY],
                                        -s * cartesian->v[XMASQUE_CART_KZ], 0.0}};
    return Convert_Xmasque_Plane_To_Polar(&scaled, polar);
}

int Add_Xmasque_Strain_Planes(const XmasqueStrainPlane *a, const XmasqueStrainPlane *b, XmasqueStrainPlane *out)
{
    if (!out)
        return 0;
    const XmasqueStrainPlane zero = {};
    XmasqueStrainPlane ca, cb;
    // Angles and curvatures of polar planes do not add, so the sum is taken in Cartesian form:
    // kappa 1 at angle 0 plus kappa 1 at π/2 gives kappa √2 at π/4. Both inputs are converted
    // before out is written, so out may be either of them.
    Convert_Xmasque_Plane_To_Cartesian(a ? a : &zero, &ca);
    Convert_Xmasque_Plane_To_Cartesian(b ? b : &zero, &cb);
    const double e0 = ca.v[0] + cb.v[0], ky = ca.v[1] + cb.v[1], kz = ca.v[2] + cb.v[2], w = ca.v[3] + cb.v[3];
    const double k2 = ky * ky + kz * kz;
    out->v[XMASQUE_POLAR_ANGLE] = k2 > 0.0 ? std::atan2(kz, ky) : 0.0;
    out->v[XMASQUE_POLAR_EPS0] = e0;
    out->v[XMASQUE_POLAR_KAPPA] = std::sqrt(k2);
    out->v[XMASQUE_PLANE_W] = w;
    return 1;
}

int Transform_Xmasque_Plane_To_Axes(const XmasqueStrainPlane *plane, double y0, double z0, double alpha,
                                    XmasqueStrainPlane *out, int flags)
{
    if (!plane || !out)
        return 0;
    const XmasqueAxes a = effective_axes(y0, z0, alpha, flags);
    const double angle = plane->v[XMASQUE_POLAR_ANGLE], k = plane->v[XMASQUE_POLAR_KAPPA];
    // Curvature and w do not depend on the axes. The angle is not brought back into one turn, so
    // it can become negative. Example: eps0 = 0.001, kappa = 0.002, angle 0 and y0 = 0.5 give a
    // new eps0 of 0.002.
    const XmasqueStrainPlane r = {{angle - a.alpha,
                                   plane->v[XMASQUE_POLAR_EPS0] + k * (a.y0 * std::cos(angle) + a.z0 * std::sin(angle)),
                                   k, plane->v[XMASQUE_PLANE_W]}};
    *out = r;
    return 1;
}

int Transform_Xmasque_Plane_To_Axes_Record(const XmasqueStrainPlane *plane, const XmasqueAxes *axes,
                                           XmasqueStrainPlane *out, int flags)
{
    if (!axes)
        return 0;
    return Transform_Xmasque_Plane_To_Axes(plane, axes->y0, axes->z0, axes->alpha, out, flags);
}

int Calc_Xmasque_Plane_Strain(const XmasqueSection *section, const XmasqueStrainPlane *plane, double y, double z,
                              double *out)
{
    (void)section;
    if (!plane || !out)
        return 0;
    // The plane's w plays no part here; Calc_Xmasque_Point_Stress subtracts that share itself.
    const double a = plane->v[XMASQUE_POLAR_ANGLE];
    *out = plane->v[XMASQUE_POLAR_EPS0] + plane->v[XMASQUE_POLAR_KAPPA] * (y * std::cos(a) + z * std::sin(a));
    return 1;
}

int Calc_Xmasque_Neutral_Axis(const XmasqueSection *section, const XmasqueStrainPlane *plane,
                              XmasqueNeutralAxis *out)
{
    if (!section || !plane || !out || !finite4(plane->v))
        return 0;
    const double angle = plane->v[XMASQUE_POLAR_ANGLE];
    const double e0 = plane->v[XMASQUE_POLAR_EPS0], k = plane->v[XMASQUE_POLAR_KAPPA];
    // The extra full turn keeps the direction from falling below 0 for angles between -π and -π/2:
    // -π gives 3π/2 instead of -π/2.
    const double direction = angle < -HALF_PI ? angle + 5.0 * HALF_PI : angle + HALF_PI;
    double d;
    // The strainless plane has to be caught first, because 0 / 0 would follow in the next branch.
    // That branch solves eps0 + kappa d = 0, so eps0 = -0.002 with kappa = 0.01 gives d = 0.2; its
    // bound also rules out a division by kappa = 0. Beyond the bound d keeps the sign of
    // -eps0/kappa, and pure uniform strain takes +1e10.
    if (e0 == 0.0 && k == 0.0)
        d = 0.0;
    else if (std::fabs(e0) <= std::fabs(k) * 1e10)
        d = -e0 / k;
    else
        d = e0 * k > 0.0 ? -1e10 : 1e10;
    out->direction = direction;
    out->y = d * std::cos(angle);
    out->z = d * std::sin(angle);
    return 1;
}

int Calc_Xmasque_Point_Stress(const XmasqueGroup *group, const XmasqueStrainPlane *plane, double y, double z,
                              double *strain, double *stress)
{
    if (!strain && !stress)
        return 1;
    const XmasqueStrainPlane zero = {};
    // A missing plane counts as zero with w = 0, so the group's initial strain drops out while the
    // law's pre-strain still counts.
    const XmasqueStrainPlane &p = plane ? *plane : zero;
    double e;
    (void)Calc_Xmasque_Plane_Strain(nullptr, &p, y, z, &e); // 1: both given
    const XmasqueLaw *law = group ? group->law : nullptr;
    if (law) {
        const XmasqueStrainPlane &q = law->block.prestrain;
        // A law without pre-strain skips the second evaluation; the w of this plane has no
        // influence.
        if (q.v[XMASQUE_POLAR_EPS0] != 0.0 || q.v[XMASQUE_POLAR_KAPPA] != 0.0) {
            double pre;
            (void)Calc_Xmasque_Plane_Strain(nullptr, &q, y, z, &pre);
            e += g_state.prestrain_factor * pre;
        }
    }
    if (group) {
        const XmasquePrestrain &g = group->prestrain;
        e -= p.v[XMASQUE_PLANE_W] * (g.eps0 + g.ky * y + g.kz * z);
    }
    if (strain)
        *strain = e;
    if (!stress)
        return 1;
    *stress = 0.0;
    // A group without a law keeps the stress 0 set above, though its strain may differ from 0.
    if (law)
        (void)Calc_Xmasque_Segment_Stress(&law->block, 1.0, e, stress, nullptr); // 1: the block is given
    return 1;
}

int Get_Xmasque_Node_Bounds(const XmasqueSection *section, XmasqueNodeBounds *out, int local)
{
    if (!section || !out)
        return 0;
    const int n = Get_Xmasque_Node_Count(section);
    // A flag instead of i == 0, so that a node that cannot be fetched at index 0 does not leave
    // the bounds without a start.
    bool first = true;
    for (int i = 0; i < n; i++) {
        const XmasqueNode *node = Get_Xmasque_Node(section, i);
        if (!node)
            continue;
        const double y = local ? node->yl : node->y, z = local ? node->zl : node->z;
        if (first) {
            *out = XmasqueNodeBounds{y, y, z, z};
            first = false;
            continue;
        }
        // The first node set minimum and maximum together, so a value below the minimum cannot
        // also lie above the maximum and one test of the pair is enough.
        if (y < out->ymin)
            out->ymin = y;
        else if (y > out->ymax)
            out->ymax = y;
        if (z < out->zmin)
            out->zmin = z;
        else if (z > out->zmax)
            out->zmax = z;
    }
    return 1;
}
