// General cross-section: section values and the mean pre-strain.
#include "kvixextr/xmasque/xmqval.h"

#include <cmath>
#include <utility>

#include "host/consts.h"
#include "kvixextr/xmasque/xmqint.h"
#include "kvixextr/xmasque/xmqturn.h"

namespace {

// A law block of one segment over every strain: stress 1 (kind 0, offset 1)
// or stress = strain (kind 1), with the working plane {0, eps0, kappa, 0}.
XmasqueLawBlock unit_block(bool linear, double eps0, double kappa)
{
    XmasqueLawBlock b = {};
    b.work = XmasqueStrainPlane{{0.0, eps0, kappa, 0.0}};
    b.segment_count = 1;
    XmasqueLawSegment &s = b.segments[0];
    s.x0 = 0.0;
    s.upper = XMASQUE_FLT_MAX;
    s.b = 1.0;
    if (linear) {
        s.a = 1.0;
        s.n = 1.0;
        s.kind = 1;
    } else {
        s.offset = 1.0;
        s.kind = 0;
    }
    return b;
}

int kernel(const XmasqueGroup *g, const XmasqueLawBlock &block, const XmasquePrestrain *omega, double factor,
           XmasqueIntegrals &out)
{
    switch (g->kind) {
    case XMASQUE_GROUP_POINTS:
        return Integrate_Xmasque_Point_Group(omega, &block, g->members, factor, &out, XMASQUE_INT_FORCES);
    case XMASQUE_GROUP_POLYGON:
        return Integrate_Xmasque_Polygon_Group(omega, &block, g->members, factor, &out, XMASQUE_INT_FORCES);
    case XMASQUE_GROUP_CIRCLE:
        return Integrate_Xmasque_Circle_Group(&block, g->centre, g->radius, factor, &out, XMASQUE_INT_FORCES);
    case XMASQUE_GROUP_LINES:
        return Integrate_Xmasque_Line_Group(&block, g->members, factor, &out, XMASQUE_INT_FORCES);
    default:
        return 0;
    }
}

// The group's weighted area and static moments (N = ∫dA, -Mz = ∫y dA,
// My = ∫z dA); 0 for a kind other than 0 to 3.
int area_moments(const XmasqueGroup *g, XmasqueIntegrals &r)
{
    r = XmasqueIntegrals{};
    return kernel(g, unit_block(false, 1.0, 0.0), nullptr, g->weight.weight, r);
}

// Hands every group the mask selects, with its area moments r, to
// step(g, r); 0 when the moments of a group cannot be taken (that group is
// left out).
template <class Step> int for_selected_area_moments(XmasqueSection *section, int mask, Step step)
{
    int ok = 1;
    const int n = Get_Xmasque_Group_Count(section);
    for (int i = 0; i < n; i++) {
        const XmasqueGroup *g = Get_Xmasque_Group(section, i);
        if (!Is_Xmasque_Group_Selected(g, mask))
            continue;
        XmasqueIntegrals r;
        if (!area_moments(g, r)) {
            ok = 0;
            continue;
        }
        step(g, r);
    }
    return ok;
}

// The section's axes turned by an angle for one integration, put back (with
// the nodes) on every path.
struct TurnedAxes {
    XmasqueAxesKeeper keeper;
    TurnedAxes(XmasqueSection *s, double angle) : keeper(s, angle != 0.0)
    {
        if (angle != 0.0)
            (void)keeper.turn(angle); // finite angles; the nodes follow whatever the law tables do
    }
};

// The principal values and angle from the central second moments.
void principal_values(XmasqueSectionValues &sv)
{
    double *v = sv.v;
    const double a = v[XMASQUE_SV_A], yc = v[XMASQUE_SV_YC], zc = v[XMASQUE_SV_ZC];
    const double iy = v[XMASQUE_SV_ZZ] - a * zc * zc;
    const double iz = v[XMASQUE_SV_YY] - a * yc * yc;
    const double iyz = v[XMASQUE_SV_YZ] - a * yc * zc;
    if (std::fabs(iyz) <= (std::fabs(iz) + std::fabs(iy)) * 1e-10) {
        v[XMASQUE_SV_I1] = iy;
        v[XMASQUE_SV_I2] = iz;
        return;
    }
    const double d = iy - iz;
    double phi = 0.5 * std::atan2(-2.0 * iyz, d);
    const double r = std::sqrt(d * d + 4.0 * iyz * iyz);
    const double imax = (iy + iz + r) / 2.0, imin = (iy + iz - r) / 2.0;
    double first = imax, second = imin;
    if (phi >= HALF_PI) {
        phi -= PI;
        std::swap(first, second);
    } else if (phi <= -HALF_PI) {
        phi += PI;
        std::swap(first, second);
    }
    if (phi > 0.25 * PI) {
        phi -= HALF_PI;
        std::swap(first, second);
    } else if (phi < -0.25 * PI) {
        phi += HALF_PI;
        std::swap(first, second);
    }
    v[XMASQUE_SV_I1] = first;
    v[XMASQUE_SV_I2] = second;
    v[XMASQUE_SV_PHI] = phi;
}

} // namespace

