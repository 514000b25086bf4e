// The line step of the partial-internal-forces parts.
#include <gtest/gtest.h>

#include <cmath>

#include "dwqbfix.h"
#include "kvixextr/dwqb/dwqbres.h"
#include "kvixextr/dwqb/dwqbtsg.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dwqbtsg_test { namespace {

using namespace dwqbfix;

namespace {

TEST(DwqbTsgPart, LinePartsShareTheUnitLoads)
{
    build_i(30, 30, 1.1, 1.9, 2.7);
    ASSERT_EQ(run_outline_steps(), 0);
    double sum[TSG_SHARES] = {}, area = 0;
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
        TsgPart p = {};
        ASSERT_EQ(Fill_DWQB_TSG_Part_From_Line(l, &p), 1);
        EXPECT_EQ(p.id, l->id);
        EXPECT_EQ(p.children, nullptr);
        EXPECT_NEAR(p.weight, l->result->r.v[DWQB_RV_REGION], 1e-12);
        EXPECT_NEAR(p.inv_area[0], 1 / p.weight, 1e-12);
        const double t = l->t_m, b = std::min(t, p.weight / t);
        EXPECT_NEAR(p.torsion_factor, 4 / ((2 * p.weight - b * b) * b), 1e-12);
        for (int k = 0; k < TSG_SHARES; k++)
            sum[k] += p.share[k];
        area += p.weight;
    }
    EXPECT_NEAR(sum[TSG_FY1], 1.0, 1e-9);
    EXPECT_NEAR(sum[TSG_FZ2], 1.0, 1e-9);
    EXPECT_NEAR(sum[TSG_FY2], 0.0, 1e-9);
    EXPECT_NEAR(sum[TSG_FZ1], 0.0, 1e-9);
    EXPECT_NEAR(sum[TSG_T4], 1.0, 1e-12); // open section: the strips carry the torque
    EXPECT_NEAR(area, section_block()[DWQB_RV_REGION], 1e-9);
    EXPECT_EQ(Fill_DWQB_TSG_Part_From_Line(nullptr, nullptr), 0);
}

TEST(DwqbTsgPart, ArcsAreSplitIntoSubParts)
{
    const double R = 10, t = 0.5;
    build_tube(R, t);
    ASSERT_EQ(run_outline_steps(), 0);
    DwqbLine *l = Find_DWQB_Line(1);
    TsgPart p = {};
    ASSERT_EQ(Fill_DWQB_TSG_Part_From_Line(l, &p), 1);
    // A quarter circle: trunc(π/4 · 16/π + 0.5) = 4 sub-parts.
    ASSERT_NE(p.children, nullptr);
    ASSERT_EQ(p.children->count, 4);
    double weight = 0, fy1 = 0, torque = 0;
    for (int i = 0; i < 4; i++) {
        const TsgPart &c = p.children->items[i];
        weight += c.weight;
        fy1 += c.share[TSG_FY1];
        // The piece's centroid lies inside the arc, near the centre line.
        const double r = std::hypot(c.y, c.z);
        EXPECT_LT(r, R);
        EXPECT_GT(r, R * std::cos(PI / 16) * 0.99);
        EXPECT_NEAR(c.inv_area[0], p.inv_area[0] * 4, 1e-12);
        torque += c.share[TSG_FY4] * c.z - c.share[TSG_FZ4] * c.y;
    }
    EXPECT_NEAR(weight, p.weight, 1e-12);
    EXPECT_NEAR(fy1, p.share[TSG_FY1], 1e-12);
    // The cell flow of case 4 turns about the centre: -L q_T R summed over a quarter.
    EXPECT_NEAR(std::fabs(torque), std::fabs(l->shape.L * l->result->q_T) * R, 0.01 * std::fabs(torque));
    Free_DWQB_TSG_Part_Children(&p);
    EXPECT_EQ(p.children, nullptr);
    Free_DWQB_TSG_Part_Children(&p);
}

} // namespace

