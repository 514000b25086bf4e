// Module settings, strain planes, force vectors and point results of the
// general cross-section.
#include "kvixextr/xmasque/xmqplane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host/consts.h"
#include "kvixextr/xmasque/xmqupd.h"
#include "xmqfix.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace xmqplane_test { namespace {

namespace {

// Checks conversions and arithmetic on strain planes and force vectors, then the results at a
// point: neutral axis, strain, stress and node bounds. A plane has four values: angle, axial
// strain, curvature and w in polar form, or axial strain, two curvatures and w in Cartesian form;
// this helper fills either. Transformations are checked by going there and back or by comparing
// strains at one point. The component factors, the pre-strain factor and the mode are module-wide
// settings, and the tests expect to find them at their starting values.
XmasqueStrainPlane plane(double a, double b, double c, double d)
{
    return XmasqueStrainPlane{{a, b, c, d}};
}

TEST(XmqPlane, PolarAndCartesianForms)
{
    XmasqueStrainPlane p;
    const XmasqueStrainPlane down = plane(0.5, 0, -1, 0.25), along = plane(1, 2, 0, 9), flat = plane(3, 0, 0, 0);
    ASSERT_EQ(1, Convert_Xmasque_Plane_To_Polar(&down, &p));
    // The conversion gives a downward curvature the angle 3π/2, whereas the addition below returns
    // -π/2 for the same direction. Angles from the two calls must not be compared directly.
    EXPECT_DOUBLE_EQ(1.5 * PI, p.v[0]); // not -π/2
    EXPECT_DOUBLE_EQ(0.5, p.v[1]);
    EXPECT_DOUBLE_EQ(1.0, p.v[2]);
    EXPECT_DOUBLE_EQ(0.25, p.v[3]);
    XmasqueStrainPlane c;
    ASSERT_EQ(1, Convert_Xmasque_Plane_To_Cartesian(&p, &c));
    EXPECT_NEAR(0.0, c.v[1], 1e-15);
    EXPECT_NEAR(-1.0, c.v[2], 1e-15);
    // The sum with a missing plane keeps the angle in (-π, π].
    XmasqueStrainPlane sum;
    ASSERT_EQ(1, Add_Xmasque_Strain_Planes(&p, nullptr, &sum));
    EXPECT_NEAR(-HALF_PI, sum.v[0], 1e-15);
    // -s times the plane, w dropped.
    ASSERT_EQ(1, Convert_Xmasque_Scaled_Plane_To_Polar(&along, 0.5, &p));
    // Half of (1, 2, 0) with the sign turned is (-0.5, -1, 0). The curvature stays positive in
    // polar form, so the minus sign moves into the angle as π.
    EXPECT_DOUBLE_EQ(PI, p.v[0]);
    EXPECT_DOUBLE_EQ(-0.5, p.v[1]);
    EXPECT_DOUBLE_EQ(1.0, p.v[2]);
    EXPECT_EQ(0.0, p.v[3]);
    // No curvature: angle 0.
    ASSERT_EQ(1, Convert_Xmasque_Plane_To_Polar(&flat, &p));
    EXPECT_EQ(0.0, p.v[0]);
    EXPECT_EQ(0, Convert_Xmasque_Plane_To_Polar(nullptr, &p));
    EXPECT_EQ(0, Add_Xmasque_Strain_Planes(&p, &p, nullptr));
}

// The strain of a plane seen from other axes is the same strain at every point.
TEST(XmqPlane, PlaneIntoAxesKeepsTheStrains)
{
    const XmasqueStrainPlane p = plane(0.8, -1.2, 0.3, 0);
    const XmasqueAxes axes = {1.5, -2.0, 0.6};
    for (int flags : {0, 1}) {
        XmasqueAxes used;
        // Yields the axes that the transformation works with under the same flags, so the point
        // below can be moved into them by hand.
        ASSERT_EQ(1, Invert_Xmasque_Axes(&axes, &used, flags));
        XmasqueStrainPlane q;
        ASSERT_EQ(1, Transform_Xmasque_Plane_To_Axes_Record(&p, &axes, &q, flags));
        const double y = 0.7, z = 2.2; // a point in the original coordinates
        const double c = std::cos(used.alpha), s = std::sin(used.alpha);
        // The point is first shifted to the new origin and then turned. The other order would
        // rotate the offset as well and give a different point.
        const double yl = (y - used.y0) * c + (z - used.z0) * s, zl = (z - used.z0) * c - (y - used.y0) * s;
        double e1, e2;
        ASSERT_EQ(1, Calc_Xmasque_Plane_Strain(nullptr, &p, y, z, &e1));
        ASSERT_EQ(1, Calc_Xmasque_Plane_Strain(nullptr, &q, yl, zl, &e2));
        EXPECT_NEAR(e1, e2, 1e-14) << flags;
    }
}

TEST(XmqPlane, ForcesBetweenAxes)
{
    const XmasqueForces n = {{5, 0, 0, 1}};
    XmasqueForces f;
    ASSERT_EQ(1, Transform_Xmasque_Forces_To_Axes(&n, 1, 2, 0, &f, 0));
    // Moving the origin to y = 1, z = 2 adds the moments of the axial force: My = 0 - 5 * 2 = -10
    // and Mz = 0 + 5 * 1 = 5. The fourth value passes unchanged.
    EXPECT_EQ(-10.0, f.v[XMASQUE_F_MY]);
    EXPECT_EQ(5.0, f.v[XMASQUE_F_MZ]);
    EXPECT_EQ(1.0, f.v[XMASQUE_F_B]);
    // Input and output are the same record here, so the call must read its values before it
    // overwrites them.
    ASSERT_EQ(1, Transform_Xmasque_Forces_From_Axes(&f, 1, 2, 0, &f, 0));
    EXPECT_EQ(0.0, f.v[XMASQUE_F_MY]);
    EXPECT_EQ(0.0, f.v[XMASQUE_F_MZ]);
    // Turned axes: there and back, also through records and inverted axes.
    const XmasqueForces g = {{3, -2, 7, 0}};
    const XmasqueAxes axes = {0.5, -1.5, 0.9};
    for (int flags : {0, 1}) {
        XmasqueForces t, back;
        ASSERT_EQ(1, Transform_Xmasque_Forces_To_Axes_Record(&g, &axes, &t, flags));
        ASSERT_EQ(1, Transform_Xmasque_Forces_From_Axes_Record(&t, &axes, &back, flags));
        for (int i = 0; i < 4; i++)
            EXPECT_NEAR(g.v[i], back.v[i], 1e-14) << flags << " " << i;
    }
    // A quarter turn: My' = Mz, Mz' = -My.
    ASSERT_EQ(1, Transform_Xmasque_Forces_To_Axes(&g, 0, 0, HALF_PI, &f, 0));
    EXPECT_NEAR(7.0, f.v[XMASQUE_F_MY], 1e-14);
    EXPECT_NEAR(2.0, f.v[XMASQUE_F_MZ], 1e-14);
    EXPECT_EQ(0, Transform_Xmasque_Forces_To_Axes_Record(&g, nullptr, &f, 0));
}

TEST(XmqPlane, ComponentAndPrestrainFactors)
{
    XmasqueForces out = {{9, 9, 9, 9}};
    // The return value tells whether factors are set. Null means none, yet the record is still
    // filled with ones, so it can be used for multiplying either way.
    EXPECT_EQ(nullptr, Get_Xmasque_Component_Factors(&out));
    for (double v : out.v)
        EXPECT_EQ(1.0, v);
    const XmasqueForces c = {{1, 2, 3, 0}};
    ASSERT_EQ(1, Set_Xmasque_Component_Factors(&c));
    EXPECT_EQ(&out, Get_Xmasque_Component_Factors(&out));
    EXPECT_NE(nullptr, Get_Xmasque_Component_Factors(nullptr));
    XmasqueForces f = {{1, 1, 1, 1}};
    ASSERT_EQ(1, Apply_Xmasque_Component_Factors(&f));
    EXPECT_EQ(3.0, f.v[2]);
    EXPECT_EQ(0.0, f.v[3]);
    const XmasqueForces bad = {{1, std::numeric_limits<double>::quiet_NaN(), 1, 1}};
    EXPECT_EQ(0, Set_Xmasque_Component_Factors(&bad));
    // The refused record began with a valid entry. The held factors must survive as a whole,
    // without a partial takeover.
    EXPECT_EQ(2.0, Get_Xmasque_Component_Factors(&out)->v[1]);
    ASSERT_EQ(1, Set_Xmasque_Component_Factors(nullptr));
    EXPECT_EQ(nullptr, Get_Xmasque_Component_Factors(&out));
    EXPECT_EQ(2.0, out.v[1] + 1.0);

    EXPECT_EQ(1.0, Set_Xmasque_Prestrain_Factor(0.25));
    // The setter returns the factor held before the call. Infinity is not taken over, so 0.25
    // comes back here and from the getter.
    EXPECT_EQ(0.25, Set_Xmasque_Prestrain_Factor(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(0.25, Get_Xmasque_Prestrain_Factor());

    XmasqueForces a = {{1, 2, 3, 4}}, sum;
    ASSERT_EQ(1, Multiply_Xmasque_Forces(&a, &a));
    EXPECT_EQ(16.0, a.v[3]);
    ASSERT_EQ(1, Add_Xmasque_Forces(&a, nullptr, &sum));
    EXPECT_EQ(9.0, sum.v[2]);
    EXPECT_EQ(0, Add_Xmasque_Forces(&a, &a, nullptr));
}

TEST(XmqPlane, NeutralAxis)
{
    XmasqueSection *s = Create_Xmasque_Section(1, 0);
    struct Case {
        XmasqueStrainPlane p;
        double direction, y, z;
    };
    // The distance from the origin is -eps0 / kappa, capped at 1e10. With eps0 = -1 and kappa =
    // 1e-12 it would be 1e12, so the cap applies. Zero curvature with a strain goes to +1e10 along
    // the plane's angle.
    const Case cases[] = {
        {plane(0, -1, 2, 0), HALF_PI, 0.5, 0},                      // -eps0/kappa along y
        {plane(-PI, 0, 1, 0), 1.5 * PI, 0, 0},                      // below -π/2: + 5π/2
        {plane(0.3, 2, 0, 0), 0.3 + HALF_PI, 1e10 * std::cos(0.3), 1e10 * std::sin(0.3)},
        {plane(0, -1, 1e-12, 0), HALF_PI, 1e10, 0},                 // eps0 kappa < 0: +1e10
        {plane(0, 1, 1e-12, 0), HALF_PI, -1e10, 0},                 // eps0 kappa > 0: -1e10
        {plane(0.4, 0, 0, 0), 0.4 + HALF_PI, 0, 0},                 // no strain at all: through the origin
    };
    for (const Case &c : cases) {
        XmasqueNeutralAxis a;
        ASSERT_EQ(1, Calc_Xmasque_Neutral_Axis(s, &c.p, &a));
        EXPECT_DOUBLE_EQ(c.direction, a.direction);
        // The tolerance is relative for the far points, about 1e4 at 1e10, and 1e-6 near the
        // origin.
        EXPECT_NEAR(c.y, a.y, 1e-6 * (1 + std::fabs(c.y)));
        EXPECT_NEAR(c.z, a.z, 1e-6 * (1 + std::fabs(c.z)));
    }
    XmasqueNeutralAxis a;
    const XmasqueStrainPlane nan = plane(0, std::numeric_limits<double>::quiet_NaN(), 1, 0);
    EXPECT_EQ(0, Calc_Xmasque_Neutral_Axis(s, &nan, &a));
    Free_Xmasque_Section(s);
}

TEST(XmqPlane, PointStressAndNodeBounds)
{
    XmasqueSection *s = Create_Xmasque_Section(1, 0);
    XmasqueLaw *steel = xmqfix::add_builtin_copy(s, "BSt 500 S");
    XmasqueLawParams p = steel->params;
    p.v[XMASQUE_P_EPS_V] = 0.5;     // pre-strain plane: 0.5 + 0.1 z
    p.v[XMASQUE_P_PRE_KAPPA] = 0.1;
    p.v[XMASQUE_P_PRE_ANGLE] = HALF_PI;
    ASSERT_EQ(1, Set_Xmasque_Law_Params(s, steel, &p));
    xmqfix::add_bars(s, 1, steel, {{-1, 2}, {3, -4}}, 1.0);
    XmasqueGroup *g = Get_Xmasque_Group(s, 0);
    g->prestrain = XmasquePrestrain{0.2, 0.0, 0.1, 0}; // taken with w whatever its flags
    ASSERT_TRUE(Update_Xmasque_Section(s, 0));
    const XmasqueStrainPlane pl = plane(0, 0.3, 0.2, 2.0);
    double e, sig;
    EXPECT_EQ(1.0, Set_Xmasque_Prestrain_Factor(2.0));
    ASSERT_EQ(1, Calc_Xmasque_Point_Stress(g, &pl, 1.0, 2.0, &e, &sig));
    // In numbers: the plane gives 0.5, the law's pre-strain 2 * 0.7 = 1.4, and the group's
    // pre-strain takes off w * 0.4 = 0.8, which leaves 1.1. That is below the yield strain 2.381,
    // so the stress is simply the slope times the strain.
    const double expect = 0.3 + 0.2 * 1.0 + 2.0 * (0.5 + 0.1 * 2.0) - 2.0 * (0.2 + 0.1 * 2.0);
    EXPECT_NEAR(expect, e, 1e-15);
    EXPECT_NEAR(500000.0 / 2.381 * expect, sig, 1e-9);
    ASSERT_EQ(1, Calc_Xmasque_Point_Stress(nullptr, &pl, 1.0, 2.0, &e, nullptr));
    EXPECT_DOUBLE_EQ(0.5, e);
    ASSERT_EQ(1, Calc_Xmasque_Point_Stress(g, nullptr, 0.0, 0.0, &e, &sig));
    // Without a plane there is no w either, so the group's pre-strain drops out and the law's
    // remains: 2 * 0.5 = 1.
    EXPECT_DOUBLE_EQ(2.0 * 0.5, e);

    XmasqueNodeBounds b = {9, 9, 9, 9};
    ASSERT_EQ(1, Get_Xmasque_Node_Bounds(s, &b, 0));
    EXPECT_EQ(-1.0, b.ymin);
    EXPECT_EQ(3.0, b.ymax);
    EXPECT_EQ(-4.0, b.zmin);
    EXPECT_EQ(2.0, b.zmax);
    ASSERT_EQ(1, Set_Xmasque_Section_Axes(s, 0, 0, HALF_PI, 0));
    ASSERT_TRUE(Update_Xmasque_Section(s, 0));
    ASSERT_EQ(1, Get_Xmasque_Node_Bounds(s, &b, 1));
    // After a quarter turn y' = z and z' = -y. The bars (-1, 2) and (3, -4) become (2, 1) and (-4,
    // -3), so the smallest y' is -4 and the largest z' is 1.
    EXPECT_NEAR(-4.0, b.ymin, 1e-14);
    EXPECT_NEAR(1.0, b.zmax, 1e-14);
    EXPECT_EQ(0, Get_Xmasque_Node_Bounds(s, nullptr, 1));

    EXPECT_EQ(0.0, Calc_Xmasque_Initial_Strain(&g->prestrain, 1, 1)); // not active
    const XmasquePrestrain on = {0.2, 1.0, 0.0, XMASQUE_PRESTRAIN_ACTIVE};
    EXPECT_EQ(0.0, Calc_Xmasque_Initial_Strain(&on, 2, 0)); // mode off
    Set_Xmasque_Mode(XMASQUE_MODE_INITIAL_STRAINS);
    // Both conditions must hold, the active flag of the record and the module mode. Then the
    // strain is 0.2 + 1 * 2 = 2.2.
    EXPECT_DOUBLE_EQ(2.2, Calc_Xmasque_Initial_Strain(&on, 2, 0));
    // The mode is on by now, but the group's own pre-strain lacks the active flag, so the section
    // reports none.
    EXPECT_EQ(0, Has_Xmasque_Initial_Strains(s));
    Free_Xmasque_Section(s);
}

} // namespace

} } // namespace xmqplane_test
