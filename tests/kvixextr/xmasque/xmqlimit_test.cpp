// Extreme strains, limit strain planes and the utilisation of the general
// cross-section.
#include "kvixextr/xmasque/xmqlimit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/consts.h"
#include "kvixextr/xmasque/xmqforce.h"
#include "kvixextr/xmasque/xmqupd.h"
#include "xmqfix.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace xmqlimit_test { namespace {

namespace {

XmasqueStrainPlane limit_plane(XmasqueSection *s, double angle, double d)
{
    const XmasqueLimitPoint p = {angle, d};
    XmasqueStrainPlane out;
    EXPECT_EQ(1, Calc_Xmasque_Limit_Strain_Plane(s, &p, &out));
    return out;
}

double strain_at(const XmasqueStrainPlane &p, double y)
{
    return p.v[XMASQUE_POLAR_EPS0] + p.v[XMASQUE_POLAR_KAPPA] * y;
}

void expect_same_plane(const XmasqueStrainPlane &a, const XmasqueStrainPlane &b, const char *what)
{
    for (int i = 0; i < 4; i++)
        EXPECT_NEAR(a.v[i], b.v[i], 1e-12) << what << " " << i;
}

// Concrete only: y from -15 to 15.
struct ConcreteRectangle : testing::Test {
    XmasqueSection *s = nullptr;
    void SetUp() override
    {
        s = Create_Xmasque_Section(1, 0);
        XmasqueLaw *c = xmqfix::add_builtin_copy(s, "B25");
        xmqfix::add_polygon(s, 1, c, {{-15, -25}, {15, -25}, {15, 25}, {-15, 25}});
    }
    void TearDown() override { Free_Xmasque_Section(s); }
};

TEST_F(ConcreteRectangle, LimitPlanesOfTheDomains)
{
    const XmasqueStrainPlane d5 = limit_plane(s, 0, 5);
    EXPECT_NEAR(-3.5, strain_at(d5, -15), 1e-12);
    EXPECT_NEAR(0.0, strain_at(d5, 15), 1e-12);
    const XmasqueStrainPlane d0 = limit_plane(s, 0, 0);
    EXPECT_NEAR(-2.0, d0.v[XMASQUE_POLAR_EPS0], 1e-15);
    EXPECT_EQ(0.0, d0.v[XMASQUE_POLAR_KAPPA]);
    expect_same_plane(d0, limit_plane(s, 0, -1), "d -1");
    expect_same_plane(limit_plane(s, 0, 33), limit_plane(s, 0, 40), "d 40");
    for (double d : {0.0, 5.0}) {
        XmasqueUtilisation u;
        const XmasqueStrainPlane p = limit_plane(s, 0, d);
        ASSERT_EQ(1, Calc_Xmasque_Strain_Utilisation(s, &p, &u));
        EXPECT_NEAR(1.0, u.utilisation, 1e-12) << d;
        EXPECT_EQ(u.largest, u.utilisation);
    }
}

// The reinforced rectangle: every limit plane in every direction exhausts the
// limit strains exactly, and neighbouring domains meet.
TEST(XmqLimit, UtilisationIsOneOnEveryLimitPlane)
{
    XmasqueSection *s = xmqfix::make_rc_rectangle();
    for (double angle : {0.0, 0.7, HALF_PI, 3.0, -2.2}) {
        for (double d : {0.0, 2.5, 5.0, 5.5, 6.0, 10.0, 16.0, 20.0, 33.0}) {
            const XmasqueStrainPlane p = limit_plane(s, angle, d);
            XmasqueUtilisation u;
            ASSERT_EQ(1, Calc_Xmasque_Strain_Utilisation(s, &p, &u));
            EXPECT_NEAR(1.0, u.utilisation, 1e-9) << "angle " << angle << " d " << d;
        }
        for (double d : {5.0, 6.0, 16.0}) {
            const XmasqueStrainPlane below = limit_plane(s, angle, d - 1e-9), at = limit_plane(s, angle, d);
            EXPECT_NEAR(below.v[1], at.v[1], 1e-7) << d;
            EXPECT_NEAR(below.v[2], at.v[2], 1e-7) << d;
        }
    }
    // d = 16: -3.5 at the compressed concrete edge, 25 at the outer bars.
    const XmasqueStrainPlane p = limit_plane(s, 0, 16);
    EXPECT_NEAR(-3.5, strain_at(p, -15), 1e-12);
    EXPECT_NEAR(25.0, strain_at(p, 10), 1e-12);
    // Half the limit plane: half the utilisation.
    XmasqueStrainPlane half = p;
    half.v[1] /= 2;
    half.v[2] /= 2;
    XmasqueUtilisation u;
    ASSERT_EQ(1, Calc_Xmasque_Strain_Utilisation(s, &half, &u));
    EXPECT_NEAR(0.5, u.utilisation, 1e-12);
    // Most negative: the concrete's far edge in tension against εcu.
    EXPECT_NEAR(strain_at(half, 15) / -3.5, u.most_negative, 1e-12);
    // Forces of a limit plane are those of its strain plane.
    const XmasqueLimitPoint lp = {0.7, 12};
    XmasqueForces f, g;
    ASSERT_EQ(1, Calc_Xmasque_Limit_Plane(s, &lp, 1.0, &f));
    const XmasqueStrainPlane pl = limit_plane(s, 0.7, 12);
    ASSERT_EQ(1, Calc_Xmasque_Section_Forces(s, &pl, 1.0, &g));
    EXPECT_EQ(f.v[0], g.v[0]);
    // In hull mode the plane comes from the hull.
    (void)Set_Xmasque_Hull_Limit_Mode(s, 1);
    const XmasqueStrainPlane h = limit_plane(s, 0, 16);
    EXPECT_NEAR(13.6, h.v[1], 1e-9);
    EXPECT_NEAR(1.14, h.v[2], 1e-9);
    Free_Xmasque_Section(s);
}

TEST(XmqLimit, ExtremeStrainsAndEdgeStrainPlanes)
{
    XmasqueSection *s = xmqfix::make_rc_rectangle();
    // A hole far out adds no range.
    XmasqueNode *far = Create_Xmasque_Node(77, 100, 0);
    Add_Xmasque_Node(s, far);
    Add_Xmasque_Group(s, Create_Xmasque_Circle_Group(77, Get_Xmasque_Group(s, 0)->law, far, -1.0));
    const XmasqueStrainPlane p = {{0.0, 1.0, 0.1, 0.0}};
    XmasqueExtremeStrains e;
    ASSERT_EQ(1, Calc_Xmasque_Extreme_Strains(s, &p, &e));
    EXPECT_DOUBLE_EQ(-0.5, e.concrete_min);
    EXPECT_DOUBLE_EQ(2.5, e.concrete_max);
    EXPECT_DOUBLE_EQ(15.0, e.concrete_max_at);
    EXPECT_DOUBLE_EQ(0.0, e.steel_min);
    EXPECT_DOUBLE_EQ(-10.0, e.steel_min_at);
    EXPECT_DOUBLE_EQ(2.0, e.steel_max);

    XmasqueEdgeStrains in = {0.0, -3.5, 5.0};
    XmasqueStrainPlane q;
    ASSERT_EQ(1, Calc_Xmasque_Plane_From_Edge_Strains(s, &in, 0, &q));
    EXPECT_NEAR(-3.5, strain_at(q, -15), 1e-12);
    EXPECT_NEAR(5.0, strain_at(q, 10), 1e-12);
    ASSERT_EQ(1, Calc_Xmasque_Plane_From_Edge_Strains(s, &in, XMASQUE_EDGE_FIRST_STEEL | XMASQUE_EDGE_SECOND_CONCRETE, &q));
    EXPECT_NEAR(-3.5, strain_at(q, -10), 1e-12);
    EXPECT_NEAR(5.0, strain_at(q, 15), 1e-12);
    in.angle = HALF_PI; // along z: concrete from -25, steel up to 20
    ASSERT_EQ(1, Calc_Xmasque_Plane_From_Edge_Strains(s, &in, 0, &q));
    EXPECT_NEAR(-3.5, strain_at(q, -25), 1e-12);
    EXPECT_NEAR(5.0, strain_at(q, 20), 1e-12);
    Free_Xmasque_Section(s);

    // Steel only: the concrete fields are the steel ones. Nothing at all: zeros
    // and no edge-strain plane.
    s = Create_Xmasque_Section(1, 0);
    xmqfix::add_bars(s, 1, xmqfix::add_builtin_copy(s, "BSt 500 S"), {{-1, 0}, {2, 0}}, 1.0);
    ASSERT_EQ(1, Calc_Xmasque_Extreme_Strains(s, &p, &e));
    EXPECT_DOUBLE_EQ(0.9, e.concrete_min);
    EXPECT_DOUBLE_EQ(1.2, e.concrete_max);
    EXPECT_DOUBLE_EQ(e.steel_max_at, e.concrete_max_at);
    Free_Xmasque_Section(s);
    s = Create_Xmasque_Section(1, 0);
    ASSERT_EQ(1, Calc_Xmasque_Extreme_Strains(s, &p, &e));
    EXPECT_EQ(0.0, e.concrete_min);
    EXPECT_EQ(0.0, e.steel_max);
    EXPECT_EQ(0, Calc_Xmasque_Plane_From_Edge_Strains(s, &in, 0, &q));
    EXPECT_EQ(HALF_PI, q.v[0]);
    EXPECT_EQ(0.0, q.v[2]);
    EXPECT_EQ(0, Calc_Xmasque_Extreme_Strains(s, nullptr, &e));
    Free_Xmasque_Section(s);
}

// A concrete disc about the origin: the limit planes do not depend on the
// angle, and in domain 0 to 5 d eps0/dd = (εcu - 2 εc2)/10, d kappa/dd = -εcu/(10 r).
TEST(XmqLimit, SensitivityOfADisc)
{
    XmasqueSection *s = Create_Xmasque_Section(1, 0);
    XmasqueLaw *c = xmqfix::add_builtin_copy(s, "B25");
    XmasqueNode *centre = Create_Xmasque_Node(1, 0, 0);
    Add_Xmasque_Node(s, centre);
    Add_Xmasque_Group(s, Create_Xmasque_Circle_Group(1, c, centre, 0.5));
    const XmasqueLimitPoint p = {0.3, 2.0};
    double out[4];
    ASSERT_EQ(1, Calc_Xmasque_Limit_Plane_Sensitivity(s, &p, 0.0, out));
    EXPECT_NEAR(20.0, out[1], 1e-6);
    EXPECT_NEAR(0.5 / 0.35, out[2], 1e-6);
    EXPECT_EQ(0.0, out[0]);
    EXPECT_EQ(0.0, out[3]);
    EXPECT_EQ(0, Calc_Xmasque_Limit_Plane_Sensitivity(s, nullptr, 0.0, out));
    Free_Xmasque_Section(s);
}

} // namespace

} } // namespace xmqlimit_test
