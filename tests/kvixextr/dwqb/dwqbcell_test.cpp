// Closed cells: the cell solver, the cell buffer, cell walks and equations,
// and the line-mode cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dwqbfix.h"
#include "kvixextr/dwqb/dwqbcell.h"
#include "vyrlib/vyrmem.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dwqbcell_test { namespace {

using namespace dwqbfix;

namespace {

TEST(DwqbCellSolver, SolvesWithRowExchangeAndRefusesSingularSystems)
{
    // A zero first pivot: elimination without row exchange would lose the
    // solution x = (1, 2, 3).
    double K[9] = {0, 2, 1, 1, 1, 1, 2, 1, 3};
    double r1[3] = {7, 6, 13}, r2[3] = {2, 1, 2}, r3[3] = {0, 0, 0};
    ASSERT_EQ(Solve_DWQB_Cell_System(K, r1, r2, r3, 3, 3), 1);
    const double x1[3] = {1, 2, 3}, x2[3] = {-1.0 / 3, 2.0 / 3, 2.0 / 3};
    for (int i = 0; i < 3; i++) {
        EXPECT_NEAR(r1[i], x1[i], 1e-12);
        EXPECT_NEAR(r2[i], x2[i], 1e-12);
        EXPECT_EQ(r3[i], 0.0);
    }
    struct Bad {
        const char *what;
        double K[4];
        double rhs[2];
    } bad[] = {
        {"singular", {1, 2, 2, 4}, {1, 2}},
        {"zero", {0, 0, 0, 0}, {1, 1}},
        {"not finite", {1, NAN, 0, 1}, {1, 1}},
        {"infinite right side", {1, 0, 0, 1}, {INFINITY, 1}},
    };
    for (Bad &c : bad) {
        double rhs[2] = {c.rhs[0], c.rhs[1]};
        EXPECT_EQ(Solve_DWQB_Linear_System(c.K, rhs, 2), 0) << c.what;
        EXPECT_TRUE(std::isinf(rhs[0]) || rhs[0] == c.rhs[0]) << c.what; // left as it was
        EXPECT_EQ(rhs[1], c.rhs[1]) << c.what;
    }
    // kind 2 leaves the third right-hand side alone.
    double K2[4] = {2, 0, 0, 4}, a[2] = {2, 4}, b[2] = {2, 4}, c[2] = {2, 4};
    ASSERT_EQ(Solve_DWQB_Cell_System(K2, a, b, c, 2, 2), 1);
    EXPECT_EQ(b[1], 1.0);
    EXPECT_EQ(c[1], 4.0);
}

TEST(DwqbCellBuffer, GrowsByTenAndReportsAFailedGrowth)
{
    Free_DWQB_Cells();
    DwqbLine heads[12] = {};
    const DwqbCellBuffer *b = Get_DWQB_Cell_Buffer();
    ASSERT_EQ(Add_DWQB_Cell(&heads[0], 0x10029, nullptr), 1);
    EXPECT_EQ(b->capacity, 11);
    for (int i = 1; i < 11; i++)
        ASSERT_EQ(Add_DWQB_Cell(&heads[i], 0x10016, nullptr), 1);
    EXPECT_EQ(b->capacity, 11);
    ASSERT_EQ(Add_DWQB_Cell(&heads[11], 0x10016, nullptr), 1);
    EXPECT_EQ(b->capacity, 22);
    EXPECT_EQ(b->n, 12);
    EXPECT_EQ(Find_DWQB_Cell(&heads[5], 0x16), 5);
    EXPECT_EQ(Find_DWQB_Cell(&heads[5], 0x29), -1); // the other side's tag

    // The matrix and the vectors follow the cells packed: n² doubles, then 3 n.
    Zero_DWQB_Cell_System();
    EXPECT_EQ(b->rhs[0], b->matrix + 144);
    EXPECT_EQ(b->rhs[2], b->matrix + 144 + 24);

    Free_DWQB_Cells();
    Vyr_Set_Alloc_Failure(0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Add_DWQB_Cell(&heads[0], 0x10029, nullptr), 0);
    Vyr_Set_Alloc_Failure(-1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "REALLOC_DWQB_CELLS_BUFFER: ncells = 1, Speicherfehler !!!\n");
    EXPECT_EQ(Get_DWQB_Cell_Buffer()->n, 0);
    Free_DWQB_Cells();
}

struct CellLog {
    std::vector<int> lines;
    int ends = 0;
};

int log_line(DwqbLine *l, unsigned, void *user)
{
    static_cast<CellLog *>(user)->lines.push_back(l->id);
    return 1;
}

int log_end(DwqbLine *, unsigned, void *user)
{
    static_cast<CellLog *>(user)->ends++;
    return 1;
}

TEST(DwqbCellWalk, CollectsEachCellOnceWithItsOwnLines)
{
    // Two cells sharing the web 7: each walk names the four lines of its cell.
    Reset_DWQB_Model();
    const double pts[6][2] = {{0, 0}, {10, 0}, {20, 0}, {20, 12}, {10, 12}, {0, 12}};
    for (int i = 0; i < 6; i++)
        Add_DWQB_Node(i + 1, pts[i][0], pts[i][1]);
    for (int i = 0; i < 6; i++)
        Add_DWQB_Line_Const_Thickness(i + 1, i + 1, (i + 1) % 6 + 1, 0.5);
    Add_DWQB_Line_Const_Thickness(7, 2, 5, 0.25);
    ASSERT_EQ(run_outline_steps(), 0);
    DwqbPartResult *part = Get_DWQB_Result_Root()->head.children[0];
    CellLog log;
    DwqbCellDescriptor d = {};
    d.per_line = log_line;
    d.end = log_end;
    d.user = d.user_line = &log;
    ASSERT_EQ(Collect_DWQB_Part_Cells(part, &d), 1);
    EXPECT_EQ(log.ends, 2);
    ASSERT_EQ(log.lines.size(), 8u);
    std::vector<int> first(log.lines.begin(), log.lines.begin() + 4), second(log.lines.begin() + 4, log.lines.end());
    std::sort(first.begin(), first.end());
    std::sort(second.begin(), second.end());
    EXPECT_EQ(first, (std::vector<int>{1, 5, 6, 7}));
    EXPECT_EQ(second, (std::vector<int>{2, 3, 4, 7}));

    // The system of the two cells: ∮ds/t on the diagonal, -∫ds/t of the
    // shared web off it.
    Clear_DWQB_Cell_Buffer();
    DwqbCellDescriptor add = {};
    add.end = Add_DWQB_Cell;
    ASSERT_EQ(Collect_DWQB_Part_Cells(part, &add), 1);
    Zero_DWQB_Cell_System();
    DwqbPartWalker w = {};
    w.on_line = Assemble_DWQB_Shear_Cell_Equations;
    ASSERT_EQ(Walk_DWQB_Part(part, &w), 1);
    const DwqbCellBuffer *b = Get_DWQB_Cell_Buffer();
    ASSERT_EQ(b->n, 2);
    const double ring = (10 + 12 + 10) / 0.5 + 12 / 0.25, web = 12 / 0.25;
    EXPECT_NEAR(b->matrix[0], ring, 1e-9);
    EXPECT_NEAR(b->matrix[3], ring, 1e-9);
    EXPECT_NEAR(b->matrix[1], -web, 1e-9);
    EXPECT_NEAR(b->matrix[2], -web, 1e-9);
    // Once the cells are closed, ω is single-valued around each of them.
    EXPECT_NEAR(b->rhs[2][0], 0.0, 1e-9);
    EXPECT_NEAR(b->rhs[2][1], 0.0, 1e-9);
}

TEST(DwqbCellFlows, BoxFlowsAreBredtsAndOpenSectionsHaveNone)
{
    const double b = 16, h = 10, t = 0.4, A = b * h, ring = 2 * (b + h) / t;
    build_box(b, h, t);
    ASSERT_EQ(run_outline_steps(), 0);
    // After the scaling by 1/M_T the cell flow carries a unit torque.
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
        EXPECT_NEAR(std::fabs(l->result->q_T), 1 / (2 * A), 1e-12) << l->id;
        EXPECT_NEAR(std::fabs(l->result->psi), 2 * A / ring, 1e-12) << l->id;
    }
    build_i(30, 30, 1.1, 1.9, 2.7);
    ASSERT_EQ(run_outline_steps(), 0);
    EXPECT_EQ(Get_DWQB_Result_Root()->head.n_cells, 0);
    EXPECT_EQ(section_block()[DWQB_RV_MT], 0.0);
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next)
        EXPECT_EQ(l->result->q_T, 0.0) << l->id;
}

