// Plane geometry: polygon operations.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.

#include "itools/geo/geopoly.h"

#include <cmath>
#include <cstring>

#include "itools/geo/geo2d.h"
#include "itools/geo/geoline.h"
#include "itools/geo/geomem.h"
#include "itools/geo/geopolyx.h"
#include "itools/geo/geosect.h"
#include "itools/ubro/ubro.h"
#include "itools/ubro/ubrosort.h"

namespace {

// Two temporary coordinate arrays from the tools allocator.
struct TempPoints
{
    double *x = nullptr;
    double *y = nullptr;
    // Both pointers start null, which Resize_Point_Arrays needs: it takes null or an allocator
    // block. An n of 0 or less leaves them null.
    explicit TempPoints(int n) { Resize_Point_Arrays(&x, &y, n); }
    ~TempPoints()
    {
        Free_Mem(&x);
        Free_Mem(&y);
    }
    // Copying is deleted because two objects holding the same blocks would each release them.
    TempPoints(const TempPoints &) = delete;
    TempPoints &operator=(const TempPoints &) = delete;
};

// Half the sum of the cross products of successive vertices, closing edge included. The unit
// square (0,0), (1,0), (1,1), (0,1) gives 0 + 0.5 + 0.5 + 0 = 1; the reverse order gives -1.
double signed_area(int n, const double *x, const double *y)
{
    double a = 0.0;
    for (int i = 0; i < n; ++i) {
        int j = i + 1 < n ? i + 1 : 0;
        a += 0.5 * (x[i] * y[j] - x[j] * y[i]);
    }
    return a;
}

void copy_points(int n, const double *sx, const double *sy, double *dx, double *dy)
{
    // The test also keeps a negative n from turning into a huge byte count in the cast to size_t.
    if (n > 0) {
        std::memmove(dx, sx, (size_t)n * sizeof(double));
        std::memmove(dy, sy, (size_t)n * sizeof(double));
    }
}

// A shifted edge of a polyline.
struct Edge
{
    double x0, y0, x1, y1;
};

// Shifts both ends by d along the left normal (-dy, dx) / len. For (0,0) -> (4,0) and d = 1 the
// offset is (0, 1). An edge of length 0 has no normal and is shifted by d in x, which avoids
// dividing by 0.
Edge shift_edge(double xa, double ya, double xb, double yb, double d)
{
    double dx = xb - xa, dy = yb - ya;
    double len = std::sqrt(dx * dx + dy * dy);
    double ox = d, oy = 0.0;
    if (len != 0.0) {
        ox = d * -dy / len;
        oy = d * dx / len;
    }
    return {xa + ox, ya + oy, xb + ox, yb + oy};
}

// The vertex where shifted edge a ends and shifted edge b starts: their
// crossing, or the midpoint of the two positions when they are parallel.
void join_edges(const Edge &a, const Edge &b, double *x, double *y)
{
    // A return of 0 leaves the point unwritten, so the midpoint has to be set here. For two edges
    // that run straight on, both positions are the same point and the midpoint is the shifted
    // vertex itself.
    if (!Cross_Lines_Slope_Form(a.x0, a.y0, a.x1, a.y1, b.x0, b.y0, b.x1, b.y1, x, y)) {
        *x = (a.x1 + b.x0) * 0.5;
        *y = (a.y1 + b.y0) * 0.5;
    }
}

}  // namespace

void Orient_Polygon(int n, double *x, double *y, int flags)
{
    if (n <= 0)
        return;
    double a = signed_area(n, x, y);
    bool ccw = (flags & 1) != 0;
    // An area of exactly 0 has no order to correct, and the vertices stay as they are.
    if (!((a < 0.0 && ccw) || (a > 0.0 && !ccw)))
        return;
    // The reversed order is built aside, since writing it straight into x and y would overwrite
    // vertices not yet read. Vertex 0 ends up last, so indices a caller holds no longer fit after
    // a reversal.
    TempPoints t(n);
    for (int i = 0; i < n; ++i) {
        t.x[i] = x[n - 1 - i];
        t.y[i] = y[n - 1 - i];
    }
    copy_points(n, t.x, t.y, x, y);
}

void Make_Polygon_CCW(int n, double *x, double *y) { Orient_Polygon(n, x, y, 1); }

void Make_Polygon_CW(int n, double *x, double *y) { Orient_Polygon(n, x, y, 0); }

void Copy_Polygon_Mirrored_Y(int n, const double *xs, const double *ys, double c, double *xd,
                             double *yd)
{
    for (int i = 0; i < n; ++i) {
        xd[i] = xs[i];
        yd[i] = c - ys[i];
    }
    // Mirroring turns a counter-clockwise outline clockwise. Such an input is therefore reversed
    // here, and output vertex i comes from input vertex n - 1 - i.
    Make_Polygon_CCW(n, xd, yd);
}