int Is_Xmasque_Group_Selected(const XmasqueGroup *group, int mask)
{
    if (!group || !group->law || group->weight.weight == 0.0)
        return 0;
    switch (Get_Xmasque_Law_Type(group->law)) {
    case XMASQUE_LAW_CONCRETE:
        return (mask & XMASQUE_SV_CONCRETE) ? 1 : 0;
    case XMASQUE_LAW_STEEL:
        return (mask & (group->weight.flag ? XMASQUE_SV_STEEL_WEIGHTED : XMASQUE_SV_STEEL_UNWEIGHTED)) ? 1 : 0;
    default:
        return (mask & XMASQUE_SV_OTHER) ? 1 : 0;
    }
}

int Calc_Xmasque_Section_Values(XmasqueSection *section, int mask, int option, XmasqueSectionValues *out)
{
    if (out)
        *out = XmasqueSectionValues{};
    if (!section || !out)
        return 0;
    if (option <= 0)
        option = 1000;
    // The unit laws do not use the section's law tables: only the nodes'
    // working coordinates matter here, and they are applied first.
    (void)Update_Xmasque_Section(section, 0);
    XmasqueSectionValues sv = {};
    const XmasqueLawBlock linear = unit_block(true, 0.0, 1.0);
    const int ok = for_selected_area_moments(section, mask, [&](const XmasqueGroup *g, XmasqueIntegrals &r) {
        sv.v[XMASQUE_SV_A] += r.v[XMASQUE_I_N];
        sv.v[XMASQUE_SV_YC] -= r.v[XMASQUE_I_MZ];
        sv.v[XMASQUE_SV_ZC] += r.v[XMASQUE_I_MY];
        if (option == 1)
            return;
        r = XmasqueIntegrals{};
        (void)kernel(g, linear, nullptr, g->weight.weight, r); // the kind was accepted above
        sv.v[XMASQUE_SV_YY] -= r.v[XMASQUE_I_MZ];
        sv.v[XMASQUE_SV_YZ] += r.v[XMASQUE_I_MY];
    });
    const int n = Get_Xmasque_Group_Count(section);
    if (option != 1) {
        // A quarter turn makes the old z the local y: ∫z² dA.
        TurnedAxes turn(section, HALF_PI);
        for (int i = 0; i < n; i++) {
            const XmasqueGroup *g = Get_Xmasque_Group(section, i);
            if (!Is_Xmasque_Group_Selected(g, mask))
                continue;
            XmasqueIntegrals r = {};
            if (kernel(g, linear, nullptr, g->weight.weight, r))
                sv.v[XMASQUE_SV_ZZ] -= r.v[XMASQUE_I_MZ];
        }
    }
    if (option != 1 && option != 2 && (Get_Xmasque_Mode() & XMASQUE_MODE_INITIAL_STRAINS)) {
        for (int i = 0; i < n; i++) {
            const XmasqueGroup *g = Get_Xmasque_Group(section, i);
            if (!Is_Xmasque_Group_Selected(g, mask) || !Is_Xmasque_Initial_Strain_Active(&g->prestrain))
                continue;
            if (g->kind != XMASQUE_GROUP_POINTS && g->kind != XMASQUE_GROUP_POLYGON)
                continue;
            const XmasqueAxes a = section->axes;
            XmasquePrestrain t;
            (void)Transform_Xmasque_Prestrain(&g->prestrain, a.y0, a.z0, a.alpha, &t); // 1: source given
            XmasqueStrainPlane polar;
            const XmasqueStrainPlane tc = {{t.eps0, t.ky, t.kz, 0.0}};
            (void)Convert_Xmasque_Plane_To_Polar(&tc, &polar); // 1: both given
            double angle = polar.v[XMASQUE_POLAR_ANGLE];
            if (std::fabs(angle) <= 1e-10)
                angle = 0.0;
            TurnedAxes turn(section, angle);
            if (angle != 0.0)
                (void)Transform_Xmasque_Prestrain(&t, 0.0, 0.0, angle, &t);
            const XmasqueLawBlock warping =
                unit_block(true, polar.v[XMASQUE_POLAR_EPS0], polar.v[XMASQUE_POLAR_KAPPA]);
            XmasqueIntegrals r = {};
            (void)kernel(g, warping, &t, g->weight.weight, r); // points and polygons answer 1
            sv.v[XMASQUE_SV_OMEGA] += r.v[XMASQUE_I_B];
        }
    }
    const double a = sv.v[XMASQUE_SV_A];
    if (a != 0.0) {
        sv.v[XMASQUE_SV_YC] /= a;
        sv.v[XMASQUE_SV_ZC] /= a;
    }
    if (option != 1)
        principal_values(sv);
    *out = sv;
    return ok;
}

