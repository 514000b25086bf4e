// Plane geometry base: transforms, direction angles, points along segments.
#include "itools/geo/geo2d.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace geo2d_test { namespace {

namespace {

// Checks the forward and backward transforms against each other, then one forward result against
// known numbers, because a pair with matching errors would still pass the round trip.
TEST(GeoTransform, RoundTripAndSegmentOntoXAxis)
{
    const double x0[] = {1.0, 4.0, -3.5, 0.0}, y0[] = {1.0, 5.0, 2.25, -7.0};
    for (double angle : {0.0, 0.3, -2.0, 4.0}) {
        for (double scale : {1.0, 2.5, 0.01}) {
            // Both transforms work in place, so each combination starts from a fresh copy of the
            // points.
            double x[4], y[4];
            for (int i = 0; i < 4; ++i) {
                x[i] = x0[i];
                y[i] = y0[i];
            }
            Transform_Points(x, y, 4, 1.5, -2.0, angle, scale);
            Transform_Points_Back(x, y, 4, 1.5, -2.0, angle, scale);
            for (int i = 0; i < 4; ++i) {
                EXPECT_NEAR(x[i], x0[i], 1e-12);
                EXPECT_NEAR(y[i], y0[i], 1e-12);
            }
        }
    }
    // The segment (1, 1) -> (4, 5) laid on the positive x axis, length 5, doubled.
    double x[2] = {1.0, 4.0}, y[2] = {1.0, 5.0};
    // The first point becomes the origin and the segment's own angle is turned away. Its length is
    // sqrt(9 + 16) = 5, and scale 2 makes that 10.
    Transform_Points(x, y, 2, 1.0, 1.0, Calc_Segment_Angle_0_2Pi(1, 1, 4, 5), 2.0);
    EXPECT_NEAR(x[0], 0.0, 1e-15);
    EXPECT_NEAR(y[0], 0.0, 1e-15);
    EXPECT_NEAR(x[1], 10.0, 1e-12);
    EXPECT_NEAR(y[1], 0.0, 1e-12);
    // n < 1 leaves the arrays alone.
    Transform_Points(x, y, 0, 5.0, 5.0, 1.0, 3.0);
    EXPECT_NEAR(x[1], 10.0, 1e-12);
}

TEST(GeoTransform, ToIntRoundsHalvesAwayFromZero)
{
    // Shift 0, angle 0 and scale 1 leave the values as they are, so only rounding and limiting are
    // tested.
    double x[5] = {2.5, -2.5, -0.4, 0.49, 1e12}, y[5] = {-1.5, 1.5, 0.4, -0.5, -1e12};
    int ix[5], iy[5];
    Transform_Points_To_Int(x, y, 5, 0.0, 0.0, 0.0, 1.0, ix, iy);
    // 1e12 does not fit an int, and converting it directly would be undefined in C++; the result
    // stops at INT_MAX or INT_MIN instead.
    const int ex[5] = {3, -3, 0, 0, INT_MAX}, ey[5] = {-2, 2, 0, -1, INT_MIN};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ix[i], ex[i]) << i;
        EXPECT_EQ(iy[i], ey[i]) << i;
    }
    EXPECT_EQ(x[0], 2.5) << "the doubles stay transformed (here unchanged)";
}

// The two functions differ in range and in snapping. (1, -1) gives -PI / 4 from the first and 7 *
// PI / 4 from the second. Nearly vertical directions become exactly vertical in both, while nearly
// horizontal ones are snapped to 0 or PI only by the second. A segment of no length counts as
// pointing down.
TEST(GeoAngles, SegmentDirections)
{
    struct Case
    {
        double x2, y2;  // from (0, 0)
        double a, a02;
    };
    const Case cases[] = {
        {0.000001, 5.0, HALF_PI, HALF_PI},
        {0.0, -5.0, THREE_HALF_PI, THREE_HALF_PI},
        {0.0, 0.0, THREE_HALF_PI, THREE_HALF_PI},
        {-1.0, -1.0, 3.926990816987241, 3.926990816987241},
        {1.0, -1.0, -PI / 4, 7 * PI / 4},
        {-5.0, 0.000001, PI + std::atan(-0.000001 / 5.0), PI},
        {3.0, 4.0, std::atan(4.0 / 3.0), std::atan(4.0 / 3.0)},
        {5.0, -0.000001, std::atan(-0.000001 / 5.0), 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x2 << ", " << c.y2);
        EXPECT_NEAR(Calc_Segment_Angle(0, 0, c.x2, c.y2), c.a, 1e-15);
        EXPECT_NEAR(Calc_Segment_Angle_0_2Pi(0, 0, c.x2, c.y2), c.a02, 1e-15);
    }
    EXPECT_EQ(Calc_Segment_Angle_0_2Pi(0, 0, -5, 0.000001), PI) << "exactly pi";
}

