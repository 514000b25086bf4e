// Polygons against lines, segments and polygons; containment; overlap.
#include "itools/geo/geopolyx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "itools/geo/geopoly.h"
#include "itools/ubro/ubro.h"
#include "tests/itools/geo/geotest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace geopolyx_test { namespace {

namespace {

using Pts = GeoPts;

const double SQ_X[4] = {0, 2, 2, 0}, SQ_Y[4] = {0, 0, 2, 2};

TEST(GeoPolygonCross, PolygonAndLine)
{
    struct Case
    {
        const char *what;
        double lx[2], ly[2];
        int closed;
        Pts want;
    };
    const Case cases[] = {
        {"across", {0, 1}, {1, 1}, 1, {{2, 1}, {0, 1}}},
        {"open: no closing edge", {0, 1}, {1, 1}, 0, {{2, 1}}},
        {"diagonal through vertices", {0, 1}, {0, 1}, 1, {{0, 0}, {2, 2}, {0, 0}}},
        {"missing", {0, 1}, {5, 5}, 1, {}},
        {"along an edge", {0, 1}, {0, 0}, 1, {{2, 0}, {0, 0}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        double *px = nullptr, *py = nullptr;
        int n = Intersect_Polygon_Line_Alloc(4, SQ_X, SQ_Y, c.closed, c.lx, c.ly, &px, &py);
        expect_points(px, py, n, c.want);
        if (n == 0) {
            EXPECT_EQ(px, nullptr);
        }
        double fx[GEO_FIXED_POINTS], fy[GEO_FIXED_POINTS];
        int k = Intersect_Polygon_Line(4, SQ_X, SQ_Y, c.closed, c.lx, c.ly, fx, fy);
        expect_points(fx, fy, k, c.want);
        Free_Mem(&px);
        Free_Mem(&py);
    }
}

TEST(GeoPolygonCross, PolygonAndSegment)
{
    struct Case
    {
        const char *what;
        double s[4];
        Pts want;
    };
    const Case cases[] = {
        {"leaving through the right edge", {1, 1, 3, 1}, {{2, 1}}},
        {"across", {-1, 1, 3, 1}, {{2, 1}, {0, 1}}},
        {"inside", {0.5, 0.5, 1.5, 1.5}, {}},
        {"vertical across", {1, -1, 1, 3}, {{1, 0}, {1, 2}}},
        {"through the corner (0, 0): found twice, the closing repeat dropped", {-1, -1, 1, 1}, {{0, 0}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        double *px = nullptr, *py = nullptr;
        int n = Intersect_Polygon_Segment_Alloc(4, SQ_X, SQ_Y, 1, c.s[0], c.s[1], c.s[2], c.s[3],
                                                &px, &py);
        expect_points(px, py, n, c.want);
        Free_Mem(&px);
        Free_Mem(&py);
    }
    // The fixed form keeps the repeated corner.
    double fx[GEO_FIXED_POINTS], fy[GEO_FIXED_POINTS];
    EXPECT_EQ(Intersect_Polygon_Segment(4, SQ_X, SQ_Y, 1, -1, -1, 1, 1, fx, fy), 2);
}

// A comb with 8 teeth meets a line 16 times: the fixed forms hold 10 points
// and report the overflow; the allocating forms return all.
TEST(GeoPolygonCross, FixedFormsReportResultsThatDoNotFit)
{
    std::vector<double> x = {0}, y = {0};
    for (int t = 0; t < 8; ++t) {
        x.insert(x.end(), {2.0 * t, 2.0 * t + 1});
        y.insert(y.end(), {5.0, 5.0});
        x.insert(x.end(), {2.0 * t + 1, 2.0 * t + 2});
        y.insert(y.end(), {1.0, 1.0});
    }
    x.push_back(16);
    y.push_back(0);
    int n = (int)x.size();
    const double lx[2] = {-1, 20}, ly[2] = {3, 3};

    double *px = nullptr, *py = nullptr;
    EXPECT_EQ(Intersect_Polygon_Line_Alloc(n, x.data(), y.data(), 1, lx, ly, &px, &py), 16);
    // Guard cells around the fixed output: nothing is written past 10 points.
    double fx[GEO_FIXED_POINTS + 2], fy[GEO_FIXED_POINTS + 2];
    fx[GEO_FIXED_POINTS] = fy[GEO_FIXED_POINTS] = 123.0;
    EXPECT_EQ(Intersect_Polygon_Line(n, x.data(), y.data(), 1, lx, ly, fx, fy), -1);
    EXPECT_EQ(fx[GEO_FIXED_POINTS], 123.0);
    EXPECT_EQ(fy[GEO_FIXED_POINTS], 123.0);
    for (int i = 0; i < GEO_FIXED_POINTS; ++i) {
        EXPECT_EQ(fx[i], px[i]);
        EXPECT_EQ(fy[i], 3.0);
    }

    double *sx = nullptr, *sy = nullptr;
    EXPECT_EQ(Intersect_Polygon_Segment_Alloc(n, x.data(), y.data(), 1, -1, 3, 20, 3, &sx, &sy), 16);
    EXPECT_EQ(Intersect_Polygon_Segment(n, x.data(), y.data(), 1, -1, 3, 20, 3, fx, fy), -1);
    EXPECT_EQ(fx[GEO_FIXED_POINTS], 123.0);
    // A segment that meets exactly 10 edges fits.
    EXPECT_EQ(Intersect_Polygon_Segment(n, x.data(), y.data(), 1, -1, 3, 9.5, 3, fx, fy), 10);
    Free_Mem(&px);
    Free_Mem(&py);
    Free_Mem(&sx);
    Free_Mem(&sy);
}

TEST(GeoPolygonCross, TwoPolygons)
{
    const double bx[4] = {1, 3, 3, 1}, by[4] = {1, 1, 3, 3};
    double *px = nullptr, *py = nullptr;
    int n = Intersect_Polygons_Alloc(4, SQ_X, SQ_Y, 1, 4, bx, by, 1, &px, &py);
    expect_points(px, py, n, {{2, 1}, {1, 2}});
    // Apart: released.
    const double cx[4] = {10, 11, 11, 10}, cy[4] = {0, 0, 1, 1};
    EXPECT_EQ(Intersect_Polygons_Alloc(4, SQ_X, SQ_Y, 1, 4, cx, cy, 1, &px, &py), 0);
    EXPECT_EQ(px, nullptr);
    EXPECT_EQ(py, nullptr);
    // A zigzag of six long edges through a comb of 8 teeth: 6 x 16 crossings,
    // more than na + nb, so the result has to grow.
    std::vector<double> x = {0}, y = {0};
    for (int t = 0; t < 8; ++t) {
        x.insert(x.end(), {2.0 * t, 2.0 * t + 1, 2.0 * t + 1, 2.0 * t + 2});
        y.insert(y.end(), {5.0, 5.0, 1.0, 1.0});
    }
    x.push_back(16);
    y.push_back(0);
    const double zx[6] = {-1, 20, -1, 20, -1, 20}, zy[6] = {2.8, 2.9, 3.0, 3.1, 3.2, 3.3};
    n = Intersect_Polygons_Alloc(6, zx, zy, 1, (int)x.size(), x.data(), y.data(), 1, &px, &py);
    ASSERT_EQ(n, 96);
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(px[i], std::round(px[i]), 1e-9) << i;
        EXPECT_TRUE(px[i] >= 0 && px[i] <= 15 && py[i] > 2.79 && py[i] < 3.31) << i;
    }
    Free_Mem(&px);
    Free_Mem(&py);
}

TEST(GeoPolygonContain, ClassifyPoint)
{
    struct Case
    {
        double x, y;
        int result;
    };
    const Case square[] = {{1, 1, 1}, {3, 1, 0}, {2, 1, 2}, {0, 0, 2}, {1, 2, 2}, {-1, 1, 0},
                           {1.999, 0.001, 1}, {1, -0.5, 0}, {10, 10, 0}, {0.5, 0.5, 1}};
    for (const Case &c : square)
        EXPECT_EQ(Classify_Point_Polygon(4, SQ_X, SQ_Y, c.x, c.y), c.result) << c.x << ", " << c.y;

    // An L-shape with a notch, in negative coordinates, listed clockwise.
    const double lx[6] = {-4, -4, -2, -2, -1, -1}, ly[6] = {-4, -1, -1, -3, -3, -4};
    const Case ell[] = {{-3, -2, 1}, {-1.5, -3.5, 1}, {-1.5, -2, 0}, {-2, -2, 2}, {-5, -2, 0},
                        {-3, -1, 2}, {-1, -1, 0}};
    for (const Case &c : ell)
        EXPECT_EQ(Classify_Point_Polygon(6, lx, ly, c.x, c.y), c.result) << c.x << ", " << c.y;
    EXPECT_EQ(Classify_Point_Polygon(0, lx, ly, 0, 0), 0);
}

TEST(GeoPolygonContain, BoundaryLengthInside)
{
    const double ax[4] = {1, 3, 3, 1}, ay[4] = {1, 1, 3, 3};
    EXPECT_NEAR(Calc_Boundary_Length_Inside(4, ax, ay, 4, SQ_X, SQ_Y), 2.0, 1e-12);
    // Wholly inside: the full perimeter; wholly outside: nothing.
    const double ix[4] = {0.5, 1.5, 1.5, 0.5}, iy[4] = {0.5, 0.5, 1.5, 1.5};
    EXPECT_NEAR(Calc_Boundary_Length_Inside(4, ix, iy, 4, SQ_X, SQ_Y), 4.0, 1e-12);
    const double ox[4] = {5, 6, 6, 5}, oy[4] = {5, 5, 6, 6};
    EXPECT_EQ(Calc_Boundary_Length_Inside(4, ox, oy, 4, SQ_X, SQ_Y), 0.0);
    // A bar across the square: its long edges cross twice each.
    const double bx[4] = {-1, 3, 3, -1}, by[4] = {0.5, 0.5, 1.5, 1.5};
    EXPECT_NEAR(Calc_Boundary_Length_Inside(4, bx, by, 4, SQ_X, SQ_Y), 4.0, 1e-12);
}

TEST(GeoPolygonContain, OverlapOnAGrid)
{
    double area, width, height;
    EXPECT_EQ(Calc_Polygon_Overlap_Grid(4, SQ_X, SQ_Y, 4, SQ_X, SQ_Y, &area, &width, &height), 1);
    EXPECT_NEAR(area, 4.0, 1e-9);
    EXPECT_NEAR(width, 1.98, 1e-9);
    EXPECT_NEAR(height, 1.98, 1e-9);
    EXPECT_NEAR(Calc_Polygon_Overlap_Area(4, SQ_X, SQ_Y, 4, SQ_X, SQ_Y), 4.0, 1e-9);

    const double fx[4] = {5, 6, 6, 5}, fy[4] = {0, 0, 1, 1};
    EXPECT_EQ(Calc_Polygon_Overlap_Grid(4, SQ_X, SQ_Y, 4, fx, fy, &area, &width, &height), 0);
    EXPECT_EQ(area, 0.0);
    EXPECT_EQ(width, -2e100);
    EXPECT_EQ(height, -2e100);
    EXPECT_EQ(Calc_Polygon_Overlap_Area(4, SQ_X, SQ_Y, 4, fx, fy), 0.0);

    // Two squares sharing the unit square [1, 2]^2, on a 3 x 3 box: cells of
    // 0.03, centres 0.015 + 0.03 k; k = 33 .. 66 lie in [1, 2] (edges count).
    const double bx[4] = {1, 3, 3, 1}, by[4] = {1, 1, 3, 3};
    EXPECT_NEAR(Calc_Polygon_Overlap_Area(4, SQ_X, SQ_Y, 4, bx, by), 34 * 34 * 0.03 * 0.03, 1e-9);
    // A wide box: 200 columns at most.
    const double wx[4] = {0, 100, 100, 0}, wy[4] = {0, 0, 1, 1};
    EXPECT_NEAR(Calc_Polygon_Overlap_Area(4, wx, wy, 4, wx, wy), 100.0, 1e-9);
    // Degenerate: all points in one place.
    const double px[3] = {1, 1, 1}, py[3] = {1, 1, 1};
    EXPECT_EQ(Calc_Polygon_Overlap_Grid(3, px, py, 3, px, py, &area, &width, &height), 0);
    EXPECT_EQ(width, -2e100);
}

}  // namespace

} } // namespace geopolyx_test
