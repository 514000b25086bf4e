// Plane geometry: crossings of straight lines and segments.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.

#include "itools/geo/geoline.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "itools/geo/geo2d.h"
#include "itools/ubro/ubrosort.h"

namespace {

// Uses the same strict tolerance as Calc_Segment_Angle, so both agree on which lines count as
// vertical.
bool is_vertical(double xa, double xb)
{
    double d = xa - xb;
    return -GEO_TOL < d && d < GEO_TOL;
}

}  // namespace

int Cross_Lines_Slope_Form(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4, double *px, double *py)
{
    bool v1 = is_vertical(x1, x2), v2 = is_vertical(x3, x4);
    double m1 = v1 ? GEO_VERTICAL_SLOPE : (y2 - y1) / (x2 - x1);
    double m2 = v2 ? GEO_VERTICAL_SLOPE : (y4 - y3) / (x4 - x3);
    // Parallel and coinciding lines both end here with the outputs untouched; callers that need
    // defined values set them themselves.
    if (std::fabs(m1 - m2) < GEO_TOL)
        return 0;
    double b1 = y1 - m1 * x1, b2 = y3 - m2 * x3;
    if (v1) {
        *px = x1;
        *py = m2 * x1 + b2;
    } else if (v2) {
        *px = x3;
        *py = b1 + m1 * x3;
    } else {
        *px = (b2 - b1) / (m1 - m2);
        *py = m1 * *px + b1;
    }
    return 1;
}

int Is_Value_Between(double p, double e1, double e2, int decimals)
{
    // The ends may come in either order and belong to the range. With 5 decimals, 10.000004 still
    // counts as between 0 and 10.
    if (Round_To_Decimals(e1 - p, decimals) <= 0.0 && Round_To_Decimals(p - e2, decimals) <= 0.0)
        return 1;
    if (Round_To_Decimals(e2 - p, decimals) <= 0.0 && Round_To_Decimals(p - e1, decimals) <= 0.0)
        return 1;
    return 0;
}

int Is_Point_On_Segment(double px, double py, double x1, double y1, double x2, double y2,
                        int decimals)
{
    // This tests only the box around the segment, so the point must already lie on its line: (1,9)
    // would pass for (0,0) to (10,10).
    return Is_Value_Between(px, x1, x2, decimals) && Is_Value_Between(py, y1, y2, decimals);
}

int Are_Points_Equal(double x1, double y1, double x2, double y2, int decimals)
{
    // Each coordinate is compared by itself; no distance is formed.
    return Round_To_Decimals(std::fabs(x1 - x2), decimals) == 0.0 &&
           Round_To_Decimals(std::fabs(y1 - y2), decimals) == 0.0;
}

int Calc_Line_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4, double *px, double *py)
{
    if (!Cross_Lines_Slope_Form(x1, y1, x2, y2, x3, y3, x4, y4, px, py)) {
        *px = 0.0;
        *py = 0.0;
        // The result is reversed against the other crossing operations here: 1 means parallel, 0
        // means a point was found.
        return 1;
    }
    return 0;
}

int Intersect_Plane_Segments(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double *px, double *py)
{
    if (!Cross_Lines_Slope_Form(x1, y1, x2, y2, x3, y3, x4, y4, px, py)) {
        *px = 0.0;
        *py = 0.0;
        return 0;
    }
    // When the lines cross outside a segment the result is 0, but px and py still hold the
    // crossing of the endless lines.
    return Is_Point_On_Segment(*px, *py, x1, y1, x2, y2, 5) &&
           Is_Point_On_Segment(*px, *py, x3, y3, x4, y4, 5);
}

int Intersect_Ray_Segment(double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4, double *px, double *py)
{
    // The second point only gives the direction; the ray becomes a segment of 1000 times the
    // largest coordinate, at least 1000 * 1000. The other segment's coordinates count too, so that
    // the length grows with its position.
    double g = 1000.0;
    for (double v : {x1, y1, x2, y2, x3, y3, x4, y4})
        if (v > g)
            g = v;
    g *= 1000.0;
    double qx, qy;
    Calc_Point_Beyond_End(x1, y1, x2, y2, g, 0, &qx, &qy);
    return Intersect_Plane_Segments(x1, y1, qx, qy, x3, y3, x4, y4, px, py);
}

int Intersect_Line_Segment(double *px, double *py, const double *lx, const double *ly,
                           const double *sx, const double *sy)
{
    if (!Cross_Lines_Slope_Form(lx[0], ly[0], lx[1], ly[1], sx[0], sy[0], sx[1], sy[1], px, py)) {
        *px = 0.0;
        *py = 0.0;
        // For parallel lines the distance of the segment's first point from the line decides: 2
        // when the segment lies on the line, 0 when beside it. The outputs are 0 in both cases.
        double a = Calc_Segment_Angle(lx[0], ly[0], lx[1], ly[1]);
        double d = std::fabs(std::cos(a) * (sy[0] - ly[1]) - std::sin(a) * (sx[0] - lx[1]));
        return Round_To_Decimals(d, 8) == 0.0 ? 2 : 0;
    }
    // 8 decimals here, stricter than the 5 used between two segments.
    return Is_Point_On_Segment(*px, *py, sx[0], sy[0], sx[1], sy[1], 8);
}

