// Bolts and holes of the print-list sketches.
#include "stahl_ec3/sketch/plotbolt.h"

#include "host/consts.h"
#include "stahl_ec3/sketch/plotcol.h"
#include "tests/stahl_ec3/sketchtest.h"

#include <algorithm>
#include <cmath>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace plotbolt_test { namespace {

namespace {

// Smallest and largest x and y of a filled polygon.
struct Extent {
    double x0, x1, y0, y1;
};

Extent Extent_Of(const std::vector<std::pair<double, double>> &p)
{
    Extent e{1e300, -1e300, 1e300, -1e300};
    for (const auto &q : p) {
        e.x0 = std::min(e.x0, q.first);
        e.x1 = std::max(e.x1, q.first);
        e.y0 = std::min(e.y0, q.second);
        e.y1 = std::max(e.y1, q.second);
    }
    return e;
}

} // namespace

TEST_F(SketchTest, HexSideViewOutlineAndEdgeLines)
{
    // Width 12 (chamfer 1), upright: 8 outline points, then the edge lines.
    struct Case {
        double B, C;
        size_t edge_lines;
    } cases[] = {{2, 0, 6}, {2, 1, 10}, {0, 0, 2}, {0, 1, 6}};
    for (const Case &c : cases) {
        out.clear();
        Plot_Hex_Side_View(0, 0, 8, c.B, c.C, 12, 1, 2, 34, 0);
        EXPECT_EQ(Lines().size(), 8u + c.edge_lines) << c.B << " " << c.C;
    }
    // Direction 0 turns it a quarter counter-clockwise: it reaches towards +x.
    out.clear();
    Plot_Hex_Side_View(0, 0, 8, 2, 0, 12, 0, 2, 34, 0);
    auto p = Polygons();
    ASSERT_EQ(p.size(), 1u);
    const double ex[8] = {0, 8, 10, 10, 8, 0, 0, 0}, ey[8] = {-6, -6, -5, 5, 6, 6, 5, -5};
    for (int i = 0; i < 8; ++i)
        EXPECT_POINT(p[0][i].first, p[0][i].second, ex[i], ey[i]);
    std::vector<WorldLine> l = Lines();
    EXPECT_LINE(l[8], 0, -3, 8, -3);  // edge line at x - d/4, turned
    EXPECT_LINE(l[9], 8, -3, 10, -4); // its fork
    // Fill index before the fill colour; black outline with outline >= 0, else the fill slot.
    std::vector<std::string> r = Records();
    EXPECT_EQ(r[2], " 20  34");
    EXPECT_EQ(r[3], "50 110 110 110");
    EXPECT_EQ(r[5], "50 0 0 0");
    out.clear();
    Plot_Hex_Side_View(0, 0, 8, 2, 0, 12, 0, 2, 34, -1);
    EXPECT_EQ(Records()[5], "50 110 110 110");
}

