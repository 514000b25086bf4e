// Section update of the general cross-section: axes, limit strains, law
// tables, initial strains, and the convex hull with its limit strain planes.
#include "kvixextr/xmasque/xmqupd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "host/consts.h"
#include "kvixextr/xmasque/xmqhull.h"
#include "xmqfix.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace xmqupd_test { namespace {

namespace {

const double F = XMASQUE_FLT_MAX;

struct XmqUpdate : testing::Test {
    XmasqueSection *s = nullptr;
    void SetUp() override
    {
        s = Create_Xmasque_Section(1, 0);
    }
    void TearDown() override
    {
        Free_Xmasque_Section(s);
    }
};

// ---------------------------------------------------------------- axes

TEST(XmqAxes, InverseAxes)
{
    struct Case {
        XmasqueAxes in, out;
    };
    const Case cases[] = {
        {{10, 0, PI / 2}, {0, 10, -PI / 2}},
        {{0, 0, 0.3}, {0, 0, -0.3}},
        {{3, 4, 0}, {-3, -4, 0}},
    };
    for (const Case &c : cases) {
        XmasqueAxes out;
        ASSERT_EQ(Invert_Xmasque_Axes(&c.in, &out, 1), 1);
        EXPECT_NEAR(out.y0, c.out.y0, 1e-12);
        EXPECT_NEAR(out.z0, c.out.z0, 1e-12);
        EXPECT_EQ(out.alpha, c.out.alpha);
    }
    XmasqueAxes a = {1, 2, 0.7}, b;
    ASSERT_EQ(Invert_Xmasque_Axes(&a, &b, 0), 1);
    EXPECT_EQ(b.y0, 1);
    EXPECT_EQ(b.alpha, 0.7);
}

TEST_F(XmqUpdate, NodesInTheWorkingAxesAndBackThroughTheInverse)
{
    XmasqueNode *n = Create_Xmasque_Node(1, 3, 4);
    Add_Xmasque_Node(s, n);
    // Origin (1, 2), axes turned by 90 degrees: y' = dz, z' = -dy.
    ASSERT_EQ(Set_Xmasque_Section_Axes(s, 1, 2, PI / 2, 0), 1);
    ASSERT_EQ(Update_Xmasque_Section(s, 0), 1);
    EXPECT_NEAR(n->yl, 2.0, 1e-12);
    EXPECT_NEAR(n->zl, -2.0, 1e-12);
    EXPECT_TRUE(s->flags & XMASQUE_SF_LOCAL);

    // New axes while flag 0x1 is set: the update notices them.
    ASSERT_EQ(Set_Xmasque_Section_Axes(s, 1, 2, PI / 2, 1), 1);
    ASSERT_EQ(Update_Xmasque_Section(s, 0), 1);
    // Inverse axes {-2, 1, -pi/2}: dy = 5, dz = 3, y' = -dz, z' = dy.
    EXPECT_NEAR(s->axes.y0, -2, 1e-12);
    EXPECT_NEAR(s->axes.z0, 1, 1e-12);
    EXPECT_EQ(s->axes.alpha, -PI / 2);
    EXPECT_NEAR(n->yl, -3, 1e-12);
    EXPECT_NEAR(n->zl, 5, 1e-12);
    // Inverting the section's own record in place twice restores it.
    ASSERT_EQ(Set_Xmasque_Section_Axes_From_Record(s, &s->axes, 1), 1);
    EXPECT_NEAR(s->axes.y0, 1, 1e-12);
    EXPECT_NEAR(s->axes.z0, 2, 1e-12);
    EXPECT_EQ(Set_Xmasque_Section_Axes(s, std::nan(""), 0, 0, 0), 0);
    EXPECT_NEAR(s->axes.y0, 1, 1e-12);
}

TEST(XmqAxes, InitialStrainInOtherAxes)
{
    // eps = 1 + 2 y + 3 z. Moved by (1, 1): 1 + 2 + 3 = 6 at the new origin.
    const XmasquePrestrain p = {1, 2, 3, XMASQUE_PRESTRAIN_ACTIVE};
    XmasquePrestrain t;
    ASSERT_EQ(Transform_Xmasque_Prestrain(&p, 1, 1, PI / 2, &t), 1);
    EXPECT_DOUBLE_EQ(t.eps0, 6);
    EXPECT_NEAR(t.ky, 3, 1e-12); // along the turned y, the old z gradient
    EXPECT_NEAR(t.kz, -2, 1e-12);
    EXPECT_EQ(t.flags, XMASQUE_PRESTRAIN_ACTIVE);
    EXPECT_EQ(Transform_Xmasque_Prestrain(nullptr, 1, 1, 0, &t), 0);
    EXPECT_EQ(t.eps0, 0);
    EXPECT_EQ(t.flags, 0);
}

// ---------------------------------------------------------------- limit strains

TEST_F(XmqUpdate, LimitStrainsOfTheLaws)
{
    struct Case {
        std::vector<const char *> laws;
        XmasqueSectionLimits want;
    };
    const Case cases[] = {
        {{"B25"}, {-3.5, -2, -3.5, -2}},
        // Steel alone: the limit planes start at its compression limit.
        {{"BSt 500 SA", "BSt 500 SB"}, {-25, -25, -25, 25}},
        {{"B25", "C100/115", "BSt 500 S"}, {-3.5, -2, -5, 5}},
        {{}, {0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        XmasqueSection *t = Create_Xmasque_Section(1, 0);
        for (const char *name : c.laws)
            xmqfix::add_builtin_copy(t, name);
        ASSERT_EQ(Update_Xmasque_Section(t, 0), 1);
        EXPECT_EQ(t->limits.concrete_lowest, c.want.concrete_lowest);
        EXPECT_EQ(t->limits.concrete_peak, c.want.concrete_peak);
        EXPECT_EQ(t->limits.steel_lowest, c.want.steel_lowest);
        EXPECT_EQ(t->limits.steel_highest, c.want.steel_highest);
        EXPECT_TRUE(t->flags & XMASQUE_SF_LIMITS);
        Free_Xmasque_Section(t);
    }
}

// ---------------------------------------------------------------- law tables

TEST_F(XmqUpdate, LawTablesAreBuiltOnceAndRebuiltWhenStale)
{
    XmasqueLaw *law = xmqfix::add_builtin_copy(s, "B25");
    ASSERT_EQ(Update_Xmasque_Section(s, 0), 1);
    EXPECT_EQ(law->block.segment_count, 3);
    EXPECT_EQ(s->flags & (XMASQUE_SF_LOCAL | XMASQUE_SF_LIMITS | XMASQUE_SF_LAWS | XMASQUE_SF_INITIAL_CHECKED),
              XMASQUE_SF_LOCAL | XMASQUE_SF_LIMITS | XMASQUE_SF_LAWS | XMASQUE_SF_INITIAL_CHECKED);
    // Changed options rebuild the tables.
    const XmasqueLawOptions o = {XMASQUE_LO_RESIDUAL, 0.001};
    Set_Xmasque_Law_Options(s, &o);
    ASSERT_EQ(Update_Xmasque_Section(s, 0), 1);
    EXPECT_EQ(law->block.segments[0].kind, 1);

    // Parameters broken past the checks: the update fails, and keeps failing,
    // instead of leaving a table that looks valid.
    law->params.v[XMASQUE_P_EPS_U] = 0;
    EXPECT_EQ(Update_Xmasque_Section(s, XMASQUE_SF_LAWS), 0);
    EXPECT_FALSE(s->flags & XMASQUE_SF_LAWS);
    EXPECT_EQ(Update_Xmasque_Section(s, 0), 0);
    law->params.v[XMASQUE_P_EPS_U] = -3.5;
    EXPECT_EQ(Update_Xmasque_Section(s, 0), 1);

    // The reset mask reaches only 0x1, 0x2, 0x4 and 0x10000.
    s->flags |= XMASQUE_SF_HULL_LIMITS;
    ASSERT_EQ(Reset_Xmasque_Section_Flags(s, 0xffffffffu), 1);
    EXPECT_EQ(s->flags, (unsigned)XMASQUE_SF_HULL_LIMITS);
}

// Elements added, removed or changed after an update: the next update takes
// them in, so no analysis reads stale derived data.
TEST_F(XmqUpdate, ChangedElementsAreTakenInByTheNextUpdate)
{
    XmasqueLaw *concrete = xmqfix::add_builtin_copy(s, "B25");
    XmasqueGroup *g = Create_Xmasque_Point_Group(1, concrete);
    Add_Xmasque_Group(s, g);
    ASSERT_EQ(1, Set_Xmasque_Section_Axes(s, 0, 0, PI / 2, 0));
    ASSERT_EQ(Update_Xmasque_Section(s, 0), 1);
    // A law: its table is built and its limit strain counts.
    XmasqueLaw *steel = xmqfix::add_builtin_copy(s, "BSt 500 SA");
    ASSERT_EQ(Update_Xmasque_Section(s, 0), 1);
    EXPECT_EQ(3, steel->block.segment_count);
    EXPECT_EQ(25.0, s->limits.steel_highest);
    // A node: its working coordinates follow the turned axes; so do new coordinates.
    XmasqueNode *n = Create_Xmasque_Node(1, 2.0, 5.0);
    Add_Xmasque_Node(s, n);
    ASSERT_EQ(Update_Xmasque_Section(s, 0), 1);
    EXPECT_NEAR(5.0, n->yl, 1e-12);
    ASSERT_EQ(1, Set_Xmasque_Node_Coords(n, 2.0, 7.0));
    ASSERT_EQ(Update_Xmasque_Section(s, 0), 1);
    EXPECT_NEAR(7.0, n->yl, 1e-12);
    // A group's initial strain.
    const XmasquePrestrain pre = {0.5, 0, 0, XMASQUE_PRESTRAIN_ACTIVE};
    Set_Xmasque_Mode(XMASQUE_MODE_INITIAL_STRAINS);
    ASSERT_EQ(1, Set_Xmasque_Group_Prestrain(g, &pre));
    ASSERT_EQ(Update_Xmasque_Section(s, 0), 1);
    EXPECT_TRUE(s->flags & XMASQUE_SF_INITIAL_ACTIVE);
    // A law taken out: the limit strains forget it.
    ASSERT_EQ(steel, Remove_Xmasque_Law(s, Get_Xmasque_Law_Index(s, steel)));
    Free_Xmasque_Law(steel);
    ASSERT_EQ(Update_Xmasque_Section(s, 0), 1);
    EXPECT_EQ(-2.0, s->limits.steel_highest); // the concrete's values again
}

TEST_F(XmqUpdate, OneSidedTables)
{
    XmasqueLaw *steel = xmqfix::add_builtin_copy(s, "BSt 500 S");
    XmasqueLaw *concrete = xmqfix::add_builtin_copy(s, "B25");
    // Mode 1: no compression. The straight segment through zero stays whole.
    ASSERT_EQ(Update_Xmasque_Laws_One_Sided(s, 1), 1);
    EXPECT_EQ(steel->block.segments[0].kind, -1);
    EXPECT_EQ(steel->block.segments[0].upper, 0);
    EXPECT_EQ(steel->block.segments[1].kind, 1);
    EXPECT_EQ(steel->block.segments[1].upper, 2.381);
    EXPECT_EQ(xmqfix::table_stress(steel->block, -1.0), 0.0);
    EXPECT_NEAR(xmqfix::table_stress(steel->block, 1.0), 500000 / 2.381, 1e-9);
    EXPECT_EQ(xmqfix::table_stress(concrete->block, -1.0), 0.0);
    // Mode 2: no tension; the segment over zero goes too.
    ASSERT_EQ(Update_Xmasque_Laws_One_Sided(s, 2), 1);
    EXPECT_EQ(steel->block.segments[1].kind, -1);
    EXPECT_EQ(xmqfix::table_stress(steel->block, -3.0), -500000.0);
    EXPECT_EQ(xmqfix::table_stress(steel->block, 1.0), 0.0);
    // The concrete's parabola ends at 0 and is no tension: it stays.
    EXPECT_EQ(concrete->block.segments[1].kind, 2);
    EXPECT_EQ(xmqfix::table_stress(concrete->block, -1.0), -13125.0);
    // Any other mode: whole tables.
    ASSERT_EQ(Update_Xmasque_Laws_One_Sided(s, 0), 1);
    EXPECT_NEAR(xmqfix::table_stress(steel->block, 1.0), 500000 / 2.381, 1e-9);
    EXPECT_NEAR(xmqfix::table_stress(steel->block, -1.0), -500000 / 2.381, 1e-9);
}

TEST_F(XmqUpdate, InitialStrainCheckLeavesTheModeWordAlone)
{
    XmasqueLaw *law = xmqfix::add_builtin_copy(s, "B25");
    XmasqueGroup *g = Create_Xmasque_Point_Group(1, law);
    Add_Xmasque_Group(s, g);
    g->prestrain = XmasquePrestrain{0.5, 0, 0, XMASQUE_PRESTRAIN_ACTIVE};
    Set_Xmasque_Mode(0x40);
    ASSERT_EQ(Update_Xmasque_Section(s, 0), 1);
    EXPECT_TRUE(s->flags & XMASQUE_SF_INITIAL_ACTIVE);
    EXPECT_TRUE(s->flags & XMASQUE_SF_INITIAL_CHECKED);
    EXPECT_EQ(Get_Xmasque_Mode(), 0x40);
    g->prestrain.flags = 0;
    ASSERT_EQ(Update_Xmasque_Section(s, XMASQUE_SF_INITIAL_CHECKED), 1);
    EXPECT_FALSE(s->flags & XMASQUE_SF_INITIAL_ACTIVE);
}

// ---------------------------------------------------------------- hull

struct XmqHull : testing::Test {
    XmasqueSection *s = nullptr;
    void SetUp() override
    {
        s = xmqfix::make_rc_rectangle();
        ASSERT_EQ(Update_Xmasque_Section(s, 0), 1);
    }
    void TearDown() override
    {
        Free_Xmasque_Section(s);
    }

    XmasqueStrainPlane plane(double d, double angle = 0)
    {
        const XmasqueLimitPoint p = {angle, d};
        XmasqueStrainPlane out = {};
        EXPECT_EQ(Calc_Xmasque_Hull_Limit_Plane(s, &p, &out), 1);
        return out;
    }
};

void expect_vertices(const XmasqueHullPoint *p, int n, const std::vector<std::pair<double, double>> &want)
{
    ASSERT_EQ(n, (int)want.size());
    for (int i = 0; i < n; i++) {
        EXPECT_NEAR(p[i].y, want[i].first, 1e-12) << i;
        EXPECT_NEAR(p[i].limit, want[i].second, 1e-12) << i;
    }
}

TEST_F(XmqHull, HullOfAReinforcedRectangle)
{
    ASSERT_EQ(Convex_Hull(s), 1);
    const XmasqueHull *h = s->hull;
    // The pivot lies 3/7 of the depth from the smallest y, at the peak strain.
    const double yp = -15 + 30 * 1.5 / 3.5;
    expect_vertices(h->compression, h->compression_count, {{-15, -3.5}, {yp, -2}, {15, -3.5}});
    expect_vertices(h->tension, h->tension_count, {{-10, 25}, {10, 25}});
    EXPECT_NEAR(yp, -2.142857142857143, 1e-12);
    EXPECT_EQ(h->compression_apex, 1);
    EXPECT_EQ(h->tension_apex, 1);
    EXPECT_EQ(h->diagonal_compression, 0);
    EXPECT_EQ(h->diagonal_tension, 1);
    EXPECT_NEAR(h->diagonal_slope, 28.5 / 25, 1e-15); // 1.14
    EXPECT_EQ(h->compression_slopes[0], F);
    EXPECT_NEAR(h->compression_slopes[1], 1.5 / (yp + 15), 1e-12);
    EXPECT_EQ(h->compression_slopes[3], -F);
    EXPECT_EQ(h->tension_slopes[0], -F);
    EXPECT_EQ(h->tension_slopes[1], 0.0);
    EXPECT_EQ(h->tension_slopes[2], F);
    EXPECT_TRUE(s->flags & XMASQUE_SF_HULL);
}

TEST_F(XmqHull, LimitPlanesOfTheHull)
{
    struct Case {
        double d, eps0, kappa;
    };
    // d <= 16 pivots on the compression hull, d > 16 on the tension hull:
    // kappa = d / 16 * 1.14 up to 16, then back to 0 at 33.
    const double k20 = 1.14 * (1 - 4.0 / 17);
    const Case cases[] = {
        {0, -2, 0},  {-1, -2, 0}, {2, -1.3625, 0.1425}, {16, 13.6, 1.14}, {20, 25 - 10 * k20, k20},
        {33, 25, 0}, {40, 25, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.d);
        XmasqueStrainPlane p = plane(c.d);
        EXPECT_EQ(p.v[XMASQUE_POLAR_ANGLE], 0.0);
        EXPECT_NEAR(p.v[XMASQUE_POLAR_EPS0], c.eps0, 1e-12);
        EXPECT_NEAR(p.v[XMASQUE_POLAR_KAPPA], c.kappa, 1e-12);
        EXPECT_EQ(p.v[XMASQUE_PLANE_W], 0.0);
        // The plane stays on or above every compression limit and on or
        // below every tension limit of the section's points.
        const XmasqueHull *h = s->hull;
        for (int i = 0; i < h->compression_count; i++)
            EXPECT_GE(c.eps0 + c.kappa * h->compression[i].y, h->compression[i].limit - 1e-12);
        for (int i = 0; i < h->tension_count; i++)
            EXPECT_LE(c.eps0 + c.kappa * h->tension[i].y, h->tension[i].limit + 1e-12);
    }
}

TEST_F(XmqHull, TurnedPlaneUsesTurnedAxesAndPutsAlphaBack)
{
    // The section is symmetric: turned by pi it gives the same planes.
    const XmasqueStrainPlane p = plane(2, PI);
    EXPECT_EQ(p.v[XMASQUE_POLAR_ANGLE], PI);
    EXPECT_NEAR(p.v[XMASQUE_POLAR_EPS0], -1.3625, 1e-9);
    EXPECT_NEAR(p.v[XMASQUE_POLAR_KAPPA], 0.1425, 1e-12);
    EXPECT_EQ(s->axes.alpha, 0.0);
    EXPECT_EQ(s->hull->angle, PI);
    // Turned by pi/2 the depth is 50 along z: pivot at -25 + 50 * 3/7.
    const XmasqueStrainPlane q = plane(16, PI / 2);
    EXPECT_NEAR(q.v[XMASQUE_POLAR_KAPPA], (25 + 3.5) / (20 + 25), 1e-12);
    EXPECT_NEAR(s->hull->compression[1].y, -25 + 50 * 1.5 / 3.5, 1e-9);
    EXPECT_EQ(s->axes.alpha, 0.0);
    // The next plane at angle 0 rebuilds the hull for alpha 0.
    plane(0);
    EXPECT_EQ(s->hull->angle, 0.0);
}

TEST_F(XmqHull, RefusedInputsAndHullMode)
{
    const XmasqueLimitPoint nan_d = {0, std::nan("")};
    XmasqueStrainPlane out = {{7, 7, 7, 7}};
    EXPECT_EQ(Calc_Xmasque_Hull_Limit_Plane(s, &nan_d, &out), 0);
    EXPECT_EQ(Calc_Xmasque_Hull_Limit_Plane(s, nullptr, &out), 0);
    EXPECT_EQ(out.v[0], 7);
    // A law that cannot be built: no plane from stale tables.
    Get_Xmasque_Law(s, 0)->params.v[XMASQUE_P_EPS_U] = 0;
    Reset_Xmasque_Section_Flags(s, XMASQUE_SF_LAWS);
    const XmasqueLimitPoint ok = {0.3, 4};
    EXPECT_EQ(Calc_Xmasque_Hull_Limit_Plane(s, &ok, &out), 0);
    EXPECT_EQ(out.v[0], 7);
    EXPECT_EQ(s->axes.alpha, 0.0);

    EXPECT_EQ(Set_Xmasque_Hull_Limit_Mode(s, 1), 0);
    EXPECT_EQ(Set_Xmasque_Hull_Limit_Mode(s, 1), 1);
    EXPECT_TRUE(s->flags & XMASQUE_SF_HULL_LIMITS);
    EXPECT_EQ(Set_Xmasque_Hull_Limit_Mode(s, 0), 1);
    EXPECT_FALSE(s->flags & (XMASQUE_SF_HULL_LIMITS | XMASQUE_SF_HULL));
}

TEST_F(XmqHull, CachedHullIsKeptUntilItsAngleOrTheTablesChange)
{
    ASSERT_EQ(Check_Xmasque_Hull(s), 1);
    const XmasqueHull *h = s->hull;
    Get_Xmasque_Node(s, 0)->yl = -100; // not seen while the hull is valid
    ASSERT_EQ(Check_Xmasque_Hull(s), 1);
    EXPECT_EQ(s->hull->compression[0].y, -15);
    // A table rebuild makes it stale.
    ASSERT_EQ(Update_Xmasque_Section(s, XMASQUE_SF_LAWS), 1);
    EXPECT_FALSE(s->flags & XMASQUE_SF_HULL);
    ASSERT_EQ(Check_Xmasque_Hull(s), 1);
    EXPECT_EQ(s->hull, h); // the buffer is reused
    EXPECT_EQ(s->hull->compression[0].y, -100);
}

TEST(XmqHullPrestrain, PrestressedSteelEntersWithFlag0x4000)
{
    // A bar whose law carries a pre-strain of 10 per mille with a limit of 5:
    // its tension limit is -5, below the concrete's peak strain.
    XmasqueSection *s = Create_Xmasque_Section(1, 0);
    XmasqueLaw *concrete = xmqfix::add_builtin_copy(s, "B25");
    XmasqueLawParams p = Find_Xmasque_Builtin_Law("BSt 500 S")->params;
    p.v[XMASQUE_P_EPS_V] = 10;
    XmasqueLaw *tendon = Create_Xmasque_Law(9, 2, "Spannstahl", &p);
    ASSERT_EQ(Add_Xmasque_Law(s, tendon), 1);
    xmqfix::add_polygon(s, 1, concrete, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    xmqfix::add_bars(s, 2, tendon, {{8, 5}}, 1.0);
    ASSERT_EQ(Update_Xmasque_Section(s, 0), 1);

    testing::internal::CaptureStdout();
    ASSERT_EQ(Convex_Hull(s), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(s->hull->tension[0].limit, 5);

    s->flags |= XMASQUE_SF_PRESTRAIN_HULL;
    testing::internal::CaptureStdout();
    ASSERT_EQ(Convex_Hull(s), 1);
    // No plane lies above every compression limit and below the tension
    // limit: both trace lines.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Convex_Hull: Druck > Zug !!!\nConvex_Hull: Keine Diagonale gefunden !!!\n");
    EXPECT_EQ(s->hull->tension[0].limit, -5);
    EXPECT_EQ(s->hull->compression[0].limit, -3.5); // concrete points carry no pre-strain
    Free_Xmasque_Section(s);
}

TEST(XmqHullEmpty, SectionWithoutPointsGivesTheZeroPlane)
{
    XmasqueSection *s = Create_Xmasque_Section(1, 0);
    XmasqueLaw *law = xmqfix::add_builtin_copy(s, "B25");
    XmasqueNode *c = Create_Xmasque_Node(1, 0, 0);
    Add_Xmasque_Node(s, c);
    Add_Xmasque_Group(s, Create_Xmasque_Circle_Group(1, law, c, 5));
    const XmasqueLimitPoint lp = {0, 10};
    XmasqueStrainPlane out;
    ASSERT_EQ(Calc_Xmasque_Hull_Limit_Plane(s, &lp, &out), 1);
    EXPECT_EQ(out.v[XMASQUE_POLAR_EPS0], 0);
    EXPECT_EQ(out.v[XMASQUE_POLAR_KAPPA], 0);
    EXPECT_EQ(s->hull->compression_count, 0);
    EXPECT_EQ(s->hull->compression_apex, -1);
    EXPECT_EQ(s->hull->diagonal_tension, -1);
    Free_Xmasque_Section(s);
}

} // namespace

TEST(XmasqueHullPoints, AddedUntilTheListIsFull)
{
    XmasqueHullPoint list[2] = {};
    int count = 0;
    XmasqueNode node = {};
    EXPECT_EQ(Add_Xmasque_Hull_Point(list, &count, 2, 1.5, -0.0035, &node, nullptr), 1);
    EXPECT_EQ(Add_Xmasque_Hull_Point(list, &count, 2, -2.0, 0.01, nullptr, nullptr), 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(list[0].y, 1.5);
    EXPECT_EQ(list[0].limit, -0.0035);
    EXPECT_EQ(list[0].node, &node);
    EXPECT_EQ(list[1].y, -2.0);
    EXPECT_EQ(list[1].node, nullptr);
    // Full: refused, nothing changes.
    EXPECT_EQ(Add_Xmasque_Hull_Point(list, &count, 2, 9.0, 9.0, nullptr, nullptr), 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(list[1].y, -2.0);
    EXPECT_EQ(Add_Xmasque_Hull_Point(nullptr, &count, 5, 0, 0, nullptr, nullptr), 0);
    EXPECT_EQ(Add_Xmasque_Hull_Point(list, nullptr, 5, 0, 0, nullptr, nullptr), 0);
}

} } // namespace xmqupd_test
