// Section values of a plane polygon (Green's theorem over the closed outline).
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.

#include "itools/geo/geosect.h"

#include <cmath>
#include <limits>

#include "itools/geo/geo2d.h"

namespace {

// Factors of the edge sums below: 1/6 for first moments, 1/12 for second moments and 1/24 for the
// product moment.
const double SIXTH = 0.16666666666666666;
const double TWELFTH = 0.08333333333333333;
const double TWENTYFOURTH = 0.041666666666666664;

// Edge term c_i = x_i y_i+1 - x_i+1 y_i of edge i (the last edge closes to 0).
inline double edge_term(const double *x, const double *y, int i, int j)
{
    return x[i] * y[j] - x[j] * y[i];
}

// Integral of u dA with u the coordinate array a (x or y).
double first_moment(int n, const double *x, const double *y, const double *a)
{
    // For the unit square and a = y the edges give 0, 1/6, 2/6 and 0, together 0.5. The sign
    // follows the vertex order, so a clockwise outline gives -0.5.
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        int j = i + 1 < n ? i + 1 : 0;
        sum += edge_term(x, y, i, j) * (a[i] + a[j]) * SIXTH;
    }
    return sum;
}

// Integral of u^2 dA.
double second_moment(int n, const double *x, const double *y, const double *a)
{
    // For the unit square and a = y the brackets sum to 1 + 3 = 4, and 4/12 is 1/3. The moment
    // refers to the axis through the origin, not through the centroid.
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        int j = i + 1 < n ? i + 1 : 0;
        sum += edge_term(x, y, i, j) * (a[i] * a[i] + a[i] * a[j] + a[j] * a[j]) * TWELFTH;
    }
    return sum;
}

}  // namespace

int Calc_Polygon_Centroid(int n, const double *x, const double *y, double *xs, double *ys)
{
    *xs = 0.0;
    *ys = 0.0;
    if (n < 1) {
        *xs = std::numeric_limits<double>::quiet_NaN();
        *ys = std::numeric_limits<double>::quiet_NaN();
        // The result is 0 here as well as on success, so a caller can tell an empty polygon only
        // by the NaN coordinates.
        return 0;
    }
    // sc is twice the signed area, which turns the factor 1/6 of the first moment into the divisor
    // 3 * sc. The unit square gives sx = 3 and sc = 2, so xs = 0.5. The sign of the vertex order
    // cancels; an outline of area 0 has no usable centroid.
    double sc = 0.0, sx = 0.0, sy = 0.0;
    for (int i = 0; i < n; ++i) {
        int j = i + 1 < n ? i + 1 : 0;
        double c = edge_term(x, y, i, j);
        sc += c;
        sx += c * (x[i] + x[j]);
        sy += c * (y[i] + y[j]);
    }
    *xs = sx / (3.0 * sc);
    *ys = sy / (3.0 * sc);
    return 0;
}

PlanePoint Calc_Polygon_Centroid_Point(int n, const double *x, const double *y)
{
    PlanePoint p;
    Calc_Polygon_Centroid(n, x, y, &p.x, &p.y);
    return p;
}

double Calc_Polygon_Area(int n, const double *x, const double *y)
{
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += edge_term(x, y, i, i + 1 < n ? i + 1 : 0) * 0.5;
    // The sign is dropped, so the area does not depend on the vertex order, unlike the moments
    // below.
    return std::fabs(sum);
}

double Calc_Polygon_Perimeter(int n, const double *x, const double *y)
{
    if (n <= 1)
        return 0.0;
    double sum = 0.0;
    // Includes the closing edge, so two points give twice their distance.
    for (int i = 0; i < n; ++i) {
        int j = i + 1 < n ? i + 1 : 0;
        sum += std::sqrt((x[i] - x[j]) * (x[i] - x[j]) + (y[i] - y[j]) * (y[i] - y[j]));
    }
    return sum;
}

double Calc_Polygon_Static_Moment_X(int n, const double *x, const double *y)
{
    // The moment about the x axis integrates the distance from it, so y is passed as the
    // coordinate.
    return first_moment(n, x, y, y);
}

double Calc_Polygon_Static_Moment_Y(int n, const double *x, const double *y)
{
    return first_moment(n, x, y, x);
}

double Calc_Polygon_Inertia_X(int n, const double *x, const double *y)
{
    // As with the static moment, the x axis takes y as the distance; swapping the arrays would
    // swap the two axes.
    return second_moment(n, x, y, y);
}

double Calc_Polygon_Inertia_Y(int n, const double *x, const double *y)
{
    return second_moment(n, x, y, x);
}

double Calc_Polygon_Product_Inertia(int n, const double *x, const double *y)
{
    // For the unit square the brackets sum to 3 + 3 = 6, and 6/24 is 0.25, the product of the
    // centroid coordinates times the area 1.
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        int j = i + 1 < n ? i + 1 : 0;
        sum += edge_term(x, y, i, j) *
               (2.0 * x[i] * y[i] + x[i] * y[j] + x[j] * y[i] + 2.0 * x[j] * y[j]) * TWENTYFOURTH;
    }
    return sum;
}

// Passes back the old centroid, so a caller can undo the shift by adding it. xs and ys must not
// point into the arrays, since they are read again for each vertex.
void Move_Polygon_To_Centroid(int n, double *x, double *y, double *xs, double *ys)
{
    Calc_Polygon_Centroid(n, x, y, xs, ys);
    for (int i = 0; i < n; ++i) {
        x[i] -= *xs;
        y[i] -= *ys;
    }
}

int Calc_Polygon_Equivalent_Rectangle(int n, double *x, double *y, double *width, double *height,
                                      double *angle)
{
    if (n < 1) {
        *width = *height = *angle = std::numeric_limits<double>::quiet_NaN();
        return 0;
    }
    double xs, ys;
    // The moments must refer to the centroid, hence the shift first. It is not undone, so the
    // caller's x and y stay centred on the origin.
    Move_Polygon_To_Centroid(n, x, y, &xs, &ys);
    double a = Calc_Polygon_Area(n, x, y);
    double ix = Calc_Polygon_Inertia_X(n, x, y);
    double iy = Calc_Polygon_Inertia_Y(n, x, y);
    double ixy = Calc_Polygon_Product_Inertia(n, x, y);

    double alpha;
    if (ix - iy != 0.0)
        alpha = 0.5 * std::atan(2.0 * ixy / (ix - iy));
    else  // equal moments: +-45 degrees by the product moment, none without it
        alpha = ixy > 0.0 ? PI / 4.0 : ixy < 0.0 ? -PI / 4.0 : 0.0;
    *angle = alpha;

    // Moments about the axes turned by alpha, which stays within 45 degrees either way, so i1 may
    // be the smaller one. For a rectangle, i1 / i2 is (height / width)^2, and its root times the
    // area is height^2. For 2 wide and 4 high, 10.67 / 2.67 = 4, then 2 * 8 = 16, so the height is
    // 4 and the width 8 / 4 = 2.
    double c2 = std::cos(2.0 * alpha), s2 = std::sin(2.0 * alpha);
    double i1 = (ix + iy) / 2.0 + (ix - iy) / 2.0 * c2 + ixy * s2;
    double i2 = (ix + iy) / 2.0 - (ix - iy) / 2.0 * c2 - ixy * s2;
    *height = std::sqrt(std::sqrt(i1 / i2) * a);
    *width = a / *height;
    return 0;
}
