// Geometry toolbox of the material library.
#include "material/ctools.h"
#include "vyrlib/vyrmem.h"

#include <cmath>

namespace {

// One absolute tolerance, compared with lengths, areas, determinants and segment parameters alike.
// It does not scale with the drawing, so changing it shifts what counts as equal, parallel or
// empty in all of these tests at once.
const double EPS = 1e-6;
// The window reaches one millionth past both ends, so that a hit exactly on an end point is not
// lost to rounding.
const double T_LO = -1e-6;       // parameter window of a point on a segment
const double T_HI = 1.000001;

bool In_Window(double t)
{
    return t >= T_LO && t <= T_HI;
}

double Sign(double v)
{
    return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0);
}

// Twice the signed shoelace area of an open polygon.
double Double_Area(int n, const double *x, const double *y)
{
    // The sign gives the sense of rotation: with y upwards it is positive for counter-clockwise
    // order. The unit square (0,0), (1,0), (1,1), (0,1) gives +2.
    double s = 0.0;
    for (int i = 0; i < n; ++i) {
        int p = i == 0 ? n - 1 : i - 1;
        s += x[p] * y[i] - y[p] * x[i];
    }
    return s;
}

// Each axis is compared by itself, so the neighbourhood is a square box and not a circle. The
// comparison is strict: with tol 0 even identical points differ.
bool Same_Point(double x1, double y1, double x2, double y2, double tol)
{
    return std::fabs(x1 - x2) < tol && std::fabs(y1 - y2) < tol;
}

} // namespace

// Returns 1 when x lies between x1 and x2, in either order. Outside that range the result is 0,
// but y still receives the value extrapolated along the line, so callers must look at the result
// before they use y.
int Interpolate_Linear_In_Range(double x1, double y1, double x2, double y2, double x, double *y)
{
    double dx = x2 - x1, d = x - x1, dy = y2 - y1, v;
    if (std::fabs(dx) >= EPS)
        v = y1 + dy * d / dx;
    else if (std::fabs(d) < EPS)
        v = (y1 + y2) / 2.0;
    else if (std::fabs(dy) < EPS)
        v = y1 + d;
    else {
        *y = 0.0;
        return 0;
    }
    *y = v;
    // The product is negative only when x lies outside the two ends. For x1 = 0, x2 = 10, x = 11
    // it is 11 * (-1) = -11, which fails for v = 100, where the limit is -0.01. The slack grows
    // with the interpolated value and vanishes when that is 0.
    return d * (x2 - x) >= -0.0001 * std::fabs(v) ? 1 : 0;
}

int Interpolate_Linear_In_Range_Twin(double x1, double y1, double x2, double y2, double x, double *y)
{
    return Interpolate_Linear_In_Range(x1, y1, x2, y2, x, y);
}

int Interpolate_Between_Curves(double a, double b, double c, double d, double e, double g, double h,
                               double l, double m, double o, double r, double *y, double *x, int mode)
{
    double v1, v2;
    // Both lines are read at x first, giving v1 for the parameter a and v2 for g; then r is placed
    // between them. With a = 1, g = 2, v1 = 10, v2 = 20 and r = 1.5 the result is 15. If x misses
    // one of the lines, y is not written.
    if (mode == 1) {
        if (!Interpolate_Linear_In_Range(b, d, c, e, *x, &v1) || !Interpolate_Linear_In_Range(h, m, l, o, *x, &v2))
            return 0;
        // The parameter r is read between the two lines by the same rule.
        return Interpolate_Linear_In_Range(a, v1, g, v2, r, y);
    }
    // Same chart read backwards: the coordinates of each point are swapped, so that y becomes the
    // running variable and the interpolation returns an x for each line.
    if (!Interpolate_Linear_In_Range(d, b, e, c, *y, &v1) || !Interpolate_Linear_In_Range(m, h, o, l, *y, &v2))
        return 0;
    return Interpolate_Linear_In_Range(a, v1, g, v2, r, x);
}

