// Shapes, arrow heads and weld marks of the print-list sketches.
#include "stahl_ec3/sketch/plotshape.h"

#include "host/consts.h"
#include "stahl_ec3/sketch/plotcol.h"
#include "tests/stahl_ec3/sketchtest.h"

#include <cmath>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace plotshape_test { namespace {

TEST(RotatePlotPoints, SnapsOnlyNearTheQuarterTurns)
{
    struct Case {
        double phi, x, y; // (1, 0) turned about the origin
    } cases[] = {
        {1.5705, cos(HALF_PI), -1.0},          // pi/2 exactly: sin 1 and cos(pi/2)
        {PI + 0.0009, -1.0, -sin(PI)},         // pi
        {-0.0005, 1.0, 0.0},                   // 0
        {THREE_HALF_PI, cos(THREE_HALF_PI), 1.0},
        {TWO_PI, cos(TWO_PI), -sin(TWO_PI)},   // 2 pi is not snapped: its computed sine
        {0.3, cos(0.3), -sin(0.3)},            // clockwise in a y-up frame
    };
    for (const Case &c : cases) {
        double x = 1, y = 0;
        Rotate_Plot_Points(&x, &y, 1, 0, 0, c.phi);
        EXPECT_DOUBLE_EQ(x, c.x) << c.phi;
        EXPECT_DOUBLE_EQ(y, c.y) << c.phi;
    }
    // About another centre; n 0 leaves the points alone.
    double x[2] = {3, 2}, y[2] = {1, 2};
    Rotate_Plot_Points(x, y, 0, 0, 0, 1.0);
    EXPECT_EQ(x[0], 3);
    Rotate_Plot_Points(x, y, 2, 2, 1, HALF_PI);
    EXPECT_POINT(x[0], y[0], 2, 0);
    EXPECT_POINT(x[1], y[1], 3, 1);
}

TEST_F(SketchTest, HexagonRecords)
{
    Plot_Hexagon(0, 0, 0.05, 2, 7, 1, 0); // below 0.1: nothing at all
    EXPECT_TRUE(Take().empty());
    // Filled grey, no outline: the corners by hand, the first straight above the centre.
    Plot_Hexagon(0, 0, 1, 2, 7, 3, -1);
    EXPECT_EQ(Take(), Stream({" 30", " 52", "50 110 110 110", " 20  7",
                              " 18 6 0.000000 1.000000 0.866025 0.500000 0.866025 -0.500000 0.000000 -1.000000 "
                              "-0.866025 -0.500000 -0.866025 0.500000 ",
                              " 4 1", " 31", " 53"}));
    // Outline only, in whatever kind and colour are current.
    Plot_Hexagon(0, 0, 0.1, -1, 7, -1, 0);
    std::vector<std::string> r = Take();
    ASSERT_EQ(r.size(), 10u);
    for (int i = 2; i < 8; ++i)
        EXPECT_EQ(Code_Of(r[i]), 1);
    // With a line kind: the kind and the line colour before the outline.
    Plot_Hexagon(0, 0, 1, -1, 7, 2, 4);
    r = Take();
    EXPECT_EQ(r[2], " 4 2");
    EXPECT_EQ(r[3], "50 255 50 50");
}

TEST_F(SketchTest, CircleShapesAndTheirThresholds)
{
    Plot_Circle_Shape(0, 0, 0.1, 2, 7, 1, 0); // the test is r > 0.1
    EXPECT_TRUE(Take().empty());
    Plot_Polygon_Circle(0, 0, 0.1, 2, 7, 1, 0);
    EXPECT_EQ(Polygons().size(), 1u);
    EXPECT_EQ(Polygons()[0].size(), 16u);
    out.clear();
    Plot_Circle_Shape(0, 0, 2, -1, 7, 1, 0);
    std::vector<WorldLine> l = Lines();
    ASSERT_EQ(l.size(), 16u);
    EXPECT_POINT(l[0].x1, l[0].y1, 0, 2);                                     // from the top
    EXPECT_POINT(l[0].x2, l[0].y2, 2 * sin(22.5 * DEG_TO_RAD), 2 * cos(22.5 * DEG_TO_RAD)); // clockwise
}

