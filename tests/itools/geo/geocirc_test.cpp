// Circles against lines, segments and polylines; overlap of two circles.
#include "itools/geo/geocirc.h"
#include "host/consts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "itools/ubro/ubro.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace geocirc_test { namespace {

namespace {

// Both points come back in the direction of the line, so reversing its two defining points swaps
// them. A tangent counts as 1 but still fills both outputs, with the same point twice. At y =
// 1.000004 the line misses the unit circle by 0.000004 and still counts as tangent, and the point
// reported lies on the line, not on the circle.
TEST(GeoCircle, LineCircle)
{
    struct Case
    {
        const char *what;
        double lx[2], ly[2];
        int result;
        double x0, y0, x1, y1;
    };
    const Case cases[] = {
        {"two points in line order", {-2, 2}, {0, 0}, 2, -1, 0, 1, 0},
        {"reversed direction", {2, -2}, {0, 0}, 2, 1, 0, -1, 0},
        {"tangent", {-2, 2}, {1, 1}, 1, 0, 1, 0, 1},
        {"tangent within rounding", {-2, 2}, {1.000004, 1.000004}, 1, 0, 1.000004, 0, 1.000004},
        {"vertical", {0.6, 0.6}, {5, -5}, 2, 0.6, 0.8, 0.6, -0.8},
        {"diagonal", {-3, 3}, {-3, 3}, 2, -std::sqrt(0.5), -std::sqrt(0.5), std::sqrt(0.5),
         std::sqrt(0.5)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The 9s are markers. No expected coordinate is 9, so an output the call leaves alone
        // shows up in the comparisons below.
        double px[2] = {9, 9}, py[2] = {9, 9};
        EXPECT_EQ(Intersect_Line_Circle(0, 0, 1, c.lx, c.ly, px, py), c.result);
        EXPECT_NEAR(px[0], c.x0, 1e-12);
        EXPECT_NEAR(py[0], c.y0, 1e-12);
        EXPECT_NEAR(px[1], c.x1, 1e-12);
        EXPECT_NEAR(py[1], c.y1, 1e-12);
    }
    const double lx[2] = {-2, 2}, ly[2] = {1.1, 1.1};
    double px[2] = {9, 9}, py[2] = {9, 9};
    // At y = 1.1 the gap is 0.1, far past the rounding allowance, so the result is 0 and the
    // markers survive.
    EXPECT_EQ(Intersect_Line_Circle(0, 0, 1, lx, ly, px, py), 0);
    EXPECT_EQ(px[0], 9.0) << "outputs untouched when apart";
    // Off-centre circle.
    const double mx[2] = {0, 1}, my[2] = {7, 7};
    // The line y = 7 passes 3 above the centre (3, 4). With radius 5 the half chord is sqrt(25 -
    // 9) = 4, which gives x = 3 - 4 = -1 and x = 3 + 4 = 7.
    EXPECT_EQ(Intersect_Line_Circle(3, 4, 5, mx, my, px, py), 2);
    EXPECT_NEAR(px[0], -1.0, 1e-12);
    EXPECT_NEAR(px[1], 7.0, 1e-12);
}

// The segment form differs from the line form in two ways: a tangent gives 0 instead of 1, and
// outputs without a crossing are set to 0 instead of being left alone.
TEST(GeoCircle, SegmentsAndRays)
{
    struct Case
    {
        const char *what;
        double lx[2], ly[2];
        // With 1, a crossing that falls on an end point of the segment counts; with 0 it does not.
        // The segment from (1, 0) to (-1, 0) ends on the circle at both ends, so it gives 2 with
        // the flag and 0 without.
        int ends;
        int result;
        double x0, y0;
    };
    const Case cases[] = {
        {"one crossing", {0, 2}, {0, 0}, 1, 1, 1, 0},
        {"inside, no crossing", {-0.5, 0.5}, {0, 0}, 1, 0, 0, 0},
        {"chord with both ends on the circle", {1, -1}, {0, 0}, 1, 2, 1, 0},
        {"...without its ends", {1, -1}, {0, 0}, 0, 0, 0, 0},
        {"starting inside, leaving", {0, 2}, {0, 0}, 0, 1, 1, 0},
        {"passing through", {-2, 2}, {0.6, 0.6}, 0, 2, -0.8, 0.6},
        {"tangent gives nothing", {-2, 2}, {1, 1}, 1, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        double px[2] = {9, 9}, py[2] = {9, 9};
        EXPECT_EQ(Intersect_Segment_Circle_Ends(0, 0, 1, c.lx, c.ly, c.ends, px, py), c.result);
        EXPECT_NEAR(px[0], c.x0, 1e-12);
        EXPECT_NEAR(py[0], c.y0, 1e-12);
        if (c.result < 2) {
            EXPECT_EQ(px[1], 0.0) << "unused outputs cleared";
        }
        // The form without the flag has to agree with ends = 1, so these rows run through it as
        // well. Just the count is compared.
        if (c.ends) {
            double qx[2], qy[2];
            EXPECT_EQ(Intersect_Segment_Circle(0, 0, 1, c.lx, c.ly, qx, qy), c.result);
        }
    }
    // The half-line from the centre of a circle at (10, 0) outward.
    const double rx[2] = {10, 11}, ry[2] = {0, 0};
    double px[2], py[2];
    // The second point gives the ray its direction. Starting at the centre, the circle is met at x
    // = 7 and x = 13, but 7 lies behind the start, which leaves one result.
    EXPECT_EQ(Intersect_Ray_Circle(10, 0, 3, rx, ry, px, py), 1);
    EXPECT_NEAR(px[0], 13.0, 1e-9);
    const double bx[2] = {20, 21}, by[2] = {0, 0};
    EXPECT_EQ(Intersect_Ray_Circle(10, 0, 3, bx, by, px, py), 0) << "circle behind";
    const double fx[2] = {0, 1}, fy[2] = {0, 0};
    // Both crossings lie beyond the second point at x = 1, so that point does not end the ray. The
    // nearer crossing comes first.
    EXPECT_EQ(Intersect_Ray_Circle(10, 0, 3, fx, fy, px, py), 2);
    EXPECT_NEAR(px[0], 7.0, 1e-9);
    EXPECT_NEAR(px[1], 13.0, 1e-9);
}

TEST(GeoCircle, PolylineAgainstCircle)
{
    // A zigzag through the unit circle: (-2,0) -> (0,2) -> (2,0) -> (0,-2).
    const double x[4] = {-2, 0, 2, 0}, y[4] = {0, 2, 0, -2};
    double *px = nullptr, *py = nullptr;
    // Each of the three edges passes sqrt(2) = 1.414 from the origin, just inside radius 1.5, so
    // each is crossed twice: 3 x 2 = 6. The 0 after the coordinates leaves the polyline open; the
    // closing edge from (0, -2) to (-2, 0) would add two more.
    EXPECT_EQ(Intersect_Polyline_Circle_Alloc(4, x, y, 0, 0, 0, 1.5, &px, &py), 6);
    double fx[6], fy[6];
    // This form writes into arrays of the caller, which must have room for the result, here
    // exactly six. The comparison below is exact, so both forms must give the same values in the
    // same order.
    EXPECT_EQ(Intersect_Polyline_Circle(4, x, y, 0, 0, 0, 1.5, fx, fy), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(px[i], fx[i]);
        EXPECT_EQ(py[i], fy[i]);
        EXPECT_NEAR(std::hypot(px[i], py[i]), 1.5, 1e-12) << i;
    }
    // In order along the first edge.
    EXPECT_LT(px[0], px[1]);
    // None found: released.
    EXPECT_EQ(Intersect_Polyline_Circle_Alloc(4, x, y, 0, 50, 50, 1, &px, &py), 0);
    EXPECT_EQ(px, nullptr);
    EXPECT_EQ(py, nullptr);
    // A single point has no edge to cross, so both forms return 0.
    EXPECT_EQ(Intersect_Polyline_Circle_Alloc(1, x, y, 0, 0, 0, 1, &px, &py), 0);
    EXPECT_EQ(Intersect_Polyline_Circle(1, x, y, 0, 0, 0, 1, fx, fy), 0);
}

// The arguments are the point, the radius and then the centre. The result is 0 outside, 1 inside
// and 2 on the circle, where a point 0.000004 off the rim still counts as on it.
TEST(GeoCircle, ClassifyPoint)
{
    EXPECT_EQ(Classify_Point_Circle(1, 0, 1, 0, 0), 2);
    EXPECT_EQ(Classify_Point_Circle(0.5, 0, 1, 0, 0), 1);
    EXPECT_EQ(Classify_Point_Circle(1.5, 0, 1, 0, 0), 0);
    EXPECT_EQ(Classify_Point_Circle(1.000004, 0, 1, 0, 0), 2);
    // From the centre (10, 0) the point (13, 4) is sqrt(9 + 16) = 5 away, more than the radius 3.
    EXPECT_EQ(Classify_Point_Circle(13, 4, 3, 10, 0), 0);
    EXPECT_EQ(Classify_Point_Circle(10, 3, 3, 10, 0), 2);
}

// Lens area of two circles by the textbook formula.
double lens_area(double r1, double r2, double d)
{
    // Half the angle that the common chord spans at the first centre, by the law of cosines. It
    // needs d > 0 and circles that really meet; otherwise the division or acos breaks down. The
    // angle exceeds 90 degrees when the centre lies beyond the chord.
    double a1 = std::acos((d * d + r1 * r1 - r2 * r2) / (2 * d * r1));
    double a2 = std::acos((d * d + r2 * r2 - r1 * r1) / (2 * d * r2));
    // The two sectors together cover the lens plus the kite formed by the centres and the crossing
    // points, so the kite is subtracted once. For r1 = r2 = d = 1 this is 2 * PI / 3 - sqrt(3) /
    // 2, the value expected in the first check below.
    return r1 * r1 * a1 + r2 * r2 * a2 -
           0.5 * std::sqrt((-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) * (d + r1 + r2));
}

TEST(GeoCircle, OverlapOfTwoCircles)
{
    double area, width, chord;
    EXPECT_EQ(Calc_Circle_Overlap(1, 1, 1, &area, &width, &chord), 1);
    EXPECT_NEAR(chord, 1.7320508075688772, 1e-15);
    EXPECT_NEAR(width, 1.0, 1e-15);
    EXPECT_NEAR(area, 2 * PI / 3 - std::sqrt(3.0) / 2, 1e-14);

    // 2 + 1 <= 5, so the small circle lies wholly inside. The overlap is that circle itself, with
    // its diameter 4 as both width and chord.
    EXPECT_EQ(Calc_Circle_Overlap(2, 5, 1, &area, &width, &chord), 1);
    EXPECT_NEAR(area, 4 * PI, 1e-14);
    EXPECT_EQ(width, 4.0);
    EXPECT_EQ(chord, 4.0);
    EXPECT_EQ(Calc_Circle_Overlap(5, 2, 1, &area, &width, &chord), 1);
    EXPECT_NEAR(area, 4 * PI, 1e-14);

    EXPECT_EQ(Calc_Circle_Overlap(1, 1, 3, &area, &width, &chord), 0);
    EXPECT_EQ(area, 0.0);
    EXPECT_EQ(width, 0.0);
    EXPECT_EQ(chord, 0.0);

    // Touching circles return 1 with zero area, so a result of 1 does not promise a positive area.
    // The chord gets a looser tolerance because it comes from a square root, which turns a residue
    // near 1e-16 into one near 1e-8.
    EXPECT_EQ(Calc_Circle_Overlap(1, 2, 3, &area, &width, &chord), 1) << "touching from outside";
    EXPECT_EQ(area, 0.0);
    EXPECT_EQ(width, 0.0);
    EXPECT_NEAR(chord, 0.0, 1e-7);

    // Inside the other although the other radius does not exceed the distance.
    EXPECT_EQ(Calc_Circle_Overlap(1, 5, 2, &area, &width, &chord), 1);
    EXPECT_NEAR(area, PI, 1e-14);
    EXPECT_EQ(width, 2.0);
    EXPECT_EQ(chord, 2.0);
    // With d = 0 the lens formula would divide by zero, so this case has to be settled as
    // containment.
    EXPECT_NEAR(Calc_Circle_Overlap_Area(3, 3, 0), 9 * PI, 1e-13) << "same centre";

    // Against the lens formula, including centres on the same side of the chord.
    struct Lens
    {
        double r1, r2, d;
    };
    // The unequal pairs appear in both orders, since swapping the circles must not change the
    // overlap. In {5, 4, 2} the chord is 3.25 from the first centre, past the second one at 2.
    const Lens lenses[] = {{1, 1, 0.5}, {1, 1, 1.9}, {2, 1, 2}, {1, 2, 2},   {3, 1, 2.5},
                           {1, 3, 2.5}, {5, 4, 2},   {4, 5, 2}, {4, 1.5, 4}, {1.5, 4, 4}};
    for (const Lens &l : lenses) {
        EXPECT_NEAR(Calc_Circle_Overlap_Area(l.r1, l.r2, l.d), lens_area(l.r1, l.r2, l.d), 1e-12)
            << l.r1 << " " << l.r2 << " " << l.d;
        Calc_Circle_Overlap(l.r1, l.r2, l.d, &area, &width, &chord);
        // Signed distance from the first centre to the chord. It is negative for {4, 5, 2}: (4 +
        // 16 - 25) / 4 = -1.25. The sign drops out when it is squared for the chord length.
        double x = (l.d * l.d + l.r1 * l.r1 - l.r2 * l.r2) / (2 * l.d);
        EXPECT_NEAR(chord, 2 * std::sqrt(l.r1 * l.r1 - x * x), 1e-12);
        // The lens runs from d - r2 to r1 along the centre line, whichever
        // side of the chord the centres lie on.
        EXPECT_NEAR(width, l.r1 + l.r2 - l.d, 1e-15) << l.r1 << " " << l.r2 << " " << l.d;
    }
}

}  // namespace

} } // namespace geocirc_test