// Returns 100 / p, where p is the larger of the two shares w/W and h/H in percent, rounded up. w =
// 66 on W = 200 gives p = 33: exact returns 100/33, otherwise p goes up to 35 and the result is
// about 2.86.
double Calc_Drawing_Scale(double w, double h, double W, double H, int exact)
{
    // A reference size of 0.999 or less is left out by a share of 0, which also keeps the division
    // away from zero.
    double pw = W > 0.999 ? w / W * 100.0 : 0.0;
    double ph = H > 0.999 ? h / H * 100.0 : 0.0;
    // Adding 0.999 before the cut rounds up but forgives an excess below 0.001, so that 25.0000001
    // from rounding stays 25 and does not become 26.
    int p = static_cast<int>((pw > ph ? pw : ph) + 0.999);
    if (p < 1)
        p = 1;   // nothing to fit: full scale, never a division by zero
    if (exact)
        return 100.0 / p;
    static const int list[] = {1, 2, 3, 4, 5, 10, 15, 20, 25, 30};
    int c = 0;
    for (int v : list) {
        if (v >= p) {
            c = v;
            break;
        }
    }
    // Above 30 the next multiple of 5 is taken by integer division: 33 gives 37 / 5 * 5 = 35, and
    // 35 stays 35.
    if (c == 0)
        c = (p + 4) / 5 * 5;
    return 100.0 / c;
}

// Moves each vertex by the distance d along the normal of the chord between its neighbours,
// outwards for positive d and inwards for negative d, whatever the order of the vertices. The
// corner (1,1) of the unit square goes to about (1.707, 1.707) for d = 1. On result 1 the polygon
// is unchanged.
int Offset_Polygon(int n, double *x, double *y, double d)
{
    // The limit of 50 is the size of the local arrays wx, wy and run; these must grow together
    // with it.
    if (n > 50 || n < 1)
        return 1;
    double area = Double_Area(n, x, y) / 2.0;
    // Without an area there is no sense of rotation, and so no outward side to move to.
    if (std::fabs(area) <= EPS)
        return 1;
    double s = -Sign(area);

    // Start at the first vertex that differs from the last one, so that a run
    // of equal vertices never wraps round the end of the walk.
    int start = -1;
    for (int i = 0; i < n; ++i) {
        if (!Same_Point(x[i], y[i], x[n - 1], y[n - 1], EPS)) {
            start = i;
            break;
        }
    }
    if (start < 0)
        return 1;

    double wx[50], wy[50];
    int run[50], nrun = 0;
    for (int k = 0; k < n; ++k) {
        int i = (start + k) % n;
        int succ = (i + 1) % n;
        if (Same_Point(x[succ], y[succ], x[i], y[i], EPS)) {
            run[nrun++] = i;   // moved with the next vertex that is moved
            continue;
        }
        // Predecessor: the nearest earlier vertex that differs from P.
        int pred = i;
        for (int j = 1; j < n; ++j) {
            int q = (i - j + n) % n;
            if (!Same_Point(x[q], y[q], x[i], y[i], EPS)) {
                pred = q;
                break;
            }
        }
        double px = x[i], py = y[i];
        double qx = x[pred], qy = y[pred], rx = x[succ], ry = y[succ];
        double B = rx - qx, D = ry - qy, mx, my;
        // An axis-parallel chord has its normal along the other axis, so the slope formula below,
        // which divides by B, is not needed. If both differences vanish, the two neighbours
        // coincide and there is no normal at all.
        if (std::fabs(B) < EPS) {
            if (std::fabs(D) < EPS)
                return 1;
            mx = -s * Sign(D) * d;
            my = 0.0;
        } else if (std::fabs(D) < EPS) {
            mx = 0.0;
            my = s * Sign(B) * d;
        } else {
            // Chord between points at equal distance from P.
            double lr = std::hypot(rx - px, ry - py), lq = std::hypot(qx - px, qy - py);
            // The longer leg is cut to the length of the shorter one. Only then is the chord
            // square to the bisector of the corner; with unequal legs its normal would lean to one
            // side.
            if (lr > lq) {
                rx = px + (rx - px) * lq / lr;
                ry = py + (ry - py) * lq / lr;
            } else if (lq > lr) {
                qx = px + (qx - px) * lr / lq;
                qy = py + (qy - py) * lr / lq;
            }
            B = rx - qx;
            D = ry - qy;
            if (std::fabs(B) < EPS) {
                // The chord became vertical: the normal is horizontal.
                if (std::fabs(D) < EPS)
                    return 1;
                mx = -s * Sign(D) * d;
                my = 0.0;
            } else {
                // M is the slope of the chord's normal, and (M/N, 1/N) is a unit vector, so the
                // vertex travels exactly d. The sign of B together with s picks the outer of the
                // two directions.
                double M = -D / B, N = std::sqrt(M * M + 1.0);
                mx = M / N * s * Sign(B) * d;
                my = s * Sign(B) * d / N;
            }
        }
        wx[i] = px + mx;
        wy[i] = py + my;
        // Equal vertices that were waiting in the run take the position of this one, so duplicates
        // stay together after the move.
        for (int j = 0; j < nrun; ++j) {
            wx[run[j]] = wx[i];
            wy[run[j]] = wy[i];
        }
        nrun = 0;
    }
    // The input is overwritten only after the whole walk, because every vertex needs the old
    // positions of its neighbours.
    for (int i = 0; i < n; ++i) {
        x[i] = wx[i];
        y[i] = wy[i];
    }
    return 0;
}

