// The line step of the partial-internal-forces parts.
#include <gtest/gtest.h>

#include <cmath>

#include "dwqbfix.h"
#include "kvixextr/dwqbtsg.h"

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
