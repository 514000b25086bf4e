// Geometry toolbox: interpolation, drawing scale, polygon offset,
// intersections, point tests, polygon properties and small operations.
#include "material/ctools.h"
#include "vyrlib/vyrmem.h"
#include "host/consts.h"

#include <gtest/gtest.h>
#include <cmath>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ctools_test { namespace {

namespace {

struct InterpCase {
    double x1, y1, x2, y2, x, y;
    int in_range;
    const char *what;
};

TEST(Ctools, InterpolateLinearInRange)
{
    const InterpCase cases[] = {
        {0, 0, 10, 100, 5, 50, 1, "inside"},
        {0, 0, 10, 100, 10.0005, 100.005, 1, "beyond the end within 0.0001 |y|"},
        {0, 0, 10, 100, 11, 110, 0, "beyond the end"},
        {0, 0, 10, 100, -0.5, -5, 0, "before the start"},
        {5, 1, 5, 3, 5, 2, 1, "vertical segment read at its x: the mean"},
        {5, 7, 5, 7, 6, 8, 0, "single point: y1 + (x - x1), outside"},
        {5, 1, 5, 3, 6, 0, 0, "vertical segment read elsewhere"},
    };
    for (const InterpCase &c : cases) {
        double y = -99;
        EXPECT_EQ(Interpolate_Linear_In_Range(c.x1, c.y1, c.x2, c.y2, c.x, &y), c.in_range) << c.what;
        EXPECT_NEAR(y, c.y, 1e-9) << c.what;
        double y2 = -99;
        EXPECT_EQ(Interpolate_Linear_In_Range_Twin(c.x1, c.y1, c.x2, c.y2, c.x, &y2), c.in_range) << c.what;
        EXPECT_EQ(y, y2);
    }
}

TEST(Ctools, InterpolateBetweenCurves)
{
    // Line 1 (parameter 1) from (0, 0) to (10, 10); line 2 (parameter 2)
    // from (0, 10) to (10, 20).
    double x = 5, y = -1;
    EXPECT_EQ(Interpolate_Between_Curves(1, 0, 10, 0, 10, 2, 0, 10, 10, 20, 1.5, &y, &x, 1), 1);
    EXPECT_DOUBLE_EQ(y, 10.0);
    // y given: line 1 gives x = 10 at y = 10, line 2 gives x = 0.
    y = 10;
    x = -1;
    EXPECT_EQ(Interpolate_Between_Curves(1, 0, 10, 0, 10, 2, 0, 10, 10, 20, 1.5, &y, &x, 2), 1);
    EXPECT_DOUBLE_EQ(x, 5.0);
    // Parameter outside the two lines: the value is written, the result is 0.
    x = 5;
    EXPECT_EQ(Interpolate_Between_Curves(1, 0, 10, 0, 10, 2, 0, 10, 10, 20, 3, &y, &x, 1), 0);
    EXPECT_DOUBLE_EQ(y, 25.0);
    // x outside line 2's range: y is left alone.
    x = 12;
    y = -7;
    EXPECT_EQ(Interpolate_Between_Curves(1, 0, 10, 0, 10, 2, 0, 10, 10, 20, 1.5, &y, &x, 1), 0);
    EXPECT_DOUBLE_EQ(y, -7);
}

TEST(Ctools, DrawingScale)
{
    EXPECT_DOUBLE_EQ(Calc_Drawing_Scale(250, 10, 100, 100, 0), 100.0 / 250);   // 250 %
    EXPECT_DOUBLE_EQ(Calc_Drawing_Scale(12.3, 1, 100, 100, 0), 100.0 / 15);    // p = 13 -> 15
    EXPECT_DOUBLE_EQ(Calc_Drawing_Scale(12.3, 1, 100, 100, 1), 100.0 / 13);
    EXPECT_DOUBLE_EQ(Calc_Drawing_Scale(10, 33, 100, 100, 0), 100.0 / 35);     // 33 % -> 35
    EXPECT_DOUBLE_EQ(Calc_Drawing_Scale(10, 33, 100, 0.5, 0), 100.0 / 10);     // H too small: only w counts
    EXPECT_DOUBLE_EQ(Calc_Drawing_Scale(0.5, 0.5, 100, 100, 0), 100.0);        // p = 1
    EXPECT_DOUBLE_EQ(Calc_Drawing_Scale(0, 0, 100, 100, 1), 100.0);            // nothing to fit
}

TEST(Ctools, OffsetPolygonMovesOutwardsForBothOrientations)
{
    const double r = 0.1 / std::sqrt(2.0);
    double x[] = {0, 1, 1, 0}, y[] = {0, 0, 1, 1};
    ASSERT_EQ(Offset_Polygon(4, x, y, 0.1), 0);
    const double ex[] = {-r, 1 + r, 1 + r, -r}, ey[] = {-r, -r, 1 + r, 1 + r};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(x[i], ex[i], 1e-12) << i;
        EXPECT_NEAR(y[i], ey[i], 1e-12) << i;
    }
    double cx[] = {0, 0, 1, 1}, cy[] = {0, 1, 1, 0};   // clockwise
    ASSERT_EQ(Offset_Polygon(4, cx, cy, 0.1), 0);
    EXPECT_NEAR(cx[3], 1 + r, 1e-12);
    EXPECT_NEAR(cy[3], -r, 1e-12);

