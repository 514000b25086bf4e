// Plane geometry: circles (centre cx, cy, radius r) against lines, segments,
// half-lines and polylines; point and circle; common area of two circles.
// Crossing points are returned in the order in which they lie along the
// line's direction (first point -> second point).
#pragma once

// 0 no common point (outputs untouched), 1 tangent (both outputs the touching
// point), 2 two points in line order.
int Intersect_Line_Circle(double cx, double cy, double r, const double *lx, const double *ly,
                          double *px, double *py);
// Number (0 to 2) of crossing points on the segment, stored from index 0;
// all four outputs are set to 0 first. A tangent gives 0.
int Intersect_Segment_Circle(double cx, double cy, double r, const double *lx, const double *ly,
                             double *px, double *py);
// As Intersect_Segment_Circle; with ends = 0 a segment that starts where the
// line enters the circle or ends where it leaves it reports nothing.
int Intersect_Segment_Circle_Ends(double cx, double cy, double r, const double *lx,
                                  const double *ly, int ends, double *px, double *py);
// As Intersect_Segment_Circle for the half-line from the first point through the second.
int Intersect_Ray_Circle(double cx, double cy, double r, const double *lx, const double *ly,
                         double *px, double *py);
// Crossing points of the open polyline's edges, into arrays the operation
// sizes (null and released when none). The int argument is not read.
int Intersect_Polyline_Circle_Alloc(int n, const double *x, const double *y, int ignored,
                                    double cx, double cy, double r, double **px, double **py);
// The same into caller arrays, which must hold 2(n-1) points.
int Intersect_Polyline_Circle(int n, const double *x, const double *y, int ignored, double cx,
                              double cy, double r, double *px, double *py);
// 0 outside, 1 inside, 2 on the circle (5 decimals).
int Classify_Point_Circle(double x, double y, double r, double cx, double cy);
// 1 when the circles (radii r1, r2, centre distance d) overlap or touch, 0
// when apart; the common area, the width of the overlap along the centre line
// (r1 + r2 - d, or the smaller diameter when one circle lies inside the
// other) and the common chord.
int Calc_Circle_Overlap(double r1, double r2, double d, double *area, double *width,
                        double *chord);
double Calc_Circle_Overlap_Area(double r1, double r2, double d);