TEST_F(SketchTest, BoltSideViewByDirection)
{
    // Package from x = 20 to x = 0 on the axis y = 0 (direction 0): shank from x1 + m to x2 - o.
    Plot_Bolt_Side_View(20, 0, 0, 0, 4, 7, 6, 8, 0.05, 1, 9, 0, 2, 34, 0);
    std::vector<std::string> rect = Records_With(24);
    ASSERT_EQ(rect.size(), 1u);
    std::vector<double> n = Numbers_Of(rect[0]);
    EXPECT_DOUBLE_EQ(std::max(n[0], n[2]), 20.05);
    EXPECT_DOUBLE_EQ(std::min(n[0], n[2]), -1.0);
    EXPECT_DOUBLE_EQ(std::max(n[1], n[3]), 4.0);
    // Head, washer under the nut (m = 0.05 draws no washer under the head), bolt end, nut.
    auto p = Polygons();
    ASSERT_EQ(p.size(), 4u);
    Extent head = Extent_Of(p[0]);
    EXPECT_DOUBLE_EQ(head.x0, 20.05);
    EXPECT_NEAR(head.x1, 26.05, 1e-12); // 0.8 h + 0.2 h
    EXPECT_EQ(p[1].size(), 4u);
    Extent w = Extent_Of(p[1]);
    EXPECT_DOUBLE_EQ(w.x0, -1);
    EXPECT_DOUBLE_EQ(w.x1, 0);
    EXPECT_DOUBLE_EQ(w.y1, 9);
    Extent end = Extent_Of(p[2]);
    EXPECT_NEAR(end.x0, -9 - 4 - 1.2, 1e-12); // half the nut height beyond the nut, chamfer 0.15 a
    Extent nut = Extent_Of(p[3]);
    EXPECT_NEAR(nut.x0, -9, 1e-12);
    EXPECT_NEAR(nut.x1, -1, 1e-12);
    EXPECT_EQ(Lines().size(), 2u + 8u + 6u + 4u + 6u + 8u + 10u); // edges, head, washer, end, nut

    // Direction 2 with m = 0 and o = 0.5: the shank from x2 to x1 + 0.5.
    out.clear();
    Plot_Bolt_Side_View(20, 0, 0, 0, 4, 7, 6, 8, 0, 0.5, 9, 2, 2, 34, 0);
    n = Numbers_Of(Records_With(24)[0]);
    EXPECT_DOUBLE_EQ(std::min(n[0], n[2]), 0);
    EXPECT_DOUBLE_EQ(std::max(n[0], n[2]), 20.5);

    // The bolt end is half the head height long in direction 1, half the nut height in 3.
    for (int direction : {1, 3}) {
        out.clear();
        Plot_Bolt_Side_View(0, 0, 0, 20, 4, 7, 1.2, 1.6, 0, 0, 9, direction, 2, 34, 0);
        auto q = Polygons();
        ASSERT_EQ(q.size(), 3u);
        Extent e = Extent_Of(q[1]);             // head, end, nut
        double length = (e.y1 - e.y0) - 1.2;    // without its chamfer of 0.15 a
        EXPECT_NEAR(length, direction == 1 ? 0.6 : 0.8, 1e-12) << direction;
    }

    // Any other direction: the state, the colour and the fill index only.
    out.clear();
    Plot_Bolt_Side_View(20, 0, 0, 0, 4, 7, 6, 8, 1, 1, 9, 4, 2, 34, 0);
    EXPECT_EQ(Take(), Stream({" 30", " 52", "50 110 110 110", " 20  34", " 31", " 53"}));
}

TEST_F(SketchTest, RotatedBoltSideView)
{
    // Unturned: head beyond x + m, nut between x - L - o - l and x - L - o.
    Plot_Bolt_Side_View_Rotated(0, 0, 20, 4, 7, 6, 8, 1, 1, 9, 0.0, 2, 34, 0);
    auto p = Polygons();
    ASSERT_EQ(p.size(), 6u); // shank, two washers, head, end, nut
    Extent head = Extent_Of(p[3]), end = Extent_Of(p[4]), nut = Extent_Of(p[5]);
    EXPECT_NEAR(head.x0, 1, 1e-9);
    EXPECT_NEAR(head.x1, 1 + 1.2 * 6, 1e-9);
    EXPECT_NEAR(nut.x0, -29, 1e-9);
    EXPECT_NEAR(nut.x1, -21, 1e-9);
    EXPECT_NEAR(end.x0, -29 - 4 - 1.2, 1e-9);
    // Turned a quarter clockwise: the head now lies below the axis point.
    out.clear();
    Plot_Bolt_Side_View_Rotated(0, 0, 20, 4, 7, 6, 8, 1, 1, 9, HALF_PI, 2, 34, 0);
    p = Polygons();
    ASSERT_EQ(p.size(), 6u);
    head = Extent_Of(p[3]);
    EXPECT_NEAR(head.y1, -1, 1e-9);
    EXPECT_NEAR(head.y0, -1 - 1.2 * 6, 1e-9);
}