TEST(GeoAngles, BetweenSegmentsMeanAndNormalize)
{
    EXPECT_NEAR(Calc_Angle_Between_Segments(0, 0, 1, 0, 5, 5, 5, 9), HALF_PI, 1e-15);
    EXPECT_NEAR(Calc_Angle_Between_Segments(0, 0, 1, 0, 0, 0, -3, 0), PI, 1e-15);
    // Parallel directions whose cosine rounds past 1 still give 0.
    for (double k : {0.1, 0.3, 0.7, 1.1, 3.3}) {
        // Both segments have the direction (1, 3). Rounding can push the cosine just above 1,
        // where acos returns NaN.
        double a = Calc_Angle_Between_Segments(0, 0, k, 3 * k, 1, 1, 1 + 0.1, 1 + 0.3);
        EXPECT_FALSE(std::isnan(a)) << k;
        // The tolerance is wide because acos is steep near 1: an error of 1e-16 in the cosine
        // already gives about 1e-8 in the angle.
        EXPECT_NEAR(a, 0.0, 1e-7) << k;
    }

    struct Mean
    {
        double a, b, m;
    };
    // The cases fit one rule: raise negative angles to positive ones, average, add 180 if the two
    // differ by more than 180, then reduce below 360. So 200 and 10 give 105 + 180 = 285, while
    // -90 becomes 270 and with 90 gives 180, since a difference of exactly 180 is not turned.
    const Mean means[] = {{350, 10, 0}, {10, 350, 0}, {90, 180, 135}, {-90, 90, 180},
                          {0, 180, 90}, {-10, 20, 5}, {720, 0, 180}, {200, 10, 285}};
    for (const Mean &c : means) {
        EXPECT_NEAR(Calc_Mean_Angle_Deg(c.a, c.b), c.m, 1e-12) << c.a << " " << c.b;
        EXPECT_NEAR(Calc_Mean_Angle_Rad(c.a * PI / 180, c.b * PI / 180), c.m * PI / 180,
                    1e-12);
    }
    EXPECT_NEAR(Normalize_Angle_Rad(-HALF_PI), THREE_HALF_PI, 1e-15);
    EXPECT_EQ(Normalize_Angle_Rad(7.0), 7.0) << "no upper reduction";
    EXPECT_EQ(Normalize_Angle_Rad(-0.00001), -0.00001) << "rounds to 0 at 4 decimals";
    // Absurd input finishes, in range.
    double big = Normalize_Angle_Rad(-1e300);
    // Adding 2 pi to -1e300 does not change the double, so a loop of additions would not end.
    EXPECT_TRUE(big >= 0.0 && big < TWO_PI);
    double m = Calc_Mean_Angle_Deg(-1e300, 10.0);
    EXPECT_TRUE(m >= 0.0 && m < 360.0);
}