// Treats both inputs as endless lines. Result 0 with the point, or 1 with (0, 0) when they are
// parallel, which includes two lines that coincide.
int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                    double *x, double *y)
{
    // Cross product of the two directions: the product of both lengths and the sine of the angle
    // between them. The limit EPS therefore depends on the lengths given as well as on the angle.
    double det = (y2 - y1) * (x3 - x4) + (x2 - x1) * (y4 - y3);
    if (std::fabs(det) < EPS) {
        *x = 0.0;
        *y = 0.0;
        return 1;
    }
    *x = ((x4 - x3) * (y1 * x2 - y2 * x1) + (x2 - x1) * (x3 * y4 - y3 * x4)) / det;
    *y = ((y1 - y2) * (y3 * x4 - x3 * y4) + (y3 - y4) * (y2 * x1 - y1 * x2)) / det;
    return 0;
}

namespace {

// Parameter of a point along a segment, from the coordinate in which the
// segment has an extent.
double Segment_Parameter(double xa, double ya, double xb, double yb, double px, double py)
{
    if (std::fabs(xb - xa) >= EPS)
        return (px - xa) / (xb - xa);
    // The caller has already dealt with segments of zero length, so when x has no extent here y
    // has one, and the division is possible.
    return (py - ya) / (yb - ya);
}

// 1 when the point lies on the line of the segment (within EPS in the
// parameters); *t receives its parameter.
int Point_On_Segment_Line(double xa, double ya, double xb, double yb, double px, double py, double *t)
{
    double dx = xb - xa, dy = yb - ya;
    if (std::fabs(dx) < EPS) {
        *t = (py - ya) / dy;
        return std::fabs(px - xa) < EPS;
    }
    if (std::fabs(dy) < EPS) {
        *t = (px - xa) / dx;
        return std::fabs(py - ya) < EPS;
    }
    // Away from the axes the point is on the line when both coordinates give the same parameter.
    // The difference is a share of the segment's extent, not a distance.
    double tx = (px - xa) / dx, ty = (py - ya) / dy;
    *t = tx;
    return std::fabs(tx - ty) < EPS;
}

// A segment of zero length against the other segment: 0 when its point lies
// on the other segment, else 1; the point is written either way.
int Point_Segment_Case(double px, double py, double xa, double ya, double xb, double yb, double *x, double *y)
{
    *x = px;
    *y = py;
    if (Same_Point(xa, ya, xb, yb, EPS))
        return Same_Point(px, py, xa, ya, EPS) ? 0 : 1;
    double t;
    return Point_On_Segment_Line(xa, ya, xb, yb, px, py, &t) && In_Window(t) ? 0 : 1;
}

} // namespace

// Three results: 0 when the segments meet, -1 when their lines meet outside one of them, 1 when
// they are parallel or when a segment of zero length misses the other. Overlapping segments on one
// line also give 1. With -1 the point is (0, 0).
int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4, double *x, double *y)
{
    *x = 0.0;
    *y = 0.0;
    if (Same_Point(x1, y1, x2, y2, EPS))
        return Point_Segment_Case(x1, y1, x3, y3, x4, y4, x, y);
    if (Same_Point(x3, y3, x4, y4, EPS))
        return Point_Segment_Case(x3, y3, x1, y1, x2, y2, x, y);
    double px, py;
    if (Intersect_Lines(x1, y1, x2, y2, x3, y3, x4, y4, &px, &py)) {
        *x = 0.0;
        *y = 0.0;
        return 1;
    }
    double t1 = Segment_Parameter(x1, y1, x2, y2, px, py);
    double t2 = Segment_Parameter(x3, y3, x4, y4, px, py);
    if (!In_Window(t1) || !In_Window(t2))
        return -1;
    *x = px;
    *y = py;
    return 0;
}

namespace {

// Bounding ranges of two segments in one coordinate: they must overlap by
// more than EPS; a range of no width must lie inside the other one by more
// than EPS (a segment that only touches the other one does not cross it).
bool Ranges_Overlap(double a1, double a2, double b1, double b2)
{
    double alo = std::fmin(a1, a2), ahi = std::fmax(a1, a2);
    double blo = std::fmin(b1, b2), bhi = std::fmax(b1, b2);
    bool a_point = ahi - alo <= EPS, b_point = bhi - blo <= EPS;
    if (a_point && b_point)
        return std::fabs(alo - blo) <= EPS;
    if (a_point)
        return alo > blo + EPS && alo < bhi - EPS;
    if (b_point)
        return blo > alo + EPS && blo < ahi - EPS;
    // Ranges that only touch are rejected: [0, 5] and [5, 10] overlap by 0, which is not more than
    // EPS.
    return std::fmin(ahi, bhi) - std::fmax(alo, blo) > EPS;
}

} // namespace