namespace {

void calculate(void)
{
    DWQB_Force_Outline = 1;
    ASSERT_EQ(Update_DWQB_Results(), 0);
}

void expect_unit_sums(const TsgPartList *L)
{
    EXPECT_NEAR(1.0, L->sums[TSG_SUM_FY1], TSG_SHARE_TOLERANCE);
    EXPECT_NEAR(1.0, L->sums[TSG_SUM_FZ2], TSG_SHARE_TOLERANCE);
    EXPECT_NEAR(0.0, L->sums[TSG_SUM_FY2], TSG_SHARE_TOLERANCE);
    EXPECT_NEAR(0.0, L->sums[TSG_SUM_FZ1], TSG_SHARE_TOLERANCE);
}

// The parts of a rolled I, a channel and a box (closed cell) carry the unit
// shear forces; a list of sufficient capacity is used again.
TEST(DwqbTsgList, PartsShareTheUnitShearForces)
{
    TsgPartList *L = nullptr;
    build_i(30, 15, 0.71, 1.07, 1.5);
    calculate();
    ASSERT_EQ(1, Build_DWQB_TSG_Parts(&L, 0));
    ASSERT_NE(nullptr, L);
    EXPECT_EQ(5, L->count);
    EXPECT_EQ(5, L->capacity);
    expect_unit_sums(L);
    EXPECT_NEAR(DWQB_Values.v[SV_YM], L->y_m, 1e-9);
    EXPECT_NEAR(DWQB_Values.v[SV_ZM], L->z_m, 1e-9);
    EXPECT_NEAR(DWQB_Values.v[SV_A], L->sums[TSG_SUM_WEIGHT], 1e-6 * DWQB_Values.v[SV_A]);
    // Unit V_z through the shear centre has no moment about it.
    EXPECT_NEAR(0.0, L->sums[TSG_SUM_M2], 1e-6 * 30);

    TsgPartList *same = L;
    build_channel(20, 8, 0.6, 1.0);
    calculate();
    ASSERT_EQ(1, Build_DWQB_TSG_Parts(&L, 0));
    EXPECT_EQ(same, L);
    EXPECT_EQ(3, L->count);
    expect_unit_sums(L);

    build_box(20, 30, 1.0);
    calculate();
    ASSERT_EQ(1, Build_DWQB_TSG_Parts(&L, 8)); // room for more than the lines
    EXPECT_EQ(8, L->capacity);
    EXPECT_EQ(4, L->count);
    EXPECT_EQ(1, L->n_cells);
    expect_unit_sums(L);
    Free_DWQB_TSG_Parts(L);
    Free_DWQB_TSG_Parts(nullptr);
    EXPECT_EQ(0, Build_DWQB_TSG_Parts(nullptr, 0));
}

// Residual shares are spread in proportion to the weights.
TEST(DwqbTsgList, ResidualsAreCorrectedByWeight)
{
    build_i(30, 15, 0.71, 1.07, 1.5);
    calculate();
    TsgPartList *L = nullptr;
    ASSERT_EQ(1, Build_DWQB_TSG_Parts(&L, 0));
    double fy1[5], fz1[5];
    for (int i = 0; i < L->count; i++) {
        L->items[i].share[TSG_FY1] *= 0.9;
        L->items[i].share[TSG_FZ1] += 0.01;
        fy1[i] = L->items[i].share[TSG_FY1];
        fz1[i] = L->items[i].share[TSG_FZ1];
    }
    ASSERT_EQ(1, Correct_DWQB_TSG_Parts(L));
    expect_unit_sums(L);
    const double W = L->sums[TSG_SUM_WEIGHT];
    double missing = 1.0, extra = 0.0;
    for (int i = 0; i < L->count; i++) {
        missing -= fy1[i];
        extra += fz1[i];
    }
    for (int i = 0; i < L->count; i++) {
        const double w = L->items[i].weight;
        EXPECT_NEAR(fy1[i] + missing * w / W, L->items[i].share[TSG_FY1], 1e-12);
        EXPECT_NEAR(fz1[i] - extra * w / W, L->items[i].share[TSG_FZ1], 1e-12);
    }
    EXPECT_EQ(0, Correct_DWQB_TSG_Parts(nullptr));
    Free_DWQB_TSG_Parts(L);
}

TEST(DwqbTsgList, SortByIdAndInit)
{
    TsgPartList *L = nullptr;
    build_i(30, 15, 0.71, 1.07, 1.5);
    calculate();
    ASSERT_EQ(1, Build_DWQB_TSG_Parts(&L, 3));
    L->count = 3;
    const int ids[] = {5, 2, 9};
    for (int i = 0; i < 3; i++) L->items[i].id = ids[i];
    ASSERT_EQ(1, Sort_DWQB_TSG_Parts(L));
    EXPECT_EQ(2, L->items[0].id);
    EXPECT_EQ(5, L->items[1].id);
    EXPECT_EQ(9, L->items[2].id);
    EXPECT_EQ(0, Sort_DWQB_TSG_Parts(nullptr));
    Free_DWQB_TSG_Parts(L);

    TsgPart p;
    p.id = 77;
    EXPECT_EQ(0, Init_DWQB_TSG_Part(nullptr, &p));
    ASSERT_EQ(1, Init_DWQB_TSG_Part(Find_DWQB_Line(5)->result, &p));
    EXPECT_EQ(5, p.id);
    EXPECT_EQ(nullptr, p.children);
}

} // namespace

} } // namespace dwqbtsg_test
