// Polygon operations: orientation, making, clipping, scaling, offsets, cleaning.
#include "itools/geo/geopoly.h"
#include "host/consts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "itools/geo/geosect.h"
#include "itools/ubro/ubro.h"
#include "tests/itools/geo/geotest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace geopoly_test { namespace {

namespace {

using Pts = GeoPts;

// Turning a polygon around reverses the whole list in place, so the first vertex becomes the last.
// Code that holds vertex indices must not rely on them across these calls.
TEST(GeoPolygon, OrientationAndMirroredCopy)
{
    double x[4] = {0, 10, 10, 0}, y[4] = {0, 0, 10, 10};
    Make_Polygon_CCW(4, x, y);
    expect_points(x, y, 4, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    Make_Polygon_CW(4, x, y);
    expect_points(x, y, 4, {{0, 10}, {10, 10}, {10, 0}, {0, 0}});
    // Already clockwise, so nothing may change: the list is reversed only when the orientation is
    // wrong.
    Make_Polygon_CW(4, x, y);
    expect_points(x, y, 4, {{0, 10}, {10, 10}, {10, 0}, {0, 0}});
    Make_Polygon_CCW(4, x, y);
    expect_points(x, y, 4, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // Zero area stays as it is.
    double lx[3] = {0, 1, 2}, ly[3] = {0, 1, 2};
    Make_Polygon_CW(3, lx, ly);
    expect_points(lx, ly, 3, {{0, 0}, {1, 1}, {2, 2}});

    const double sx[3] = {0, 10, 10}, sy[3] = {0, 0, 5};
    double dx[3], dy[3];
    // Each y becomes 10 - y, which alone would flip the orientation. The copy is therefore written
    // in reverse order and stays counter-clockwise: the last source point (10, 5) comes first.
    Copy_Polygon_Mirrored_Y(3, sx, sy, 10.0, dx, dy);
    expect_points(dx, dy, 3, {{10, 5}, {10, 10}, {0, 10}});
}

TEST(GeoPolygon, MakeShapesAndBounds)
{
    double x[4], y[4];
    // The corners lie outside the radius so that the polygon has the area of the circle. For four
    // corners at distance R the area is 2 * R * R = PI, so R = sqrt(PI / 2) = 1.2533, and the
    // first corner is at x = 5 + 1.2533.
    Make_Circle_Polygon(1, 5, 5, 4, x, y);
    expect_points(x, y, 4,
                  {{6.2533141373155, 5}, {5, 6.2533141373155}, {3.7466858626845, 5},
                   {5, 3.7466858626845}},
                  1e-12);
    EXPECT_NEAR(Calc_Polygon_Area(4, x, y), PI, 1e-14);
    // Width 4 and height 2 around the centre (10, 20), listed counter-clockwise from the lower
    // left corner.
    Make_Rectangle_Polygon(4, 2, 10, 20, x, y);
    expect_points(x, y, 4, {{8, 19}, {12, 19}, {12, 21}, {8, 21}});

    double xmin, ymin, xmax, ymax;
    Calc_Polygon_Bounds(4, x, y, &xmin, &ymin, &xmax, &ymax);
    EXPECT_EQ(xmin, 8);
    EXPECT_EQ(ymin, 19);
    EXPECT_EQ(xmax, 12);
    EXPECT_EQ(ymax, 21);
    // Without points the bounds stay inverted, with the minimum above the maximum. A caller can
    // recognise the empty case by that, but must not compute a size from it.
    Calc_Polygon_Bounds(0, x, y, &xmin, &ymin, &xmax, &ymax);
    EXPECT_EQ(xmin, 1e100);
    EXPECT_EQ(ymin, 1e100);
    EXPECT_EQ(xmax, -1e100);
    EXPECT_EQ(ymax, -1e100);
}

TEST(GeoPolygon, ClipByLine)
{
    const double x[4] = {0, 2, 2, 0}, y[4] = {0, 0, 2, 2};
    struct Case
    {
        const char *what;
        double lx[2], ly[2];
        // The part to the left of the directed line is kept, so swapping its two points keeps the
        // other side. The result is 1 when the line cuts the polygon and 0 when it does not; 0
        // covers both nothing left and everything kept, and count tells them apart.
        int result;
        Pts want;
    };
    // A vertex lying on the line is written twice, once as a vertex and once as a crossing. The
    // diagonal row therefore has (2, 2) and (0, 0) two times each, and callers must cope with
    // zero-length edges.
    const Case cases[] = {
        {"keep above y = 1", {0, 1}, {1, 1}, 1, {{2, 1}, {2, 2}, {0, 2}, {0, 1}}},
        {"keep below y = 1", {1, 0}, {1, 1}, 1, {{0, 0}, {2, 0}, {2, 1}, {0, 1}}},
        {"line above, keep above", {0, 1}, {5, 5}, 0, {}},
        {"line above, keep below", {1, 0}, {5, 5}, 0, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
        {"diagonal through two vertices", {0, 1}, {0, 1}, 1,
         {{0, 0}, {2, 2}, {2, 2}, {0, 2}, {0, 0}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        double *px = nullptr, *py = nullptr;
        int count = -1;
        EXPECT_EQ(Clip_Polygon_By_Line(4, x, y, c.lx, c.ly, &count, &px, &py), c.result);
        expect_points(px, py, count, c.want);
        if (c.want.empty()) {
            EXPECT_EQ(px, nullptr) << "released when empty";
            EXPECT_EQ(py, nullptr);
        }
        // A non-empty result belongs to the caller, who frees both arrays in each round.
        Free_Mem(&px);
        Free_Mem(&py);
    }
    double *px = nullptr, *py = nullptr;
    int count = -1;
    const double lx[2] = {0, 1}, ly[2] = {1, 1};
    EXPECT_EQ(Clip_Polygon_By_Line(0, x, y, lx, ly, &count, &px, &py), 0);
    EXPECT_EQ(count, 0);
}

// A comb cut across its teeth keeps more points than n + 2: every vertex of
// the tips and a crossing on every edge. The result is the part above y = 1:
// four triangles of total area 2.
TEST(GeoPolygon, ClipOfAConcavePolygonFitsItsResult)
{
    const double x[9] = {0, 6, 6, 5, 4, 3, 2, 1, 0};
    const double y[9] = {0, 0, 2, 0.5, 2, 0.5, 2, 0.5, 2};
    const double lx[2] = {0, 1}, ly[2] = {1, 1};
    double *px = nullptr, *py = nullptr;
    int count = 0;
    EXPECT_EQ(Clip_Polygon_By_Line(9, x, y, lx, ly, &count, &px, &py), 1);
    // A tooth falls by 1.5 over one unit of x, from 2 at the tip to 0.5 in the gap. The cut at y =
    // 1 lies 1 below the tip and so 1 / 1.5 = 0.667 to its side.
    const double t = 1.0 / 1.5;  // how far the crossings lie from a tip
    // Twelve points come out of nine, one more than n + 2 = 11. The four tips are not returned as
    // separate polygons but as one list, joined by edges that run along the cut.
    expect_points(px, py, count,
                  {{6, 1}, {6, 2}, {6 - t, 1}, {4 + t, 1}, {4, 2}, {4 - t, 1}, {2 + t, 1}, {2, 2},
                   {2 - t, 1}, {t, 1}, {0, 2}, {0, 1}},
                  1e-12);
    // The joining edges lie on one line and enclose nothing, so the area is right: two half teeth
    // of 1/3 and two full ones of 2/3 make 2.
    EXPECT_NEAR(Calc_Polygon_Area(count, px, py), 2.0, 1e-12);
    Free_Mem(&px);
    Free_Mem(&py);
}

TEST(GeoPolygon, ScaleGrowAndOffsetVertices)
{
    double x[4] = {0, 2, 2, 0}, y[4] = {0, 0, 2, 2};
    // The centroid is (1, 1), so the corner at 0 moves to 1 + 2 * (0 - 1) = -1.
    EXPECT_EQ(Scale_Polygon_About_Centroid(4, x, y, 2.0), 0);
    expect_points(x, y, 4, {{-1, -1}, {3, -1}, {3, 3}, {-1, 3}});

    double gx[4] = {0, 2, 2, 0}, gy[4] = {0, 0, 2, 2};
    // Growing adds a fixed distance per axis, away from the centroid, instead of a factor. The
    // outcome equals the scaling above just because each corner is 1 away from the centroid on
    // both axes.
    EXPECT_EQ(Grow_Polygon_About_Centroid(4, gx, gy, 1.0, 1.0), 0);
    expect_points(gx, gy, 4, {{-1, -1}, {3, -1}, {3, 3}, {-1, 3}});
    // A vertex level with the centroid does not move in that direction.
    double dx[4] = {0, 1, 2, 1}, dy[4] = {1, 0, 1, 2};
    Grow_Polygon_About_Centroid(4, dx, dy, 1.0, 0.5);
    expect_points(dx, dy, 4, {{-1, 1}, {1, -0.5}, {3, 1}, {1, 2.5}});

    double ox[4] = {0, 2, 2, 0}, oy[4] = {0, 0, 2, 2};
    // The distance is how far each vertex moves along the bisector of its corner, not how far the
    // edges move. At a right angle 1.0 splits into 0.7071 per axis, so the edges shift by just
    // 0.7071.
    EXPECT_EQ(Offset_Polygon_Vertices(4, ox, oy, 1.0), 0);
    const double s = 0.7071067811865476;
    expect_points(ox, oy, 4, {{-s, -s}, {2 + s, -s}, {2 + s, 2 + s}, {-s, 2 + s}}, 1e-12);
    // Clockwise listing moves outward too.
    double cx[4] = {0, 0, 2, 2}, cy[4] = {0, 2, 2, 0};
    Offset_Polygon_Vertices(4, cx, cy, 1.0);
    expect_points(cx, cy, 4, {{-s, -s}, {-s, 2 + s}, {2 + s, 2 + s}, {2 + s, -s}}, 1e-12);

    double tx[3] = {0, 2, 0}, ty[3] = {0, 1, 1};
    // The bisector comes from the unit directions of both edges, so their lengths do not matter.
    // At (0, 0) these are (0.894, 0.447) and (0, 1); their sum, scaled to length 0.5 and reversed,
    // is (-0.2629, -0.4253).
    Offset_Polygon_Vertices(3, tx, ty, 0.5);
    EXPECT_NEAR(tx[0], -0.2629, 1e-4);
    EXPECT_NEAR(ty[0], -0.4253, 1e-4);
}

TEST(GeoPolygon, OffsetPolyline)
{
    struct Case
    {
        const char *what;
        Pts in;
        // The sign is passed on the vertex count, where a negative count means an open polyline. A
        // positive d moves edges to the left of the direction of travel, which is inward for a
        // counter-clockwise polygon.
        int sign;  // +1 closed, -1 open
        double d;
        Pts want;
    };
    const Pts square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // Here the edges move by d and each corner goes where the moved edges meet. In the triangle
    // the long side 3x + 4y = 12 becomes 3x + 4y = 9.5, which meets y = 0.5 at x = 2.5. The ends
    // of an open polyline move at right angles to their single edge.
    const Case cases[] = {
        {"closed inward", square, 1, 1, {{1, 1}, {9, 1}, {9, 9}, {1, 9}}},
        {"open", square, -1, 1, {{0, 1}, {9, 1}, {9, 9}, {0, 9}}},
        {"closed outward", square, 1, -1, {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}}},
        {"straight middle vertex", {{0, 0}, {10, 0}, {20, 0}}, -1, 1, {{0, 1}, {10, 1}, {20, 1}}},
        {"single edge", {{0, 0}, {0, 5}}, -1, 2, {{-2, 0}, {-2, 5}}},
        {"triangle", {{0, 0}, {4, 0}, {0, 3}}, 1, 0.5, {{0.5, 0.5}, {2.5, 0.5}, {0.5, 2}}},
        {"d below the tolerance", square, 1, 1e-6, square},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<double> x, y;
        for (auto &p : c.in) {
            x.push_back(p.first);
            y.push_back(p.second);
        }
        Offset_Polyline(x.data(), y.data(), c.sign * (int)x.size(), c.d);
        expect_points(x.data(), y.data(), (int)x.size(), c.want, 1e-12);
    }
    // More than 99 vertices: left alone.
    std::vector<double> bx(100), by(100);
    for (int i = 0; i < 100; ++i) {
        bx[i] = i;
        by[i] = (i % 2) * 3.0;
    }
    Offset_Polyline(bx.data(), by.data(), -100, 1.0);
    EXPECT_EQ(bx[50], 50.0);
    // Vertex 51 is a peak of the zigzag at y = 3. An offset would move it straight up or down, so
    // its y shows whether anything changed.
    EXPECT_EQ(by[51], 3.0);
}

TEST(GeoPolygon, RemoveReflexAndDuplicateVertices)
{
    double x[5] = {0, 4, 4, 2, 0}, y[5] = {0, 0, 4, 1, 4};
    // The notch at (2, 1) turns the other way from the rest of the counter-clockwise outline and
    // is dropped. The remaining points close up in place, and the return value is the new count.
    EXPECT_EQ(Remove_Reflex_Vertices(5, x, y), 4);
    expect_points(x, y, 4, {{0, 0}, {4, 0}, {4, 4}, {0, 4}});

    double dx[5] = {0, 0, 4, 4, 0}, dy[5] = {0, 0.000001, 0, 4, 0};
    // Points 0.000001 apart count as equal, and the later one of such a pair stays. The list is
    // treated as closed, so a last point that repeats the first is dropped too.
    EXPECT_EQ(Remove_Duplicate_Vertices(5, dx, dy), 3);
    expect_points(dx, dy, 3, {{0, 0.000001}, {4, 0}, {4, 4}});

    double sx[3] = {1, 1, 1}, sy[3] = {2, 2, 2};
    // When the points all coincide none is kept, not even one, so callers must be ready for an
    // empty polygon.
    EXPECT_EQ(Remove_Duplicate_Vertices(3, sx, sy), 0);
    EXPECT_EQ(sx[2], 1.0);
    EXPECT_EQ(Remove_Reflex_Vertices(0, sx, sy), 0);
}

}  // namespace

} } // namespace geopoly_test