int Check_Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                         double y4)
{
    // Cheap rejection first: segments whose bounding ranges miss each other in one coordinate
    // cannot cross.
    if (!Ranges_Overlap(x1, x2, x3, x4) || !Ranges_Overlap(y1, y2, y3, y4))
        return 0;
    // E is the determinant of the two directions, and G/E and F/E are the positions of the
    // crossing along the first and second segment. For (0,0)-(2,2) and (0,2)-(2,0), E = -8 and G =
    // F = -4, so both are crossed at their middle. Parallel segments count as not crossing.
    double E = (x3 - x4) * (y2 - y1) - (y3 - y4) * (x2 - x1);
    if (std::fabs(E) < EPS)
        return 0;
    double G = (y3 - y4) * (x1 - x3) - (x3 - x4) * (y1 - y3);
    double F = (x2 - x1) * (y1 - y3) - (y2 - y1) * (x1 - x3);
    // The ratios are tested against 0 and 1 without dividing; a negative E turns the inequalities
    // round, hence two versions.
    if (E > 0.0)
        return G >= EPS && G <= E && F >= EPS && F <= E;
    return G >= E && G <= -EPS && F >= E && F <= -EPS;
}

// Each output pointer may be null. The area is returned without sign, for either order of the
// vertices. With n below 1 or without memory all results are 0.
void Calc_Polygon_Properties(int n, const double *x, const double *y, double *xs, double *ys, double *area,
                             double *perimeter)
{
    double rx = 0.0, ry = 0.0, ra = 0.0, rp = 0.0;
    double *cx = nullptr, *cy = nullptr;
    if (n >= 1) {
        cx = static_cast<double *>(Alloc_Zeroed_Block("ctools", __LINE__, "polygon x", n + 1, sizeof(double)));
        cy = static_cast<double *>(Alloc_Zeroed_Block("ctools", __LINE__, "polygon y", n + 1, sizeof(double)));
    }
    if (cx && cy) {
        for (int i = 0; i < n; ++i) {
            cx[i] = x[i];
            cy[i] = y[i];
        }
        // The first vertex is repeated at the end, so that the loop reaches the closing edge
        // without an index wrap; this is why the blocks hold n + 1 values.
        cx[n] = x[0];
        cy[n] = y[0];
        double a = 0.0, sx = 0.0, sy = 0.0;
        for (int i = 0; i < n; ++i) {
            double cr = cx[i] * cy[i + 1] - cx[i + 1] * cy[i];
            a += cr;
            sx += (cx[i] + cx[i + 1]) * cr;
            sy += (cy[i] + cy[i + 1]) * cr;
            rp += Calc_Point_Distance(cx[i], cy[i], cx[i + 1], cy[i + 1]);
        }
        a *= 0.5;
        ra = std::fabs(a);
        // The signed area a is used in the division, so the signs of numerator and denominator
        // cancel for clockwise polygons. When the area vanishes the centroid stays (0, 0), while
        // the perimeter is still reported.
        if (ra > EPS) {
            rx = sx / (6.0 * a);
            ry = sy / (6.0 * a);
        }
    } else {
        rp = 0.0;
    }
    Free_Block("ctools", __LINE__, "polygon x", cx);
    Free_Block("ctools", __LINE__, "polygon y", cy);
    if (xs)
        *xs = rx;
    if (ys)
        *ys = ry;
    if (area)
        *area = ra;
    if (perimeter)
        *perimeter = rp;
}

