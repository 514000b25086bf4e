// Section forces, Jacobian and part resultants of the general cross-section.
#include "kvixextr/xmasque/xmqforce.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "host/consts.h"
#include "kvixextr/xmasque/xmqupd.h"
#include "xmqfix.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace xmqforce_test { namespace {

namespace {

// Modulus of "BSt 500 S" below its yield strain 2.381.
const double E_STEEL = 500000.0 / 2.381;

XmasqueStrainPlane polar(double angle, double eps0, double kappa, double w = 0.0)
{
    return XmasqueStrainPlane{{angle, eps0, kappa, w}};
}

XmasqueForces forces(XmasqueSection *s, const XmasqueStrainPlane &p, double factor = 1.0)
{
    XmasqueForces f;
    EXPECT_EQ(1, Calc_Xmasque_Section_Forces(s, &p, factor, &f));
    return f;
}

// A rectangle [y1, y2] x [z1, z2] of an elastic steel law.
struct ElasticRectangle : testing::Test {
    const double y1 = 0.1, y2 = 0.4, z1 = -0.2, z2 = 0.3;
    XmasqueSection *s = nullptr;
    XmasqueLaw *law = nullptr;
    void SetUp() override
    {
        s = Create_Xmasque_Section(1, 0);
        law = xmqfix::add_builtin_copy(s, "BSt 500 S");
        xmqfix::add_polygon(s, 1, law, {{y1, z1}, {y2, z1}, {y2, z2}, {y1, z2}});
    }
    void TearDown() override { Free_Xmasque_Section(s); }
    // Closed form of E (eps0 + ky y + kz z) over the rectangle.
    XmasqueForces expected(const XmasqueStrainPlane &p) const
    {
        const double ky = p.v[2] * std::cos(p.v[0]), kz = p.v[2] * std::sin(p.v[0]), e0 = p.v[1];
        const double a = (y2 - y1) * (z2 - z1), sy = a * (y1 + y2) / 2, sz = a * (z1 + z2) / 2;
        const double iyy = (z2 - z1) * (y2 * y2 * y2 - y1 * y1 * y1) / 3;
        const double izz = (y2 - y1) * (z2 * z2 * z2 - z1 * z1 * z1) / 3;
        const double iyz = (y2 * y2 - y1 * y1) * (z2 * z2 - z1 * z1) / 4;
        return XmasqueForces{{E_STEEL * (e0 * a + ky * sy + kz * sz), E_STEEL * (e0 * sz + ky * iyz + kz * izz),
                              -E_STEEL * (e0 * sy + ky * iyy + kz * iyz), 0.0}};
    }
};

void expect_forces(const XmasqueForces &want, const XmasqueForces &got, double tol, const char *what = "")
{
    for (int i = 0; i < 4; i++)
        EXPECT_NEAR(want.v[i], got.v[i], tol * (1 + std::fabs(want.v[i]))) << what << " component " << i;
}

TEST_F(ElasticRectangle, TurnedPlaneAgreesWithClosedFormAndAxesComeBack)
{
    ASSERT_EQ(1, Set_Xmasque_Section_Axes(s, 0.0, 0.0, 0.0, 0));
    for (double angle : {0.0, 0.7, 0.7 + TWO_PI, -2.5}) {
        const XmasqueStrainPlane p = polar(angle, 0.2, 2.0);
        expect_forces(expected(p), forces(s, p), 1e-12);
    }
    EXPECT_EQ(0.0, s->axes.alpha);
    // With the section's own axes turned and moved, the plane is taken in them.
    ASSERT_EQ(1, Set_Xmasque_Section_Axes(s, 0.05, -0.1, 0.3, 0));
    const XmasqueAxes before = s->axes;
    const XmasqueStrainPlane p = polar(0.4, -0.3, 1.5);
    XmasqueStrainPlane global;
    ASSERT_EQ(1, Transform_Xmasque_Plane_To_Axes_Record(&p, &before, &global, 1)); // back to section coordinates
    XmasqueForces f = forces(s, p), g;
    ASSERT_EQ(1, Transform_Xmasque_Forces_From_Axes_Record(&f, &before, &g, 0));
    expect_forces(expected(global), g, 1e-12, "turned axes");
    EXPECT_EQ(0, std::memcmp(&before, &s->axes, sizeof before));
}

TEST_F(ElasticRectangle, ReferencesWeightsAndBadInput)
{
    const XmasqueStrainPlane p = polar(0.7, 0.2, 2.0);
    const XmasqueForces one = expected(p);
    // A law that refers to itself counts once; to a copy of itself with 0.5, 1.5 times.
    ASSERT_EQ(1, Set_Xmasque_Law_Reference(law, law, 1.0));
    expect_forces(one, forces(s, p), 1e-12, "self");
    XmasqueLaw *half = xmqfix::add_builtin_copy(s, "BSt 500 S");
    ASSERT_EQ(1, Set_Xmasque_Law_Reference(law, half, 0.5));
    XmasqueForces f = forces(s, p);
    EXPECT_NEAR(1.5 * one.v[0], f.v[0], 1e-9);
    // Weight 0: nothing, also through the reference.
    XmasqueGroup *g = Get_Xmasque_Group(s, 0);
    g->weight.weight = 0.0;
    f = forces(s, p);
    EXPECT_EQ(0.0, f.v[0]);
    g->weight.weight = 2.0;
    EXPECT_NEAR(3.0 * one.v[0], forces(s, p).v[0], 1e-9);

    // A plane that cannot be judged, a broken group, a law without a table.
    XmasqueForces out = {{9, 9, 9, 9}};
    const XmasqueStrainPlane nan = polar(0, std::numeric_limits<double>::quiet_NaN(), 1);
    EXPECT_EQ(0, Calc_Xmasque_Section_Forces(s, &nan, 1.0, &out));
    EXPECT_EQ(0.0, out.v[0]);
    EXPECT_EQ(0, Calc_Xmasque_Section_Forces(nullptr, &p, 1.0, &out));
    EXPECT_EQ(0, Calc_Xmasque_Section_Forces(s, &p, 1.0, nullptr));
    g->weight.weight = 1.0;
    XmasqueGroup *broken = Create_Xmasque_Point_Group(9, half);
    Add_Xmasque_Group(s, broken);
    broken->kind = 7;
    EXPECT_EQ(0, Calc_Xmasque_Section_Forces(s, &p, 1.0, &out));
    EXPECT_NEAR(1.5 * one.v[0], out.v[0], 1e-9); // the other groups still count
    broken->kind = XMASQUE_GROUP_POINTS;
    half->params.v[XMASQUE_P_EPS_U] = 0.0; // no table can be built for it
    ASSERT_EQ(1, Reset_Xmasque_Section_Flags(s, XMASQUE_SF_LAWS));
    EXPECT_EQ(0, Calc_Xmasque_Section_Forces(s, &p, 1.0, &out));
}

// A concrete rectangle with one bar: the compression part is the
// parabola-rectangle block (17/21 fc b x at 99/238 x), the tension part the
// bar.
TEST(XmqPartResultants, ConcreteBlockAndBar)
{
    XmasqueSection *s = Create_Xmasque_Section(1, 0);
    XmasqueLaw *concrete = xmqfix::add_builtin_copy(s, "B25");
    XmasqueLaw *steel = xmqfix::add_builtin_copy(s, "BSt 500 S");
    const double d = 0.6, b = 0.3, x = 0.4, area = 0.002;
    xmqfix::add_polygon(s, 1, concrete, {{0, 0}, {d, 0}, {d, b}, {0, b}});
    xmqfix::add_bars(s, 2, steel, {{0.55, 0.1}}, area);
    const XmasqueStrainPlane p = polar(0, -3.5, 3.5 / x);
    XmasqueForces whole;
    ASSERT_EQ(1, Calc_Xmasque_Section_Forces(s, &p, 1.0, &whole));
    double out[6];
    ASSERT_EQ(1, Calc_Xmasque_Part_Resultants(s, &p, 1.0, out));
    const double t = E_STEEL * (-3.5 + 3.5 / x * 0.55) * area, c = -17.0 / 21.0 * 17500 * b * x;
    const double want[6] = {t, 0.55, 0.1, c, 99.0 / 238.0 * x, b / 2};
    for (int i = 0; i < 6; i++)
        EXPECT_NEAR(want[i], out[i], 1e-9 * (1 + std::fabs(want[i]))) << i;
    // Uniform compression: no tension part at all; the tables come back whole.
    const XmasqueStrainPlane u = polar(0, -3.0, 0);
    ASSERT_EQ(1, Calc_Xmasque_Part_Resultants(s, &u, 1.0, out));
    EXPECT_EQ(0.0, out[0]);
    EXPECT_EQ(0.0, out[1]);
    EXPECT_EQ(0.0, out[2]);
    EXPECT_NEAR(-17500 * b * d - 500000 * area, out[3], 1e-6);
    expect_forces(whole, forces(s, p), 1e-15, "after");
    Free_Xmasque_Section(s);
}

// ---------------------------------------------------------------- reinforced concrete

struct RcSection : testing::Test {
    XmasqueSection *s = nullptr;
    void SetUp() override { s = xmqfix::make_rc_rectangle(); }
    void TearDown() override { Free_Xmasque_Section(s); }
    // N of the bars from their point stresses.
    double bar_force(const XmasqueStrainPlane &p)
    {
        double n = 0.0;
        for (int i = 1; i < Get_Xmasque_Group_Count(s); i++) {
            XmasqueGroup *g = Get_Xmasque_Group(s, i);
            const XmasqueGroupMember *m = Get_Xmasque_Point(g, 0);
            const auto *node = reinterpret_cast<const XmasqueNode *>(m->element);
            double sig;
            EXPECT_EQ(1, Calc_Xmasque_Point_Stress(g, &p, node->y, node->z, nullptr, &sig));
            n += sig * m->value;
        }
        return n;
    }
};

TEST_F(RcSection, ForceFactorOnlyForFlaggedSteel)
{
    const XmasqueStrainPlane p = polar(0.4, -0.5, 0.12);
    const XmasqueForces f1 = forces(s, p, 1.0);
    expect_forces(f1, forces(s, p, 2.0), 1e-15, "no flag");
    for (int i = 1; i < Get_Xmasque_Group_Count(s); i++)
        Get_Xmasque_Group(s, i)->weight.flag = 1;
    const XmasqueForces f2 = forces(s, p, 2.0);
    EXPECT_NEAR(bar_force(p), f2.v[0] - f1.v[0], 1e-9 * std::fabs(f1.v[0]));
    // Concrete weighted 0 but referring to the steel law: still nothing of it.
    XmasqueGroup *concrete = Get_Xmasque_Group(s, 0);
    ASSERT_EQ(1, Set_Xmasque_Law_Reference(concrete->law, Get_Xmasque_Group(s, 1)->law, 1.0));
    concrete->weight.weight = 0.0;
    EXPECT_NEAR(bar_force(p), forces(s, p).v[0], 1e-9 * std::fabs(f1.v[0]));
}

// The Jacobian is the derivative of the forces: central differences by
// eps0, ky, kz (and w with initial strains).
TEST_F(RcSection, JacobianAgreesWithCentralDifferences)
{
    for (bool initial : {false, true}) {
        if (initial) {
            Set_Xmasque_Mode(XMASQUE_MODE_INITIAL_STRAINS);
            const XmasqueLawOptions o = {XMASQUE_LO_INITIAL_STRAINS, 0.0};
            ASSERT_EQ(1, Set_Xmasque_Law_Options(s, &o));
            const XmasquePrestrain pre = {0.5, 0.01, -0.02, XMASQUE_PRESTRAIN_ACTIVE};
            for (int i = 0; i < Get_Xmasque_Group_Count(s); i++)
                ASSERT_EQ(1, Set_Xmasque_Group_Prestrain(Get_Xmasque_Group(s, i), &pre));
        }
        const double cart[4] = {-0.5, 0.12 * std::cos(0.4), 0.12 * std::sin(0.4), initial ? 0.3 : 0.0};
        auto plane_of = [](const double *c) {
            XmasqueStrainPlane cp = {{c[0], c[1], c[2], c[3]}}, pp;
            Convert_Xmasque_Plane_To_Polar(&cp, &pp);
            return pp;
        };
        const XmasqueStrainPlane p = plane_of(cart);
        XmasqueIntegrals j;
        ASSERT_EQ(1, Calc_Xmasque_Force_Jacobian(s, &p, 1.0, &j));
        const XmasqueForces f = forces(s, p);
        for (int i = 0; i < 4; i++)
            EXPECT_NEAR(f.v[i], j.v[i], 1e-9 * (1 + std::fabs(f.v[i])));
        const double steps[4] = {1e-5, 1e-7, 1e-7, 1e-5};
        for (int var = 0; var < (initial ? 4 : 3); var++) {
            double up[4], down[4];
            std::memcpy(up, cart, sizeof up);
            std::memcpy(down, cart, sizeof down);
            up[var] += steps[var];
            down[var] -= steps[var];
            const XmasqueForces fu = forces(s, plane_of(up)), fd = forces(s, plane_of(down));
            for (int i = 0; i < 4; i++) {
                const double num = (fu.v[i] - fd.v[i]) / (2 * steps[var]);
                EXPECT_NEAR(num, j.v[4 + 4 * var + i], 1e-5 * (std::fabs(num) + 30 * std::fabs(j.v[4 + 4 * var]) + 1))
                    << (initial ? "initial strains, " : "") << "variable " << var << " force " << i;
            }
        }
    }
}

TEST_F(RcSection, SwitchedOffComponentKeepsTheJacobianRegular)
{
    Set_Xmasque_Mode(XMASQUE_MODE_INITIAL_STRAINS);
    const XmasqueLawOptions o = {XMASQUE_LO_INITIAL_STRAINS, 0.0};
    ASSERT_EQ(1, Set_Xmasque_Law_Options(s, &o));
    const XmasquePrestrain pre = {0.5, 0.01, -0.02, XMASQUE_PRESTRAIN_ACTIVE};
    ASSERT_EQ(1, Set_Xmasque_Group_Prestrain(Get_Xmasque_Group(s, 0), &pre));
    const XmasqueStrainPlane p = polar(0.4, -0.5, 0.12, 0.3);
    XmasqueIntegrals plain, off;
    ASSERT_EQ(1, Calc_Xmasque_Force_Jacobian(s, &p, 1.0, &plain));
    ASSERT_NE(0.0, plain.v[XMASQUE_I_B]);
    const XmasqueForces c = {{1, 1, 1, 0}};
    ASSERT_EQ(1, Set_Xmasque_Component_Factors(&c));
    ASSERT_EQ(1, Calc_Xmasque_Force_Jacobian(s, &p, 1.0, &off));
    for (int i = 0; i < 20; i++) {
        const bool of_b = i % 4 == 3, by_w = i >= 16;
        if (i == 19)
            EXPECT_EQ(1e-6, off.v[i]);
        else if (of_b || by_w)
            EXPECT_EQ(0.0, off.v[i]) << i;
        else
            EXPECT_DOUBLE_EQ(plain.v[i], off.v[i]) << i;
    }
    XmasqueForces f;
    ASSERT_EQ(1, Calc_Xmasque_Section_Forces(s, &p, 1.0, &f));
    EXPECT_EQ(0.0, f.v[XMASQUE_F_B]);
}

// A law's pre-strain plane is given in section coordinates: a plane without
// curvature has the same forces whatever its direction, and they are the
// sum of the bars' point stresses.
TEST_F(RcSection, LawPrestrainIndependentOfThePlaneDirection)
{
    XmasqueLaw *steel = Get_Xmasque_Group(s, 1)->law;
    XmasqueLawParams p = steel->params;
    p.v[XMASQUE_P_EPS_V] = 0.8;
    p.v[XMASQUE_P_PRE_KAPPA] = 0.03;
    p.v[XMASQUE_P_PRE_ANGLE] = 1.1;
    ASSERT_EQ(1, Set_Xmasque_Law_Params(s, steel, &p));
    (void)Set_Xmasque_Prestrain_Factor(0.5);
    const XmasqueForces f0 = forces(s, polar(0.0, -0.2, 0.0));
    for (double angle : {0.9, 2.0, -1.3})
        expect_forces(f0, forces(s, polar(angle, -0.2, 0.0)), 1e-12, "angle");
    XmasqueGroup *concrete = Get_Xmasque_Group(s, 0);
    concrete->weight.weight = 0.0;
    EXPECT_NEAR(bar_force(polar(0.0, -0.2, 0.0)), forces(s, polar(2.0, -0.2, 0.0)).v[0], 1e-9);
    EXPECT_EQ(0.8, steel->block.prestrain.v[XMASQUE_POLAR_EPS0]); // the law keeps its own values
}

} // namespace

} } // namespace xmqforce_test
