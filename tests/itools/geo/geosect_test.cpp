// Polygon section values against closed forms.
#include "itools/geo/geosect.h"
#include "host/consts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "itools/geo/geopoly.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace geosect_test { namespace {

namespace {

struct Values
{
    double area, xs, ys, sx, sy, ix, iy, ixy, perimeter;
};

Values values_of(const std::vector<double> &x, const std::vector<double> &y)
{
    int n = (int)x.size();
    Values v;
    v.area = Calc_Polygon_Area(n, x.data(), y.data());
    EXPECT_EQ(Calc_Polygon_Centroid(n, x.data(), y.data(), &v.xs, &v.ys), 0);
    PlanePoint p = Calc_Polygon_Centroid_Point(n, x.data(), y.data());
    EXPECT_EQ(p.x, v.xs);
    EXPECT_EQ(p.y, v.ys);
    v.sx = Calc_Polygon_Static_Moment_X(n, x.data(), y.data());
    v.sy = Calc_Polygon_Static_Moment_Y(n, x.data(), y.data());
    v.ix = Calc_Polygon_Inertia_X(n, x.data(), y.data());
    v.iy = Calc_Polygon_Inertia_Y(n, x.data(), y.data());
    v.ixy = Calc_Polygon_Product_Inertia(n, x.data(), y.data());
    v.perimeter = Calc_Polygon_Perimeter(n, x.data(), y.data());
    return v;
}

void expect_values(const Values &got, const Values &want, double tol)
{
    EXPECT_NEAR(got.area, want.area, tol * std::fabs(want.area) + 1e-12);
    EXPECT_NEAR(got.xs, want.xs, tol * 100);
    EXPECT_NEAR(got.ys, want.ys, tol * 100);
    EXPECT_NEAR(got.sx, want.sx, tol * std::fabs(want.sx) + 1e-12);
    EXPECT_NEAR(got.sy, want.sy, tol * std::fabs(want.sy) + 1e-12);
    EXPECT_NEAR(got.ix, want.ix, tol * std::fabs(want.ix) + 1e-12);
    EXPECT_NEAR(got.iy, want.iy, tol * std::fabs(want.iy) + 1e-12);
    EXPECT_NEAR(got.ixy, want.ixy, tol * std::fabs(want.ixy) + 1e-12);
    EXPECT_NEAR(got.perimeter, want.perimeter, tol * want.perimeter + 1e-12);
}

// Rectangle b x h with its lower left corner at (x0, y0): moments about the axes.
Values rectangle(double b, double h, double x0, double y0)
{
    double a = b * h, xs = x0 + b / 2, ys = y0 + h / 2;
    return {a, xs, ys, a * ys, a * xs, b * h * h * h / 12 + a * ys * ys,
            h * b * b * b / 12 + a * xs * xs, a * xs * ys, 2 * (b + h)};
}

TEST(GeoSection, RectanglesAndTrianglesAgainstClosedForms)
{
    // The unit square, both orientations.
    Values sq = values_of({0, 1, 1, 0}, {0, 0, 1, 1});
    expect_values(sq, {1, 0.5, 0.5, 0.5, 0.5, 1.0 / 3, 1.0 / 3, 0.25, 4}, 1e-15);
    Values cw = values_of({0, 0, 1, 1}, {0, 1, 1, 0});
    expect_values(cw, {1, 0.5, 0.5, -0.5, -0.5, -1.0 / 3, -1.0 / 3, -0.25, 4}, 1e-15);

    // Off-origin rectangle.
    expect_values(values_of({3, 7, 7, 3}, {-2, -2, 4, 4}), rectangle(4, 6, 3, -2), 1e-14);

    // Right triangle with legs b along x and h along y at the origin:
    // A = bh/2, centroid (b/3, h/3), Ix = bh^3/12, Iy = hb^3/12, Ixy = b^2h^2/24.
    const double b = 6, h = 3;
    Values tri = values_of({0, b, 0}, {0, 0, h});
    double a = b * h / 2;
    expect_values(tri,
                  {a, b / 3, h / 3, a * h / 3, a * b / 3, b * h * h * h / 12, h * b * b * b / 12,
                   b * b * h * h / 24, b + h + std::sqrt(b * b + h * h)},
                  1e-14);
    // About its own centroid the triangle has bh^3/36 (parallel axes).
    EXPECT_NEAR(tri.ix - a * tri.ys * tri.ys, b * h * h * h / 36, 1e-12);
}

TEST(GeoSection, CirclePolygonAgainstRegularPolygonForms)
{
    const double r = 5.0;
    const int n = 100;
    std::vector<double> x(n), y(n);
    Make_Circle_Polygon(r, 2.0, -1.0, n, x.data(), y.data());
    Values v = values_of(x, y);
    // Area equal to the circle's by construction.
    EXPECT_NEAR(v.area, PI * r * r, 1e-12);
    EXPECT_NEAR(v.xs, 2.0, 1e-12);
    EXPECT_NEAR(v.ys, -1.0, 1e-12);
    // A regular polygon with circumradius R and side a: I = A (6R^2 - a^2) / 24
    // about every centroidal axis, no product moment.
    double phi = 2 * PI / n;
    double big_r = std::hypot(x[0] - 2.0, y[0] + 1.0);
    double side = 2 * big_r * std::sin(phi / 2);
    double i0 = v.area * (6 * big_r * big_r - side * side) / 24;
    EXPECT_NEAR(v.ix - v.area * v.ys * v.ys, i0, 1e-10 * i0);
    EXPECT_NEAR(v.iy - v.area * v.xs * v.xs, i0, 1e-10 * i0);
    EXPECT_NEAR(v.ixy - v.area * v.xs * v.ys, 0.0, 1e-10 * i0);
    EXPECT_NEAR(v.perimeter, n * side, 1e-10);
    // And near the circle's pi r^4 / 4.
    EXPECT_NEAR(i0, PI * r * r * r * r / 4, 1e-3 * i0);
}

// A section with a hole: the outline counter-clockwise, the hole clockwise;
// the signed moments add up. Outer 100 x 60, hole 40 x 30 at (10, 10).
TEST(GeoSection, HoleListedClockwiseSubtracts)
{
    std::vector<double> ox = {0, 100, 100, 0}, oy = {0, 0, 60, 60};
    std::vector<double> hx = {10, 10, 50, 50}, hy = {10, 40, 40, 10};
    Values o = values_of(ox, oy), h = values_of(hx, hy);
    Values ro = rectangle(100, 60, 0, 0), rh = rectangle(40, 30, 10, 10);
    double area = o.area - h.area;
    EXPECT_NEAR(area, 4800.0, 1e-9);
    EXPECT_NEAR((o.sy + h.sy) / area, (ro.sy - rh.sy) / 4800.0, 1e-12);  // 55
    EXPECT_NEAR((o.sx + h.sx) / area, 31.25, 1e-12);
    EXPECT_NEAR(o.ix + h.ix, 100 * 60.0 * 60 * 60 / 3 - 40 * (40.0 * 40 * 40 - 1000) / 3, 1e-6);
    EXPECT_NEAR(o.iy + h.iy, ro.iy - rh.iy, 1e-6);
    EXPECT_NEAR(o.ixy + h.ixy, ro.ixy - rh.ixy, 1e-6);
    EXPECT_NEAR(h.perimeter, 140.0, 1e-12) << "the perimeter stays positive";
}

TEST(GeoSection, EquivalentRectangle)
{
    struct Case
    {
        const char *what;
        double turn;  // degrees, about the origin, counter-clockwise
        double angle, width, height;
    };
    const Case cases[] = {
        {"axis-parallel", 0, 0.0, 4, 2},
        {"turned 30 degrees", 30, -PI / 6, 4, 2},
        {"turned 60 degrees", 60, PI / 6, 2, 4},
        {"turned -20 degrees", -20, 20 * PI / 180, 4, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        double x[4] = {0, 4, 4, 0}, y[4] = {0, 0, 2, 2};
        double t = c.turn * PI / 180;
        for (int i = 0; i < 4; ++i) {
            double u = x[i], v = y[i];
            x[i] = u * std::cos(t) - v * std::sin(t);
            y[i] = u * std::sin(t) + v * std::cos(t);
        }
        double w, h, a;
        EXPECT_EQ(Calc_Polygon_Equivalent_Rectangle(4, x, y, &w, &h, &a), 0);
        EXPECT_NEAR(a, c.angle, 1e-12);
        EXPECT_NEAR(w, c.width, 1e-12);
        EXPECT_NEAR(h, c.height, 1e-12);
        double xs, ys;
        Calc_Polygon_Centroid(4, x, y, &xs, &ys);
        EXPECT_NEAR(xs, 0.0, 1e-12) << "moved to its centroid";
        EXPECT_NEAR(ys, 0.0, 1e-12);
    }
    double x[4] = {0, 4, 4, 0}, y[4] = {0, 0, 2, 2}, w, h, a;
    Calc_Polygon_Equivalent_Rectangle(4, x, y, &w, &h, &a);
    const double ex[4] = {-2, 2, 2, -2}, ey[4] = {-1, -1, 1, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(x[i], ex[i]);
        EXPECT_EQ(y[i], ey[i]);
    }

    // No principal direction: a square, a circle polygon; a square of equal area.
    double sx[4] = {1, 4, 4, 1}, sy[4] = {1, 1, 4, 4};
    Calc_Polygon_Equivalent_Rectangle(4, sx, sy, &w, &h, &a);
    EXPECT_EQ(a, 0.0);
    EXPECT_NEAR(w, 3.0, 1e-12);
    EXPECT_NEAR(h, 3.0, 1e-12);
    std::vector<double> cx(36), cy(36);
    Make_Circle_Polygon(2.0, 0, 0, 36, cx.data(), cy.data());
    Calc_Polygon_Equivalent_Rectangle(36, cx.data(), cy.data(), &w, &h, &a);
    EXPECT_NEAR(w, std::sqrt(4 * PI), 1e-6);
    EXPECT_NEAR(h, std::sqrt(4 * PI), 1e-6);
}

TEST(GeoSection, EmptyPolygon)
{
    double x[1] = {7}, y[1] = {7}, xs = 1, ys = 1;
    EXPECT_EQ(Calc_Polygon_Centroid(0, x, y, &xs, &ys), 0);
    EXPECT_TRUE(std::isnan(xs) && std::isnan(ys));
    PlanePoint p = Calc_Polygon_Centroid_Point(0, x, y);
    EXPECT_TRUE(std::isnan(p.x) && std::isnan(p.y));
    EXPECT_EQ(Calc_Polygon_Area(0, x, y), 0.0);
    EXPECT_EQ(Calc_Polygon_Perimeter(1, x, y), 0.0);
    EXPECT_EQ(Calc_Polygon_Static_Moment_X(0, x, y), 0.0);
    EXPECT_EQ(Calc_Polygon_Inertia_Y(0, x, y), 0.0);
    EXPECT_EQ(Calc_Polygon_Product_Inertia(0, x, y), 0.0);
    double w = 0, h = 0, a = 0;
    Calc_Polygon_Equivalent_Rectangle(0, x, y, &w, &h, &a);
    EXPECT_TRUE(std::isnan(w) && std::isnan(h) && std::isnan(a));
    EXPECT_EQ(x[0], 7.0);
}

}  // namespace

} } // namespace geosect_test