// Counts the edges to the left of the point at its height: e starts at -1 and changes sign with
// each of them, so an odd number leaves +1, inside. A point found on an edge or vertex returns 1
// at once.
int Check_Point_In_Polygon(int n, const double *x, const double *y, double px, double py, double tol)
{
    if (n < 1)
        return 0;
    int e = -1;
    for (int i = 0; i < n; ++i) {
        int p = i == 0 ? n - 1 : i - 1;
        if (std::fabs(py - y[p]) < tol) {
            if (std::fabs(py - y[i]) < tol && std::fabs(y[p] - y[i]) < tol) {
                double lo = std::fmin(x[p], x[i]), hi = std::fmax(x[p], x[i]);
                // The point is level with this horizontal edge but beyond its ends, so the edge
                // neither contains it nor counts as a crossing.
                if (px <= lo - tol || px >= hi + tol)
                    continue;
                return 1;
            }
            if (std::fabs(px - x[p]) < tol)
                return 1;
        }
        double xlo = x[p], ylo = y[p], xhi = x[i], yhi = y[i];
        // The edge is turned to run upwards, so that the sign of c below tells left from right
        // regardless of the order of the vertices.
        if (ylo > yhi) {
            xlo = x[i];
            ylo = y[i];
            xhi = x[p];
            yhi = y[p];
        }
        // The height range is shifted up by tol at both ends, so that a vertex between two rising
        // edges counts once. With tol = 0.01 and py = 5, an edge from 0 to 5 is taken and one from
        // 5 to 10 is not.
        if (ylo + tol <= py && py <= yhi + tol) {
            // Negative when the edge lies to the left of the point. In a square from 0 to 10 the
            // point (5, 5) gets -50 from the left edge and +50 from the right one: one change of
            // sign, so it is inside.
            double c = (px - xhi) * (ylo - py) + (yhi - py) * (xlo - px);
            if (c < -EPS)
                e = -e;
            else if (std::fabs(c) <= EPS)
                return 1;
        }
    }
    return e == 1 ? 1 : 0;
}

// Tests against the endless line: a point beyond a or b still answers 1. A tolerance that is zero,
// negative or not a number answers 0.
int Check_Point_On_Line(double xa, double ya, double xb, double yb, double px, double py, double tol)
{
    if (!(tol > 0.0))
        return 0;
    if (std::fabs(xb - xa) < tol)
        return std::fabs(px - xa) < tol && std::fabs(yb - ya) >= tol;
    if (std::fabs(yb - ya) < tol)
        return std::fabs(py - ya) < tol;
    // Here tol does not act as a distance: the two parameters may differ by 0.01 tol, a share of
    // the segment's extent.
    return std::fabs((px - xa) / (xb - xa) - (py - ya) / (yb - ya)) < 0.01 * tol;
}

// The ends themselves do not count: the point must be more than tol away from a, nearer to a than
// the length less tol, and on the line.
int Check_Point_Inside_Segment(double xa, double ya, double xb, double yb, double px, double py, double tol)
{
    if (!(tol > 0.0))
        return 0;
    double ap = Calc_Point_Distance(xa, ya, px, py), ab = Calc_Point_Distance(xa, ya, xb, yb);
    if (!(tol < ap && ap < ab - tol))
        return 0;
    double tx, ty;
    if (std::fabs(xb - xa) < tol) {
        if (!(std::fabs(px - xa) < tol && std::fabs(yb - ya) >= tol))
            return 0;
        tx = ty = (py - ya) / (yb - ya);
    } else if (std::fabs(yb - ya) < tol) {
        if (!(std::fabs(py - ya) < tol))
            return 0;
        tx = ty = (px - xa) / (xb - xa);
    } else {
        tx = (px - xa) / (xb - xa);
        ty = (py - ya) / (yb - ya);
        if (!(std::fabs(tx - ty) < 0.01 * tol))
            return 0;
    }
    // The distances above carry no sign, so a point behind a gets past them. For a = (0,0), b =
    // (10,0) the point (-3, 0) has distance 3, but its parameter -0.3 is rejected here.
    return tx > T_LO && tx < T_HI && ty > T_LO && ty < T_HI;
}

// Drops a perpendicular onto the line and returns its length when the foot lies within the
// segment, otherwise the distance to the nearer end. From (0,0)-(4,0) the point (1, 3) is 3 away,
// and (6, 0) is 2 away from the end b.
double Calc_Point_Segment_Distance(double xa, double ya, double xb, double yb, double px, double py)
{
    double da = Calc_Point_Distance(xa, ya, px, py), db = Calc_Point_Distance(xb, yb, px, py);
    double ends = std::fmin(da, db);
    double dx = xb - xa, dy = yb - ya, l2 = dx * dx + dy * dy;
    if (l2 < 1e-12)
        return ends;
    double l = std::sqrt(l2);
    double u = ((px - xa) * dx + (py - ya) * dy) / l2;
    double fx = xa + u * dx, fy = ya + u * dy;
    double af = Calc_Point_Distance(xa, ya, fx, fy);
    if (af < 0.001 || af >= l - 0.001)
        return ends;
    // The foot's parameter is taken from both coordinates, but an extent below 0.001 is not
    // divided by; the other coordinate then supplies the value for both.
    double tx = std::fabs(dx) >= 0.001 ? (fx - xa) / dx : 0.0;
    double ty = std::fabs(dy) >= 0.001 ? (fy - ya) / dy : 0.0;
    if (std::fabs(dx) < 0.001)
        tx = ty;
    else if (std::fabs(dy) < 0.001)
        ty = tx;
    else if (std::fabs(tx - ty) >= 1e-5)
        return ends;
    if (!(tx > T_LO && tx < T_HI && ty > T_LO && ty < T_HI))
        return ends;
    return std::fabs(dy * (px - xa) - dx * (py - ya)) / l;
}

