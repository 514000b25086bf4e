// Stress points of a thin-walled section: coefficients against the closed
// forms of a rectangle, reference points, flags and the combination.
#include <gtest/gtest.h>

#include <cmath>

#include "dwqbfix.h"
#include "kvixextr/dwqb/dwqbpnt.h"
#include "kvixextr/dwqb/dwqbres.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dwqbpnt_test { namespace {

using namespace dwqbfix;

namespace {

const double B = 2.0, H = 10.0; // a solid rectangle b × h: one plate along z

void build_rectangle(void)
{
    DWQB_Force_Outline = 1;
    build_centred_plate(B, H);
    ASSERT_EQ(Update_DWQB_Results(), 0);
}

TEST(DwqbStressPoint, RectangleCornerAndEccentricLoad)
{
    build_rectangle();
    const double A = B * H, Iy = B * H * H * H / 12, Iz = H * B * B * B / 12;
    DwqbStressPoint p;
    ASSERT_EQ(1, Calc_DWQB_Point_Stress_Coefficients(1, B / 2, H / 2, 0, DWQB_REF_CENTROID, 0, 0, DWQB_ANGLE_Y, 0,
                                                     DWQB_REF_SHEAR_CENTRE, 0, 0, &p));
    EXPECT_NEAR(1 / A, p.c[DWQB_C_N], 1e-12);
    EXPECT_NEAR((H / 2) / Iy, p.c[DWQB_C_MY], 1e-9);
    EXPECT_NEAR(-(B / 2) / Iz, p.c[DWQB_C_MZ], 1e-9);
    EXPECT_NEAR(1.0, p.xi, 1e-9);
    EXPECT_NEAR(1.0, std::fabs(p.side), 1e-9);
    EXPECT_NEAR(B, p.t, 1e-12);
    EXPECT_NEAR(1 / B, p.inv_t, 1e-12);

    // N at (0, e): σ = N/A − N e z / I_y.
    const double e = 3.0, z = H / 2;
    double c[3];
    ASSERT_EQ(1, Calc_DWQB_Normal_Stress_Coefficients(0, z, DWQB_REF_SECTION, 0, e, DWQB_ANGLE_Y, 0, c));
    EXPECT_NEAR(1 / A - e * z / Iy, c[0], 1e-12);
    // Moment axes turned by 90°: M_y then acts as M_z did.
    ASSERT_EQ(1, Calc_DWQB_Normal_Stress_Coefficients(B / 2, H / 2, DWQB_REF_CENTROID, 0, 0, DWQB_ANGLE_Y, HALF_PI, c));
    EXPECT_NEAR(-(B / 2) / Iz, c[1], 1e-9);
    EXPECT_NEAR(-(H / 2) / Iy, c[2], 1e-9);
    EXPECT_EQ(0, Calc_DWQB_Normal_Stress_Coefficients(0, 0, 0, 0, 0, 0, 0, nullptr));
}

// Shear: 1.5 V/A at the centre of a rectangle; the open-section torsional
// stress changes its sign across the wall and vanishes on the centre line.
TEST(DwqbStressPoint, ShearAndTorsionOfARectangle)
{
    build_rectangle();
    DwqbStressPoint c, f1, f2;
    ASSERT_EQ(1, Calc_DWQB_Point_Stress_Coefficients(1, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, &c));
    EXPECT_NEAR(1.5 / (B * H), std::fabs(c.c[DWQB_C_VZ]), 1e-3 / (B * H));
    EXPECT_NEAR(0.0, c.c[DWQB_C_VY], 1e-12);
    EXPECT_NEAR(0.0, c.c[DWQB_C_TT], 1e-12);
    ASSERT_EQ(1, Calc_DWQB_Point_Stress_Coefficients(1, B / 2, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, &f1));
    ASSERT_EQ(1, Calc_DWQB_Point_Stress_Coefficients(1, -B / 2, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, &f2));
    const double IT = DWQB_Values.v[SV_IT];
    ASSERT_GT(IT, 0.0);
    EXPECT_NEAR(B / IT, std::fabs(f1.c[DWQB_C_TT]), 1e-9);
    EXPECT_NEAR(-f1.c[DWQB_C_TT], f2.c[DWQB_C_TT], 1e-12);
    // A point beyond the face is clamped onto it.
    DwqbStressPoint out;
    ASSERT_EQ(1, Calc_DWQB_Point_Stress_Coefficients(1, 1.7 * B / 2, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, &out));
    EXPECT_EQ(f1.side, out.side);
    EXPECT_EQ(1.0, std::fabs(out.side));
}

TEST(DwqbStressPoint, FlagsMissingLinesAndCombination)
{
    build_rectangle();
    DwqbStressPoint p;
    ASSERT_EQ(1, Calc_DWQB_Point_Stress_Coefficients(1, B / 2, H / 2, 7, 1, 0, 0, 0, 0, 2, 0, 0, &p));
    for (double v : p.c) EXPECT_EQ(0.0, v);
    const SectionForces f = {10, 20, 30, 40, 50, 60, 70, 80};
    double s[3];
    ASSERT_EQ(1, Calc_DWQB_Point_Stresses(&p, &f, s));
    EXPECT_EQ(0.0, s[0]);
    EXPECT_EQ(0.0, s[2]);
    // A missing line: refused unless shear and warping are both off.
    EXPECT_EQ(0, Calc_DWQB_Point_Stress_Coefficients(9, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, &p));
    EXPECT_EQ(1, Calc_DWQB_Point_Stress_Coefficients(9, 0, 0, 6, 1, 0, 0, 0, 0, 2, 0, 0, &p));
    EXPECT_EQ(0.0, p.c[DWQB_C_N]); // no line, no normal stresses either
    EXPECT_EQ(0, Calc_DWQB_Point_Stress_Coefficients(1, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, nullptr));

    // σ = Σ c·F for every flag state; σ_v of pure τ = 1 is √3.
    DwqbStressPoint q = {};
    for (int k = 0; k < DWQB_C_COUNT; k++) q.c[k] = k + 1;
    const struct {
        int flags;
        double sigma, tau;
    } cases[] = {{0, 1 * 10 + 2 * 20 + 3 * 30 + 7 * 70, 4 * 40 + 5 * 50 + 6 * 60 + 8 * 80},
                 {DWQB_SP_NO_NORMAL, 7 * 70, 4 * 40 + 5 * 50 + 6 * 60 + 8 * 80},
                 {DWQB_SP_NO_SHEAR, 1 * 10 + 2 * 20 + 3 * 30 + 7 * 70, 8 * 80},
                 {DWQB_SP_NO_WARPING, 1 * 10 + 2 * 20 + 3 * 30, 4 * 40 + 5 * 50 + 6 * 60},
                 {7, 0, 0}};
    for (const auto &c : cases) {
        q.flags = c.flags;
        ASSERT_EQ(1, Calc_DWQB_Point_Stresses(&q, &f, s));
        EXPECT_DOUBLE_EQ(c.sigma, s[0]) << c.flags;
        EXPECT_DOUBLE_EQ(c.tau, s[1]) << c.flags;
        EXPECT_DOUBLE_EQ(std::sqrt(c.sigma * c.sigma + 3 * c.tau * c.tau), s[2]) << c.flags;
    }
    q = DwqbStressPoint{};
    q.c[DWQB_C_VY] = 1.0;
    const SectionForces unit_vy = {0, 0, 0, 1, 0, 0, 0, 0};
    ASSERT_EQ(1, Calc_DWQB_Point_Stresses(&q, &unit_vy, s));
    EXPECT_DOUBLE_EQ(std::sqrt(3.0), s[2]);
    s[0] = 5;
    EXPECT_EQ(0, Calc_DWQB_Point_Stresses(nullptr, &f, s));
    EXPECT_EQ(0.0, s[0]);
    EXPECT_EQ(0, Calc_DWQB_Point_Stresses(&q, nullptr, s));
    EXPECT_EQ(0, Calc_DWQB_Point_Stresses(&q, &f, nullptr));
}

TEST(DwqbStressPoint, ReferenceConversions)
{
    build_i(30, 15, 0.71, 1.07, 1.5);
    DWQB_Force_Outline = 1;
    ASSERT_EQ(Update_DWQB_Results(), 0);
    double y, z, a;
    EXPECT_EQ(1, Convert_DWQB_Point_To_Section_Axes(0, 1, 2, &y, &z));
    EXPECT_EQ(1.0, y);
    EXPECT_EQ(2.0, z);
    EXPECT_EQ(1, Convert_DWQB_Point_To_Section_Axes(1, 1, 2, &y, &z));
    EXPECT_NEAR(1.0 + DWQB_Values.v[SV_YS], y, 1e-9);
    EXPECT_NEAR(2.0 + DWQB_Values.v[SV_ZS], z, 1e-9);
    EXPECT_EQ(1, Convert_DWQB_Point_To_Section_Axes(2, 1, 2, &y, &z));
    EXPECT_NEAR(1.0 + DWQB_Values.v[SV_YM], y, 1e-9);
    EXPECT_NEAR(2.0 + DWQB_Values.v[SV_ZM], z, 1e-9);
    EXPECT_EQ(0, Convert_DWQB_Point_To_Section_Axes(3, 1, 2, &y, &z));
    EXPECT_EQ(1.0, y);
    EXPECT_EQ(1, Convert_DWQB_Angle_To_Section_Axes(1, 0.5, &a));
    EXPECT_NEAR(0.5 + DWQB_Values.v[SV_ALPHA], a, 1e-12);
    EXPECT_EQ(0, Convert_DWQB_Angle_To_Section_Axes(2, 0.5, &a));
    EXPECT_EQ(0.5, a);
}

} // namespace

} } // namespace dwqbpnt_test
