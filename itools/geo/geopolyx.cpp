// Plane geometry: polygon crossings, containment and overlap.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.

#include "itools/geo/geopolyx.h"

#include <cmath>

#include "itools/geo/geo2d.h"
#include "itools/geo/geoline.h"
#include "itools/geo/geomem.h"
#include "itools/ubro/ubro.h"
#include "itools/ubro/ubrosort.h"

namespace {

// One tolerance for lines, edges and rays, so that all of them switch to the vertical case at the
// same difference in x.
bool is_vertical(double xa, double xb)
{
    double d = xa - xb;
    return -GEO_TOL < d && d < GEO_TOL;
}

// A straight line in slope form: slope e (vertical flag) and intercept b;
// x1 is its x when vertical.
struct SlopeLine
{
    // When vertical is set, cross_edge works from x1 alone and reads neither e nor b.
    bool vertical;
    double e, b, x1;
};

// The line through (0,1) and (2,5) gets e = 2 and b = 1. A vertical one skips the division by a
// difference near 0.
SlopeLine slope_line(double x1, double y1, double x2, double y2)
{
    SlopeLine l;
    l.vertical = is_vertical(x1, x2);
    l.e = l.vertical ? GEO_VERTICAL_SLOPE : (y2 - y1) / (x2 - x1);
    l.b = l.vertical ? 0.0 : y1 - x1 * l.e;
    l.x1 = x1;
    return l;
}

// Crossing of the edge (xa, ya) - (xb, yb) with the line; 0 when parallel.
int cross_edge(double xa, double ya, double xb, double yb, const SlopeLine &l, double *px,
               double *py)
{
    // Treats the edge as an endless line, so callers must check that the point lies within its
    // ends. A vertical edge has no slope, so its x is fixed and y comes from the line.
    if (is_vertical(xa, xb)) {
        if (l.vertical)
            return 0;
        *px = xa;
        *py = l.b + xa * l.e;
        return 1;
    }
    double f = (yb - ya) / (xb - xa);
    // Nearly equal slopes count as parallel, which also keeps the divisor below away from 0. An
    // edge lying on the line itself therefore gives no crossing.
    if (!l.vertical && std::fabs(f - l.e) < GEO_TOL)
        return 0;
    double c = ya - xa * f;
    // Solves b + e * x = c + f * x for x. The edge (0,4) - (4,0) has f = -1 and c = 4; with the
    // line e = 1, b = 0 this gives x = -4 / -2 = 2 and y = 2.
    double cx = l.vertical ? l.x1 : (l.b - c) / (f - l.e);
    *px = cx;
    *py = c + f * cx;
    return 1;
}

// Appends a point; -1 when the arrays already hold cap points.
int append_point(double *px, double *py, int *count, int cap, double x, double y)
{
    // Tested before the write, so a full array keeps its points and count stays at cap.
    if (*count >= cap)
        return -1;
    px[*count] = x;
    py[*count] = y;
    ++*count;
    return 0;
}

int edge_count(int n, int closed)
{
    if (n <= 0)
        return 0;
    // An open polyline has no edge from its last vertex back to the first, so a single open point
    // has no edges.
    return closed ? n : n - 1;
}

// Crossings of the edges with a line, deduplicated against the previous point
// at `decimals`. Writes at most cap points; returns -1 when more were found.
int polygon_line(int n, const double *x, const double *y, int closed, const double *lx,
                 const double *ly, double *px, double *py, int cap, int decimals)
{
    int count = 0;
    int edges = edge_count(n, closed);
    for (int i = 0; i < edges; ++i) {
        int j = i + 1 < n ? i + 1 : 0;
        double cx, cy;
        if (!Cross_Lines_Slope_Form(lx[0], ly[0], lx[1], ly[1], x[i], y[i], x[j], y[j], &cx, &cy))
            continue;
        // Limits the crossing to the edge; the line given by lx and ly runs on beyond its two
        // points.
        if (!Is_Point_On_Segment(cx, cy, x[i], y[i], x[j], y[j], 8))
            continue;
        // A line through a vertex meets both edges there, and this keeps the point from being
        // listed twice in a row. Only the previous point is compared.
        if (count > 0 && Are_Points_Equal(cx, cy, px[count - 1], py[count - 1], decimals))
            continue;
        if (append_point(px, py, &count, cap, cx, cy) < 0)
            return -1;
    }
    return count;
}

// Crossings of the edges with a segment (on both at 5 decimals). Writes at
// most cap points; returns -1 when more were found.
int polygon_segment(int n, const double *x, const double *y, int closed, double x1, double y1,
                    double x2, double y2, double *px, double *py, int cap)
{
    // The segment is put in slope form once, as it is the same for each edge.
    SlopeLine l = slope_line(x1, y1, x2, y2);
    int count = 0;
    int edges = edge_count(n, closed);
    for (int i = 0; i < edges; ++i) {
        int j = i + 1 < n ? i + 1 : 0;
        double cx, cy;
        if (!cross_edge(x[i], y[i], x[j], y[j], l, &cx, &cy))
            continue;
        // Both inputs were crossed as endless lines, so the point must pass the range test on the
        // edge and on the segment.
        if (!Is_Point_On_Segment(cx, cy, x[i], y[i], x[j], y[j], 5) ||
            !Is_Point_On_Segment(cx, cy, x1, y1, x2, y2, 5))
            continue;
        if (append_point(px, py, &count, cap, cx, cy) < 0)
            return -1;
    }
    return count;
}

double distance(double x1, double y1, double x2, double y2)
{
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

}  // namespace

int Intersect_Polygon_Line_Alloc(int n, const double *x, const double *y, int closed,
                                 const double *lx, const double *ly, double **px, double **py)
{
    int count = 0;
    if (n > 0) {
        Resize_Point_Arrays(px, py, n);  // one crossing per edge at most
        // With cap = n the loop cannot run out of room, so count is never -1 here and can size the
        // arrays below.
        count = polygon_line(n, x, y, closed, lx, ly, *px, *py, n, 6);
    }
    // Also runs for n of 0 or less, so that blocks passed in are released and the caller gets null
    // instead of old points.
    Resize_Point_Arrays(px, py, count);
    return count;
}

int Intersect_Polygon_Line(int n, const double *x, const double *y, int closed, const double *lx,
                           const double *ly, double *px, double *py)
{
    // The caller's arrays must hold GEO_FIXED_POINTS points. Neighbouring points are merged at 5
    // decimals here, against 6 in the allocating form.
    return polygon_line(n, x, y, closed, lx, ly, px, py, GEO_FIXED_POINTS, 5);
}

int Intersect_Polygon_Segment_Alloc(int n, const double *x, const double *y, int closed,
                                    double x1, double y1, double x2, double y2, double **px,
                                    double **py)
{
    int count = 0;
    if (n > 0) {
        Resize_Point_Arrays(px, py, n);
        count = polygon_segment(n, x, y, closed, x1, y1, x2, y2, *px, *py, n);
        // A crossing at P0 is found by the first edge and again by the closing edge, so it stands
        // at both ends of the list. The last copy is dropped, if exactly equal.
        if (closed && count > 1 && (*px)[count - 1] == (*px)[0] && (*py)[count - 1] == (*py)[0])
            --count;
    }
    Resize_Point_Arrays(px, py, count);
    return count;
}

int Intersect_Polygon_Segment(int n, const double *x, const double *y, int closed, double x1,
                              double y1, double x2, double y2, double *px, double *py)
{
    return polygon_segment(n, x, y, closed, x1, y1, x2, y2, px, py, GEO_FIXED_POINTS);
}

// Takes each edge of A as a segment and collects its crossings with B, in the order of A's edges.
int Intersect_Polygons_Alloc(int na, const double *xa, const double *ya, int closed_a, int nb,
                             const double *xb, const double *yb, int closed_b, double **px,
                             double **py)
{
    int cap = (na > 0 ? na : 0) + (nb > 0 ? nb : 0);
    int count = 0;
    // Work arrays for one edge's crossings. Each call resizes or releases them, so they can be
    // passed on from edge to edge and are freed once after the loop.
    double *wx = nullptr, *wy = nullptr;
    int edges = edge_count(na, closed_a);
    if (edges > 0)
        Resize_Point_Arrays(px, py, cap);
    for (int i = 0; i < edges; ++i) {
        int j = i + 1 < na ? i + 1 : 0;
        int k = Intersect_Polygon_Segment_Alloc(nb, xb, yb, closed_b, xa[i], ya[i], xa[j], ya[j],
                                                &wx, &wy);
        for (int m = 0; m < k; ++m) {
            // When a vertex of A lies on B, it ends one edge of A and starts the next. The exact
            // repeat at the start of the new edge is skipped.
            if (m == 0 && count > 0 && wx[0] == (*px)[count - 1] && wy[0] == (*py)[count - 1])
                continue;
            // The first size is only a guess, as one edge of A can cross many edges of B. Growth
            // comes before the write: two triangles start at 6, then go to 16 and 32.
            if (count == cap) {
                cap = cap < 8 ? 16 : 2 * cap;
                Resize_Point_Arrays(px, py, cap);
            }
            (*px)[count] = wx[m];
            (*py)[count] = wy[m];
            ++count;
        }
    }
    Free_Mem(&wx);
    Free_Mem(&wy);
    Resize_Point_Arrays(px, py, count);
    return count;
}

// Sends a ray from P towards a far point and counts the edges it crosses; an odd count means
// inside. For the square (0,0), (4,0), (4,4), (0,4) and P = (1,2), the far point is (8,8), the ray
// leaves through the top edge at x = 3.33, and the count is 1.
int Classify_Point_Polygon(int n, const double *x, const double *y, double px, double py)
{
    if (n <= 0)
        return 0;
    double fx = 2.0 * x[Find_Extreme_Index(n, x, 1)];
    double fy = 2.0 * y[Find_Extreme_Index(n, y, 1)];
    // The far point is kept at 1 or more in both directions, so it does not fall to 0 or below for
    // outlines at negative coordinates.
    if (!(fx > 1.0))
        fx = 1.0;
    if (!(fy > 1.0))
        fy = 1.0;

    // A ray that meets a vertex other than P is turned (the far point raised)
    // and the count starts again; each vertex can block one height only.
    for (int restart = 0; restart < 2100; ++restart) {
        SlopeLine ray;
        ray.vertical = is_vertical(px, fx);
        ray.e = ray.vertical ? GEO_VERTICAL_SLOPE : (fy - py) * (1.0 / (fx - px));
        ray.b = py - px * ray.e;
        ray.x1 = px;

        // Count starts anew with each ray, since crossings of the previous direction say nothing
        // about the turned one.
        int count = 0;
        bool again = false;
        for (int i = 0; i < n && !again; ++i) {
            int j = i + 1 < n ? i + 1 : 0;
            double cx, cy;
            if (!cross_edge(x[i], y[i], x[j], y[j], ray, &cx, &cy))
                continue;
            bool edge_vertical = is_vertical(x[i], x[j]);
            // An exact hit on a vertex would be counted for both of its edges or for neither. On a
            // vertical edge only y is compared, because cx is copied from the first end and the
            // second may differ from it within the tolerance.
            bool at_first = cy == y[i] && (edge_vertical || cx == x[i]);
            bool at_second = cy == y[j] && (edge_vertical || cx == x[j]);
            if (at_first || at_second) {
                int v = at_first ? i : j;
                // P itself is the vertex, so it lies on the outline and no turned ray could avoid
                // it.
                if (x[v] == px && y[v] == py)
                    return 2;
                // Raising the far point changes the slope of the ray; the flag then ends the edge
                // loop.
                fy *= 2.0;
                again = true;
                continue;
            }
            double xlo = x[i] < x[j] ? x[i] : x[j], xhi = x[i] < x[j] ? x[j] : x[i];
            double ylo = y[i] < y[j] ? y[i] : y[j], yhi = y[i] < y[j] ? y[j] : y[i];
            // cross_edge takes the edge as endless, so crossings beyond its ends are rejected
            // here.
            if (cx < xlo || cx > xhi || cy < ylo || cy > yhi)
                continue;
            // Comes after the range test, which has shown that the ray's line meets this edge
            // between its ends; P close to the edge's line is then taken as on the edge.
            if (Calc_Point_Line_Distance(px, py, x[i], y[i], x[j], y[j]) < GEO_TOL)
                return 2;
            // The ray is computed as a full line; only crossings ahead of P, to the right and
            // upwards, count.
            if (cy >= py && cx >= px)
                ++count;
        }
        if (!again)
            return count % 2 == 1 ? 1 : 0;
    }
    // If each attempt met a vertex, the point is reported as outside.
    return 0;
}

double Calc_Boundary_Length_Inside(int na, const double *xa, const double *ya, int nb,
                                   const double *xb, const double *yb)
{
    if (na <= 0 || nb <= 0)
        return 0.0;
    double *ix = nullptr, *iy = nullptr;
    // A segment meets each edge of B at most once, so nb points are enough and polygon_segment
    // cannot return -1.
    Resize_Point_Arrays(&ix, &iy, nb);
    double sum = 0.0;
    // Starts with the closing edge, from the last vertex to vertex 0. The state found for t is
    // handed on as s, so that a vertex is not classified again for the next edge. A point on B's
    // outline counts as inside.
    int s = na - 1;
    bool s_inside = Classify_Point_Polygon(nb, xb, yb, xa[s], ya[s]) != 0;
    for (int t = 0; t < na; s = t, ++t) {
        bool t_inside = Classify_Point_Polygon(nb, xb, yb, xa[t], ya[t]) != 0;
        int k = polygon_segment(nb, xb, yb, 1, xa[s], ya[s], xa[t], ya[t], ix, iy, nb);
        // A crossing at B's first vertex is found by its first and last edge; the repeat would
        // upset the alternation below.
        if (k > 1 && ix[k - 1] == ix[0] && iy[k - 1] == iy[0])
            --k;
        // Without a crossing the edge is wholly on one side, so it counts in full or not at all.
        if (k <= 0) {
            if (s_inside && t_inside)
                sum += distance(xa[s], ya[s], xa[t], ya[t]);
        } else {
            if (s_inside)
                sum += distance(xa[s], ya[s], ix[0], iy[0]);
            for (int j = 1; j < k; ++j) {
                bool even = j % 2 == 0;
                // Each crossing switches between inside and outside. With s outside and crossings
                // 1 and 3 along an edge of length 4, the piece for j = 1 is inside and adds 2; the
                // end pieces add nothing.
                if (even == s_inside)
                    sum += distance(ix[j - 1], iy[j - 1], ix[j], iy[j]);
            }
            if (t_inside)
                sum += distance(ix[k - 1], iy[k - 1], xa[t], ya[t]);
        }
        s_inside = t_inside;
    }
    Free_Mem(&ix);
    Free_Mem(&iy);
    return sum;
}

int Calc_Polygon_Overlap_Grid(int na, const double *xa, const double *ya, int nb,
                              const double *xb, const double *yb, double *area, double *width,
                              double *height)
{
    // Start values that any ordinary coordinate replaces; the box takes in both polygons.
    double xmin = 1e100, ymin = 1e100, xmax = -1e100, ymax = -1e100;
    auto take = [&](int n, const double *x, const double *y) {
        for (int i = 0; i < n; ++i) {
            if (x[i] < xmin) xmin = x[i];
            if (x[i] > xmax) xmax = x[i];
            if (y[i] < ymin) ymin = y[i];
            if (y[i] > ymax) ymax = y[i];
        }
    };
    take(na, xa, ya);
    take(nb, xb, yb);
    double w = xmax - xmin, h = ymax - ymin;

    int cols, rows;
    double colw, rowh;
    *area = 0.0;
    if (w > h) {
        rows = 100;
        rowh = h * 0.01;
        // The shorter side gets 100 cells and the longer one a matching number up to 200, so cells
        // are nearly square up to a ratio of 2 to 1. For w = 3 and h = 2 this gives 150 columns
        // and 100 rows of 0.02 each.
        double q = w * 100.0 / h;
        cols = q >= 200.0 ? 200 : (int)q;
        colw = w / cols;
    } else {
        cols = 100;
        colw = w * 0.01;
        double q = h * 100.0 / w;
        // The negated test also catches the NaN from 0 / 0 when all points coincide. No grid can
        // be laid then, and the extents get the same -2e100 as a search that finds nothing.
        rows = !(q >= 1.0) ? 0 : q >= 200.0 ? 200 : (int)q;
        if (rows <= 0) {
            *width = *height = -2e100;
            return 0;
        }
        rowh = h / rows;
    }

    double cell = colw * rowh;
    double fxmin = 1e100, fymin = 1e100, fxmax = -1e100, fymax = -1e100;
    for (int r = 0; r < rows; ++r) {
        double cy = ymin + rowh * 0.5 + r * rowh;
        for (int c = 0; c < cols; ++c) {
            double cx = xmin + colw * 0.5 + c * colw;
            // A cell counts in full when its centre is in or on both polygons, so the area is an
            // estimate in steps of one cell.
            if (Classify_Point_Polygon(na, xa, ya, cx, cy) == 0 ||
                Classify_Point_Polygon(nb, xb, yb, cx, cy) == 0)
                continue;
            *area += cell;
            // The extents run between cell centres, so a common part of one cell has width and
            // height 0.
            if (cx < fxmin) fxmin = cx;
            if (cx > fxmax) fxmax = cx;
            if (cy < fymin) fymin = cy;
            if (cy > fymax) fymax = cy;
        }
    }
    *width = fxmax - fxmin;
    *height = fymax - fymin;
    return *area > 0.0 ? 1 : 0;
}

double Calc_Polygon_Overlap_Area(int na, const double *xa, const double *ya, int nb,
                                 const double *xb, const double *yb)
{
    double area, width, height;
    // The grid function returns 0 when it finds nothing, and the extents are discarded here.
    return Calc_Polygon_Overlap_Grid(na, xa, ya, nb, xb, yb, &area, &width, &height) ? area : 0.0;
}
