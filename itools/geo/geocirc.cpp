// Plane geometry: circles against lines, segments and polylines; two circles.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.

#include "itools/geo/geocirc.h"

#include <cmath>
#include <initializer_list>

#include "itools/geo/geo2d.h"
#include "itools/geo/geoline.h"
#include "itools/geo/geomem.h"
#include "itools/ubro/ubrosort.h"

namespace {

// Segment crossings of one edge into px[0..], py[0..]; the shared part of the
// segment, half-line and polyline operations.
int segment_circle(double cx, double cy, double r, const double *lx, const double *ly, int ends,
                   double *px, double *py)
{
    // These are the crossings with the endless line, which are then filtered by the segment's
    // extent. A tangent returns 1 and is dropped here.
    double qx[2], qy[2];
    if (Intersect_Line_Circle(cx, cy, r, lx, ly, qx, qy) < 2)
        return 0;
    // Hit 0 is where the line enters and hit 1 where it leaves, so each is compared with its own
    // end of the segment. One match discards both hits.
    if (!ends && (Are_Points_Equal(qx[0], qy[0], lx[0], ly[0], 5) ||
                  Are_Points_Equal(qx[1], qy[1], lx[1], ly[1], 5)))
        return 0;
    int count = 0;
    for (int k = 0; k < 2; ++k) {
        // Kept hits are packed from index 0: a segment that starts inside the circle and runs out
        // of it reports its exit point there.
        if (Is_Point_On_Segment(qx[k], qy[k], lx[0], ly[0], lx[1], ly[1], 5)) {
            px[count] = qx[k];
            py[count] = qy[k];
            ++count;
        }
    }
    return count;
}

// Lets the public segment operations leave zeros in the slots beyond the returned count.
void clear2(double *px, double *py)
{
    px[0] = px[1] = 0.0;
    py[0] = py[1] = 0.0;
}

}  // namespace

int Intersect_Line_Circle(double cx, double cy, double r, const double *lx, const double *ly,
                          double *px, double *py)
{
    double a = Calc_Segment_Angle(lx[0], ly[0], lx[1], ly[1]);
    double c = std::cos(a), s = std::sin(a);
    // The line's frame: along u, across v.
    double uc = cx * c + cy * s, vc = cy * c - cx * s;
    // w is the line's constant across value; v1 equals it up to rounding. Together with uc it
    // gives the foot of the perpendicular from the centre.
    double u0 = lx[0] * c + ly[0] * s, w = ly[0] * c - lx[0] * s;
    double u1 = lx[1] * c + ly[1] * s, v1 = ly[1] * c - lx[1] * s;
    double e = Calc_Point_Line_Distance(uc, vc, u0, w, u1, v1);

    if (Round_To_Decimals(e - r, 5) > 0.0)
        return 0;
    // Testing for a tangent within 5 decimals before the square root keeps its argument positive
    // below, since e is then clearly smaller than r.
    if (Round_To_Decimals(std::fabs(e - r), 5) == 0.0) {
        px[0] = px[1] = uc * c - w * s;
        py[0] = py[1] = uc * s + w * c;
        return 1;
    }
    // h is half the chord. For radius 5 about the origin and the line y = 3 running right, e is 3
    // and h is 4, giving (-4,3) and then (4,3).
    double h = std::sqrt(r * r - e * e);
    double ua = uc - h, ub = uc + h;
    px[0] = ua * c - w * s;
    py[0] = ua * s + w * c;
    px[1] = ub * c - w * s;
    py[1] = ub * s + w * c;
    return 2;
}

int Intersect_Segment_Circle(double cx, double cy, double r, const double *lx, const double *ly,
                             double *px, double *py)
{
    clear2(px, py);
    return segment_circle(cx, cy, r, lx, ly, 1, px, py);
}

int Intersect_Segment_Circle_Ends(double cx, double cy, double r, const double *lx,
                                  const double *ly, int ends, double *px, double *py)
{
    clear2(px, py);
    return segment_circle(cx, cy, r, lx, ly, ends, px, py);
}

int Intersect_Ray_Circle(double cx, double cy, double r, const double *lx, const double *ly,
                         double *px, double *py)
{
    // The half-line is handled as a very long segment: the largest coordinate, or 1000 if that is
    // more, times 1000, so at least a million units.
    double g = 1000.0;
    for (double v : {lx[0], lx[1], ly[0], ly[1]})
        if (v > g)
            g = v;
    g *= 1000.0;
    double sx[2] = {lx[0], 0.0}, sy[2] = {ly[0], 0.0};
    Calc_Point_Beyond_End(lx[0], ly[0], lx[1], ly[1], g, 0, &sx[1], &sy[1]);
    return Intersect_Segment_Circle(cx, cy, r, sx, sy, px, py);
}

