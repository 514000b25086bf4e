// General cross-section: section forces, Jacobian and part resultants.
#include "kvixextr/xmasque/xmqforce.h"

#include <cmath>

#include "host/consts.h"
#include "kvixextr/xmasque/xmqturn.h"

namespace {

// The diagonal derivative given to a switched-off component.
const double OFF_DIAGONAL = 1e-6;

bool finite_plane(const XmasqueStrainPlane &p)
{
    return std::isfinite(p.v[0]) && std::isfinite(p.v[1]) && std::isfinite(p.v[2]) && std::isfinite(p.v[3]);
}

// Turns the record of axes turned by a back into the axes before: every
// (My, Mz) pair, and the derivatives by ky and kz recombined.
void rotate_back(XmasqueIntegrals &r, double a)
{
    // The record is five groups of four (N, My, Mz, B): the forces, then their derivatives by
    // eps0, ky, kz and w. This first pass turns the moment pair in each group. Example: a = π/2
    // takes (My, Mz) = (1, 0) to (0, 1).
    const double c = std::cos(a), s = std::sin(a);
    for (int g = 0; g < XMASQUE_INTEGRAL_COUNT; g += 4) {
        const double my = r.v[g + 1], mz = r.v[g + 2];
        r.v[g + 1] = c * my - s * mz;
        r.v[g + 2] = s * my + c * mz;
    }
    // The variables ky and kz are components in the turned axes too, so their two derivative
    // groups are mixed by the same rotation. Without this pass only the forces would be right, not
    // the Jacobian.
    for (int i = 0; i < 4; i++) {
        const double dky = r.v[XMASQUE_I_D_KY + i], dkz = r.v[XMASQUE_I_D_KZ + i];
        r.v[XMASQUE_I_D_KY + i] = c * dky - s * dkz;
        r.v[XMASQUE_I_D_KZ + i] = s * dky + c * dkz;
    }
}

// The ω entries from the other entries, ω = e0 + ky y + kz z being linear.
void form_omega(XmasqueIntegrals &r, const XmasquePrestrain &t, int flags)
{
    // B is the integral of stress times ω. The integral of stress times z is My and that of stress
    // times y is -Mz, hence the minus sign before ky.
    double *v = r.v;
    const double e0 = t.eps0, ky = t.ky, kz = t.kz;
    if (flags & XMASQUE_INT_FORCES)
        v[XMASQUE_I_B] = e0 * v[XMASQUE_I_N] + kz * v[XMASQUE_I_MY] - ky * v[XMASQUE_I_MZ];
    if (flags & XMASQUE_INT_DERIVATIVES) {
        // Same formula applied to the derivatives by eps0, ky and kz. These three must be ready
        // before the w group below, which is built from them.
        v[7] = e0 * v[4] + kz * v[5] - ky * v[6];
        v[11] = e0 * v[8] + kz * v[9] - ky * v[10];
        v[15] = e0 * v[12] + kz * v[13] - ky * v[14];
        // The strain contains -w ω, so the derivatives by w are the negative ω-weighted stiffness
        // integrals, and by symmetry these are already known as the derivatives of B. Entry 18 is
        // positive because Mz itself carries a minus sign.
        v[16] = -v[7];
        v[17] = -v[15];
        v[18] = v[11];
        v[19] = -(e0 * v[7] + ky * v[11] + kz * v[15]);
    }
}

int run_kernel(XmasqueGroup *group, const XmasqueLawBlock *block, double factor, XmasqueIntegrals *out, int flags)
{
    switch (group->kind) {
    case XMASQUE_GROUP_POINTS:
        return Integrate_Xmasque_Point_Group(nullptr, block, group->members, factor, out, flags);
    case XMASQUE_GROUP_POLYGON:
        return Integrate_Xmasque_Polygon_Group(nullptr, block, group->members, factor, out, flags);
    case XMASQUE_GROUP_CIRCLE:
        return Integrate_Xmasque_Circle_Group(block, group->centre, group->radius, factor, out, flags);
    case XMASQUE_GROUP_LINES:
        return Integrate_Xmasque_Line_Group(block, group->members, factor, out, flags);
    default:
        return 0;
    }
}

// Forces (flags 1) or forces and derivatives (flags 3) of the plane summed
// over the groups into rec, in the section's axes; the component factors are
// left to the callers.
int integrate_section(XmasqueSection *section, const XmasqueStrainPlane &plane, double factor, int flags,
                      XmasqueIntegrals &rec)
{
    // Cleared here because Integrate_Xmasque_Group adds to the record.
    rec = XmasqueIntegrals{};
    XmasqueStrainPlane p = plane;
    if (p.v[XMASQUE_POLAR_KAPPA] < 0.0) { // the same plane with a positive curvature
        p.v[XMASQUE_POLAR_KAPPA] = -p.v[XMASQUE_POLAR_KAPPA];
        // Half a turn reverses cosine and sine and so makes up for the changed sign: angle 0.5
        // with kappa -2 becomes angle 0.5 + π with kappa 2.
        p.v[XMASQUE_POLAR_ANGLE] += PI;
    }
    const double angle = p.v[XMASQUE_POLAR_ANGLE];
    int ok = 1;
    {
        XmasqueAxesKeeper keeper(section, false);
        if (!keeper.turn(angle))
            return 0;
        const int n = Get_Xmasque_Group_Count(section);
        for (int i = 0; i < n; i++) {
            XmasqueGroup *g = Get_Xmasque_Group(section, i);
            if (!g || !g->law)
                continue;
            const double f = Get_Xmasque_Group_Force_Factor(g, factor);
            if (f == 0.0)
                continue;
            // A failing group only marks the result; the others are still summed, so the record
            // holds a partial sum when the answer is 0.
            if (!Integrate_Xmasque_Group(section, g->law, &p, g, f, &rec, flags))
                ok = 0;
            // A law may refer to a second one, whose stresses are added over the same group,
            // scaled by the reference value: f = 2 with reference value 0.5 adds it with 1. Only
            // one level is followed, and a law that refers to itself is not counted twice.
            XmasqueLaw *ref = g->law->referenced;
            if (ref && ref != g->law && g->law->reference_value != 0.0 &&
                !Integrate_Xmasque_Group(section, ref, &p, g, f * g->law->reference_value, &rec, flags))
                ok = 0;
        }
    }
    if (angle != 0.0)
        rotate_back(rec, angle);
    // Catches overflow and NaN even when every group reported success.
    for (double v : rec.v)
        if (!std::isfinite(v))
            ok = 0;
    return ok;
}

bool usable(const XmasqueStrainPlane *plane, double factor)
{
    return finite_plane(*plane) && std::isfinite(factor);
}

} // namespace

