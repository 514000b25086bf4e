// The result tree and the shear order of an outline-mode calculation.
#include <gtest/gtest.h>

#include <set>

#include "dwqbfix.h"
#include "vyrlib/vyrmem.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dwqbrbuf_test { namespace {

using namespace dwqbfix;

namespace {

// Every line of every part once, branches opened and closed.
void expect_sound_order(void)
{
    const DwqbPartResult *root = Get_DWQB_Result_Root();
    ASSERT_NE(root, nullptr);
    std::set<const DwqbLine *> seen;
    for (int i = 0; i < root->head.n_children; i++) {
        const DwqbPartResult *p = root->head.children[i];
        ASSERT_EQ(p->head.n_shear, p->head.n_children);
        ASSERT_GT(p->head.n_shear, 0);
        EXPECT_TRUE(p->head.shear[0].flags & DWQB_SO_BRANCH_START);
        EXPECT_TRUE(p->head.shear[p->head.n_shear - 1].flags & DWQB_SO_BRANCH_END);
        for (int k = 0; k < p->head.n_shear; k++) {
            const DwqbShearOrderEntry &e = p->head.shear[k];
            EXPECT_TRUE(seen.insert(e.line).second) << "line " << e.line->id << " twice";
            EXPECT_EQ(e.line->part_head, p->head.children[0]->head.line->part_head);
            EXPECT_EQ(e.line->result->r.head.shear, &e);
            if (k + 1 < p->head.n_shear && (p->head.shear[k + 1].flags & DWQB_SO_BRANCH_START)) {
                EXPECT_TRUE(e.flags & DWQB_SO_BRANCH_END) << "line " << e.line->id;
            }
        }
    }
    int lines = 0;
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next)
        lines++;
    EXPECT_EQ(static_cast<int>(seen.size()), lines);
    EXPECT_EQ(Get_DWQB_Line_Root()->head.n_children, lines);
    EXPECT_EQ(Get_DWQB_Line_Root()->head.n_shear, lines);
}

TEST(DwqbResultBuffer, ShearOrderOfAnI)
{
    build_i(30, 30, 1.1, 1.9, 2.7);
    ASSERT_EQ(build_outlines(), 0);
    ASSERT_EQ(Init_DWQB_Result_Buffer(), 0);
    expect_sound_order();
    const DwqbPartResult *p = Get_DWQB_Result_Root()->head.children[0];
    // The first branch starts at a free flange tip.
    const DwqbShearOrderEntry &first = p->head.shear[0];
    EXPECT_EQ(first.flags & (DWQB_SO_BRANCH_START | DWQB_SO_AT_JUNCTION), DWQB_SO_BRANCH_START);
    const DwqbNode *start = (first.flags & DWQB_SO_B_TO_A) ? first.line->node_b : first.line->node_a;
    EXPECT_EQ(start->use_count, 1);
}

TEST(DwqbResultBuffer, ShearOrderOfClosedAndSeparateParts)
{
    build_box(10, 8, 0.5);
    ASSERT_EQ(build_outlines(), 0);
    ASSERT_EQ(Init_DWQB_Result_Buffer(), 0);
    expect_sound_order();
    // No free end: the box is cut open at a node where two lines meet.
    const int f = Get_DWQB_Result_Root()->head.children[0]->head.shear[0].flags;
    EXPECT_EQ(f & (DWQB_SO_BRANCH_START | DWQB_SO_AT_JUNCTION), DWQB_SO_BRANCH_START | DWQB_SO_AT_JUNCTION);

    // A channel and a plate apart: two parts with their own slices.
    build_channel(20, 8, 0.6, 1.0);
    Add_DWQB_Node(5, 20, 0);
    Add_DWQB_Node(6, 20, 20);
    Add_DWQB_Line_Const_Thickness(4, 5, 6, 0.8);
    ASSERT_EQ(build_outlines(), 0);
    ASSERT_EQ(Init_DWQB_Result_Buffer(), 0);
    expect_sound_order();
    const DwqbPartResult *root = Get_DWQB_Result_Root();
    ASSERT_EQ(root->head.n_children, 2);
    EXPECT_EQ(root->head.children[0]->head.n_children, 3);
    EXPECT_EQ(root->head.children[1]->head.n_children, 1);
    EXPECT_EQ(root->head.children[1]->head.shear, root->head.children[0]->head.shear + 3);
}

TEST(DwqbResultBuffer, FailedGrowthIsAnError)
{
    build_i(30, 30, 1.1, 1.9, 0.0);
    ASSERT_EQ(build_outlines(), 0);
    Free_DWQB_Result_Buffer();
    Vyr_Set_Alloc_Failure(0);
    const int rc = Init_DWQB_Result_Buffer();
    Vyr_Set_Alloc_Failure(-1);
    EXPECT_EQ(rc, DWQB_ERR_NO_MEMORY);
    EXPECT_EQ(DWQB_Error, DWQB_ERR_NO_MEMORY);
    EXPECT_EQ(Get_DWQB_Result_Root(), nullptr);
    // The steps find no tree and do nothing.
    EXPECT_EQ(Calc_DWQB_Outline_Integrals(), 1);
    EXPECT_EQ(Calc_DWQB_Shear_Results(), 1);
    EXPECT_EQ(Calc_DWQB_Torsion_Results(), 1);
    Reset_DWQB_Model();
    Free_DWQB_Result_Buffer();
}

} // namespace

} } // namespace dwqbrbuf_test