TEST_F(SketchTest, PolygonsAndRectanglesDrawEveryEdgeInItsOwnState)
{
    Plot_Rectangle_Shape(1, 2, 5, 4, 1, 0, 1, 0);
    std::vector<WorldLine> l = Lines();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_LINE(l[0], 1, 2, 1, 4); // corners (x1, y1), (x1, y2), (x2, y2), (x2, y1)
    EXPECT_LINE(l[1], 1, 4, 5, 4);
    EXPECT_LINE(l[2], 5, 4, 5, 2);
    EXPECT_LINE(l[3], 5, 2, 1, 2);
    EXPECT_EQ(Count(30), 5);
    EXPECT_EQ(Count(31), 5);
    out.clear();
    // A band from (0, 0) to (10, 0), 2 wide in y.
    Plot_Band_Shape(0, 0, 10, 0, 0, 2, 3, 0, -1, 0);
    ASSERT_EQ(Polygons().size(), 1u);
    auto p = Polygons()[0];
    EXPECT_POINT(p[0].first, p[0].second, 0, -1);
    EXPECT_POINT(p[2].first, p[2].second, 10, 1);
    EXPECT_EQ(Lines().size(), 0u); // no line kind: no edges
    out.clear();
    // Polygon without points: the state records only.
    Plot_Polygon_Shape(0, nullptr, nullptr, 1, 0, 1, 0);
    EXPECT_EQ(Take(), Stream({" 30", " 52", "50 255 255 255", " 20  0", " 31", " 53"}));
    // A rotated rectangle: outline without a line-kind record.
    Plot_Rotated_Rectangle(0, 0, 4, 2, HALF_PI, -1, 0, 1, 0);
    EXPECT_EQ(Count(4), 0);
    l = Lines();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_LINE(l[0], 1, -2, -1, -2); // (2, 1) turned clockwise by a quarter
}

TEST_F(SketchTest, RightTrianglesByQuadrant)
{
    struct Case {
        int quadrant;
        double x1, y1, x2, y2;
    } cases[] = {
        {0, -3, 0, -3, 2}, {1, 3, 0, 3, 2}, {2, 3, 0, 3, -2}, {3, -3, 0, -3, -2}, {7, -3, 0, -3, -2},
    };
    for (const Case &c : cases) {
        out.clear();
        Plot_Right_Triangle(0, 0, 3, 2, 0.0, c.quadrant, -1, 0);
        auto p = Polygons();
        ASSERT_EQ(p.size(), 1u);
        EXPECT_POINT(p[0][0].first, p[0][0].second, 0, 0);
        EXPECT_POINT(p[0][1].first, p[0][1].second, c.x1, c.y1);
        EXPECT_POINT(p[0][2].first, p[0][2].second, c.x2, c.y2);
        EXPECT_EQ(Records_With(20), Stream({" 20  64"})); // always filled, solid
        EXPECT_EQ(Lines().size(), 3u);
    }
}

TEST_F(SketchTest, ArrowHeads)
{
    Plot_Arrow_Head(0, 0, 2, 4, 2, 1, 0);
    Plot_Arrow_Head(0, 0, 0.0009, 1, 2, 1, 0);
    EXPECT_TRUE(Take().empty());
    // Direction 1: the right angle at the tip, legs up the page's -y and -x.
    Plot_Arrow_Head(0, 0, 2, 1, 2, 1, 0);
    EXPECT_EQ(Take(), Stream({" 30", " 52", "50 110 110 110", " 20  64",
                              " 18 3 0.000000 0.000000 0.000000 -2.000000 -2.000000 0.000000 ",
                              " 30", " 52", "50 0 0 0", " 4 1", " 1  0.000000 0.000000 0.000000 -2.000000", " 31", " 53",
                              " 30", " 52", "50 0 0 0", " 4 1", " 1  0.000000 0.000000 -2.000000 0.000000", " 31", " 53",
                              " 30", " 52", "50 0 0 0", " 4 1", " 1  0.000000 -2.000000 -2.000000 0.000000", " 31", " 53",
                              " 31", " 53"}));
    // Without a line kind only the fill; any angle.
    Plot_Arrow_Head_At_Angle(1, 1, 2, PI / 6, PI / 3, 2, -1, 0);
    auto p = Polygons();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_POINT(p[0][1].first, p[0][1].second, 1 + SQRT3, 0);
    EXPECT_POINT(p[0][2].first, p[0][2].second, 1, -1);
    EXPECT_EQ(Lines().size(), 0u);
}

TEST_F(SketchTest, FilletWeldSymbolRecords)
{
    // Direction 0, size 10 (t = 1) at the origin: E (1, -1), reference line to
    // x = 6, the triangle hanging below its far end with legs of 2.
    Plot_Fillet_Weld_Symbol(0, 0, 5, 0, 10, 2, 1, 0);
    EXPECT_EQ(Take(), Stream({" 30", " 52", " 4 1", " 38 0   0",
                              " 30", " 52", "50 0 0 0", " 4 1", " 1  0.000000 0.000000 1.000000 -1.000000", " 31", " 53",
                              " 30", " 52", "50 0 0 0", " 4 1", " 1  1.000000 -1.000000 6.000000 -1.000000", " 31", " 53",
                              "50 0 0 0", " 9 1.000000 -0.600000 1.000000 -0.600000 225 \xAE" "a5\xAF",
                              "50 110 110 110", " 20  64",
                              " 18 3 6.000000 -1.000000 4.000000 -3.000000 4.000000 -1.000000 ",
                              "50 0 0 0", " 1  6.000000 -1.000000 4.000000 -3.000000",
                              " 1  4.000000 -3.000000 4.000000 -1.000000", " 1  6.000000 -1.000000 4.000000 -1.000000",
                              " 31", " 53"}));
    // Without a line kind: the state, the solid-line record, black and the label only.
    Plot_Fillet_Weld_Symbol(0, 0, 5, 0, 10, 2, -1, 0);
    EXPECT_EQ(Take(), Stream({" 30", " 52", " 38 0   0", "50 0 0 0",
                              " 9 1.000000 -0.600000 1.000000 -0.600000 225 \xAE" "a5\xAF", " 31", " 53"}));
    Plot_Fillet_Weld_Symbol(0, 0, 0.0009, 0, 10, 2, 1, 0);
    Plot_Fillet_Weld_Symbol(0, 0, 5, 4, 10, 2, 1, 0);
    EXPECT_TRUE(Take().empty());
}

