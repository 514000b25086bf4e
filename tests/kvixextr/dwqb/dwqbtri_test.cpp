// Triangulation of section outlines with node stresses: node and triangle
// counts, subdivision, arcs, refused models and the stress extremes.
#include <gtest/gtest.h>

#include <cmath>

#include "dwqbfix.h"
#include "kvixextr/dwqb/dwqbres.h"
#include "kvixextr/dwqb/dwqbtri.h"
#include "vyrlib/vyrmem.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dwqbtri_test { namespace {

using namespace dwqbfix;

namespace {

const double B = 1.0, H = 10.0;

void calculated_plate(void)
{
    DWQB_Force_Outline = 1;
    build_centred_plate(B, H);
    ASSERT_EQ(Update_DWQB_Results(), 0);
}

DwqbTriangulation *build(const DwqbTriangulationOptions *o)
{
    return Build_DWQB_Triangulation(1, 0, 0, 0, 0, 2, 0, 0, o);
}

// The area covered: the sum of the signed triangle areas (at junctions the
// end columns bend, so a few triangles there turn over and overlap their
// neighbours; their signs keep the sum right).
double triangle_area(const DwqbTriangulation *t)
{
    double a = 0;
    for (int i = 0; i < t->n_triangles; i++) {
        const int *n = t->triangles[i].node;
        const DwqbTriangulationNode *p = t->nodes;
        a += 0.5 * ((p[n[1]].y - p[n[0]].y) * (p[n[2]].z - p[n[0]].z) -
                    (p[n[2]].y - p[n[0]].y) * (p[n[1]].z - p[n[0]].z));
    }
    return std::fabs(a);
}

// One straight plate: no corner strips, one body strip of 10 divisions:
// 33 nodes and 40 triangles; subdivided by 3: 33 + 40·10 nodes, 360
// triangles; by 2: 33 + 40·6 nodes, 160 triangles. The triangles cover the
// plate exactly.
TEST(DwqbTriangulation, PlateCountsPerLevel)
{
    calculated_plate();
    const struct {
        int level, nodes, triangles;
    } cases[] = {{1, 33, 40}, {3, 433, 360}, {2, 273, 160}, {0, 33, 40}};
    for (const auto &c : cases) {
        DwqbTriangulationOptions o = DWQB_Triangulation_Defaults;
        o.level = c.level;
        DwqbTriangulation *t = build(c.level == 1 ? nullptr : &o);
        ASSERT_NE(nullptr, t) << c.level;
        EXPECT_EQ(c.nodes, t->n_nodes) << c.level;
        EXPECT_EQ(c.triangles, t->n_triangles) << c.level;
        EXPECT_NEAR(B * H, triangle_area(t), 1e-9) << c.level;
        for (int i = 0; i < t->n_nodes; i++) {
            EXPECT_EQ(i, t->nodes[i].index);
            EXPECT_EQ(0, t->nodes[i].row);
            EXPECT_EQ(1, t->nodes[i].line_id);
        }
        for (int i = 0; i < t->n_triangles; i++) EXPECT_TRUE(Is_Triangle_Of_Line(&t->triangles[i], 1));
        Free_DWQB_Triangulation(t);
    }
    Free_DWQB_Triangulation(nullptr);
}

// The node stresses are those of the points: σ of M_y runs linearly over
// the height, so the extremes are ±M/W_el at the ends.
TEST(DwqbTriangulation, NodeStressesAndExtremes)
{
    calculated_plate();
    DwqbTriangulation *t = build(nullptr);
    ASSERT_NE(nullptr, t);
    const double W = B * H * H / 6;
    const SectionForces f = {0, 1.0, 0, 0, 0, 0, 0, 0};
    double mn[3], mx[3];
    ASSERT_EQ(1, Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses_MinMax(t, &f, mn, mx));
    EXPECT_NEAR(-1 / W, mn[0], 1e-9);
    EXPECT_NEAR(1 / W, mx[0], 1e-9);
    EXPECT_NEAR(1 / W, mx[2], 1e-9);
    EXPECT_NEAR(0.0, mn[2], 1e-9); // the middle of the plate
    double s[3] = {7, 7, 7};
    for (int i = 0; i < t->n_nodes; i++) {
        ASSERT_EQ(1, Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(&t->nodes[i], &f, s));
        EXPECT_NEAR(t->nodes[i].z / (B * H * H * H / 12), s[0], 1e-12);
    }
    EXPECT_EQ(0, Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(nullptr, &f, s));
    EXPECT_EQ(0, Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(&t->nodes[0], nullptr, s));
    // By row and by line id: the same; a row or line without nodes gives 0.
    ASSERT_EQ(1, Calc_DWQB_OUTLINE_TRIANGULATION_LINE_INDEX_Stresses_MinMax(t, 0, &f, mn, mx));
    EXPECT_NEAR(1 / W, mx[0], 1e-9);
    ASSERT_EQ(1, Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_Stresses_MinMax(t, 1, &f, mn, mx));
    EXPECT_NEAR(-1 / W, mn[0], 1e-9);
    ASSERT_EQ(1, Calc_DWQB_OUTLINE_TRIANGULATION_LINE_INDEX_Stresses_MinMax(t, 4, &f, mn, mx));
    ASSERT_EQ(1, Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_Stresses_MinMax(t, 9, &f, mn, mx));
    for (int k = 0; k < 3; k++) {
        EXPECT_EQ(0.0, mn[k]);
        EXPECT_EQ(0.0, mx[k]);
    }
    EXPECT_TRUE(Is_Triangulation_Node_At_Row(&t->nodes[0], 0));
    EXPECT_FALSE(Is_Triangulation_Node_At_Row(&t->nodes[0], 1));
    // Missing arguments: 0 and zeroed outputs.
    mx[0] = 5;
    EXPECT_EQ(0, Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses_MinMax(nullptr, &f, mn, mx));
    EXPECT_EQ(0.0, mx[0]);
    EXPECT_EQ(0, Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_Stresses_MinMax(t, 1, nullptr, mn, mx));
    DwqbTriangulation broken = *t;
    broken.nodes = nullptr;
    testing::internal::CaptureStdout();
    EXPECT_EQ(0, Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses_MinMax(&broken, &f, mn, mx));
    EXPECT_EQ("Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses\n", testing::internal::GetCapturedStdout());
    Free_DWQB_Triangulation(t);
}

// A rolled I with root fillets: corner strips at the fillets (arc segments
// raise their divisions up to the end maximum), and the triangles cover
// the outline area of the section.
TEST(DwqbTriangulation, RolledIWithFilletsCoversItsArea)
{
    build_i(30, 15, 0.71, 1.07, 1.5);
    DWQB_Force_Outline = 1;
    ASSERT_EQ(Update_DWQB_Results(), 0);
    DwqbTriangulation *t = build(nullptr);
    ASSERT_NE(nullptr, t);
    EXPECT_NEAR(DWQB_Values.v[SV_A], triangle_area(t), 1e-3 * DWQB_Values.v[SV_A]);
    for (int row = 0; row < 5; row++) {
        int n = 0;
        for (int i = 0; i < t->n_nodes; i++) n += Is_Triangulation_Node_At_Row(&t->nodes[i], row);
        EXPECT_GT(n, 33) << row; // more than a bare plate: corner strips
    }
    // A larger end maximum gives more nodes at the fillets.
    DwqbTriangulationOptions o = DWQB_Triangulation_Defaults;
    o.end_max = 1;
    DwqbTriangulation *coarse = build(&o);
    ASSERT_NE(nullptr, coarse);
    EXPECT_LT(coarse->n_nodes, t->n_nodes);
    Free_DWQB_Triangulation(coarse);
    Free_DWQB_Triangulation(t);
}

// Memory that runs out at any step of the build: none, and nothing is lost
// (the sanitizer build checks the leaks).
TEST(DwqbTriangulation, RunningOutOfMemoryFailsCleanly)
{
    calculated_plate();
    // The record, two growths of the 33 nodes and two of the 40 triangles.
    int n = 0;
    for (; n < 20; n++) {
        Vyr_Set_Alloc_Failure(n);
        DwqbTriangulation *t = build(nullptr);
        Vyr_Set_Alloc_Failure(-1);
        if (t) {
            EXPECT_EQ(33, t->n_nodes);
            Free_DWQB_Triangulation(t);
            break;
        }
    }
    EXPECT_EQ(5, n);
}

// Refused: line mode and a model whose calculation failed (repeated
// points, zero thickness).
TEST(DwqbTriangulation, DegenerateModelsAreRefused)
{
    calculated_plate();
    DWQB_Force_Outline = 0;
    EXPECT_EQ(nullptr, build(nullptr));
    DWQB_Force_Outline = 1;

    dwqbfix::build_line(0, 0, 0, 0, 1.0);
    EXPECT_NE(0, Update_DWQB_Results());
    EXPECT_EQ(nullptr, build(nullptr));

    dwqbfix::build_line(0, 0, 0, 5, 0.0);
    EXPECT_NE(0, Update_DWQB_Results());
    EXPECT_EQ(nullptr, build(nullptr));

    // A line of type 1 is left out unless asked for.
    build_centred_plate(B, H);
    Add_DWQB_Node(3, 5, H / 2);
    const DwqbLineGeometry g = geometry(0.5);
    Add_DWQB_Line(2, 1, 2, 3, &g);
    ASSERT_EQ(0, Update_DWQB_Results());
    {
        DwqbTriangulation *t = build(nullptr);
        ASSERT_NE(nullptr, t);
        EXPECT_GT(t->n_nodes, 0);
        for (int i = 0; i < t->n_nodes; i++) EXPECT_EQ(1, t->nodes[i].line_id);
        DwqbTriangulationOptions o = DWQB_Triangulation_Defaults;
        o.flags = 1;
        DwqbTriangulation *all = build(&o);
        ASSERT_NE(nullptr, all);
        EXPECT_GT(all->n_nodes, t->n_nodes);
        Free_DWQB_Triangulation(all);
        Free_DWQB_Triangulation(t);
    }

    // No exported lines: an empty triangulation.
    Reset_DWQB_Model();
    DwqbTriangulation *t = build(nullptr);
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(0, t->n_nodes);
    EXPECT_EQ(0, t->n_triangles);
    Free_DWQB_Triangulation(t);
}

} // namespace

} } // namespace dwqbtri_test