TEST(GeoAlong, PointsAlongAndBeyondSegments)
{
    struct Case
    {
        double c;
        // Used by the second table only, just as beyond matters to the first only.
        int from_second;
        double x, y;
        int beyond;  // result of Calc_Point_Along_Segment
    };
    // Segment (0, 0) -> (3, 4), length 5.
    const Case along[] = {{0.0, 0, 3, 4, 0}, {-6.0, 0, -0.6, -0.8, 1}, {2.0, 0, 1.2, 1.6, 0},
                          {-1.0, 0, 2.4, 3.2, 0}, {5.0, 0, 3, 4, 0}, {5.5, 0, 3.3, 4.4, 1}};
    // A positive c counts from the first point, a negative one back from the second, and 0 gives
    // the second point. So -1 lies at 5 - 1 = 4, which is (2.4, 3.2), and -6 falls 1 before the
    // start. The ends themselves do not count as beyond.
    for (const Case &c : along) {
        double px, py;
        EXPECT_EQ(Calc_Point_Along_Segment(0, 0, 3, 4, c.c, &px, &py), c.beyond) << c.c;
        EXPECT_NEAR(px, c.x, 1e-14) << c.c;
        EXPECT_NEAR(py, c.y, 1e-14) << c.c;
    }
    const Case beyond[] = {{5.0, 1, 6, 8, 0}, {-5.0, 1, 0, 0, 0}, {-5.0, 0, -3, -4, 0},
                           {10.0, 0, 6, 8, 0}};
    // Here the sign gives the direction and from_second the starting point: 5 from the second end
    // lies 10 from the first, at (6, 8).
    for (const Case &c : beyond) {
        double px, py;
        Calc_Point_Beyond_End(0, 0, 3, 4, c.c, c.from_second, &px, &py);
        EXPECT_NEAR(px, c.x, 1e-14);
        EXPECT_NEAR(py, c.y, 1e-14);
    }
    // Vertical segment: along the y axis.
    double px, py;
    // With equal x values the segment has no finite slope.
    Calc_Point_Beyond_End(2, 0, 2, 10, 3.0, 0, &px, &py);
    EXPECT_NEAR(px, 2.0, 1e-15);
    EXPECT_NEAR(py, 3.0, 1e-15);
}

TEST(GeoLines, OffsetProjectDistanceExtent)
{
    double x1 = 0, y1 = 0, x2 = 10, y2 = 0;
    // A positive distance moves the segment to the left of its direction, here upwards.
    Offset_Segment(&x1, &y1, &x2, &y2, 2.0);
    EXPECT_NEAR(x1, 0.0, 1e-15);
    EXPECT_NEAR(y1, 2.0, 1e-15);
    EXPECT_NEAR(x2, 10.0, 1e-15);
    EXPECT_NEAR(y2, 2.0, 1e-15);
    // Going left the left normal points down.
    x1 = 10, y1 = 0, x2 = 0, y2 = 0;
    Offset_Segment(&x1, &y1, &x2, &y2, 2.0);
    EXPECT_NEAR(y1, -2.0, 1e-15);
    EXPECT_NEAR(y2, -2.0, 1e-15);

    double px[3] = {5, 2, -1}, py[3] = {5, 0, 7};
    Project_Points_On_Line(3, px, py, 0, 0, 4, 4);
    // On the line y = x the foot of a point has both coordinates equal to (x + y) / 2, so (-1, 7)
    // goes to 3 and one array serves for x and y.
    const double ex[3] = {5, 1, 3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(px[i], ex[i], 1e-14) << i;
        EXPECT_NEAR(py[i], ex[i], 1e-14) << i;
    }

    EXPECT_NEAR(Calc_Point_Line_Distance(5, 5, 0, 0, 10, 0), 5.0, 1e-15);
    // The cross product over the length: |3 * 4 - 4 * 0| / 5 = 2.4.
    EXPECT_NEAR(Calc_Point_Line_Distance(0, 4, 0, 0, 3, 4), 2.4, 1e-14);
    EXPECT_NEAR(Calc_Point_Line_Distance(7, 1, 3, -2, 3, 9), 4.0, 1e-14);

    double sx[4] = {0, 2, 2, 0}, sy[4] = {0, 0, 2, 2};
    EXPECT_NEAR(Calc_Extent_In_Direction(4, sx, sy, 0.0), 2.0, 1e-15);
    // Along the diagonal the square of side 2 measures its full diagonal.
    EXPECT_NEAR(Calc_Extent_In_Direction(4, sx, sy, PI / 4), 2.0 * std::sqrt(2.0), 1e-14);
    // Without points the result is this huge number, not 0, so a caller has to treat an empty set
    // separately.
    EXPECT_EQ(Calc_Extent_In_Direction(0, sx, sy, 0.0), 2e100);

    // Mirrored at 5: 2 * 5 - 3 = 7.
    EXPECT_EQ(Mirror_Coordinate(3.0, 5.0), 7.0);
}

}  // namespace

} } // namespace geo2d_test