TEST_F(SketchTest, FilletWeldReferenceLineAndDirections)
{
    struct Case {
        double a;
        int direction;
        double ex, ey, xe;
        int align;
        const char *label;
    } cases[] = {
        // the label is the throat as the checks print it, in hundredths:
        // 3.9178 mm reads "a3.92" as the text does, not "a3.9" nor "a4";
        // whole millimetres and tenths carry no trailing zeros
        {9.45, 0, 1, -1, 6, 225, "a9.45"}, {9.46, 0, 1, -1, 7, 225, "a9.46"}, {4, 1, -1, -1, -6, 228, "a4"},
        {4, 2, -1, 3, -6, 228, "a4"},      {12, 3, 1, 3, 7, 225, "a12"},      {3.9, 0, 1, -1, 6, 225, "a3.9"},
        {3.96, 0, 1, -1, 6, 225, "a3.96"}, {3.92, 0, 1, -1, 6, 225, "a3.92"}, {3.9178, 0, 1, -1, 6, 225, "a3.92"},
        {6.6851, 0, 1, -1, 6, 225, "a6.69"}, {3.9101, 0, 1, -1, 6, 225, "a3.91"}, {4.0000001, 0, 1, -1, 6, 225, "a4"},
        {3.999, 0, 1, -1, 6, 225, "a4"},
    };
    for (const Case &c : cases) {
        out.clear();
        Plot_Fillet_Weld_Symbol(0, 0, c.a, c.direction, 10, -1, 1, 0);
        std::vector<WorldLine> l = Lines();
        ASSERT_EQ(l.size(), 5u) << c.a;
        EXPECT_LINE(l[0], 0, 0, c.ex, c.ey);
        EXPECT_LINE(l[1], c.ex, c.ey, c.xe, c.ey);
        std::vector<WorldText> t = Texts();
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].text, c.label);
        EXPECT_EQ(t[0].align, c.align);
        // hanging 0.4 t under the reference line, clear of it
        EXPECT_NEAR(t[0].x, c.ex, 1e-9);
        EXPECT_NEAR(t[0].y, c.ey + 0.4, 1e-9);
        EXPECT_TRUE(Polygons().empty()); // no fill slot: the triangle is only outlined
    }
}

TEST_F(SketchTest, DoubleFilletWeldAndRadiusLabel)
{
    Plot_Double_Fillet_Weld_Symbol(0, 0, 5, 1, 10, 2, 1, 0);
    std::vector<WorldLine> l = Lines();
    ASSERT_EQ(l.size(), 8u);
    EXPECT_LINE(l[0], 0, 0, -1, -3); // E lies 3t down in directions 0 and 1
    auto p = Polygons();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_POINT(p[1][1].first, p[1][1].second, -4, -5); // both sides of the reference line
    EXPECT_POINT(p[1][2].first, p[1][2].second, -4, -1);
    out.clear();
    Plot_Radius_Label(0, 0, 12.4, 2, 10);
    EXPECT_EQ(Take(), Stream({" 30", " 52", " 38 0   0", "50 0 0 0",
                              " 9 -1.000000 3.000000 -1.000000 3.000000 228 \xAE" "r12\xAF", " 31", " 53"}));
    Plot_Radius_Label(0, 0, 0.0005, 2, 10);
    EXPECT_TRUE(Take().empty());
}

TEST_F(SketchTest, ShapesRefuseNumbersThatAreNotFinite)
{
    double x[3] = {0, 1, NAN}, y[3] = {0, 1, 0};
    Plot_Hexagon(NAN, 0, 1, 2, 0, 1, 0);
    Plot_Polygon_Circle(0, 0, INFINITY, 2, 0, 1, 0);
    Plot_Polygon_Shape(3, x, y, 2, 0, 1, 0);
    Plot_Arrow_Head(0, 0, NAN, 0, 2, 1, 0);
    Plot_Fillet_Weld_Symbol(0, 0, 5, 0, NAN, 2, 1, 0);
    Plot_Right_Triangle(0, 0, 1, 1, NAN, 0, 2, 0);
    EXPECT_TRUE(Take().empty());
}

} } // namespace plotshape_test
