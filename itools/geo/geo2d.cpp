// Plane geometry, base: transforms, direction angles, points along segments.

#include "itools/geo/geo2d.h"

#include <climits>
#include <cmath>

#include "itools/ubro/ubrosort.h"

namespace {

// The frame of a segment: its direction angle (by Calc_Segment_Angle) with
// sine and cosine.
struct SegmentFrame
{
    // The pair (c, s) is the unit vector along the segment and (-s, c) its left normal; the
    // helpers below rely on that unit length.
    double c, s;
};

SegmentFrame segment_frame(double x1, double y1, double x2, double y2)
{
    // Two equal points still give a usable frame, because the angle then falls back to 3pi/2,
    // straight down.
    double a = Calc_Segment_Angle(x1, y1, x2, y2);
    return {std::cos(a), std::sin(a)};
}

// Coordinates in axes turned about the origin, not about the segment's start, so all points of one
// line share the same across value. back() is the exact inverse of the two.
double along(const SegmentFrame &f, double x, double y) { return x * f.c + y * f.s; }
double across(const SegmentFrame &f, double x, double y) { return y * f.c - x * f.s; }
void back(const SegmentFrame &f, double u, double v, double *x, double *y)
{
    *x = u * f.c - v * f.s;
    *y = u * f.s + v * f.c;
}

int round_away_from_zero(double c)
{
    // The cast below cuts towards zero, so the half must carry the sign: 2.5 becomes 3.0 and gives
    // 3, -2.5 becomes -3.0 and gives -3.
    double r = c >= 0.0 ? c + 0.5 : c - 0.5;
    // The range is tested before the cast because converting an out-of-range double to int is
    // undefined. The negated comparison also catches NaN, which fails every ordering test.
    if (!(r < 2147483647.0))
        return r > 0.0 ? INT_MAX : 0;  // too large, or NaN
    if (!(r > -2147483648.0))
        return INT_MIN;
    return (int)r;
}

// Brings an angle of absurd size near the range before the stepwise
// reduction, which could otherwise never finish.
double pre_reduce(double a, double period)
{
    // Only large negative values matter, since the callers' loops only add periods. fmod keeps the
    // sign, so the result lies in (-period, 0] and one more period is enough.
    if (a < -1000.0 * period)
        return std::fmod(a, period);
    return a;
}

}  // namespace

void Transform_Points(double *x, double *y, int n, double x0, double y0, double angle,
                      double scale)
{
    if (n < 1)
        return;
    double c = std::cos(angle), s = std::sin(angle);
    for (int i = 0; i < n; ++i) {
        // Both differences are taken before x[i] is overwritten, as each new coordinate needs both
        // old ones.
        double dx = x[i] - x0, dy = y[i] - y0;
        x[i] = scale * (dx * c + dy * s);
        y[i] = scale * (dy * c - dx * s);
    }
}

void Transform_Points_Back(double *x, double *y, int n, double x0, double y0, double angle,
                           double scale)
{
    if (n < 1)
        return;
    double c = std::cos(angle), s = std::sin(angle);
    double inv = 1.0 / scale;
    for (int i = 0; i < n; ++i) {
        // The steps of Transform_Points are undone in reverse order: scale, then rotation, then
        // shift.
        double u = x[i] * inv, v = y[i] * inv;
        x[i] = x0 + u * c - v * s;
        y[i] = y0 + u * s + v * c;
    }
}

void Transform_Points_To_Int(double *x, double *y, int n, double x0, double y0, double angle,
                             double scale, int *ix, int *iy)
{
    if (n < 1)
        return;
    Transform_Points(x, y, n, x0, y0, angle, scale);
    for (int i = 0; i < n; ++i) {
        ix[i] = round_away_from_zero(x[i]);
        iy[i] = round_away_from_zero(y[i]);
    }
}

double Calc_Segment_Angle(double x1, double y1, double x2, double y2)
{
    double dx = x2 - x1;
    // The vertical case comes first so that the division below never meets a dx near zero.
    if (-GEO_TOL < dx && dx < GEO_TOL)
        return y2 > y1 ? HALF_PI : THREE_HALF_PI;
    // atan covers only the right half plane, so a segment running left gets half a turn more:
    // (0,0) to (-1,1) gives -pi/4 + pi = 3pi/4.
    double a = std::atan((y2 - y1) / dx);
    if (x1 > x2)
        a += PI;
    return a;
}

double Calc_Segment_Angle_0_2Pi(double x1, double y1, double x2, double y2)
{
    double dx = x2 - x1, dy = y2 - y1;
    if (-GEO_TOL < dx && dx < GEO_TOL)
        return dy > 0.0 ? HALF_PI : THREE_HALF_PI;
    // Nearly level segments snap to exactly 0 or pi; otherwise a tiny negative dy would come out
    // just below 2pi.
    if (-GEO_TOL < dy && dy < GEO_TOL)
        return dx > 0.0 ? 0.0 : PI;
    double a = std::atan2(dy, dx);
    if (a < 0.0)
        a += TWO_PI;
    return a;
}