double Get_Xmasque_Group_Force_Factor(const XmasqueGroup *group, double factor)
{
    if (!group)
        return 0.0;
    // The caller's factor reaches only steel groups whose weight flag is set. Example: with weight
    // 2 and factor 1.5 such a group gets 3, any other group 2.
    const double f = (Get_Xmasque_Law_Type(group->law) == XMASQUE_LAW_STEEL && group->weight.flag) ? factor : 1.0;
    return f * group->weight.weight;
}

void Calc_Xmasque_Group_Plane(const XmasqueSection *section, const XmasqueLaw *law, const XmasqueGroup *group,
                              const XmasqueStrainPlane *plane, int with_prestrain, XmasqueGroupPlane *out)
{
    if (!out)
        return;
    *out = XmasqueGroupPlane{};
    const XmasqueStrainPlane zero = {};
    const XmasqueStrainPlane &p = plane ? *plane : zero;
    // The angle starts at 0 because the section's axes must already be turned to the plane's
    // direction; the result is relative to those axes. A null plane counts as zero strain.
    XmasqueStrainPlane r = {{0.0, p.v[XMASQUE_POLAR_EPS0], p.v[XMASQUE_POLAR_KAPPA], 0.0}};
    if (!section || !law || !group) {
        out->plane = r;
        return;
    }
    const XmasqueAxes &axes = section->axes;
    const XmasqueStrainPlane &lp = law->block.prestrain;
    // The law's own pre-strain is brought into the current axes, scaled by the pre-strain factor
    // and added. Its warping term is dropped, since w belongs to the section's plane alone.
    if (with_prestrain && (lp.v[XMASQUE_POLAR_EPS0] != 0.0 || lp.v[XMASQUE_POLAR_KAPPA] != 0.0)) {
        XmasqueStrainPlane q;
        (void)Transform_Xmasque_Plane_To_Axes_Record(&lp, &axes, &q, 0); // 1: all given
        const double pf = Get_Xmasque_Prestrain_Factor();
        q.v[XMASQUE_POLAR_EPS0] *= pf;
        q.v[XMASQUE_POLAR_KAPPA] *= pf;
        q.v[XMASQUE_PLANE_W] = 0.0;
        (void)Add_Xmasque_Strain_Planes(&r, &q, &r); // 1: out given
        out->shifted = 1;
    }
    if ((section->law_options.flags & XMASQUE_LO_INITIAL_STRAINS) && Is_Xmasque_Initial_Strain_Active(&group->prestrain)) {
        XmasquePrestrain &t = out->initial;
        (void)Transform_Xmasque_Prestrain(&group->prestrain, axes.y0, axes.z0, axes.alpha, &t); // 1: source given
        // Set even when w is 0: B and the derivatives by w are still needed then, although the
        // strain itself is not shifted.
        out->has_initial = 1;
        const double w = p.v[XMASQUE_PLANE_W];
        if (w != 0.0) {
            const XmasqueStrainPlane tc = {{t.eps0, t.ky, t.kz, 0.0}};
            XmasqueStrainPlane g;
            (void)Convert_Xmasque_Scaled_Plane_To_Polar(&tc, w, &g); // 1: all given
            (void)Add_Xmasque_Strain_Planes(&r, &g, &r);
            out->shifted = 1;
        }
    }
    out->plane = r;
}

