// Plane geometry: crossings of straight lines and segments, points on lines.
// Lines are crossed in slope form (slope 1e100 for a vertical line, parallel
// when the slopes differ by less than 1e-5); whether a point lies on a segment
// is decided on differences rounded to a number of decimals.
#pragma once

// Crossing of the line through (x1, y1), (x2, y2) with the line through
// (x3, y3), (x4, y4) in slope form. Returns 0 when parallel (point untouched),
// else 1 and the point. The rule every crossing of the module follows.
int Cross_Lines_Slope_Form(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4, double *px, double *py);
// 1 when p lies between e1 and e2 (either order, ends included) at the given decimals.
int Is_Value_Between(double p, double e1, double e2, int decimals);
// 1 when (px, py) lies on the segment (x1, y1) - (x2, y2) at the given decimals.
int Is_Point_On_Segment(double px, double py, double x1, double y1, double x2, double y2,
                        int decimals);
// 1 when |dx| and |dy| both round to 0 at the given decimals.
int Are_Points_Equal(double x1, double y1, double x2, double y2, int decimals);

// 1 when the lines are parallel (point 0, 0), else 0 and the crossing point.
int Calc_Line_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4, double *px, double *py);
// Segment crossing of the tools library (the name Intersect_Segments belongs to
// the material toolbox, whose rule differs).
// 1 when the crossing lies on both segments (5 decimals); the point is written
// whenever the lines are not parallel, 0, 0 when they are.
int Intersect_Plane_Segments(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double *px, double *py);
// As Intersect_Plane_Segments with the half-line from (x1, y1) through (x2, y2).
int Intersect_Ray_Segment(double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4, double *px, double *py);
// 0 no crossing on the segment, 1 crossing (point written), 2 parallel and
// collinear; parallel gives the point 0, 0.
int Intersect_Line_Segment(double *px, double *py, const double *lx, const double *ly,
                           const double *sx, const double *sy);
// 1 and the common range when both segments lie on one line (every end within
// 1e-5 of the longer segment's line) and their ranges along it overlap or
// touch, else 0 (crossing segments and parallel ones apart are no overlap).
// The range runs from (xs, ys) to (xe, ye), both on both segments, xs <= xe
// (ys <= ye when the segments are vertical). The outputs are written only
// with 1.
int Overlap_Parallel_Segments(double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4, double *xs, double *ys, double *xe,
                              double *ye);
// 1 when (x, y) lies on the line through (x1, y1), (x2, y2) to the given decimals.
int Is_Point_On_Line(double x1, double y1, double x2, double y2, double x, double y,
                     int decimals);
// Number of crossings between non-identical edges (closed: with the edge Pn-1 -> P0).
int Count_Polygon_Self_Intersections(int n, const double *x, const double *y, int closed);