int Calc_Xmasque_Mean_Prestrain(XmasqueSection *section, int mask, XmasqueStrainPlane *out)
{
    if (!section || !out)
        return 0;
    *out = XmasqueStrainPlane{};
    (void)Update_Xmasque_Section(section, 0); // only the nodes' coordinates are used
    double area = 0.0, sn = 0.0, smy = 0.0, smz = 0.0;
    const int ok = for_selected_area_moments(section, mask, [&](const XmasqueGroup *g, XmasqueIntegrals &r) {
        area += r.v[XMASQUE_I_N];
        const XmasqueStrainPlane &lp = g->law->block.prestrain;
        if (lp.v[XMASQUE_POLAR_EPS0] == 0.0 && lp.v[XMASQUE_POLAR_KAPPA] == 0.0)
            return;
        // The pre-strain plane is given in section coordinates.
        XmasqueStrainPlane q;
        (void)Transform_Xmasque_Plane_To_Axes_Record(&lp, &section->axes, &q, 0); // 1: all given
        double angle = q.v[XMASQUE_POLAR_ANGLE];
        if (std::fabs(angle) <= 1e-10 || q.v[XMASQUE_POLAR_KAPPA] == 0.0)
            angle = 0.0;
        r = XmasqueIntegrals{};
        {
            TurnedAxes turn(section, angle);
            const XmasqueLawBlock pre = unit_block(true, q.v[XMASQUE_POLAR_EPS0], q.v[XMASQUE_POLAR_KAPPA]);
            (void)kernel(g, pre, nullptr, g->weight.weight, r); // the kind was accepted above
        }
        // Back into the current axes.
        const double c = std::cos(angle), s = std::sin(angle);
        const double my = r.v[XMASQUE_I_MY], mz = r.v[XMASQUE_I_MZ];
        sn += r.v[XMASQUE_I_N];
        smy += c * my - s * mz;
        smz += s * my + c * mz;
    });
    if (!(area > 0.0))
        return 0;
    const double a = -smz / area, b = smy / area;
    out->v[XMASQUE_POLAR_EPS0] = sn / area;
    const double k2 = a * a + b * b;
    out->v[XMASQUE_POLAR_KAPPA] = std::sqrt(k2);
    if (k2 > 0.0) {
        const double angle = std::atan2(b, a);
        out->v[XMASQUE_POLAR_ANGLE] = angle < 0.0 ? angle + TWO_PI : angle;
    }
    return ok;
}
