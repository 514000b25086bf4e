// Outline integrals of lines and parts, and the part values with the outline
// extremes.
#include <gtest/gtest.h>

#include <cmath>

#include "dwqbfix.h"
#include "kvixextr/dwqb/dwqbpval.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dwqbintg_test { namespace {

using namespace dwqbfix;

namespace {

const double *line_block(int id)
{
    return Find_DWQB_Line(id)->result->r.v;
}

TEST(DwqbOutlineIntegrals, SinglePlateStrips)
{
    // Constant thickness: area t l, St Venant l t³/3, outline 2 (l + t), all
    // outer; a thickness from 1 to 3 gives the pair (1, 3) and (l/3) 2 (4 + 1).
    struct Case {
        double ta, tb, area, share;
    } cases[] = {{0.5, 0.5, 0.5 * 10, 10 * 0.125 / 3}, {1, 3, 2 * 10, 10 * 10.0 / 3}};
    for (const Case &c : cases) {
        Reset_DWQB_Model();
        Add_DWQB_Node(1, 1, 2);
        Add_DWQB_Node(2, 7, 10); // l = 10
        DwqbLineGeometry g = geometry(c.ta);
        g.t_b = c.tb;
        Add_DWQB_Line(1, 0, 1, 2, &g);
        ASSERT_EQ(run_outline_steps(), 0);
        const double *v = line_block(1);
        EXPECT_NEAR(v[DWQB_RV_REGION], c.area, 1e-12);
        EXPECT_NEAR(v[DWQB_RV_T1], c.share, 1e-12);
        EXPECT_EQ(v[DWQB_RV_T1_CORR], v[DWQB_RV_T1]); // free ends: no corners
        EXPECT_EQ(v[DWQB_RV_TMIN], c.ta);
        EXPECT_EQ(v[DWQB_RV_TMAX], c.tb);
        EXPECT_EQ(v[DWQB_RV_LEN_INNER], 0.0);
        if (c.ta == c.tb) {
            EXPECT_NEAR(v[DWQB_RV_LEN_OUTER], 2 * (10 + 0.5), 1e-12);
        }
        // The section's part values come from the summed block.
        EXPECT_NEAR(Get_DWQB_Section_Part_Values()->v[DWQB_PV_A], c.area, 1e-12);
    }
}

TEST(DwqbOutlineIntegrals, CentreLineThirdMomentsOfAStraightLine)
{
    // ∫y³ t ds and its kin along (1, 2) -> (7, 10) with t = 0.5: y = 1 + 6u,
    // z = 2 + 8u, ds = 10 du.
    dwqbfix::build_line(1, 2, 7, 10, 0.5);
    ASSERT_EQ(run_outline_steps(), 0);
    auto integral = [](int p, int q) {
        double s = 0; // Simpson on a polynomial of degree 3 is exact
        const int n = 64;
        for (int i = 0; i <= n; i++) {
            const double u = double(i) / n, w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
            s += w * std::pow(1 + 6 * u, p) * std::pow(2 + 8 * u, q);
        }
        return s / (3.0 * n) * 10 * 0.5;
    };
    const double *li = line_block(1) + DWQB_RV_LINE;
    EXPECT_NEAR(li[0], 5.0, 1e-12);
    EXPECT_NEAR(li[3], integral(2, 0), 1e-9);
    EXPECT_NEAR(li[4], integral(1, 1), 1e-9);
    const double third[4] = {integral(3, 0), integral(2, 1), integral(1, 2), integral(0, 3)};
    for (int k = 0; k < 4; k++)
        EXPECT_NEAR(li[6 + k], third[k], 1e-6 * third[k]) << k;
}

TEST(DwqbOutlineIntegrals, BoxOutlinesSplitIntoOuterAndInner)
{
    const double b = 12, h = 8, t = 0.5;
    build_box(b, h, t);
    ASSERT_EQ(run_outline_steps(), 0);
    const double *v = section_block();
    EXPECT_NEAR(v[DWQB_RV_LEN_OUTER], 2 * (b + h) + 4 * t, 1e-9);
    EXPECT_NEAR(v[DWQB_RV_LEN_INNER], 2 * (b + h) - 4 * t, 1e-9);
    EXPECT_NEAR(v[DWQB_RV_REGION], (b + t) * (h + t) - (b - t) * (h - t), 1e-9);
}

TEST(DwqbOutlineIntegrals, LinesOfTypeOneKeepAreaButNoOutline)
{
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Node(3, 10, 5);
    Add_DWQB_Line_Const_Thickness(1, 1, 2, 0.4);
    DwqbLineGeometry g = geometry(0.2);
    Add_DWQB_Line(2, 1, 2, 3, &g);
    ASSERT_EQ(run_outline_steps(), 0);
    const double *v = line_block(2);
    EXPECT_NEAR(v[DWQB_RV_REGION], 5 * 0.2, 1e-12);
    EXPECT_EQ(v[DWQB_RV_LEN_OUTER] + v[DWQB_RV_LEN_INNER], 0.0);
    EXPECT_NEAR(section_block()[DWQB_RV_REGION], line_block(1)[DWQB_RV_REGION], 1e-12);
    // Its centre line still carries shear and St Venant torsion.
    EXPECT_NEAR(section_block()[DWQB_RV_LINE], 10 * 0.4 + 5 * 0.2, 1e-12);
}

TEST(DwqbOutlineIntegrals, FilletCornersAddToTheCorrectedShareOnly)
{
    build_i(30, 30, 1.1, 1.9, 2.7);
    ASSERT_EQ(run_outline_steps(), 0);
    const double *web = line_block(5), *flange = line_block(1);
    // The web has four fillets, every flange half one at the web.
    EXPECT_GT(web[DWQB_RV_T1_CORR], web[DWQB_RV_T1]);
    EXPECT_GT(flange[DWQB_RV_T1_CORR], flange[DWQB_RV_T1]);
    EXPECT_EQ(Calc_DWQB_Fillet_Torsion(Find_DWQB_Line(1), 1), 0.0); // the free tip
    double web_corners = 0;
    for (int place : {1, 3, 6, 8})
        web_corners += Calc_DWQB_Fillet_Torsion(Find_DWQB_Line(5), place);
    EXPECT_NEAR(web[DWQB_RV_T1_CORR] - web[DWQB_RV_T1], web_corners, 1e-12);
    build_i(30, 30, 1.1, 1.9, 0.0);
    ASSERT_EQ(run_outline_steps(), 0);
    EXPECT_EQ(section_block()[DWQB_RV_T1_CORR], section_block()[DWQB_RV_T1]);
}

TEST(DwqbPartValues, OutlineExtremesGiveTheElasticModuli)
{
    // A plate b x t along y centred at (2, 3): W = b t²/6 about y, and the
    // principal extremes ±b/2, ±t/2.
    const double b = 10, t = 0.6;
    dwqbfix::build_line(2 - b / 2, 3, 2 + b / 2, 3, t);
    ASSERT_EQ(run_outline_steps(), 0);
    DwqbPartValues pv;
    ASSERT_EQ(Calc_DWQB_Part_Values(&pv, section_block(), 1), 1);
    const double *v = pv.v;
    EXPECT_NEAR(v[DWQB_PV_YC], 2, 1e-12);
    EXPECT_NEAR(v[DWQB_PV_ZC], 3, 1e-12);
    EXPECT_NEAR(v[26], -b * t * t / 6, 1e-9); // 1 / (smallest stress per unit M_y)
    EXPECT_NEAR(v[27], b * t * t / 6, 1e-9);
    EXPECT_NEAR(v[28], -b * b * t / 6, 1e-9); // per unit M_z: σ = -y M_z / I_z
    EXPECT_NEAR(v[29], b * b * t / 6, 1e-9);
    const double expect[8] = {-b / 2,         b / 2,         -t / 2,         t / 2,
                              -b * t * t / 6, b * t * t / 6, -b * b * t / 6, b * b * t / 6};
    for (int k = 0; k < 8; k++)
        EXPECT_NEAR(v[30 + k], expect[k], 1e-9) << 30 + k;
    // Without the outline extremes, or for a block outside the tree, they stay 0.
    double copy[DWQB_RV_COUNT];
    std::copy(section_block(), section_block() + DWQB_RV_COUNT, copy);
    ASSERT_EQ(Calc_DWQB_Part_Values(&pv, copy, 1), 1);
    EXPECT_EQ(pv.v[27], 0.0);
    EXPECT_EQ(Calc_DWQB_Part_Values(nullptr, copy, 1), 0);
}

} // namespace

} } // namespace dwqbintg_test
