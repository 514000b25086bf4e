// The current thin-walled model: building, lookups, export, error word.
#include <gtest/gtest.h>

#include <cmath>

#include "kvixextr/dwqb/dwqb.h"
#include "vyrlib/vyrmem.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dwqbmodel_test { namespace {

namespace {

// The ends of a line are looked up once, when the line is added, so nodes that arrive later don't
// repair it. The error word is sticky as well: adding the nodes successfully leaves it set, and
// only the reset clears it.
TEST(DwqbModel, LineBeforeItsNodesHasNoEndsAndStaysBroken)
{
    Reset_DWQB_Model();
    Add_DWQB_Line_Const_Thickness(7, 1, 2, 1.0);
    EXPECT_EQ(DWQB_Error, DWQB_ERR_MISSING_NODE);
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 1, 0);
    DwqbLine *l = Find_DWQB_Line(7);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->node_a, nullptr);
    EXPECT_EQ(l->node_b, nullptr);
    EXPECT_EQ(DWQB_Error, DWQB_ERR_MISSING_NODE);
    Reset_DWQB_Model();
    EXPECT_EQ(DWQB_Error, 0);
}

TEST(DwqbModel, NodeMatchingAndUseCounts)
{
    Reset_DWQB_Model();
    DwqbNode *first = Add_DWQB_Node(1, 0, 0);
    // A duplicate id is accepted as a second node. The line then runs from (5, 0) to (0, 3), so
    // its length is hypot(5, 3); an end at the first node would give 3. Yet the use count goes up
    // on both nodes with the matching id, not only on the one the line ends at.
    DwqbNode *second = Add_DWQB_Node(1, 5, 0);
    DwqbNode *other = Add_DWQB_Node(2, 0, 3);
    Add_DWQB_Line_Const_Thickness(1, 1, 2, 0.5);
    DwqbLine *l = Find_DWQB_Line(1);
    EXPECT_EQ(l->node_a, second);  // the last match wins
    EXPECT_EQ(first->use_count, 1);
    EXPECT_EQ(second->use_count, 1);
    EXPECT_EQ(other->use_count, 1);
    EXPECT_DOUBLE_EQ(l->shape.L, std::hypot(5.0, 3.0));

    // Both ends on one node count separately: node 2 goes from 1 use to 3.
    Add_DWQB_Line_Const_Thickness(2, 2, 2, 0.5);
    DwqbLine *loop = Find_DWQB_Line(2);
    EXPECT_EQ(loop->node_a, other);
    EXPECT_EQ(loop->node_b, other);
    EXPECT_EQ(other->use_count, 3);
    EXPECT_EQ(DWQB_Error, 0);
}

TEST(DwqbModel, GeometryIsStoredWithMeanThickness)
{
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 4, 0);
    // Thickness 1 at A and 3 at B gives the mean 2. The shape keeps half thicknesses, h_m + h_d *
    // xi with xi from -1 to 1: 1 - 0.5 = 0.5 at A and 1 + 0.5 = 1.5 at B.
    DwqbLineGeometry g = {1.0, 3.0, 0.0, 0.1, -0.2, {0.5, 0.6, 0.7, 0.8}};
    Add_DWQB_Line(3, 1, 1, 2, &g);
    const DwqbLine *l = Find_DWQB_Line(3);
    EXPECT_EQ(Get_DWQB_Line_Type(l), 1);
    EXPECT_DOUBLE_EQ(l->t_m, 2.0);
    EXPECT_DOUBLE_EQ(l->beta_a, 0.1);
    EXPECT_DOUBLE_EQ(l->beta_b, -0.2);
    EXPECT_DOUBLE_EQ(l->radius[DWQB_RAD_B_NEG], 0.8);
    EXPECT_DOUBLE_EQ(l->shape.h_m, 1.0);
    EXPECT_DOUBLE_EQ(l->shape.h_d, 0.5);
    for (const DwqbOutlineSegment &s : l->seg) EXPECT_EQ(s.type, DWQB_SEG_UNSET);
    EXPECT_EQ(Get_DWQB_Line_Type(nullptr), 0);
    // A null geometry still adds the line, with zero thickness.
    Add_DWQB_Line(4, 0, 1, 2, nullptr);
    EXPECT_DOUBLE_EQ(Find_DWQB_Line(4)->t_m, 0.0);
}

TEST(DwqbModel, LookupCacheNeverOutlivesTheModel)
{
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 1, 0);
    Add_DWQB_Line_Const_Thickness(10, 1, 2, 1.0);
    Add_DWQB_Line_Const_Thickness(11, 2, 1, 1.0);
    DwqbLine *l10 = Find_DWQB_Line(10);
    // A failed search must leave the cache on the last line found.
    EXPECT_EQ(Find_DWQB_Line(99), nullptr);
    EXPECT_EQ(DWQB_Model.cache_line, l10);
    EXPECT_EQ(Get_DWQB_Line_Outline(11), Find_DWQB_Line(11)->seg);
    // The sevens show that an unknown id leaves the outputs untouched.
    double wa = 7, wb = 7;
    EXPECT_EQ(Get_DWQB_Line_Warping(42, &wa, &wb), 0);
    EXPECT_EQ(wa, 7);
    Find_DWQB_Line(11)->omega_a = -2;
    Find_DWQB_Line(11)->omega_b = 3;
    EXPECT_EQ(Get_DWQB_Line_Warping(11, &wa, &wb), 1);
    EXPECT_EQ(wa, -2);
    EXPECT_EQ(wb, 3);

    Reset_DWQB_Model();
    EXPECT_EQ(Find_DWQB_Line(10), nullptr);
    EXPECT_EQ(Get_DWQB_Line_Outline(11), nullptr);
}