    // A repeated vertex moves with its neighbour.
    double dx[] = {0, 1, 1, 1, 0}, dy[] = {0, 0, 0, 1, 1};
    ASSERT_EQ(Offset_Polygon(5, dx, dy, 0.1), 0);
    EXPECT_NEAR(dx[1], 1 + r, 1e-12);
    EXPECT_NEAR(dx[2], 1 + r, 1e-12);
    EXPECT_NEAR(dy[1], -r, 1e-12);

    // The chord becomes vertical only after the equal-distance cut: the
    // vertex (0, 0) of this triangle still moves along -x.
    double tx[] = {0, 2, 1}, ty[] = {0, -2, 1};
    ASSERT_EQ(Offset_Polygon(3, tx, ty, 0.1), 0);
    EXPECT_NEAR(tx[0], -0.1, 1e-12);
    EXPECT_NEAR(ty[0], 0.0, 1e-12);
}

TEST(Ctools, OffsetPolygonRefusals)
{
    double x[51], y[51];
    for (int i = 0; i < 51; ++i) {
        x[i] = std::cos(i * 2 * PI / 51);
        y[i] = std::sin(i * 2 * PI / 51);
    }
    EXPECT_EQ(Offset_Polygon(51, x, y, 0.1), 1);
    EXPECT_DOUBLE_EQ(x[0], 1.0);
    double lx[] = {0, 1, 2}, ly[] = {0, 1, 2};   // no area
    EXPECT_EQ(Offset_Polygon(3, lx, ly, 0.1), 1);
    EXPECT_DOUBLE_EQ(lx[1], 1.0);
    EXPECT_EQ(Offset_Polygon(0, lx, ly, 0.1), 1);
}

