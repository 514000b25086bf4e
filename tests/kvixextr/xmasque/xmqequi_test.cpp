// The strain plane in equilibrium with given forces.
#include "kvixextr/xmasque/xmqequi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "host/consts.h"
#include "kvixextr/xmasque/xmqupd.h"
#include "xmqfix.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace xmqequi_test { namespace {

namespace {

const XmasqueIterCtl CTL = {1e-6, 100};

XmasqueForces forces_of(XmasqueSection *s, const XmasqueStrainPlane &p)
{
    XmasqueForces f;
    EXPECT_EQ(1, Calc_Xmasque_Section_Forces(s, &p, 1.0, &f));
    return f;
}

void expect_plane(const XmasqueStrainPlane &want, const XmasqueStrainPlane &got, const char *what)
{
    EXPECT_NEAR(want.v[0], got.v[0], 1e-5) << what << " angle";
    EXPECT_NEAR(want.v[1], got.v[1], 1e-5) << what << " eps0";
    EXPECT_NEAR(want.v[2], got.v[2], 1e-5 * want.v[2]) << what << " kappa";
    EXPECT_NEAR(want.v[3], got.v[3], 1e-5) << what << " w";
}

struct XmqEquilibrium : testing::Test {
    XmasqueSection *s = nullptr;
    void SetUp() override { s = xmqfix::make_rc_rectangle(); }
    void TearDown() override { Free_Xmasque_Section(s); }
};

// The forces of a plane, solved back, give that plane (angles in 0 .. 2π).
TEST_F(XmqEquilibrium, ForcesOfAPlaneSolveBackToIt)
{
    const XmasqueStrainPlane planes[] = {
        {{0.4, -0.5, 0.05, 0}}, {{2.5, -0.2, 0.06, 0}}, {{5.5, 0.3, 0.04, 0}}, {{0.0, -1.0, 0.0, 0}}};
    for (const XmasqueStrainPlane &p : planes) {
        const XmasqueForces f = forces_of(s, p);
        XmasqueStrainSolution sol = {};
        EXPECT_EQ(1, Solve_Xmasque_Equilibrium_Plane(s, &f, &CTL, 1.0, &sol, 0));
        EXPECT_EQ(XMASQUE_SOLVE_CONVERGED, sol.status);
        EXPECT_LE(sol.residual, 1e-6);
        EXPECT_GE(sol.iterations, 1);
        if (p.v[2] == 0.0) {
            EXPECT_NEAR(p.v[1], sol.plane.v[1], 1e-5);
            EXPECT_NEAR(0.0, sol.plane.v[2], 1e-7);
        } else {
            expect_plane(p, sol.plane, "plane");
        }
        EXPECT_GE(sol.plane.v[0], 0.0);
        EXPECT_LT(sol.plane.v[0], TWO_PI);
    }
    // The section is as it was: axes, and no solve left running.
    EXPECT_EQ(0.0, s->axes.alpha);
    EXPECT_EQ(nullptr, Get_Xmasque_Iter_State()->section);
    EXPECT_EQ(nullptr, Get_Xmasque_Iter_State()->target);
}

// With active initial strains the warping term w is the fourth unknown.
TEST_F(XmqEquilibrium, WarpingTermWithInitialStrains)
{
    // Without initial strains w never moves, whatever the start plane says.
    XmasqueStrainSolution sol = {{{0.3, -0.4, 0.04, 0.7}}, 0, 0, 0};
    const XmasqueForces f0 = forces_of(s, XmasqueStrainPlane{{0.3, -0.4, 0.04, 0}});
    ASSERT_EQ(1, Solve_Xmasque_Equilibrium_Plane(s, &f0, &CTL, 1.0, &sol, 1));
    EXPECT_EQ(0.0, sol.plane.v[3]);

    Set_Xmasque_Mode(XMASQUE_MODE_INITIAL_STRAINS);
    const XmasqueLawOptions o = {XMASQUE_LO_INITIAL_STRAINS, 0.0};
    ASSERT_EQ(1, Set_Xmasque_Law_Options(s, &o));
    for (int i = 0; i < Get_Xmasque_Group_Count(s); i++) {
        const XmasquePrestrain pre = {0.4 + 0.1 * i, 0.01 * i, -0.005, XMASQUE_PRESTRAIN_ACTIVE};
        ASSERT_EQ(1, Set_Xmasque_Group_Prestrain(Get_Xmasque_Group(s, i), &pre));
    }
    const XmasqueStrainPlane p = {{0.3, -0.4, 0.04, 0.5}};
    const XmasqueForces f = forces_of(s, p);
    ASSERT_NE(0.0, f.v[XMASQUE_F_B]);
    sol = XmasqueStrainSolution{};
    EXPECT_EQ(1, Solve_Xmasque_Equilibrium_Plane(s, &f, &CTL, 1.0, &sol, 0));
    expect_plane(p, sol.plane, "with w");
}

TEST_F(XmqEquilibrium, StartPlanesAndScales)
{
    XmasqueIterState *st = Get_Xmasque_Iter_State();
    st->section = s;
    XmasqueSectionValues v;
    ASSERT_EQ(1, Calc_Xmasque_Section_Values(s, XMASQUE_SV_ALL_GROUPS, 2, &v));
    // Zero forces: unit scales; no curvature, eps0 -1e-4.
    const XmasqueForces zero = {};
    ASSERT_EQ(1, Calc_Xmasque_Residual_Scales(&zero));
    for (double sc : st->scale)
        EXPECT_EQ(1.0, sc);
    XmasqueStrainPlane p;
    ASSERT_EQ(1, Calc_Xmasque_Start_Plane(&zero, &p));
    EXPECT_EQ(0.0, p.v[0]);
    EXPECT_EQ(-1e-4, p.v[1]);
    EXPECT_EQ(0.0, p.v[2]);
    // Pure axial force: no curvature either.
    const XmasqueForces axial = {{-500, 0, 0, 0}};
    ASSERT_EQ(1, Calc_Xmasque_Start_Plane(&axial, &p));
    EXPECT_EQ(0.0, p.v[2]);
    // A moment My bends about y: the strain grows along z (angle π/2), with
    // -1e-4 at the centroid.
    const XmasqueForces bending = {{0, 100, 0, 0}};
    ASSERT_EQ(1, Calc_Xmasque_Start_Plane(&bending, &p));
    EXPECT_NEAR(HALF_PI, p.v[0], 1e-12);
    EXPECT_GT(p.v[2], 0.0);
    double e;
    ASSERT_EQ(1, Calc_Xmasque_Plane_Strain(s, &p, v.v[XMASQUE_SV_YC], v.v[XMASQUE_SV_ZC], &e));
    EXPECT_NEAR(-1e-4, e, 1e-15);
    // The scaled target is a unit vector.
    const XmasqueForces any = {{-300, 2000, -700, 0}};
    ASSERT_EQ(1, Calc_Xmasque_Residual_Scales(&any));
    st->yr = v.v[XMASQUE_SV_YC];
    st->zr = v.v[XMASQUE_SV_ZC];
    double sc[4];
    Calc_Xmasque_Scaled_Forces(&any, sc);
    const double i1 = v.v[XMASQUE_SV_I1], i2 = v.v[XMASQUE_SV_I2], a = v.v[XMASQUE_SV_A];
    EXPECT_NEAR(1.0, (sc[0] * sc[0] + sc[1] * sc[1] + sc[2] * sc[2]), 1e-12);
    // N weighs with 1/A, the moments about the centroid with 1/sqrt(I1² + I2²).
    const double ii = std::sqrt(i1 * i1 + i2 * i2), n = any.v[0];
    const double my = any.v[1] - n * st->zr, mz = any.v[2] + n * st->yr;
    const double w = n * n / a + (my * my + mz * mz) / ii;
    EXPECT_NEAR(n / std::sqrt(a * w), sc[0], 1e-12);
    EXPECT_NEAR(my / std::sqrt(ii * w), sc[1], 1e-12);
    EXPECT_NEAR(mz / std::sqrt(ii * w), sc[2], 1e-12);
    Reset_Xmasque_Iter_State();

    // Zero target: the plane of zero forces.
    XmasqueStrainSolution sol = {};
    ASSERT_EQ(1, Solve_Xmasque_Equilibrium_Plane(s, &zero, &CTL, 1.0, &sol, 0));
    const XmasqueForces back = forces_of(s, sol.plane);
    for (double f : back.v)
        EXPECT_NEAR(0.0, f, 1e-3);
    // A start plane from the caller without curvature.
    sol.plane = XmasqueStrainPlane{{1.0, -0.3, 0.0, 0.0}};
    const XmasqueStrainPlane want = {{0.4, -0.5, 0.05, 0}};
    const XmasqueForces f = forces_of(s, want);
    ASSERT_EQ(1, Solve_Xmasque_Equilibrium_Plane(s, &f, nullptr, 1.0, &sol, 1));
    EXPECT_NEAR(want.v[0], sol.plane.v[0], 1e-3); // default tolerance 1e-4
}

// Failures reach the caller as a status, never as a solved plane.
TEST_F(XmqEquilibrium, FailuresAreReported)
{
    const XmasqueForces f = forces_of(s, XmasqueStrainPlane{{0.4, -0.5, 0.05, 0}});
    XmasqueStrainSolution sol = {};
    // Far beyond the capacity, and too few iterations.
    const XmasqueForces huge = {{-1e12, 0, 0, 0}};
    EXPECT_EQ(0, Solve_Xmasque_Equilibrium_Plane(s, &huge, &CTL, 1.0, &sol, 0));
    EXPECT_NE(XMASQUE_SOLVE_CONVERGED, sol.status);
    const XmasqueIterCtl two = {1e-6, 2};
    EXPECT_EQ(0, Solve_Xmasque_Equilibrium_Plane(s, &f, &two, 1.0, &sol, 0));
    EXPECT_EQ(XMASQUE_SOLVE_ITERATION_LIMIT, sol.status);
    EXPECT_EQ(2, sol.iterations);
    // Input that cannot be judged, and a solve started inside another.
    const XmasqueForces nan = {{std::numeric_limits<double>::quiet_NaN(), 0, 0, 0}};
    EXPECT_EQ(0, Solve_Xmasque_Equilibrium_Plane(s, &nan, &CTL, 1.0, &sol, 0));
    EXPECT_EQ(XMASQUE_SOLVE_IMPROPER, sol.status);
    EXPECT_EQ(0, Solve_Xmasque_Equilibrium_Plane(nullptr, &f, &CTL, 1.0, &sol, 0));
    EXPECT_EQ(XMASQUE_SOLVE_IMPROPER, sol.status);
    Get_Xmasque_Iter_State()->section = s;
    EXPECT_EQ(0, Solve_Xmasque_Equilibrium_Plane(s, &f, &CTL, 1.0, &sol, 0));
    EXPECT_EQ(XMASQUE_SOLVE_IMPROPER, sol.status);
    Get_Xmasque_Iter_State()->section = nullptr;
    // A group that cannot be integrated: the solve fails, it never converges
    // on the zero residual of the failed integration.
    XmasqueGroup *bar = Get_Xmasque_Group(s, 1);
    bar->kind = 7;
    sol = XmasqueStrainSolution{};
    EXPECT_EQ(0, Solve_Xmasque_Equilibrium_Plane(s, &f, &CTL, 1.0, &sol, 0));
    EXPECT_EQ(XMASQUE_SOLVE_NOT_INTEGRATED, sol.status);
    EXPECT_EQ(-1.0, sol.residual);
    EXPECT_EQ(nullptr, Get_Xmasque_Iter_State()->section);
    bar->kind = XMASQUE_GROUP_POINTS;
    // A law whose table cannot be built.
    bar->law->params.v[XMASQUE_P_EPS_U] = 0.0;
    ASSERT_EQ(1, Reset_Xmasque_Section_Flags(s, XMASQUE_SF_LAWS));
    EXPECT_EQ(0, Solve_Xmasque_Equilibrium_Plane(s, &f, &CTL, 1.0, &sol, 0));
    EXPECT_EQ(XMASQUE_SOLVE_NOT_INTEGRATED, sol.status);
}

// Two sections one after the other: the second does not change the first's
// results; the counters count while switched on.
TEST_F(XmqEquilibrium, SectionsInTurnAndCounters)
{
    XmasqueSection *other = Create_Xmasque_Section(2, 0);
    XmasqueLaw *steel = xmqfix::add_builtin_copy(other, "BSt 500 S");
    xmqfix::add_polygon(other, 1, steel, {{0, 0}, {0.2, 0}, {0.2, 0.4}, {0, 0.4}});
    const XmasqueForces fa = forces_of(s, XmasqueStrainPlane{{0.4, -0.5, 0.05, 0}});
    const XmasqueForces fb = {{100, 20, -5, 0}};
    XmasqueStrainSolution a1 = {}, b = {}, a2 = {};
    EXPECT_EQ(0, Set_Xmasque_Eval_Counting(1));
    Reset_Xmasque_Eval_Counts();
    ASSERT_EQ(1, Solve_Xmasque_Equilibrium_Plane(s, &fa, &CTL, 1.0, &a1, 0));
    int nf = 0, nj = 0;
    Get_Xmasque_Eval_Counts(&nf, &nj);
    EXPECT_GE(nf, a1.iterations);
    EXPECT_GE(nj, 1);
    EXPECT_EQ(1, Set_Xmasque_Eval_Counting(0));
    ASSERT_EQ(1, Solve_Xmasque_Equilibrium_Plane(other, &fb, &CTL, 1.0, &b, 0));
    const XmasqueForces back = forces_of(other, b.plane);
    EXPECT_NEAR(100.0, back.v[0], 1e-3);
    ASSERT_EQ(1, Solve_Xmasque_Equilibrium_Plane(s, &fa, &CTL, 1.0, &a2, 0));
    EXPECT_EQ(0, std::memcmp(&a1, &a2, sizeof a1));
    int nf2 = 0;
    Get_Xmasque_Eval_Counts(&nf2, nullptr);
    EXPECT_EQ(nf, nf2);
    Free_Xmasque_Section(other);
}

} // namespace

} } // namespace xmqequi_test