struct ExportCase {
    int nodes, lines, result, n_nodes, n_lines;
};

TEST(DwqbModel, ExportRefusesCountsBeyondTheTables)
{
    // Nodes are exported before lines, so too many nodes stop the export with no lines written,
    // even when the lines would fit. The header counts report what was stored, capped at 100.
    const ExportCase cases[] = {
        {100, 100, 0, 100, 100},
        {101, 0, 1, 100, 0},
        {101, 50, 1, 100, 0},
        {100, 101, 1, 100, 100},
        {3, 0, 0, 3, 0},
    };
    for (const ExportCase &c : cases) {
        Reset_DWQB_Model();
        for (int i = 0; i < c.nodes; i++) Add_DWQB_Node(i + 1, i, 0);
        // The modulus keeps the ends within ids 1 to 100: i = 98 joins 99 and 100, i = 99 wraps to
        // 1 and 2.
        for (int i = 0; i < c.lines; i++) Add_DWQB_Line_Const_Thickness(i + 1, i % 99 + 1, i % 99 + 2, 1.0);
        EXPECT_EQ(Export_DWQB_Model_Arrays(), c.result) << c.nodes << " nodes, " << c.lines << " lines";
        EXPECT_EQ(DWQB_Header.n_nodes, c.n_nodes);
        EXPECT_EQ(DWQB_Header.n_lines, c.n_lines);
    }
}

TEST(DwqbModel, ExportArraysAreSinglePrecisionWithIndices)
{
    Reset_DWQB_Model();
    Add_DWQB_Node(5, 12.3456789, -1.0);
    Add_DWQB_Node(6, 0, 2.5);
    Add_DWQB_Line_Const_Thickness(9, 6, 5, 0.123456789);
    // Line ends are exported as zero-based positions in the node table, not as ids, so node 6
    // becomes 1. The missing node 77 becomes -1 and doesn't make the export fail.
    Add_DWQB_Line_Const_Thickness(10, 6, 77, 1.0);
    EXPECT_EQ(Export_DWQB_Model_Arrays(), 0);
    const DwqbExportArrays &a = DWQB_Header.arrays;
    EXPECT_EQ(a.node_y[0], 12.3456789f);
    EXPECT_EQ(a.node_id[1], 6);
    EXPECT_EQ(a.line_id[0], 9);
    EXPECT_EQ(a.line_node_a[0], 1);
    EXPECT_EQ(a.line_node_b[0], 0);
    EXPECT_EQ(a.line_node_b[1], -1);
    EXPECT_EQ(a.line_t[0], 0.123456789f);
}

TEST(DwqbModel, ResetClearsHeaderAndValues)
{
    Reset_DWQB_Model();
    DWQB_Header.settings = 0x1000;
    DWQB_Header.name[0] = 'X';
    DWQB_Header.n_cells = 4;
    DWQB_Values.v[SV_TMAX] = 3;
    Reset_DWQB_Model();
    EXPECT_STREQ(DWQB_Header.name, " ");
    EXPECT_EQ(DWQB_Header.settings, 0);
    EXPECT_EQ(DWQB_Header.driver[2], -1);
    EXPECT_EQ(DWQB_Header.n_cells, 0);
    EXPECT_EQ(DWQB_Values.v[SV_TMAX], 0);
}

TEST(DwqbModel, FailedAllocationIsAnErrorNotACrash)
{
    Reset_DWQB_Model();
    Vyr_Set_Alloc_Failure(0);
    // The free lists may still hold records of earlier tests: use more than they hold.
    int got = 0;
    for (int i = 0; i < 500; i++)
        if (Add_DWQB_Node(i, 0, 0)) got++;
    Vyr_Set_Alloc_Failure(-1);
    EXPECT_LT(got, 500);
    EXPECT_EQ(DWQB_Error, DWQB_ERR_NO_MEMORY);

    // The reset clears the error from the node loop, so the second check can only be met by the
    // lines. Their nodes are added before allocation fails again.
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 1, 0);
    Vyr_Set_Alloc_Failure(0);
    for (int i = 0; i < 500; i++) Add_DWQB_Line_Const_Thickness(i, 1, 2, 1.0);
    Vyr_Set_Alloc_Failure(-1);
    EXPECT_EQ(DWQB_Error, DWQB_ERR_NO_MEMORY);
}

TEST(DwqbModel, RebuildingReusesRecords)
{
    Reset_DWQB_Model();
    for (int i = 0; i < 20; i++) Add_DWQB_Node(i, i, 0);
    for (int i = 0; i < 19; i++) Add_DWQB_Line_Const_Thickness(i, i, i + 1, 1.0);
    // The reset hands the records to the free lists, and the second build must live on those alone
    // since every new allocation fails.
    Reset_DWQB_Model();
    Vyr_Set_Alloc_Failure(0);
    for (int i = 0; i < 20; i++) Add_DWQB_Node(i, i, 0);
    for (int i = 0; i < 19; i++) Add_DWQB_Line_Const_Thickness(i, i, i + 1, 1.0);
    Vyr_Set_Alloc_Failure(-1);
    EXPECT_EQ(DWQB_Error, 0);
    // Counting the list also shows that no line of the first build is still linked.
    int n = 0;
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) n++;
    EXPECT_EQ(n, 19);
}

}  // namespace

} } // namespace dwqbmodel_test