double Calc_Angle_Between_Segments(double x1, double y1, double x2, double y2, double x3,
                                   double y3, double x4, double y4)
{
    double ax = x2 - x1, ay = y2 - y1, bx = x4 - x3, by = y4 - y3;
    double c = (ax * bx + ay * by) / std::sqrt((ax * ax + ay * ay) * (bx * bx + by * by));
    // Rounding can carry the cosine of (anti)parallel directions just past 1.
    if (c > 1.0)
        c = 1.0;
    else if (c < -1.0)
        c = -1.0;
    // The sine is taken non-negative, which keeps the result in [0, pi] and loses the turning
    // sense.
    return std::atan2(std::sqrt(1.0 - c * c), c);
}

double Calc_Mean_Angle_Deg(double a, double b)
{
    a = pre_reduce(a, 360.0);
    b = pre_reduce(b, 360.0);
    // Rounding first lets a value such as -0.0001 pass as zero instead of being lifted to almost
    // 360.
    while (Round_To_Decimals(a, 3) < 0.0)
        a += 360.0;
    while (Round_To_Decimals(b, 3) < 0.0)
        b += 360.0;
    double hi = a > b ? a : b;
    double lo = a > b ? b : a;
    double m = (hi + lo) / 2.0;
    // More than half a turn apart, the plain mean points the opposite way: 300 and 20 give 160,
    // then -20, and the loop below makes it 340. Exactly 180 apart keeps the plain mean.
    if (Round_To_Decimals(hi - lo - 180.0, 3) > 0.0)
        m -= 180.0;
    while (Round_To_Decimals(m, 3) < 0.0)
        m += 360.0;
    return m;
}

double Calc_Mean_Angle_Rad(double a, double b)
{
    return Calc_Mean_Angle_Deg(a * RAD_TO_DEG, b * RAD_TO_DEG) * DEG_TO_RAD;
}

double Normalize_Angle_Rad(double a)
{
    a = pre_reduce(a, TWO_PI);
    // A value that rounds to zero at 4 decimals is returned as it is, so the result can be
    // negative by a hair.
    while (Round_To_Decimals(a, 4) < 0.0)
        a += TWO_PI;
    return a;
}

void Calc_Point_Beyond_End(double x1, double y1, double x2, double y2, double c, int from_second,
                           double *px, double *py)
{
    SegmentFrame f = segment_frame(x1, y1, x2, y2);
    // Only the along value moves; the across value of the first point holds for the whole line.
    // From (0,0) to (3,4) with c = 5 from the second point, u is 10 and the result (6,8).
    double u = (from_second ? along(f, x2, y2) : along(f, x1, y1)) + c;
    back(f, u, across(f, x1, y1), px, py);
}

int Calc_Point_Along_Segment(double x1, double y1, double x2, double y2, double c, double *px,
                             double *py)
{
    SegmentFrame f = segment_frame(x1, y1, x2, y2);
    // On (0,0) to (10,0), c = 3 gives (3,0) and c = -3 gives (7,0); c = 0 gives the second point.
    // The point is computed even when it falls beyond the segment.
    double u = (c > 0.0 ? along(f, x1, y1) : along(f, x2, y2)) + c;
    back(f, u, across(f, x1, y1), px, py);
    double len = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    return std::fabs(c) > len ? 1 : 0;
}

void Offset_Segment(double *x1, double *y1, double *x2, double *y2, double c)
{
    // The frame is fixed before either end is written, so both ends shift along the same normal.
    SegmentFrame f = segment_frame(*x1, *y1, *x2, *y2);
    double u1 = along(f, *x1, *y1), v1 = across(f, *x1, *y1) + c;
    double u2 = along(f, *x2, *y2), v2 = across(f, *x2, *y2) + c;
    back(f, u1, v1, x1, y1);
    back(f, u2, v2, x2, y2);
}

double Calc_Extent_In_Direction(int n, const double *x, const double *y, double angle)
{
    double c = std::cos(angle), s = std::sin(angle);
    // The reversed start values let the first point set both limits, so a single point gives 0.
    double lo = 1e100, hi = -1e100;
    for (int i = 0; i < n; ++i) {
        double p = x[i] * c + y[i] * s;
        if (p < lo)
            lo = p;
        if (p > hi)
            hi = p;
    }
    return std::fabs(hi - lo);
}

void Project_Points_On_Line(int n, double *x, double *y, double x1, double y1, double x2,
                            double y2)
{
    if (n < 1)
        return;
    SegmentFrame f = segment_frame(x1, y1, x2, y2);
    // Giving each point the line's own across value removes its perpendicular offset and keeps its
    // position along the line.
    double v = across(f, x1, y1);
    for (int i = 0; i < n; ++i) {
        double u = along(f, x[i], y[i]);
        back(f, u, v, &x[i], &y[i]);
    }
}

double Calc_Point_Line_Distance(double x, double y, double x1, double y1, double x2, double y2)
{
    double a = Calc_Segment_Angle(x1, y1, x2, y2);
    // This is the offset from the second point, projected on the normal. For two equal points the
    // angle is 3pi/2, so the result is just the x distance.
    return std::fabs((y - y2) * std::cos(a) - (x - x2) * std::sin(a));
}

double Mirror_Coordinate(double a, double b) { return 2.0 * b - a; }
