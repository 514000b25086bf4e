// Section values of the general cross-section against hand calculations.
#include "kvixextr/xmasque/xmqval.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/consts.h"
#include "kvixextr/xmasque/xmqupd.h"
#include "xmqfix.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace xmqval_test { namespace {

namespace {

// Checks the area, centroid, second moments, principal values and warping integral computed for a
// cross-section against closed formulas. Each test starts from a new section holding two material
// laws, adds polygons, circles or bars to it, and reads the results through values(), which also
// expects the calculation to return 1. The laws are added to s, so their pointers must be fetched
// again whenever s is created anew.
struct XmqValues : testing::Test {
    XmasqueSection *s = nullptr;
    XmasqueLaw *concrete = nullptr, *steel = nullptr;
    void SetUp() override
    {
        s = Create_Xmasque_Section(1, 0);
        concrete = xmqfix::add_builtin_copy(s, "B25");
        steel = xmqfix::add_builtin_copy(s, "BSt 500 S");
    }
    void TearDown() override { Free_Xmasque_Section(s); }
    XmasqueSectionValues values(int mask = XMASQUE_SV_ALL_GROUPS, int option = 0)
    {
        XmasqueSectionValues v;
        EXPECT_EQ(1, Calc_Xmasque_Section_Values(s, mask, option, &v));
        return v;
    }
};

// A b x h rectangle about its centroid, plain and turned by 30°.
TEST_F(XmqValues, Rectangle)
{
    const double b = 0.3, h = 0.5, iy = b * h * h * h / 12, iz = h * b * b * b / 12;
    xmqfix::add_polygon(s, 1, concrete, {{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}});
    const XmasqueSectionValues v = values();
    // Entries 3 to 5 are second moments about the origin and 6 to 8 the principal values with
    // their angle. The centroid lies at the origin here, so both sets agree: iy = 0.3 · 0.5³ / 12
    // = 0.003125.
    const double want[9] = {b * h, 0, 0, iy, iz, 0, iy, iz, 0};
    for (int i = 0; i < 9; i++)
        EXPECT_NEAR(want[i], v.v[i], 1e-15) << i;

    // The first section is freed before SetUp overwrites s, since TearDown frees only the section
    // s points to at the end. SetUp also renews concrete, which the next polygon needs.
    Free_Xmasque_Section(s);
    SetUp();
    const double c = std::cos(PI / 6), sn = std::sin(PI / 6);
    std::vector<std::pair<double, double>> pts;
    // Each corner is turned by 30° about the origin and then shifted by (1, 2), so the centroid
    // must come out at (1, 2) and the principal values must stay those of the plain rectangle.
    for (auto [y, z] : std::vector<std::pair<double, double>>{{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}})
        pts.push_back({1.0 + y * c - z * sn, 2.0 + y * sn + z * c});
    xmqfix::add_polygon(s, 1, concrete, pts);
    const XmasqueSectionValues t = values();
    EXPECT_NEAR(b * h, t.v[XMASQUE_SV_A], 1e-14);
    EXPECT_NEAR(1.0, t.v[XMASQUE_SV_YC], 1e-14);
    EXPECT_NEAR(2.0, t.v[XMASQUE_SV_ZC], 1e-14);
    EXPECT_NEAR(iy, t.v[XMASQUE_SV_I1], 1e-15);
    EXPECT_NEAR(iz, t.v[XMASQUE_SV_I2], 1e-15);
    // Only the size of the angle is compared, so the test does not depend on its sign convention.
    EXPECT_NEAR(PI / 6, std::fabs(t.v[XMASQUE_SV_PHI]), 1e-12);
}

// A disc with a concentric hole: π (R⁴ - r⁴)/4 about both axes.
TEST_F(XmqValues, Ring)
{
    XmasqueNode *c = Create_Xmasque_Node(1, 0.4, -0.3);
    Add_Xmasque_Node(s, c);
    Add_Xmasque_Group(s, Create_Xmasque_Circle_Group(1, concrete, c, 0.5));
    // The negative radius makes this circle a hole: its 0.09 π is subtracted from 0.25 π.
    Add_Xmasque_Group(s, Create_Xmasque_Circle_Group(2, concrete, c, -0.3));
    const XmasqueSectionValues v = values();
    const double a = PI * (0.25 - 0.09), i = PI * (0.0625 - 0.0081) / 4;
    EXPECT_NEAR(a, v.v[XMASQUE_SV_A], 1e-14);
    EXPECT_NEAR(0.4, v.v[XMASQUE_SV_YC], 1e-14);
    EXPECT_NEAR(-0.3, v.v[XMASQUE_SV_ZC], 1e-14);
    EXPECT_NEAR(i, v.v[XMASQUE_SV_I1], 1e-12 * i);
    EXPECT_NEAR(i, v.v[XMASQUE_SV_I2], 1e-12 * i);
    // Both principal values are equal, so no direction is preferred; the angle is expected to be
    // exactly 0.
    EXPECT_EQ(0.0, v.v[XMASQUE_SV_PHI]);
}

// A rectangle with a hole and two bars, one of them weighted 2: the values
// by the parallel-axis rule, part by part.
TEST_F(XmqValues, CompositeSectionByHand)
{
    xmqfix::add_polygon(s, 1, concrete, {{0, 0}, {30, 0}, {30, 50}, {0, 50}});
    xmqfix::add_polygon(s, 2, concrete, {{5, 10}, {5, 20}, {15, 20}, {15, 10}}, 10); // clockwise: a hole
    xmqfix::add_bars(s, 3, steel, {{25, 45}, {25, 5}}, 4.0);
    // The index counts groups from 0 in the order they were added, so 2 is the first bar, at (25,
    // 45). Its area counts as 2 · 4 = 8 in the table below.
    Get_Xmasque_Group(s, 2)->weight.weight = 2.0;
    struct Part {
        double a, y, z, iy, iz; // area, centroid, own second moments
    };
    // The hole enters with negative area and negative own moments; the bars count as points
    // without own moments. The areas sum to 1500 - 100 + 8 + 4 = 1412.
    const Part parts[] = {{1500, 15, 25, 30.0 * 50 * 50 * 50 / 12, 50.0 * 30 * 30 * 30 / 12},
                          {-100, 10, 15, -10.0 * 1000 / 12, -10.0 * 1000 / 12},
                          {8, 25, 45, 0, 0},
                          {4, 25, 5, 0, 0}};
    double a = 0, sy = 0, sz = 0, zz = 0, yy = 0, yz = 0;
    for (const Part &p : parts) {
        a += p.a;
        sy += p.a * p.y;
        sz += p.a * p.z;
        zz += p.iy + p.a * p.z * p.z;
        yy += p.iz + p.a * p.y * p.y;
        yz += p.a * p.y * p.z;
    }
    const XmasqueSectionValues v = values();
    const double yc = sy / a, zc = sz / a;
    const double want[6] = {a, yc, zc, zz, yy, yz};
    for (int i = 0; i < 6; i++)
        EXPECT_NEAR(want[i], v.v[i], 1e-9 * std::fabs(want[i])) << i;
    // Moves the moments from the origin to the centroid by the parallel-axis rule.
    const double iy = zz - a * zc * zc, iz = yy - a * yc * yc, iyz = yz - a * yc * zc;
    // Sum and product of the principal values equal the trace and determinant of the inertia
    // tensor, so these two checks hold whatever the angle and whichever value comes first.
    EXPECT_NEAR(iy + iz, v.v[XMASQUE_SV_I1] + v.v[XMASQUE_SV_I2], 1e-9 * iy);
    EXPECT_NEAR(iy * iz - iyz * iyz, v.v[XMASQUE_SV_I1] * v.v[XMASQUE_SV_I2], 1e-9 * iy * iz);
    // The first principal value continues Iy: the axis within 45° of y.
    const double phi = v.v[XMASQUE_SV_PHI], c = std::cos(phi), sn = std::sin(phi);
    EXPECT_NEAR(iy * c * c + iz * sn * sn - 2 * iyz * sn * c, v.v[XMASQUE_SV_I1], 1e-9 * iy);
    EXPECT_LE(std::fabs(phi), PI / 4);

    // Masks and options.
    EXPECT_NEAR(1400.0, values(XMASQUE_SV_CONCRETE).v[XMASQUE_SV_A], 1e-9);
    EXPECT_NEAR(12.0, values(XMASQUE_SV_STEEL_UNWEIGHTED).v[XMASQUE_SV_A], 1e-12);
    // The flag, not the weight factor, decides which steel mask a bar belongs to: the 12 splits
    // into 8 unweighted and 4 weighted.
    Get_Xmasque_Group(s, 3)->weight.flag = 1;
    EXPECT_NEAR(8.0, values(XMASQUE_SV_STEEL_UNWEIGHTED).v[XMASQUE_SV_A], 1e-12);
    EXPECT_NEAR(4.0, values(XMASQUE_SV_STEEL_WEIGHTED).v[XMASQUE_SV_A], 1e-12);
    EXPECT_EQ(0.0, values(XMASQUE_SV_OTHER).v[XMASQUE_SV_A]);
    // Option 1 stops at area and centroid; the entries from 3 on stay zero.
    const XmasqueSectionValues o1 = values(XMASQUE_SV_ALL_GROUPS, 1);
    EXPECT_NEAR(yc, o1.v[XMASQUE_SV_YC], 1e-9);
    for (int i = 3; i < 10; i++)
        EXPECT_EQ(0.0, o1.v[i]) << i;
}

TEST_F(XmqValues, WarpingIntegral)
{
    const double b = 0.4, h = 0.6;
    XmasqueGroup *g = xmqfix::add_polygon(s, 1, concrete, {{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}});
    xmqfix::add_bars(s, 2, steel, {{1.0, 2.0}}, 0.5);
    XmasqueNode *centre = Create_Xmasque_Node(99, 3, 3);
    Add_Xmasque_Node(s, centre);
    XmasqueGroup *c = Create_Xmasque_Circle_Group(9, concrete, centre, 0.2);
    Add_Xmasque_Group(s, c);
    Set_Xmasque_Mode(XMASQUE_MODE_INITIAL_STRAINS);
    // The prestrain is the plane 0.3 + 0.5 y - 0.7 z, and the warping integral is its square
    // integrated over the area.
    const XmasquePrestrain pre = {0.3, 0.5, -0.7, XMASQUE_PRESTRAIN_ACTIVE};
    ASSERT_EQ(1, Set_Xmasque_Group_Prestrain(g, &pre));
    ASSERT_EQ(1, Set_Xmasque_Group_Prestrain(Get_Xmasque_Group(s, 1), &pre));
    ASSERT_EQ(1, Set_Xmasque_Group_Prestrain(c, &pre)); // a circle adds nothing to the warping integral
    // At the bar (1, 2) the plane gives 0.3 + 0.5 - 1.4 = -0.6, so the bar adds 0.5 · 0.36 = 0.18.
    const double omega_bar = 0.3 + 0.5 * 1.0 - 0.7 * 2.0;
    // The mixed terms vanish because the rectangle is centred on the origin, leaving one term for
    // each coefficient.
    const double want = 0.3 * 0.3 * b * h + 0.25 * h * b * b * b / 12 + 0.49 * b * h * h * h / 12 + 0.5 * omega_bar * omega_bar;
    EXPECT_NEAR(want, values().v[XMASQUE_SV_OMEGA], 1e-12);
    EXPECT_EQ(0.0, values(XMASQUE_SV_ALL_GROUPS, 2).v[XMASQUE_SV_OMEGA]);
    // The prestrains remain set on the groups; without the mode they no longer count. The call
    // takes no section, so the mode is not tied to s.
    Set_Xmasque_Mode(0);
    EXPECT_EQ(0.0, values().v[XMASQUE_SV_OMEGA]);
}

TEST_F(XmqValues, MeanPrestrainAndMissingSection)
{
    // A second law lets the two bars carry different prestrains, 1 and 3.
    XmasqueLaw *other = xmqfix::add_builtin_copy(s, "BSt 500 S");
    XmasqueLawParams p = steel->params;
    p.v[XMASQUE_P_EPS_V] = 1.0;
    ASSERT_EQ(1, Set_Xmasque_Law_Params(s, steel, &p));
    p.v[XMASQUE_P_EPS_V] = 3.0;
    ASSERT_EQ(1, Set_Xmasque_Law_Params(s, other, &p));
    xmqfix::add_bars(s, 1, steel, {{-1.0, 0.0}}, 2.0);
    xmqfix::add_bars(s, 2, other, {{1.0, 0.0}}, 2.0);
    XmasqueStrainPlane m;
    ASSERT_EQ(1, Calc_Xmasque_Mean_Prestrain(s, XMASQUE_SV_ALL_GROUPS, &m));
    // Equal areas give (2 · 1 + 2 · 3) / 4 = 2. With the curvature 1 below, the plane 2 + y meets
    // both bars: 1 at y = -1 and 3 at y = 1.
    EXPECT_DOUBLE_EQ(2.0, m.v[XMASQUE_POLAR_EPS0]);
    EXPECT_DOUBLE_EQ(1.0, m.v[XMASQUE_POLAR_KAPPA]); // (3 - 1)/2 · 1 = ∫ε y dA / A
    EXPECT_DOUBLE_EQ(0.0, m.v[XMASQUE_POLAR_ANGLE]);
    EXPECT_EQ(0, Calc_Xmasque_Mean_Prestrain(s, XMASQUE_SV_CONCRETE, &m)); // no area
    XmasqueSectionValues v;
    // A nonzero start value shows that the refused call clears the output rather than leaving it
    // untouched.
    v.v[0] = 5;
    EXPECT_EQ(0, Calc_Xmasque_Section_Values(nullptr, XMASQUE_SV_ALL_GROUPS, 0, &v));
    EXPECT_EQ(0.0, v.v[0]);
}

} // namespace

} } // namespace xmqval_test