TEST_F(SketchTest, BoltTopView)
{
    // Hole of radius 1: a dashed 16-gon from the top, clockwise; hexagon with
    // a corner at the top; washer.
    Plot_Bolt_Top_View(10, 20, 1, 2, 3, 2, 34, 0, 1);
    std::vector<std::string> dash = Records_With(38);
    EXPECT_EQ(dash, Stream({" 38 2 0.03 0.05 0", " 38 0   0"}));
    auto p = Polygons();
    ASSERT_EQ(p.size(), 2u); // washer and hexagon; the hole is not filled
    EXPECT_EQ(p[0].size(), 16u);
    EXPECT_POINT(p[0][4].first, p[0][4].second, 13, 20);
    EXPECT_EQ(p[1].size(), 6u);
    EXPECT_POINT(p[1][0].first, p[1][0].second, 10, 22);
    EXPECT_POINT(p[1][1].first, p[1][1].second, 10 + SQRT3, 21);
    std::vector<WorldLine> l = Lines();
    ASSERT_EQ(l.size(), 16u + 6u + 16u);
    EXPECT_LINE(l[22], 10, 21, 10 + sin(PI / 8), 20 + cos(PI / 8)); // the hole
    EXPECT_LINE(l[26], 11, 20, 10 + cos(PI / 8), 20 - sin(PI / 8));
    // The washer takes the line slot for fill and outline and fill index 59.
    std::vector<std::string> r = Records();
    EXPECT_EQ(r[3], " 20  59");

    // Without a hole: no dash records, the hexagon outlined in the line slot.
    out.clear();
    Plot_Bolt_Top_View(0, 0, 0, 2, 3, 2, 34, 4, 1);
    EXPECT_EQ(Count(38), 0);
    EXPECT_EQ(Polygons().size(), 2u);
    EXPECT_EQ(Records_With(50).back(), "50 255 50 50");

    // No line slot: grey outlines; the hole writes its dash and state records only.
    out.clear();
    Plot_Bolt_Top_View(0, 0, 1, 0, 0, -1, 34, -1, 1);
    EXPECT_EQ(Take(), Stream({" 38 2 0.03 0.05 0", " 30", " 52", " 31", " 53", " 38 0   0"}));
}

TEST_F(SketchTest, BoltOutlineTopView)
{
    Plot_Bolt_Outline_Top_View(0, 0, 1, 2, 0.1, 1, 0);
    EXPECT_TRUE(Polygons().empty());
    EXPECT_EQ(Lines().size(), 6u + 16u); // hexagon and hole; the washer is too small
    EXPECT_EQ(Count(38), 0);
}

TEST_F(SketchTest, SlottedHole)
{
    Plot_Slotted_Hole(0, 0, 1, 0.5, 0, 2, 34, 1, 0);
    Plot_Slotted_Hole(0, 0, 0.09, 2, 0, 2, 34, 1, 0);
    EXPECT_TRUE(Take().empty());
    Plot_Slotted_Hole(5, 5, 1, 2, 0, 2, 34, 1, 0);
    auto p = Polygons();
    ASSERT_EQ(p.size(), 1u);
    ASSERT_EQ(p[0].size(), 18u);
    EXPECT_POINT(p[0][0].first, p[0][0].second, 6, 6);   // top of the right half circle
    EXPECT_POINT(p[0][4].first, p[0][4].second, 7, 5);   // its far end
    EXPECT_POINT(p[0][8].first, p[0][8].second, 6, 4);   // its bottom
    EXPECT_POINT(p[0][9].first, p[0][9].second, 4, 4);   // the straight edge 8-9
    EXPECT_POINT(p[0][13].first, p[0][13].second, 3, 5); // far end of the left half circle
    EXPECT_EQ(p[0][16], p[0][17]);
    EXPECT_EQ(Lines().size(), 18u);
    // Turned by 90° clockwise: the slot stands upright.
    out.clear();
    Plot_Slotted_Hole(0, 0, 1, 2, 90, 2, 34, -1, -1);
    p = Polygons();
    EXPECT_POINT(p[0][4].first, p[0][4].second, 0, -2);
    EXPECT_EQ(Lines().size(), 0u);
}

} } // namespace plotbolt_test
