// Shear flows for unit shear forces: the six-value shape, equilibrium with
// the unit forces, closed-form flows and shear factors, flows at a point and
// their extremes.
#include <gtest/gtest.h>

#include <cmath>

#include "dwqbfix.h"
#include "kvixextr/dwqb/dwqbshr.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dwqbshr_test { namespace {

using namespace dwqbfix;

namespace {

TEST(DwqbShearValues, SixValuesInterpolateAQuinticExactly)
{
    // p(ξ) = 1 + 2ξ - ξ² + 0.5ξ³ + 3ξ⁴ - ξ⁵ from its ends and its deviations
    // from the straight line at ±0.6 and ±0.2.
    auto p = [](double x) { return 1 + 2 * x - x * x + 0.5 * x * x * x + 3 * x * x * x * x - x * x * x * x * x; };
    const double xs[4] = {-0.6, -0.2, 0.2, 0.6};
    double q[6] = {p(-1), p(1)};
    for (int j = 0; j < 4; j++)
        q[2 + j] = p(xs[j]) - 0.5 * ((1 - xs[j]) * q[0] + (1 + xs[j]) * q[1]);
    for (double x = -1; x <= 1.0001; x += 0.125)
        EXPECT_NEAR(Eval_DWQB_Line_Values(q, x), p(x), 1e-12) << x;
}

TEST(DwqbShearFlows, FlowsCarryTheUnitShearForces)
{
    // Straight lines are exact; the six values of an arc's static moment
    // approximate its trigonometric course.
    struct Case {
        const char *name;
        void (*build)(void);
        double tol;
    } cases[] = {
        {"rolled I", [] { build_i(30, 30, 1.1, 1.9, 2.7); }, 1e-12},
        {"channel", [] { build_channel(20, 8, 0.6, 1.0); }, 1e-12},
        {"box", [] { build_box(16, 10, 0.4); }, 1e-12},
        {"unequal angle (turned principal axes)", build_angle, 1e-12},
        {"tube", [] { build_tube(10, 0.5, 2, 1); }, 1e-5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.build();
        ASSERT_EQ(run_outline_steps(), 0);
        const double *v = section_block();
        EXPECT_NEAR(v[DWQB_RV_F1Y], 1.0, c.tol);
        EXPECT_NEAR(v[DWQB_RV_F2Z], 1.0, c.tol);
        EXPECT_NEAR(v[DWQB_RV_F1Z], 0.0, c.tol);
        EXPECT_NEAR(v[DWQB_RV_F2Y], 0.0, c.tol);
    }
}

TEST(DwqbShearFlows, IFlowVanishesAtFreeEndsAndPeaksAtTheNeutralAxis)
{
    const double h = 30, b = 30, tw = 1.1, tf = 1.9, hm = h - tf;
    build_i(h, b, tw, tf, 2.7);
    ASSERT_EQ(run_outline_steps(), 0);
    double f[5];
    // Line 1 runs from the free flange tip to the web.
    Calc_DWQB_Line_Shear_Flow_At(Find_DWQB_Line(1), 0, -1.0, 0.0, 0, f);
    EXPECT_NEAR(f[1], 0.0, 1e-12);
    Calc_DWQB_Line_Shear_Flow_At(Find_DWQB_Line(4), 0, 1.0, 0.0, 0, f);
    EXPECT_NEAR(f[1], 0.0, 1e-12);
    // Mid-web: q = V S / I_y of the centre-line model.
    const double S = b * tf * hm / 2 + tw * hm * hm / 8, I = 2 * b * tf * hm * hm / 4 + tw * hm * hm * hm / 12;
    Calc_DWQB_Line_Shear_Flow_At(Find_DWQB_Line(5), 0, 0.0, 0.0, 0, f);
    EXPECT_NEAR(std::fabs(f[1]), S / I, 1e-12);
    EXPECT_NEAR(f[0], 0.0, 1e-12); // unit V_y runs through the flanges only
    EXPECT_NEAR(f[4], 1 / tw, 1e-12);
    // With the stress flag: τ = q/t and the fourth value t/I_T.
    double g[5];
    Calc_DWQB_Line_Shear_Flow_At(Find_DWQB_Line(5), 0, 0.0, 0.0, 1, g);
    EXPECT_NEAR(g[1], f[1] / tw, 1e-12);
    EXPECT_NEAR(g[3], tw / torsion_constant(), 1e-15);
    // Turned by 90 degrees the two flows exchange.
    Calc_DWQB_Line_Shear_Flow_At(Find_DWQB_Line(5), 0, 0.0, PI / 2, 0, g);
    EXPECT_NEAR(g[0], f[1], 1e-12);
    EXPECT_NEAR(g[1], -f[0], 1e-12);
}

TEST(DwqbShearFlows, RectangleShearFactorIsSixFifths)
{
    // A single plate strip: A ∫q²/t ds = 6/5 for the shear along it.
    dwqbfix::build_line(2, -3, 2, 9, 0.8);
    ASSERT_EQ(run_outline_steps(), 0);
    EXPECT_NEAR(section_block()[DWQB_RV_K22], 1.2, 1e-12);
    EXPECT_NEAR(section_block()[DWQB_RV_K11], 0.0, 1e-12);
}

TEST(DwqbShearFlows, ExtremesUseElevenPointsByDefault)
{
    build_i(30, 30, 1.1, 1.9, 2.7);
    ASSERT_EQ(run_outline_steps(), 0);
    double lo0[5], hi0[5], lo11[5], hi11[5], lo2[5], hi2[5];
    Calc_DWQB_Shear_Flow_Extremes(2, 0, 0.0, 0, lo0, hi0);
    Calc_DWQB_Shear_Flow_Extremes(2, 11, 0.0, 0, lo11, hi11);
    Calc_DWQB_Shear_Flow_Extremes(2, 2, 0.0, 0, lo2, hi2);
    for (int k = 0; k < 5; k++) {
        EXPECT_EQ(lo0[k], lo11[k]);
        EXPECT_EQ(hi0[k], hi11[k]);
    }
    // The peak of the web lies at its middle, which two points miss.
    EXPECT_LT(hi2[1], hi11[1]);
    EXPECT_EQ(hi11[4], 1 / 1.1);
    EXPECT_EQ(lo11[4], 1 / 1.9);
    Calc_DWQB_Shear_Flow_Extremes(2, 0, 0.0, 0, nullptr, nullptr); // outputs may be absent
}

} // namespace

} } // namespace dwqbshr_test