int Integrate_Xmasque_Group(XmasqueSection *section, XmasqueLaw *law, const XmasqueStrainPlane *plane,
                            XmasqueGroup *group, double factor, XmasqueIntegrals *out, int flags)
{
    if (!section || !law || !group || !out)
        return 0;
    // A zero factor is a success that leaves the record as it was.
    if (factor == 0.0)
        return 1;
    if (group->kind < XMASQUE_GROUP_POINTS || group->kind > XMASQUE_GROUP_LINES)
        return 0;
    XmasqueGroupPlane gp;
    Calc_Xmasque_Group_Plane(section, law, group, plane, 1, &gp);
    const XmasqueStrainPlane &r = gp.plane;
    XmasquePrestrain &t = gp.initial;
    XmasqueIntegrals local = {};
    const double turn = r.v[XMASQUE_POLAR_ANGLE];
    // Adding pre-strains can tilt the gradient away from the current y axis. The axes are then
    // turned once more, so that the kernels only meet strains of the form eps0 + kappa y. Without
    // curvature, or within 1e-10 rad, there is nothing to turn.
    const bool turned = r.v[XMASQUE_POLAR_KAPPA] != 0.0 && std::fabs(turn) > 1e-10;
    int ok = 1;
    {
        XmasqueAxesKeeper keeper(section, turned);
        if (turned) {
            if (!keeper.turn(turn))
                return 0;
            // The initial strain must follow the second turn, because form_omega combines it with
            // moments in the turned axes.
            if (gp.has_initial)
                (void)Transform_Xmasque_Prestrain(&t, 0.0, 0.0, turn, &t); // 1: source given
        }
        // The kernels read the plane from the law's block, so it is written before each run and
        // holds only until the next call with this law.
        law->block.work = XmasqueStrainPlane{{0.0, r.v[XMASQUE_POLAR_EPS0], r.v[XMASQUE_POLAR_KAPPA], 0.0}};
        ok = run_kernel(group, &law->block, factor, &local, flags);
        if (gp.has_initial)
            form_omega(local, t, flags);
    }
    // Undoes only the group's own turn, after the ω entries are formed; the turn by the plane's
    // angle is undone by integrate_section for the whole sum.
    if (turned)
        rotate_back(local, turn);
    (void)Add_Xmasque_Integrals(out, &local, out); // 1: out given
    return ok;
}