// Returns 0 with one of the two intersection points. Seen from centre 1 towards centre 2, a
// nonzero side picks the point on the left with y upwards, and 0 the one on the right. Either
// output pointer may be null.
int Intersect_Circles(double x1, double y1, double r1, double x2, double y2, double r2, int side, double *x,
                      double *y)
{
    if (x)
        *x = (x2 - x1) / 2.0;
    if (y)
        *y = (y2 - y1) / 2.0;
    double l2 = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    if (l2 < 1e-12)
        return 1;
    double L = std::sqrt(l2);
    // m is the distance from centre 1 to the common chord and k is half the chord. With r1 = r2 =
    // 5 and centres (0,0) and (8,0), m = 4 and k = 3, which gives (4, 3) or (4, -3).
    double m = (l2 + r1 * r1 - r2 * r2) / (2.0 * L);
    double k2 = r1 * r1 - m * m;
    // No real chord: the circles are too far apart, or one lies inside the other without touching
    // it.
    if (k2 < 0.0)
        return 1;
    double k = std::sqrt(k2);
    double ux = (x2 - x1) / L, uy = (y2 - y1) / L;
    double fx = x1 + m * ux, fy = y1 + m * uy;
    double rx = fx, ry = fy;
    if (k >= EPS) {
        if (side) {
            rx = fx - k * uy;
            ry = fy + k * ux;
        } else {
            rx = fx + k * uy;
            ry = fy - k * ux;
        }
    }
    if (x)
        *x = rx;
    if (y)
        *y = ry;
    return 0;
}

double Integrate_Simpson(double a, double b, int n, const double *y)
{
    if (a == b || n < 1 || !y)
        return 0.0;
    if (n == 1)
        return (b - a) * y[0];
    // n samples bound n - 1 intervals. The step is negative when b < a, which gives the integral
    // its usual change of sign.
    const double h = (b - a) / (n - 1);
    if (n == 2)
        return h * (y[0] + y[1]) / 2.0;
    // Simpson's rule over an even number of intervals; with an odd number the
    // last three take the three-eighths rule, which is exact for cubics too.
    const int m = n % 2 ? n - 1 : n - 4;
    // m is the index of the last sample under Simpson's rule. Six samples give m = 2: y[0] to y[2]
    // go by Simpson, y[2] to y[5] by the closing rule. Four samples give m = 0, and the closing
    // rule covers everything.
    double s = 0.0;
    if (m > 0) {
        s = y[0] + y[m];
        for (int i = 1; i < m; ++i)
            s += (i % 2 ? 4.0 : 2.0) * y[i];
        s *= h / 3.0;
    }
    if (m < n - 1)
        s += 3.0 * h / 8.0 * (y[m] + 3.0 * y[m + 1] + 3.0 * y[m + 2] + y[m + 3]);
    return s;
}

namespace {

// Working copy of one input polygon. Its pointers refer to blocks that Intersect_Polygons
// allocates and releases, so it owns nothing.
struct PolyWork {
    int n;
    double *x, *y;
    int *inside;   // vertex lies inside the other polygon
    int last_edge; // edge of this polygon crossed last
};

// Emits one point; false when the output is full.
bool Emit(double px, double py, double *xo, double *yo, int *count, int capacity)
{
    if (*count >= capacity)
        return false;
    xo[*count] = px;
    yo[*count] = py;
    ++*count;
    return true;
}

} // namespace

