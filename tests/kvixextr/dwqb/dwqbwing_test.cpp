// Winged-edge structure: angular order, parts, outline loops, closed cells.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dwqbfix.h"
#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbwing.h"
#include "host/consts.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dwqbwing_test { namespace {

namespace {

struct Built {
    int rc;
    std::string out;
};

static Built build(void)
{
    testing::internal::CaptureStdout();
    int rc = Winged_Edge_Structure();
    return {rc, testing::internal::GetCapturedStdout()};
}

TEST(DwqbWing, SingleLineIsOneOuterLoop)
{
    dwqbfix::build_line(0, 0, 3, 1, 0.2);
    Built b = build();
    EXPECT_EQ(b.rc, 0);
    EXPECT_EQ(b.out, "");
    const DwqbLine *l = Find_DWQB_Line(1);
    EXPECT_EQ(l->head_left, l);
    EXPECT_EQ(l->head_right, l);
    EXPECT_TRUE(l->side_left & DWQB_SIDE_OUTER);
    EXPECT_TRUE(l->side_right & DWQB_SIDE_OUTER);
    EXPECT_EQ(Get_DWQB_Cell_Count(), 0);
    EXPECT_EQ(Get_DWQB_Part_Count(), 1);
    EXPECT_EQ(l->part_head, l);
}

TEST(DwqbWing, TriangleGivesOneClosedCell)
{
    for (int clockwise = 0; clockwise <= 1; clockwise++) {
        Reset_DWQB_Model();
        Add_DWQB_Node(1, 0, 0);
        Add_DWQB_Node(2, 4, 0);
        Add_DWQB_Node(3, 0, 3);
        if (clockwise) {
            Add_DWQB_Line_Const_Thickness(1, 1, 3, 0.1);
            Add_DWQB_Line_Const_Thickness(2, 3, 2, 0.1);
            Add_DWQB_Line_Const_Thickness(3, 2, 1, 0.1);
        } else {
            Add_DWQB_Line_Const_Thickness(1, 1, 2, 0.1);
            Add_DWQB_Line_Const_Thickness(2, 2, 3, 0.1);
            Add_DWQB_Line_Const_Thickness(3, 3, 1, 0.1);
        }
        Built b = build();
        EXPECT_EQ(b.rc, 0) << b.out;
        EXPECT_EQ(b.out, "");
        EXPECT_EQ(Get_DWQB_Cell_Count(), 1);
        EXPECT_EQ(Get_DWQB_Part_Count(), 1);
        for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
            // The inner side (left for counter-clockwise lines) is the cell.
            unsigned inner = clockwise ? l->side_right : l->side_left;
            unsigned outer = clockwise ? l->side_left : l->side_right;
            EXPECT_TRUE(inner & DWQB_SIDE_CELL) << l->id;
            EXPECT_TRUE(outer & DWQB_SIDE_OUTER) << l->id;
            EXPECT_EQ(l->part_head, DWQB_Model.line_head);
        }
    }
}

TEST(DwqbWing, IAndBoxAndSeparateParts)
{
    dwqbfix::build_i(30, 15, 0.7, 1.1, 1.5);
    Built b = build();
    EXPECT_EQ(b.rc, 0);
    EXPECT_EQ(b.out, "");
    EXPECT_EQ(Get_DWQB_Cell_Count(), 0);
    EXPECT_EQ(Get_DWQB_Part_Count(), 1);
    // Angular order at the top junction (node 2): right flange (0), web
    // (pi/2, z points down), left flange (pi).
    DwqbLine *left = Find_DWQB_Line(1), *right = Find_DWQB_Line(2), *web = Find_DWQB_Line(5);
    EXPECT_EQ(web->prev_a, right);
    EXPECT_EQ(web->next_a, left);
    EXPECT_EQ(left->prev_b, web);
    EXPECT_EQ(right->next_a, web);

    dwqbfix::build_box(10, 20, 0.5);
    b = build();
    EXPECT_EQ(b.rc, 0) << b.out;
    EXPECT_EQ(Get_DWQB_Cell_Count(), 1);

    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 1, 0);
    Add_DWQB_Node(3, 0, 5);
    Add_DWQB_Node(4, 1, 5);
    Add_DWQB_Node(9, 7, 7);  // no line uses it
    Add_DWQB_Line_Const_Thickness(1, 1, 2, 0.1);
    Add_DWQB_Line_Const_Thickness(2, 3, 4, 0.1);
    b = build();
    EXPECT_EQ(b.rc, 0) << b.out;
    EXPECT_EQ(Get_DWQB_Part_Count(), 2);
    EXPECT_EQ(Find_DWQB_Line(2)->part_head, Find_DWQB_Line(2));
    EXPECT_TRUE(Find_DWQB_Line(2)->side_left & DWQB_SIDE_OUTER);
}