int Overlap_Parallel_Segments(double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4, double *xs, double *ys, double *xe,
                              double *ye)
{
    // The longer segment carries the line; the other must lie on it (both
    // ends within the tolerance), and the common part is the overlap of the
    // two ranges along it.
    double l12 = std::hypot(x2 - x1, y2 - y1), l34 = std::hypot(x4 - x3, y4 - y3);
    // Only the local copies are swapped. Afterwards points 1 and 2 always belong to the longer
    // segment.
    if (l34 > l12) {
        std::swap(x1, x3);
        std::swap(y1, y3);
        std::swap(x2, x4);
        std::swap(y2, y4);
        std::swap(l12, l34);
    }
    // If even the longer segment has no length, both are points, and they overlap only when they
    // coincide.
    if (l12 < GEO_TOL) {
        if (std::fabs(x3 - x1) >= GEO_TOL || std::fabs(y3 - y1) >= GEO_TOL)
            return 0;
        *xs = *xe = x1;
        *ys = *ye = y1;
        return 1;
    }
    // With a unit direction, along runs from 0 at point 1 to l12 at point 2, and across is a true
    // distance that can be compared with the tolerance.
    const double ux = (x2 - x1) / l12, uy = (y2 - y1) / l12;
    auto across = [&](double x, double y) { return (x - x1) * uy - (y - y1) * ux; };
    auto along = [&](double x, double y) { return (x - x1) * ux + (y - y1) * uy; };
    // Both ends close to the line also means parallel, so no slopes are compared and vertical
    // segments need no special case.
    if (std::fabs(across(x3, y3)) >= GEO_TOL || std::fabs(across(x4, y4)) >= GEO_TOL)
        return 0;
    // The ends of the common part are ends of the segments themselves.
    double a = along(x3, y3), b = along(x4, y4);
    double ax = x3, ay = y3, bx = x4, by = y4;
    // Makes a the lower end, so that the two segments may run in opposite directions.
    if (a > b) {
        std::swap(a, b);
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    // Segments that only touch end to end still count: 0 to 10 and 10 to 15 on one line give the
    // single point 10 as start and end.
    if (a > l12 + GEO_TOL || b < -GEO_TOL)
        return 0;
    // The later start and the earlier end bound the common part. For (0,0)-(10,0) and
    // (12,0)-(4,0), a is 4 and b is 12, so the part runs from (4,0) to (10,0).
    double sx = a > 0.0 ? ax : x1, sy = a > 0.0 ? ay : y1;
    double ex = b < l12 ? bx : x2, ey = b < l12 ? by : y2;
    // Ordering by x, then y, makes the result independent of the directions and order of the
    // inputs.
    if (ex < sx || (ex == sx && ey < sy)) {
        std::swap(sx, ex);
        std::swap(sy, ey);
    }
    *xs = sx;
    *ys = sy;
    *xe = ex;
    *ye = ey;
    return 1;
}

int Is_Point_On_Line(double x1, double y1, double x2, double y2, double x, double y,
                     int decimals)
{
    // For a sloping line the gap is measured in the y direction, not at right angles to the line.
    if (x1 != x2) {
        double yl = y1 + (y2 - y1) / (x2 - x1) * (x - x1);
        return Round_To_Decimals(std::fabs(yl - y), decimals) == 0.0;
    }
    // A vertical line: compare across it; two equal points: the point itself.
    if (Round_To_Decimals(std::fabs(x - x1), decimals) != 0.0)
        return 0;
    if (y1 == y2)
        return Round_To_Decimals(std::fabs(y - y1), decimals) == 0.0;
    return 1;
}

int Count_Polygon_Self_Intersections(int n, const double *x, const double *y, int closed)
{
    if (n < 2)
        return 0;
    // A closed polygon has one more edge, from the last point back to the first; the modulo below
    // supplies that wrap.
    int edges = closed ? n : n - 1;
    int count = 0;
    for (int i = 0; i < edges; ++i) {
        int i2 = (i + 1) % n;
        // Starting at i + 1 visits each pair of edges once.
        for (int k = i + 1; k < edges; ++k) {
            int k2 = (k + 1) % n;
            double px, py;
            // Parallel edges are skipped, including edges that lie on top of each other.
            if (!Cross_Lines_Slope_Form(x[i], y[i], x[i2], y[i2], x[k], y[k], x[k2], y[k2], &px,
                                        &py))
                continue;
            if (!Is_Point_On_Segment(px, py, x[i], y[i], x[i2], y[i2], 5) ||
                !Is_Point_On_Segment(px, py, x[k], y[k], x[k2], y[k2], 5))
                continue;
            // Hits at an end of edge i are left out, which removes the vertex shared by
            // neighbouring edges, also at the closing edge. The closed figure (0,0), (2,2), (2,0),
            // (0,2) counts 1, the crossing at (1,1).
            if (Are_Points_Equal(px, py, x[i], y[i], 5) || Are_Points_Equal(px, py, x[i2], y[i2], 5))
                continue;
            ++count;
        }
    }
    return count;
}