// Walks the outline of the common area: it starts at a vertex of one polygon inside the other,
// follows the edges and changes to the other polygon at each crossing. The count is 0 when no
// vertex of either lies in the other, and keeps its old value when an argument is rejected or
// memory runs out.
void Intersect_Polygons(int na, const double *xa, const double *ya, int nb, const double *xb,
                        const double *yb, double *xo, double *yo, int *count, int capacity)
{
    if (na < 1 || nb < 1 || !count)
        return;
    int size = na + nb > capacity ? na + nb : capacity;
    double *w[4];
    int *flags[2];
    bool ok = true;
    // The loop goes on after a failed allocation, so that every pointer has a value when the
    // release loops at the end read it.
    for (double *&p : w) {
        p = static_cast<double *>(Alloc_Zeroed_Block("ctools", __LINE__, "polygon work", size, sizeof(double)));
        ok = ok && p;
    }
    for (int *&p : flags) {
        p = static_cast<int *>(Alloc_Zeroed_Block("ctools", __LINE__, "polygon flags", size, sizeof(int)));
        ok = ok && p;
    }
    if (ok) {
        // The outputs are cleared before the inputs are read, so xo and yo must not be the same
        // arrays as the input coordinates.
        for (int i = 0; i < capacity; ++i)
            xo[i] = yo[i] = 0.0;
        *count = 0;
        PolyWork P[2] = {{na, w[0], w[1], flags[0], 0}, {nb, w[2], w[3], flags[1], 0}};
        const double *sx[2] = {xa, xb}, *sy[2] = {ya, yb};
        for (int k = 0; k < 2; ++k) {
            // Both polygons run clockwise.
            bool rev = Double_Area(P[k].n, sx[k], sy[k]) > 0.0;
            for (int i = 0; i < P[k].n; ++i) {
                int j = rev ? P[k].n - 1 - i : i;
                P[k].x[i] = sx[k][j];
                P[k].y[i] = sy[k][j];
            }
        }
        int n_in[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            PolyWork &o = P[1 - k];
            for (int i = 0; i < P[k].n; ++i) {
                P[k].inside[i] = Check_Point_In_Polygon(o.n, o.x, o.y, P[k].x[i], P[k].y[i], 0.01);
                n_in[k] += P[k].inside[i];
            }
        }
        // Polygon a is asked first, so two equal polygons return a.
        int whole = n_in[0] == na ? 0 : (n_in[1] == nb ? 1 : -1);
        if (whole >= 0) {
            // One polygon lies wholly inside the other: the result is that one.
            for (int i = 0; i < P[whole].n; ++i) {
                xo[i] = P[whole].x[i];
                yo[i] = P[whole].y[i];
            }
            *count = P[whole].n;
        } else if (n_in[0] + n_in[1] > 0) {
            int cur = n_in[0] > 0 ? 0 : 1, start = 0;
            while (!P[cur].inside[start])
                ++start;
            double ptx = P[cur].x[start], pty = P[cur].y[start];
            int next = (start + 1) % P[cur].n;
            Emit(ptx, pty, xo, yo, count, capacity);
            const double x0 = ptx, y0 = pty;
            // Upper bound on the walk, so that it ends even if rounding keeps it from meeting its
            // starting point again.
            int steps = 4 * (na + nb) + capacity;
            while (*count < capacity && steps-- > 0) {
                PolyWork &c = P[cur], &o = P[1 - cur];
                if (c.inside[next]) {
                    ptx = c.x[next];
                    pty = c.y[next];
                    if (Same_Point(ptx, pty, x0, y0, 0.01) || !Emit(ptx, pty, xo, yo, count, capacity))
                        break;   // the walk came round
                    next = (next + 1) % c.n;
                    continue;
                }
                // Leave through the first edge of the other polygon that the
                // current edge crosses, from the edge reached last.
                int hit = -1;
                double hx = 0.0, hy = 0.0;
                // Stops at the first edge found in index order, starting with the edge where this
                // polygon was last left or entered.
                for (int j = 0; j < o.n && hit < 0; ++j) {
                    int k = (o.last_edge + j) % o.n, k1 = (k + 1) % o.n;
                    double ix, iy;
                    // A crossing within 0.01 of the current point is passed over: after a change
                    // of polygon that point lies on the edge just left, which would otherwise be
                    // found again.
                    if (Intersect_Segments(ptx, pty, c.x[next], c.y[next], o.x[k], o.y[k], o.x[k1], o.y[k1], &ix,
                                           &iy) == 0
                        && !Same_Point(ix, iy, ptx, pty, 0.01)) {
                        hit = k;
                        hx = ix;
                        hy = iy;
                    }
                }
                if (hit < 0)
                    break;
                if (Same_Point(hx, hy, x0, y0, 0.01) || !Emit(hx, hy, xo, yo, count, capacity))
                    break;
                // Both polygons run clockwise, so going on to the end of the crossed edge keeps
                // the walk on the border of the common area. Squares from 0 to 2 and from 1 to 3
                // give (2,2), (2,1), (1,1), (1,2).
                o.last_edge = hit;
                ptx = hx;
                pty = hy;
                next = (hit + 1) % o.n;
                cur = 1 - cur;
            }
            // Keep the points up to the first one that repeats an earlier one.
            for (int i = 1; i < *count; ++i) {
                bool rep = false;
                for (int j = 0; j < i && !rep; ++j)
                    rep = Same_Point(xo[i], yo[i], xo[j], yo[j], 0.01);
                if (rep) {
                    *count = i;
                    break;
                }
            }
        }
    }
    for (double *p : w)
        Free_Block("ctools", __LINE__, "polygon work", p);
    for (int *p : flags)
        Free_Block("ctools", __LINE__, "polygon flags", p);
}