void Make_Circle_Polygon(double r, double cx, double cy, int n, double *x, double *y)
{
    if (n <= 0)
        return;
    double phi = TWO_PI / n;
    // An n-gon with corner radius R has the area n / 2 * R^2 * sin(phi); setting this equal to pi
    // * r^2 gives R. For n = 4, phi is pi / 2, R is about 1.2533 r and the area 2 R^2 is about
    // 3.1416 r^2. The formula needs n of 3 or more.
    double big_r = r * std::sqrt(phi / std::sin(phi));
    for (int i = 0; i < n; ++i) {
        x[i] = cx + big_r * std::cos(i * phi);
        y[i] = cy + big_r * std::sin(i * phi);
    }
}

void Make_Rectangle_Polygon(double w, double h, double cx, double cy, double *x, double *y)
{
    x[0] = cx - w / 2;
    y[0] = cy - h / 2;
    x[1] = cx + w / 2;
    y[1] = cy - h / 2;
    x[2] = cx + w / 2;
    y[2] = cy + h / 2;
    x[3] = cx - w / 2;
    y[3] = cy + h / 2;
}

void Calc_Polygon_Bounds(int n, const double *x, const double *y, double *xmin, double *ymin,
                         double *xmax, double *ymax)
{
    *xmin = *ymin = 1e100;
    *xmax = *ymax = -1e100;
    // With n of 0 or less the start values remain, so the minimum is greater than the maximum.
    for (int i = 0; i < n; ++i) {
        if (x[i] < *xmin) *xmin = x[i];
        if (x[i] > *xmax) *xmax = x[i];
        if (y[i] < *ymin) *ymin = y[i];
        if (y[i] > *ymax) *ymax = y[i];
    }
}

// Walks the outline once, writing each kept vertex and then the crossing on the edge that leaves
// it, so the result stays in outline order.
int Clip_Polygon_By_Line(int n, const double *x, const double *y, const double *lx,
                         const double *ly, int *count, double **px, double **py)
{
    *count = 0;
    if (n < 1) {
        Resize_Point_Arrays(px, py, 0);
        return 0;
    }
    // Every vertex kept and a crossing on every edge: 2n points at most.
    Resize_Point_Arrays(px, py, 2LL * n);
    double a = Calc_Segment_Angle(lx[0], ly[0], lx[1], ly[1]);
    double c = std::cos(a), s = std::sin(a);
    int crossed = 0;
    int k = 0;
    for (int i = 0; i < n; ++i) {
        int j = i + 1 < n ? i + 1 : 0;
        // Signed distance of the vertex from the line, positive on the left. For a line along +x
        // from the origin, c = 1 and s = 0, and side is simply y[i].
        double side = (y[i] - ly[0]) * c - (x[i] - lx[0]) * s;
        // A vertex that rounds to 0 counts as on the line and is not kept as a vertex; it can
        // still enter the result as the crossing point of its edges.
        if (Round_To_Decimals(side, 4) > 0.0) {
            (*px)[k] = x[i];
            (*py)[k] = y[i];
            ++k;
        }
        double qx, qy;
        // The crossing is that of two endless lines, so the second test limits it to the edge. The
        // cutting line itself has no ends here.
        if (Cross_Lines_Slope_Form(lx[0], ly[0], lx[1], ly[1], x[i], y[i], x[j], y[j], &qx, &qy) &&
            Is_Point_On_Segment(qx, qy, x[i], y[i], x[j], y[j], 8)) {
            (*px)[k] = qx;
            (*py)[k] = qy;
            ++k;
            crossed = 1;
        }
    }
    *count = k;
    // Shrinks the arrays to the points written; with k = 0 both are released and left null.
    Resize_Point_Arrays(px, py, k);
    return crossed;
}

int Scale_Polygon_About_Centroid(int n, double *x, double *y, double factor)
{
    if (n <= 0)
        return 0;
    double xs, ys;
    // The centroid is taken once, before any vertex moves, so that all vertices scale about the
    // same point. The outline needs an area other than 0, because the centroid is divided by it.
    Calc_Polygon_Centroid(n, x, y, &xs, &ys);
    for (int i = 0; i < n; ++i) {
        x[i] = xs + factor * (x[i] - xs);
        y[i] = ys + factor * (y[i] - ys);
    }
    return 0;
}

int Grow_Polygon_About_Centroid(int n, double *x, double *y, double a, double b)
{
    if (n <= 0)
        return 0;
    double xs, ys;
    Calc_Polygon_Centroid(n, x, y, &xs, &ys);
    // The rounded value only picks the direction; the unrounded one is moved. With by = 0.5, an
    // offset of 2 becomes 2.5 and -2 becomes -2.5, while one that rounds to 0 stays, since it has
    // no side.
    auto grow = [](double v, double by) {
        double r = Round_To_Decimals(v, 4);
        return r < 0.0 ? v - by : r > 0.0 ? v + by : v;
    };
    for (int i = 0; i < n; ++i) {
        x[i] = xs + grow(x[i] - xs, a);
        y[i] = ys + grow(y[i] - ys, b);
    }
    return 0;
}

