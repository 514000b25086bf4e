// The ultimate state of a section under a load direction: the direct and
// limit-plane solves, the search with its pre-scaling and bracketing, the
// strain state with restarts and the DIN 1045 safety factor.
#include "kvixextr/xmasque/xmqult.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/consts.h"
#include "kvixextr/xmasque/xmqstst.h"
#include "kvixextr/xmasque/xmqupd.h"
#include "xmqfix.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace xmqult_test { namespace {

namespace {

const XmasqueIterCtl CTL = {1e-6, 100};

// Concrete "B25" (parabola-rectangle: fc 17500 kN/m², εc2 -2 ‰, εcu -3.5 ‰),
// steel "BSt 500 SA" (fy 500000 kN/m², εy 2.5 ‰, εu 25 ‰, no hardening).
const double FC = 17500.0, FY = 500000.0, EPS_C2 = 2.0, EPS_CU = 3.5, EPS_Y = 2.5;

// 0.30 m wide, 0.50 m deep (y -0.15 ... 0.15, z -0.25 ... 0.25); bars of
// the given area at the given points.
XmasqueSection *make_rectangle(const std::vector<std::pair<double, double>> &bars, double area)
{
    XmasqueSection *s = Create_Xmasque_Section(1, 0);
    XmasqueLaw *concrete = xmqfix::add_builtin_copy(s, "B25");
    XmasqueLaw *steel = xmqfix::add_builtin_copy(s, "BSt 500 SA");
    xmqfix::add_polygon(s, 1, concrete, {{-0.15, -0.25}, {0.15, -0.25}, {0.15, 0.25}, {-0.15, 0.25}});
    xmqfix::add_bars(s, 2, steel, bars, area);
    return s;
}

// Two bars of 5 cm² at the bottom (d = 0.45 m from the top edge).
XmasqueSection *make_singly_reinforced()
{
    return make_rectangle({{-0.1, -0.2}, {0.1, -0.2}}, 5e-4);
}

XmasqueSection *make_symmetric()
{
    return make_rectangle({{-0.1, -0.2}, {0.1, -0.2}, {0.1, 0.2}, {-0.1, 0.2}}, 5e-4);
}

double utilisation(XmasqueSection *s, const XmasqueStrainPlane &p)
{
    XmasqueUtilisation u;
    EXPECT_EQ(1, Calc_Xmasque_Strain_Utilisation(s, &p, &u));
    return u.utilisation;
}

// Sine of the angle between the forces and F (0: parallel).
double misalignment(const XmasqueForces &f, const XmasqueForces &target)
{
    double ff = 0, tt = 0, ft = 0;
    for (int i = 0; i < 3; i++) {
        ff += f.v[i] * f.v[i];
        tt += target.v[i] * target.v[i];
        ft += f.v[i] * target.v[i];
    }
    return std::sqrt(std::fmax(0.0, 1.0 - ft * ft / (ff * tt)));
}

void expect_no_solve_running()
{
    EXPECT_EQ(nullptr, Get_Xmasque_Iter_State()->section);
    EXPECT_EQ(nullptr, Get_Xmasque_Iter_State()->target);
    EXPECT_EQ(1.0, Get_Xmasque_Target_Utilisation());
}

// Hand calculation with the parabola-rectangle law of EN 1992-1-1 3.1.7 for
// εc2 = 2 ‰ and εcu2 = 3.5 ‰: with r = εc2/εcu the compression block of
// depth x carries α fc b x, α = 1 - r/3 = 17/21, its resultant at β x from
// the compressed edge, β = 1 - (1/2 - r²/12)/(1 - r/3) = 0.416. Under
// N = -200 kN (compression), with the steel yielding:
//   C = As fy - N = 500 + 200 = 700 kN, x = C/(α b fc) = 0.1647 m,
//   εs = εcu (d - x)/x = 6.06 ‰ (between εy = 2.5 and εu = 25: yields),
//   M = C (h/2 - β x) + As fy (d - h/2) = 700 * 0.1815 + 500 * 0.20
//     = 227.0 kNm about the centroid.
// Compression at the top edge z = +0.25 gives My = ∫σ z dA < 0.
TEST(XmqUltimate, MomentCapacityMatchesTheHandCalculation)
{
    const double r = EPS_C2 / EPS_CU;
    const double alpha = 1.0 - r / 3.0, beta = 1.0 - (0.5 - r * r / 12.0) / alpha;
    EXPECT_NEAR(17.0 / 21.0, alpha, 1e-12);
    EXPECT_NEAR(0.416, beta, 1e-3);
    const double b = 0.3, h = 0.5, d = 0.45, as = 10e-4, n_ed = -200.0;
    const double c = as * FY - n_ed;
    const double x = c / (alpha * b * FC);
    const double eps_s = EPS_CU * (d - x) / x;
    ASSERT_GT(eps_s, EPS_Y);
    ASSERT_LT(eps_s, 25.0);
    const double m_rd = c * (h / 2 - beta * x) + as * FY * (d - h / 2);
    EXPECT_NEAR(227.0, m_rd, 0.1);

    XmasqueSection *s = make_singly_reinforced();
    const XmasqueForces f = {{n_ed, -m_rd, 0.0, 0.0}};
    XmasqueStrainResult res = {};
    ASSERT_NE(0, Calc_Xmasque_Ultimate_State(s, &f, 1.0, &CTL, &res, 0));
    EXPECT_EQ(XMASQUE_SOLVE_CONVERGED, res.status);
    // (N, M) lies on the interaction curve: λ = 1 within 0.5 %.
    EXPECT_NEAR(1.0, res.load_factor, 0.005);
    EXPECT_NEAR(n_ed, res.forces.v[XMASQUE_F_N] / res.load_factor, 1e-6 * 200);
    EXPECT_NEAR(-m_rd, res.forces.v[XMASQUE_F_MY], 0.005 * m_rd);
    EXPECT_NEAR(0.0, res.forces.v[XMASQUE_F_MZ], 1e-6);
    // The concrete edge at its limit strain, the steel at the hand strain.
    XmasqueExtremeStrains ext;
    ASSERT_EQ(1, Calc_Xmasque_Extreme_Strains(s, &res.plane, &ext));
    EXPECT_NEAR(-EPS_CU, ext.concrete_min, 1e-4);
    EXPECT_NEAR(eps_s, ext.steel_max, 0.005 * eps_s);
    EXPECT_NEAR(1.0, utilisation(s, res.plane), 1e-6);
    expect_no_solve_running();
    Free_Xmasque_Section(s);
}

// Under pure compression the capacity is Ac fc plus the steel at εc2 (its
// stress Es εc2 = 400 N/mm², below the yield strength).
TEST(XmqUltimate, PureCompressionIsTheSumOfConcreteAndSteel)
{
    XmasqueSection *s = make_symmetric();
    const double n_rd = 0.3 * 0.5 * FC + 4 * 5e-4 * FY * EPS_C2 / EPS_Y;
    EXPECT_NEAR(3425.0, n_rd, 1e-9);
    const XmasqueForces f = {{-1.0, 0.0, 0.0, 0.0}};
    XmasqueStrainResult res = {};
    ASSERT_NE(0, Calc_Xmasque_Ultimate_State(s, &f, 1.0, &CTL, &res, 0));
    EXPECT_NEAR(n_rd, res.load_factor, 1e-5 * n_rd);
    EXPECT_NEAR(-n_rd, res.forces.v[XMASQUE_F_N], 1e-5 * n_rd);
    EXPECT_NEAR(0.0, res.plane.v[XMASQUE_POLAR_KAPPA], 1e-4);
    EXPECT_NEAR(-EPS_C2, res.plane.v[XMASQUE_POLAR_EPS0], 1e-5);
    Free_Xmasque_Section(s);
}

// A tiny and a large force vector of one direction give the same plane: the
// tiny one is scaled up for the solves and its load factor refers to it.
TEST(XmqUltimate, LoadLevelDoesNotChangeThePlane)
{
    XmasqueSection *s = make_singly_reinforced();
    const XmasqueForces base = {{-200.0, -150.0, 20.0, 0.0}};
    XmasqueStrainResult ref = {};
    ASSERT_NE(0, Calc_Xmasque_Ultimate_State(s, &base, 1.0, &CTL, &ref, 0));
    for (double k : {1e-9, 1e-6, 1e-3, 1e3}) {
        XmasqueForces f = base;
        for (double &v : f.v)
            v *= k;
        XmasqueStrainResult res = {};
        ASSERT_NE(0, Calc_Xmasque_Ultimate_State(s, &f, 1.0, &CTL, &res, 0)) << k;
        EXPECT_NEAR(ref.load_factor, res.load_factor * k, 1e-5 * ref.load_factor) << k;
        for (int i = 0; i < 3; i++)
            EXPECT_NEAR(ref.plane.v[i], res.plane.v[i], 1e-5 + 1e-5 * std::fabs(ref.plane.v[i])) << k << " " << i;
        for (int i = 0; i < 3; i++)
            EXPECT_NEAR(ref.forces.v[i], res.forces.v[i], 1e-5 * 300) << k << " " << i;
    }
    Free_Xmasque_Section(s);
}

// Directions all round: the plane has the target utilisation, its forces
// point along F, the angle lies in 0 .. 2π, and the iteration state is free.
TEST(XmqUltimate, DirectionsAllRoundAndTargetUtilisation)
{
    XmasqueSection *s = make_symmetric();
    const XmasqueForces dirs[] = {{{-500, 100, 0, 0}},  {{-500, -100, 40, 0}}, {{100, 30, -10, 0}},    {{0, 0, 80, 0}},
                                  {{-2000, 0, -50, 0}}, {{300, 0, 0, 0}},      {{-100, -200, -150, 0}}};
    for (double ut : {1.0, 0.5}) {
        for (const XmasqueForces &f : dirs) {
            XmasqueStrainResult res = {};
            ASSERT_NE(0, Calc_Xmasque_Ultimate_State_Weighted(s, &f, 1.0, &CTL, &res, 0, ut));
            EXPECT_GT(res.load_factor, 0.0);
            EXPECT_NEAR(ut, utilisation(s, res.plane), 1e-5);
            EXPECT_LT(misalignment(res.forces, f), 1e-5);
            EXPECT_GE(res.plane.v[0], 0.0);
            EXPECT_LT(res.plane.v[0], TWO_PI);
            expect_no_solve_running();
        }
    }
    // With ut = 0.5 the section carries less than at its limit strains.
    const XmasqueForces f = dirs[0];
    XmasqueStrainResult full = {}, half = {};
    ASSERT_NE(0, Calc_Xmasque_Ultimate_State(s, &f, 1.0, &CTL, &full, 0));
    ASSERT_NE(0, Calc_Xmasque_Ultimate_State_Weighted(s, &f, 1.0, &CTL, &half, 0, 0.5));
    EXPECT_LT(half.load_factor, full.load_factor);
    Free_Xmasque_Section(s);
}

// Refused input: no section, no direction, nothing finite; no solve is left
// running, so a following equilibrium solve works.
TEST(XmqUltimate, RefusedInputAndTheStateIsFreeAfterwards)
{
    XmasqueSection *s = make_symmetric();
    XmasqueStrainResult res = {};
    const XmasqueForces zero = {{0, 0, 0, 0}}, nan = {{NAN, 1, 0, 0}}, f = {{-100, 10, 0, 0}};
    EXPECT_EQ(0, Calc_Xmasque_Ultimate_State(nullptr, &f, 1.0, &CTL, &res, 0));
    EXPECT_EQ(0, Calc_Xmasque_Ultimate_State(s, nullptr, 1.0, &CTL, &res, 0));
    EXPECT_EQ(0, Calc_Xmasque_Ultimate_State(s, &f, 1.0, &CTL, nullptr, 0));
    EXPECT_EQ(0, Calc_Xmasque_Ultimate_State(s, &zero, 1.0, &CTL, &res, 0));
    EXPECT_EQ(-1.0, res.load_factor);
    EXPECT_EQ(0, Calc_Xmasque_Ultimate_State(s, &nan, 1.0, &CTL, &res, 0));
    EXPECT_EQ(0, Calc_Xmasque_Ultimate_State_Weighted(s, &f, 1.0, &CTL, &res, 0, 0.0));
    EXPECT_EQ(0, Calc_Xmasque_Ultimate_State(s, &f, NAN, &CTL, &res, 0));

    // A solve that fails (one iteration allowed) leaves no section behind.
    const XmasqueIterCtl one = {1e-12, 1};
    EXPECT_EQ(0, Solve_Xmasque_Ultimate_Plane(s, &f, &one, 1.0, 0.0, 0.0, &res, 0, 1.0));
    expect_no_solve_running();
    XmasqueLimitResult lr = {};
    EXPECT_EQ(0, Search_Xmasque_Limit_Plane(s, &f, &one, 1.0, 0.0, 0.0, &lr, 0));
    expect_no_solve_running();
    XmasqueStrainSolution sol = {};
    EXPECT_EQ(1, Solve_Xmasque_Equilibrium_Plane(s, &f, &CTL, 1.0, &sol, 0));
    Free_Xmasque_Section(s);
}

// Flags 2: one direct solve, whose load factor (times the pre-scaling) comes
// back whatever its outcome.
TEST(XmqUltimate, DirectOnlyMakesOneSolve)
{
    XmasqueSection *s = make_symmetric();
    const XmasqueForces f = {{-500, 100, 0, 0}};
    XmasqueStrainResult direct = {}, res = {};
    ASSERT_EQ(1, Solve_Xmasque_Ultimate_Plane(s, &f, &CTL, 1.0, 0.0, 0.0, &direct, 0, 1.0));
    ASSERT_NE(0, Calc_Xmasque_Ultimate_State(s, &f, 1.0, &CTL, &res, XMASQUE_ULT_DIRECT_ONLY));
    EXPECT_NEAR(direct.load_factor, res.load_factor, 1e-6 * direct.load_factor);

    const XmasqueIterCtl two = {1e-12, 2};
    XmasqueStrainResult one_solve = {}, failed = {};
    (void)Solve_Xmasque_Ultimate_Plane(s, &f, &two, 1.0, 0.0, 0.0, &one_solve, 0, 1.0); // fails: 2 iterations
    EXPECT_EQ(0, Calc_Xmasque_Ultimate_State(s, &f, 1.0, &two, &failed, XMASQUE_ULT_DIRECT_ONLY));
    EXPECT_NE(XMASQUE_SOLVE_CONVERGED, failed.status);
    EXPECT_EQ(one_solve.iterations, failed.iterations);
    Free_Xmasque_Section(s);
}

// The limit-plane search finds the limit plane along F, from its estimate
// or from a given start (flags 1); its angle lies in 0 .. 2π, and its load
// factor is that of the ultimate state.
TEST(XmqUltimate, LimitPlaneSearchAgreesWithTheUltimateState)
{
    XmasqueSection *s = make_symmetric();
    struct Case {
        XmasqueForces f;
        int flags;
        XmasqueLimitPoint start;
    } cases[] = {
        {{{-500, 100, 0, 0}}, 0, {0, 0}},
        {{{-500, 100, -30, 0}}, 1, {0.5, 4.0}},
        {{{-500, 100, -30, 0}}, 1, {6.0, 7.0}},
        {{{-300, -100, -30, 0}}, 1, {4.0, 7.0}},
    };
    for (const Case &c : cases) {
        XmasqueLimitResult lr = {};
        lr.point = c.start;
        ASSERT_EQ(1, Calc_Xmasque_Limit_State(s, &c.f, 1.0, &CTL, &lr, c.flags));
        EXPECT_EQ(XMASQUE_SOLVE_CONVERGED, lr.status);
        EXPECT_GE(lr.point.angle, 0.0);
        EXPECT_LT(lr.point.angle, TWO_PI);
        EXPECT_LT(misalignment(lr.forces, c.f), 1e-5);
        XmasqueStrainResult res = {};
        ASSERT_NE(0, Calc_Xmasque_Ultimate_State(s, &c.f, 1.0, &CTL, &res, 0));
        EXPECT_NEAR(res.load_factor, lr.load_factor, 1e-4 * res.load_factor);
        expect_no_solve_running();
    }
    Free_Xmasque_Section(s);
}

// A steel rectangle 100 x 200 (y -50 ... 50, z -100 ... 100) of an
// elastic-plastic law: f_y 235, E 210000, limit strain 25 per mille.
XmasqueSection *make_steel_rectangle()
{
    XmasqueSection *s = Create_Xmasque_Section(1, 0);
    XmasqueLawParams p = {};
    p.v[XMASQUE_P_BETA_D] = 235.0;
    p.v[XMASQUE_P_BETA_Z] = 235.0;
    p.v[XMASQUE_P_EPS_Z] = 20.0;
    p.v[XMASQUE_P_EPS_U] = 25.0;
    p.v[XMASQUE_P_STEIGUNG] = 210000.0;
    XmasqueLaw *law = Create_Xmasque_Law(1, 2u | (5u << XMASQUE_LAW_FKT_SHIFT), "S235", &p);
    EXPECT_NE(nullptr, law);
    EXPECT_EQ(1, Add_Xmasque_Law(s, law));
    xmqfix::add_polygon(s, 1, law, {{-50, -100}, {50, -100}, {50, 100}, {-50, 100}});
    return s;
}

// Without a concrete-like law the limit planes run from uniform compression
// at the steel's compression limit (domain 0) to uniform tension (33), so
// that the solves find the plastic capacity 100 * 200 * 235 = 4.7e6 in either
// direction, and a solve left standing on forces against F says so.
TEST(XmqUltimate, SteelSectionFindsItsCapacityInBothDirections)
{
    XmasqueSection *s = make_steel_rectangle();
    ASSERT_EQ(1, Update_Xmasque_Section(s, 0));
    EXPECT_EQ(-25.0, s->limits.concrete_peak);
    const double n_pl = 100.0 * 200.0 * 235.0;
    // Bending about y at 25 per mille on the edges: the elastic core reaches
    // c = 100 * (235 / 210000) / 25 from the axis, M = f_y b (h²/4 - c²/3).
    const double c = 100.0 * (235.0 / 210000.0) / 25.0;
    const double m_u = 235.0 * 100.0 * (200.0 * 200.0 / 4.0 - c * c / 3.0);
    struct Case {
        const char *what;
        XmasqueForces f;
        double lambda;
    };
    const Case cases[] = {
        {"tension", {{1.0, 0, 0, 0}}, n_pl},
        {"compression", {{-1.0, 0, 0, 0}}, n_pl},
        {"bending", {{0, 1.0, 0, 0}}, m_u},
        {"bending the other way", {{0, -1.0, 0, 0}}, m_u},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        XmasqueStrainResult res = {};
        ASSERT_EQ(1, Calc_Xmasque_Ultimate_State(s, &k.f, 1.0, &CTL, &res, 0));
        EXPECT_EQ(XMASQUE_SOLVE_CONVERGED, res.status);
        EXPECT_NEAR(k.lambda, res.load_factor, 1e-4 * k.lambda);
        EXPECT_LE(res.iterations, 20);
        XmasqueStrainResult direct = {};
        ASSERT_EQ(1, Solve_Xmasque_Ultimate_Plane(s, &k.f, &CTL, 1.0, 0.0, 0.0, &direct, 0, 1.0));
        EXPECT_NEAR(k.lambda, direct.load_factor, 1e-4 * k.lambda);
        XmasqueLimitResult lr = {};
        ASSERT_EQ(1, Search_Xmasque_Limit_Plane(s, &k.f, &CTL, 1.0, 0.0, 0.0, &lr, 0));
        EXPECT_NEAR(k.lambda, lr.load_factor, 1e-4 * k.lambda);
        expect_no_solve_running();
    }

    // Started on uniform compression under tension: the forces lie along
    // the line of F at once, but point against it.
    const XmasqueForces tension = {{1.0, 0, 0, 0}};
    XmasqueLimitResult lr = {};
    lr.point = XmasqueLimitPoint{0.0, 0.0};
    EXPECT_EQ(0, Search_Xmasque_Limit_Plane(s, &tension, &CTL, 1.0, 0.0, 0.0, &lr, 1));
    EXPECT_EQ(XMASQUE_SOLVE_AGAINST_F, lr.status);
    EXPECT_NEAR(-n_pl, lr.load_factor, 1e-6 * n_pl);
    XmasqueStrainResult res = {};
    res.plane = XmasqueStrainPlane{{0.0, -25.0, 0.0, 0.0}};
    EXPECT_EQ(0, Solve_Xmasque_Ultimate_Plane(s, &tension, &CTL, 1.0, 0.0, 0.0, &res, 1, 1.0));
    EXPECT_EQ(XMASQUE_SOLVE_AGAINST_F, res.status);
    EXPECT_LT(res.load_factor, 0.0);
    expect_no_solve_running();
    Free_Xmasque_Section(s);
}

// A section whose forces cannot be integrated (a law table that cannot be
// built): the solves end with status 6 and report failure, never success.
TEST(XmqUltimate, IntegrationFailureIsAFailure)
{
    XmasqueSection *s = make_symmetric();
    XmasqueLaw *steel = Get_Xmasque_Law(s, 1);
    steel->params.v[XMASQUE_P_EPS_U] = 0.0; // refused by the table builder
    s->flags &= ~XMASQUE_SF_LAWS;
    const XmasqueForces f = {{-500, 100, 0, 0}};
    XmasqueLimitResult lr = {};
    const XmasqueLimitPoint start = {HALF_PI, 10.0};
    lr.point = start;
    EXPECT_EQ(0, Search_Xmasque_Limit_Plane(s, &f, &CTL, 1.0, 0.0, 0.0, &lr, 1));
    EXPECT_EQ(XMASQUE_SOLVE_NOT_INTEGRATED, lr.status);
    XmasqueStrainResult res = {};
    res.plane = XmasqueStrainPlane{{HALF_PI, -1.0, 0.01, 0.0}};
    EXPECT_EQ(0, Solve_Xmasque_Ultimate_Plane(s, &f, &CTL, 1.0, 0.0, 0.0, &res, 1, 1.0));
    EXPECT_EQ(XMASQUE_SOLVE_NOT_INTEGRATED, res.status);
    EXPECT_EQ(0, Calc_Xmasque_Ultimate_State(s, &f, 1.0, &CTL, &res, 0));
    expect_no_solve_running();
    Free_Xmasque_Section(s);
}

// The bracketing of λ with the wide "close" band (|u_t - u| <= 3 u_t) returns
// the plane of the full search: once close, every trial tries the ultimate
// plane solve, and a converged one has the target utilisation along F. A
// tight band closes later; then the bracket may settle on λ (within 1 %)
// with a lower plane short of the target, whose utilisation the result
// tells truthfully.
TEST(XmqUltimate, BracketingWithTheWideBandFindsTheRightPlane)
{
    XmasqueSection *s = make_singly_reinforced();
    const XmasqueForces dirs[] = {{{-200, -227, 0, 0}}, {{-1500, 50, 10, 0}}, {{100, -40, 0, 0}}, {{-10, -100, 30, 0}}};
    for (const XmasqueForces &f : dirs) {
        XmasqueStrainResult full = {};
        ASSERT_NE(0, Calc_Xmasque_Ultimate_State(s, &f, 1.0, &CTL, &full, 0));
        XmasqueStrainResult res = {};
        ASSERT_EQ(1, Bracket_Xmasque_Ultimate_State(s, &f, 1.0, &CTL, 0.0, 0.0, 1.0, 1.0, 3.0, &res));
        EXPECT_EQ(XMASQUE_SOLVE_CONVERGED, res.status);
        EXPECT_NEAR(full.load_factor, res.load_factor, 1e-5 * full.load_factor);
        EXPECT_LT(misalignment(res.forces, f), 1e-5);
        EXPECT_NEAR(1.0, utilisation(s, res.plane), 1e-5);
        for (int i = 0; i < 3; i++)
            EXPECT_NEAR(full.plane.v[i], res.plane.v[i], 1e-4 * (1 + std::fabs(full.plane.v[i]))) << i;

        XmasqueStrainResult tight = {};
        ASSERT_EQ(1, Bracket_Xmasque_Ultimate_State(s, &f, 1.0, &CTL, 0.0, 0.0, 1.0, 1.0, 0.05, &tight));
        EXPECT_NEAR(full.load_factor, tight.load_factor, 0.01 * full.load_factor);
        EXPECT_NEAR(utilisation(s, tight.plane), tight.utilisation, 1e-5);
        expect_no_solve_running();
    }
    // No trial ever reaches equilibrium (one iteration each): failure.
    const XmasqueIterCtl one = {1e-12, 1};
    XmasqueStrainResult res = {};
    EXPECT_EQ(0, Bracket_Xmasque_Ultimate_State(s, &dirs[0], 1.0, &one, 0.0, 0.0, 1.0, 1.0, 3.0, &res));
    Free_Xmasque_Section(s);
}

// The estimate of the limit point: pure axial forces give the domains 20
// (tension) and 1 (compression); a zero vector the middle 16 at angle 0.
TEST(XmqUltimate, EstimatedLimitPoint)
{
    XmasqueSection *s = make_symmetric();
    struct Case {
        XmasqueForces f;
        double t;
    } cases[] = {{{{100, 0, 0, 0}}, 20.0}, {{{-100, 0, 0, 0}}, 1.0}, {{{0, 0, 0, 0}}, 16.0}};
    for (const Case &c : cases) {
        XmasqueLimitPoint p = {-1, -1};
        ASSERT_EQ(1, Estimate_Xmasque_Limit_Point(s, &c.f, &p, 1.0, 0.0, 0.0));
        EXPECT_EQ(c.t, p.domain);
        EXPECT_EQ(0.0, p.angle);
    }
    XmasqueLimitPoint p;
    const XmasqueForces f = {{0, 0, 0, 0}};
    EXPECT_EQ(0, Estimate_Xmasque_Limit_Point(nullptr, &f, &p, 1.0, 0.0, 0.0));
    EXPECT_EQ(0, Estimate_Xmasque_Limit_Point(s, &f, nullptr, 1.0, 0.0, 0.0));
    // Pure bending about y with compression at the top: the estimate points
    // the strain gradient down (angle 3π/2) and its forces agree with F.
    const XmasqueForces m = {{0, -100, 0, 0}};
    ASSERT_EQ(1, Estimate_Xmasque_Limit_Point(s, &m, &p, 1.0, 0.0, 0.0));
    EXPECT_NEAR(-HALF_PI, std::remainder(p.angle, TWO_PI), 1e-9);
    Free_Xmasque_Section(s);
}

// The direction basis is orthonormal with e0 along the target; a zero
// target gives e0 = (1, 0, 0, 0). The axis best aligned with e0 is left out.
TEST(XmqUltimate, DirectionBasis)
{
    const double targets[][4] = {{3, 4, 0, 0}, {0, 0, 0, 0}, {1, -2, 2, 0.5}, {0, 0, 0, -7}};
    const int left_out[] = {2, 1, 3, 4};
    for (int t = 0; t < 4; t++) {
        EXPECT_EQ(left_out[t], Calc_Xmasque_Direction_Basis(targets[t]));
        const double l = std::sqrt(targets[t][0] * targets[t][0] + targets[t][1] * targets[t][1] +
                                   targets[t][2] * targets[t][2] + targets[t][3] * targets[t][3]);
        for (int i = 0; i < 4; i++) {
            const double want = l > 0 ? targets[t][i] / l : (i == 0 ? 1.0 : 0.0);
            EXPECT_NEAR(want, Get_Xmasque_Direction_Basis(0)[i], 1e-15);
        }
        for (int a = 0; a < 4; a++)
            for (int b = 0; b < 4; b++) {
                double d = 0;
                for (int i = 0; i < 4; i++)
                    d += Get_Xmasque_Direction_Basis(a)[i] * Get_Xmasque_Direction_Basis(b)[i];
                EXPECT_NEAR(a == b ? 1.0 : 0.0, d, 1e-14) << t << " " << a << " " << b;
            }
    }
    EXPECT_EQ(nullptr, Get_Xmasque_Direction_Basis(4));
}

// The step hook of the limit search bounds the domain step near the ends
// (at t = 1 by 0.5) and the angle step by 0.35 rad.
TEST(XmqUltimate, LimitSearchStepHook)
{
    struct Case {
        double t, dt, da, want_dt, want_da;
    } cases[] = {
        {1.0, 5.0, 0.0, 0.5, 0.0},   {10.0, 5.0, 0.0, 2.0, 0.0}, {32.0, -4.0, 0.0, -0.5, 0.0},
        {10.0, 0.0, 1.0, 0.0, 0.35}, {10.0, 1.0, 0.1, 1.0, 0.1},
    };
    for (const Case &c : cases) {
        int n = 2, ld = 2, iflag = 3;
        double x[2] = {c.t, 0.3}, d[2] = {c.dt, c.da}, fjac[4] = {};
        Calc_Xmasque_Limit_Residual(&n, x, d, fjac, &ld, &iflag);
        EXPECT_NEAR(c.want_dt, d[0], 1e-12) << c.t << " " << c.dt;
        EXPECT_NEAR(c.want_da, d[1], 1e-12) << c.t << " " << c.da;
    }
}

// ---- strain state with restarts

TEST(XmqStrainState, DirectSolveNeedsNoUltimateSearch)
{
    XmasqueSection *s = make_symmetric();
    const XmasqueForces f = {{-500, 50, 10, 0}};
    XmasqueStrainSolution direct = {}, sol = {};
    ASSERT_EQ(1, Solve_Xmasque_Equilibrium_Plane(s, &f, &CTL, 1.0, &direct, 0));
    ASSERT_EQ(1, Calc_Xmasque_Strain_State(s, &f, 1.0, &CTL, &sol, 0));
    EXPECT_EQ(direct.iterations, sol.iterations);
    EXPECT_EQ(0, Calc_Xmasque_Strain_State(nullptr, &f, 1.0, &CTL, &sol, 0));
    EXPECT_EQ(0, Calc_Xmasque_Strain_State(s, nullptr, 1.0, &CTL, &sol, 0));
    EXPECT_EQ(0, Calc_Xmasque_Strain_State(s, &f, 1.0, &CTL, nullptr, 0));
    Free_Xmasque_Section(s);
}

// Forces close to the capacity: the plane found is in equilibrium with them,
// and the pre-strain factor is 1 again. At 99 % of the capacity in the
// tension direction the direct solve stalls, and the restarts from the
// ultimate plane find the plane.
TEST(XmqStrainState, NearTheCapacityTheRestartsFindEquilibrium)
{
    XmasqueSection *s = make_singly_reinforced();
    struct Case {
        XmasqueForces dir;
        double k;
        bool direct_fails;
    } cases[] = {{{{-200, -227, 0, 0}}, 0.995, false},
                 {{{-1500, 60, 20, 0}}, 0.995, false},
                 {{{150, -30, 5, 0}}, 0.99, true}};
    for (const Case &c : cases) {
        XmasqueStrainResult ult = {};
        ASSERT_NE(0, Calc_Xmasque_Ultimate_State(s, &c.dir, 1.0, &CTL, &ult, 0));
        XmasqueForces f = c.dir;
        for (double &v : f.v)
            v *= c.k * ult.load_factor;
        XmasqueStrainSolution direct = {}, sol = {};
        ASSERT_EQ(c.direct_fails ? 0 : 1, Solve_Xmasque_Equilibrium_Plane(s, &f, &CTL, 1.0, &direct, 0));
        ASSERT_EQ(1, Calc_Xmasque_Strain_State(s, &f, 1.0, &CTL, &sol, 0));
        if (c.direct_fails) {
            EXPECT_GT(sol.iterations, direct.iterations);
            // Without restarts the solve fails as the direct one does.
            XmasqueStrainSolution plain = {};
            EXPECT_EQ(0, Calc_Xmasque_Strain_State(s, &f, 1.0, &CTL, &plain, XMASQUE_STATE_NO_RESTARTS));
        }
        XmasqueForces got;
        ASSERT_EQ(1, Calc_Xmasque_Section_Forces(s, &sol.plane, 1.0, &got));
        for (int i = 0; i < 3; i++)
            EXPECT_NEAR(f.v[i], got.v[i], 1e-3 * (1 + std::fabs(f.v[i])));
        EXPECT_EQ(1.0, Get_Xmasque_Prestrain_Factor());
        expect_no_solve_running();
    }
    Free_Xmasque_Section(s);
}

// With pre-strained steel the restarts run with the pre-strains scaled down;
// the plane handed out is in equilibrium with the laws' own pre-strains.
TEST(XmqStrainState, RestartsEndInEquilibriumWithThePrestrains)
{
    XmasqueSection *s = make_singly_reinforced();
    XmasqueLaw *steel = Get_Xmasque_Law(s, 1);
    XmasqueLawParams p = steel->params;
    p.v[XMASQUE_P_EPS_V] = -1.0;
    ASSERT_EQ(1, Set_Xmasque_Law_Params(s, steel, &p));
    const XmasqueForces dir = {{0, -100, 0, 0}};
    XmasqueStrainResult ult = {};
    ASSERT_NE(0, Calc_Xmasque_Ultimate_State(s, &dir, 1.0, &CTL, &ult, 0));
    XmasqueForces f = dir;
    for (double &v : f.v)
        v *= 0.97 * ult.load_factor;
    XmasqueStrainSolution direct = {}, sol = {};
    ASSERT_EQ(0, Solve_Xmasque_Equilibrium_Plane(s, &f, &CTL, 1.0, &direct, 0)); // the restarts are needed
    ASSERT_EQ(1, Calc_Xmasque_Strain_State(s, &f, 1.0, &CTL, &sol, 0));
    XmasqueForces got;
    ASSERT_EQ(1, Calc_Xmasque_Section_Forces(s, &sol.plane, 1.0, &got));
    for (int i = 0; i < 3; i++)
        EXPECT_NEAR(f.v[i], got.v[i], 1e-3 * (1 + std::fabs(f.v[i]))) << i;
    EXPECT_EQ(1.0, Get_Xmasque_Prestrain_Factor());
    Free_Xmasque_Section(s);
}

// A force the section cannot carry in any amount (tension on plain
// concrete) finds no plane.
TEST(XmqStrainState, ForcesBeyondTheSectionFail)
{
    XmasqueSection *s = Create_Xmasque_Section(1, 0);
    XmasqueLaw *concrete = xmqfix::add_builtin_copy(s, "B25");
    xmqfix::add_polygon(s, 1, concrete, {{-0.15, -0.25}, {0.15, -0.25}, {0.15, 0.25}, {-0.15, 0.25}});
    const XmasqueForces f = {{500, 0, 0, 0}};
    XmasqueStrainSolution sol = {};
    EXPECT_EQ(0, Calc_Xmasque_Strain_State(s, &f, 1.0, &CTL, &sol, 0));
    EXPECT_NE(XMASQUE_SOLVE_CONVERGED, sol.status);
    EXPECT_EQ(1.0, Get_Xmasque_Prestrain_Factor());
    expect_no_solve_running();
    Free_Xmasque_Section(s);
}

TEST(XmqStrainState, DIN1045SafetyFactor)
{
    struct Case {
        double eps_s, gamma;
    } cases[] = {{0.0, 2.1}, {1.5, 1.925}, {-0.1, 2.1}, {5.0, 1.75}, {3.0, 1.75}, {2.9, 2.1 - 2.9 * 7 / 60.0}};
    for (const Case &c : cases)
        EXPECT_NEAR(c.gamma, Calc_Xmasque_DIN1045_Gamma(c.eps_s), 1e-12) << c.eps_s;

    // From a plane: uniform strain 1.5 ‰ in the steel.
    XmasqueSection *s = make_symmetric();
    const XmasqueStrainPlane plane = {{0.0, 1.5, 0.0, 0.0}};
    double g = 0;
    XmasqueExtremeStrains ext;
    EXPECT_EQ(1, Calc_Xmasque_DIN1045_Safety_Factor(s, &plane, 0.0, &g, &ext));
    EXPECT_NEAR(1.925, g, 1e-12);
    EXPECT_EQ(1.5, ext.steel_max);
    // A positive given factor comes back unchanged; without a section too.
    EXPECT_EQ(1, Calc_Xmasque_DIN1045_Safety_Factor(s, &plane, 1.75, &g, nullptr));
    EXPECT_EQ(1.75, g);
    EXPECT_EQ(0, Calc_Xmasque_DIN1045_Safety_Factor(nullptr, &plane, 1.6, &g, nullptr));
    EXPECT_EQ(1.6, g);
    Free_Xmasque_Section(s);

    // Plain concrete stretched by 1.5 ‰: no steel strain, γ = 2.1.
    s = Create_Xmasque_Section(1, 0);
    XmasqueLaw *concrete = xmqfix::add_builtin_copy(s, "B25");
    xmqfix::add_polygon(s, 1, concrete, {{-0.15, -0.25}, {0.15, -0.25}, {0.15, 0.25}, {-0.15, 0.25}});
    EXPECT_EQ(1, Calc_Xmasque_DIN1045_Safety_Factor(s, &plane, 0.0, &g, nullptr));
    EXPECT_EQ(2.1, g);
    Free_Xmasque_Section(s);
}

} // namespace

} } // namespace xmqult_test