int Integrate_Xmasque_Section_Forces(XmasqueSection *section, const XmasqueStrainPlane *plane, double factor,
                                     XmasqueForces *out)
{
    if (!out)
        return 0;
    *out = XmasqueForces{};
    if (!section || !plane || !usable(plane, factor))
        return 0;
    XmasqueIntegrals rec;
    const int ok = integrate_section(section, *plane, factor, XMASQUE_INT_FORCES, rec);
    XmasqueForces f = {{rec.v[XMASQUE_I_N], rec.v[XMASQUE_I_MY], rec.v[XMASQUE_I_MZ], rec.v[XMASQUE_I_B]}};
    (void)Apply_Xmasque_Component_Factors(&f); // 1: f given
    *out = f;
    // On a failure after the input check, out holds the partial sum; refused input leaves zeros.
    return ok;
}

int Calc_Xmasque_Section_Forces(XmasqueSection *section, const XmasqueStrainPlane *plane, double factor,
                                XmasqueForces *out)
{
    return Integrate_Xmasque_Section_Forces(section, plane, factor, out);
}

int Calc_Xmasque_Force_Jacobian(XmasqueSection *section, const XmasqueStrainPlane *plane, double factor,
                                XmasqueIntegrals *out)
{
    if (!out)
        return 0;
    *out = XmasqueIntegrals{};
    if (!section || !plane || !usable(plane, factor))
        return 0;
    XmasqueIntegrals rec;
    // The forces are integrated too, as form_omega derives the ω entries from them and the
    // derivatives; they fill the first four places of the result.
    const int ok = integrate_section(section, *plane, factor, XMASQUE_INT_FORCES | XMASQUE_INT_DERIVATIVES, rec);
    XmasqueForces c;
    if (Get_Xmasque_Component_Factors(&c)) {
        // Partner of the variables eps0, ky, kz, w: N, Mz, My, B.
        static const int PARTNER[4] = {XMASQUE_F_N, XMASQUE_F_MZ, XMASQUE_F_MY, XMASQUE_F_B};
        for (int i = 0; i < 4; i++)
            rec.v[i] *= c.v[i];
        for (int var = 0; var < 4; var++) {
            const int base = XMASQUE_I_D_EPS0 + 4 * var, p = PARTNER[var];
            for (int i = 0; i < 4; i++)
                rec.v[base + i] *= c.v[i] * c.v[p];
            // A switched-off component has zeros in its row and in its partner's column, which
            // would make the matrix singular. The small value keeps it solvable. Example: with My
            // off, the derivative of My by kz becomes 1e-6.
            if (c.v[p] == 0.0)
                rec.v[base + p] = OFF_DIAGONAL;
        }
    }
    *out = rec;
    return ok;
}

int Calc_Xmasque_Part_Resultants(XmasqueSection *section, const XmasqueStrainPlane *plane, double factor,
                                 double out[6])
{
    if (!section || !plane || !out)
        return 0;
    int ok = 1;
    for (int part = 0; part < 2; part++) {
        // Mode 1 keeps the tension side of every law, mode 2 the compression side.
        XmasqueForces f = {};
        // If the update fails, the integration is skipped and f stays zero, so this part reports
        // zeros.
        if (!Update_Xmasque_Laws_One_Sided(section, part + 1) ||
            !Integrate_Xmasque_Section_Forces(section, plane, factor, &f))
            ok = 0;
        const double n = f.v[XMASQUE_F_N];
        // Each part gets three values: N and the point (y, z) where it acts. Example: N = -200 and
        // My = 10 give z = -0.05. Without a normal force there is no such point, and both
        // coordinates are 0.
        double *o = out + 3 * part;
        o[0] = n;
        o[1] = n != 0.0 ? -f.v[XMASQUE_F_MZ] / n : 0.0;
        o[2] = n != 0.0 ? f.v[XMASQUE_F_MY] / n : 0.0;
    }
    // Runs after failures as well, because the one-sided mode would otherwise stay in the laws and
    // falsify later integrations.
    if (!Update_Xmasque_Laws_One_Sided(section, 0))
        ok = 0;
    return ok;
}