int Offset_Polygon_Vertices(int n, double *x, double *y, double d)
{
    if (n <= 0)
        return 0;
    double xs, ys;
    // Works in coordinates about the centroid; the last loop adds xs and ys back.
    Move_Polygon_To_Centroid(n, x, y, &xs, &ys);
    // Directions and inside tests use the polygon as it was before any move.
    TempPoints t(n);
    copy_points(n, x, y, t.x, t.y);
    for (int j = 0; j < n; ++j) {
        int p = j > 0 ? j - 1 : n - 1;
        int q = j + 1 < n ? j + 1 : 0;
        double a1 = Calc_Segment_Angle(t.x[p], t.y[p], t.x[j], t.y[j]);
        double a2 = Calc_Segment_Angle(t.x[q], t.y[q], t.x[j], t.y[j]);
        // Mean of the directions from both neighbours to the vertex. It lies on the bisector but
        // may point either way: 0 and 270 degrees give 135, although 315 is the direction between
        // them.
        double dir = (a1 + a2) / 2.0;
        double ox = d * std::cos(dir), oy = d * std::sin(dir);
        double tx = t.x[j] + ox, ty = t.y[j] + oy;
        // The trial position decides the side: if it is inside or on an edge, the opposite one is
        // used. So d and -d give the same result wherever just one of the two positions is
        // outside.
        if (Classify_Point_Polygon(n, t.x, t.y, tx, ty) != 0) {
            x[j] = t.x[j] - ox;
            y[j] = t.y[j] - oy;
        } else {
            x[j] = tx;
            y[j] = ty;
        }
    }
    for (int i = 0; i < n; ++i) {
        x[i] += xs;
        y[i] += ys;
    }
    return 0;
}

void Offset_Polyline(double *x, double *y, int n, double d)
{
    int m = n < 0 ? -n : n;
    // The upper limit also guards the fixed array e below.
    if (m < 2 || m > GEO_MAX_OFFSET_VERTICES || (-GEO_TOL < d && d < GEO_TOL))
        return;
    bool closed = n > 0;
    Edge e[GEO_MAX_OFFSET_VERTICES];  // the m - 1 edges, then the closing edge
    for (int k = 0; k + 1 < m; ++k)
        e[k] = shift_edge(x[k], y[k], x[k + 1], y[k + 1], d);
    // Two vertices have a single edge, which is just shifted; the sign of n makes no difference.
    if (m == 2) {
        x[0] = e[0].x0;
        y[0] = e[0].y0;
        x[1] = e[0].x1;
        y[1] = e[0].y1;
        return;
    }
    // This edge must be shifted before the joins start, because they overwrite x and y. For the
    // closed square (0,0), (4,0), (4,4), (0,4) and d = 1, the closing edge moves to x = 1 and the
    // first edge to y = 1, so vertex 0 becomes (1,1).
    Edge closing = shift_edge(x[m - 1], y[m - 1], x[0], y[0], d);
    for (int k = 1; k + 1 < m; ++k)
        join_edges(e[k - 1], e[k], &x[k], &y[k]);
    if (closed) {
        join_edges(closing, e[0], &x[0], &y[0]);
        join_edges(e[m - 2], closing, &x[m - 1], &y[m - 1]);
    } else {
        // The ends of an open polyline have no neighbour to join with and take the shifted ends of
        // their own edges.
        x[0] = e[0].x0;
        y[0] = e[0].y0;
        x[m - 1] = e[m - 2].x1;
        y[m - 1] = e[m - 2].y1;
    }
}

int Remove_Reflex_Vertices(int n, double *x, double *y)
{
    if (n < 1)
        return 0;
    TempPoints t(n);
    int k = 0;
    for (int i = 0; i < n; ++i) {
        int p = i > 0 ? i - 1 : n - 1;
        int q = i + 1 < n ? i + 1 : 0;
        // Cross product of the incoming and outgoing edge, negative for a right turn. Neighbours
        // are the original ones, even if already dropped. The outline must be counter-clockwise: a
        // clockwise square turns right at each corner and would lose all four.
        double turn = (x[i] - x[p]) * (y[q] - y[i]) - (y[i] - y[p]) * (x[q] - x[i]);
        if (!(turn < 0.0)) {
            t.x[k] = x[i];
            t.y[k] = y[i];
            ++k;
        }
    }
    copy_points(k, t.x, t.y, x, y);
    return k;
}

int Remove_Duplicate_Vertices(int n, double *x, double *y)
{
    if (n < 1)
        return 0;
    TempPoints t(n);
    int k = 0;
    for (int i = 0; i < n; ++i) {
        int q = i + 1 < n ? i + 1 : 0;
        // From a run of equal vertices the last one survives: A, A, B gives A, B. The last vertex
        // is compared with the first, so a repeated start point at the end is dropped. A single
        // vertex is its own successor and gives 0.
        if (Are_Points_Equal(x[i], y[i], x[q], y[q], 5))
            continue;
        t.x[k] = x[i];
        t.y[k] = y[i];
        ++k;
    }
    if (k > 0)
        copy_points(k, t.x, t.y, x, y);
    return k;
}