TEST(Ctools, LinesAndSegments)
{
    double x = -1, y = -1;
    EXPECT_EQ(Intersect_Lines(0, 0, 1, 1, 0, 1, 1, 0, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 0.5);
    EXPECT_DOUBLE_EQ(y, 0.5);
    EXPECT_EQ(Intersect_Lines(0, 0, 1, 1, 0, 1, 1, 2, &x, &y), 1);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);

    // The lines meet at (3, 3), beyond the end of the first segment.
    EXPECT_EQ(Intersect_Segments(0, 0, 1, 1, 3, 0, 3, 5, &x, &y), -1);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(Intersect_Segments(0, 0, 4, 4, 3, 0, 3, 5, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 3.0);
    EXPECT_DOUBLE_EQ(y, 3.0);
    EXPECT_EQ(Intersect_Segments(0, 0, 0, 4, 1, 0, 1, 4, &x, &y), 1);   // parallel
    // A segment of zero length on the other segment, and off it.
    EXPECT_EQ(Intersect_Segments(2, 2, 2, 2, 0, 0, 4, 4, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 2.0);
    EXPECT_EQ(Intersect_Segments(2, 3, 2, 3, 0, 0, 4, 4, &x, &y), 1);

    struct { double c[8]; int cross; const char *what; } cases[] = {
        {{0, 0, 2, 2, 0, 2, 2, 0}, 1, "oblique cross"},
        {{0, 1, 2, 1, 1, 0, 1, 2}, 1, "axis-parallel cross"},
        {{0, 0, 1, 0, 1, -1, 1, 1}, 0, "end touches the other segment"},
        {{0, 0, 1, 0, 2, -1, 2, 1}, 0, "apart"},
        {{0, 0, 2, 0, 1, 0, 3, 0}, 0, "collinear overlap"},
    };
    for (auto &c : cases)
        EXPECT_EQ(Check_Segments_Cross(c.c[0], c.c[1], c.c[2], c.c[3], c.c[4], c.c[5], c.c[6], c.c[7]), c.cross)
            << c.what;
}

TEST(Ctools, PolygonProperties)
{
    // Right triangle with legs 3 and 4: area 6, centroid (1, 4/3), perimeter 12.
    const double x[] = {0, 3, 0}, y[] = {0, 0, 4};
    double xs, ys, a, p;
    Calc_Polygon_Properties(3, x, y, &xs, &ys, &a, &p);
    EXPECT_DOUBLE_EQ(a, 6.0);
    EXPECT_DOUBLE_EQ(xs, 1.0);
    EXPECT_DOUBLE_EQ(ys, 4.0 / 3.0);
    EXPECT_DOUBLE_EQ(p, 12.0);
    // L shape, clockwise, made of the rectangles 0..2 x 0..1 (area 2,
    // centroid (1, 0.5)) and 0..1 x 1..3 (area 2, centroid (0.5, 2)):
    // area 4, centroid (0.75, 1.25).
    const double lx[] = {0, 0, 1, 1, 2, 2}, ly[] = {0, 3, 3, 1, 1, 0};
    Calc_Polygon_Properties(6, lx, ly, &xs, &ys, &a, nullptr);
    EXPECT_DOUBLE_EQ(a, 4.0);
    EXPECT_DOUBLE_EQ(xs, 0.75);
    EXPECT_DOUBLE_EQ(ys, 1.25);

    Vyr_Set_Alloc_Failure(0);
    Calc_Polygon_Properties(3, x, y, &xs, &ys, &a, &p);
    Vyr_Set_Alloc_Failure(-1);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(xs, 0.0);
    EXPECT_EQ(p, 0.0);
}

TEST(Ctools, PointTests)
{
    const double x[] = {0, 4, 4, 2, 0}, y[] = {0, 0, 4, 2, 4};   // square with a notch at the top
    struct { double px, py; int in; const char *what; } cases[] = {
        {1, 1, 1, "inside"},
        {2, 0, 1, "on the bottom edge"},
        {4, 2, 1, "on the right edge"},
        {0, 0, 1, "on a vertex"},
        {2, 3, 0, "in the notch"},
        {-0.05, -0.05, 0, "just outside a vertex"},
        {5, 0, 0, "on the line of the bottom edge, beyond it"},
    };
    for (auto &c : cases)
        EXPECT_EQ(Check_Point_In_Polygon(5, x, y, c.px, c.py, 0.01), c.in) << c.what;
    EXPECT_EQ(Check_Point_In_Polygon(0, x, y, 1, 1, 0.01), 0);

    EXPECT_EQ(Check_Point_On_Line(0, 0, 2, 2, 5, 5, 0.01), 1);
    EXPECT_EQ(Check_Point_On_Line(0, 0, 2, 2, 5, 5.1, 0.01), 0);
    EXPECT_EQ(Check_Point_On_Line(1, 0, 1, 2, 1, 9, 0.01), 1);
    EXPECT_EQ(Check_Point_On_Line(0, 3, 2, 3, -4, 3, 0.01), 1);
    EXPECT_EQ(Check_Point_On_Line(0, 0, 2, 2, 5, 5, 0), 0);

    EXPECT_EQ(Check_Point_Inside_Segment(0, 0, 4, 4, 2, 2, 0.01), 1);
    EXPECT_EQ(Check_Point_Inside_Segment(0, 0, 4, 4, 0.001, 0.001, 0.01), 0);   // at an end
    EXPECT_EQ(Check_Point_Inside_Segment(0, 0, 4, 4, 5, 5, 0.01), 0);
    EXPECT_EQ(Check_Point_Inside_Segment(0, 0, 0, 4, 0, 3, 0.01), 1);
    EXPECT_EQ(Check_Point_Inside_Segment(0, 0, 4, 0, 3, 0.5, 0.01), 0);

    EXPECT_DOUBLE_EQ(Calc_Point_Segment_Distance(0, 0, 4, 0, 2, 3), 3.0);
    EXPECT_DOUBLE_EQ(Calc_Point_Segment_Distance(0, 0, 4, 0, 7, 4), 5.0);    // beyond b
    EXPECT_DOUBLE_EQ(Calc_Point_Segment_Distance(0, 0, 4, 0, -3, -4), 5.0);  // behind a
    EXPECT_DOUBLE_EQ(Calc_Point_Segment_Distance(1, 1, 1, 1, 4, 5), 5.0);    // a = b
    EXPECT_NEAR(Calc_Point_Segment_Distance(0, 0, 2, 2, 0, 2), std::sqrt(2.0), 1e-12);
}

TEST(Ctools, Circles)
{
    double x = 0, y = 0;
    EXPECT_EQ(Intersect_Circles(1, 2, 6, 11, 2, 6, 1, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 6.0);
    EXPECT_NEAR(y, 2 + std::sqrt(11.0), 1e-12);
    EXPECT_EQ(Intersect_Circles(1, 2, 6, 11, 2, 6, 0, &x, &y), 0);
    EXPECT_NEAR(y, 2 - std::sqrt(11.0), 1e-12);
    EXPECT_EQ(Intersect_Circles(1, 2, 6, 11, 2, 6, 0, nullptr, &y), 0);
    EXPECT_EQ(Intersect_Circles(0, 0, 5, 10, 0, 5, 1, &x, &y), 0);   // touching
    EXPECT_DOUBLE_EQ(x, 5.0);
    EXPECT_DOUBLE_EQ(y, 0.0);
    EXPECT_EQ(Intersect_Circles(0, 0, 4, 10, 0, 4, 1, &x, &y), 1);   // apart: half the centre vector
    EXPECT_DOUBLE_EQ(x, 5.0);
    EXPECT_DOUBLE_EQ(y, 0.0);
    EXPECT_EQ(Intersect_Circles(3, 3, 4, 3, 3, 5, 1, &x, &y), 1);    // concentric
}

TEST(Ctools, Simpson)
{
    // Samples at equal steps from a to b; Simpson's rule and the three-eighths
    // rule are exact for cubics, the trapezoid for straight lines.
    const double sq[] = {0, 0.25, 1};
    const double cube_half[] = {0, 0.125, 1, 3.375, 8};             // x³ at 0, 0.5 ... 2
    const double cube_one[] = {0, 1, 8, 27};                        // x³ at 0, 1, 2, 3
    const double cube_fifth[] = {0, 0.064, 0.512, 1.728, 4.096, 8}; // x³ at 0, 0.4 ... 2
    const double cube_seven[] = {0, 27.0 / 343, 216.0 / 343, 729.0 / 343, 1728.0 / 343, 3375.0 / 343, 5832.0 / 343,
                                 27}; // x³ at 0, 3/7 ... 3
    const double line[] = {4, 10};    // 3x + 1 at 1 and 3
    const double five[] = {5};
    struct Case {
        const char *what;
        double a, b;
        int n;
        const double *y;
        double integral;
    };
    const Case cases[] = {
        {"x² over [0, 1], 3 samples", 0, 1, 3, sq, 1.0 / 3.0},
        {"x³ over [0, 2], 5 samples", 0, 2, 5, cube_half, 4.0},
        {"x³ over [0, 3], 4 samples", 0, 3, 4, cube_one, 20.25},
        {"x³ over [0, 2], 6 samples", 0, 2, 6, cube_fifth, 4.0},
        {"x³ over [0, 3], 8 samples", 0, 3, 8, cube_seven, 20.25},
        {"3x + 1 over [1, 3], 2 samples", 1, 3, 2, line, 14.0},
        {"x³ over [0, 1], 2 samples: the trapezoid", 0, 1, 2, cube_half, 0.0625},
        {"a constant 5 over [2, 4], 1 sample", 2, 4, 1, five, 10.0},
        {"x² over [0, 1], 1 sample", 0, 1, 1, sq, 0.0},
        {"an empty range", 1, 1, 3, sq, 0.0},
        {"no samples", 0, 1, -1, sq, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(Integrate_Simpson(c.a, c.b, c.n, c.y), c.integral, 1e-13 * (1 + std::fabs(c.integral)));
    }
}

TEST(Ctools, IntersectPolygons)
{
    const double ax[] = {0, 2, 2, 0}, ay[] = {0, 0, 2, 2};
    const double bx[] = {1, 3, 3, 1}, by[] = {1, 1, 3, 3};
    double ox[16], oy[16];
    int n = -1;
    Intersect_Polygons(4, ax, ay, 4, bx, by, ox, oy, &n, 16);
    ASSERT_EQ(n, 4);
    double xs, ys, a;
    Calc_Polygon_Properties(n, ox, oy, &xs, &ys, &a, nullptr);
    EXPECT_NEAR(a, 1.0, 1e-12);
    EXPECT_NEAR(xs, 1.5, 1e-12);
    EXPECT_NEAR(ys, 1.5, 1e-12);

    const double ix[] = {0.5, 1, 1, 0.5}, iy[] = {0.5, 0.5, 1, 1};   // inside A
    Intersect_Polygons(4, ax, ay, 4, ix, iy, ox, oy, &n, 16);
    ASSERT_EQ(n, 4);
    Calc_Polygon_Properties(n, ox, oy, nullptr, nullptr, &a, nullptr);
    EXPECT_NEAR(a, 0.25, 1e-12);

    const double fx[] = {5, 6, 6, 5}, fy[] = {5, 5, 6, 6};
    Intersect_Polygons(4, ax, ay, 4, fx, fy, ox, oy, &n, 16);
    EXPECT_EQ(n, 0);

    n = 77;
    Vyr_Set_Alloc_Failure(0);
    Intersect_Polygons(4, ax, ay, 4, bx, by, ox, oy, &n, 16);
    Vyr_Set_Alloc_Failure(-1);
    EXPECT_EQ(n, 77);
}

TEST(Ctools, SmallOperations)
{
    EXPECT_DOUBLE_EQ(Calc_Square(-3), 9);
    EXPECT_DOUBLE_EQ(Calc_Cube(-2), -8);
    EXPECT_DOUBLE_EQ(Calc_Point_Distance(1, 1, 4, 5), 5);
    EXPECT_DOUBLE_EQ(Calc_Point_Distance(1, 1, 1, 1), 0);
    double a = 1, b = 2;
    Exchange_Doubles(&a, &b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(Get_Sign_Tol(-2e-6), -1);
    EXPECT_EQ(Get_Sign_Tol(5e-7), 0);
    EXPECT_EQ(Get_Sign_Tol(2e-6), 1);
    EXPECT_DOUBLE_EQ(Round_To_Step(1.45, 1), 2);     // fraction 0.4444 or more rounds up
    EXPECT_DOUBLE_EQ(Round_To_Step(1.44, 1), 1);
    EXPECT_DOUBLE_EQ(Round_To_Step(-7.3, 5), -10);   // |a|/s = 1.46
    EXPECT_DOUBLE_EQ(Round_To_Step(0.12, 0.05), 0.1);     // 2.4 steps
    EXPECT_DOUBLE_EQ(Round_To_Step(0.123, 0.05), 0.15);   // 2.46 steps
    EXPECT_DOUBLE_EQ(Round_To_Step(2.3, 0), 2);
    double x1, x2;
    EXPECT_EQ(Solve_Quadratic(0, 1, &x1, &x2), 1);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(x2, 0);
}

TEST(Ctools, QuadraticRootsKeepTheirDigits)
{
    // x² + p x + q = (x - x1)(x - x2); with p² much larger than |q| the small
    // root is q / x_big, which the plain formula loses to cancellation.
    struct Case {
        double p, q, x1, x2;
    };
    const Case cases[] = {
        {-3, 2, 2, 1},
        {0, -4, 2, -2},
        {2, 1, -1, -1},
        {0, 0, 0, 0},
        {-1e8, 1, 1e8, 1e-8},
        {1e8, 1, -1e-8, -1e8},
        {-1e5, 1e-3, 1e5 - 1e-8, 1e-3 / (1e5 - 1e-8)},
        {-(1 + 1e-9), 1e-9, 1, 1e-9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "p " << c.p << ", q " << c.q);
        double x1 = -7, x2 = -7;
        EXPECT_EQ(Solve_Quadratic(c.p, c.q, &x1, &x2), 0);
        EXPECT_NEAR(x1, c.x1, 1e-14 * std::fabs(c.x1));
        EXPECT_NEAR(x2, c.x2, 1e-14 * std::fabs(c.x2));
    }
}
} // namespace

} } // namespace ctools_test