TEST(DwqbWing, TooManyLinesAtANodeAreRefused)
{
    Reset_DWQB_Model();
    Add_DWQB_Node(0, 0, 0);
    for (int i = 1; i <= 101; i++) {
        double a = 2 * PI * i / 101;
        Add_DWQB_Node(i, std::cos(a), std::sin(a));
        Add_DWQB_Line_Const_Thickness(i, 0, i, 0.01);
    }
    Built b = build();
    EXPECT_EQ(b.rc, DWQB_ERR_NODE_LINES);
    EXPECT_EQ(DWQB_Error, DWQB_ERR_NODE_LINES);
    EXPECT_NE(b.out.find("Fehler in _Winged_Edge_Structure: node 0"), std::string::npos);
    // The first hundred are ordered; the last one has no links.
    EXPECT_NE(Find_DWQB_Line(100)->next_a, nullptr);
    EXPECT_EQ(Find_DWQB_Line(101)->next_a, nullptr);
}

TEST(DwqbWing, BrokenLinksReachTheCallerAsAnError)
{
    // Lines 1 and 2 cross at (1, 0) without a shared node: the structure is
    // not planar and Euler's count fails.
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 2, 0);
    Add_DWQB_Node(3, 1, 1);
    Add_DWQB_Node(4, 1, -1);
    Add_DWQB_Line_Const_Thickness(1, 1, 2, 0.1);
    Add_DWQB_Line_Const_Thickness(2, 3, 4, 0.1);
    Add_DWQB_Line_Const_Thickness(3, 1, 3, 0.1);
    Add_DWQB_Line_Const_Thickness(4, 2, 4, 0.1);
    Add_DWQB_Line_Const_Thickness(5, 2, 3, 0.1);
    Built b = build();
    EXPECT_EQ(b.rc, DWQB_ERR_WINGED_EDGE) << b.out;
    EXPECT_NE(b.out.find("_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts"), std::string::npos);
}

TEST(DwqbWing, AnglesCompareByLeavingDirection)
{
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 1, 0);
    Add_DWQB_Node(3, 2, 0);
    Add_DWQB_Node(4, 0, -1);
    Add_DWQB_Line_Const_Thickness(1, 1, 2, 0.1);  // leaves node 1 at 0
    Add_DWQB_Line_Const_Thickness(2, 1, 3, 0.1);  // leaves node 1 at 0 too
    Add_DWQB_Line_Const_Thickness(3, 4, 1, 0.1);  // arrives from below: leaves node 1 at 3 pi / 2
    build();
    DwqbLine *l1 = Find_DWQB_Line(1), *l2 = Find_DWQB_Line(2), *l3 = Find_DWQB_Line(3);
    DwqbLine *p1 = l1, *p2 = l2, *p3 = l3;
    // The comparator works around the node whose lines are being sorted;
    // outside a build every line is taken at its node B.
    EXPECT_EQ(Compare_DWQB_Line_Angles(&p1, &p2), 0);
    EXPECT_EQ(Compare_DWQB_Line_Angles(&p1, &p3), -1);
    EXPECT_EQ(Compare_DWQB_Line_Angles(&p3, &p1), 1);
}

}  // namespace

} } // namespace dwqbwing_test