TEST(DwqbCellFlows, ASingularCellSystemIsAnErrorOfTheRun)
{
    build_box(16, 10, 0.4);
    ASSERT_EQ(run_outline_steps(), 0);
    DwqbPartResult *part = Get_DWQB_Result_Root()->head.children[0];
    double q1[4];
    int k = 0;
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
        l->result->int_ds_t = 0.0; // no compatibility: the system is singular
        q1[k++] = l->result->q[0][0];
    }
    testing::internal::CaptureStdout();
    EXPECT_EQ(Close_DWQB_Part_Cells(part, 3), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Close_DWQB_Part_Cells: 1 Zellen, Gleichungssystem singulaer\n");
    EXPECT_EQ(DWQB_Error, DWQB_ERR_CELL_SYSTEM);
    // No flows of 0 are applied as if they were a result.
    k = 0;
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next)
        EXPECT_EQ(l->result->q[0][0], q1[k++]);
}

TEST(DwqbLineModeCells, IteratorGivesTheLinesAndTheirSenses)
{
    // Two triangles sharing the line 3 (nodes 2-3), walked in opposite senses.
    Reset_DWQB_Model();
    DwqbNode *n1 = Add_DWQB_Node(1, 0, 0), *n2 = Add_DWQB_Node(2, 4, 0), *n3 = Add_DWQB_Node(3, 0, 4);
    DwqbNode *n4 = Add_DWQB_Node(4, 4, 4);
    Add_DWQB_Line_Const_Thickness(1, 1, 2, 0.1);
    Add_DWQB_Line_Const_Thickness(2, 3, 1, 0.1);
    Add_DWQB_Line_Const_Thickness(3, 2, 3, 0.1);
    Add_DWQB_Line_Const_Thickness(4, 2, 4, 0.1);
    Add_DWQB_Line_Const_Thickness(5, 4, 3, 0.1);
    DwqbLine *l[6] = {nullptr};
    for (int i = 1; i <= 5; i++)
        l[i] = Find_DWQB_Line(i);
    Reset_DWQB_Line_Mode_Cells();
    const int c0 = Add_DWQB_Line_Mode_Cell(), c1 = Add_DWQB_Line_Mode_Cell();
    ASSERT_EQ(c0, 0);
    ASSERT_EQ(c1, 1);
    Add_DWQB_Cell_Edge(c0, n1, n2, l[1]);
    Add_DWQB_Cell_Edge(c0, n2, n3, l[3]);
    Add_DWQB_Cell_Edge(c0, n3, n1, l[2]);
    Add_DWQB_Cell_Edge(c1, n2, n4, l[4]);
    Add_DWQB_Cell_Edge(c1, n4, n3, l[5]);
    Add_DWQB_Cell_Edge(c1, n3, n2, l[3]);

    std::vector<std::pair<int, int>> got;
    int sign;
    Set_DWQB_Cell_Line_Cursor(Get_DWQB_Cell_Edges(c0), -1);
    while (DwqbLine *x = Next_DWQB_Cell_Line(&sign))
        got.push_back({x->id, sign});
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{1, 1}, {3, 1}, {2, 1}}));
    got.clear();
    Set_DWQB_Cell_Line_Cursor(Get_DWQB_Cell_Edges(c0), c1);
    while (DwqbLine *x = Next_DWQB_Cell_Line(&sign))
        got.push_back({x->id, sign});
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{3, -1}}));
    EXPECT_EQ(Next_DWQB_Cell_Line(&sign), nullptr);

    // Reset puts the edges back for reuse.
    Reset_DWQB_Line_Mode_Cells();
    EXPECT_EQ(Get_DWQB_Line_Mode_Cell_Count(), 0);
    EXPECT_EQ(Get_DWQB_Cell_Edges(0), nullptr);
    Free_DWQB_Cells();
}

} // namespace

} } // namespace dwqbcell_test