// Torsion coefficients of a rectangle by its side ratio.
static const double RECT_RATIO[] = {1.0, 1.25, 1.5, 2.0, 3.0, 4.0, 6.0, 10.0};
static const double RECT_BETA[] = {0.14, 0.171, 0.196, 0.229, 0.263, 0.281, 0.299, 0.313};
static const double RECT_GAMMA[] = {0.208, 0.221, 0.231, 0.246, 0.267, 0.282, 0.299, 0.313};
// Must match the length of the three tables, whose entries belong together by index.
static const int RECT_POINTS = 8;

double Calc_Rect_Torsion_Constant(double a, double b, double *modulus)
{
    // Written as negated comparisons so that a side that is not a number is rejected too.
    if (!(a >= 0.001) || !(b >= 0.001) || !std::isfinite(a) || !std::isfinite(b))
        return 0.0;
    double L = a > b ? a : b;
    double S = a > b ? b : a;
    double n = L / S;
    double beta = 0.0, gamma = 0.0;
    if (n > 10.001) {
        // A long strip: b t³/3 (1 - 0.63 t/b), its modulus the same over t.
        beta = gamma = (1.0 - 0.63 / n) / 3.0;
    } else if (n >= 10.0) {
        // The table search below uses intervals open at their upper end, so the last ratio, 10,
        // has to be handled here.
        beta = gamma = 0.313;
    } else {
        for (int i = 0; i + 1 < RECT_POINTS; i++) {
            if (n >= RECT_RATIO[i] && n < RECT_RATIO[i + 1]) {
                (void)Interpolate_Linear_In_Range(RECT_RATIO[i], RECT_BETA[i], RECT_RATIO[i + 1], RECT_BETA[i + 1], n,
                                                  &beta);
                (void)Interpolate_Linear_In_Range(RECT_RATIO[i], RECT_GAMMA[i], RECT_RATIO[i + 1], RECT_GAMMA[i + 1],
                                                  n, &gamma);
                break;
            }
        }
    }
    if (modulus)
        *modulus = gamma * L * S * S;
    // For a 100 x 50 rectangle n = 2, beta = 0.229 and gamma = 0.246, which gives a constant of
    // 2862500 and a modulus of 61500.
    return beta * L * S * S * S;
}

double Calc_Square(double x)
{
    return x * x;
}

double Calc_Cube(double x)
{
    return x * x * x;
}

double Calc_Point_Distance(double x1, double y1, double x2, double y2)
{
    double s = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    // The comparison also turns a sum that is not a number into 0, so invalid coordinates appear
    // as distance 0.
    return s > 0.0 ? std::sqrt(s) : 0.0;
}

void Exchange_Doubles(double *a, double *b)
{
    double t = *a;
    *a = *b;
    *b = t;
}

// Sign with a dead band: values from -1e-6 to 1e-6 count as 0.
int Get_Sign_Tol(double x)
{
    return x < -EPS ? -1 : (x > EPS ? 1 : 0);
}

// Rounds the magnitude and restores the sign, so negative values mirror positive ones. A step of 0
// rounds to whole numbers.
double Round_To_Step(double a, double s)
{
    double f = s != 0.0 ? 1.0 / s : 1.0;
    // With 0.5556 added, a fraction rounds up from about 0.4444 of a step. For s = 0.05, 1.23 is
    // 24.6 steps and becomes 1.25, while 1.222 is 24.44 steps and becomes 1.20.
    return Sign(a) * std::floor(std::fabs(a) * f + 0.5555555555555556) / f;
}

int Solve_Quadratic(double p, double q, double *x1, double *x2)
{
    double D = p * p / 4.0 - q;
    if (D >= 0.0) {
        // The root of the larger magnitude adds two values of one sign; the
        // other follows from x1 x2 = q, so that neither loses its digits to
        // cancellation when p² is much larger than |q|.
        const double r = std::sqrt(D);
        // For p = -5 and q = 6, r = 0.5, so big = 2.5 + 0.5 = 3 and small = 6 / 3 = 2.
        const double big = p > 0.0 ? -p / 2.0 - r : -p / 2.0 + r;
        // big is 0 only when p and r both vanish; then q is 0 as well and both roots are 0.
        const double small = big != 0.0 ? q / big : 0.0;
        *x1 = big > small ? big : small;
        *x2 = big > small ? small : big;
        return 0;
    }
    *x1 = 0.0;
    *x2 = 0.0;
    return 1;
}
