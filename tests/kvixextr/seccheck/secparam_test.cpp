// Closed-form section values: the torsion series of a rectangle, solid bars
// and rings, and the thin-walled standard shapes, against hand formulas.
#include "kvixextr/seccheck/secparam.h"

#include "host/consts.h"

#include <gtest/gtest.h>

#include <cmath>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace secparam_test { namespace {

namespace {

TEST(RectTorsion, SeriesValuesAndDegenerateSides)
{
    double it = -1;
    EXPECT_NEAR(Calc_Rect_Torsion_Series(10, 10, &it), 208.17, 0.01);
    EXPECT_NEAR(it, 1405.78, 0.01);
    // A thin strip tends to b³ (a - 0.63 b) / 3.
    (void)Calc_Rect_Torsion_Series(1, 10, &it);
    EXPECT_NEAR(it, 3.1233, 1e-4);
    EXPECT_NEAR(it, (10 - 0.63) / 3.0, 0.003);
    EXPECT_EQ(Calc_Rect_Torsion_Series(0, 10, &it), 0.0);
    EXPECT_EQ(it, 0.0);
}

TEST(ParametricValues, RectangleAndRingsAgainstClosedForms)
{
    const float rect[2] = {4, 10};
    double v[PARAM_VALUE_COUNT];
    EXPECT_EQ(Calc_Parametric_Section_Values(PARAM_SHAPE_RECTANGLE, rect, v, PARAM_VALUE_COUNT), 0);
    EXPECT_DOUBLE_EQ(v[PARAM_A], 40);
    EXPECT_DOUBLE_EQ(v[PARAM_IY], 4 * 1000 / 12.0);
    EXPECT_DOUBLE_EQ(v[PARAM_IZ], 64 * 10 / 12.0);
    EXPECT_DOUBLE_EQ(v[PARAM_WY_U], 4 * 100 / 6.0); // b h² / 6
    EXPECT_DOUBLE_EQ(v[PARAM_WY_V], -4 * 100 / 6.0);
    EXPECT_DOUBLE_EQ(v[PARAM_SHEAR_F], 80 / 3.0);
    EXPECT_DOUBLE_EQ(v[PARAM_G], 10);

    const float solid[2] = {10, 0}, ring[2] = {10, 8};
    EXPECT_EQ(Calc_Parametric_Section_Values(PARAM_SHAPE_CIRCLE, solid, v, PARAM_VALUE_COUNT), 0);
    EXPECT_NEAR(v[PARAM_IY], PI * 1e4 / 64, 1e-9);
    EXPECT_NEAR(v[PARAM_IT], PI * 1e4 / 32, 1e-9);
    EXPECT_DOUBLE_EQ(v[PARAM_SHEAR_E], 0.75 * v[PARAM_A]);
    EXPECT_EQ(Calc_Parametric_Section_Values(PARAM_SHAPE_CIRCLE, ring, v, PARAM_VALUE_COUNT), 0);
    EXPECT_NEAR(v[PARAM_A], PI * (100 - 64) / 4, 1e-9);
    EXPECT_DOUBLE_EQ(v[PARAM_SHEAR_E], 0.5 * v[PARAM_A]);
}

TEST(ParametricValues, CountRuleNeverWritesPastTheValues)
{
    const float rect[2] = {4, 10};
    double v[20];
    for (double &x : v)
        x = 7;
    (void)Calc_Parametric_Section_Values(PARAM_SHAPE_RECTANGLE, rect, v, 3);
    EXPECT_DOUBLE_EQ(v[2], 4 * 100 / 6.0);
    EXPECT_EQ(v[3], 7); // beyond the count: untouched
    (void)Calc_Parametric_Section_Values(PARAM_SHAPE_RECTANGLE, rect, v, 0);
    EXPECT_DOUBLE_EQ(v[0], 40);
    // A count above the 17 values writes the 17 values only.
    (void)Calc_Parametric_Section_Values(PARAM_SHAPE_RECTANGLE, rect, v, 20);
    EXPECT_DOUBLE_EQ(v[PARAM_G], 10);
    EXPECT_EQ(v[17], 7);
    // A section given by A and two moduli (SI units).
    const float given[4] = {0.005f, 0, 3e-4f, 4e-4f};
    (void)Calc_Parametric_Section_Values(7, given, v, 5);
    EXPECT_NEAR(v[0], 50, 1e-4);
    EXPECT_NEAR(v[2], 400, 1e-3);
    EXPECT_NEAR(v[3], 300, 1e-3);
    EXPECT_EQ(v[4], 0);
}

// IPE 300 without its root fillets: h 30, b 15, t_w 0.71, t_f 1.07.
TEST(ClosedForm, ISectionByHand)
{
    const float p[4] = {30, 15, 0.71f, 1.07f};
    double c[CLOSED_FORM_SLOTS];
    ASSERT_EQ(Calc_Shape_Closed_Form_Values(1, p, CLOSED_FORM_VALUES | CLOSED_FORM_TORSION, c), 1);
    EXPECT_EQ(int(c[0]), CLOSED_FORM_VALUES | CLOSED_FORM_TORSION);
    const double h = 30, b = 15, tw = p[2], tf = p[3], hw = h - 2 * tf;
    const double A = 2 * b * tf + tw * hw;
    const double iy = 2 * (b * tf * tf * tf / 12 + b * tf * std::pow(h / 2 - tf / 2, 2)) + tw * hw * hw * hw / 12;
    EXPECT_NEAR(c[CF_A], A, 1e-9);
    EXPECT_NEAR(c[CF_I1], iy, 1e-6);
    EXPECT_NEAR(c[CF_W1_MAX], iy / 15, 1e-6);
    EXPECT_NEAR(c[CF_W1_MIN], -iy / 15, 1e-6);
    EXPECT_NEAR(c[CF_YS], 0, 1e-12);
    EXPECT_EQ(c[CF_ALPHA], 0);
    EXPECT_GT(c[CF_IT], 0);
}

TEST(ClosedForm, HollowTubeAndUnequalFlanges)
{
    const float rhs[4] = {20, 10, 0.5f, 0.5f};
    double c[CLOSED_FORM_SLOTS];
    ASSERT_EQ(Calc_Shape_Closed_Form_Values(4, rhs, CLOSED_FORM_VALUES | CLOSED_FORM_TORSION, c), 1);
    EXPECT_NEAR(c[CF_A], 200 - 9 * 19, 1e-9);
    EXPECT_NEAR(c[CF_I1], (10 * 8000 - 9 * 19 * 19 * 19) / 12.0, 1e-9);
    // Bredt: 4 A_m² t / perimeter of the mid line.
    EXPECT_NEAR(c[CF_IT], 4 * std::pow(9.5 * 19.5, 2) * 0.5 / (2 * (9.5 + 19.5)), 1e-9);
    const float tube[3] = {10, 0, 1};
    ASSERT_EQ(Calc_Shape_Closed_Form_Values(7, tube, 0, c), 1); // always answers
    EXPECT_EQ(c[CF_A], 0);
    ASSERT_EQ(Calc_Shape_Closed_Form_Values(7, tube, CLOSED_FORM_VALUES, c), 1);
    EXPECT_NEAR(c[CF_I1], PI * (1e4 - 4096) / 64, 1e-9);
    // Q22 with equal flanges is the I-section.
    const float q22[6] = {30, 1.07f, 1.07f, 0.71f, 15, 15}, i[4] = {30, 15, 0.71f, 1.07f};
    double ci[CLOSED_FORM_SLOTS];
    ASSERT_EQ(Calc_Shape_Closed_Form_Values(13, q22, CLOSED_FORM_VALUES, c), 1);
    ASSERT_EQ(Calc_Shape_Closed_Form_Values(1, i, CLOSED_FORM_VALUES, ci), 1);
    EXPECT_NEAR(c[CF_A], ci[CF_A], 1e-9);
    EXPECT_NEAR(c[CF_I1], ci[CF_I1], 1e-6);
    EXPECT_NEAR(c[CF_ZS], 0, 1e-12);
}

TEST(ClosedForm, AnglePrincipalAxesAndRefusedKinds)
{
    // Equal angle 10 x 10 x 1: principal axes at 45°, I_1,2 = I_y ± |I_yz|.
    const float p[4] = {10, 10, 1, 1};
    double c[CLOSED_FORM_SLOTS];
    ASSERT_EQ(Calc_Shape_Closed_Form_Values(5, p, CLOSED_FORM_VALUES, c), 1);
    EXPECT_NEAR(std::fabs(c[CF_ALPHA]), PI / 4, 1e-9);
    EXPECT_NEAR(c[CF_A], 19, 1e-12);
    EXPECT_GT(c[CF_I1], c[CF_I2]);
    // A flat "angle" with one leg only: no product moment, alpha stays 0.
    const float leg[4] = {10, 1, 1, 1};
    ASSERT_EQ(Calc_Shape_Closed_Form_Values(5, leg, CLOSED_FORM_VALUES, c), 1);
    EXPECT_EQ(c[CF_ALPHA], 0);
    for (int kind : {0, 8, 9, 10, 11, 12, 14}) {
        c[3] = 5;
        EXPECT_EQ(Calc_Shape_Closed_Form_Values(kind, p, CLOSED_FORM_VALUES, c), 0) << kind;
        EXPECT_EQ(c[3], 0) << kind;
    }
    EXPECT_EQ(Calc_Shape_Closed_Form_Values(1, p, 0, c), 0);
}

} // namespace

} } // namespace secparam_test
