// Plane geometry: crossings of lines and segments.
#include "itools/geo/geoline.h"
#include "host/consts.h"

#include <gtest/gtest.h>

#include <cmath>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace geoline_test { namespace {

namespace {

// Mind the opposite meaning of the results: Calc_Line_Intersection returns 0 when the lines cross
// and 1 when they are parallel, while the segment and ray forms return 1 for a hit.
TEST(GeoLineCross, LinesSegmentsAndRays)
{
    double px = -1, py = -1;
    EXPECT_EQ(Calc_Line_Intersection(0, 0, 1, 1, 0, 1, 1, 0, &px, &py), 0);
    EXPECT_NEAR(px, 0.5, 1e-15);
    EXPECT_NEAR(py, 0.5, 1e-15);
    // Both vertical: parallel, point 0, 0.
    EXPECT_EQ(Calc_Line_Intersection(0, 0, 0, 1, 1, 0, 1, 5, &px, &py), 1);
    EXPECT_EQ(px, 0.0);
    EXPECT_EQ(py, 0.0);
    // One vertical line, either side.
    EXPECT_EQ(Calc_Line_Intersection(3, -1, 3, 1, 0, 1, 1, 3, &px, &py), 0);
    EXPECT_NEAR(px, 3.0, 1e-15);
    EXPECT_NEAR(py, 7.0, 1e-14);
    // The same two lines in swapped order. The vertical one has no slope to compute with, so it is
    // tried in both places; the other line, y = 1 + 2x, gives 7 at x = 3 either way.
    EXPECT_EQ(Calc_Line_Intersection(0, 1, 1, 3, 3, -1, 3, 1, &px, &py), 0);
    EXPECT_NEAR(py, 7.0, 1e-14);

    struct Seg
    {
        const char *what;
        // Four points as x, y pairs: the first two span one segment, the last two the other.
        double s[8];
        int result;
        // The crossing of the unbounded lines is reported even when the segments miss it, so the
        // result must be checked before the point is used. In the last row the lines y = x and x +
        // y = 5 meet at (2.5, 2.5), outside both segments, and the result is 0. Parallel lines
        // give (0, 0).
        double x, y;
    };
    const Seg segs[] = {
        {"both vertical", {0, 0, 0, 1, 1, 0, 1, 5}, 0, 0, 0},
        {"meet at an end point", {0, 0, 2, 0, 2, -1, 2, 1}, 1, 2, 0},
        {"0.000004 beyond still counts", {0, 0, 1, 0, 1.000004, -1, 1.000004, 1}, 1, 1.000004, 0},
        {"0.00001 beyond does not", {0, 0, 1, 0, 1.00001, -1, 1.00001, 1}, 0, 1.00001, 0},
        {"proper crossing", {0, 0, 4, 4, 0, 4, 4, 0}, 1, 2, 2},
        {"lines meet outside", {0, 0, 1, 1, 5, 0, 6, -1}, 0, 2.5, 2.5},
    };
    for (const Seg &c : segs) {
        SCOPED_TRACE(c.what);
        // No row expects -7, so an output that is not written fails the comparison.
        px = py = -7;
        EXPECT_EQ(Intersect_Plane_Segments(c.s[0], c.s[1], c.s[2], c.s[3], c.s[4], c.s[5], c.s[6],
                                           c.s[7], &px, &py),
                  c.result);
        EXPECT_NEAR(px, c.x, 1e-12);
        EXPECT_NEAR(py, c.y, 1e-12);
    }

    // The second point (1, 0) sets the direction and does not limit the ray, which goes on to meet
    // the segment at x = 5.
    EXPECT_EQ(Intersect_Ray_Segment(0, 0, 1, 0, 5, -1, 5, 1, &px, &py), 1);
    EXPECT_NEAR(px, 5.0, 1e-9);
    EXPECT_NEAR(py, 0.0, 1e-9);
    EXPECT_EQ(Intersect_Ray_Segment(0, 0, 1, 0, -5, -1, -5, 1, &px, &py), 0) << "behind the start";
    EXPECT_EQ(Intersect_Ray_Segment(0, 0, 1, 1, 500, 0, 500, 1000, &px, &py), 1) << "far ahead";
    // The tolerance is wider here than for the hit at x = 5, because the crossing lies 500 units
    // out along each axis.
    EXPECT_NEAR(py, 500.0, 1e-6);
}

TEST(GeoLineCross, LineAgainstSegment)
{
    struct Case
    {
        const char *what;
        double lx[2], ly[2], sx[2], sy[2];
        // 2 means the segment lies on the line, 1 that it is crossed, 0 that it is missed. For 2
        // no single point exists and (0, 0) is reported. When the crossing falls beyond the
        // segment the result is 0, yet the point where the lines meet is still given, as (3, 3) in
        // the fourth row.
        int result;
        double x, y;
    };
    const Case cases[] = {
        {"collinear", {0, 1}, {0, 0}, {5, 6}, {0, 0}, 2, 0, 0},
        {"parallel apart", {0, 1}, {0, 0}, {5, 6}, {1, 1}, 0, 0, 0},
        {"crossing on the segment", {0, 1}, {0, 1}, {3, 3}, {-1, 8}, 1, 3, 3},
        {"crossing beyond the segment", {0, 1}, {0, 1}, {3, 3}, {-1, 2}, 0, 3, 3},
        {"line unbounded", {0, 1}, {0, 0}, {50, 50}, {-1, 1}, 1, 50, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        double px = -9, py = -9;
        EXPECT_EQ(Intersect_Line_Segment(&px, &py, c.lx, c.ly, c.sx, c.sy), c.result);
        EXPECT_NEAR(px, c.x, 1e-12);
        EXPECT_NEAR(py, c.y, 1e-12);
    }
}

TEST(GeoLineCross, OverlapOfParallelSegments)
{
    struct Case {
        const char *what;
        double s[8];
        int result;
        // The overlap runs from smaller to larger x, or from smaller to larger y when vertical,
        // whatever the direction of the inputs. Segments that share just an end point return 1
        // with a zero-length overlap. Being parallel is not enough: in the row one unit apart the
        // x ranges overlap from 1 to 4, but the segments lie on different lines.
        double xs, ys, xe, ye;
    };
    const Case cases[] = {
        {"horizontal, overlapping", {0, 0, 4, 0, 2, 0, 6, 0}, 1, 2, 0, 4, 0},
        {"horizontal, apart", {0, 0, 1, 0, 2, 0, 3, 0}, 0, 0, 0, 0, 0},
        {"horizontal at different heights", {0, 0, 4, 0, 2, 1, 6, 1}, 0, 0, 0, 0, 0},
        {"not parallel", {0, 0, 4, 0, 2, 0, 6, 3}, 0, 0, 0, 0, 0},
        {"sloped, given in reverse order", {4, 4, 0, 0, 6, 6, 2, 2}, 1, 2, 2, 4, 4},
        {"crossing diagonals", {0, 0, 4, 4, 0, 4, 4, 0}, 0, 0, 0, 0, 0},
        {"parallel, one unit apart", {0, 0, 4, 4, 1, 0, 5, 4}, 0, 0, 0, 0, 0},
        {"falling, overlapping", {0, 4, 4, 0, 2, 2, 6, -2}, 1, 2, 2, 4, 0},
        {"falling, one inside the other", {0, 6, 6, 0, 4, 2, 2, 4}, 1, 2, 4, 4, 2},
        {"vertical, one inside the other", {0, 0, 0, 4, 0, 3, 0, 1}, 1, 0, 1, 0, 3},
        {"touching at an end", {0, 0, 2, 0, 2, 0, 3, 0}, 1, 2, 0, 2, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        double xs = -9, ys = -9, xe = -9, ye = -9;
        const double *s = c.s;
        // ASSERT ends the whole test at the first wrong result, so later rows do not run after a
        // failure.
        ASSERT_EQ(Overlap_Parallel_Segments(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], &xs, &ys, &xe, &ye),
                  c.result);
        // The zeros in rows with result 0 are fillers; the outputs are compared when an overlap is
        // reported. Equality can be exact because the expected ends are end points of the inputs.
        if (c.result) {
            EXPECT_EQ(xs, c.xs);
            EXPECT_EQ(ys, c.ys);
            EXPECT_EQ(xe, c.xe);
            EXPECT_EQ(ye, c.ye);
        }
    }
}

TEST(GeoLineCross, PointOnLine)
{
    struct Case
    {
        const char *what;
        double l[4], x, y;
        // The number of decimals sets how far off the point may be: an error of 0.000001 passes at
        // 5 and fails at 8. The line is unbounded, so (10, 5) counts although the defining points
        // stop at (2, 1). Two equal defining points match that one place alone.
        int decimals, result;
    };
    const Case cases[] = {
        {"on a sloped line", {0, 0, 2, 1}, 10, 5, 5, 1},
        {"off by 1e-6 at 5 decimals", {0, 0, 2, 1}, 10, 5.000001, 5, 1},
        {"off by 1e-6 at 8 decimals", {0, 0, 2, 1}, 10, 5.000001, 8, 0},
        {"vertical line, on", {3, 0, 3, 1}, 3, 100, 5, 1},
        {"vertical line, off", {3, 0, 3, 1}, 3.1, 0.5, 5, 0},
        {"degenerate line is a point", {3, 1, 3, 1}, 3, 1, 5, 1},
        {"degenerate line, other point", {3, 1, 3, 1}, 4, 1, 5, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Is_Point_On_Line(c.l[0], c.l[1], c.l[2], c.l[3], c.x, c.y, c.decimals), c.result)
            << c.what;
}

TEST(GeoLineCross, SelfIntersections)
{
    const double sx[4] = {0, 1, 1, 0}, sy[4] = {0, 0, 1, 1};
    // Neighbouring edges share a vertex, and that contact is not counted; otherwise a plain square
    // would not give 0.
    EXPECT_EQ(Count_Polygon_Self_Intersections(4, sx, sy, 1), 0);
    const double qx[4] = {0, 1, 1, 0}, qy[4] = {0, 1, 0, 1};
    EXPECT_EQ(Count_Polygon_Self_Intersections(4, qx, qy, 1), 1);
    EXPECT_EQ(Count_Polygon_Self_Intersections(4, qx, qy, 0), 1) << "the crossing edges are both open edges";
    const double zx[4] = {0, 2, 0, 2}, zy[4] = {0, 0, 1, 1};  // Z: crossing only with the closing edge
    EXPECT_EQ(Count_Polygon_Self_Intersections(4, zx, zy, 0), 0);
    EXPECT_EQ(Count_Polygon_Self_Intersections(4, zx, zy, 1), 1);
    // A pentagram crosses itself five times.
    double px[5], py[5];
    for (int i = 0; i < 5; ++i) {
        // Each step turns by 144 degrees, two fifths of a circle, so every edge skips a corner of
        // the pentagon. Each of the five edges then crosses two others, and as each crossing
        // belongs to two edges the count is 5 x 2 / 2 = 5.
        double a = HALF_PI + i * 2 * (2 * PI / 5);
        px[i] = 10 * std::cos(a);
        py[i] = 10 * std::sin(a);
    }
    EXPECT_EQ(Count_Polygon_Self_Intersections(5, px, py, 1), 5);
    EXPECT_EQ(Count_Polygon_Self_Intersections(1, px, py, 1), 0);
}

}  // namespace

} } // namespace geoline_test