int Intersect_Polyline_Circle_Alloc(int n, const double *x, const double *y, int ignored,
                                    double cx, double cy, double r, double **px, double **py)
{
    int count = 0;
    if (n >= 2) {
        // Each edge can give two hits, so the arrays are sized for the worst case first and cut to
        // the real count afterwards. The second resize also runs for n below 2.
        Resize_Point_Arrays(px, py, 2LL * (n - 1));
        count = Intersect_Polyline_Circle(n, x, y, ignored, cx, cy, r, *px, *py);
    }
    Resize_Point_Arrays(px, py, count);
    return count;
}

int Intersect_Polyline_Circle(int n, const double *x, const double *y, int, double cx, double cy,
                              double r, double *px, double *py)
{
    int count = 0;
    // Segment ends count as hits, so a crossing exactly at a shared vertex can be stored once for
    // each of the two edges.
    for (int i = 0; i + 1 < n; ++i) {
        double lx[2] = {x[i], x[i + 1]}, ly[2] = {y[i], y[i + 1]};
        double qx[2], qy[2];
        int k = Intersect_Segment_Circle(cx, cy, r, lx, ly, qx, qy);
        for (int m = 0; m < k; ++m) {
            px[count] = qx[m];
            py[count] = qy[m];
            ++count;
        }
    }
    return count;
}

int Classify_Point_Circle(double x, double y, double r, double cx, double cy)
{
    // t is the signed distance from the circle, negative inside. The test for lying on the circle
    // comes first, so the sign only decides outside that tolerance.
    double t = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) - r;
    if (Round_To_Decimals(std::fabs(t), 5) == 0.0)
        return 2;
    return Round_To_Decimals(t, 5) < 0.0 ? 1 : 0;
}

int Calc_Circle_Overlap(double r1, double r2, double d, double *area, double *width,
                        double *chord)
{
    *area = *width = *chord = 0.0;
    // Circles that just touch from outside go on and return 1 with width, chord and area 0.
    if (r1 + r2 - d < 0.0)
        return 0;
    *width = r1 + r2 - d;

    // One circle inside the other (touching from inside included).
    bool one_in_two = r2 >= r1 + d;
    // Equal circles with the same centre set both flags, and both branches then store the same
    // values. Any pair with d = 0 ends here, before the division by d.
    bool two_in_one = r1 >= r2 + d;
    if (one_in_two) {
        *area = PI * r1 * r1;
        *width = *chord = 2.0 * r1;
    }
    if (two_in_one) {
        *area = PI * r2 * r2;
        *width = *chord = 2.0 * r2;
    }
    if (one_in_two || two_in_one)
        return 1;

    // Chord from the triangle r1, r2, d (Heron).
    double s = (r1 + r2 + d) * 0.5;
    // Rounding can push the product slightly below zero when the circles barely touch, hence the
    // clamp before the root.
    double p = s * (s - d) * (s - r1) * (s - r2);
    double t = std::sqrt(p > 0.0 ? p : 0.0);
    // The triangle's area t is also d times half the chord, divided by 2, so the chord is 4t / d.
    // With r1 = r2 = 5 and d = 6, s is 8, p is 144, t is 12 and the chord 8.
    double c = t * (4.0 / d);
    *chord = c;

    // Angle at the centre spanned by the chord; tt is half the chord over the radius, the sine of
    // half that angle. The result never exceeds pi, so g1 and g2 below are the smaller segments.
    auto central = [](double tt) {
        double q = 1.0 - tt * tt;
        return 2.0 * std::atan2(tt, std::sqrt(q > 0.0 ? q : 0.0));
    };
    double al = central(c / (2.0 * r1));
    double be = central(c / (2.0 * r2));
    double g1 = (al - std::sin(al)) * r1 * r1 * 0.5;
    double g2 = (be - std::sin(be)) * r2 * r2 * 0.5;

    // The lens reaches from d - r2 to r1 along the centre line: its width
    // stays r1 + r2 - d also where one centre lies inside the other circle.
    double reach = std::sqrt(c * c * 0.25 + d * d);
    // r1 beyond reach means that the chord lies past the centre of circle 2 as seen from circle 1.
    // The overlap then holds the larger segment of circle 2, so the smaller one is taken from the
    // full disc. The second case mirrors this.
    double part2 = g2;
    if (r1 > r2 && r1 > reach)
        part2 = PI * r2 * r2 - g2;
    double part1 = g1;
    if (r2 > r1 && r2 > reach)
        part1 = PI * r1 * r1 - g1;
    *area = part1 + part2;
    return 1;
}

double Calc_Circle_Overlap_Area(double r1, double r2, double d)
{
    double area, width, chord;
    Calc_Circle_Overlap(r1, r2, d, &area, &width, &chord);
    return area;
}
